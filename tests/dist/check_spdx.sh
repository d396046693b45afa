#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script and CMake file of the repository names its licence in an SPDX line
# near its top (within its first three lines, leaving room for a shebang or an XML
# declaration).
#
#   check_spdx.sh <source folder>
set -uo pipefail
cd "$1" || exit 1
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files="$(git ls-files)"
else
  files="$(find . -type f -not -path './.git/*' -not -path './build*' | sed 's|^\./||')"
fi
missing=0
checked=0
while IFS= read -r f; do
  [ -f "$f" ] || continue
  case "$f" in
    *.cpp|*.h|*.py|*.sh|*.cmake|*/CMakeLists.txt|CMakeLists.txt|*.html|*.css|*.qhp|*.xml|*.xml.in|*.1|*.1.in|*.desktop) ;;
    scripts/*|.ci/*) ;;
    *) continue ;;
  esac
  checked=$((checked + 1))
  if ! head -n 3 -- "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "no SPDX line: $f"
    missing=$((missing + 1))
  fi
done <<<"$files"
echo "$checked files checked, $missing without an SPDX line"
[ "$checked" -gt 0 ] && [ "$missing" -eq 0 ]
