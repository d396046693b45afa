#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program loads when it starts: not Qt Help (with Qt Sql), Qt Print Support or
# Qt SVG, which come with its module on first use. The module needs them, and every symbol
# it takes from the program (the platform layer's seams) is one the program exports, so
# that loading it cannot fail on a missing symbol.
#
#   check_startup_libraries.sh <program> <module>
set -uo pipefail
program="$1" module="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
deferred='libQt6Help|libQt6Sql|libQt6PrintSupport|libQt6Svg'

# Each listing is read whole before it is searched: grep -q leaving early would end ldd
# with SIGPIPE, which pipefail would count as a failure.
echo "-- libraries loaded at start-up"
loaded="$(ldd "$program")" || fail "ldd $program"
echo "$loaded"
grep -E "$deferred" <<<"$loaded" && fail "the program loads a library it should leave to its module"
grep -q 'not found' <<<"$loaded" && fail "the program misses a library"

echo "-- the module's libraries"
linked="$(ldd "$module")" || fail "ldd $module"
for lib in libQt6Help libQt6PrintSupport libQt6Svg; do
  grep -q "$lib" <<<"$linked" || fail "the module does not link $lib"
done

echo "-- symbols the module takes from the program"
needed="$(nm -D --undefined-only "$module" | awk '{print $2}' | grep '^_ZN8platform' | sort -u)"
exported="$(nm -D --defined-only "$program" | awk '{print $3}' | sort -u)"
[ -n "$needed" ] || fail "the module takes nothing from the program: the check looks at the wrong file"
missing="$(comm -23 <(echo "$needed") <(echo "$exported"))"
if [ -n "$missing" ]; then
  c++filt <<<"$missing"
  fail "the program does not export what its module needs"
fi
c++filt <<<"$needed"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "start-up loads only what the window needs"
