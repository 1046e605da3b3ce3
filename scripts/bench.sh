#!/usr/bin/env bash
# Runs every bench_* program under the given build folder and prints, for each benchmark X that
# has a reference X_Reference, both times and their ratio (below 1 means faster than the
# reference), and the "ratio" counter of a benchmark that measures its reference itself. Ends
# with one table of every ratio against its goal in bench/goals.txt; a program named in
# BENCH_ONLY (space-separated) runs alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t programs < <(find "$build" -type f -name 'bench_*' -perm -u+x | sort)
if [[ ${#programs[@]} -eq 0 ]]; then
    echo "bench: no bench_* programs under $build" >&2
    exit 1
fi
failed=()
for program in "${programs[@]}"; do
    name=$(basename "$program")
    if [[ -n "${BENCH_ONLY:-}" && " $BENCH_ONLY " != *" $name "* ]]; then
        continue
    fi
    echo "bench: $name"
    # A program that fails is named in the table, and the others still run.
    if ! "$program" --benchmark_format=json --benchmark_out="$work/$name.json" \
        --benchmark_out_format=json ${BENCH_ARGS:-} >/dev/null; then
        echo "bench: $name failed" >&2
        failed+=("$name")
        continue
    fi
    python3 - "$work/$name.json" "$name" "$work/ratios.tsv" <<'PY'
import json, sys
ratios = open(sys.argv[3], "a")
def plain(name):
    # "Rebuild/iterations:3/manual_time" is "Rebuild" in the goals.
    return "/".join(p for p in name.split("/") if ":" not in p and p not in ("manual_time", "real_time"))
runs = {plain(b["name"]): b for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("run_type", "iteration") == "iteration"}
known = {"family_index", "per_family_instance_index", "repetitions", "repetition_index",
         "threads", "iterations", "real_time", "cpu_time", "items_per_second",
         "bytes_per_second"}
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
        if "ratio" in run:
            # The figures the ratio was worked out from, as the benchmark names them.
            figures = [f"{k} {v:.4g}" for k, v in run.items()
                       if k not in known and k != "ratio" and isinstance(v, (int, float))]
            if figures:
                print("      " + "  ".join(figures))
        if "ratio" in run:
            ratios.write(f"{sys.argv[2]}\t{name}\t{run['ratio']}\n")
        continue
    ratio = seconds(run) / seconds(ref)
    ratios.write(f"{sys.argv[2]}\t{name}\t{ratio}\n")
    print(f"  {name:<32} {shown(seconds(run)):>12}  reference {shown(seconds(ref)):>12}  ratio {ratio:.2f}")
PY
done

python3 - "$root/bench/goals.txt" "$work/ratios.tsv" <<'PY'
import os, sys
goals = {}
for line in open(sys.argv[1]):
    if line.strip() and not line.startswith("#"):
        program, name, goal, what = line.split(None, 3)
        goals[(program, name)] = (float(goal), what.strip())
measured = {}
if os.path.exists(sys.argv[2]):
    for line in open(sys.argv[2]):
        program, name, ratio = line.rstrip("\n").split("\t")
        measured[(program, name)] = float(ratio)
print()
print(f"| {'program':<18} | {'benchmark':<28} | {'ratio':>6} | {'goal':>5} | {'':<4} | compares")
print(f"|{'-' * 20}|{'-' * 30}|{'-' * 8}|{'-' * 7}|{'-' * 6}|{'-' * 10}")
for key in sorted(set(goals) | set(measured)):
    goal, what = goals.get(key, (None, "(no goal set)"))
    ratio = measured.get(key)
    shown = f"{ratio:6.2f}" if ratio is not None else "-"
    verdict = "" if ratio is None or goal is None else ("ok" if ratio <= goal else "OVER")
    print(f"| {key[0]:<18} | {key[1]:<28} | {shown:>6} | {goal if goal is not None else '-':>5} | {verdict:<4} | {what}")
PY
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "bench: failed: ${failed[*]}" >&2
    exit 1
fi
