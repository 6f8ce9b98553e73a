#!/usr/bin/env bash
# The include rules the build is made of, checked on the sources themselves, so a wrong include
# fails even where a compiler's search path would find the header.
#
#   scripts/check-includes.sh [SRC]        (default: src/ next to this script)
#
# 1. Layers: a file under src/<layer>/ includes (with quotes, written from src/) only the layers
#    it may see; engine and game code include no platform header (window, GL, mixer, ...).
# 2. Game folders: a file under src/game/<folder>/ includes only its own folder and the folders
#    before it in GAME_ORDER below. The files directly in src/game/ (the process reset) sit above
#    every folder but the last, the front ends' entry, which boots and resets the game.
# 3. The front ends: of the game, src/app includes only the entry's headers in APP_SEES_GAME
#    (the interface and the plain values it takes and returns), never a box or the race itself.
# Prints one line per broken rule, "file:line: message", and exits 1 when there is any.
set -uo pipefail
SRC=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}
SRC=${SRC%/}

# The folders of src/game, lowest first. docs/ARCHITECTURE.md says what each one is.
GAME_ORDER=(profile data track sound services meta race props models ui flow menu activities tutorial front)
# The one folder that may include the files directly in src/game/.
GAME_TOP=front
# The game headers src/app may include: the front ends' one way into the game.
APP_SEES_GAME=(game/front/GameFront.h game/front/FrontOptions.h)

# Quoted includes each layer may use (first folder of the path).
declare -A MAY_SEE=(
    [engine]="engine"
    [render]="engine render"
    [audio]="engine audio"
    [game]="engine game"
    [server]="server"
    [app]="engine render audio game app"
)
# Platform headers (angle brackets) the lower layers must not include; only render, audio, app
# and the server sit on them.
PLATFORM='^(SDL|SDL2/|SDL_|epoxy/|GL/|GLES[0-9]*/|EGL/|KHR/|httplib|sqlite3|curl/|stb/)'
# The engine wraps libcurl and stb_truetype behind its own headers; the game sees only those.
ENGINE_PLATFORM='^(SDL|SDL2/|SDL_|epoxy/|GL/|GLES[0-9]*/|EGL/|KHR/|httplib|sqlite3)'

declare -A RANK=()
for i in "${!GAME_ORDER[@]}"; do RANK[${GAME_ORDER[$i]}]=$i; done

problems=0
report() {
    echo "$1: $2"
    problems=$((problems + 1))
}

while IFS= read -r -d '' file; do
    rel=${file#"$SRC"/}
    layer=${rel%%/*}
    [[ -n ${MAY_SEE[$layer]+x} ]] || continue
    folder=""
    if [[ $layer == game ]]; then
        rest=${rel#game/}
        [[ $rest == */* ]] && folder=${rest%%/*}
        if [[ -n $folder && -z ${RANK[$folder]+x} ]]; then
            report "$rel:1" "src/game/$folder is not in the folder order (add it to GAME_ORDER and docs/ARCHITECTURE.md)"
            folder=""
        fi
    fi
    lineno=0
    while IFS= read -r line; do
        lineno=$((lineno + 1))
        [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
        kind=${BASH_REMATCH[1]}
        path=${BASH_REMATCH[2]}
        where="$rel:$lineno"
        if [[ $kind == '<' ]]; then
            if [[ $layer == game && $path =~ $PLATFORM ]]; then
                report "$where" "game code includes the platform header <$path>; go through the engine"
            elif [[ $layer == engine && $path =~ $ENGINE_PLATFORM ]]; then
                report "$where" "engine code includes the platform header <$path>; that belongs in render, audio or app"
            fi
            continue
        fi
        target=${path%%/*}
        if [[ $path != */* ]]; then
            report "$where" "\"$path\" is not written from src/ (use \"$layer/.../$path\")"
            continue
        fi
        if [[ " ${MAY_SEE[$layer]} " != *" $target "* ]]; then
            report "$where" "$layer may not include \"$path\" ($layer sees only: ${MAY_SEE[$layer]})"
            continue
        fi
        if [[ $layer == app && $target == game && " ${APP_SEES_GAME[*]} " != *" $path "* ]]; then
            report "$where" "app may include of the game only ${APP_SEES_GAME[*]}, not \"$path\" (reach the game through game/front/GameFront)"
            continue
        fi
        if [[ $layer == game && $target == game && -n $folder ]]; then
            inner=${path#game/}
            to=${inner%%/*}
            if [[ $inner != */* ]]; then
                [[ $folder == "$GAME_TOP" ]] ||
                    report "$where" "game/$folder may not include \"$path\": the files directly in src/game sit above every folder but $GAME_TOP"
            elif [[ -z ${RANK[$to]+x} ]]; then
                report "$where" "\"$path\": src/game/$to is not in the folder order"
            elif ((RANK[$to] > RANK[$folder])); then
                report "$where" "game/$folder may not include \"$path\": $to comes after $folder in the folder order"
            fi
        fi
    done <"$file"
done < <(find "$SRC" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.hpp' \) -print0 | sort -z)

if ((problems > 0)); then
    echo "check-includes: $problems include(s) break the layer rules (see docs/ARCHITECTURE.md)"
    exit 1
fi
echo "check-includes: every include in $SRC follows the layer rules"
