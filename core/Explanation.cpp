#include "Explanation.h"

#include <cerrno>
#include <iconv.h>

namespace stepcore {

namespace {

class Iconv
{
public:
    Iconv() : m_cd(iconv_open("UTF-16LE", "WINDOWS-1252")) {}
    ~Iconv()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

} // namespace

QString decodeWindows1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    Iconv cd;
    const char *in = bytes.constData();
    size_t inLeft = static_cast<size_t>(bytes.size());
    char16_t buffer[4096];
    while (inLeft > 0) {
        char *inPtr = const_cast<char *>(in);
        char *outPtr = reinterpret_cast<char *>(buffer);
        size_t outLeft = sizeof buffer;
        size_t rc = static_cast<size_t>(-1);
        if (cd.valid()) {
            rc = iconv(cd.handle(), &inPtr, &inLeft, &outPtr, &outLeft);
        } else {
            errno = EILSEQ;
        }
        const auto produced = static_cast<qsizetype>((sizeof buffer - outLeft) / sizeof(char16_t));
        out.append(reinterpret_cast<const QChar *>(buffer), produced);
        in = inPtr;
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            // A byte the converter refuses: keep its own code point.
            out.append(QChar(static_cast<unsigned char>(*in)));
            ++in;
            --inLeft;
        }
    }
    out.replace(QChar(0), QChar(0xFFFD));
    return out;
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

QStringList explanationLines(const QByteArray &bytes)
{
    return splitLines(decodeWindows1252(bytes));
}

} // namespace stepcore
