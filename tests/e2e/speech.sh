#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT
#
# A blind player: Orca with its own settings reads the game, its speech goes to a file instead of a
# voice after the desktop's symbol handling, and a player who only hears that file and only
# presses keys (held, and repeating when held long) reads the help, wins level 1, loses level 2,
# reads the Top 20, turns the practice aids on, then wins level 1 of a game in German (speech.py
# does the listening and the playing).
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
for tool in orca speech-dispatcher xset localedef; do
    command -v "$tool" >/dev/null || e2e_die "$tool is not installed (tools/install-deps installs it)"
done
e2e_wait_until 60 eval '! pgrep -u "$(id -u)" -x orca' ||
    e2e_skip_all "an Orca of this user runs outside the test, and Orca runs once per user"
e2e_start_x

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/atspi.log" 2>&1 &
e2e_track $!
# Orca speaks what the active window holds: a window manager says which one that is.
e2e_start_wm

# Keys repeat while held, as on every keyboard, at a known pace: the player holds Enter through
# several repeats.
xset r on || e2e_die "the keyboard does not repeat"
xset r rate 250 30 || e2e_die "the keyboard's repeat cannot be set"

# Speech becomes one line per utterance: "SECONDS<TAB>TEXT", as the voice would get it: the
# release's own speechd.conf turns punctuation into words at the level Orca asks for (its
# SymbolsPreproc lines), so a colon in a text is heard as "colon". A null audio device, since the
# output module will not start without one.
SPOKEN=$E2E_DIR/spoken.txt
: >"$SPOKEN"
SPD=$XDG_CONFIG_HOME/speech-dispatcher
STOCK=/etc/speech-dispatcher
mkdir -p "$SPD/modules" "$E2E_DIR/speechd-log"
grep -q '^SymbolsPreprocFile' "$STOCK/speechd.conf" 2>/dev/null ||
    e2e_die "$STOCK/speechd.conf has no symbol handling to start from"
[ -d "$STOCK/clients" ] && cp -r "$STOCK/clients" "$SPD/"
{
    grep -vE '^[[:space:]]*(LogLevel|LogDir|AudioOutputMethod|AudioALSADevice|AddModule|DefaultModule|DefaultLanguage)[[:space:]]' \
        "$STOCK/speechd.conf"
    cat <<CONF
LogLevel 3
LogDir "$E2E_DIR/speechd-log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "en"
CONF
} >"$SPD/speechd.conf"
# The module splits a text after each of its delimiters, and an interrupted text then loses its
# tail: a control character no text holds keeps every utterance whole ("\t" would be the letter t).
cat >"$SPD/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\t%s\\\\n' \"\$(date +%s.%N)\" \'\$DATA\' >> $SPOKEN"
AddVoice "en" "MALE1" "capture"
AddVoice "de" "MALE1" "capture"
DefaultVoice "capture"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
GenericMaxChunkLength 100000
GenericDelimiters "$(printf '\001')"
CONF
speech-dispatcher -s -t 0 -C "$SPD" >"$E2E_DIR/speechd.out" 2>&1 &
e2e_track $!
spoke() { grep -qF -- "$1" "$SPOKEN"; }
# The capture hears punctuation as the voice would: a colon at Orca's default level is a word.
e2e_wait_until 10 eval 'spd-say -l en -m most -w "speech check: on" && spoke "speech check colon: on"' ||
    e2e_die "speech does not reach $SPOKEN with its symbols said: $(cat "$E2E_DIR/speechd.out"; tail -3 "$SPOKEN")"

mkdir -p "$E2E_DIR/orca"
# Orca with its own settings (a prefs folder of its own, empty) on an English desktop: Orca 48.1
# takes its voice's language from the locale, and under C speech-dispatcher finds no symbol
# table. The locale is built here, as a machine may have none generated.
ENGLISH=$E2E_DIR/locale
mkdir -p "$ENGLISH"
localedef -i en_US -f UTF-8 "$ENGLISH/en_US.UTF-8" >"$E2E_DIR/localedef.log" 2>&1 ||
    [ -s "$ENGLISH/en_US.UTF-8/LC_CTYPE" ] ||
    e2e_die "no English locale (tools/install-deps installs locales): $(tail -3 "$E2E_DIR/localedef.log")"
env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES LOCPATH="$ENGLISH" LANG=en_US.UTF-8 \
    orca -u "$E2E_DIR/orca" --debug-file="$E2E_DIR/orca.log" >"$E2E_DIR/orca.out" 2>&1 &
e2e_track $!
e2e_wait_until 30 spoke "Screen reader on" || e2e_die "Orca did not start: $(tail -5 "$E2E_DIR/orca.out")"
e2e_wait_until 10 grep -Eq 'language en[-_A-Za-z]*, punctuation' "$E2E_DIR/orca.log" ||
    e2e_die "Orca's voice is not English, so no symbol would be said: $(grep -m1 ', punctuation' "$E2E_DIR/orca.log")"

GAME_DIR=$E2E_DIR/game
mkdir -p "$GAME_DIR"
cp "$QUOLIP_SOURCE_DIR/data/README.RTF" "$GAME_DIR/"
# A returning player (no help window first) with nineteen others in the Top 20: a lost level 2
# takes its last place, and the list is read through twenty entries.
printf '%s|%s|\r\n' 8 Ada 8 Bert 7 Cleo 6 Dan 6 Eva 6 Finn 5 Gus 5 Hana 4 Ivo 4 Jon 4 Kai 4 Lea \
    4 Max 4 Nina 3 Otto 3 Pia 3 Rob 3 Sara 3 Tom >"$GAME_DIR/tulpex.dat"
# Qt looks for the bus only in a desktop session unless told to; the texts checked are English.
e2e_run_program "$GAME_DIR" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 LANGUAGE=
GAME=$(e2e_wait_window "$GAME_TITLE") || e2e_die "no game window"
xdo windowactivate --sync "$GAME" || e2e_die "the game window cannot be activated"

E2E_ORCA_LOG=$E2E_DIR/orca.log E2E_SPOKEN=$SPOKEN E2E_COLOURS="${COLOUR_SHOWN[*]}" E2E_QT_VERSION=$QT_VERSION \
    E2E_LIST=$GAME_DIR/tulpex.dat /usr/bin/python3 "$HERE/speech.py" >"$E2E_DIR/player.out" 2>"$E2E_DIR/player.log"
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
FROM=$(wc -l <"$SPOKEN")
e2e_run_program "$GAME_DIR" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 LANGUAGE=de \
    XDG_CONFIG_HOME="$E2E_DIR/spieler"
GAME=$(e2e_wait_window "$GAME_TITLE") || e2e_die "no German game window"
xdo windowactivate --sync "$GAME" || e2e_die "the German game window cannot be activated"
E2E_LANGUAGE=de E2E_FROM=$FROM E2E_ORCA_LOG=$E2E_DIR/orca.log E2E_SPOKEN=$SPOKEN E2E_COLOURS="${COLOUR_SHOWN[*]}" E2E_QT_VERSION=$QT_VERSION \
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
