#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT
#
# A blind player: Orca reads the game, its speech goes to a file instead of a voice, and a
# player who only hears that file and only presses keys reads the help, wins level 1, loses level
# 2, reads the Top 20, turns the practice aids on, then wins level 1 of a game in German
# (speech.py does the listening and the playing).
set -uo pipefail
# Orca will not start while another Orca of the same user runs anywhere: one such test at a time on a
# machine, whoever runs it; a test that cannot get its turn is skipped.
if [ -z "${E2E_SESSION_BUS:-}" ]; then
    exec flock -w 200 -E 77 "${TMPDIR:-/tmp}/quolip-e2e-speech.lock" \
        dbus-run-session -- env E2E_SESSION_BUS=1 bash "$0" "$@"
fi
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
e2e_init 240
for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || e2e_die "$tool is not installed (tools/install-deps installs it)"
done
e2e_wait_until 60 eval '! pgrep -u "$(id -u)" -x orca' ||
    e2e_skip_all "an Orca of this user runs outside the test, and Orca runs once per user"
e2e_start_x

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/atspi.log" 2>&1 &
e2e_track $!
# Orca speaks what the active window holds: a window manager says which one that is.
e2e_start_wm

# Speech becomes one line per utterance: "SECONDS<TAB>TEXT". A null audio device, since the
# output module will not start without one.
SPOKEN=$E2E_DIR/spoken.txt
: >"$SPOKEN"
SPD=$XDG_CONFIG_HOME/speech-dispatcher
mkdir -p "$SPD/modules" "$E2E_DIR/speechd-log"
cat >"$SPD/speechd.conf" <<CONF
LogLevel 3
LogDir "$E2E_DIR/speechd-log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "en"
CONF
cat >"$SPD/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\t%s\\\\n' \"\$(date +%s.%N)\" \'\$DATA\' >> $SPOKEN"
AddVoice "en" "MALE1" "capture"
AddVoice "de" "MALE1" "capture"
DefaultVoice "capture"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
GenericMaxChunkLength 100000
GenericDelimiters "\t"
CONF
speech-dispatcher -s -t 0 -C "$SPD" >"$E2E_DIR/speechd.out" 2>&1 &
e2e_track $!
spoke() { grep -qF -- "$1" "$SPOKEN"; }
e2e_wait_until 10 eval 'spd-say -w "speech check" && spoke "speech check"' ||
    e2e_die "speech does not reach $SPOKEN: $(cat "$E2E_DIR/speechd.out")"

mkdir -p "$E2E_DIR/orca"
orca -u "$E2E_DIR/orca" --debug-file="$E2E_DIR/orca.log" >"$E2E_DIR/orca.out" 2>&1 &
e2e_track $!
e2e_wait_until 30 spoke "Screen reader on" || e2e_die "Orca did not start: $(tail -5 "$E2E_DIR/orca.out")"

GAME_DIR=$E2E_DIR/game
mkdir -p "$GAME_DIR"
cp "$QUOLIP_SOURCE_DIR/data/README.RTF" "$GAME_DIR/"
: >"$GAME_DIR/tulpex.dat" # a returning player: no help window first
# Qt looks for the bus only in a desktop session unless told to; the texts checked are English.
e2e_run_program "$GAME_DIR" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 LANGUAGE=
GAME=$(e2e_wait_window "$GAME_TITLE") || e2e_die "no game window"
xdo windowactivate --sync "$GAME" || e2e_die "the game window cannot be activated"

E2E_ORCA_LOG=$E2E_DIR/orca.log E2E_SPOKEN=$SPOKEN E2E_COLOURS="${COLOUR_SHOWN[*]}" E2E_QT_VERSION=$QT_VERSION /usr/bin/python3 "$HERE/speech.py" >"$E2E_DIR/player.out" 2>"$E2E_DIR/player.log"
rc=$?

# A German player: one level, won, heard in German.
kill "$E2E_PROGRAM_PID" 2>/dev/null
e2e_wait_program 10 || e2e_log "the English game did not end"
e2e_wait_until 10 e2e_window_gone "$GAME"
GAME_DIR=$E2E_DIR/spiel
mkdir -p "$GAME_DIR"
cp "$QUOLIP_SOURCE_DIR/data/README.de.RTF" "$GAME_DIR/"
: >"$GAME_DIR/tulpex.dat"
# A player of their own: the English player's settings (the practice aids on) are not theirs.
mkdir -p "$E2E_DIR/spieler"
e2e_run_program "$GAME_DIR" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 LANGUAGE=de \
    XDG_CONFIG_HOME="$E2E_DIR/spieler"
GAME=$(e2e_wait_window "$GAME_TITLE") || e2e_die "no German game window"
xdo windowactivate --sync "$GAME" || e2e_die "the German game window cannot be activated"
E2E_LANGUAGE=de E2E_ORCA_LOG=$E2E_DIR/orca.log E2E_SPOKEN=$SPOKEN E2E_COLOURS="${COLOUR_SHOWN[*]}" E2E_QT_VERSION=$QT_VERSION \
    /usr/bin/python3 "$HERE/speech.py" >>"$E2E_DIR/player.out" 2>>"$E2E_DIR/player.log" || rc=1
cat "$E2E_DIR/player.out"
E2E_PASSED=$((E2E_PASSED + $(grep -c '^ok - ' "$E2E_DIR/player.out")))
E2E_FAILED=$((E2E_FAILED + $(grep -c '^FAIL - ' "$E2E_DIR/player.out")))
if [ "$rc" -ne 0 ] || [ "$E2E_FAILED" -gt 0 ]; then
    cat "$E2E_DIR/player.log" >&2
    echo "--- what was spoken" >&2
    cut -f2- "$SPOKEN" >&2
    grep -q '^FAIL - ' "$E2E_DIR/player.out" || E2E_FAILED=$((E2E_FAILED + 1))
fi
e2e_finish
