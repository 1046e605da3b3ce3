#!/usr/bin/env bash
# Plays the sample game: in a window when there is a display, else headless for a short tour.
set -euo pipefail
dorva="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/sample"
mkdir -p "$out"
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$dorva" play "$root/sample" --data "$out/data"
fi
echo "No display: playing the sample headless; output in $out"
"$dorva" play "$root/sample" --headless --frames 150 --seed 1 --data "$out/data" \
    --input "$root/sample/input.txt" --fail-on-error
