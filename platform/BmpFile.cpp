#include "BmpFile.h"

#include "ErrorGuard.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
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
    return picture.convertToFormat(QImage::Format_RGB32);
}

void writeBmpFile(const QString &fileName, const QImage &picture, int colourDepth)
{
    const AppError cannotCreate(QStringLiteral("Cannot create file %1").arg(fileName));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreate;
    QImageWriter writer(&file, QByteArrayLiteral("bmp"));
    if (!writer.write(pictureAtDepth(picture, colourDepth))) {
        file.cancelWriting();
        throw cannotCreate;
    }
    if (!file.commit())
        throw cannotCreate;
}

} // namespace platform
