#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# What a hostile or unlucky working directory does to the real program. README.RTF as a document
# that once froze the layout (at scale 1 and 2 for those with long runs beside pictures), 15 MB of
# paragraphs, a link to /dev/zero, a named pipe, a 50 MB file, a folder or nothing:
# the help opens at the first run and from the menu within 1 s of the key, Enter closes it, the game
# answers the next key, and File > Exit ends the program. A named pipe as a sound file does not
# keep the program alive after File > Exit. Junk or a named pipe as quolip.ini: the game starts with
# its defaults, says so once and leaves the file as it was. SIGTERM and SIGHUP end it as File > Exit
# does. No display:
# one line and exit code 1. No audio server, a sound that does not decode, broken pictures: at
# most one line of each on stderr.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
e2e_init 240
e2e_start_x

HELP_TITLE="Quolip - HELP!"
HOSTILE=$E2E_DIR/hostile
mkdir "$HOSTILE"
"${QUOLIP_HOSTILE_DOCS:?the hostile document writer}" "$HOSTILE" || e2e_die "write_hostile_docs failed"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# visible_window TITLE: the id of the program's mapped window with that title, if any
visible_window() {
    e2e_search --onlyvisible --all --pid "$E2E_PROGRAM_PID" --name "^$1\$" | head -1
}

# wait_for TITLE SECONDS: polls for the window; sets WIN, and MS to the milliseconds it took
wait_for() {
    local t0 deadline
    t0=$(now_ms)
    deadline=$((t0 + $2 * 1000))
    WIN=
    while [ "$(now_ms)" -lt "$deadline" ]; do
        WIN=$(visible_window "$1")
        [ -n "$WIN" ] && break
        sleep 0.02
    done
    MS=$(($(now_ms) - t0))
    [ -n "$WIN" ]
}

# press WINDOW KEY...: gives the window the focus, waits until it has it, and sends the keys
press() {
    local w=$1; shift
    e2e_focus "$w" >/dev/null 2>&1
    e2e_wait_until 3 test "$(xdotool getwindowfocus 2>/dev/null)" = "$w"
    xdo key "$@"
}

# exit_by_menu: File > Exit by its mnemonics; the program must end within 5 s
exit_by_menu() {
    press "$1" alt+f
    e2e_wait_until 5 test "$(e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID" | wc -l)" -ge 2
    xdo key x
    e2e_wait_program 5
}

# help_case TAG SETUP...: a working directory without tulpex.dat prepared by SETUP (run in it)
help_case() {
    local tag=$1; shift
    local dir=$E2E_DIR/case-$tag
    mkdir "$dir"
    (cd "$dir" && "$@") || { e2e_check "$tag: set up" false; return; }
    e2e_run_program "$dir" QT_SCALE_FACTOR="${SCALE:-1}"
    if ! wait_for "$HELP_TITLE" 10; then
        e2e_check "$tag: the first run opens the help" false
        return
    fi
    e2e_check "$tag: the first run opens the help ($MS ms after the start)" true
    local help=$WIN game
    press "$help" Return
    e2e_check "$tag: Enter closes the help" e2e_wait_until 5 e2e_window_gone "$help"
    if ! wait_for "$GAME_TITLE" 10; then
        e2e_check "$tag: the game window follows" false
        return
    fi
    game=$WIN
    local t0
    t0=$(now_ms)
    press "$game" alt+h
    if wait_for "$HELP_TITLE" 5; then
        MS=$(($(now_ms) - t0))
        e2e_check "$tag: Help opens within 1 s of the key ($MS ms)" test "$MS" -le 1000
        press "$WIN" Return
        e2e_check "$tag: Enter closes it again" e2e_wait_until 5 e2e_window_gone "$WIN"
    else
        e2e_check "$tag: Help opens from the menu" false
    fi
    e2e_check "$tag: File > Exit ends the program" exit_by_menu "$game"
    e2e_check "$tag: exit code 0 (got ${E2E_PROGRAM_RC:-none})" test "${E2E_PROGRAM_RC:-x}" = 0
}

help_case big-font cp "$HOSTILE/big-font.rtf" README.RTF
help_case many-pictures cp "$HOSTILE/many-pictures.rtf" readme.rtf
# Runs of letters too long for a line beside pictures, alone and in tables nested as deep as read
for SCALE in 1 2; do
    for doc in runs-before-pictures run-before-picture-in-cell letters-before-picture \
        nested-runs-before-pictures nested-runs-after-pictures nested-runs-between-pictures; do
        help_case "$doc-at-scale-$SCALE" cp "$HOSTILE/$doc.rtf" README.RTF
    done
done
SCALE=1
# 15 MB of short paragraphs: within the size limit, far past what is shown
paragraphs() { { printf '{\\rtf1\\ansi '; yes 'Drag a peg.\par' | head -c 15000000; printf '}'; } >README.RTF; }
help_case 15mb-paragraphs paragraphs
help_case dev-zero ln -s /dev/zero README.RTF
help_case fifo mkfifo README.RTF
help_case 50mb truncate -s 50M README.RTF
help_case folder mkdir ReadMe.Rtf
help_case missing true

# ---- a named pipe as the peg sound, with an audio server: Exit still ends the program --------------
e2e_start_pulse
PIPE=$E2E_DIR/pipe
mkdir "$PIPE"
: >"$PIPE/tulpex.dat"
mkfifo "$PIPE/NAPPI.DAT"
e2e_run_program "$PIPE"
if wait_for "$GAME_TITLE" 10; then
    game=$WIN
    press "$game" 1 2 3
    e2e_check "a pipe as nappi.dat: File > Exit ends the program" exit_by_menu "$game"
    [ -z "$E2E_PROGRAM_PID" ] || { kill -KILL "$E2E_PROGRAM_PID"; E2E_PROGRAM_PID=; }
else
    e2e_check "a pipe as nappi.dat: the game starts" false
fi

# ---- a quolip.ini that is no settings file: the game starts with its defaults, says so once and
# leaves the file as it was, at exit too ------------------------------------------------------------
JUNK=$E2E_DIR/junk
mkdir "$JUNK"
: >"$JUNK/tulpex.dat"
INI=$HOME/.config/Quolip/quolip.ini
mkdir -p "$(dirname "$INI")"
ini_state() { stat -c '%F %s %Y %i' "$INI"; [ ! -f "$INI" ] || md5sum <"$INI"; }
for kind in junk "a named pipe"; do
    rm -f "$INI"
    if [ "$kind" = junk ]; then head -c 4096 /dev/urandom >"$INI"; else mkfifo "$INI"; fi
    before=$(ini_state)
    e2e_run_program "$JUNK"
    if wait_for "$GAME_TITLE" 10; then
        e2e_check "$kind as quolip.ini: File > Exit ends the program, no error box" exit_by_menu "$WIN"
        [ -z "$E2E_PROGRAM_PID" ] || { kill -KILL "$E2E_PROGRAM_PID"; E2E_PROGRAM_PID=; }
        e2e_check "$kind as quolip.ini: left as it was" test "$before" = "$(ini_state)"
        n=$(grep -c 'quolip.ini is not a plain text file of at most 64 kilobytes' "$E2E_PROGRAM_LOG")
        e2e_check "$kind as quolip.ini: one line on stderr (got $n)" test "$n" -eq 1
    else
        e2e_check "$kind as quolip.ini: the game starts" false
    fi
done
rm -f "$INI"

# ---- a desktop's logout, a terminal closed: the game ends as its close box ends it ------------------
for signal in TERM HUP; do
    e2e_run_program "$JUNK"
    if wait_for "$GAME_TITLE" 10; then
        kill -"$signal" "$E2E_PROGRAM_PID"
        if e2e_wait_program 5; then
            e2e_check "SIG$signal: the game ends, exit code 0 (got $E2E_PROGRAM_RC)" test "$E2E_PROGRAM_RC" -eq 0
        else
            e2e_check "SIG$signal: the game ends within 5 s" false
            kill -KILL "$E2E_PROGRAM_PID"; E2E_PROGRAM_PID=
        fi
    else
        e2e_check "SIG$signal: the game starts" false
    fi
done

# ---- stderr stays quiet ------------------------------------------------------------------------
# quiet TAG PATTERN DIR: plays pegs over two rows and leaves; at most one stderr line matches
quiet() {
    local tag=$1 pattern=$2 dir=$3 n
    e2e_run_program "$dir"
    if ! wait_for "$GAME_TITLE" 10; then
        e2e_check "$tag: the game starts" false
        return
    fi
    press "$WIN" 1 2 3 4 F2 5 6 1 2
    # the sounds load on threads of their own: a second warning would come within half a second
    e2e_nothing_within 500 eval '[ "$(grep -ciE "$pattern" "$E2E_PROGRAM_LOG")" -gt 1 ]'
    exit_by_menu "$WIN"
    [ -z "$E2E_PROGRAM_PID" ] || { kill -KILL "$E2E_PROGRAM_PID"; E2E_PROGRAM_PID=; }
    n=$(grep -ciE "$pattern" "$E2E_PROGRAM_LOG")
    e2e_check "$tag: $n line(s) on stderr, at most 1" test "$n" -le 1
}
QUIET=$E2E_DIR/quiet
mkdir "$QUIET"
: >"$QUIET/tulpex.dat"
cp "$QUOLIP_SOURCE_DIR/data/nappi.dat" "$QUIET/"
saved=$PULSE_SERVER
export PULSE_SERVER=unix:$E2E_DIR/no-pulse
quiet "no audio server" "audio" "$QUIET"
export PULSE_SERVER=$saved
head -c 3000 /dev/urandom >"$QUIET/nappi.dat"
quiet "a sound that does not decode" "decod|sound|audio|wav" "$QUIET"

# broken pictures: 40 PNGs with a bad checksum
BROKEN=$E2E_DIR/broken
mkdir "$BROKEN"
{
    printf '{\\rtf1\\ansi '
    for _ in $(seq 40); do
        printf '{\\pict\\pngblip\\picw1\\pich1 89504e470d0a1a0a0000000d49484452000000010000000108020000000000000000000000'
        printf '0c49444154789c63f8cfc0000003010100000000000000000049454e44ae426082}'
    done
    printf 'Broken pictures.\\par}'
} >"$BROKEN/README.RTF"
e2e_run_program "$BROKEN"
if wait_for "$HELP_TITLE" 10; then
    press "$WIN" Return
    wait_for "$GAME_TITLE" 10 && exit_by_menu "$WIN"
fi
[ -z "$E2E_PROGRAM_PID" ] || { kill -KILL "$E2E_PROGRAM_PID"; E2E_PROGRAM_PID=; }
n=$(grep -ci "libpng" "$E2E_PROGRAM_LOG")
e2e_check "broken pictures: $n libpng line(s) on stderr, at most 1" test "$n" -le 1

# ---- no display -----------------------------------------------------------------------------------
# no_display TAG ENV...: exit code 1 and one plain line on stderr, within 10 s
no_display() {
    local tag=$1 log=$E2E_DIR/nodisplay.log rc; shift
    (cd "$E2E_DIR" && timeout 10 env -u QT_QPA_PLATFORM "$@" "$QUOLIP") </dev/null >"$log" 2>&1
    rc=$?
    e2e_check "$tag: exit code 1 (got $rc)" test "$rc" = 1
    e2e_check "$tag: one line on stderr: $(head -1 "$log")" \
        test "$(wc -l <"$log")" = 1 -a "$(grep -c '^Quolip needs a graphical display: ' "$log")" = 1
}
no_display "DISPLAY unset" -u DISPLAY
no_display "DISPLAY empty" DISPLAY=
no_display "DISPLAY naming no server" DISPLAY=:4711

e2e_finish
