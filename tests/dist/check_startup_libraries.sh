#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program loads when it starts: not Qt Help (with Qt Sql), Qt Print Support or
# Qt SVG, which come with its module on first use, nor the motor lab with Qt Charts, which
# comes with the lab's module when the lab is first opened. The modules need them, and take
# nothing from the program that loads them: the platform layer's functions and seams come
# from the layer's shared library, which all link, and the program exports none of them.
#
#   check_startup_libraries.sh <program> <module> <the platform layer's library> <the lab's module>
set -uo pipefail
program="$1" module="$2" layer="$3" lab="$4"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
deferred='libQt6Help|libQt6Sql|libQt6PrintSupport|libQt6Svg|libQt6Charts|libQt6Concurrent|libsteplab'
layer_name="$(basename "$layer")"

# Each listing is read whole before it is searched: grep -q leaving early would end ldd
# with SIGPIPE, which pipefail would count as a failure.
echo "-- libraries loaded at start-up"
loaded="$(ldd "$program")" || fail "ldd $program"
echo "$loaded"
grep -E "$deferred" <<<"$loaded" && fail "the program loads a library it should leave to its module"
grep -q 'not found' <<<"$loaded" && fail "the program misses a library"
grep -qF "$layer_name => $layer" <<<"$loaded" || fail "the program does not load $layer"

echo "-- the module's libraries"
linked="$(ldd "$module")" || fail "ldd $module"
for lib in libQt6Help libQt6PrintSupport libQt6Svg "$layer_name"; do
  grep -q "$lib" <<<"$linked" || fail "the module does not link $lib"
done
linked="$(ldd "$lab")" || fail "ldd $lab"
for lib in libQt6Charts "$layer_name"; do
  grep -q "$lib" <<<"$linked" || fail "the lab's module does not link $lib"
done

echo "-- the program exports nothing of the platform layer"
exported="$(nm -D --defined-only -C "$program")" || fail "nm -D $program"
if grep 'platform::' <<<"$exported"; then
  fail "the program exports platform functions"
fi
grep -q 'platform::' < <(nm -D --defined-only -C "$layer") || fail "nm finds no platform function in $layer"

# ldd -r loads the module as a program of its own would, one that exports nothing, and
# binds every symbol: each must come from the libraries the module names.
echo "-- the modules loaded alone"
for m in "$module" "$lab"; do
  bound="$(ldd -r "$m" 2>&1)" || fail "ldd -r $m"
  if grep -E 'undefined symbol|not found' <<<"$bound"; then
    fail "$m needs what only its loader gives"
  fi
done

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "start-up loads only what the window needs; the modules need nothing of the program"
