// SPDX-License-Identifier: GPL-3.0-or-later
// picgen_icons: draws the program icon at every size of the desktop's icon theme.
//
//   picgen_icons <icon name> <output folder> <scalable icon (SVG)>
//
// writes <output folder>/<N>x<N>/apps/<icon name>.png for each size N, laid out as the
// hicolor theme's folders are, and copies the scalable icon to scalable/apps/<icon name>.svg.
// The small sizes are the window icon's design in crisp pixels; the large ones are rendered
// from the scalable icon.
#include "ProgramIcon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QImage rendered(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool makeFolder(const QDir &out, const QString &folder)
{
    if (out.mkpath(folder))
        return true;
    std::fprintf(stderr, "picgen_icons: cannot create %s\n", qPrintable(out.filePath(folder)));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: picgen_icons <icon name> <output folder> <scalable icon>\n");
        return 2;
    }
    // QSvgRenderer draws with QPainter, which needs no display: the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString scalable = QString::fromLocal8Bit(argv[3]);
    QSvgRenderer renderer(scalable);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "picgen_icons: cannot read the scalable icon %s\n", qPrintable(scalable));
        return 1;
    }
    for (const int size : picgen::desktopIconSizes()) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!makeFolder(out, folder))
            return 1;
        const QString path = out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        const QImage icon =
            size >= picgen::SmallestScalableIconSize ? rendered(renderer, size) : picgen::programIcon(size);
        if (!icon.save(path, "PNG")) {
            std::fprintf(stderr, "picgen_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString folder = QStringLiteral("scalable/apps");
    const QString copy = out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".svg"));
    if (!makeFolder(out, folder))
        return 1;
    QFile::remove(copy); // QFile::copy leaves a file that is there alone
    if (!QFile::copy(scalable, copy)) {
        std::fprintf(stderr, "picgen_icons: cannot write %s\n", qPrintable(copy));
        return 1;
    }
    return 0;
}
