#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# What a sighted player sees, judged from screenshots of the real windows under a window manager
# that frames them: the Top 20 full of long names at scale 1 and 2 (its size scaled exactly, each
# name cut in one room, clear of its level, on its row's baseline); the Top 20 in Arabic, kept
# left to right with its scroll bar at the right; the help's Arabic title as openbox draws it;
# the help on its white page under a dark desktop; the level-up dialog and the practice aids' count
# and mark in German and Finnish with DejaVu alone; and black key pegs beside empty holes. The
# pixels are judged by looks.py.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
game_session 280
e2e_start_wm
INI=$XDG_CONFIG_HOME/Quolip/quolip.ini
printf '[Main]\nsounds=0\n' >"$INI"

judge() { python3 -I -S "$HERE/looks.py" "$@"; }
others() { e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID" | grep -vx "$GAME"; }
shot() { import -window root -depth 8 "$1"; }
# start DIR ENV...: the program there; GAME its game window at any scale
start() {
    e2e_run_program "$@"
    GAME=$(e2e_wait_window "$GAME_TITLE" 20) || e2e_die "no game window"
}
quit() {
    e2e_close_window "$GAME"
    e2e_wait_program 10 || e2e_die "the game did not close"
}
# first_start DIR TITLE ENV...: a start with no list yet, which opens the help (titled TITLE) before
# the game window; HELP its window, or empty
first_start() {
    local dir=$1 title=$2
    shift 2
    rm -f "$dir/tulpex.dat"
    e2e_run_program "$dir" "$@"
    HELP=$(e2e_wait_window "$title" 20)
    # under another title: still closed, so the checks after it run
    OPENED=${HELP:-$(e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID" | head -1)}
}
# close_help: the help's close box, then the game's
close_help() {
    [ -z "$OPENED" ] || e2e_close_window "$OPENED"
    GAME=$(e2e_wait_window "$GAME_TITLE" 20) || e2e_die "no game window after the help"
    quit
}
# yellow_in ID: the Top 20's yellow name pixels in its client area (painted once there are some)
yellow_in() {
    local x y w h
    read -r x y w h <<<"$(e2e_geometry "$1")"
    shot "$E2E_DIR/top.ppm" && e2e_count_colour "$E2E_DIR/top.ppm" "$x" "$y" "$w" "$h" FFFF00 40
}
painted() { [ "$(yellow_in "$1")" -gt 200 ]; }

# ---- the Top 20 full of long names, at scale 1 and 2 ------------------------------------------
python3 - "$GAME_DIR/tulpex.dat" <<'PY'
import sys
with open(sys.argv[1], "wb") as f:
    for i in range(20):
        f.write(b"%d|WOLFGANG AMADEUS MOZART OF SALZBURG %d|\r\n" % (40 - i, i))
PY
# the rows below the picture, by their tops in the list
TOPS=(271 294 317 340 364 387 410 433 456)
W1='' H1=''
for s in 1 2; do
    start "$GAME_DIR" QT_SCALE_FACTOR=$s
    e2e_focus "$GAME"
    xdotool key alt+f
    e2e_wait_until 5 eval '[ -n "$(others)" ]' || e2e_die "the File menu does not open"
    xdotool key t
    TOP=$(e2e_wait_window "Top 20" 10) || e2e_die "File > Top 20 opens no window"
    e2e_wait_until 5 painted "$TOP" || e2e_die "the Top 20 shows no names"
    read -r x y w h <<<"$(e2e_geometry "$TOP")"
    e2e_log "scale $s: the Top 20's client area is ${w}x$h at $x,$y"
    if [ "$s" = 1 ]; then
        W1=$w H1=$h
    else
        e2e_check "at scale 2 the Top 20 is twice its size (${w}x$h, ${W1}x$H1 at scale 1)" \
            test "$w" = $((2 * W1)) -a "$h" = $((2 * H1))
    fi
    # End takes the list to its last entry: rows 11 to 20 show on black below the picture.
    e2e_focus "$TOP"
    xdotool key End
    scroll=$((473 - h / s))
    tops=()
    for t in "${TOPS[@]}"; do tops+=($((t - scroll))); done
    e2e_wait_until 5 eval 'shot "$E2E_DIR/rows.ppm" && judge rows "$E2E_DIR/rows.ppm" "$x" "$y" "$s" "${tops[@]}" >/dev/null'
    cp "$E2E_DIR/rows.ppm" "$E2E_DIR/top20-scale$s.ppm"
    e2e_check "scale $s: the long names end in one place, clear of their levels, on their rows' baselines" \
        judge rows "$E2E_DIR/top20-scale$s.ppm" "$x" "$y" "$s" "${tops[@]}"
    xdotool key Return
    e2e_wait_until 5 e2e_window_gone "$TOP"
    quit
done

# ---- Arabic: the Top 20 and the help's title ---------------------------------------------------
start "$GAME_DIR" LANGUAGE=ar
read -r gx gy gw _ <<<"$(e2e_geometry "$GAME")"
# The menu bar runs from the right: File is its rightmost title; its second item is the Top 20.
e2e_click $((gx + gw - 12)) $((gy + 9))
e2e_wait_until 5 eval '[ -n "$(others)" ]' || e2e_die "the Arabic File menu does not open"
xdotool key Down Down Return
TOP=$(e2e_wait_window "أفضل 20" 10) || e2e_die "the Arabic File menu's second item opens no Top 20"
e2e_wait_until 5 painted "$TOP" || e2e_die "the Arabic Top 20 shows no names"
e2e_focus "$TOP"
xdotool key End
read -r x y w h <<<"$(e2e_geometry "$TOP")"
e2e_wait_until 5 eval 'shot "$E2E_DIR/ar.ppm" && judge beside "$E2E_DIR/ar.ppm" "$x" "$y" "$w" "$h" 1 >/dev/null'
e2e_check "Arabic: the Top 20 is kept whole left to right, its scroll bar at the right, nothing touching it" \
    judge beside "$E2E_DIR/ar.ppm" "$x" "$y" "$w" "$h" 1
e2e_check "Arabic: the ranks stand at the left" \
    test "$(e2e_count_colour "$E2E_DIR/ar.ppm" $((x + 4)) "$y" 17 "$h" FFFFFF 60)" -gt 100
xdotool key Return
e2e_wait_until 5 e2e_window_gone "$TOP"
quit

# A first start (no list yet) opens the help. Its title ends with a right-to-left mark, so the
# Arabic word's "!" stays at its end in the title bar.
FRESH=$E2E_DIR/fresh
mkdir -p "$FRESH"
cp "$QUOLIP_SOURCE_DIR"/data/README*.RTF "$FRESH/"
first_start "$FRESH" "Quolip - مساعدة!"$'\xe2\x80\x8f' LANGUAGE=ar  # U+200F in UTF-8, whatever the locale
e2e_check "Arabic: the help's title is \"Quolip - مساعدة!\" closed by a right-to-left mark" test -n "$HELP"
read -r x y w h <<<"$(e2e_geometry "$OPENED")"
e2e_wait_until 5 eval 'shot "$E2E_DIR/title.ppm" && judge title "$E2E_DIR/title.ppm" "$x" "$y" "$w" >/dev/null'
e2e_check "Arabic: the title bar shows the \"!\" at the Arabic word's end" judge title "$E2E_DIR/title.ppm" "$x" "$y" "$w"
close_help

# ---- the help under a dark desktop ---------------------------------------------------------------
# GTK's dark theme through Qt's gtk3 platform theme (qt6-gtk-platformtheme), as a dark desktop gives it.
first_start "$FRESH" "Quolip - HELP!" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
[ -n "$HELP" ] || e2e_die "a first start opens no help"
read -r x y w h <<<"$(e2e_geometry "$HELP")"
e2e_wait_until 5 eval 'shot "$E2E_DIR/help.ppm" && judge paper "$E2E_DIR/help.ppm" "$x" "$y" "$w" "$h" >/dev/null'
e2e_check "a dark desktop: the help's page stays white, its coloured lines 4.5:1 on it" \
    judge paper "$E2E_DIR/help.ppm" "$x" "$y" "$w" "$h"
close_help

# ---- the level-up dialog with DejaVu alone, and black key pegs -----------------------------------
bash "$HERE/../windows/with-fonts.sh" "$E2E_DIR/dejavu" DejaVuSans.ttf DejaVuSans-Bold.ttf \
    DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf DejaVuSerif.ttf DejaVuSerif-Bold.ttf -- true
printf '[Main]\nsounds=0\npractice=1\n' >"$INI"
board_server
PEGS=0 CORNERS=0
for lang in de:Ja! fi:Jes!; do
    code=${lang%%:*} title=${lang#*:}
    start "$GAME_DIR" LANGUAGE="$code" FONTCONFIG_FILE="$E2E_DIR/dejavu/fonts.conf"
    game_window "$GAME" || e2e_die "the game window is not 281 wide"
    until_screen 10 '[ "$SECRET" = "????" ] && [ "$SLOTS1" = .... ]' || e2e_die "the board is not painted"
    DISABLED=$BUTTON YES=
    # The hint fills each row with a code that fits the rows before; it wins within eight.
    for ROW in 1 2 3 4 5 6 7 8; do
        focus_game
        xdo key h
        until_screen 5 '[[ $(slots $ROW) =~ ^[1-6]{4}$ ]] && [ "$BUTTON" != "$DISABLED" ]' || break
        xdo key Return
        until_screen 8 '[ "$BUTTON" = "$DISABLED" ] || [ -n "$(others)" ]'
        YES=$(e2e_search --onlyvisible --name "^$title\$" | head -1)
        [ -z "$YES" ] || break
        if [ "$ROW" = 1 ]; then
            e2e_wait_until 5 eval 'shoot && judge corner "$SHOT" "$X" "$Y" "$MB" >/dev/null'
            cp "$SHOT" "$E2E_DIR/corner-$code.ppm"
            e2e_check "$code with DejaVu alone: the count inside the board's corner, the mark at the menu bar's right" \
                judge corner "$E2E_DIR/corner-$code.ppm" "$X" "$Y" "$MB"
            CORNERS=$((CORNERS + 1))
        fi
        K=$(keys $ROW)
        for k in 1 2 3 4; do
            [ "${K:k-1:1}" = B ] && [ "$PEGS" -lt 4 ] || continue
            PEGS=$((PEGS + 1))
            cp "$SHOT" "$E2E_DIR/keypegs-$PEGS.ppm"
            e2e_check "a black key peg stands apart from an empty hole (row $ROW, peg $k)" \
                judge keypeg "$E2E_DIR/keypegs-$PEGS.ppm" "$X" $((Y + MB)) "$ROW" "$k"
        done
    done
    YES=$(e2e_wait_window "$title" 5) || e2e_die "$code: the hints win no level"
    read -r x y w h <<<"$(e2e_geometry "$YES")"
    e2e_wait_until 5 eval 'shot "$E2E_DIR/levelup.ppm" && judge levelup "$E2E_DIR/levelup.ppm" "$x" "$y" "$w" "$h" >/dev/null'
    cp "$E2E_DIR/levelup.ppm" "$E2E_DIR/levelup-$code.ppm"
    e2e_check "$code with DejaVu alone: the level-up dialog's text above its button, its button's text clear of its sides" \
        judge levelup "$E2E_DIR/levelup-$code.ppm" "$x" "$y" "$w" "$h"
    e2e_focus "$YES"
    xdotool key Return
    e2e_wait_until 5 e2e_window_gone "$YES"
    quit
done
e2e_check "black key pegs were seen and judged ($PEGS)" test "$PEGS" -gt 0
e2e_check "the practice corner was judged in both languages ($CORNERS)" test "$CORNERS" = 2

e2e_finish
