#!/usr/bin/env bash
# Plays the sample game: in a window when there is a display, else headless for a short tour.
set -euo pipefail
dorva="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/sample"
mkdir -p "$out"
# The catalogue reads packed templates: play a copy of the sample whose streaming assets hold
# its packed bundles.
game="$out/game"
rm -rf "$game" "$out/package"
cp -r "$root/sample" "$game"
"$dorva" pack "$root/sample" "$out/package" >/dev/null
mkdir -p "$game/StreamingAssets"
cp -r "$out/package/StaticAssets" "$game/StreamingAssets/"
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$dorva" play "$game" --data "$out/data"
fi
echo "No display: playing the sample headless; output in $out"
"$dorva" play "$game" --headless --frames 150 --seed 1 --data "$out/data" \
    --input "$root/sample/tour.input" --fail-on-error
