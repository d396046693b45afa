#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture of the main window from the real program, under its own X
# display with the end-to-end harness: docs/main-window.png, in the indexer demonstration,
# and docs/motor-lab.png, the motor lab following the oscillator.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
# The picture is taken by a program of the tests (tests/dist), so the build has them on.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$root/build" -j2 --target stepmotor screenshot
mkdir -p "$root/docs"
"$root/build/tests/dist/screenshot" "$root/docs/main-window.png" 5
"$root/build/tests/dist/screenshot" "$root/docs/motor-lab.png" --lab
