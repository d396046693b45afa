// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileDialogs.h"

#include <QImage>
#include <QList>
#include <QRect>

class QPaintDevice;
class QPainter;
class QWidget;

// The parts of Save as BMP and Print Demo that stand apart from the window.
namespace stepoutput {

// The file-type list of the save-picture dialog, in the order shown.
QList<platform::FileType> pictureFileTypes();

// The window picture: `client` (the area below the menu bar) rendered from its controls
// into a new bitmap of its size, not copied from the screen.
QImage windowPicture(QWidget *client);

// The print rectangle on `page`, from its pixels per inch and its printable size.
QRect printRect(const QPaintDevice &page);

// Draws `picture` stretched to fill the print rectangle of `page` exactly.
void drawOnPage(QPainter &painter, const QPaintDevice &page, const QImage &picture);

} // namespace stepoutput
