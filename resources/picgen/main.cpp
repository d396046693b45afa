// picgen: draws every picture of the program and writes them as PNG files.
//
//   picgen <land mask file> <output folder>
#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: picgen <landmask.txt> <output folder>\n");
        return 2;
    }
    QFile maskFile(QString::fromLocal8Bit(argv[1]));
    if (!maskFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "picgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<QString> mask;
    QTextStream in(&maskFile);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        if (!mask.empty() && line.size() != mask.front().size()) {
            std::fprintf(stderr, "picgen: ragged land mask\n");
            return 1;
        }
        mask.push_back(line);
    }
    if (mask.empty()) {
        std::fprintf(stderr, "picgen: empty land mask\n");
        return 1;
    }

    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "picgen: cannot create %s\n", argv[2]);
        return 1;
    }
    std::vector<picgen::NamedPicture> all = picgen::pictureSet();
    for (auto &p : picgen::otherPictures(mask))
        all.push_back(std::move(p));
    for (const auto &[name, image] : all) {
        const QString path = out.filePath(name + QStringLiteral(".png"));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
