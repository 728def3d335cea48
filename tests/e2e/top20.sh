#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# The Top 20 as a player meets it: wins level 1 with the solver, loses at level 2, types a name
# into the name dialog and presses Enter; the Top-20 window shows the entry highlighted and the
# list file holds it. Then a second start in the same folder: no help, and File > Top 20 shows
# the entry again; Enter closes the window.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
e2e_init 120
trap 'e2e_log "interrupted"; E2E_FAILED=$((E2E_FAILED + 1)); done_testing; exit 1' INT TERM

PLAYER="Ann Player 7"
AQUA=00FFFF YELLOW=FFFF00
# the first row's name label in the Top-20 window: left 24, top 16, 150 x 25
NAME1=(24 16 150 25)

done_testing() {
    [ "$E2E_FAILED" -eq 0 ] || E2E_KEEP=1
    e2e_finish
}
fatal() { check "$1" false; done_testing; exit 1; }

board_server
ROW=1
blacks() { local k=${1//[^B]/}; echo ${#k}; }
whites() { local k=${1//[^W]/}; echo ${#k}; }
other_windows() { e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID" | grep -vx "$GAME"; }
window_named() { e2e_search --all --onlyvisible --pid "$E2E_PROGRAM_PID" --name "^$1\$" | head -1; }
help_open() { [ -n "$(e2e_search --onlyvisible --name '^Quolip - HELP!$')" ]; }

start_game() {
    game_start "$WORK" || fatal "the game window opens"
    rest
}

# play GUESS: types its colours into the current row, submits, and waits until the row is scored
# (the submit button back to its disabled face) or a window opens (level-up, name dialog, Top 20);
# sets K.
play() {
    TYPED=$1
    focus_game
    local i
    for ((i = 0; i < 4; i++)); do xdo key "$(colour_key "${TYPED:i:1}")"; done
    until_screen 5 '[ "$(slots $ROW)" = "$TYPED" ] && [ "$BUTTON" != "$DISABLED" ]' || return 1
    xdo key Return
    until_screen 8 '[ "$BUTTON" = "$DISABLED" ] || [ -n "$(other_windows)" ]' || return 1
    local yes
    yes=$(window_named "Yes!")
    [ -z "$yes" ] || { uncover "$yes" && until_screen 3 '[[ "$(keys $ROW)" != *"?"* ]]'; }
    K=$(keys $ROW)
}

# centred WINDOW: its middle within a few pixels of the screen's (1280 x 1024)
centred() {
    local x y w h
    read -r x y w h <<<"$(e2e_geometry "$1")"
    [ $(( (x + w / 2 - 640) ** 2 )) -le 16 ] && [ $(( (y + h / 2 - 512) ** 2 )) -le 16 ]
}

# colour_in WINDOW RRGGBB: pixels of that colour in the first row's name label of the shot
colour_in() {
    local x y w h
    read -r x y w h <<<"$(e2e_geometry "$1")"
    e2e_count_colour "$SHOT" $((x + NAME1[0])) $((y + NAME1[1])) "${NAME1[2]}" "${NAME1[3]}" "$2" 40
}

list_file() { cat -A "$WORK/tulpex.dat"; }

# ---- first run: win level 1, lose at level 2 -------------------------------------------------
e2e_start_x
WORK=$E2E_DIR/work
mkdir "$WORK"
: >"$WORK/tulpex.dat"       # keeps the first-run help away; reads as an empty list
start_game
until_screen 10 '[ "$SECRET" = "????" ] && [ "$(slots 1)" = .... ]' || fatal "a new game shows a hidden secret"
DISABLED=$BUTTON

LEVEL_REACHED=1
won=
for game in 1 2 3; do
    HIST=()
    for ROW in 1 2 3 4 5 6 7 8; do
        GUESS=$(ask next "${HIST[@]}")
        [ -n "$GUESS" ] && play "$GUESS" || fatal "game $game row $ROW: the row is played"
        HIST+=("$GUESS:$(blacks "$K"):$(whites "$K")")
        e2e_log "level 1 game $game row $ROW: $GUESS scores $K"
        if [ "$K" = BBBB ]; then won=1; break 2; fi
        if [ -n "$(other_windows)" ]; then   # lost at level 1: the list only, no name asked
            top=$(e2e_wait_window "Top 20" 5) || fatal "a lost level 1 opens the Top-20 window"
            check "a game lost at level 1 asks for no name" test -z "$(window_named "Congratulations !")"
            e2e_focus "$top"
            xdo key Return
            e2e_wait_until 5 e2e_window_gone "$top" || fatal "Enter closes the Top-20 window"
            focus_game
            xdo key F2
            until_screen 5 '[ "$SECRET" = "????" ] && [ "$(slots 1)" = .... ] && [ "$BUTTON" = "$DISABLED" ]' ||
                fatal "F2 starts a new game"
            break
        fi
    done
done
[ -n "$won" ] || fatal "the solver wins level 1"
YES=$(e2e_wait_window "Yes!" 5) || fatal "winning level 1 opens the level-up dialog"
e2e_focus "$YES"
xdo key Return
e2e_wait_until 5 e2e_window_gone "$YES" || fatal "the level-up dialog closes"
LEVEL_REACHED=2

# Level 2 has seven rows. Guesses ruled out by the rows before cannot win; the first one
# wins by chance once in 1296 games, and then the game is lost one level higher.
HIST=()
ROW=1
until_screen 5 '[ "$SECRET" = "????" ] && [ "$(slots 1)" = .... ]' || fatal "level 2 starts with an empty board"
while :; do
    if [ ${#HIST[@]} -eq 0 ]; then GUESS=1234; else GUESS=$(ask avoid "${HIST[@]}"); fi
    play "$GUESS" || fatal "level $LEVEL_REACHED row $ROW: the row is played"
    HIST+=("$GUESS:$(blacks "$K"):$(whites "$K")")
    e2e_log "level $LEVEL_REACHED row $ROW: $GUESS scores $K"
    if [ "$K" = BBBB ]; then
        YES=$(e2e_wait_window "Yes!" 5) || fatal "a won level opens the level-up dialog"
        e2e_focus "$YES"; xdo key Return
        e2e_wait_until 5 e2e_window_gone "$YES"
        LEVEL_REACHED=$((LEVEL_REACHED + 1)) HIST=() ROW=1
        continue
    fi
    [ -z "$(other_windows)" ] || break
    ROW=$((ROW + 1))
    [ "$ROW" -le $((9 - LEVEL_REACHED)) ] || fatal "the last row left ends the game"
done
check "the game is lost on its last row ($ROW of $((9 - LEVEL_REACHED)))" test "$ROW" = $((9 - LEVEL_REACHED))

# ---- the name dialog ----------------------------------------------------------------------------
NAME_DLG=$(e2e_wait_window "Congratulations !" 10) || fatal "a game lost at level $LEVEL_REACHED asks for a name"
check "the name dialog is centred on the screen" centred "$NAME_DLG"
check "the Top-20 window waits for the name" test -z "$(window_named "Top 20")"
e2e_focus "$NAME_DLG"
xdo type --delay 30 "$PLAYER"
xdo key Return
e2e_wait_until 5 e2e_window_gone "$NAME_DLG"
check "Enter ends the name dialog" e2e_window_gone "$NAME_DLG"

TOP=$(e2e_wait_window "Top 20" 10) || fatal "the Top-20 window opens after the name"
check "the Top-20 window is centred on the screen" centred "$TOP"
aqua=0
# painted once it shows an aqua name, or after 5 s
deadline=$((SECONDS + 5))
while :; do
    import -window root -depth 8 "${SHOT:=$E2E_DIR/shot.ppm}"
    aqua=$(colour_in "$TOP" $AQUA)
    [ "$aqua" -lt 30 ] && [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.05
done
cp "$SHOT" "$E2E_DIR/highlighted.ppm"
check "the new entry's name is painted aqua in row 1 ($aqua pixels)" test "$aqua" -ge 30
check "no yellow name in row 1 while it is highlighted ($(colour_in "$TOP" $YELLOW) pixels)" \
    test "$(colour_in "$TOP" $YELLOW)" -lt 5
e2e_focus "$TOP"
xdo key Return
e2e_wait_until 5 e2e_window_gone "$TOP"
check "Enter closes the Top-20 window" e2e_window_gone "$TOP"

# ---- the file --------------------------------------------------------------------------------------
EXPECTED="$LEVEL_REACHED|$PLAYER|^M\$"
check "tulpex.dat holds \"$LEVEL_REACHED|$PLAYER|\" first ($(head -1 "$WORK/tulpex.dat" | cat -A))" \
    test "$(list_file | head -1)" = "$EXPECTED"
check "tulpex.dat holds exactly 20 lines" test "$(wc -l <"$WORK/tulpex.dat")" = 20
check "every line ends in CR LF and the file ends with a line end" \
    eval '[ "$(list_file | grep -c "\^M\$\$")" = 20 ] && [ "$(tail -c 2 "$WORK/tulpex.dat" | od -An -c | tr -d " ")" = "\r\n" ]'
check "the other 19 lines are empty slots 0||" test "$(list_file | tail -n 19 | sort -u)" = "0||^M\$"
cp "$WORK/tulpex.dat" "$E2E_DIR/after-first-run.dat"

e2e_close_window "$GAME"
check "the first run ends with exit code 0" eval 'e2e_wait_program 10 && [ "$E2E_PROGRAM_RC" = 0 ]'

# ---- second run in the same folder ---------------------------------------------------------------
start_game
check "with the list file present no help opens at start" eval '! help_open'
focus_game
xdo mousemove "$(gx 15)" $((Y + MB / 2)) sleep 0.05 click 1
e2e_wait_until 5 eval '[ -n "$(other_windows)" ]' || fatal "the File menu opens"
xdo key t
TOP=$(e2e_wait_window "Top 20" 10) || fatal "File > Top 20 opens the Top-20 window"
check "no name is asked for a look at the list" test -z "$(window_named "Congratulations !")"
check "still no help window" eval '! help_open'
yellow=0
deadline=$((SECONDS + 5))
while :; do
    import -window root -depth 8 "${SHOT:=$E2E_DIR/shot.ppm}"
    yellow=$(colour_in "$TOP" $YELLOW)
    [ "$yellow" -lt 30 ] && [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.05
done
check "File > Top 20 shows the entry's name in row 1, in yellow ($yellow pixels)" test "$yellow" -ge 30
check "and not highlighted ($(colour_in "$TOP" $AQUA) aqua pixels)" test "$(colour_in "$TOP" $AQUA)" -lt 5
e2e_focus "$TOP"
xdo key Return
e2e_wait_until 5 e2e_window_gone "$TOP"
check "Enter closes the Top-20 window" e2e_window_gone "$TOP"
check "the look at the list writes the same file back" cmp -s "$WORK/tulpex.dat" "$E2E_DIR/after-first-run.dat"

e2e_close_window "$GAME"
check "the second run ends with exit code 0" eval 'e2e_wait_program 10 && [ "$E2E_PROGRAM_RC" = 0 ]'
done_testing
