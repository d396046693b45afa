// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureNames.h"

namespace stepcore {

namespace {
// pictureName and storedPictureNames both read this one list of names.
const char *const Stored[] = {
#include "PictureList.inc"
};
constexpr int StoredCount = int(sizeof Stored / sizeof Stored[0]);
// The build fails when the list is shorter than the picture set, so every index below PictureCount
// stays inside it.
static_assert(StoredCount >= PictureCount, "the list starts with the picture set");
} // namespace

QString pictureName(int index)
{
    // Indexes outside 0..25 give an empty name.
    if (index >= 0 && index < PictureCount)
        return QString::fromLatin1(Stored[index]);
    return QString();
}

QString globeFrameName(int frame)
{
    // The frame is not checked against GlobeFrameCount: frame 0 gives "W0".
    return QStringLiteral("W") + QString::number(frame);
}

QStringList storedPictureNames()
{
    QStringList names;
    names.reserve(StoredCount);
    for (const char *name : Stored)
        names.append(QString::fromLatin1(name));
    return names;
}

} // namespace stepcore
