// SPDX-License-Identifier: GPL-3.0-or-later
// xwatch: starts a program on the X display and watches it from outside with the X
// DAMAGE extension, without slowing it: the time from exec to the first painted
// window, the period of the repaints it makes on a timer, its CPU time and peak RSS.
//
//   xwatch [--then CMD] [--ticks N] [--settle SECONDS] [--gap MS] [--timeout SECONDS]
//          [--nominal MS] [--other] -- PROGRAM ARGS...
//
// After the first paint, the watched window gets the input focus and CMD runs (for
// example "xdotool key p"). With --ticks, it then counts repaints: damage events less
// than --gap ms apart are one repaint. They are the first painted window's, or with
// --other those of the program's other windows (one it opened later, as the motor lab).
// With --settle, it waits that long before reading the peak RSS. It prints one
// "key=value" line per figure and ends the program.
#define _GNU_SOURCE
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static long peakRssKb(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    long kb = -1;
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

// User plus system CPU time of the process, in seconds.
static double cpuSeconds(pid_t pid)
{
    char path[64], buf[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    const char *p = strrchr(buf, ')');
    unsigned long ut = 0, st = 0;
    if (!p || sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &ut, &st) != 2)
        return -1;
    return (double)(ut + st) / sysconf(_SC_CLK_TCK);
}

static int cmpDouble(const void *a, const void *b)
{
    double x = *(const double *)a, y = *(const double *)b;
    return x < y ? -1 : x > y;
}

int main(int argc, char **argv)
{
    const char *then = NULL;
    int ticks = 0;
    double settle = 0, gapMs = 20, timeout = 120, nominal = 0;
    int other = 0;
    int i = 1;
    for (; i < argc; ++i) {
        if (!strcmp(argv[i], "--")) {
            ++i;
            break;
        }
        if (!strcmp(argv[i], "--other")) {
            other = 1;
            continue;
        }
        if (i + 1 >= argc)
            break;
        if (!strcmp(argv[i], "--then"))
            then = argv[++i];
        else if (!strcmp(argv[i], "--ticks"))
            ticks = atoi(argv[++i]);
        else if (!strcmp(argv[i], "--settle"))
            settle = atof(argv[++i]);
        else if (!strcmp(argv[i], "--gap"))
            gapMs = atof(argv[++i]);
        else if (!strcmp(argv[i], "--timeout"))
            timeout = atof(argv[++i]);
        else if (!strcmp(argv[i], "--nominal"))
            nominal = atof(argv[++i]);
        else
            break;
    }
    if (i >= argc) {
        fprintf(stderr, "usage: xwatch [--then CMD] [--ticks N] [--settle S] [--gap MS] "
                        "[--timeout S] [--nominal MS] [--other] -- PROGRAM ARGS...\n");
        return 2;
    }

    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "xwatch: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        fprintf(stderr, "xwatch: the X server has no DAMAGE extension\n");
        return 1;
    }
    xcb_damage_query_version_reply_t *ver =
        xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL);
    free(ver);
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const double t0 = now();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[i], argv + i);
        _exit(127);
    }

    int fd = xcb_get_file_descriptor(c);
    double firstPaint = -1;
    xcb_window_t painted = 0;
    int counting = 0, seen = 0, capacity = ticks > 0 ? ticks + 1 : 1;
    double *tickAt = calloc((size_t)capacity, sizeof(double));
    double last = -1, cpuStart = 0, countStart = 0;
    int status = 0, exited = 0;

    while (!exited) {
        if (now() - t0 > timeout) {
            fprintf(stderr, "xwatch: timed out\n");
            break;
        }
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = 1;
            break;
        }
        struct pollfd p = {fd, POLLIN, 0};
        xcb_generic_event_t *ev = xcb_poll_for_event(c);
        if (!ev) {
            if (xcb_connection_has_error(c))
                break;
            poll(&p, 1, 50);
            continue;
        }
        const double t = now();
        const uint8_t type = ev->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_create_notify_event_t *cn = (const xcb_create_notify_event_t *)ev;
            xcb_damage_damage_t d = xcb_generate_id(c);
            xcb_damage_create(c, d, cn->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(c);
        } else if (type == ext->first_event + XCB_DAMAGE_NOTIFY) {
            const xcb_damage_notify_event_t *dn = (const xcb_damage_notify_event_t *)ev;
            if (firstPaint < 0) {
                firstPaint = t - t0;
                painted = dn->drawable;
                printf("first_paint_s=%.6f\n", firstPaint);
                fflush(stdout);
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, painted, XCB_CURRENT_TIME);
                xcb_flush(c);
                if (then) {
                    usleep(300000); // let the first frame settle before giving input
                    if (system(then) != 0)
                        fprintf(stderr, "xwatch: %s failed\n", then);
                }
                if (ticks > 0) {
                    counting = 1;
                    cpuStart = cpuSeconds(pid);
                    countStart = now();
                } else {
                    free(ev);
                    break;
                }
            } else if (counting && (dn->drawable == painted) != other) {
                if (last < 0 || (t - last) * 1000 > gapMs) {
                    tickAt[seen++] = t;
                    if (seen == capacity) {
                        const double cpu = cpuSeconds(pid) - cpuStart;
                        printf("cpu_percent=%.4f\n", 100 * cpu / (t - countStart));
                        free(ev);
                        break;
                    }
                }
                last = t;
            }
        }
        free(ev);
    }

    if (seen > 2) {
        const int n = seen - 1;
        double *period = malloc((size_t)n * sizeof(double));
        for (int k = 0; k < n; ++k)
            period[k] = (tickAt[k + 1] - tickAt[k]) * 1000;
        qsort(period, (size_t)n, sizeof(double), cmpDouble);
        const double mean = (tickAt[seen - 1] - tickAt[0]) * 1000 / n;
        // The least-squares period over every tick; drift is how far the ticks fall
        // behind (or run ahead of) the nominal period, in ms per 1,000 ticks.
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (int k = 0; k < seen; ++k) {
            const double y = (tickAt[k] - tickAt[0]) * 1000;
            sx += k;
            sy += y;
            sxx += (double)k * k;
            sxy += k * y;
        }
        const double fit = (seen * sxy - sx * sy) / (seen * sxx - sx * sx);
        const int p99 = (99 * n + 99) / 100 - 1; // the 99th percentile, nearest rank
        printf("ticks=%d\nperiod_ms_mean=%.4f\nperiod_ms_median=%.4f\n"
               "period_ms_min=%.4f\nperiod_ms_p99=%.4f\nperiod_ms_max=%.4f\nperiod_ms_fit=%.4f\n",
               seen, mean, period[n / 2], period[0], period[p99], period[n - 1], fit);
        if (nominal > 0)
            printf("drift_ms_per_1000=%.3f\n", (fit - nominal) * 1000);
        free(period);
    } else if (ticks > 0) {
        fprintf(stderr, "xwatch: saw %d repaints\n", seen);
    }
    if (!exited && settle > 0)
        usleep((useconds_t)(settle * 1e6));
    if (!exited) {
        printf("peak_rss_kb=%ld\n", peakRssKb(pid));
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    free(tickAt);
    xcb_disconnect(c);
    return firstPaint < 0 ? 1 : 0;
}
