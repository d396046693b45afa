// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Explanation.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stepcore {

QString decodeWindows1252(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    // Without the system's code page tables, Latin-1 differs only in 0x80 to 0x9F.
    QString out = decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
    out.replace(QChar(0), QChar(0xFFFD));
    return out;
}

QString decodeExplanation(const QByteArray &bytes, bool complete)
{
    // A stateful decoder keeps a character cut off at the end for more input that never
    // comes, instead of counting it an error.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        complete ? QStringDecoder::Flag::Stateless : QStringDecoder::Flag::Default);
    QString out = utf8.decode(bytes);
    if (utf8.hasError())
        return decodeWindows1252(bytes);
    out.replace(QChar(0), QChar(0xFFFD));
    return out;
}

bool readExplanationFile(const QString &path, QByteArray &content)
{
    // Opened without waiting, so that a FIFO put in place after the caller looked is
    // refused here instead of blocking the window.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    QByteArray bytes;
    if (ok) {
        // Whole blocks: some kernel files (such as a process's page map) refuse other reads.
        constexpr qsizetype Block = 4096;
        bytes.resize(ExplanationReadLimit + Block);
        qsizetype got = 0;
        while (got <= ExplanationReadLimit) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(Block));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        bytes.truncate(got);
    }
    ::close(fd);
    if (ok)
        content = bytes;
    return ok;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString breakLongWords(const QString &text)
{
    const QChar zeroWidthSpace(0x200B);
    QString out;
    out.reserve(text.size() + text.size() / LongestWord);
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c.isSpace() || c == zeroWidthSpace) {
            run = 0;
        } else {
            // Never between the two halves of a character outside the basic plane.
            if (run >= LongestWord && !c.isLowSurrogate()) {
                out.append(zeroWidthSpace);
                run = 0;
            }
            ++run;
        }
        out.append(c);
    }
    return out;
}

QStringList explanationLines(const QByteArray &bytes)
{
    if (bytes.size() <= ExplanationReadLimit)
        return splitLines(decodeExplanation(bytes));
    const QByteArray start = bytes.left(ExplanationReadLimit);
    const qsizetype lastEnd = qMax(start.lastIndexOf('\n'), start.lastIndexOf('\r'));
    if (lastEnd < 0)
        return splitLines(decodeExplanation(start, false));
    return splitLines(decodeExplanation(start.left(lastEnd + 1)));
}

} // namespace stepcore
