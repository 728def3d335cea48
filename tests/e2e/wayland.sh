#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# The game as a player has it on a Wayland desktop: natively under weston (nested in our Xvfb,
# driven by xdotool through it): the help at the first start, keys, a tray peg's tooltip, a drag
# and a key right after it, a right-click, Backspace, a level won and its dialog closed with
# Return, keys right after it, a game over with a name typed and saved, the Top 20 closed with
# Return, the app id the compositor was told, File > Exit; and no compositor, or one that goes away.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
. "$HERE/weston.sh"
e2e_init 200
trap 'e2e_log "interrupted"; E2E_FAILED=$((E2E_FAILED + 1)); finish; exit 1' INT TERM
finish() { [ "$E2E_FAILED" -eq 0 ] || E2E_KEEP=1; e2e_finish; }
fatal() { check "$1" false; finish; exit 1; }

right_click() { pointer_to "$(gx 28)" "$(tray_y "$1")" && xdo click 3; }

# the game window from the box around it: the game area is 281 x 380 at the bottom of the
# client area; the frame is Qt's own (weston draws none): 3 pixels around, a 30-pixel title bar
# the colour of the menu bar below it
FRAME_SIDE=3 FRAME_TITLE=30
locate_game() {
    local bx by bw bh top
    read -r bx by bw bh <<<"$1"
    [ "$bw" -eq $((GAME_WIDTH + 2 * FRAME_SIDE)) ] || return 1
    X=$((bx + FRAME_SIDE))
    Y=$((by + FRAME_TITLE))
    top=$((by + bh - FRAME_SIDE - GAME_HEIGHT))
    MB=$((top - Y))
    e2e_log "game window at $bx,$by ${bw}x$bh: game area at $X,$top below a ${MB}-pixel menu bar"
    [ "$MB" -ge 10 ] && [ "$MB" -le 40 ]
}

blue_dialog() { coloured_block 0000ff 100; }     # the level-up dialog's own colour
black_dialog() { coloured_block 000000 200; }    # the name dialog's and the Top 20's
no_blue_dialog() { ! blue_dialog >/dev/null; }

# type_guess: GUESS typed into row ROW
type_guess() {
    local i keys=()
    for ((i = 0; i < 4; i++)); do keys+=("$(colour_key "${GUESS:i:1}")"); done
    xdo key "${keys[@]}"
    until_screen 5 '[ "$(slots $ROW)" = "$GUESS" ]'
}
# scored_or_won: after Enter, until the button shows its disabled face again (a row that matches
# nothing has no key pegs to show) or the level-up dialog shows
scored_or_won() {
    e2e_wait_until 8 eval '[ -n "$(blue_dialog)" ] || { shoot && [ "$BUTTON" = "$DISABLED" ]; }'
}
# remember: the scored row in HIST, as the solver takes it
remember() {
    local k
    k=$(keys "$ROW")
    HIST+=("$(slots "$ROW"):$(tr -cd B <<<"$k" | wc -c):$(tr -cd W <<<"$k" | wc -c)")
}
# checked NAME CONDITION: until_screen, then the check, with what the screen showed last
checked() { until_screen 3 "$2"; check "$1 (row $ROW: $(slots "$ROW"))" eval "$2"; }

e2e_start_x
weston_start
export QT_QPA_PLATFORM=wayland
RUN=$E2E_DIR/run
mkdir -p "$RUN"
cp "$QUOLIP_SOURCE_DIR"/data/* "$RUN/"
board_server
e2e_run_program "$RUN"

# ---- the help, at the first start ----------------------------------------------------------------
HELP=$(wait_settled 20 shown_windows) || fatal "a window shows at the first start"
read -r _ _ hw hh <<<"$HELP"
check "the help opens at the first start, 394 x 331 with its frame (${hw}x$hh)" test "$hw $hh" = "394 331"
xdo key Return
BOX=$(wait_settled 10 eval 'b=$(shown_windows) && [ "$b" != "$HELP" ] && echo "$b"') ||
    fatal "Enter closes the help and the game window shows"
locate_game "$BOX" || fatal "the game window is 281 wide above a 380 high game area ($BOX)"
until_screen 5 '[ "$SLOTS1" = "...." ]' || fatal "the board shows"
DISABLED=$BUTTON

# ---- keys, a drag, a right-click ------------------------------------------------------------------
ROW=1
xdo key "$(colour_key 5)"
checked "a key right after the help closed places its colour" '[ "$SLOTS1" = "5..." ]'
# a tray peg's tooltip, on the tooltip's own colour: a few lines, on the screen
pointer_to "$(gx 28)" "$(tray_y 1)"
if TIP=$(wait_settled 5 coloured_block ffffdc 60 3); then
    read -r ux uy uw uh <<<"$TIP"
    check "the tray peg's tooltip is wrapped to a few lines (${uw}x$uh)" test "$uw" -le 300 -a "$uh" -ge 30
    check "the tooltip is on the screen (at $ux,$uy)" test $((ux + uw)) -le "$WESTON_W" -a $((uy + uh)) -le "$WESTON_H"
else
    check "hovering a tray peg shows its tooltip" false
fi
drag 1 1 2
xdo key "$(colour_key 6)"
rest
checked "a drag places its colour, and a key pressed right after it lands too" '[ "$SLOTS1" = "516." ]'
right_click 2
rest
checked "a right-click fills the last slot" '[ "$SLOTS1" = "5162" ]'
xdo key BackSpace
checked "Backspace takes it back" '[ "$SLOTS1" = "516." ]'
drag 6 2 1
rest
check "a drag onto a row above is refused" nothing_within 300 '[[ $SLOTS2 == *[1-6]* ]]'
right_click 2
rest
until_screen 3 '[ "$SLOTS1" = "5162" ]'
xdo key Return
scored_or_won
HIST=()
if [ -z "$(blue_dialog)" ]; then
    check "Enter scores the row" test "$BUTTON" = "$DISABLED"
    remember
fi

# ---- win level 1 ----------------------------------------------------------------------------------------
while [ -z "$(blue_dialog)" ] && [ "$ROW" -lt 8 ]; do
    ROW=$((ROW + 1))
    GUESS=$(ask next "${HIST[@]}") || fatal "the solver has a guess"
    type_guess || fatal "row $ROW ($GUESS) is typed"
    xdo key Return
    scored_or_won || fatal "row $ROW ($GUESS) is scored"
    [ -n "$(blue_dialog)" ] || remember
done
YES=$(blue_dialog) || fatal "level 1 is won and the level-up dialog shows"
read -r _ _ yw yh <<<"$YES"
check "the level-up dialog shows its blue client area, 144 x 82 (${yw}x$yh)" test "$yw $yh" = "144 82"
xdo key Return
ROW=1
xdo key "$(colour_key 3)"
check "Return closes the level-up dialog" e2e_wait_until 5 no_blue_dialog
checked "a key pressed right after it closed lands on level 2's first row" \
    '[ "$SLOTS1" = "3..." ] && [ "$SLOTS8" != "...." ]'

# ---- lose level 2: the name dialog and the Top 20 ---------------------------------------------------
xdo key BackSpace
# wrong guesses until the rows run out (9 - level of them); a level won by chance goes on to the next
LEVEL_NOW=2 ROW=1 HIST=()
while :; do
    GUESS=1234
    [ ${#HIST[@]} -eq 0 ] || GUESS=$(ask avoid "${HIST[@]}")
    type_guess || fatal "row $ROW of level $LEVEL_NOW ($GUESS) is typed"
    xdo key Return
    [ "$ROW" -lt $((9 - LEVEL_NOW)) ] || break
    scored_or_won || fatal "row $ROW of level $LEVEL_NOW is scored"
    if [ -n "$(blue_dialog)" ]; then
        xdo key Return
        e2e_wait_until 5 no_blue_dialog || fatal "the level-up dialog closes"
        LEVEL_NOW=$((LEVEL_NOW + 1)) ROW=1 HIST=()
        continue
    fi
    remember
    ROW=$((ROW + 1))
done
NAME=$(wait_settled 10 black_dialog) || fatal "the game over asks for a name"
read -r _ _ nw nh <<<"$NAME"
check "the name dialog shows its field and OK button (${nw}x$nh, at least 216 x 75)" \
    test "$nw" -ge 216 -a "$nh" -ge 75
xdo type --delay 30 Wayla
xdo key Return
TOP=$(wait_settled 10 eval 'b=$(black_dialog) && [ "$b" != "$NAME" ] && echo "$b"') ||
    fatal "the Top 20 shows after the name"
read -r _ _ tw th <<<"$TOP"
check "the Top 20 shows the whole list's width, its Level column too (${tw} of 222 pixels)" test "$tw" -ge 222
xdo key Return
check "Return closes the Top 20" e2e_wait_until 5 eval '[ "$(black_dialog)" != "$TOP" ]'
check "the typed name is saved in the list at level $LEVEL_NOW" grep -q "^$LEVEL_NOW|Wayla|" "$RUN/tulpex.dat"

# ---- the app id, and File > Exit ------------------------------------------------------------------------
check "the compositor is told the menu entry's id as the app id" \
    grep -q 'set_app_id("org.quolip.quolip")' "$WESTON_LOG"
pointer_to "$(gx 15)" $((Y + MB / 2)) && xdo click 1
xdo key x
check "File > Exit ends the game with 0" eval 'e2e_wait_program 10 && [ "$E2E_PROGRAM_RC" = 0 ]'

# ---- no compositor, or one that goes away: one line and exit code 1 --------------------------------
e2e_run_program "$RUN" WAYLAND_DISPLAY=quolip-no-such-socket
check "without a compositor the game ends with 1" eval 'e2e_wait_program 10 && [ "$E2E_PROGRAM_RC" = 1 ]'
check "saying which one it could not reach" grep -qx \
    "Quolip needs a graphical display: no Wayland compositor answers at 'quolip-no-such-socket'" "$E2E_PROGRAM_LOG"
APP_IDS=$(grep -c 'set_app_id(' "$WESTON_LOG")
e2e_run_program "$RUN"
# the new game's own window, not what the screen still shows of the last one
e2e_wait_until 10 eval '[ "$(grep -c "set_app_id(" "$WESTON_LOG")" -gt "$APP_IDS" ]' ||
    fatal "the game window comes again"
wait_settled 10 shown_windows >/dev/null || fatal "the game window shows again"
kill "$WESTON_PID"
check "the compositor gone, the game ends with 1" eval 'e2e_wait_program 10 && [ "$E2E_PROGRAM_RC" = 1 ]'
# Qt's Wayland plugin at times ends the process at once without a word (about 1 run in 4 here,
# past any handler of ours); what is said is one line that names the broken connection.
check "saying no more than that its connection broke" eval \
    'said=$(grep -v "^PulseAudioService:" "$E2E_PROGRAM_LOG" | grep .); [ -z "$said" ] || { [ "$(wc -l <<<"$said")" = 1 ] && grep -q "Wayland connection broke" <<<"$said"; }'
finish
