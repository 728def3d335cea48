#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Plays the game as a player does, in the real window: pegs placed by dragging, by
# right-clicks and by the keyboard; rows scored; a drag off the current row refused;
# F2 clears the board; then a solver reads the key pegs off the screen until it wins
# level 1, checks the revealed secret against every score it saw and the level-2 board,
# and leaves by File > Exit.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
e2e_init 75
# the watchdog's TERM still ends with the closing line
trap 'e2e_log "interrupted"; E2E_FAILED=$((E2E_FAILED + 1)); done_testing; exit 1' INT TERM

done_testing() {
    if [ "$E2E_FAILED" -gt 0 ]; then
        E2E_KEEP=1
        [ -z "${E2E_ARTIFACTS:-}" ] || { mkdir -p "$E2E_ARTIFACTS" && cp "$E2E_DIR"/fail-*.png "$E2E_ARTIFACTS"/ 2>/dev/null; }
    fi
    e2e_finish
}

fatal() { check "$1" false; done_testing; exit 1; }

board_server
SECRET= BUTTON= LEVEL= DISABLED= ENABLED= LEVEL1= OUTCOME= YES= ROW=1

# key pegs must read as blacks, then whites, then holes; three blacks and a white is no score
keys_valid() {
    local k=$1
    [[ $k =~ ^B*W*\.*$ ]] && [ "$k" != BBBW ]
}
blacks() { local k=${1//[^B]/}; echo ${#k}; }
whites() { local k=${1//[^W]/}; echo ${#k}; }
board_empty() {
    local r
    for r in 1 2 3 4 5 6 7 8; do
        [ "$(slots $r)" = .... ] && [ "$(keys $r)" = .... ] || return 1
    done
}

other_windows() {   # visible windows of the program other than the game window
    e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID" | grep -vx "$GAME"
}
menu_open() { [ -n "$(other_windows)" ]; }     # the File menu is a window of its own

# submitted: after a submit, until the row is scored, won (OUTCOME=won, the level-up dialog
# YES open) or lost (OUTCOME=lost; the Top-20 window, which hides part of the board, is closed)
submitted() {
    OUTCOME= YES=
    # a won or lost row opens a modal window while the button still shows the enabled face
    until_screen 8 '[ "$BUTTON" = "$DISABLED" ] || [ -n "$(other_windows)" ]' || return 1
    if [ -z "$(other_windows)" ]; then OUTCOME=scored; return 0; fi
    YES=$(e2e_search --onlyvisible --name '^Yes!$' | head -1)
    if [ -n "$YES" ]; then
        OUTCOME=won
        uncover "$YES"
        until_screen 3 '[[ $SECRET =~ ^[1-6]{4}$ ]]'     # the solved secret is shown with it
        return 0
    fi
    OUTCOME=lost
    close_top20 || return 1
    until_screen 3 '[[ $SECRET =~ ^[1-6]{4}$ ]]'
}

# scored ROW WHAT: after a submit, checks that row ROW's key pegs (K) read as blacks then whites,
# and adds the guess (GUESS) and its score to HIST
scored() {
    K=$(keys "$1")
    check "$2 key pegs read as blacks then whites ($K)" keys_valid "$K"
    HIST+=("$GUESS:$(blacks "$K"):$(whites "$K")")
}

# type_row GUESS: the colour digits on the keyboard, then waits until ROW shows them
type_row() {
    TYPED=$1
    local i
    focus_game
    for ((i = 0; i < 4; i++)); do xdo key "$(colour_key "${TYPED:i:1}")"; done
    until_screen 5 '[ "$(slots $ROW)" = "$TYPED" ] && [ "$BUTTON" = "$ENABLED" ]'
}

close_top20() {
    local w
    w=$(other_windows | head -1)
    [ -n "$w" ] || return 1
    read -r tx ty tw th <<<"$(e2e_geometry "$w")"
    xdo mousemove $((tx + tw / 2)) $((ty + 5))
    xdo windowfocus --sync "$w" 2>/dev/null
    xdo key Escape
    e2e_wait_until 3 e2e_window_gone "$w" && return 0
    e2e_close_window "$w"
    e2e_wait_until 3 e2e_window_gone "$w"
}

new_game() {
    focus_game
    xdo key F2
    until_screen 5 'board_empty && [ "$SECRET" = "????" ] && [ "$BUTTON" = "$DISABLED" ]'
}

# ---- start ------------------------------------------------------------------------------
e2e_start_x
WORK=$E2E_DIR/work
mkdir "$WORK"
: >"$WORK/tulpex.dat"       # a Top-20 file keeps the first-run help away
game_start "$WORK" || fatal "the game window opens, 281 wide above a 380 high game area"
rest

until_screen 10 'board_empty && [ "$SECRET" = "????" ]'
check "a new game shows an empty board and a hidden secret" board_empty
DISABLED=$BUTTON
LEVEL1=$LEVEL
cp "$SHOT" "$E2E_DIR/level1.ppm"

# ---- row 1 by dragging -----------------------------------------------------------------------
# Row 1 may hit the secret by chance (1 in 1296): then start over.
for attempt in 1 2 3; do
    HIST=()
    GUESS=5164
    ROW=1
    n=0
    for col in 2 4 1 3; do
        n=$((n + 1))
        d=${GUESS:col-1:1}
        drag "$d" 1 "$col"
        until_screen 3 '[ "${SLOTS1:col-1:1}" = "$d" ]'
        check "drag $n: colour $d lands in row 1 column $col (row 1: $SLOTS1)" test "${SLOTS1:col-1:1}" = "$d"
        if [ $n -lt 4 ]; then
            check "drag $n: the submit button still shows its disabled face" test "$BUTTON" = "$DISABLED"
        fi
    done
    until_screen 3 '[ "$BUTTON" != "$DISABLED" ]'
    check "the fourth peg changes the submit button to its enabled face" test "$BUTTON" != "$DISABLED"
    ENABLED=$BUTTON
    check "row 1 holds the dragged colours ($SLOTS1)" test "$SLOTS1" = "$GUESS"

    click_submit
    submitted
    scored 1 "row 1's"
    [ "$OUTCOME" = won ] || break
    e2e_log "row 1 found the secret by chance; new game"
    e2e_close_window "$YES"
    e2e_wait_until 5 e2e_window_gone "$YES"
    new_game
done
check "after the submit the button is disabled again" test "$BUTTON" = "$DISABLED"
check "no dialog after an unsolved row" test -z "$(other_windows)"

# ---- row 2 by right-clicks ---------------------------------------------------------------------
ROW=2
GUESS=$(ask avoid "${HIST[@]}")     # cannot be the secret: the test goes on at level 1
for col in 1 2 3 4; do
    d=${GUESS:col-1:1}
    want=${GUESS:0:col}$(printf '%*s' $((4 - col)) '' | tr ' ' .)
    right_click "$d"
    until_screen 3 '[ "$SLOTS2" = "$want" ]'
    check "right-click $col on colour $d fills row 2 up to column $col ($SLOTS2)" test "$SLOTS2" = "$want"
done
check "the right-clicked row enables the submit button" test "$BUTTON" = "$ENABLED"
check "row 1 is left as it was ($SLOTS1)" test "$SLOTS1" = "${HIST[0]%%:*}"
click_submit
submitted
scored 2 "row 2's"

# ---- row 3 by the keyboard ----------------------------------------------------------------------
ROW=3
GUESS=$(ask avoid "${HIST[@]}")
type_row "$GUESS"
check "colours ${GUESS:0:1} ${GUESS:1:1} ${GUESS:2:1} ${GUESS:3:1} typed fill row 3 ($SLOTS3)" test "$SLOTS3" = "$GUESS"
xdo key Return
submitted
scored 3 "Enter scores row 3:"
check "Enter leaves the button disabled for row 4" test "$BUTTON" = "$DISABLED"
e2e_log "scored: ${HIST[*]}"
check "the secret stays hidden during the game ($SECRET)" test "$SECRET" = "????"

# ---- only the current row takes a drag ----------------------------------------------------------
R3=$SLOTS3
other=$(( ${R3:0:1} % 6 + 1 ))
drag 6 5 2
# the peg under the pointer is a window of its own, and may linger a moment after the drop
e2e_wait_until 3 eval '[ -z "$(other_windows)" ]'
check "a drag onto row 5, above the current row, shows nothing" nothing_within 150 '[ "$SLOTS5" != "...." ]'
drag "$other" 3 1
e2e_wait_until 3 eval '[ -z "$(other_windows)" ]'
check "a drag onto the scored row 3 changes nothing" nothing_within 150 '[ "$SLOTS3" != "$R3" ]'
drag 2 4 3
until_screen 3 '[ "$SLOTS4" = "..2." ]'
check "a drag onto the current row 4 still works ($SLOTS4)" test "$SLOTS4" = "..2."
check "a drag onto row 5, above the current row, is refused ($SLOTS5)" test "$SLOTS5" = "...."
check "a drag onto the scored row 3 is refused ($SLOTS3)" test "$SLOTS3" = "$R3"

# ---- F2 -------------------------------------------------------------------------------------------
new_game
check "F2 empties every slot and key peg" board_empty
check "F2 shows the question pegs ($SECRET)" test "$SECRET" = "????"
check "F2 leaves the submit button disabled" test "$BUTTON" = "$DISABLED"
check "F2 keeps level 1" test "$LEVEL" = "$LEVEL1"

# ---- solve level 1 ---------------------------------------------------------------------------------
won=
for game in 1 2 3; do
    HIST=()
    for ROW in 1 2 3 4 5 6 7 8; do
        GUESS=$(ask next "${HIST[@]}")
        [ -n "$GUESS" ] || break
        if ! type_row "$GUESS"; then
            check "game $game row $ROW: keys fill the row with $GUESS ($(slots $ROW))" false
            break 2
        fi
        xdo key Return
        if ! submitted; then
            check "game $game row $ROW: the row is scored" false
            break 2
        fi
        K=$(keys $ROW)
        if ! keys_valid "$K"; then
            check "game $game row $ROW: key pegs read as blacks then whites ($K)" false
            break 2
        fi
        HIST+=("$GUESS:$(blacks "$K"):$(whites "$K")")
        e2e_log "game $game row $ROW: $GUESS scores $K ($OUTCOME)"
        if [ "$K" = BBBB ] || [ "$OUTCOME" = won ]; then
            check "game $game row $ROW: four black key pegs win the level" test "$K,$OUTCOME" = BBBB,won
            won=$ROW
            break 2
        fi
        [ "$OUTCOME" = lost ] && break
        if [ "$OUTCOME" != scored ]; then
            check "game $game row $ROW: the game goes on after a row that is not the last" false
            break 2
        fi
    done
    e2e_log "game $game lost after ${#HIST[@]} rows"
    check "game $game: the eighth unsolved row loses the game (rows ${#HIST[@]}, ${OUTCOME:-none})" \
        test "${#HIST[@]},$OUTCOME" = 8,lost
    cp "$SHOT" "$E2E_DIR/lost-$game.ppm"
    check "game $game: the lost game reveals a secret ($SECRET) that agrees with its scores" \
        ask agrees "$SECRET" "${HIST[@]}"
    check "game $game: the submit button is covered at game over" \
        eval '[ "$BUTTON" != "$DISABLED" ] && [ "$BUTTON" != "$ENABLED" ]'
    new_game
done
check "level 1 solved (in ${won:-no} rows)" test -n "$won"

if [ -n "$won" ]; then
    YES=$(e2e_wait_window "Yes!" 5)
    check "the level-up dialog \"Yes!\" is open" test -n "$YES"
    until_screen 5 '[[ $SECRET =~ ^[1-6]{4}$ ]]'
    check "the secret is revealed ($SECRET)" test "$SECRET" = "$GUESS"
    check "the revealed secret $SECRET agrees with every score: ${HIST[*]}" \
        ask agrees "$SECRET" "${HIST[@]}"
    if [ -n "$YES" ]; then
        read -r dx dy dw dh <<<"$(e2e_geometry "$YES")"
        xdo mousemove $((dx + 19 + 52)) $((dy + 48 + 12)) sleep 0.05 click 1
        e2e_wait_until 5 e2e_window_gone "$YES"
        check "its button closes the dialog" e2e_window_gone "$YES"
    fi
    rest
    until_screen 5 '[ "$LEVEL" != "$LEVEL1" ] && [ "$SLOTS8" = "####" ]'
    cp "$SHOT" "$E2E_DIR/level2.ppm"
    check "the level caption changes from 1" test "$LEVEL" != "$LEVEL1"
    check "row 8 is blocked ($SLOTS8)" test "$SLOTS8" = "####"
    check "rows 1 to 7 are empty and usable" \
        eval '[ "$SLOTS1$SLOTS2$SLOTS3$SLOTS4$SLOTS5$SLOTS6$SLOTS7" = "$(printf "%.0s...." 1 2 3 4 5 6 7)" ]'
    check "no key pegs at level 2" eval '[ "$KEYS1$KEYS2$KEYS3$KEYS4$KEYS5$KEYS6$KEYS7" = "$(printf "%.0s...." 1 2 3 4 5 6 7)" ]'
    check "the new secret is hidden ($SECRET)" test "$SECRET" = "????"
fi

# ---- File > Exit ------------------------------------------------------------------------------------
focus_game
xdo mousemove "$(gx 15)" $((Y + MB / 2)) sleep 0.05 click 1
e2e_wait_until 5 menu_open
MENU=$(other_windows | head -1)
if [ -n "$MENU" ]; then
    read -r mx my mw mh <<<"$(e2e_geometry "$MENU")"
    import -window root -depth 8 "$SHOT"
    ey=$(ask menu "$SHOT" "$mx" "$my" "$mw" "$mh")
    if [ -n "$ey" ]; then
        xdo mousemove $((mx + 30)) $((my + ey)) sleep 0.05 click 1
    fi
fi
check "the File menu opens" test -n "$MENU"
check "File > Exit ends the program" e2e_wait_program 10
check "exit code 0 (got ${E2E_PROGRAM_RC:-none})" test "${E2E_PROGRAM_RC:-x}" = 0

done_testing
