#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Printing the help for real. On a first run (no tulpex.dat) the help opens by itself; "Print"
# must give one job titled README.RTF whose pages hold the help's words in order. When the queue
# refuses jobs, when there is no printer, and when there is no print server at all, an error box
# must say so and the help window must stay open.
set -u
. "$(dirname "$0")/lib.sh"

[ -x /usr/sbin/cupsd ] || e2e_skip_all "no print server (/usr/sbin/cupsd) to print to"
[ -x /usr/sbin/lpadmin ] || e2e_skip_all "no print queue tools (/usr/sbin/lpadmin) to set a printer up with"
e2e_init 150
e2e_start_x
e2e_start_cups
CUPSD_PID=${E2E_PIDS[-1]}

WORK=$E2E_DIR/work
mkdir -p "$WORK"
cp "$QUOLIP_SOURCE_DIR/data/README.RTF" "$WORK/" || e2e_die "no data/README.RTF"

e2e_run_program "$WORK"
HELP=$(e2e_wait_window 'Quolip - HELP!') || e2e_die "the help window did not open"
read -r HX HY HW HH <<<"$(e2e_geometry "$HELP")"
e2e_check "help window is 394x331" test "$HW $HH" = "394 331"

# Panel2 (185 wide) is at the right end of the bottom panel (41 high); the buttons sit at
# (24,7) and (104,7) in it, 65x25 each. Aim at their middles.
PANEL2_X=$((HX + HW - 185))
PANEL2_Y=$((HY + HH - 41))
PRINT_X=$((PANEL2_X + 24 + 32)) PRINT_Y=$((PANEL2_Y + 7 + 12))
OK_X=$((PANEL2_X + 104 + 32)) OK_Y=$((PANEL2_Y + 7 + 12))

grep_output() { local re=$1; shift; "$@" | grep -qE "$re"; }
no_rtf_syntax() { ! grep -q '[\\{}]' "$1"; }
program_box_title() { [ "$1" != 'Quolip - HELP!' ] && grep -qi quolip <<<"$1"; }
# e2e_click moves with --sync, which waits long when the pointer is already there.
press() { xdotool mousemove 0 0; e2e_click "$1" "$2"; }
help_open() { ! e2e_window_gone "$HELP"; }
visible_windows() { e2e_search --onlyvisible --name '' | sort; }

# in_order FILE PHRASE...: the phrases occur in FILE in this order (white space folded).
in_order() {
    local file=$1; shift
    python3 - "$file" "$@" <<'PY'
import re, sys
text = re.sub(r"\s+", " ", open(sys.argv[1], encoding="utf-8", errors="replace").read())
at = 0
for phrase in sys.argv[2:]:
    found = text.find(phrase, at)
    if found < 0:
        sys.exit(f"not found after offset {at}: {phrase!r}")
    at = found + len(phrase)
PY
}

# Start-up memory: the print system is loaded on the first print, not before.
print_system_loaded() { grep -q 'printsupport/libcupsprintersupport' "/proc/$E2E_PROGRAM_PID/maps"; }
print_system_not_loaded() { [ -r "/proc/$E2E_PROGRAM_PID/maps" ] && ! print_system_loaded; }
e2e_check "the print system is not loaded before Print" print_system_not_loaded
e2e_log "resident before printing: $(grep VmRSS "/proc/$E2E_PROGRAM_PID/status")"

# ---- a real job -------------------------------------------------------------------------
press "$PRINT_X" "$PRINT_Y"
JOB=$(e2e_wait_print_job 30)
e2e_check "a print job completed" test -n "$JOB"
if [ -n "$JOB" ]; then
    e2e_check "job $JOB is titled README.RTF" \
        grep -qE "^e2eprinter [^ ]+ $JOB .* README\.RTF " "$E2E_CUPS_PAGE_LOG"
    e2e_wait_until 10 test -s "$E2E_CUPS_OUT"
    e2e_check "the PDF's title is README.RTF" \
        grep_output '^Title: +README\.RTF$' pdfinfo "$E2E_CUPS_OUT"
    pdftotext "$E2E_CUPS_OUT" "$E2E_DIR/job.txt"
    e2e_check "the pages hold the help's words in order" in_order "$E2E_DIR/job.txt" \
        "A code breaking game" "leftmost empty slot of the current row" \
        "right colour in a wrong place" "Press F2" "kept in the file tulpex.dat" "Good luck, code breaker!"
    e2e_check "the pages hold text, not rich-text source" no_rtf_syntax "$E2E_DIR/job.txt"
fi
e2e_log "resident after printing: $(grep VmRSS "/proc/$E2E_PROGRAM_PID/status")"
e2e_check "the print system is loaded once printing" print_system_loaded
e2e_check "exactly one job" test "$(lpstat -W completed -o e2eprinter | wc -l)" -eq 1

# ---- failures: an error box, and the help window stays ----------------------------------
# expect_error_box CASE: clicks Print, finds the new window, looks at it, closes it with Enter.
expect_error_box() {
    local case=$1 before box= title
    before=$(visible_windows)
    press "$PRINT_X" "$PRINT_Y"
    for _ in $(seq 200); do
        box=$(comm -13 <(echo "$before") <(visible_windows) | head -1)
        [ -n "$box" ] && break
        sleep 0.05
    done
    e2e_check "$case: an error box opens" test -n "$box"
    [ -n "$box" ] || return
    # mapped before it is named and laid out: wait for its title
    e2e_wait_until 5 eval 'program_box_title "$(xdotool getwindowname "$box")"'
    title=$(xdotool getwindowname "$box")
    e2e_check "$case: the box is the program's (\"$title\")" program_box_title "$title"
    local bx by bw bh
    read -r bx by bw bh <<<"$(e2e_geometry "$box")"
    e2e_shot "$E2E_DIR/$case.png"
    e2e_crop "$E2E_DIR/$case.png" "$bx" "$by" "$bw" "$bh" "$E2E_DIR/$case-box.png"
    e2e_check "$case: the box shows something" \
        test "$(convert "$E2E_DIR/$case-box.png" -format '%k' info:)" -gt 10
    e2e_check "$case: the help window is still open" help_open
    e2e_focus "$box"
    xdotool key Return
    e2e_check "$case: Enter closes the box" e2e_wait_until 10 e2e_window_gone "$box"
    e2e_check "$case: the help window is still open after it" help_open
}

cupsreject e2eprinter
expect_error_box refused
e2e_check "refused: no further job" test "$(lpstat -W completed -o e2eprinter | wc -l)" -eq 1

lpadmin -x e2eprinter
expect_error_box no-printer

kill "$CUPSD_PID"; wait "$CUPSD_PID" 2>/dev/null
expect_error_box no-server

# ---- close up ---------------------------------------------------------------------------
press "$OK_X" "$OK_Y"
e2e_check "OK closes the help window" e2e_wait_until 10 e2e_window_gone "$HELP"
# Then the game window comes up; close it as a player would.
GAME=
for _ in $(seq 200); do
    e2e__gone "$E2E_PROGRAM_PID" && break
    GAME=$(e2e_search --onlyvisible --name 'Quolip' | grep -vx "$HELP" | head -1)
    [ -n "$GAME" ] && break
    sleep 0.05
done
[ -n "$GAME" ] && e2e_close_window "$GAME"
e2e_check "the program ends" e2e_wait_program 10
e2e_check "with exit code 0" test "${E2E_PROGRAM_RC:-x}" = 0

e2e_finish
