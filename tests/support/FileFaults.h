// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files that make saving go wrong: a FIFO whose reading end the test holds, so that a
// writer that opens it anyway cannot hang the test but fills it instead, and a limit on
// the size of files that fails writes as a full disk does.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO at `path` with its reading end open (not blocking) for as long as the object
// lives. A writer that opens the FIFO gets in at once, and what it writes waits in the
// pipe (made as large as the system allows) for received() to show.
class HeldFifo
{
public:
    explicit HeldFifo(const QString &path)
    {
        const QByteArray native = QFile::encodeName(path);
        if (::mkfifo(native.constData(), 0600) != 0)
            return;
        m_fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd >= 0) {
            constexpr int LargestPipeBytes = 1 << 20;
            ::fcntl(m_fd, F_SETPIPE_SZ, LargestPipeBytes); // at most pipe-max-size; else 64 KiB
        }
    }
    ~HeldFifo()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldFifo(const HeldFifo &) = delete;
    HeldFifo &operator=(const HeldFifo &) = delete;

    bool isValid() const { return m_fd >= 0; }

    // What writers have put into the FIFO so far.
    QByteArray received() const
    {
        QByteArray data;
        char chunk[4096];
        ssize_t n = 0;
        while ((n = ::read(m_fd, chunk, sizeof chunk)) > 0)
            data.append(chunk, int(n));
        return data;
    }

private:
    int m_fd = -1;
};

// A full disk, for as long as the object lives: no file of the process may grow beyond
// `bytes` (the soft limit RLIMIT_FSIZE, with SIGXFSZ ignored), so a write beyond fails
// with EFBIG as it would with ENOSPC on a full filesystem. Creating, renaming and removing
// files still works. The limits and the signal's handling are put back at the end.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes = 0)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &m_previous) != 0)
            return;
        rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FullDisk()
    {
        if (m_active)
            ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool isActive() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
    bool m_active = false;
};
