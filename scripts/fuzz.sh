#!/usr/bin/env bash
# Runs the libFuzzer targets of build/fuzz (make fuzz builds them) side by side, each for the
# same number of seconds, keeping each one's corpus in build/fuzz/corpus/<target>. Prints the
# inputs each target ran; an input that crashed, hung or tripped a sanitizer is saved as
# build/fuzz/findings/<target>-crash-… (or -timeout-, -oom-) and makes the script exit 1.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. scripts/fuzz.sh 600 SettingsFuzz ScriptFuzz
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
fuzzdir=build/fuzz
[ -x "$fuzzdir/fuzz_TableReaderFuzz" ] || { echo "fuzz.sh: build the targets first (make fuzz)" >&2; exit 2; }
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for t in "$fuzzdir"/fuzz_*; do targets+=("${t##*/fuzz_}"); done
fi
mkdir -p "$fuzzdir/findings" "$fuzzdir/logs"
export MR_ASSETS="$PWD/assets"

seed() {  # the shipped files each reader reads in the game, as a first corpus
    local name=$1 corpus=$2
    case $name in
        TableReaderFuzz|TableGettersFuzz|LocalLevelFuzz) cp assets/Data/*.csv "$corpus"/ 2>/dev/null ;;
        PlatformSettingFuzz) cp assets/UIScene/PlatformSetting.json "$corpus"/ 2>/dev/null ;;
        ScriptFuzz) printf '0 wait box GameSkill\n+1.5 tap key Space\n+0.2 press button LeftBtn\n+0 wait result\nquit\n' >"$corpus/seed.script" ;;
        SettingsFuzz) printf 'KeyString\ts\tAbCdEfGh\nQuality\ti\t2\nHttpTimeoutSeconds\tf\t5\n' >"$corpus/seed.txt" ;;
    esac
}

pids=()
for name in "${targets[@]}"; do
    corpus="$fuzzdir/corpus/$name"
    mkdir -p "$corpus"
    [ -n "$(ls -A "$corpus")" ] || seed "$name" "$corpus"
    "$fuzzdir/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$fuzzdir/findings/$name-" "$corpus" >"$fuzzdir/logs/$name.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    wait "${pids[$i]}"
    rc=$?
    name=${targets[$i]}
    runs=$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$fuzzdir/logs/$name.log" | grep -oE '[0-9]+$')
    if [ $rc -eq 0 ]; then
        printf '%-22s %12s inputs in %ss, no finding\n' "$name" "${runs:-?}" "$seconds"
    else
        printf '%-22s %12s inputs, FINDING (exit %d): see %s\n' "$name" "${runs:-?}" "$rc" "$fuzzdir/logs/$name.log"
        status=1
    fi
done
exit $status
