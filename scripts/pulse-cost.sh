#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions of one oscillator pulse with callgrind: the pulse handler alone
# and the pulse with the repaint it causes, with the coil signals window closed and open.
# Only the measured pulses count, not the start-up and the warm-up pulses before them.
# Usage: scripts/pulse-cost.sh [build folder] [pulses]
set -euo pipefail
build=${1:-build}
pulses=${2:-500}
cmake --build "$build" --target pulsecost >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for mode in closed open; do
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/cg" \
    --toggle-collect='measuredPulses*' "$build/tests/pulsecost" "$pulses" "$mode" >/dev/null 2>&1
  total=$(grep -m1 '^summary:' "$out/cg" | awk '{print $2}')
  handler=$(callgrind_annotate --inclusive=yes "$out/cg" 2>/dev/null |
    awk '/TStepperMotorForm::Timer2Timer/ && $1 ~ /^[0-9,]+$/ && !n++ {gsub(",", "", $1); print $1}')
  echo "$mode: pulse handler $((${handler:-0} / pulses)) Ir/pulse," \
       "pulse and repaint $((total / pulses)) Ir/pulse"
done
