// SPDX-License-Identifier: GPL-3.0-or-later
// Puts together each demonstration's circuit as the program shows it right after the demonstration
// is chosen, for the help topics: the pictures the set-up draws on the drawing surface, in
// order, then the pictures of its switch boxes (white see-through) and the rotor at its
// start position. Every picture is taken from the generated picture set; nothing is drawn
// anew.
//
//     scenepictures <picture folder> <output folder> [<language>]
//
// writes <help topic>.png for each row of the scene table (uniswitches.png, ...). With a
// language (its ISO 639 code, "de"), a picture drawn in that language ("Translator@de.png")
// is taken where there is one, so that the help of that language shows its captions.

#include "core/Design.h"
#include "core/PictureNames.h"
#include "core/Scenes.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

QImage loadPicture(const QDir &folder, const QString &language, int index)
{
    const QString name = stepcore::pictureName(index);
    QString path = folder.filePath(name + QLatin1Char('@') + language + QStringLiteral(".png"));
    if (language.isEmpty() || !QFileInfo::exists(path))
        path = folder.filePath(name + QStringLiteral(".png"));
    QImage picture(path);
    if (picture.isNull())
        std::fprintf(stderr, "scenepictures: cannot read %s\n", qPrintable(path));
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// White shows the surface beneath, as in the boxes that lie over it.
QImage seeThrough(QImage picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((line[x] & 0xffffff) == 0xffffff)
                line[x] = 0;
    }
    return picture;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: scenepictures <picture folder> <output folder> [<language>]\n");
        return 2;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    QDir output(QString::fromLocal8Bit(argv[2]));
    const QString language = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (!output.mkpath(QStringLiteral(".")))
        return 1;

    for (int i = 0; i < stepcore::DemoCount; ++i) {
        const stepcore::Scene &scene = stepcore::scene(static_cast<stepcore::Demo>(i));
        QImage surface(stepcore::SurfaceRect.size(), QImage::Format_RGB32);
        surface.fill(Qt::white);
        QPainter painter(&surface);
        for (const stepcore::SurfaceDraw &draw : scene.surface) {
            const QImage picture = loadPicture(pictures, language, draw.picture);
            if (picture.isNull())
                return 1;
            painter.drawImage(draw.x, draw.y, picture);
        }
        for (const stepcore::BoxSetup &box : scene.boxes) {
            const QImage picture = loadPicture(pictures, language, box.picture);
            if (picture.isNull())
                return 1;
            const QPoint place = box.place.value_or(stepcore::LampBoxRect.topLeft());
            painter.drawImage(place + stepcore::BoxPictureOffset, seeThrough(picture));
        }
        const QImage rotor = loadPicture(pictures, language, stepcore::PicMot1);
        if (rotor.isNull())
            return 1;
        painter.drawImage(stepcore::RotorBoxRect.topLeft() + stepcore::BoxPictureOffset, rotor);
        painter.end();
        const QString path = output.filePath(scene.helpTopic + QStringLiteral(".png"));
        if (!surface.save(path, "PNG")) {
            std::fprintf(stderr, "scenepictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
