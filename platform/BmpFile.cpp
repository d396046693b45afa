// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BmpFile.h"

#include "platform/Bmp16.h"
#include "platform/PictureFile.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QScreen>
#include <QWidget>

namespace platform {

int displayColourDepth(const QWidget *widget)
{
    QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int depth = screen ? screen->depth() : 0;
    return depth > 0 ? depth : 24;
}

QImage pictureAtDepth(const QImage &picture, int colourDepth)
{
    if (colourDepth <= 8)
        return picture.convertToFormat(QImage::Format_Indexed8);
    if (colourDepth == 15)
        return picture.convertToFormat(QImage::Format_RGB555);
    if (colourDepth == 16)
        return picture.convertToFormat(QImage::Format_RGB16);
    // A 24- or 32-bit display: 24 bits per pixel. A 32-bit display holds 24 bits of
    // colour and one unused byte, so 24 bits keep every colour it shows; Qt's writer
    // stores true colour that way, and every reader of BMP files takes it.
    return picture.convertToFormat(QImage::Format_RGB32);
}

void writeBmpFile(const QString &fileName, const QImage &picture, int colourDepth)
{
    const QImage stored = pictureAtDepth(picture, colourDepth);
    writePictureFile(fileName, [&stored](QIODevice &device) {
        // Qt's writer stores 8 and 24 bits per pixel but not 16: those are written by ours.
        return stored.depth() == 16 ? writeBmp16(device, stored)
                                    : QImageWriter(&device, QByteArrayLiteral("bmp")).write(stored);
    });
}

} // namespace platform
