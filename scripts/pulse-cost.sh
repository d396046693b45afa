#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions of one oscillator pulse with callgrind: the pulse handler alone
# and the pulse with the repaint it causes, with the coil signals window closed and open.
# Usage: scripts/pulse-cost.sh [build folder] [pulses]
set -euo pipefail
build=${1:-build}
pulses=${2:-500}
cmake --build "$build" --target pulsecost >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() { # <toggle function> <mode>
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/cg" \
    --toggle-collect="$1" "$build/tests/pulsecost" "$pulses" "$2" >/dev/null 2>&1
  local total
  total=$(grep -m1 '^summary:' "$out/cg" | awk '{print $2}')
  echo $((total / pulses))
}
for mode in closed open; do
  echo "$mode: pulse handler $(count 'TStepperMotorForm::Timer2Timer*' "$mode") Ir/pulse," \
       "pulse and repaint $(count 'pulseAndRepaint*' "$mode") Ir/pulse"
done
