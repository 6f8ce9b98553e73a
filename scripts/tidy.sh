#!/usr/bin/env bash
# clang-tidy with the repo's .clang-tidy over the files of a build's compile database: every file
# of it, or the FILEs named (paths from the repo). Prints each finding and exits 1 when there is one.
#
#   scripts/tidy.sh [BUILD_DIR] [FILE...]      (default build/dev; JOBS=N files side by side)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
shift || true
jobs=${JOBS:-$(nproc)}

if ! command -v clang-tidy >/dev/null || ! command -v run-clang-tidy >/dev/null; then
    echo "tidy: clang-tidy is not installed (make deps)" >&2
    exit 1
fi
if [[ ! -f $build/compile_commands.json ]]; then
    echo "tidy: no $build/compile_commands.json (configure that build first: cmake --preset dev)" >&2
    exit 1
fi
# The compile commands are GCC's: clang does not know every warning option they name.
args=(-p "$build" -quiet -extra-arg=-Wno-unknown-warning-option)
if [[ $# -gt 0 ]]; then
    files=()
    for f in "$@"; do
        if [[ ! -f $f ]]; then
            echo "tidy: no such file $f" >&2
            exit 1
        fi
        # run-clang-tidy takes regular expressions: match each file exactly, from the repo's root.
        files+=("$(pwd)/$(sed 's/[.[\*^$+?(){}|]/\\&/g' <<<"$f")\$")
    done
    args+=("${files[@]}")
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -j "$jobs" "${args[@]}" >"$log" 2>&1 || status=1
# Only the findings and what clang-tidy says about itself; not the "N warnings generated" lines.
sed "s/\x1b\[[0-9;]*m//g" "$log" | grep -E "(warning|error):|^[[:space:]]" | grep -v "warnings\? generated" || true
if [[ $status -ne 0 ]] || grep -qE "(warning|error):" "$log"; then
    echo "tidy: findings above (see .clang-tidy)" >&2
    exit 1
fi
echo "tidy: clean"
