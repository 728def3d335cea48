#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Start-up as a player sees it: the first run opens the help before the game window;
# the game window's size, place and first picture, whether the help came first or not,
# and at twice the scale; leaving by File > Exit and by the close box.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/game.sh"
e2e_init 240
e2e_start_x

HELP_TITLE="Quolip - HELP!"
QUESTION=5F8C8C    # the question peg's teal
FIELD=804000       # the brown field of the button faces
AQUA=00FFFF

in_range() { [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }

centred() {     # X Y W H: within 2 pixels of the middle of the 1280x1024 screen
    local dx=$(($1 - (1280 - $3) / 2)) dy=$(($2 - (1024 - $4) / 2))
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ]
}

# painted FILE X Y: the screen shows something other than X's black there
painted() { e2e_shot "$1" && ! e2e_near "$(e2e_pixel "$1" "$2" "$3")" 000000 8; }

# check_game_window ID SCALE TAG: size, place and first picture of the game window.
# Sets X Y W H MB (menu bar height) for the caller.
check_game_window() {
    local id=$1 s=$2 tag=$3 shot=$E2E_DIR/$3.png k px aqua
    read -r X Y W H <<<"$(e2e_geometry "$id")"
    MB=$((H - 380 * s))
    echo "$tag: game window at $X,$Y size ${W}x$H, menu bar $MB"
    e2e_check "$tag: window is $((281 * s)) wide (got $W)" test "$W" -eq $((281 * s))
    e2e_check "$tag: menu bar above the $((380 * s)) high game area is $((15 * s))..$((40 * s)) high (got $MB)" \
        in_range "$MB" $((15 * s)) $((40 * s))
    e2e_check "$tag: window is centred on the screen (at $X,$Y)" centred "$X" "$Y" "$W" "$H"

    # game-area pixel (gx, gy) at scale s is on the screen at (X + s*gx, Y + MB + s*gy)
    e2e_wait_until 10 painted "$shot" $((X + s * 88)) $((Y + MB + s * 34))
    e2e_crop "$shot" "$X" "$Y" "$W" "$H" "$E2E_DIR/$tag-window.png"
    [ -z "${E2E_ARTIFACTS:-}" ] || { mkdir -p "$E2E_ARTIFACTS" && cp "$E2E_DIR/$tag-window.png" "$E2E_ARTIFACTS/"; }
    for k in 1 2 3 4; do
        px=$(e2e_pixel "$shot" $((X + s * (72 + 32 * (k - 1) + 16))) $((Y + MB + s * 34)))
        e2e_check "$tag: secret peg $k shows the question peg ($px)" e2e_near "$px" "$QUESTION" 24
    done
    px=$(e2e_pixel "$shot" $((X + s * 14)) $((Y + MB + s * 360)))
    e2e_check "$tag: submit button shows its brown face ($px)" e2e_near "$px" "$FIELD" 12
    aqua=$(e2e_count_colour "$shot" $((X + s * 8)) $((Y + MB + s * 344)) $((265 * s)) $((33 * s)) "$AQUA" 40)
    e2e_check "$tag: submit button face has aqua text ($aqua pixels)" test "$aqua" -ge $((40 * s * s))
}

# exit_by_menu ID SCALE: File > Exit with the mouse, then the mnemonic.
exit_by_menu() {
    local mb=$MB s=$2
    [ "$mb" -gt 0 ] && [ "$mb" -le $((40 * s)) ] || mb=$((18 * s))   # a bad height is checked above
    e2e_focus "$1"
    e2e_click $((X + 15 * s)) $((Y + mb / 2))
    e2e_wait_until 5 popup_open || return 1     # the File menu is a window of its own
    xdotool key x
}
popup_open() { [ "$(e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID" | wc -l)" -ge 2 ]; }

# opens VAR TITLE WHAT: waits for the window titled TITLE, its id into VAR, and checks WHAT: that it opened
opens() {
    local -n window=$1
    window=$(e2e_wait_window "$2" 20)
    e2e_check "$3" test -n "$window"
}
# not_shown NAME_REGEX WHAT: checks that no visible window has such a name
not_shown() { e2e_check "$2" test -z "$(e2e_search --onlyvisible --name "$1")"; }

check_exit_code() {   # TAG
    e2e_check "$1 ends the program" e2e_wait_program 10
    e2e_check "$1: exit code 0 (got ${E2E_PROGRAM_RC:-none})" test "${E2E_PROGRAM_RC:-x}" = 0
}

# ---- first run: empty working directory -------------------------------------------------
FIRST=$E2E_DIR/first
mkdir "$FIRST"
e2e_run_program "$FIRST"

opens help "$HELP_TITLE" "first run opens the help window"
not_shown '^Quolip  v1\.0$' "the game window is not shown while the help is open"
if [ -n "$help" ]; then
    # Click OK, 65x25 at (104,7) in the 185 wide panel at the right of the 41 high bottom bar
    # (Enter would do as well: tests/e2e/hostile.sh).
    read -r hx hy hw hh <<<"$(e2e_geometry "$help")"
    e2e_click $((hx + hw - 185 + 104 + 32)) $((hy + hh - 41 + 7 + 12))
    e2e_check "OK closes the help window" e2e_wait_until 10 e2e_window_gone "$help"
fi

opens game "$GAME_TITLE" "the game window opens after the help"
if [ -n "$game" ]; then
    check_game_window "$game" 1 first-run
    exit_by_menu "$game" 1
    check_exit_code "first run: File > Exit"
fi

# ---- a Top-20 list present: no help; the close box ends the program -------------------------
AGAIN=$E2E_DIR/again
mkdir "$AGAIN"
: >"$AGAIN/tulpex.dat"
e2e_run_program "$AGAIN"
opens game "$GAME_TITLE" "with tulpex.dat the game window opens directly"
not_shown '^Quolip - HELP!$' "with tulpex.dat no help window opens"
if [ -n "$game" ]; then
    check_game_window "$game" 1 start
    e2e_close_window "$game"     # WM_DELETE_WINDOW, as a window manager's close box sends
    check_exit_code "start: the close box"
fi

# ---- twice the scale --------------------------------------------------------------------------
e2e_run_program "$AGAIN" QT_SCALE_FACTOR=2
opens game "$GAME_TITLE" "at scale 2 the game window opens"
if [ -n "$game" ]; then
    check_game_window "$game" 2 scale2
    exit_by_menu "$game" 2
    check_exit_code "scale2: File > Exit"
fi

e2e_finish
