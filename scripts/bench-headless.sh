#!/usr/bin/env bash
# Speed of the real headless game, the way tests and soak runs play it: the menu, the loading
# screen, the race and the end boxes, as `mecharally --headless --race LEVEL --autopilot --seed S`
# and `mecharally --headless --endless --autopilot --seed S` for the seeds 1, 2 and 3, each on one
# core. Prints each run's simulated seconds per wall second (the game's own sim_seconds and
# wall_seconds, wall time from start-up) and the median of the seeds, and writes them as JSON.
#
#   scripts/bench-headless.sh [LEVEL] [OUT.json]     (default level 27, a 3-lap race;
#                                                     build/release/bench-headless.json)
#   CORE=2 RUNS=3 MECHARALLY=build/dev/mecharally scripts/bench-headless.sh
#
# RUNS takes the best of that many runs of each seed (a busy machine only ever slows a run down).
set -euo pipefail
cd "$(dirname "$0")/.."

LEVEL=${1:-27}
OUT=${2:-build/release/bench-headless.json}
PROGRAM=${MECHARALLY:-build/release/mecharally}
CORE=${CORE:-0}
RUNS=${RUNS:-1}

if [[ ! -x $PROGRAM ]]; then
    echo "bench-headless: $PROGRAM is not built (make build)" >&2
    exit 1
fi
PIN=()
if command -v taskset >/dev/null; then PIN=(taskset -c "$CORE"); fi

# One run: prints "SIM WALL" from the result line.
run() {
    local line sim wall
    line=$("${PIN[@]}" "$PROGRAM" --headless "$@" | grep '"sim_seconds"' | tail -n 1)
    sim=$(sed -n 's/.*"sim_seconds":\([0-9.]*\).*/\1/p' <<<"$line")
    wall=$(sed -n 's/.*"wall_seconds":\([0-9.]*\).*/\1/p' <<<"$line")
    if [[ -z $sim || -z $wall ]]; then
        echo "bench-headless: no result line from $PROGRAM --headless $*" >&2
        return 1
    fi
    echo "$sim $wall"
}

# Prints the ratio of the best of RUNS runs.
best_ratio() {
    local best=0 r sim wall ratio
    for ((r = 0; r < RUNS; ++r)); do
        read -r sim wall < <(run "$@")
        ratio=$(awk -v s="$sim" -v w="$wall" 'BEGIN { printf "%.0f", (w > 0 ? s / w : 0) }')
        if ((ratio > best)); then best=$ratio; fi
    done
    echo "$best"
}

median3() { printf '%s\n' "$@" | sort -n | sed -n 2p; }

json="{\"level\":$LEVEL"
for mode in race endless; do
    ratios=()
    for seed in 1 2 3; do
        if [[ $mode == race ]]; then
            ratio=$(best_ratio --race "$LEVEL" --autopilot --seed "$seed")
        else
            ratio=$(best_ratio --endless --autopilot --seed "$seed")
        fi
        ratios+=("$ratio")
    done
    median=$(median3 "${ratios[@]}")
    label=$([[ $mode == race ]] && echo "--race $LEVEL" || echo "--endless")
    printf 'headless %-10s  seeds 1-3: %s x real time   median %s x\n' "$label" "${ratios[*]}" "$median"
    json+=",\"${mode}_x\":[${ratios[0]},${ratios[1]},${ratios[2]}],\"${mode}_median_x\":$median"
done
json+="}"
mkdir -p "$(dirname "$OUT")"
echo "$json" >"$OUT"
echo "$json"
