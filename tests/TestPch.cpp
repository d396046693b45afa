// SPDX-License-Identifier: GPL-3.0-or-later
// The one source of the target that compiles TestPch.h as a precompiled header.
