// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpFile.h"

#include "Bmp16.h"
#include "ErrorGuard.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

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
    const AppError cannotCreate(QStringLiteral("Cannot create file %1").arg(fileName));
    // Only a regular file is ours to replace: a device, a FIFO or a socket, reached
    // directly or through a symbolic link, is left alone.
    struct stat existing {};
    const bool replacing = ::stat(QFile::encodeName(fileName).constData(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        throw cannotCreate;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreate;
    // The file that takes the old one's place keeps its permissions and, where allowed, its
    // owner.
    if (replacing) {
        if (::fchmod(file.handle(), existing.st_mode & 07777) != 0) {
            file.cancelWriting();
            throw cannotCreate;
        }
        const int ownerKept = ::fchown(file.handle(), existing.st_uid, existing.st_gid);
        Q_UNUSED(ownerKept) // only root may give the file back to another owner
    }
    const QImage stored = pictureAtDepth(picture, colourDepth);
    // Qt's writer stores 8 and 24 bits per pixel but not 16: those are written by ours.
    const bool written = stored.depth() == 16 ? writeBmp16(file, stored)
                                              : QImageWriter(&file, QByteArrayLiteral("bmp")).write(stored);
    if (!written) {
        file.cancelWriting();
        throw cannotCreate;
    }
    if (!file.commit())
        throw cannotCreate;
}

} // namespace platform
