// SPDX-License-Identifier: GPL-3.0-or-later
// picgen_icons: draws the program icon at every size of the desktop's icon theme.
//
//   picgen_icons <icon name> <output folder>
//
// writes <output folder>/<N>x<N>/apps/<icon name>.png for each size N, laid out as the
// hicolor theme's folders are.
#include "ProgramIcon.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: picgen_icons <icon name> <output folder>\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (const int size : picgen::desktopIconSizes()) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!out.mkpath(folder)) {
            std::fprintf(stderr, "picgen_icons: cannot create %s\n", qPrintable(out.filePath(folder)));
            return 1;
        }
        const QString path = out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!picgen::programIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "picgen_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
