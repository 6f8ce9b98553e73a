#!/usr/bin/env bash
# Frame times of an autopiloted race in a real window at 1280 x 720: runs
# `mecharally --bench-frames` under Xvfb (where swaps behave like a window's) with /usr/bin/time -v,
# and prints the frame-time percentiles of the racing (the boot, the loading screen, the opening
# camera sweep and the countdown are run but not timed), the frames over the 30 fps budget, the
# worst frame and what it was doing, draw calls, triangles, the time to the first frame and the
# peak memory. Without Xvfb or a display it says so and skips (exit 0).
#
#   scripts/bench-frames.sh [FRAMES] [LEVEL] [more options for the game]   (default 4000 frames
#                                                                           of level 4)
#   MECHARALLY=build/dev/mecharally scripts/bench-frames.sh 300 4
#   CORES=0,1 scripts/bench-frames.sh          (on two cores, as a small machine has them)
set -euo pipefail
cd "$(dirname "$0")/.."

FRAMES=${1:-4000}
LEVEL=${2:-4}
shift $(( $# > 2 ? 2 : $# ))
PROGRAM=${MECHARALLY:-build/release/mecharally}

if [[ ! -x $PROGRAM ]]; then
    echo "bench-frames: $PROGRAM is not built (make build)" >&2
    exit 1
fi
TIMER=()
if [[ -x /usr/bin/time ]]; then TIMER=(/usr/bin/time -v); fi
if [[ -n ${CORES:-} ]]; then
    if command -v taskset >/dev/null; then
        TIMER=(taskset -c "$CORES" "${TIMER[@]}")
    else
        echo "bench-frames: no taskset; CORES=$CORES is not applied"
    fi
fi

GAME=("$PROGRAM" --bench-frames "$FRAMES" --race "$LEVEL" --width 1280 --height 720 --seed 1 "$@")

OUT=$(mktemp)
ERR=$(mktemp)
XVFB_PID=
cleanup() {
    rm -f "$OUT" "$ERR"
    if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}
trap cleanup EXIT

status=0
if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" "${TIMER[@]}" "${GAME[@]}" >"$OUT" 2>"$ERR" || status=$?
elif command -v Xvfb >/dev/null; then
    # A display number nobody holds.
    for n in $(seq 90 120); do [[ -e /tmp/.X$n-lock ]] || break; done
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    sleep 1
    DISPLAY=":$n" "${TIMER[@]}" "${GAME[@]}" >"$OUT" 2>"$ERR" || status=$?
elif [[ -n ${DISPLAY:-} ]]; then
    echo "bench-frames: no Xvfb; timing on the display $DISPLAY instead"
    "${TIMER[@]}" "${GAME[@]}" >"$OUT" 2>"$ERR" || status=$?
else
    echo "bench-frames: no Xvfb and no display; the frame bench is skipped"
    exit 0
fi

grep -v '^{' "$OUT" || true
grep '^{' "$OUT" || true
grep -E 'Maximum resident set size|Elapsed \(wall clock\)|Percent of CPU' "$ERR" | sed 's/^\s*/  /' || true
if [[ $status -ne 0 ]]; then
    echo "bench-frames: the run failed (exit $status):" >&2
    grep -v -E '^\s|Command being timed' "$ERR" | tail -20 >&2
    exit "$status"
fi
