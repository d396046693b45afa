// SPDX-License-Identifier: GPL-3.0-or-later
// picgen: draws every picture of the program, writes each as a PNG file and all of
// them as one pack of raw pixels that the program embeds.
//
//   picgen <land mask file> <output folder> <pack file> [<translation file>...]
//
// A picture whose captions read otherwise in the language of a translation file
// (translations/stepmotor_<language>.ts) is drawn again in that language, and stored and
// written beside it as "<name>@<language>" ("Translator@de").
#include "Captions.h"
#include "PictureTexts.h"
#include "Pictures.h"
#include "core/PictureNames.h"
#include "resources/PicturePack.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

bool writePack(const std::vector<picgen::NamedPicture> &all, const QString &path)
{
    using namespace stepres::pack;
    QByteArray out;
    Header header{};
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.count = std::uint32_t(all.size());
    out.append(reinterpret_cast<const char *>(&header), sizeof header);

    std::vector<Entry> entries(all.size());
    std::uint32_t offset = sizeof(Header) + std::uint32_t(sizeof(Entry) * all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QByteArray name = all[i].first.toLatin1();
        const QImage &image = all[i].second;
        if (name.size() >= NameSize || image.format() != QImage::Format_RGB32)
            return false;
        Entry &e = entries[i];
        std::memcpy(e.name, name.constData(), std::size_t(name.size()));
        offset = (offset + Alignment - 1) / Alignment * Alignment;
        e.width = image.width();
        e.height = image.height();
        e.bytesPerLine = int(image.bytesPerLine());
        e.format = int(image.format());
        e.offset = offset;
        e.size = std::uint32_t(image.sizeInBytes());
        offset += e.size;
    }
    out.append(reinterpret_cast<const char *>(entries.data()), qsizetype(sizeof(Entry) * entries.size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        out.append(QByteArray(qsizetype(entries[i].offset) - out.size(), '\0'));
        out.append(reinterpret_cast<const char *>(all[i].second.constBits()), qsizetype(entries[i].size));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: picgen <landmask.txt> <output folder> <pack file> [<translation file>...]\n");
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
    picgen::Captions english;
    std::vector<picgen::NamedPicture> all = picgen::pictureSet(english);
    const std::size_t setSize = all.size();
    for (auto &p : picgen::otherPictures(mask))
        all.push_back(std::move(p));
    QStringList errors = english.errors();

    // The pictures drawn must be the list of stored pictures, name for name.
    const QStringList listed = stepcore::storedPictureNames();
    QStringList drawn;
    for (const auto &p : all)
        drawn.append(p.first);
    if (drawn != listed) {
        std::fprintf(stderr, "picgen: the pictures drawn (%s) are not the list (%s)\n",
                     qPrintable(drawn.join(QLatin1Char(' '))), qPrintable(listed.join(QLatin1Char(' '))));
        return 1;
    }

    // The variants, after the pictures of the list.
    for (int i = 4; i < argc; ++i) {
        picgen::PictureTexts texts;
        QString error;
        if (!picgen::readPictureTexts(QString::fromLocal8Bit(argv[i]), &texts, &error)) {
            std::fprintf(stderr, "picgen: %s\n", qPrintable(error));
            return 1;
        }
        picgen::Captions captions(texts.language, texts.translations);
        const std::vector<picgen::NamedPicture> set = picgen::pictureSet(captions);
        errors += captions.errors();
        for (std::size_t k = 0; k < setSize; ++k)
            if (set[k].second != all[k].second)
                all.emplace_back(set[k].first + QLatin1Char('@') + texts.language, set[k].second);
    }
    if (!errors.isEmpty()) {
        std::fprintf(
            stderr,
            "picgen: captions that do not fit their place in the picture, or that the font cannot draw:\n  %s\n",
            qPrintable(errors.join(QStringLiteral("\n  "))));
        return 1;
    }

    for (const auto &[name, image] : all) {
        const QString path = out.filePath(name + QStringLiteral(".png"));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (!writePack(all, QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "picgen: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
