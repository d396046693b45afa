// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the test process itself uses: processor time, resident memory and its peak, and
// the C library's heap. For tests that hold a piece of work to a bound of time or memory.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>

#include <cstdlib>
#include <malloc.h>
#include <time.h>

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"), or -1 when it cannot be read.
inline qint64 statusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

// Starts a new measurement of the peak resident memory ("VmHWM").
inline void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The processor time the process has used, in seconds.
inline double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Bytes of the C library's heap in use; 0 where another allocator serves the process (a
// sanitizer build), so there is nothing to measure.
//
// The library keeps a few freed small blocks of each size for the calling thread to reuse
// (7 of each size up to 1032 bytes, in steps of 16) and counts them as in use, so how full
// that store happens to be would show as up to some tens of KB kept or given back. It is
// filled before each reading: two readings then differ by what was really kept.
inline qint64 heapInUse()
{
    constexpr int Sizes = 64;
    constexpr int Each = 8;
    // Volatile, so that the compiler cannot leave out blocks that are never used.
    void *volatile blocks[Sizes][Each];
    for (int size = 0; size < Sizes; ++size) {
        for (int i = 0; i < Each; ++i)
            blocks[size][i] = malloc(size_t(24 + 16 * size));
    }
    for (int size = 0; size < Sizes; ++size) {
        for (int i = 0; i < Each; ++i)
            free(blocks[size][i]);
    }
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

// Runs `stretch` `stretches` times and gives the median of what the heap kept over each
// (a one-off step in a single stretch does not decide it); the growth of every stretch is
// written to the log, `what` saying what a stretch did. Stops when the test has failed.
inline qint64 medianHeapKept(int stretches, const char *what, const std::function<void()> &stretch)
{
    QList<qint64> kept;
    qint64 before = heapInUse();
    for (int i = 0; i < stretches; ++i) {
        stretch();
        if (QTest::currentTestFailed())
            return 0;
        const qint64 now = heapInUse();
        kept << now - before;
        before = now;
    }
    QStringList shown;
    for (qint64 bytes : kept)
        shown << QString::asprintf("%+lld", bytes);
    qInfo("heap in use after each %s (bytes): %s", what, qPrintable(shown.join(u' ')));
    std::sort(kept.begin(), kept.end());
    return kept.isEmpty() ? 0 : kept.at(kept.size() / 2);
}
