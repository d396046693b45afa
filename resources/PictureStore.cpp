// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/PictureStore.h"

#include "resources/PicturePack.h"

#include <QHash>

#include <cstring>
#include <vector>

// The pack, embedded by PicturePackData.cpp.
extern "C" const unsigned char stepmotor_picture_pack[];
extern "C" const unsigned char stepmotor_picture_pack_end[];

namespace stepres {

namespace {

// Between a picture's name and the language it is drawn in.
constexpr QLatin1Char VariantMark('@');

// Every stored picture, looked up by its case-folded name; built once, on first use.
// The images share the embedded pixels, read-only; only an image whose pixels are not
// aligned for QImage is copied.
struct Store {
    std::vector<QString> names;
    QHash<QString, QImage> byName;

    Store()
    {
        const uchar *data = stepmotor_picture_pack;
        const qint64 size = stepmotor_picture_pack_end - stepmotor_picture_pack;
        if (size < qint64(sizeof(pack::Header)))
            return;
        pack::Header header;
        std::memcpy(&header, data, sizeof header);
        if (std::memcmp(header.magic, pack::Magic, sizeof pack::Magic) != 0 ||
            qint64(sizeof header) + qint64(header.count) * qint64(sizeof(pack::Entry)) > size)
            return;
        byName.reserve(int(header.count));
        for (std::uint32_t i = 0; i < header.count; ++i) {
            pack::Entry e;
            std::memcpy(&e, data + sizeof header + i * sizeof e, sizeof e);
            e.name[pack::NameSize - 1] = '\0';
            if (qint64(e.offset) + qint64(e.size) > size || e.width <= 0 || e.height <= 0 ||
                qint64(e.bytesPerLine) * e.height > qint64(e.size))
                continue;
            const uchar *bits = data + e.offset;
            QImage image(bits, e.width, e.height, e.bytesPerLine, QImage::Format(e.format));
            if (reinterpret_cast<quintptr>(bits) % alignof(quint32) != 0)
                image = image.copy();
            const QString name = QString::fromLatin1(e.name);
            if (!name.contains(VariantMark))
                names.push_back(name);
            byName.insert(name.toCaseFolded(), image);
        }
    }
};

const Store &store()
{
    static const Store s;
    return s;
}

} // namespace

QStringList pictureNames()
{
    const Store &s = store();
    return QStringList(s.names.begin(), s.names.end());
}

QImage loadPicture(const QString &name)
{
    return store().byName.value(name.toCaseFolded());
}

QImage loadTranslatedPicture(const QString &name, const QLocale &locale)
{
    const QHash<QString, QImage> &byName = store().byName;
    const QString variant = name + VariantMark + QLocale::languageToCode(locale.language());
    const auto found = byName.constFind(variant.toCaseFolded());
    return found != byName.constEnd() ? found.value() : byName.value(name.toCaseFolded());
}

} // namespace stepres
