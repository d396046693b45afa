// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace stepcore {

// One text of a Qt Linguist translation file (.ts); a text with plural forms gives one
// message for each form of its translation.
struct TranslationMessage {
    QString context;
    QString source;
    QString translation;
    QString type;    // "unfinished", "vanished", "obsolete" or empty (finished)
    int plural = -1; // of a text with plural forms, the form's index (0 is the one for 1)
};

// Every message of the file, in its order. A character XML cannot hold (the carriage
// return) is written by Linguist as an element <byte value="xd"/> and read as the
// character. On a file that cannot be opened or read, `error` says why, with the file's
// name (and the line), and the messages read so far are returned.
QList<TranslationMessage> readTranslationFile(const QString &path, QString *error);

} // namespace stepcore
