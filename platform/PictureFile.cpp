// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureFile.h"

#include "platform/ErrorGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString cannotCreateFileText(const QString &fileName)
{
    return QCoreApplication::translate("platform", "Cannot create file %1")
        .arg(QDir::toNativeSeparators(fileName));
}

QString cannotWriteFileText(const QString &fileName)
{
    return QCoreApplication::translate("platform", "Cannot write the file %1")
        .arg(QDir::toNativeSeparators(fileName));
}

void writePictureFile(const QString &fileName, const FileContent &content)
{
    const AppError cannotCreate(cannotCreateFileText(fileName));
    const AppError cannotWrite(cannotWriteFileText(fileName));
    // Only a regular file is ours to replace: a device, a FIFO or a socket, reached
    // directly or through a symbolic link, is left alone and never opened.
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
    // What is still buffered is written here, and the disk asked to keep it, because
    // commit() looks only at the writes before and would rename a file whose last bytes
    // did not fit on a full disk. A failure removes the temporary file.
    if (!content(file) || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        throw cannotWrite;
    }
    // Closes and renames; a failed close or rename leaves the target as it was and removes
    // the temporary file.
    if (!file.commit())
        throw cannotWrite;
}

void writePngOrSvgFile(QString fileName, int fileTypeIndex, const std::function<QImage()> &png,
                       const std::function<QByteArray()> &svg)
{
    QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        suffix = fileTypeIndex == 1 ? QStringLiteral("svg") : QStringLiteral("png");
        if (QFileInfo(fileName).suffix().isEmpty())
            fileName += QLatin1Char('.') + suffix;
    }
    if (suffix == QLatin1String("svg"))
        writeDataFile(fileName, svg());
    else
        writePngFile(fileName, png());
}

void writePngFile(const QString &fileName, const QImage &picture)
{
    writePictureFile(fileName, [&picture](QIODevice &device) {
        return QImageWriter(&device, QByteArrayLiteral("png")).write(picture);
    });
}

void writeDataFile(const QString &fileName, const QByteArray &data)
{
    writePictureFile(fileName, [&data](QIODevice &device) { return device.write(data) == data.size(); });
}

} // namespace platform
