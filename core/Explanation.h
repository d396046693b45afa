#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Explanation files: single-byte text in the Windows-1252 code page, lines ended by
// CR LF, CR or LF.
namespace stepcore {

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined keep their
// own code point (as the system's own conversion does) and a NUL byte becomes U+FFFD,
// since a text control cannot show it.
QString decodeWindows1252(const QByteArray &bytes);

// Splits text into lines at CR LF, CR or LF. A line break at the very end starts no
// further line; an empty text has no lines.
QStringList splitLines(const QString &text);

// The lines of an explanation file's content.
QStringList explanationLines(const QByteArray &bytes);

} // namespace stepcore
