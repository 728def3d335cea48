# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Shared by the installation tests: checks an installed tree and plays the installed game
# the way the menu starts it. Source it after setting QUOLIP (the installed program); it
# sources the real-window harness ../e2e/lib.sh itself.
#
# Environment from ctest: QUOLIP_BUILD_DIR (the build folder), QUOLIP_SOURCE_DIR.

: "${QUOLIP_BUILD_DIR:?}"
INSTALL_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$INSTALL_HERE/../e2e/lib.sh"
. "$INSTALL_HERE/../e2e/game.sh"
APP_ID=org.quolip.quolip

# The shipped data files, by name: what data/ holds.
data_names() {
    local f
    for f in "$QUOLIP_SOURCE_DIR"/data/*; do
        [ -f "$f" ] && basename "$f"
    done
}

any_file() {
    local f
    for f in "$@"; do [ -e "$f" ] && return 0; done
    return 1
}

# check_layout PREFIX [GAMESDIR]: the files an installation holds, each where a desktop and
# the launcher look for it.
check_layout() {
    local p=$1 games=${2:-games} name size desktop metainfo
    e2e_check "the command quolip is in $games" test -x "$p/$games/quolip"
    e2e_check "the program is installed" test -x "$p/libexec/quolip/quolip"
    for name in libquolip-sound.so libquolip-print.so; do
        # shellcheck disable=SC2086 # the multiarch folder, if any, is a glob
        e2e_check "module $name is installed" any_file $p/lib/quolip/$name $p/lib/*/quolip/$name
    done
    local missing=()
    while read -r name; do
        [ -f "$p/share/games/quolip/$name" ] || missing+=("$name")
    done < <(data_names)
    e2e_check "the $(data_names | wc -l) data files are in share/games/quolip (missing: ${missing[*]:-none})" \
        test ${#missing[@]} -eq 0
    desktop=$p/share/applications/$APP_ID.desktop
    e2e_check "a desktop entry in the game menu" grep -qx 'Categories=Game;LogicGame;' "$desktop"
    e2e_check "the desktop entry validates" desktop-file-validate "$desktop"
    metainfo=$p/share/metainfo/$APP_ID.metainfo.xml
    e2e_check "the metainfo validates" appstreamcli validate --no-net "$metainfo"
    e2e_check "the metainfo has a screenshot and a release" \
        eval "grep -q '<screenshot' '$metainfo' && grep -q '<release ' '$metainfo'"
    # Each language the help comes in has its menu entry texts and its software-centre text.
    local code key untranslated=()
    while read -r name; do
        [[ $name =~ ^README\.(.+)\.RTF$ ]] || continue
        code=${BASH_REMATCH[1]}
        for key in GenericName Comment Keywords; do
            grep -q "^$key\[$code\]=." "$desktop" || untranslated+=("$key[$code]")
        done
        grep -q "<summary xml:lang=\"$code\">" "$metainfo" || untranslated+=("summary[$code]")
        grep -q "<p xml:lang=\"$code\">" "$metainfo" || untranslated+=("description[$code]")
        [ "$(grep -c "<li xml:lang=\"$code\">" "$metainfo")" = "$(grep -c '<li>' "$metainfo")" ] ||
            untranslated+=("list[$code]")
    done < <(data_names)
    e2e_check "the desktop entry and the metainfo in every language of the help (missing: ${untranslated[*]:-none})" \
        test ${#untranslated[@]} -eq 0
    e2e_check "the scalable icon" test -s "$p/share/icons/hicolor/scalable/apps/quolip.svg"
    for size in 16 32 48 64 128 256; do
        e2e_check "the ${size} px icon is ${size}x${size}" \
            test "$(identify -format %wx%h "$p/share/icons/hicolor/${size}x${size}/apps/quolip.png" 2>/dev/null)" = "${size}x${size}"
    done
    e2e_check "the manual page quolip(6)" eval "zcat '$p/share/man/man6/quolip.6.gz' | grep -q '^\.TH QUOLIP 6'"
    e2e_check "the launcher passes shellcheck" shellcheck "$p/$games/quolip"
}

# desktop_command PREFIX: the command line of the installed desktop entry, field codes dropped
desktop_command() {
    local line
    line=$(sed -n 's/^Exec=//p' "$1/share/applications/$APP_ID.desktop" | head -1)
    echo "${line//%[fFuUdDnNickvm]/}"
}

# ---- playing --------------------------------------------------------------------------

dialog() { e2e_search --onlyvisible --name "$1" | head -1; }
other_window() {
    local w
    for w in $(e2e_search --onlyvisible --name '.'); do
        [ "$w" = "$GAME" ] || [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$GAME_TITLE" ] || { echo "$w"; return 0; }
    done
    return 1
}

# type_row DIGITS ROW GUESS: the colour digits on the keyboard, then Enter once the row shows GUESS
type_row() {
    local i
    focus_game
    for ((i = 0; i < ${#1}; i++)); do xdo key "$(colour_key "${1:i:1}")"; done
    until_screen 5 '[ "$(slots '"$2"')" = "'"$3"'" ] && [ "$BUTTON" != "$DISABLED" ]' || return 1
    xdo key Return
}

# play_game PID: the game started by the menu's command is on the screen, first run (no
# list yet); checks the help comes first, a peg typed in is shown, and plays to game over.
# Leaves the Top-20 window closed and the game window open.
play_game() {
    local help hist row guess digits k w attempt
    board_server
    help=$(e2e_wait_window "Quolip - HELP!" 20)
    e2e_check "the first start opens the help" test -n "$help"
    if [ -n "$help" ]; then
        e2e_focus "$help"
        xdo key Return
        e2e_wait_until 5 e2e_window_gone "$help"
    fi
    local id
    id=$(e2e_wait_window "$GAME_TITLE" 20)
    e2e_check "the game window opens" test -n "$id" || return 1
    game_window "$id"
    until_screen 10 '[ "$SECRET" = "????" ] && [ "$SLOTS1" = "...." ]'
    DISABLED=$BUTTON

    focus_game
    xdo key "$(colour_key 1)"
    until_screen 5 '[ "$SLOTS1" = "1..." ]'
    e2e_check "the key $(colour_key 1) puts a red peg into row 1 ($SLOTS1)" test "$SLOTS1" = "1..."
    # the peg's click is the first sound: the program has found its module by now
    e2e_wait_until 5 grep -q '/quolip/libquolip-sound\.so' "/proc/$1/maps"
    e2e_check "the installed program loads its sound module" grep -q '/quolip/libquolip-sound\.so' "/proc/$1/maps"

    # Row 1 may hit the secret by chance: then F2 and again.
    for attempt in 1 2 3; do
        hist=()
        for row in 1 2 3 4 5 6 7 8; do
            if [ "$row" = 1 ]; then guess=1234; else guess=$(ask avoid "${hist[@]}"); fi
            digits=$guess
            [ "$row$attempt" != 11 ] || digits=${guess:1}     # the 1 is there already
            type_row "$digits" "$row" "$guess" || { e2e_check "row $row takes $guess" false; return 1; }
            if [ "$row" -lt 8 ]; then
                until_screen 8 '[ "$BUTTON" = "$DISABLED" ] || other_window >/dev/null' ||
                    { e2e_check "row $row is scored" false; return 1; }
                if w=$(other_window); then
                    e2e_log "row $row found the secret by chance; new game"
                    e2e_close_window "$w"; e2e_wait_until 5 e2e_window_gone "$w"
                    focus_game; xdo key F2
                    until_screen 5 '[ "$SLOTS1" = "...." ] && [ "$SECRET" = "????" ]'
                    continue 2
                fi
                k=$(keys "$row")
                local b=${k//[^B]/} wh=${k//[^W]/}
                hist+=("$guess:${#b}:${#wh}")
            fi
        done
        break
    done
    e2e_wait_until 8 other_window
    w=$(other_window)
    e2e_check "the eighth unsolved row ends the game: the Top-20 window opens" test -n "$w"
    if [ -n "$w" ]; then
        e2e_focus "$w"; xdo key Escape
        e2e_wait_until 3 e2e_window_gone "$w" || e2e_close_window "$w"
        e2e_wait_until 3 e2e_window_gone "$w"
    fi
}

# check_links FOLDER DATADIR [NAME...]: every data file but the NAMEs (the player's own) is
# linked into the player's folder, by its canonical path
check_links() {
    local folder=$1 data=$2 name bad=()
    data=$(readlink -f "$data")
    while read -r name; do
        [[ " ${*:3} " == *" $name "* ]] && continue
        [ -L "$folder/$name" ] && [ "$(readlink "$folder/$name")" = "$data/$name" ] || bad+=("$name")
    done < <(data_names)
    e2e_check "the player's folder links every data file by its canonical path (not: ${bad[*]:-none})" \
        test ${#bad[@]} -eq 0
}

# snapshot FOLDER...: every file below the folders with the sum of its bytes, every link with
# its target, sorted
snapshot() {
    find "$@" \( -type f -exec md5sum {} + \) -o \( -type l -printf '%l <- %p\n' \) 2>/dev/null | sort
}

# check_list FOLDER: after a game over the player's folder holds the Top-20 list
check_list() {
    e2e_wait_until 5 test -f "$1/tulpex.dat"
    e2e_check "a game over writes the list into the player's folder" test -f "$1/tulpex.dat"
}
