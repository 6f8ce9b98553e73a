#!/usr/bin/env bash
# The include check refuses each planted forbidden include with its own message and passes a
# tree that keeps the rules. Each case is a small source tree under fixtures/.
#   check_includes_test.sh CHECK_SCRIPT
set -uo pipefail
check=$1
here=$(cd "$(dirname "$0")" && pwd)

# case                 exit  a line the check must print
cases=(
    "engine-sees-game|1|engine/Clock.h:3: engine may not include \"game/race/CarMove.h\""
    "engine-sees-epoxy|1|engine/Window.h:2: engine code includes the platform header <epoxy/gl.h>"
    "game-sees-sdl|1|game/race/Steering.h:3: game code includes the platform header <SDL2/SDL.h>"
    "game-sees-render|1|game/ui/Panel.h:2: game may not include \"render/Renderer.h\""
    "render-sees-game|1|render/HudDraw.h:3: render may not include \"game/ui/GlobalConst.h\""
    "race-sees-flow|1|game/race/Finish.h:3: game/race may not include \"game/flow/GameController.h\": flow comes after race"
    "folder-not-ordered|1|src/game/gadgets is not in the folder order"
    "not-from-src|1|game/props/Peel.h:2: \"Banana.h\" is not written from src/"
    "app-sees-box|1|app/Pilot.h:3: app may include of the game only game/front/GameFront.h game/front/FrontOptions.h, not \"game/menu/LevelInfoControllor.h\""
    "folder-sees-top|1|game/tutorial/Guide.h:2: game/tutorial may not include \"game/ProcessState.h\": the files directly in src/game sit above every folder but front"
    "clean|0|every include in"
)

failed=0
for row in "${cases[@]}"; do
    IFS='|' read -r name want message <<<"$row"
    out=$(bash "$check" "$here/fixtures/$name/src" 2>&1)
    got=$?
    if [[ $got -ne $want ]]; then
        echo "FAIL $name: exit $got, expected $want"
        echo "$out"
        failed=1
    elif [[ $out != *"$message"* ]]; then
        echo "FAIL $name: no line with: $message"
        echo "$out"
        failed=1
    else
        echo "ok   $name"
    fi
done
exit $failed
