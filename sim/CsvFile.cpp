// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/CsvFile.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

namespace {

// The temporary file a signal handler removes: a fixed buffer, read by the handler.
constexpr std::size_t MaxPathBytes = 4096;
char pendingTemporary[MaxPathBytes] = {};
volatile std::sig_atomic_t pendingSet = 0;

extern "C" void removePendingAndExit(int signal)
{
    if (pendingSet)
        ::unlink(pendingTemporary);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void watchSignals()
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        std::signal(signal, removePendingAndExit);
}

std::string reason(int error)
{
    return std::strerror(error);
}

// "cannot write 'path': why", in the user's language.
std::string cannotWrite(const std::string &path, const QString &why)
{
    return QCoreApplication::translate("stepmotor-sim", "cannot write '%1': %2")
        .arg(QString::fromStdString(path), why)
        .toStdString();
}

} // namespace

CsvFile::~CsvFile()
{
    discard();
}

std::string CsvFile::open(const std::string &path)
{
    m_path = path;
    if (path == "-") {
        m_toStdout = true;
        m_stream = stdout;
        return {};
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return cannotWrite(path, QCoreApplication::translate("stepmotor-sim", "not a regular file"));
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    if (pattern.size() >= MaxPathBytes)
        return cannotWrite(path, QCoreApplication::translate("stepmotor-sim", "the name is too long"));
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return cannotWrite(path, QString::fromLocal8Bit(reason(errno)));
    // The finished file gets the modes a new file of the user gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    m_temporary = pattern;
    std::memcpy(pendingTemporary, pattern.c_str(), pattern.size() + 1);
    pendingSet = 1;
    watchSignals();
    m_stream = ::fdopen(fd, "w");
    if (!m_stream) {
        const int error = errno;
        ::close(fd);
        discard();
        return cannotWrite(path, QString::fromLocal8Bit(reason(error)));
    }
    return {};
}

std::string CsvFile::commit()
{
    if (m_toStdout) {
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            return QCoreApplication::translate("stepmotor-sim", "cannot write to standard output")
                .toStdString();
        return {};
    }
    if (!m_stream)
        return QCoreApplication::translate("stepmotor-sim", "cannot write '%1'")
            .arg(QString::fromStdString(m_path))
            .toStdString();
    bool written = std::fflush(m_stream) == 0 && !std::ferror(m_stream);
    int error = errno;
    if (std::fclose(m_stream) != 0 && written) {
        written = false;
        error = errno;
    }
    m_stream = nullptr;
    if (written && std::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        discard();
        return cannotWrite(m_path, QString::fromLocal8Bit(reason(error)));
    }
    pendingSet = 0;
    m_temporary.clear();
    return {};
}

void CsvFile::discard()
{
    if (m_stream && !m_toStdout)
        std::fclose(m_stream);
    m_stream = nullptr;
    if (!m_temporary.empty()) {
        pendingSet = 0;
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

} // namespace sim
