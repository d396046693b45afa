#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source of the repository is laid out as .clang-format says: clang-format would
# change nothing. Names the files it would change; `clang-format -i <file>` formats one.
#
#   check_format.sh <clang-format> <source folder>
set -uo pipefail
clang_format="$1"
cd "$2" || exit 1
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "FAIL: clang-format is not installed (scripts/deps.sh installs it)"
  exit 1
fi
[ -f .clang-format ] || { echo "FAIL: no .clang-format in $2"; exit 1; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  listed="$(git ls-files -- '*.cpp' '*.h')"
else
  listed="$(find . -type f \( -name '*.cpp' -o -name '*.h' \) -not -path './.git/*' -not -path './build*' |
    sed 's|^\./||' | LC_ALL=C sort)"
fi
files=()
while IFS= read -r f; do
  [ -f "$f" ] && files+=("$f")
done <<<"$listed"
version="$("$clang_format" --version | head -n 1)"
if [ ${#files[@]} -eq 0 ]; then
  echo "FAIL: no C++ sources found"
  exit 1
fi
# All files in one run; clang-format names each place it would change as
# <file>:<line>:<column>: error: ...
if out="$("$clang_format" --style=file --dry-run --Werror -- "${files[@]}" 2>&1)"; then
  echo "${#files[@]} files checked, all formatted ($version)"
  exit 0
fi
head -n 6 <<<"$out"
unformatted="$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$out" | LC_ALL=C sort -u)"
if [ -n "$unformatted" ]; then
  sed 's/^/not formatted: /' <<<"$unformatted"
fi
echo "${#files[@]} files checked, $(grep -c . <<<"$unformatted") not formatted ($version);" \
  "clang-format -i <file> formats one"
exit 1
