# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Shared harness for the real-window tests. Source it, then:
#   e2e_init; e2e_start_x; [e2e_start_pulse; e2e_start_cups]; e2e_run_program DIR; ...; e2e_finish
# Every server is private (own socket in a temp dir), is stopped by PID on exit,
# and every wait is bounded, so a broken program fails a test instead of hanging it.
#
# Environment from ctest: QUOLIP (the program), QUOLIP_SOURCE_DIR (the checkout).
# After e2e_init: E2E_DIR (scratch, removed on exit; kept when E2E_KEEP=1).

E2E_PASSED=0
E2E_FAILED=0
E2E_SKIPPED=0
E2E_SKIP_CODE=77    # what ctest is told is a skip (SKIP_RETURN_CODE)
E2E_PIDS=()
E2E_PROGRAM_PID=
E2E_PROGRAM_RC=
E2E_REC_PID=
E2E_REC_RAW=
E2E_WATCHDOG_PID=

# e2e_track PID: stop this process on exit (also when called from a subshell).
e2e_track() {
    E2E_PIDS+=("$1")
    echo "$1 $(ps -o lstart= -p "$1" 2>/dev/null)" >>"$E2E_DIR/pids"
}

e2e_log() { echo "[$(date +%T.%3N)] $*" >&2; }

e2e_die() {
    e2e_log "FATAL: $*"
    E2E_FAILED=$((E2E_FAILED + 1))
    e2e_finish
    exit 1
}

# Stops what we started, newest first, by PID; then removes the scratch directory.
e2e_cleanup() {
    local i pid
    trap - EXIT INT TERM
    # add what subshells started
    if [ -n "${E2E_DIR:-}" ] && [ -f "$E2E_DIR/pids" ]; then
        local started
        while read -r pid started; do
            [[ " ${E2E_PIDS[*]} " == *" $pid "* ]] && continue
            # the same process, not a later one that got its number
            [ "$(ps -o lstart= -p "$pid" 2>/dev/null)" = "$started" ] && E2E_PIDS+=("$pid")
        done <"$E2E_DIR/pids"
    fi
    if [ -n "$E2E_WATCHDOG_PID" ]; then
        kill "$E2E_WATCHDOG_PID" 2>/dev/null; wait "$E2E_WATCHDOG_PID" 2>/dev/null
    fi
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill -0 "$pid" 2>/dev/null || continue
        kill -TERM "$pid" 2>/dev/null
        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$pid" 2>/dev/null
    done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
    if [ -n "${E2E_DIR:-}" ] && [ -d "$E2E_DIR" ]; then
        if [ "${E2E_KEEP:-0}" = 1 ]; then e2e_log "kept $E2E_DIR"; else rm -rf "$E2E_DIR"; fi
    fi
}

# e2e_init [SECONDS]: scratch dir, private XDG/HOME, cleanup trap, and a watchdog
# that ends the whole test after SECONDS (default 240).
e2e_init() {
    : "${QUOLIP:?QUOLIP must name the program}"
    : "${QUOLIP_SOURCE_DIR:?QUOLIP_SOURCE_DIR must name the checkout}"
    E2E_DIR=$(mktemp -d -t quolip-e2e.XXXXXX) || exit 1
    chmod 755 "$E2E_DIR"          # cups filters run as lp and must reach the spool
    trap e2e_cleanup EXIT
    trap 'e2e_log "interrupted"; exit 1' INT TERM
    export XDG_RUNTIME_DIR=$E2E_DIR/xdg
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # Nothing of the developer's own settings or servers leaks in, nor out.
    export HOME=$E2E_DIR/home XDG_CONFIG_HOME=$E2E_DIR/home/.config \
           XDG_CACHE_HOME=$E2E_DIR/home/.cache XDG_DATA_HOME=$E2E_DIR/home/.local/share
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    # Until e2e_start_pulse: no audio server, and none spawned behind our back.
    printf 'autospawn = no\n' >"$E2E_DIR/pulse-client.conf"
    export PULSE_CLIENTCONFIG=$E2E_DIR/pulse-client.conf PULSE_SERVER=unix:$E2E_DIR/no-pulse
    unset PULSE_LATENCY_MSEC CUPS_SERVER PRINTER LPDEST QT_SCALE_FACTOR \
          QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI
    local limit=${1:-240} me=$$
    (
        sleep "$limit" & s=$!
        trap 'kill $s 2>/dev/null; exit 0' TERM
        wait $s
        echo "[watchdog] test ran over ${limit}s" >&2
        kill -TERM "$me"
    ) &
    E2E_WATCHDOG_PID=$!
}

# e2e_wait_until SECONDS COMMAND...: polls COMMAND every 50 ms; fails on timeout.
e2e_wait_until() {
    local deadline=$((SECONDS + $1)); shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# e2e_nothing_within MS COMMAND...: for what a test proves does not happen: polls COMMAND for
# MS milliseconds and fails as soon as it succeeds. What does happen is waited for with
# e2e_wait_until instead.
e2e_nothing_within() {
    local end=$(($(date +%s%3N) + $1)); shift
    while ! "$@" >/dev/null 2>&1; do
        [ "$(date +%s%3N)" -lt "$end" ] || return 0
        sleep 0.02
    done
    return 1
}

# ---- X ------------------------------------------------------------------------------

# A display number of our own: no lock file here, and no socket of that name on this machine's
# network, where X servers of other roots (chroots, containers) list their abstract sockets. Xvfb's
# own choice (-displayfd) looks only at this root's lock files, and a client reaches whichever server
# holds the abstract socket, so two roots could each end up talking to the other's server.
e2e__free_display() {
    local n taken
    taken=$(awk '$NF ~ /X11-unix\/X[0-9]+$/ { sub(/.*X11-unix\/X/, "", $NF); print $NF }' /proc/net/unix 2>/dev/null | sort -un)
    for ((n = ${1:-20}; n < 1000; n++)); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        grep -qx "$n" <<<"$taken" && continue
        echo "$n"
        return 0
    done
    return 1
}

e2e_start_x() {
    # runs side by side start at different numbers, so they seldom race for one
    local f=$E2E_DIR/x-display n=$((20 + $$ % 400)) pid tries
    for tries in $(seq 20); do
        n=$(e2e__free_display "$n") || e2e_die "no free display number"
        : >"$f"
        Xvfb ":$n" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$f" \
            >"$E2E_DIR/xvfb.log" 2>&1 &
        pid=$!
        local deadline=$((SECONDS + 15))
        until [ -s "$f" ] && grep -q '^[0-9]' "$f"; do
            kill -0 "$pid" 2>/dev/null || break
            [ "$SECONDS" -lt "$deadline" ] || e2e_die "Xvfb gave no display"
            sleep 0.05
        done
        if kill -0 "$pid" 2>/dev/null; then
            e2e_track "$pid"
            break
        fi
        # taken in the meantime by another run: the next number
        wait "$pid" 2>/dev/null
        grep -q 'already active\|Cannot establish' "$E2E_DIR/xvfb.log" ||
            { cat "$E2E_DIR/xvfb.log" >&2; e2e_die "Xvfb exited"; }
        n=$((n + 1))
    done
    [ -s "$f" ] || { cat "$E2E_DIR/xvfb.log" >&2; e2e_die "Xvfb did not start"; }
    export DISPLAY=:$(head -1 "$f" | tr -dc 0-9)
    export QT_QPA_PLATFORM=xcb
    e2e_wait_until 10 xdpyinfo || e2e_die "display $DISPLAY does not answer"
    e2e_log "Xvfb on $DISPLAY (pid $pid)"
}

# e2e_start_wm [SECONDS]: openbox, a window manager that frames windows, on the display; returns
# once it has framed a probe window of ours, so the program's first window is managed as it maps.
# Its check property alone comes too early: a window mapped while openbox is still starting can have
# its map request dropped and stay unmapped for good, so the probe maps again until it is framed.
e2e_start_wm() {
    local limit=${1:-60} t0=$SECONDS pid='' try
    command -v openbox >/dev/null || e2e_die "openbox is not installed (tools/install-deps installs it)"
    # A manager that frames nothing even so (not seen since the probe maps again) is replaced, once.
    for try in 1 2; do
        openbox --sm-disable ${pid:+--replace} >>"$E2E_DIR/openbox.log" 2>&1 &
        local new=$!
        e2e_track "$new"
        [ -z "$pid" ] || { kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
        pid=$new
        e2e__probe_wm "$([ "$try" = 1 ] && echo 20 || echo "$limit")" "$pid" && break
        sed 's/^/    /' "$E2E_DIR/openbox.log" >&2
        e2e_log "openbox: $(ps -o stat=,wchan:32=,time= -p "$pid" 2>/dev/null || echo gone);" \
            "display answers: $(timeout 5 xdpyinfo >/dev/null 2>&1 && echo yes || echo no)"
        [ "$try" = 1 ] || e2e_die "openbox is not ready: $(tail -1 "$E2E_DIR/wm-probe.log")"
        e2e_log "openbox did not frame a probe window: $(tail -1 "$E2E_DIR/wm-probe.log"); starting it again"
    done
    e2e_log "openbox up (pid $pid), $(cat "$E2E_DIR/wm-probe.log") after $((SECONDS - t0))s"
}

# e2e__probe_wm SECONDS PID: maps a window of ours and waits until the manager PID has framed it.
e2e__probe_wm() {
    python3 - "$1" "$2" >"$E2E_DIR/wm-probe.log" 2>&1 <<'PY'
import ctypes, os, sys, time
limit, wm = float(sys.argv[1]), int(sys.argv[2])
x = ctypes.cdll.LoadLibrary("libX11.so.6")
V, U = ctypes.c_void_p, ctypes.c_ulong
x.XOpenDisplay.restype = V
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = U
x.XDefaultRootWindow.argtypes = [V]
x.XCreateSimpleWindow.restype = U
x.XCreateSimpleWindow.argtypes = [V, U, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                  ctypes.c_uint, U, U]
x.XStoreName.argtypes = [V, U, ctypes.c_char_p]
x.XMapWindow.argtypes = x.XDestroyWindow.argtypes = [V, U]
x.XSync.argtypes = [V, ctypes.c_int]
x.XQueryTree.argtypes = [V, U, ctypes.POINTER(U), ctypes.POINTER(U),
                         ctypes.POINTER(ctypes.POINTER(U)), ctypes.POINTER(ctypes.c_uint)]
x.XFree.argtypes = [V]
d = x.XOpenDisplay(None)
if not d:
    sys.exit("cannot open the display")
root = x.XDefaultRootWindow(d)
win = x.XCreateSimpleWindow(d, root, 0, 0, 40, 40, 0, 0, 0)
x.XStoreName(d, win, b"window manager probe")
x.XMapWindow(d, win)
x.XSync(d, 0)
start = time.monotonic()
maps, last_map = 1, start
while time.monotonic() - start < limit:
    # A manager that is still starting can drop the request our map made (the window then stays
    # unmapped and unframed for good): ask again each second until it frames it.
    if time.monotonic() - last_map >= 1:
        x.XMapWindow(d, win)
        x.XSync(d, 0)
        maps, last_map = maps + 1, time.monotonic()
    r, parent, kids, n = U(), U(), ctypes.POINTER(U)(), ctypes.c_uint()
    x.XQueryTree(d, win, ctypes.byref(r), ctypes.byref(parent), ctypes.byref(kids), ctypes.byref(n))
    if kids:
        x.XFree(kids)
    if parent.value not in (0, root):       # put into a frame of the manager's
        print(f"framed in {(time.monotonic() - start) * 1000:.0f} ms" + (f" after {maps} maps" if maps > 1 else ""))
        x.XDestroyWindow(d, win)
        x.XSync(d, 0)
        sys.exit(0)
    try:
        os.kill(wm, 0)
    except OSError:
        sys.exit("the window manager has exited")
    time.sleep(0.01)
sys.exit(f"no frame around a probe window within {limit:g}s")
PY
}

# ---- sound ----------------------------------------------------------------------------

e2e_start_pulse() {
    # No session bus: there it would claim org.PulseAudio1, and a PulseAudio of the caller's
    # holding that name (a developer's desktop) makes it exit. Without a bus it says so in its
    # log and serves its socket all the same; nothing here asks it anything over D-Bus.
    DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-bus pulseaudio --daemonize=no --exit-idle-time=-1 -n \
        --load="module-native-protocol-unix auth-anonymous=1" \
        --load="module-null-sink sink_name=e2e_sink" \
        --log-target=file:"$E2E_DIR/pulse.log" >/dev/null 2>&1 &
    local pid=$!
    e2e_track "$pid"
    export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
    local deadline=$((SECONDS + 15))
    until pactl info >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { cat "$E2E_DIR/pulse.log" >&2; e2e_die "pulseaudio exited"; }
        [ "$SECONDS" -lt "$deadline" ] || e2e_die "pulseaudio did not come up"
        sleep 0.05
    done
    pactl set-default-sink e2e_sink
    e2e_log "pulseaudio up (pid $pid)"
}

# e2e_start_recorder [RAWFILE]: records the null sink until e2e_stop_recorder.
e2e_start_recorder() {
    E2E_REC_RAW=${1:-$E2E_DIR/rec.raw}
    : >"$E2E_REC_RAW"
    parec -d e2e_sink.monitor --latency-msec=20 --format=s16le --rate=44100 --channels=2 \
        >"$E2E_REC_RAW" 2>"$E2E_DIR/parec.log" &
    E2E_REC_PID=$!
    e2e_track "$E2E_REC_PID"
    # the monitor takes 0.6-2 s to deliver its first bytes
    e2e_wait_until 10 test -s "$E2E_REC_RAW" || e2e_die "recorder got no data"
}

# e2e_stop_recorder [WAVFILE]: stops the recorder, converts to WAV, echoes its path.
e2e_stop_recorder() {
    local wav=${1:-${E2E_REC_RAW%.raw}.wav}
    [ -n "$E2E_REC_PID" ] || e2e_die "recorder not running"
    kill -INT "$E2E_REC_PID" 2>/dev/null
    wait "$E2E_REC_PID" 2>/dev/null
    E2E_REC_PID=
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$E2E_REC_RAW" "$wav" || e2e_die "sox failed"
    echo "$wav"
}

# ---- printing -------------------------------------------------------------------------

# e2e_start_cups [noprinter]: private cupsd; with a default queue "e2eprinter" whose jobs
# land in $E2E_CUPS_OUT (overwritten by each job), unless "noprinter".
e2e_start_cups() {
    local pr=$E2E_DIR/cups
    mkdir -p "$pr"/etc/ppd "$pr"/spool/tmp "$pr"/cache "$pr"/state "$pr"/log "$pr"/out
    chmod 755 "$pr" "$pr"/out
    cat >"$pr/etc/cups-files.conf" <<CONF
ServerRoot $pr/etc
RequestRoot $pr/spool
TempDir $pr/spool/tmp
CacheDir $pr/cache
StateDir $pr/state
ErrorLog $pr/log/error_log
AccessLog $pr/log/access_log
PageLog $pr/log/page_log
Printcap $pr/printcap
FileDevice Yes
SystemGroup root
User lp
Group lp
CONF
    cat >"$pr/etc/cupsd.conf" <<CONF
LogLevel info
Listen $pr/cups.sock
Browsing No
WebInterface No
IdleExitTimeout 0
PreserveJobHistory Yes
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    export CUPS_SERVER=$pr/cups.sock
    unset PRINTER LPDEST
    # lpadmin and cupsreject are in /usr/sbin, which is not on a normal user's PATH
    case ":$PATH:" in *:/usr/sbin:*) ;; *) export PATH=$PATH:/usr/sbin ;; esac
    /usr/sbin/cupsd -f -c "$pr/etc/cupsd.conf" -s "$pr/etc/cups-files.conf" \
        </dev/null >"$pr/log/cupsd.out" 2>&1 &
    local pid=$!
    e2e_track "$pid"
    E2E_CUPS_DIR=$pr
    E2E_CUPS_PAGE_LOG=$pr/log/page_log
    local deadline=$((SECONDS + 15))
    until lpstat -r >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { cat "$pr/log/cupsd.out" "$pr/log/error_log" >&2; e2e_die "cupsd exited"; }
        [ "$SECONDS" -lt "$deadline" ] || e2e_die "cupsd did not come up"
        sleep 0.1
    done
    if [ "${1:-}" != noprinter ]; then
        E2E_CUPS_OUT=$pr/out/job.pdf
        local tries
        for tries in 1 2 3 4 5; do
            lpadmin -p e2eprinter -E -v "file://$E2E_CUPS_OUT" \
                -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd 2>>"$pr/log/lpadmin.err" &&
                lpadmin -d e2eprinter 2>>"$pr/log/lpadmin.err" && break
            sleep 0.3
        done
        lpstat -d 2>/dev/null | grep -q e2eprinter || {
            cat "$pr/log/lpadmin.err" "$pr/log/error_log" >&2; e2e_die "lpadmin failed"; }
    fi
    e2e_log "cupsd up (pid $pid)${1:+ $1}"
}

# e2e_wait_print_job [SECONDS]: waits until no job is pending and one has completed;
# echoes the newest completed job id.
e2e_wait_print_job() {
    e2e_wait_until "${1:-30}" e2e__jobs_done || return 1
    lpstat -W completed -o e2eprinter | awk '{sub(/.*-/,"",$1); print $1}' | sort -n | tail -1
}
e2e__jobs_done() {
    [ -z "$(lpstat -W not-completed -o e2eprinter 2>/dev/null)" ] &&
        [ -n "$(lpstat -W completed -o e2eprinter 2>/dev/null)" ]
}

# ---- the program ----------------------------------------------------------------------

# e2e_run_program DIR [ENV=VALUE...]: starts $QUOLIP in DIR in the background.
e2e_run_program() {
    local dir=$1; shift
    E2E_PROGRAM_RC=
    E2E_PROGRAM_LOG=$E2E_DIR/program.$((${#E2E_PIDS[@]})).log
    ( cd "$dir" && exec env "$@" "$QUOLIP" ) </dev/null >"$E2E_PROGRAM_LOG" 2>&1 &
    E2E_PROGRAM_PID=$!
    e2e_track "$E2E_PROGRAM_PID"
    e2e_log "started $(basename "$QUOLIP") in $dir (pid $E2E_PROGRAM_PID) $*"
}

# e2e_wait_program [SECONDS]: waits for the program to end, sets E2E_PROGRAM_RC.
# Fails (and leaves it running) on timeout.
e2e_wait_program() {
    local pid=$E2E_PROGRAM_PID
    [ -n "$pid" ] || return 1
    e2e_wait_until "${1:-10}" e2e__gone "$pid" || return 1
    wait "$pid" 2>/dev/null
    E2E_PROGRAM_RC=$?
    E2E_PROGRAM_PID=
    return 0
}
e2e__gone() { ! kill -0 "$1" 2>/dev/null; }

# ---- windows, input and pixels ----------------------------------------------------------

# e2e_search ARG...: xdotool search ARG... (never --sync); echoes the ids found. xdotool gives up
# with an X error (BadWindow) when a window goes away while it looks, under window churn one
# search in four or so: that search is made again, for up to 5 s. Status 0 when something was
# found, 1 when nothing was, 2 when xdotool kept failing; its last complaint is in E2E_SEARCH_ERROR.
E2E_SEARCH_ERROR=
E2E_FOUND=
e2e_search() {
    e2e__search "$@"
    local rc=$?
    [ -z "$E2E_FOUND" ] || printf '%s\n' "$E2E_FOUND"
    return "$rc"
}
# the same, without a subshell: the ids in E2E_FOUND
e2e__search() {
    local rc err=${E2E_DIR:-/tmp}/xdotool.$BASHPID.err end=$((SECONDS + 5))
    # a caller's own deadline comes first
    [ -z "${E2E_SEARCH_UNTIL:-}" ] || [ "$E2E_SEARCH_UNTIL" -ge "$end" ] || end=$E2E_SEARCH_UNTIL
    E2E_FOUND=
    while :; do
        E2E_FOUND=$(xdotool search "$@" 2>"$err")
        rc=$?
        if [ ! -s "$err" ]; then
            rm -f "$err"
            E2E_SEARCH_ERROR=
            [ "$rc" -eq 0 ] && [ -n "$E2E_FOUND" ] || { E2E_FOUND=; return 1; }
            return 0
        fi
        E2E_FOUND=
        E2E_SEARCH_ERROR=$(tr '\n' ' ' <"$err" | tr -s ' ')
        if [ "$SECONDS" -ge "$end" ]; then
            rm -f "$err"
            return 2
        fi
        sleep 0.02
    done
}

# e2e_windows: lists the visible windows that have a title, one "ID pid PID "TITLE"" a line, and
# how many more there are without one, for a failure's message.
e2e_windows() {
    local id name untitled=0
    for id in $(e2e_search --onlyvisible --name ''); do
        name=$(xdotool getwindowname "$id" 2>/dev/null)
        if [ -z "$name" ]; then untitled=$((untitled + 1)); continue; fi
        printf '%s pid %s "%s"\n' "$id" "$(xdotool getwindowpid "$id" 2>/dev/null || echo -)" "$name"
    done
    [ "$untitled" -eq 0 ] || echo "and $untitled without a title"
}

# e2e_wait_window TITLE [SECONDS]: waits for a mapped window with exactly this title
# (of the running program, if any), lets its geometry settle, echoes its id. On a timeout it says
# what it waited for, what xdotool last said and which windows there were.
e2e_wait_window() {
    local title=$1 t=${2:-20} re id='' cur prev i
    re="^$(printf '%s' "$title" | sed 's/[][\.*^$(){}?+|/]/\\&/g')\$"
    # only the program started last: a window of an earlier run may linger
    local only=() of=
    [ -z "$E2E_PROGRAM_PID" ] || { only=(--all --pid "$E2E_PROGRAM_PID"); of=" of pid $E2E_PROGRAM_PID"; }
    local deadline=$((SECONDS + t)) said=
    local E2E_SEARCH_UNTIL=$deadline
    while :; do
        e2e__search --onlyvisible "${only[@]}" --name "$re"
        id=${E2E_FOUND%%$'\n'*}
        [ -z "$E2E_SEARCH_ERROR" ] || said=$E2E_SEARCH_ERROR
        if [ -n "$id" ]; then
            # it may go again before it settles (a window unmapped and mapped anew): then look again
            prev=
            for i in $(seq 40); do
                cur=$(e2e_geometry "$id") || { id=; break; }
                [ "$cur" = "$prev" ] && break
                prev=$cur
                sleep 0.05
            done
            if [ -n "$id" ] && ! e2e_window_gone "$id"; then
                echo "$id"
                return 0
            fi
        fi
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.05
    done
    local seen
    E2E_SEARCH_UNTIL=$((SECONDS + 2))
    seen=$(e2e_windows)
    e2e_log "no window \"$title\"$of within ${t}s${said:+ (xdotool said: $said)}; visible windows:"
    printf '%s\n' "${seen:-  none}" | sed 's/^/    /' >&2
    if [ -n "$E2E_PROGRAM_PID" ] && e2e__gone "$E2E_PROGRAM_PID"; then
        e2e_log "the program is no longer running; its output:"
        sed 's/^/    /' "${E2E_PROGRAM_LOG:-/dev/null}" | tail -20 >&2
    fi
    return 1
}

# e2e_window_gone ID: true once the window no longer exists or is unmapped.
e2e_window_gone() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# e2e_geometry ID: echoes "X Y W H", the client area's origin on the screen and its size.
e2e_geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
        END { if (w == "") exit 1; print x, y, w, h }'
}

# e2e_focus ID: gives the window keyboard focus (there is no window manager).
e2e_focus() {
    local g x y w h
    g=$(e2e_geometry "$1") || return 1
    read -r x y w h <<<"$g"
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# e2e_click X Y [BUTTON]: clicks at screen coordinates.
e2e_click() { xdotool mousemove --sync "$1" "$2" click "${3:-1}"; }

# e2e_close_window ID: what the close box does: sends WM_DELETE_WINDOW to the window.
e2e_close_window() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]
class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(XEvent)]
d = x.XOpenDisplay(None)
if not d:
    sys.exit("cannot open display")
win = int(sys.argv[1], 0)
ev = XEvent()
ev.xclient.type = 33                      # ClientMessage
ev.xclient.window = win
ev.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
ev.xclient.format = 32
ev.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
ev.xclient.data[1] = 0                    # CurrentTime
if not x.XSendEvent(d, win, 0, 0, ctypes.byref(ev)):
    sys.exit("XSendEvent failed")
x.XFlush(d)
x.XCloseDisplay(d)
PY
}

# e2e_shot FILE: screenshot of the whole screen.
e2e_shot() { import -window root "$1"; }

# e2e_crop IN X Y W H OUT
e2e_crop() { convert "$1" -crop "${4}x${5}+${2}+${3}" +repage "$6"; }

# e2e_pixel FILE X Y: echoes the pixel's colour as RRGGBB (hex, upper case).
e2e_pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# e2e_near RRGGBB RRGGBB TOLERANCE: true when every channel differs by at most TOLERANCE.
e2e_near() {
    local a=$1 b=$2 t=$3 i d
    [ ${#a} -eq 6 ] && [ ${#b} -eq 6 ] || return 1
    for i in 0 2 4; do
        d=$((16#${a:i:2} - 16#${b:i:2}))
        [ ${d#-} -le "$t" ] || return 1
    done
}

# e2e_count_colour FILE X Y W H RRGGBB TOLERANCE: echoes how many pixels of the
# rectangle are within TOLERANCE of the colour.
e2e_count_colour() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -alpha set \
        -fuzz "$((100 * $7 / 255))%" -transparent "#$6" -alpha extract \
        -format '%[fx:int((1-mean)*w*h+0.5)]' info:
}

# ---- checks -------------------------------------------------------------------------------

# e2e_check NAME COMMAND...: runs COMMAND; counts a pass if it succeeds.
e2e_check() {
    local name=$1; shift
    if "$@"; then
        E2E_PASSED=$((E2E_PASSED + 1)); echo "ok - $name"
    else
        E2E_FAILED=$((E2E_FAILED + 1)); echo "FAIL - $name"
    fi
}

# e2e_skip NAME REASON
e2e_skip() { E2E_SKIPPED=$((E2E_SKIPPED + 1)); echo "skip - $1: $2"; }

# e2e_skip_all REASON: the test cannot check anything here; ctest reports it as skipped.
e2e_skip_all() {
    echo "skip - $1"
    exit "$E2E_SKIP_CODE"
}

# e2e_finish: prints the closing line; non-zero when anything failed or nothing was checked,
# the skip code when all that was to check was skipped.
e2e_finish() {
    local line="$E2E_PASSED passed, $E2E_FAILED failed"
    [ "$E2E_SKIPPED" -eq 0 ] || line="$line, $E2E_SKIPPED skipped"
    echo "$line"
    if [ "$E2E_FAILED" -eq 0 ] && [ "$E2E_PASSED" -eq 0 ] && [ "$E2E_SKIPPED" -gt 0 ]; then
        return "$E2E_SKIP_CODE"
    fi
    [ "$E2E_FAILED" -eq 0 ] && [ "$E2E_PASSED" -gt 0 ]
}
