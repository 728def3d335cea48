// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

/* bench_mapwait [-i SECONDS] NAME PROGRAM [ARG...]
 * Starts PROGRAM and prints "MS MB_MAP MB_LATER": milliseconds from fork until a top-level
 * window titled NAME is mapped, and the program's peak resident memory (VmHWM) as it maps
 * and about 1.5 s later. With -i, a fourth figure: the times its threads woke in the
 * SECONDS that follow, left alone (voluntary context switches). Then ends the program.
 * Needs an X server without a window manager, so that top-level windows are children of
 * the root window. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// The monotonic clock does not jump when the system time is set, so differences between two calls
// are true durations.
static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void sleep_ms(long ms)
{
    // 1500 ms becomes 1 s and 500000000 ns. When a signal interrupts the sleep, nanosleep stores
    // the rest in t and the loop sleeps on for that.
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) < 0 && errno == EINTR) {
    }
}

static Atom net_wm_name, utf8_string;

/* Windows may vanish under us: ignore errors from looking at them. */
static int ignore_errors(Display *d, XErrorEvent *e)
{
    (void)d;
    (void)e;
    // Xlib ignores the value. What matters is that the handler returns, since the default one ends
    // the process.
    return 0;
}

// Tries the UTF-8 title first, then the older WM_NAME. Xlib puts a zero byte after the property's
// data, so strcmp can read it. The length of 1024 is in 32-bit units, so at most 4096 bytes are
// compared.
static int name_matches(Display *d, Window w, const char *want)
{
    int match = 0;
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char *data = NULL;
    if (XGetWindowProperty(d, w, net_wm_name, 0, 1024, False, utf8_string, &type, &format, &n, &after,
                           &data) == Success &&
        data) {
        match = type == utf8_string && strcmp((char *)data, want) == 0;
        XFree(data);
        if (match)
            return 1;
    }
    char *name = NULL;
    if (XFetchName(d, w, &name) && name) {
        match = strcmp(name, want) == 0;
        XFree(name);
    }
    return match;
}

static int is_viewable(Display *d, Window w)
{
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// Returns -1 if the status file cannot be opened or has no VmHWM line, as when the process has
// ended.
static double hwm_mb(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    double kb = -1;
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %lf kB", &kb) == 1)
            break;
    fclose(f);
    return kb < 0 ? -1 : kb / 1024.0;
}

/* The voluntary context switches of all its threads: each is a sleep, so a wake after it. */
static long wakeups(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR *dir = opendir(path);
    if (!dir)
        return -1;
    long sum = 0;
    struct dirent *e;
    while ((e = readdir(dir))) {
        if (e->d_name[0] == '.')
            continue;
        char status[512]; /* the folder and a name of up to 255 bytes */
        snprintf(status, sizeof status, "%s/%s/status", path, e->d_name);
        FILE *f = fopen(status, "r");
        long n;
        if (!f)
            continue;
        while (fgets(line, sizeof line, f))
            if (sscanf(line, "voluntary_ctxt_switches: %ld", &n) == 1)
                sum += n;
        fclose(f);
    }
    closedir(dir);
    return sum;
}

// Allows 100 waits of 20 ms, about 2 s, for a normal exit before SIGKILL. Waiting for the child
// also reaps it.
static void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid)
            return;
        sleep_ms(20);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

int main(int argc, char **argv)
{
    double idle_s = 0;
    if (argc > 2 && strcmp(argv[1], "-i") == 0) {
        idle_s = atof(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) {
        fprintf(stderr, "usage: bench_mapwait [-i SECONDS] NAME PROGRAM [ARG...]\n");
        return 2;
    }
    const char *want = argv[1];
    const double timeout_ms = 30000, sample_after_ms = 1500;

    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "bench_mapwait: cannot open display\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    net_wm_name = XInternAtom(d, "_NET_WM_NAME", False);
    utf8_string = XInternAtom(d, "UTF8_STRING", False);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    double t0 = now_ms();
    pid_t pid = fork();
    if (pid < 0) {
        perror("fork");
        return 1;
    }
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDOUT_FILENO);
        close(ConnectionNumber(d));
        execvp(argv[2], argv + 2);
        perror("exec");
        _exit(127);
    }

    double mapped = -1;
    while (mapped < 0) {
        while (mapped < 0 && XPending(d)) {
            XEvent ev;
            XNextEvent(d, &ev);
            if (ev.type == CreateNotify) /* to hear of a title set after the map */
                XSelectInput(d, ev.xcreatewindow.window, PropertyChangeMask);
            else if (ev.type == MapNotify && !ev.xmap.override_redirect) {
                if (name_matches(d, ev.xmap.window, want))
                    mapped = now_ms();
            } else if (ev.type == PropertyNotify &&
                       (ev.xproperty.atom == XA_WM_NAME || ev.xproperty.atom == net_wm_name)) {
                if (is_viewable(d, ev.xproperty.window) && name_matches(d, ev.xproperty.window, want))
                    mapped = now_ms();
            }
        }
        if (mapped >= 0)
            break;
        double left = timeout_ms - (now_ms() - t0);
        if (left <= 0 || waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "bench_mapwait: no window \"%s\" mapped\n", want);
            stop(pid);
            return 1;
        }
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        if (poll(&p, 1, left < 100 ? (int)left + 1 : 100) < 0 && errno != EINTR)
            break;
    }

    double elapsed = mapped - t0;
    double at_map = hwm_mb(pid);
    while (now_ms() - mapped < sample_after_ms)
        sleep_ms(10);
    double later = hwm_mb(pid);
    long woke = 0;
    if (idle_s > 0) {
        long before = wakeups(pid);
        sleep_ms((long)(idle_s * 1000));
        woke = wakeups(pid) - before;
    }
    int alive = waitpid(pid, NULL, WNOHANG) == 0;
    stop(pid);
    XCloseDisplay(d);
    if (at_map < 0 || later < 0 || !alive) {
        fprintf(stderr, "bench_mapwait: program ended before its figures were read\n");
        return 1;
    }
    if (idle_s > 0)
        printf("%.1f %.1f %.1f %ld\n", elapsed, at_map, later, woke);
    else
        printf("%.1f %.1f %.1f\n", elapsed, at_map, later);
    return 0;
}
