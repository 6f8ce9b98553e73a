#!/usr/bin/env bash
# Soak: RACES autopiloted races over random levels, heroes and seeds, shared out over WORKERS
# headless games running side by side (worker i runs its share with seed SEED + i, on a
# temporary profile of its own). Each worker prints a result line per race and a summary line;
# this prints one line per worker and a total, and exits 1 when a worker failed: a crash, a
# sanitizer report, a race without a result, a result not stored, pools or persistent
# components that grew.
#
#   scripts/soak.sh PROGRAM RACES WORKERS SEED      e.g. scripts/soak.sh build/release/mecharally 10000 12 1
set -uo pipefail
program=${1:?program}
races=${2:-200}
workers=${3:-1}
seed=${4:-1}
[ "$workers" -ge 1 ] && [ "$races" -ge "$workers" ] || { echo "soak.sh: need 1 <= WORKERS <= RACES" >&2; exit 2; }
logs=$(mktemp -d "${TMPDIR:-/tmp}/mecharally-soak-XXXXXX")
trap 'rm -rf "$logs"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
pids=()
for ((i = 0; i < workers; ++i)); do
    share=$((races / workers + (i < races % workers ? 1 : 0)))
    "$program" --headless --soak "$share" --seed $((seed + i)) >"$logs/$i.out" 2>"$logs/$i.err" &
    pids+=($!)
done
status=0 total=0 won=0
for ((i = 0; i < workers; ++i)); do
    wait "${pids[$i]}"
    rc=$?
    summary=$(grep '^{"soak"' "$logs/$i.out" | tail -1)
    done_=$(sed -nE 's/.*"races":([0-9]+).*/\1/p' <<<"$summary")
    w=$(sed -nE 's/.*"won":([0-9]+).*/\1/p' <<<"$summary")
    total=$((total + ${done_:-0}))
    won=$((won + ${w:-0}))
    echo "worker $i (seed $((seed + i))): exit $rc ${summary:-no summary}"
    if [ $rc -ne 0 ] || ! grep -q '"ok":true' <<<"$summary" || grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error' "$logs/$i.err"; then
        status=1
        echo "worker $i failed; the end of its stderr:"
        tail -20 "$logs/$i.err"
    fi
done
echo "soak: $total of $races races over $workers workers, $won won, $([ $status -eq 0 ] && echo ok || echo FAILED)"
exit $status
