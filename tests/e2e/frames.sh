#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Under a window manager that draws frames: the help window and the Top-20 window have their
# outer sizes with the frame (their client areas smaller by it), the help sits where it was
# designed and the Top-20 window in the middle of the screen.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/game.sh"
e2e_init 120
e2e_start_x
e2e_start_wm

# outer ID: echoes "X Y W H" of the window with its frame
outer() {
    local l r t b x y w h
    read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //; s/,//gp')"
    read -r x y w h <<<"$(e2e_geometry "$1")"
    echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
is_outer() { read -r _ _ w h <<<"$(outer "$1")"; [ "$w $h" = "$2 $3" ]; }
centred() { # X Y W H on the 1280x1024 screen, within 2 pixels
    local dx=$(($1 - (1280 - $3) / 2)) dy=$(($2 - (1024 - $4) / 2))
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ]
}

# check_outer TITLE W H: the window's size with its frame; sets OX OY OW OH and WIN
OX= OY= OW= OH= WIN=
check_outer() {
    WIN=$(e2e_wait_window "$1" 10) || { e2e_check "$1 opens" false; return 1; }
    e2e_wait_until 5 framed "$WIN"
    e2e_wait_until 5 is_outer "$WIN" "$2" "$3"
    read -r OX OY OW OH <<<"$(outer "$WIN")"
    e2e_log "$1: ${OW}x$OH at $OX,$OY with its frame ($(xprop -id "$WIN" _NET_FRAME_EXTENTS)); client $(e2e_geometry "$WIN")"
    e2e_check "$1 is ${2}x$3 with its frame (got ${OW}x$OH)" test "$OW $OH" = "$2 $3"
    local client
    client=$(e2e_geometry "$WIN" | cut -d' ' -f3-)
    e2e_check "$1: its client area ($client) is smaller by the frame" test "$client" != "$2 $3"
}

RUN=$E2E_DIR/run
mkdir -p "$RUN"
cp "$QUOLIP_SOURCE_DIR"/data/* "$RUN/"
e2e_run_program "$RUN"
# No list yet: the help opens first.
check_outer "Quolip - HELP!" 394 331 || e2e_die "the help window did not open"
e2e_check "the help window is where it was designed (at $OX,$OY)" test "$OX $OY" = "230 167"
xdo windowactivate --sync "$WIN" key Return
e2e_wait_until 5 e2e_window_gone "$WIN" || e2e_die "Enter does not close the help"
GAME_ID=$(e2e_wait_window "$GAME_TITLE" 10) || e2e_die "no game window"
game_window "$GAME_ID" || e2e_die "the game window's client area is not as designed"
xdo windowactivate --sync "$GAME"
xdo mousemove "$(gx 15)" $((Y + MB / 2)) click 1
e2e_wait_until 5 eval '[ -n "$(e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID" | grep -vx "$GAME")" ]' ||
    e2e_die "the File menu does not open"
xdo key t
check_outer "Top 20" 240 275 || e2e_die "the Top-20 window did not open"
e2e_check "the Top-20 window is centred on the screen (at $OX,$OY)" centred "$OX" "$OY" "$OW" "$OH"
xdo windowactivate --sync "$WIN" key Return
e2e_wait_until 5 e2e_window_gone "$WIN" || e2e_check "Enter closes the Top-20 window" false
e2e_check "the game ends with 0 by its close box" game_close
e2e_finish
