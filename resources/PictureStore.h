// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLocale>
#include <QString>
#include <QStringList>

// The pictures stored with the program, found by name without regard to case. A picture
// whose captions read otherwise in a language the program is translated into is stored
// once more, drawn in that language, under the name "<name>@<language>" ("Translator@de",
// the language's ISO 639 code).
namespace stepres {

// The named picture, or a null image when the program has none of that name.
QImage loadPicture(const QString &name);

// The named picture as `locale`'s language shows it: the one drawn in that language when
// there is one, else the picture itself (English, and a picture without captions).
QImage loadTranslatedPicture(const QString &name, const QLocale &locale = QLocale());

// The names of every stored picture, in the order of the list of them; the pictures drawn
// in other languages are not among them.
QStringList pictureNames();

} // namespace stepres
