#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Two games open in one folder, as a player with two desktops has them: both reach a game over
# that enters the Top 20, both name dialogs are open at once, and the names are confirmed one
# after the other, first A then B, then (after a new game in each) B then A. Every entry ends in
# the list file, in its place, and the file stays a valid list.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
e2e_init 280
trap 'e2e_log "interrupted"; E2E_FAILED=$((E2E_FAILED + 1)); done_testing; exit 1' INT TERM

done_testing() {
    [ "$E2E_FAILED" -eq 0 ] || E2E_KEEP=1
    e2e_finish
}
fatal() { check "$1" false; done_testing; exit 1; }

board_server
blacks() { local k=${1//[^B]/}; echo ${#k}; }
whites() { local k=${1//[^W]/}; echo ${#k}; }
other_windows() { e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID" | grep -vx "$GAME"; }

# Each game's window, place and process, by the letter A or B.
declare -A G_ID G_PID G_LEVEL G_DIALOG G_X
use() {
    CUR=$1
    E2E_PROGRAM_PID=${G_PID[$1]}
    game_window "${G_ID[$1]}" >/dev/null 2>&1 || fatal "game $1's window is where it was put"
}

# move_to WINDOW X Y: moves it there and says whether it is there (a window just shown is centred
# again until the game knows it has no frame: call it until it holds)
move_to() {
    xdo windowmove "$1" "$2" "$3"
    [ "$(e2e_geometry "$1" | cut -d' ' -f1-2)" = "$2 $3" ]
}

# start LETTER LEFT: a game in the folder, its window moved to LEFT so the two boards do not overlap
start() {
    game_start "$WORK" || fatal "game $1's window opens"
    G_ID[$1]=$GAME G_PID[$1]=$E2E_PROGRAM_PID G_X[$1]=$2
    e2e_wait_until 5 move_to "$GAME" "$2" 200 || fatal "game $1's window moves aside"
    use "$1"
    rest
}

# play GUESS: types its colours into the current row, submits, and waits until the row is scored
# or a window opens (level-up, name dialog, Top 20); sets K.
play() {
    local i typed=$1
    focus_game
    for ((i = 0; i < 4; i++)); do xdo key "$(colour_key "${typed:i:1}")"; done
    until_screen 5 '[ "$(slots $ROW)" = "$typed" ] && [ "$BUTTON" != "$DISABLED" ]' || return 1
    xdo key Return
    until_screen 8 '[ "$BUTTON" = "$DISABLED" ] || [ -n "$(other_windows)" ]' || return 1
    local yes
    yes=$(e2e_search --onlyvisible --all --pid "$E2E_PROGRAM_PID" --name '^Yes!$' | head -1)
    [ -z "$yes" ] || { uncover "$yes" && until_screen 3 '[[ "$(keys $ROW)" != *"?"* ]]'; }   # the centred dialog may cover the winning row
    K=$(keys $ROW)
}

# close_yes: Enter on the level-up dialog
close_yes() {
    local yes
    yes=$(e2e_wait_window "Yes!" 5) || return 1
    e2e_focus "$yes"
    xdo key Return
    e2e_wait_until 5 e2e_window_gone "$yes"
}

# to_name_dialog LETTER DIALOG_LEFT: plays game LETTER from a new game until the name dialog of a
# game over above level 1 is open, and moves that dialog to DIALOG_LEFT; sets G_LEVEL and G_DIALOG.
to_name_dialog() {
    use "$1"
    focus_game
    until_screen 10 '[ "$SECRET" = "????" ] && [ "$(slots 1)" = .... ]' || fatal "game $1 starts with an empty board"
    DISABLED=$BUTTON
    local won= hist level guess top
    # Level 1 with the solver; a game lost there asks for no name and is started anew.
    until [ -n "$won" ]; do
        hist=()
        for ROW in 1 2 3 4 5 6 7 8; do
            guess=$(ask next "${hist[@]}")
            [ -n "$guess" ] && play "$guess" || fatal "game $1 level 1 row $ROW is played"
            hist+=("$guess:$(blacks "$K"):$(whites "$K")")
            if [ "$K" = BBBB ]; then won=1; break; fi
            if [ -n "$(other_windows)" ]; then
                top=$(e2e_wait_window "Top 20" 5) || fatal "game $1: a lost level 1 shows the Top 20"
                e2e_focus "$top"; xdo key Return
                e2e_wait_until 5 e2e_window_gone "$top" || fatal "game $1: Enter closes the Top 20"
                focus_game; xdo key F2
                until_screen 5 '[ "$SECRET" = "????" ] && [ "$(slots 1)" = .... ]' || fatal "game $1: F2 starts anew"
                break
            fi
        done
    done
    close_yes || fatal "game $1: the level-up dialog closes"
    # Then lost: guesses the rows before rule out cannot win (the first wins once in 1296 games,
    # and the game is then lost one level higher).
    level=2 hist=() ROW=1
    until_screen 5 '[ "$(slots 1)" = .... ]' || fatal "game $1: level 2 starts with an empty board"
    while :; do
        if [ ${#hist[@]} -eq 0 ]; then guess=1234; else guess=$(ask avoid "${hist[@]}"); fi
        play "$guess" || fatal "game $1 level $level row $ROW is played"
        hist+=("$guess:$(blacks "$K"):$(whites "$K")")
        if [ "$K" = BBBB ]; then
            close_yes || fatal "game $1: the level-up dialog closes"
            level=$((level + 1)) hist=() ROW=1
            continue
        fi
        [ -z "$(other_windows)" ] || break
        ROW=$((ROW + 1))
        [ "$ROW" -le $((9 - level)) ] || fatal "game $1: the last row left ends the game"
    done
    G_LEVEL[$1]=$level
    G_DIALOG[$1]=$(e2e_wait_window "Congratulations !" 10) || fatal "game $1 lost at level $level asks for a name"
    e2e_wait_until 5 move_to "${G_DIALOG[$1]}" "$2" 0 || fatal "game $1's name dialog moves aside"
    e2e_log "game $1: name dialog open at level $level"
}

# confirm LETTER NAME: types the name into the game's open dialog and presses Enter; its Top-20
# window then opens
confirm() {
    use "$1"
    e2e_focus "${G_DIALOG[$1]}"
    xdo type --delay 20 "$2"
    xdo key Return
    e2e_wait_until 5 e2e_window_gone "${G_DIALOG[$1]}" || fatal "game $1: Enter ends the name dialog"
    TOPS[$1]=$(e2e_wait_window "Top 20" 10) || fatal "game $1 shows the Top 20 after the name"
    SAVED+=("${G_LEVEL[$1]}|$2|")
}

# expected_file: the list's entry lines in the order of saving, ranked as the game ranks them: higher
# levels first, equal levels in the order they were saved (sort -s keeps it)
expected_file() {
    local line n count=${#SAVED[@]}
    for line in "${SAVED[@]}"; do printf '%s\n' "$line"; done | sort -s -t'|' -k1,1nr | head -20 |
        while IFS= read -r line; do printf '%s\r\n' "$line"; done
    [ "$count" -le 20 ] || count=20
    for ((n = count; n < 20; n++)); do printf '0||\r\n'; done
}

twenty_lines() { [ "$(wc -l <"$WORK/tulpex.dat")" = 20 ] && [ "$(grep -c $'\r$' "$WORK/tulpex.dat")" = 20 ]; }

e2e_start_x
WORK=$E2E_DIR/work
mkdir "$WORK"
: >"$WORK/tulpex.dat"       # keeps the first-run help away; reads as an empty list
SAVED=()
declare -A TOPS

start A 60
start B 720

round=0
for order in "A B" "B A"; do
    round=$((round + 1))
    if [ "$round" = 1 ]; then names=(Anna Bert); else names=(Cleo Dan); fi
    to_name_dialog A 0
    to_name_dialog B 1000
    check "round $round: both name dialogs are open at once" \
        eval '! e2e_window_gone "${G_DIALOG[A]}" && ! e2e_window_gone "${G_DIALOG[B]}"'
    read -r first second <<<"$order"
    confirm "$first" "${names[0]}"
    confirm "$second" "${names[1]}"
    cp "$WORK/tulpex.dat" "$E2E_DIR/round-$round.dat"
    expected_file >"$E2E_DIR/expected-$round.dat"
    check "round $round ($first confirmed first): every entry kept, in its place ($(tr -d '\r' <"$WORK/tulpex.dat" | grep -v '^0||$' | tr '\n' ' '))" \
        cmp -s "$WORK/tulpex.dat" "$E2E_DIR/expected-$round.dat"
    check "round $round: the file is 20 lines ending in CR LF" twenty_lines
    check "round $round: nothing but the list is left in the folder ($(ls -A "$WORK" | tr '\n' ' '))" \
        test "$(ls -A "$WORK")" = tulpex.dat
    for g in A B; do
        use "$g"
        e2e_focus "${TOPS[$g]}"
        xdo key Return
        e2e_wait_until 5 e2e_window_gone "${TOPS[$g]}" || fatal "game $g: Enter closes the Top 20"
        focus_game
        xdo key F2
    done
done

for g in A B; do
    use "$g"
    check "game $g ends with exit code 0" game_close
done
done_testing
