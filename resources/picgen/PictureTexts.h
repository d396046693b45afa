// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

namespace picgen {

// The pictures' captions in one language, read from its translation file (Qt Linguist,
// translations/stepmotor_<language>.ts) at build time.
struct PictureTexts {
    QString language;                     // its ISO 639 code, from the file's name
    QHash<QString, QString> translations; // English text -> translation
};

// Reads the finished translations of the context "Pictures" from the translation file
// `path`, whose name ends in "_<language>.ts". False, with the reason in `error`, when
// the file cannot be read or its name names no language.
bool readPictureTexts(const QString &path, PictureTexts *texts, QString *error);

} // namespace picgen
