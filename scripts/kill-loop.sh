#!/usr/bin/env bash
# The kill -9 loop: the player's progress survives the game being killed at any moment.
#
# One data folder; KILLS times the game is started on it (racing the highest level the profile
# has unlocked, with the autopilot at the wheel) and killed with SIGKILL: at a random moment of
# the run, or (AIMED percent of the kills) in the few milliseconds after the race's result line,
# while the game writes its final saves.
# The folder is made under TMPDIR: point it at the disk the player's profile lives on
# (TMPDIR=~/.cache) for fsync and rename times of a real disk. Every start must find the progress that earlier runs
# reported as stored (a result line with "saved":true): the level it races is at least the one
# that progress unlocked, no profile was ever set aside as damaged, and the game never reports a
# problem with its data. A last run that is not killed must see all of it and exit 0.
#
#   scripts/kill-loop.sh PROGRAM [KILLS] [AIMED] [SEED]     e.g. scripts/kill-loop.sh build/release/mecharally 500 40
set -uo pipefail
program=${1:?program}
kills=${2:-300}
aimed=${3:-40}
seed=${4:-1}
RANDOM=$seed
work=$(mktemp -d "${TMPDIR:-/tmp}/mecharally-killloop-XXXXXX")
trap 'rm -rf "$work"' EXIT
data="$work/data"
out="$work/out" err="$work/err"
# The last level: winning it unlocks nothing further.
max_level=$("$program" --check-content 2>/dev/null | sed -nE 's/.* ([0-9]+) levels on .*/\1/p')
max_level=${max_level:-1000}

now_ms() { date +%s%3N; }

# Starts the game on the data folder (in the background; its pid in $pid).
start() {
    "$program" --headless --race next --autopilot --dev --seed $((RANDOM * 32768 + RANDOM)) --data-dir "$data" >"$out" 2>"$err" &
    pid=$!
}

# What the run said: the level it raced ("race: level N, the highest the profile has unlocked")
# and the stored result, if it printed one.
raced_level() { sed -nE 's/.*race: level ([0-9]+), the highest the profile has unlocked.*/\1/p' "$err" | head -1; }

expected=1 failures=0 aimed_kills=0 random_kills=0 finished=0 stored=0 stale=0
check_run() {  # $1: what the run was
    local level result won saved rlevel
    level=$(raced_level)
    if [ -n "$level" ] && [ "$level" -lt "$expected" ]; then
        echo "FAIL ($1): raced level $level, but level $expected was stored as unlocked" >&2
        failures=$((failures + 1))
    fi
    if grep -qE '^mecharally: |PlayerData.unreadable|could not be (read|saved)|was not saved' "$err"; then
        echo "FAIL ($1): the game reported a problem with its data:" >&2
        grep -E '^mecharally: |unreadable|could not be|not saved' "$err" | head -3 >&2
        failures=$((failures + 1))
    fi
    if ls "$data" 2>/dev/null | grep -q '\.unreadable'; then
        echo "FAIL ($1): a profile was set aside as damaged" >&2
        failures=$((failures + 1))
    fi
    result=$(grep '^{"level"' "$out" | tail -1)
    if [ -n "$result" ] && grep -q '"saved":true' <<<"$result"; then
        stored=$((stored + 1))
        rlevel=$(sed -nE 's/.*"level":([0-9]+).*/\1/p' <<<"$result")
        won=$(sed -nE 's/.*"won":(true|false).*/\1/p' <<<"$result")
        if [ "$won" = true ] && [ "$rlevel" -lt "$max_level" ] && [ $((rlevel + 1)) -gt "$expected" ]; then
            expected=$((rlevel + 1))
        fi
    fi
}

# The first run, not killed, sets the folder up and times a whole run.
t0=$(now_ms)
start
wait "$pid" || { echo "kill-loop: the first run failed:" >&2; tail -5 "$err" >&2; exit 1; }
run_ms=$(($(now_ms) - t0))

check_run "first run"
finished=$((finished + 1))
echo "kill-loop: a whole run takes ${run_ms} ms; $kills kills follow, ${aimed}% aimed at the final save"

for ((k = 1; k <= kills; ++k)); do
    stale=$((stale + $(ls "$data" | grep -cE '\.tmp(-......)?$')))
    start
    if [ $((RANDOM % 100)) -lt "$aimed" ]; then
        # Just after the result line: the game is writing its last saves.
        until grep -q '^{"level"' "$out" 2>/dev/null || ! kill -0 "$pid" 2>/dev/null; do sleep 0.002; done
        sleep "0.00$((RANDOM % 10))$((RANDOM % 10))"
        aimed_kills=$((aimed_kills + 1))
    else
        sleep "$(awk -v ms=$((RANDOM % run_ms)) 'BEGIN { printf "%.3f", ms / 1000 }')"
        random_kills=$((random_kills + 1))
    fi
    if kill -9 "$pid" 2>/dev/null; then :; else finished=$((finished + 1)); fi
    wait "$pid" 2>/dev/null
    check_run "kill $k"
done

# The last run is left to finish: it must see everything stored before it.
before=$expected
start
wait "$pid"
rc=$?
check_run "last run"
level=$(raced_level)
echo "kill-loop: $kills kills ($aimed_kills aimed at the final save, $random_kills at random moments," \
    "$finished runs ended before their kill); $stored results stored; $stale temporary files left by kills" \
    "were removed at the next start; the last run raced level ${level:-?} (the stored progress unlocked level $before), exit $rc"
if [ "$failures" -gt 0 ] || [ "$rc" -ne 0 ]; then
    echo "kill-loop: FAILED ($failures problems)"
    exit 1
fi
echo "kill-loop: ok, no progress lost"
