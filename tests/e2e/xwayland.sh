#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# The game on a Wayland desktop without Qt's Wayland platform: through XWayland, under weston
# (nested in our Xvfb, driven by xdotool through it), whose window manager reparents the game's
# windows into frames with a shadow and moves them without telling them. The windows keep
# their sizes, the game knows where its window is (menus open under the menu bar, drops land),
# keys work after a drag, a level won and lost asks for a name in a dialog of its full size, and
# the window is named by the menu entry's id (WM_CLASS).
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
. "$HERE/weston.sh"
e2e_init 150
finish() { [ "$E2E_FAILED" -eq 0 ] || E2E_KEEP=1; e2e_finish; }
fatal() { check "$1" false; finish; exit 1; }
trap 'e2e_log "interrupted"; E2E_FAILED=$((E2E_FAILED + 1)); finish; exit 1' INT TERM

# Input goes to the outer X server (through the compositor); what the game's windows are is
# asked of XWayland's.
inx() { DISPLAY=$WESTON_X "$@"; }
# shown TITLE-REGEX: the game's visible window of that title; has_keyboard ID: until X says it has the keys
shown() { inx e2e_search --onlyvisible --all --pid "$E2E_PROGRAM_PID" --name "$1" | head -1; }
has_keyboard() { local want=$1; e2e_wait_until 5 eval '[ "$(inx xdotool getwindowfocus 2>/dev/null)" = "$want" ]'; }
popups() { inx xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null | grep -vx "$GAME"; }

e2e_start_x
command -v Xwayland >/dev/null || e2e_skip_all "no Xwayland here (tools/install-deps installs the xwayland package)"
weston_start xwayland
[ -n "${WESTON_X:-}" ] || fatal "weston names its X display"
RUN=$E2E_DIR/run
mkdir -p "$RUN"
cp "$QUOLIP_SOURCE_DIR"/data/* "$RUN/"
board_server
e2e_run_program "$RUN" DISPLAY="$WESTON_X" QT_QPA_PLATFORM=xcb

# ---- the help at the first start, its size whatever the frame ---------------------------------------
HELP=$(inx e2e_wait_window "Quolip - HELP!" 20) || fatal "the help opens at the first start"
read -r _ _ hw hh <<<"$(inx e2e_geometry "$HELP")"
check "the help keeps its client size, frame and shadow aside (${hw}x$hh)" test "$hw $hh" = "394 331"
xdo key Return
check "Enter closes the help" e2e_wait_until 5 inx e2e_window_gone "$HELP"
GAME_ID=$(inx e2e_wait_window "$GAME_TITLE" 10) || fatal "the game window shows"
inx game_window "$GAME_ID" || fatal "the game window is 281 wide above a 380 high game area"
check "WM_CLASS names the menu entry" eval \
    'inx xprop -id "$GAME" WM_CLASS | grep -qx "WM_CLASS(STRING) = \"org.quolip.quolip\", \"Quolip\""'

# ---- where the game window is: drops land, menus open under the menu bar ---------------------------
shoot
DISABLED=$BUTTON
for c in 1 2 3; do
    drag 1 1 "$c"
    want=$(printf '%*s' "$c" '' | tr ' ' 1)$(printf '%*s' $((4 - c)) '' | tr ' ' .)
    rest
    until_screen 3 '[ "$SLOTS1" = "$want" ]'
    check "drag $c lands in row 1 column $c ($SLOTS1)" test "$SLOTS1" = "$want"
done
xdo key "$(colour_key 2)"
until_screen 3 '[ "$SLOTS1" = "1112" ]'
check "a key right after the drags lands too ($SLOTS1)" test "$SLOTS1" = 1112
pointer_to "$(gx 15)" $((Y + MB / 2)) && xdo click 1
MENU=
e2e_wait_until 5 eval 'MENU=$(popups | head -1); [ -n "$MENU" ]' || check "File opens its menu" false
if [ -n "$MENU" ]; then
    read -r _ my _ _ <<<"$(inx e2e_geometry "$MENU")"
    check "the File menu opens under the menu bar (at y $my; the bar ends at $((Y + MB)))" \
        test "$my" -ge $((Y + MB - 2)) -a "$my" -le $((Y + MB + 4))
fi

# ---- the Top 20 keeps its size --------------------------------------------------------------------------
xdo key t
TOP=$(inx e2e_wait_window "Top 20" 10) || fatal "File > Top 20 opens the Top 20"
read -r _ _ tw th <<<"$(inx e2e_geometry "$TOP")"
check "the Top 20 keeps its client size, frame and shadow aside (${tw}x$th)" test "$tw $th" = "240 275"
xdo key Return
check "Return closes the Top 20" e2e_wait_until 5 inx e2e_window_gone "$TOP"

# weston hands the keyboard back to the game's X window about a second after the Top 20 has gone,
# and XWayland gives the keys to the window weston says has them, whatever X says
check "the game window has the keyboard again" \
    has_keyboard "$GAME"
xdo key BackSpace
until_screen 3 '[ "$SLOTS1" = "111." ]'
check "and takes keys ($SLOTS1)" test "$SLOTS1" = 111.
# ---- a level won, the next lost: the name dialog keeps its size ---------------------------------------
remember() {
    local k
    k=$(keys "$ROW")
    HIST+=("$(slots "$ROW"):$(tr -cd B <<<"$k" | wc -c):$(tr -cd W <<<"$k" | wc -c)")
}
# play GUESS: typed into row ROW and submitted; until scored (the button disabled again) or a dialog
play() {
    local i keys=()
    for ((i = 0; i < 4; i++)); do keys+=("$(colour_key "${1:i:1}")"); done
    GUESS=$1
    xdo key "${keys[@]}"
    until_screen 5 '[ "$(slots $ROW)" = "$GUESS" ]' || return 1
    xdo key Return
    e2e_wait_until 8 eval '[ -n "$(shown "^(Yes!|Congratulations !)\$")" ] || { shoot && [ "$BUTTON" = "$DISABLED" ]; }'
}
xdo key BackSpace BackSpace BackSpace
until_screen 3 '[ "$SLOTS1" = "...." ]' || fatal "Backspace empties the row"
HIST=() ROW=1 LEVEL_NOW=1 NAME=
while [ -z "$NAME" ]; do
    if [ "$LEVEL_NOW" -eq 1 ]; then
        GUESS=$(ask next "${HIST[@]}") || fatal "the solver has a guess"
    else
        GUESS=1234
        [ ${#HIST[@]} -eq 0 ] || GUESS=$(ask avoid "${HIST[@]}")
    fi
    play "$GUESS" || fatal "row $ROW ($GUESS) at level $LEVEL_NOW is played"
    NAME=$(shown '^Congratulations !$')
    [ -z "$NAME" ] || break
    YES=$(shown '^Yes!$')
    if [ -n "$YES" ]; then
        xdo key Return
        e2e_wait_until 5 inx e2e_window_gone "$YES" || fatal "Return closes the level-up dialog"
        has_keyboard "$GAME" || fatal "the game has the keyboard after the level-up dialog"
        LEVEL_NOW=$((LEVEL_NOW + 1)) ROW=1 HIST=()
        continue
    fi
    remember
    ROW=$((ROW + 1))
done
NAME=$(inx e2e_wait_window "Congratulations !" 5) || fatal "the game over asks for a name"
read -r _ _ nw nh <<<"$(inx e2e_geometry "$NAME")"
check "the name dialog keeps its client size, frame and shadow aside (${nw}x$nh)" test "$nw $nh" = "258 110"
xdo type --delay 30 Xwayla
xdo key Return
TOP=$(inx e2e_wait_window "Top 20" 10) || fatal "the Top 20 shows after the name"
xdo key Return
check "Return closes the Top 20 again" e2e_wait_until 5 inx e2e_window_gone "$TOP"
check "the typed name is saved at level $LEVEL_NOW" grep -q "^$LEVEL_NOW|Xwayla|" "$RUN/tulpex.dat"

check "the game ends with 0 by its close box" eval 'inx e2e_close_window "$GAME" && e2e_wait_program 10 && [ "$E2E_PROGRAM_RC" = 0 ]'
finish
