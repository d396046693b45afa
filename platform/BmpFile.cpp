#include "BmpFile.h"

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
    QImageWriter writer(&file, QByteArrayLiteral("bmp"));
    if (!writer.write(pictureAtDepth(picture, colourDepth))) {
        file.cancelWriting();
        throw cannotCreate;
    }
    if (!file.commit())
        throw cannotCreate;
}

} // namespace platform
