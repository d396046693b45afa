// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The pictures stored with the program, found by name without regard to case.
namespace stepres {

// The named picture, or a null image when the program has none of that name.
QImage loadPicture(const QString &name);

// The names of every stored picture, in the order of the list of them.
QStringList pictureNames();

} // namespace stepres
