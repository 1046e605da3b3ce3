#!/usr/bin/env bash
# Plays the sample's tour headless for a long run with random touches, stepping to the next
# screen every 500 frames (the tour loops), and checks that resident memory, the script heap,
# live objects and GPU names level off and that the run ends cleanly. Not part of `make test`.
#
#     scripts/long-run.sh DORVA [FRAMES] [OUT]      FRAMES 100000 by default; SEED sets the touches
set -euo pipefail
if [[ $# -lt 1 ]]; then
    echo "usage: scripts/long-run.sh DORVA [FRAMES] [OUT]" >&2
    exit 2
fi
dorva="$1"
frames="${2:-100000}"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${3:-$root/build/long-run}"
mkdir -p "$out"

python3 - "$frames" "${SEED:-1}" >"$out/touches.input" <<'PY'
import random, sys
frames, seed = int(sys.argv[1]), int(sys.argv[2])
rng = random.Random(seed)
print(f"# {frames} frames of random touches (seed {seed}); Right steps the looping tour")
lines, frame = [], 30
while frame < frames - 10:
    if frame // 500 != (frame + 40) // 500:
        step = (frame // 500 + 1) * 500
        lines += [f"{step} key down RightArrow", f"{step + 1} key up RightArrow"]
        frame = step + 3
        continue
    x, y = rng.randrange(1280), rng.randrange(720)
    lines.append(f"{frame} touch down 0 {x} {y}")
    for _ in range(rng.choice((0, 0, 3))):  # a tap, or now and then a drag
        frame += 1
        x = min(1279, max(0, x + rng.randint(-80, 80)))
        y = min(719, max(0, y + rng.randint(-80, 80)))
        lines.append(f"{frame} touch move 0 {x} {y}")
    frame += 1
    lines.append(f"{frame} touch up 0 {x} {y}")
    frame += rng.randint(4, 36)
print("\n".join(lines))
PY

echo "long run: $frames frames; figures in $out/stats.tsv"
status=0
"$dorva" play "$root/sample" --headless --frames "$frames" --seed 1 --data "$out/data" \
    --input "$out/touches.input" --stats "$out/stats.tsv" >"$out/log.txt" 2>&1 || status=$?
python3 - "$out/stats.tsv" "$status" <<'PY'
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1]), delimiter="\t"))
status = int(sys.argv[2])
if len(rows) < 4:
    sys.exit(f"long run: only {len(rows)} lines of figures; exit code {status}")
half = len(rows) // 2
# After the first half every screen has been opened many times over: a figure whose top in the
# second half is above its top in the first by more than the allowance is growing.
allowance = {"rss_kib": 0.05, "script_kib": 0.10, "objects": 0.01, "blocks": 0.01, "gpu_names": 0.01}
grew = []
print(f"  {'figure':<12}{'first':>12}{'top, 1st half':>16}{'top, 2nd half':>16}{'last':>12}")
for name, share in allowance.items():
    values = [int(row[name]) for row in rows]
    first, second = max(values[:half]), max(values[half:])
    verdict = "levels off" if second <= first * (1 + share) + 8 else "GROWS"
    if verdict == "GROWS":
        grew.append(name)
    print(f"  {name:<12}{values[0]:>12}{first:>16}{second:>16}{values[-1]:>12}  {verdict}")
print(f"  peak resident memory {int(rows[-1]['peak_kib']) / 1024:.1f} MiB over {rows[-1]['frame']} frames")
print(f"  exit code {status}")
sys.exit(1 if grew or status != 0 else 0)
PY
