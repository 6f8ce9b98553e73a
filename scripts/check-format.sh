#!/usr/bin/env bash
# Every C++ file of the tree is as clang-format (the repo's .clang-format) writes it. Prints the
# places that differ and exits 1 when any file would change; fix them with clang-format -i.
# The include check's fixtures under tests/structure/fixtures are left as they are: their line
# numbers are part of what that test expects.
#
#   scripts/check-format.sh [ROOT]       (default: the repo this script is in)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

if ! command -v clang-format >/dev/null; then
    echo "check-format: clang-format is not installed (make deps)" >&2
    exit 1
fi

mapfile -t files < <(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) \
                         -not -path 'tests/structure/fixtures/*' | sort)
if [[ ${#files[@]} -eq 0 ]]; then
    echo "check-format: no C++ files under $(pwd)" >&2
    exit 1
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "check-format: the files above are not formatted (clang-format -i FILE)" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files formatted"
