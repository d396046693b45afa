// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Explanation files: plain text, lines ended by CR LF, CR or LF. Files written on this
// system are UTF-8; older files are single-byte text in the Windows-1252 code page.
namespace stepcore {

// The most of an explanation file that is read and shown. Far beyond any real
// explanation, and small enough that even a file of one endless line is laid out at once.
inline constexpr qsizetype ExplanationReadLimit = 256 * 1024;

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined keep their
// own code point (as the system's own conversion does) and a NUL byte becomes U+FFFD,
// since a text control cannot show it.
QString decodeWindows1252(const QByteArray &bytes);

// Decodes an explanation file's bytes: as UTF-8, a leading byte order mark dropped, when
// they are valid UTF-8; as Windows-1252 otherwise. `complete` false says the bytes are the
// start of a longer file: a character cut off at their end is then left out instead of
// making the whole text invalid UTF-8. A NUL byte becomes U+FFFD.
QString decodeExplanation(const QByteArray &bytes, bool complete = true);

// Reads the start of the regular file at `path`: all of it up to ExplanationReadLimit, and
// a little more (at most a block of 4 KiB) when there is more, so that the caller sees so. False, without
// waiting, when the file cannot be opened or read or is no regular file (a FIFO, a device).
bool readExplanationFile(const QString &path, QByteArray &content);

// Splits text into lines at CR LF, CR or LF. A line break at the very end starts no
// further line; an empty text has no lines.
QStringList splitLines(const QString &text);

// The longest run of characters without white space that is laid out as one word.
inline constexpr qsizetype LongestWord = 400;

// Puts an invisible break opportunity (U+200B, zero width space) after every LongestWord
// characters of a run without white space. Such a word is broken anywhere to fit the
// width in any case; the breaks keep the text control from searching the whole of an
// endless word again for every line it lays out.
QString breakLongWords(const QString &text);

// The lines of an explanation file's content. Of content longer than
// ExplanationReadLimit only the start is used: up to the last line end within the limit,
// or the whole limit when it holds no line end.
QStringList explanationLines(const QByteArray &bytes);

} // namespace stepcore
