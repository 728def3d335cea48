# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# The game as the real-window tests see and play it: the window's title and layout, the colours
# as the model names them, the player's mouse and keys, and screenshots read by board.py.
# Source it after lib.sh. game_window ID sets X and Y (the client area's origin) and MB (the
# menu bar's height); gx and gy turn game-area coordinates into screen ones.

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
GAME_TITLE="Quolip  v1.0"
GAME_WIDTH=281 GAME_HEIGHT=380      # the game area below the menu bar
# COLOUR_NAME, COLOUR_SHOWN (by colour digit) and ROW_SOUND (by score), built from the model
: "${QUOLIP_FACTS:?QUOLIP_FACTS must name the test facts program, BUILD_DIR/tests/e2e/e2e_facts (HACKING.md: one real-window script)}"
eval "$("$QUOLIP_FACTS")" || e2e_die "no facts from $QUOLIP_FACTS"
# the tray's pegs: their tops by colour digit, 41 x 42 at x 8
TRAY_TOP=(- 134 254 294 214 94 174)

X=0 Y=0 MB=0 GAME=
SHOT=                       # the last screenshot, in the scratch folder
for r in 1 2 3 4 5 6 7 8; do printf -v "SLOTS$r" '%s' '?'; printf -v "KEYS$r" '%s' '?'; done

gx() { echo $((X + $1)); }
gy() { echo $((Y + MB + $1)); }

# game_window ID: takes the window's place; fails unless it is 281 wide above a 380 high game area
game_window() {
    local w h
    GAME=$1
    read -r X Y w h <<<"$(e2e_geometry "$GAME")" || return 1
    MB=$((h - GAME_HEIGHT))
    e2e_log "game window $GAME at $X,$Y ${w}x$h"
    [ "$w" -eq "$GAME_WIDTH" ] && [ "$MB" -ge 10 ] && [ "$MB" -le 40 ]
}

# game_session SECONDS: the test's servers and bound (e2e_init), X, and GAME_DIR, a folder to play
# in whose empty Top-20 file keeps the first-run help away, beside the player's settings folder
game_session() {
    e2e_init "$1"
    e2e_start_x
    GAME_DIR=$E2E_DIR/game
    mkdir -p "$GAME_DIR" "$XDG_CONFIG_HOME/Quolip"
    : >"$GAME_DIR/tulpex.dat"
}

# game_start DIR [ENV=VALUE...]: runs the program there and waits for its game window
game_start() {
    local id
    e2e_run_program "$@"
    id=$(e2e_wait_window "$GAME_TITLE" 20) || return 1
    game_window "$id"
}

# game_close: the close box, then the program must end with 0
game_close() {
    e2e_close_window "$GAME" && e2e_wait_program 10 && [ "$E2E_PROGRAM_RC" = 0 ]
}

xdo() { timeout 5 xdotool "$@"; }
# the pointer rests where it covers nothing that reacts (hover would change the button)
rest() { xdo mousemove "$(gx 240)" "$(gy 60)"; }
focus_game() { rest; xdo windowfocus --sync "$GAME" 2>/dev/null || xdo windowfocus "$GAME"; }
slot_x() { gx $((88 + 32 * ($1 - 1))); }
slot_y() { gy $((314 - 32 * ($1 - 1))); }
tray_y() { gy $((TRAY_TOP[$1] + 21)); }

# drag DIGIT ROW COL: a colour from the tray onto a slot, as the mouse does it
drag() {
    xdo mousemove "$(gx 28)" "$(tray_y "$1")" sleep 0.03 mousedown 1 sleep 0.03 \
        mousemove "$(gx 50)" "$(tray_y "$1")" sleep 0.03 \
        mousemove "$(slot_x "$3")" "$(slot_y "$2")" sleep 0.03 mouseup 1
}
right_click() { xdo mousemove "$(gx 28)" "$(tray_y "$1")" sleep 0.03 click 3; }
click_submit() { xdo mousemove "$(gx 140)" "$(gy 360)" sleep 0.03 click 1; rest; }

# colour_key DIGIT...: the keys that place these colours; they count the tray from the top
colour_key() {
    local d t n out=()
    for d in "$@"; do
        n=1
        for t in "${TRAY_TOP[@]:1}"; do [ "$t" -lt "${TRAY_TOP[d]}" ] && n=$((n + 1)); done
        out+=("$n")
    done
    echo "${out[*]}"
}

# tray_from_top: the colour digits of the tray's pegs from the top down
tray_from_top() {
    local d
    for d in 1 2 3 4 5 6; do echo "${TRAY_TOP[d]} $d"; done | sort -n | cut -d' ' -f2 | tr '\n' ' '
}

# The board reader stays up for the whole test: one start-up instead of one per screenshot.
board_server() {
    coproc BOARD_SRV { exec python3 -I -S "$E2E_HERE/board.py" serve 2>>"$E2E_DIR/board.log"; }
    E2E_PIDS+=("$BOARD_SRV_PID")
}
# ask COMMAND ARG...: the board reader's answer on stdout, its status as ours
ask() {
    local line IFS=$'\t'
    printf '%s\n' "$*" >&"${BOARD_SRV[1]}" || return 1
    IFS=
    while read -r -t 15 -u "${BOARD_SRV[0]}" line; do
        case $line in "END "*) return "${line#END }" ;; esac
        printf '%s\n' "$line"
    done
    e2e_log "no answer to $1: $(cat "$E2E_DIR/board.log")"
    return 1
}

# shoot: a screenshot, read into SECRET, SLOTS1..8, KEYS1..8, BUTTON and LEVEL
shoot() {
    local out
    SHOT=${SHOT:-$E2E_DIR/shot.ppm}     # uncompressed: the cheapest screenshot to take and to read
    import -window root -depth 8 "$SHOT" || return 1
    out=$(ask read "$SHOT" "$X" $((Y + MB))) || return 1
    eval "$out"
}

# until_screen SECONDS CONDITION: shoots until the shell CONDITION holds
until_screen() {
    local deadline=$((SECONDS + $1))
    while :; do
        shoot && eval "$2" && return 0
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# nothing_within MS CONDITION: e2e_nothing_within on the screen: shoots for MS milliseconds and
# fails as soon as the shell CONDITION holds of what it shows
nothing_within() { e2e_nothing_within "$1" eval 'shoot && { '"$2"'; }'; }

# check NAME COMMAND...: e2e_check that keeps the last screenshot of a failure and prints its path
check() {
    local before=$E2E_FAILED
    e2e_check "$@"
    if [ "$E2E_FAILED" -gt "$before" ] && [ -s "$SHOT" ]; then
        convert "$SHOT" "$E2E_DIR/fail-$E2E_FAILED.png"
        echo "  screenshot: $E2E_DIR/fail-$E2E_FAILED.png"
    fi
}

# uncover WINDOW: moves a dialog that sits over the board (the level-up dialog is centred on the
# screen, as the game window is) to the screen's corner, so the board can be read
uncover() {
    xdo windowmove "$1" 0 0 && e2e_wait_until 3 at_corner "$1"
}
at_corner() { [ "$(e2e_geometry "$1" | cut -d' ' -f1-2)" = "0 0" ]; }

slots() { local v=SLOTS$1; echo "${!v}"; }
keys() { local v=KEYS$1; echo "${!v}"; }
