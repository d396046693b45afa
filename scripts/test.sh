#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: the QtTest suites and the end-to-end suite in a
# normal build, then the QtTest suites again in an AddressSanitizer + UBSan build.
# Prints CTest's summaries and exits non-zero on any failure.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" || exit 1
jobs="${JOBS:-2}"
status=0

echo "== normal build =="
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null || exit 1
cmake --build "$root/build" -j"$jobs" || exit 1
(cd "$root/build" && ctest --output-on-failure -j"$jobs") || status=1

echo "== sanitizer build (ASan + UBSan) =="
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSTEPMOTOR_SANITIZE=ON \
  -DBUILD_TESTING=ON >/dev/null || exit 1
cmake --build "$root/build-asan" -j"$jobs" || exit 1
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
   ctest --output-on-failure -j"$jobs" -LE e2e) || status=1

exit $status
