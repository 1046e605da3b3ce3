#!/usr/bin/env bash
# Plays the sample game: in a window when there is a display, else headless through its tour
# (sample/tour.input, which ends it by the back key well before the frame cap), saving a
# screenshot of each screen. `run-sample.sh DORVA [OUT]`; TOUR=1 plays the tour even
# with a display. The output goes to OUT (build/sample by default).
set -euo pipefail
dorva="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${2:-$root/build/sample}"
mkdir -p "$out"
if [[ -z "${TOUR:-}" && ( -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ) ]]; then
    exec "$dorva" play "$root/sample" --data "$out/data"
fi
echo "Playing the sample's tour headless; screenshots in $out"
exec "$dorva" play "$root/sample" --headless --frames 700 --seed 1 --data "$out/data" \
    --input "$root/sample/tour.input" --fail-on-error --screenshot "$out/tour.png"
