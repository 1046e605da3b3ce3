#!/usr/bin/env bash
# Runs every bench_* program under the given build folder and prints, for each benchmark X that
# has a reference X_Reference, both times and their ratio (below 1 means faster than the
# reference), and the "ratio" counter of a benchmark that measures its reference itself.
set -euo pipefail
build=${1:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t programs < <(find "$build" -type f -name 'bench_*' -perm -u+x | sort)
if [[ ${#programs[@]} -eq 0 ]]; then
    echo "bench: no bench_* programs under $build" >&2
    exit 1
fi
for program in "${programs[@]}"; do
    name=$(basename "$program")
    echo "bench: $name"
    "$program" --benchmark_format=json --benchmark_out="$work/$name.json" \
        --benchmark_out_format=json ${BENCH_ARGS:-} >/dev/null
    python3 - "$work/$name.json" <<'PY'
import json, sys
runs = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("run_type", "iteration") == "iteration"}
def seconds(b):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b.get("time_unit", "ns")]
    return b["real_time"] * scale
def shown(s):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if s >= scale:
            return f"{s / scale:.3f} {unit}"
    return f"{s / 1e-9:.1f} ns"
for name, run in runs.items():
    if name.endswith("_Reference"):
        continue
    ref = runs.get(name + "_Reference")
    if ref is None:
        # A benchmark that works its ratio out itself reports it as a counter named "ratio".
        extra = f"  ratio {run['ratio']:.2f}" if "ratio" in run else ""
        print(f"  {name:<32} {shown(seconds(run)):>12}{extra}")
        continue
    ratio = seconds(run) / seconds(ref)
    print(f"  {name:<32} {shown(seconds(run)):>12}  reference {shown(seconds(ref)):>12}  ratio {ratio:.2f}")
PY
done
