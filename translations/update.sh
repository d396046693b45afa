#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation files (translations/stepmotor_*.ts) up to date with the texts of
# the program's sources, the pictures' captions (resources/picgen) among them: new texts
# are added unfinished, texts no longer in the sources are dropped. With --check, changes
# nothing and fails, naming the files, when a file is not up to date.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
cd "$top"

folders=""
for folder in app about core mainwindow platform physics lab sim resources/picgen; do
  [ -d "$folder" ] && folders="$folders $folder"
done

if [ "${1:-}" != "--check" ]; then
  # shellcheck disable=SC2086
  "$lupdate" -silent -locations none -no-obsolete -I . $folders -ts translations/stepmotor_*.ts
  exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
stale=""
for ts in translations/stepmotor_*.ts; do
  cp "$ts" "$scratch/"
  # shellcheck disable=SC2086
  "$lupdate" -silent -locations none -no-obsolete -I . $folders -ts "$scratch/$(basename "$ts")" >/dev/null
  cmp -s "$ts" "$scratch/$(basename "$ts")" || stale="$stale $ts"
done
if [ -n "$stale" ]; then
  echo "not up to date with the sources (run translations/update.sh):$stale" >&2
  exit 1
fi
echo "the translation files are up to date with the sources"
