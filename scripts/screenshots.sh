#!/usr/bin/env bash
# The pictures a player and a maintainer look at: the grid under the countdown, mid-race, a
# speed-up, the robot form, a missile blast, the HUD close up, the pause box, the standings, the
# score screen and the mission board at the end of a time trial, the menus (main menu, level map,
# level info, heroes, settings, sign-in and its reward, strength, the lucky wheel at rest, spinning
# and its prize box, the activity centre and the egg exchange's award box, and the achievement, daily-mission and fruit-exchange boxes after a first
# race), each at 1280 x 720 and at
# 800 x 600. Every picture is an offscreen run of the game on its simulated clock, driven by the
# autopilot and a script from docs/shots/ with a fixed level, hero and seed, so the same build
# takes the same pictures.
#
#   scripts/screenshots.sh [OUTDIR]                    (default build/screenshots)
#   MECHARALLY=build/dev/mecharally scripts/screenshots.sh /tmp/shots
#   SHOTS="robot blast" SIZES="1280x720" JOBS=2 scripts/screenshots.sh
#   SHOTS="guide-left guide-info4" scripts/screenshots.sh      (the tutorial's steps are guide-NAME)
#
# A run whose script never reaches its picture (the state did not come before the frame limit)
# is reported and makes the script exit 1; the other pictures are still taken.
set -euo pipefail
cd "$(dirname "$0")/.."

OUTDIR=${1:-build/screenshots}
PROGRAM=${MECHARALLY:-build/release/mecharally}
SIZES=${SIZES:-"1280x720 800x600"}
JOBS=${JOBS:-4}
SCRIPTS=docs/shots
# The wall clock every picture reads (strength timers, the wheel's wait, sign-in days), so the
# same build takes the same pictures whatever the time of day.
NOW=2027-01-02T10:00:00

if [[ ! -x $PROGRAM ]]; then
    echo "screenshots: $PROGRAM is not built (make build)" >&2
    exit 1
fi
mkdir -p "$OUTDIR"

# name  level  seed  frame limit  scale   (hero 101 throughout; the script is docs/shots/NAME.script;
# level 0: a menu picture of a new player's profile, after the races the script plays through
# the menus, if any; level -1: the same after an endless run of the autopilot)
# The scale draws the picture at that multiple of the size; the HUD is drawn at twice the size and
# cut into its two corners at the end.
TABLE="
start      6   3  3000  1
mid       23   3  3000  1
speedup   11   3  3000  1
robot     19   6  3000  1
blast     15   1  3000  1
hud        7   3  3000  2
pause     11   3  3000  1
standings  6   3  6000  1
score      6   3  6000  1
missions  24   1 12000  1
menu       0   1  1200  1
levelmap   0   1  1200  1
levelinfo  0   1  1200  1
heroes     0   1  1200  1
settings   0   1  1200  1
signin     0   1  1200  1
signinreward 0 1  1800  1
strength   0   1  1200  1
wheel      0   1  1200  1
wheelspin  0   1  1200  1
wheelprize 0   1  1500  1
activity   0   1  1200  1
luckynumbers 0 1  1200  1
gameplayingactivity 0 1 1200 1
clearanceredpaper 0 1 1200 1
exchangeactivity 0 1 1200 1
awarditembox 0 1  1200  1
activitydots -1  2 14000 1
luckyclaim -1    2 14000 1
stageclaim -1    2 14000 1
achievements 0 1  4000  1
dailymissions 0 1 4000  1
convert    0   1  4000  1
"
HERO=101

# The tutorial's steps, one picture each: name, profile stage (the races a campaign plays first
# from a fresh profile: 0 fresh, 1 level 1 passed, 2 level 2 passed, 3 level 3 passed), the race
# (0: the script starts on the main menu), seed, frame limit, and who drives (the autopilot unless
# the row says casual, the late-reacting driver that runs out of time against the clock, or idle,
# nobody). The script is
# docs/shots/guide-NAME.script; the script presses the copies.
GUIDE_TABLE="
start     0  0  3  600
left      0  1  3  1500
right     0  1  3  1800
prop      0  1  3  2400
next      0  1  3  4000
info2     1  0  3  900
flybomb   1  2  3  1500
speedup   1  2  3  2400
close     2  3  1  4500
upgrade   2  0  3  900
refit     2  0  3  1200
leftrole  3  0  3  600
race5     3  0  3  900
info4     3  0  3  1200
knockout  1  4  1  6000  casual
"

# Copies the rectangle X Y W H of a PNG into another PNG (the game writes 8-bit RGB or RGBA).
crop_png() {
    python3 - "$@" <<'PY'
import struct, sys, zlib

src, dst = sys.argv[1], sys.argv[2]
x0, y0, cw, ch = map(int, sys.argv[3:7])
data = open(src, "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("not a PNG: " + src)
pos, idat = 8, b""
while pos < len(data):
    (n,) = struct.unpack(">I", data[pos:pos + 4])
    kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
    pos += 12 + n
    if kind == b"IHDR":
        w, h, depth, colour = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
if depth != 8 or colour not in (2, 6):
    sys.exit("only 8-bit RGB or RGBA pictures are cut: " + src)
bpp = 3 if colour == 2 else 4
if x0 < 0 or y0 < 0 or x0 + cw > w or y0 + ch > h:
    sys.exit("the rectangle is not inside the %d x %d picture %s" % (w, h, src))
raw, stride = zlib.decompress(idat), w * bpp
prev, rows, at = bytearray(stride), [], 0
for y in range(y0 + ch):
    filt, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    if filt == 1:
        for i in range(bpp, stride):
            line[i] = (line[i] + line[i - bpp]) & 255
    elif filt == 2:
        line = bytearray((a + b) & 255 for a, b in zip(line, prev))
    elif filt == 3:
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
    elif filt == 4:
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    if y >= y0:
        rows.append(bytes(line[x0 * bpp:(x0 + cw) * bpp]))
    prev = line

def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

out = b"".join(b"\0" + r for r in rows)
with open(dst, "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n")
    f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", cw, ch, 8, colour, 0, 0, 0)))
    f.write(chunk(b"IDAT", zlib.compress(out, 9)))
    f.write(chunk(b"IEND", b""))
PY
}

# One picture: NAME LEVEL SEED LIMIT SCALE WIDTH HEIGHT. Prints one line; fails when the script
# did not reach its quit line within the frame limit.
take() {
    local name=$1 level=$2 seed=$3 limit=$4 scale=$5 width=$6 height=$7
    local label="$name-${width}x${height}"
    if ((scale > 1)); then label+="@${scale}x"; fi
    local file="$OUTDIR/$label.png" log="$OUTDIR/$label.log"
    local w=$((width * scale)) h=$((height * scale))
    # Level 0: a menu picture, from a fresh profile through the menus the script presses.
    local race=()
    if ((level > 0)); then race=(--race "$level" --hero "$HERO" --autopilot); fi
    if ((level < 0)); then race=(--endless --hero "$HERO" --autopilot); fi
    if ! SDL_VIDEODRIVER=offscreen "$PROGRAM" --screenshot "$file" --frames "$limit" --width "$w" \
        --height "$h" "${race[@]}" --seed "$seed" \
        --script "$SCRIPTS/$name.script" --now "$NOW" --dev >"$log" 2>&1; then
        echo "FAILED  $file (see $log)"
        return 1
    fi
    local frames
    frames=$(sed -n 's/^screenshot: .* \([0-9]*\) frames)$/\1/p' "$log" | tail -n 1)
    if [[ -z $frames || $frames -ge $limit ]]; then
        echo "FAILED  $file: $SCRIPTS/$name.script did not reach its picture in $limit frames (see $log)"
        return 1
    fi
    local view
    view=$(sed -n 's/.*race in view at frame \([0-9]*\).*/\1/p' "$log" | head -n 1)
    if ((level > 0)); then
        echo "ok      $file (frame $frames; the race came into view at frame ${view:-?})"
    else
        echo "ok      $file (frame $frames)"
    fi
}

# The profiles the tutorial's later pictures start from, made once by headless campaigns.
STAGES=$(mktemp -d)
trap 'rm -rf "$STAGES"' EXIT
prepare_stage() {
    local races=$1
    mkdir -p "$STAGES/$races"
    if ((races > 0)) && ! "$PROGRAM" --headless --campaign "$races" --seed 3 --now "$NOW" --data-dir "$STAGES/$races" \
        >"$STAGES/stage-$races.log" 2>&1; then
        echo "FAILED  the tutorial's profile after $races races (see $STAGES/stage-$races.log)"
        return 1
    fi
}

# One tutorial picture: NAME STAGE RACE SEED LIMIT DRIVER WIDTH HEIGHT.
take_guide() {
    local name=$1 stage=$2 level=$3 seed=$4 limit=$5 driver=$6 width=$7 height=$8
    local label="guide-$name-${width}x${height}"
    local file="$OUTDIR/$label.png" log="$OUTDIR/$label.log" data
    data=$(mktemp -d)
    cp -r "$STAGES/$stage/." "$data/"
    local race=() pilot=(--autopilot)
    if ((level > 0)); then race=(--race "$level" --hero "$HERO"); fi
    if [[ $driver == idle ]]; then pilot=(); fi
    if [[ $driver == casual ]]; then pilot=(--autopilot --casual); fi
    if ! SDL_VIDEODRIVER=offscreen "$PROGRAM" --screenshot "$file" --frames "$limit" --width "$width" \
        --height "$height" "${race[@]}" --tutorial "${pilot[@]}" --seed "$seed" --data-dir "$data" \
        --script "$SCRIPTS/guide-$name.script" --now "$NOW" --dev >"$log" 2>&1; then
        echo "FAILED  $file (see $log)"
        rm -rf "$data"
        return 1
    fi
    rm -rf "$data"
    local frames
    frames=$(sed -n 's/^screenshot: .* \([0-9]*\) frames)$/\1/p' "$log" | tail -n 1)
    if [[ -z $frames || $frames -ge $limit ]]; then
        echo "FAILED  $file: $SCRIPTS/guide-$name.script did not reach its picture in $limit frames (see $log)"
        return 1
    fi
    echo "ok      $file (frame $frames)"
}

pids=()
status=0
reap() {
    # Waits for the oldest running picture.
    if ! wait "${pids[0]}"; then status=1; fi
    pids=("${pids[@]:1}")
}
while read -r name level seed limit scale; do
    [[ -z $name ]] && continue
    if [[ -n ${SHOTS:-} && " $SHOTS " != *" $name "* ]]; then continue; fi
    for size in $SIZES; do
        while ((${#pids[@]} >= JOBS)); do reap; done
        take "$name" "$level" "$seed" "$limit" "$scale" "${size%x*}" "${size#*x}" &
        pids+=($!)
    done
done <<<"$TABLE"
while ((${#pids[@]} > 0)); do reap; done

# The tutorial's pictures (GUIDE=0 leaves them out).
if [[ ${GUIDE:-1} != 0 ]]; then
    for stage in 0 1 2 3; do prepare_stage "$stage" || status=1; done
    while read -r name stage level seed limit driver; do
        [[ -z $name ]] && continue
        if [[ -n ${SHOTS:-} && " $SHOTS " != *" guide-$name "* ]]; then continue; fi
        for size in $SIZES; do
            while ((${#pids[@]} >= JOBS)); do reap; done
            take_guide "$name" "$stage" "$level" "$seed" "$limit" "${driver:-auto}" "${size%x*}" "${size#*x}" &
            pids+=($!)
        done
    done <<<"$GUIDE_TABLE"
    while ((${#pids[@]} > 0)); do reap; done
fi

# The HUD's two corners, cut from the picture drawn at twice the size: rank, coins and missions
# at the top left; the skill buttons and the prop slot at the bottom right.
for size in $SIZES; do
    whole="$OUTDIR/hud-$size@2x.png"
    [[ -f $whole ]] || continue
    if ! command -v python3 >/dev/null; then
        echo "screenshots: no python3; $whole stays whole (the HUD corners are not cut)"
        break
    fi
    width=${size%x*} height=${size#*x}
    if crop_png "$whole" "$OUTDIR/hud-left-$size.png" 0 0 "$width" "$height" &&
        crop_png "$whole" "$OUTDIR/hud-right-$size.png" "$width" "$height" "$width" "$height"; then
        echo "ok      $OUTDIR/hud-left-$size.png, $OUTDIR/hud-right-$size.png"
    else
        echo "FAILED  cutting the HUD corners out of $whole"
        status=1
    fi
done
exit $status
