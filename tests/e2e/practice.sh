#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# The practice aids as a player meets them: Options > Practice aids turned on by the keyboard and
# remembered, the mark showing at the menu bar's right; then H and Enter alone win level 1 within
# its eight rows, the count of codes shows in the board's top right corner after each row, and the
# game, lost at level 2, opens the Top 20 without asking a name and adds no entry.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
game_session 200
WORK=$GAME_DIR
INI=$XDG_CONFIG_HOME/Quolip/quolip.ini
printf '[Main]\nsounds=0\n' >"$INI"
game_start "$WORK" || e2e_die "the game window opens, 281 wide above a 380 high game area"
board_server
until_screen 10 '[ "$SECRET" = "????" ] && [ "$SLOTS1" = .... ]' || e2e_die "the board is not painted"
DISABLED=$BUTTON

# corner_text: the count's aqua letters in the board's top right corner, in pixels
corner_text() { e2e_count_colour "$SHOT" "$(gx 205)" "$(gy 6)" 67 54 00FFFF 60; }
# mark_text: the practice mark's dark letters at the menu bar's right, past the menus' titles
mark_text() { e2e_count_colour "$SHOT" "$(gx 200)" "$Y" 81 "$MB" 000000 100; }
others() { e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID" | grep -vx "$GAME"; }
title_of() { xdotool getwindowname "$1" 2>/dev/null; }

focus_game
xdo key h
check "with the aids off, H places nothing" nothing_within 700 '[ "$SLOTS1" != .... ]'
check "with the aids off, the corner is empty ($(corner_text) aqua pixels)" test "$(corner_text)" -eq 0
check "with the aids off, the menu bar has no mark ($(mark_text) pixels)" test "$(mark_text)" -eq 0

# Options (Alt+O) opens on Sounds; two down is Practice aids.
xdo key alt+o
e2e_wait_until 5 eval '[ -n "$(others)" ]' || e2e_die "the Options menu does not open"
xdo key Down Down Return
check "the choice is stored as practice=1" e2e_wait_until 5 grep -qx 'practice=1' "$INI"
e2e_wait_until 5 eval '[ -z "$(others)" ]'
until_screen 5 '[ "$(mark_text)" -gt 10 ]'
check "the practice mark shows ($(mark_text) pixels)" test "$(mark_text)" -gt 10

# ---- level 1 by H and Enter alone ---------------------------------------------------------------
WON= YES=
for ROW in 1 2 3 4 5 6 7 8; do
    focus_game
    xdo key h
    if ! until_screen 5 '[[ $(slots $ROW) =~ ^[1-6]{4}$ ]] && [ "$BUTTON" != "$DISABLED" ]'; then
        check "row $ROW: H fills the row ($(slots $ROW))" false
        break
    fi
    ENABLED=$BUTTON
    GUESS=$(slots $ROW)
    xdo key Return
    until_screen 8 '[ "$BUTTON" = "$DISABLED" ] || [ -n "$(others)" ]'
    YES=$(e2e_search --onlyvisible --name '^Yes!$' | head -1)
    if [ -n "$YES" ]; then
        WON=$ROW
        break
    fi
    K=$(keys $ROW)
    e2e_log "row $ROW: the hint $GUESS scores $K"
    check "row $ROW: the count shows in the corner ($(corner_text) aqua pixels)" test "$(corner_text)" -gt 20
done
check "hints alone win level 1 (in ${WON:-no} rows)" test -n "$WON"
[ -n "$WON" ] || e2e_die "level 1 not won"
xdo windowfocus --sync "$YES" 2>/dev/null
xdo key Return
e2e_wait_until 5 e2e_window_gone "$YES" || e2e_close_window "$YES"
until_screen 5 '[ "$SLOTS8" = "####" ]' || e2e_die "level 2 does not start"

# ---- level 2 lost: yellow, yellow, ... on every row (a level it wins by chance goes on) --------------
WINDOW= NAMED=
for try in $(seq 1 60); do
    focus_game
    xdo key "$(colour_key 5)" "$(colour_key 5)" "$(colour_key 5)" "$(colour_key 5)" Return
    e2e_wait_until 5 eval '[ -n "$(others)" ] || { shoot && [ "$BUTTON" = "$DISABLED" ]; }'
    w=$(others | head -1)
    [ -n "$w" ] || continue
    case $(title_of "$w") in
    "Yes!") xdo windowfocus --sync "$w" 2>/dev/null; xdo key Return; e2e_wait_until 5 e2e_window_gone "$w" ;;
    "Congratulations !") NAMED=$w; break ;;
    *) WINDOW=$w; break ;;
    esac
done
check "the game ends without a name dialog" test -z "$NAMED"
check "the Top 20 opens at the game's end ($(title_of "${WINDOW:-0}"))" test "$(title_of "${WINDOW:-0}")" = "Top 20"
check "no name dialog opens after it" e2e_nothing_within 700 eval \
    '[ -n "$(e2e_search --onlyvisible --name "^Congratulations !$")" ]'
[ -n "${WINDOW}${NAMED}" ] && { xdo windowfocus --sync "${WINDOW:-$NAMED}" 2>/dev/null; xdo key Escape; }
check "the list has no entry (every level 0)" eval '[ -s "$WORK/tulpex.dat" ] && ! grep -q "^[1-9]" "$WORK/tulpex.dat"'
check "the game is still running" kill -0 "$E2E_PROGRAM_PID"
game_close
check "the aids stay chosen (practice=1)" grep -qx 'practice=1' "$INI"

e2e_finish
