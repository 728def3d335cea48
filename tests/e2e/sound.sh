#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Sounds as a player hears them: a private PulseAudio null sink is recorded for the
# whole test and each event's stretch of the take is band-filtered (every sound file
# keeps its notes in a band of its own, see tools/make-sounds). Checks: a placed peg
# is heard with sounds on by default; Options > Sounds > OFF silences pegs, the
# setting outlives a restart, ON brings them back; a scored row plays the row-result
# sound its score calls for, and every peg of the next row is heard again; the choice
# is written to quolip.ini; a missing nappi.dat makes pegs silent and breaks nothing.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
e2e_init 85
trap 'e2e_log "interrupted"; E2E_FAILED=$((E2E_FAILED + 1)); done_testing; exit 1' INT TERM

# dominant band of each sound, Hz
declare -A BAND=([nappi]=3420-4309 [lostu0]=107-135 [lostu4]=855-1077
                 [lostu5]=1077-1357 [lostu6]=1357-1710 [lostu7]=1710-2154)
ROW_SOUNDS=($(printf '%s\n' "${ROW_SOUND[@]}" | sort -u))
HEARD=0.01      # band RMS of a sound that played (a peg gives ~0.07)
SILENT=0.002    # band RMS of nothing (the null sink gives exact zeros)
BYTES_PER_S=176400
INI=$HOME/.config/Quolip/quolip.ini

done_testing() {
    if [ "$E2E_FAILED" -gt 0 ]; then
        E2E_KEEP=1
        [ -z "$E2E_REC_PID" ] || e2e_stop_recorder >/dev/null
    fi
    e2e_finish
}
fatal() { e2e_check "$1" false; done_testing; exit 1; }

# ---- the take ---------------------------------------------------------------------------
# mark: the take's length so far, in bytes; a stretch is the audio between two marks
mark() { stat -c %s "$E2E_REC_RAW"; }

# rms FROM TO BAND: RMS of the left channel between two marks, in one band
rms() {
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$E2E_REC_RAW" -n \
        trim "$(awk -v b="$1" -v r=$BYTES_PER_S 'BEGIN{printf "%.4f", b / r}')" \
        ="$(awk -v b="$2" -v r=$BYTES_PER_S 'BEGIN{printf "%.4f", b / r}')" \
        remix 1 sinc -n 16384 "$3" stat 2>&1 | awk '/RMS +amplitude/{print $3}'
}
above() { awk -v a="$1" -v b="$2" 'BEGIN{exit !(a > b)}'; }
not_above() { ! above "$@"; }
# none_above MAX NAME=RMS...
none_above() {
    local max=$1 o; shift
    for o; do above "${o#*=}" "$max" && return 1; done
    return 0
}

# take_reaches BYTES: the recorder has written that much of the take
take_reaches() { [ "$(mark)" -ge "$1" ]; }

# listen SECONDS COMMAND...: runs COMMAND, then waits until the take holds SECONDS more of
# audio; sets FROM and TO
listen() {
    local s=$1; shift
    FROM=$(mark)
    "$@"
    e2e_wait_until $((${s%.*} + 5)) take_reaches \
        $((FROM + $(awk -v s="$s" -v r=$BYTES_PER_S 'BEGIN{printf "%d", s * r}')))
    TO=$(mark)
}

# ---- the game window ---------------------------------------------------------------------
# slots_are ROW WANT: waits until the row shows WANT
slots_are() { until_screen 3 '[ "$(slots '"$1"')" = "'"$2"'" ]'; }

popups() { e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID" | grep -vx "$GAME"; }
npopups() { [ "$(popups | wc -l)" -ge "$1" ]; }

# sounds_menu ON|OFF: Options > Sounds > ON or OFF with the mouse
sounds_menu() {
    local px py pw ph sx sy sw sh sub
    xdo mousemove "$(gx 60)" $((Y + MB / 2)) sleep 0.05 click 1
    e2e_wait_until 3 npopups 1 || return 1
    read -r px py pw ph <<<"$(e2e_geometry "$(popups | head -1)")"
    xdo mousemove $((px + 30)) $((py + 11)) sleep 0.05 click 1     # "Sounds", its only item
    e2e_wait_until 3 npopups 2 || return 1
    sub=$(popups | while read -r w; do
        read -r a b c d <<<"$(e2e_geometry "$w")"
        [ "$a" -gt "$px" ] && echo "$w"
    done | head -1)
    [ -n "$sub" ] || return 1
    read -r sx sy sw sh <<<"$(e2e_geometry "$sub")"
    # two items: ON above OFF
    if [ "$1" = ON ]; then sy=$((sy + sh / 4)); else sy=$((sy + 3 * sh / 4)); fi
    xdo mousemove $((sx + 30)) "$sy" sleep 0.05 click 1
    e2e_wait_until 3 eval '[ -z "$(popups)" ]'
}

ini_sounds() { awk '/^\[/{s=$0} s=="[Main]" && /^sounds=/{print substr($0, 8)}' "$INI" 2>/dev/null; }

# peg_check TAG ROW WANT LOUD|SILENT DIGIT: right-click DIGIT, then the row must show
# WANT and the peg's stretch be loud or silent in nappi's band
peg_check() {
    local tag=$1 row=$2 want=$3 how=$4 r
    listen 0.8 right_click "$5"
    r=$(rms "$FROM" "$TO" "${BAND[nappi]}")
    slots_are "$row" "$want"
    local v=SLOTS$row
    e2e_check "$tag: the right-click places the peg (row $row: ${!v})" test "${!v}" = "$want"
    if [ "$how" = LOUD ]; then
        e2e_check "$tag: the peg is heard in nappi's band (RMS $r, floor $FLOOR)" above "$r" "$LOUD_MIN"
    else
        e2e_check "$tag: the peg is silent in nappi's band (RMS $r, floor $FLOOR)" not_above "$r" "$QUIET_MAX"
    fi
}

# score_check TAG ROW COLOURS FULL: types COLOURS so that ROW shows FULL, submits it with
# Enter, and checks the row-result sound its key pegs call for
score_check() {
    local tag=$1 row=$2 full=$4 k b w v want s r loud= others=
    xdo key $(colour_key $3)
    if ! slots_are "$row" "$full"; then
        k=SLOTS$row
        e2e_check "$tag: keys fill row $row (${!k})" false
        return
    fi
    listen 0.5 true     # the last peg's sound is over
    listen 1.0 xdo key Return
    if e2e_search --onlyvisible --name '^Yes!$' >/dev/null 2>&1; then
        e2e_skip "$tag: the row-result sound" "$full happened to be the secret"
        return
    fi
    shoot
    k=KEYS$row; k=${!k}
    b=${k//[^B]/}; b=${#b}; w=${k//[^W]/}; w=${#w}
    want=${ROW_SOUND[$b$w]}
    for s in "${ROW_SOUNDS[@]}"; do
        r=$(rms "$FROM" "$TO" "${BAND[$s]}")
        if [ "$s" = "$want" ]; then loud=$r; else others="$others $s=$r"; fi
    done
    e2e_check "$tag: row $row scored $k plays $want (RMS $loud)" above "$loud" "$LOUD_MIN"
    # a short note's edges spill a little into the next band: the others stay far below it
    e2e_check "$tag: no other row-result sound plays ($others )" \
        none_above "$(awk -v l="${loud:-0}" -v q="$QUIET_MAX" 'BEGIN{print (l / 5 > q) ? l / 5 : q}')" $others
}

# ---- servers, and the floor ----------------------------------------------------------------
e2e_start_x
e2e_start_pulse
e2e_start_recorder
board_server

WORK=$E2E_DIR/work
mkdir "$WORK"
cp "$QUOLIP_SOURCE_DIR"/data/*.dat "$WORK"/
: >"$WORK/tulpex.dat"       # a Top-20 file keeps the first-run help away
[ ! -e "$INI" ] || fatal "no quolip.ini before the first run"

game_start "$WORK" || fatal "the game window opens"
xdo mousemove "$(gx 240)" "$(gy 60)"
listen 0.5 true
FLOOR=$(rms "$FROM" "$TO" "${BAND[nappi]}")
LOUD_MIN=$(awk -v f="$FLOOR" -v h=$HEARD 'BEGIN{print (10 * f > h) ? 10 * f : h}')
QUIET_MAX=$(awk -v f="$FLOOR" -v s=$SILENT 'BEGIN{print (3 * f > s) ? 3 * f : s}')
e2e_log "floor in nappi's band $FLOOR: heard above $LOUD_MIN, silent up to $QUIET_MAX"

# ---- sounds on by default; OFF silences them ------------------------------------------------
peg_check "default" 1 1... LOUD 1
e2e_check "Options > Sounds > OFF" sounds_menu OFF
peg_check "off" 1 12.. SILENT 2
e2e_check "the close box ends the program" game_close
e2e_check "quolip.ini holds sounds=0 ($(ini_sounds))" test "$(ini_sounds)" = 0

# ---- the next run remembers OFF; ON brings sound back --------------------------------------
game_start "$WORK" || fatal "the game window opens again"
peg_check "off after restart" 1 3... SILENT 3
e2e_check "Options > Sounds > ON" sounds_menu ON
peg_check "on again" 1 34.. LOUD 4
score_check "on again" 1 "5 6" 3456
# the row-result sound must not keep the next pegs quiet, by mouse or by keys
peg_check "next row, peg 1" 2 1... LOUD 1
for n in 2 3 4; do
    listen 0.8 xdo key "$(colour_key $n)"
    r=$(rms "$FROM" "$TO" "${BAND[nappi]}")
    slots_are 2 "$(printf '1234' | cut -c1-$n)$(printf '...' | cut -c1-$((4 - n)))"
    e2e_check "next row, peg $n by key $(colour_key $n) is placed ($SLOTS2) and heard (RMS $r)" \
        eval '[ "${SLOTS2:n-1:1}" = $n ] && above "$r" "$LOUD_MIN"'
done
e2e_check "the close box ends the second run" game_close
e2e_check "quolip.ini holds sounds=1 ($(ini_sounds))" test "$(ini_sounds)" = 1

# ---- no nappi.dat ---------------------------------------------------------------------------------------
rm "$WORK/nappi.dat"
game_start "$WORK" || fatal "the game window opens without nappi.dat"
peg_check "no nappi.dat" 1 1... SILENT 1
score_check "no nappi.dat" 1 "1 2 2" 1122
e2e_check "without nappi.dat the program still closes cleanly" game_close

e2e_stop_recorder >/dev/null
done_testing
