// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Bmp16.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

namespace platform {

namespace {

constexpr quint32 BiRgb = 0;
constexpr quint32 BiBitfields = 3;
constexpr int FileHeaderBytes = 14;
constexpr int InfoHeaderBytes = 40;

void put16(QByteArray &out, quint16 v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

} // namespace

bool writeBmp16(QIODevice &device, const QImage &picture)
{
    const bool fiveSixFive = picture.format() == QImage::Format_RGB16;
    if (!fiveSixFive && picture.format() != QImage::Format_RGB555)
        return false;

    const int width = picture.width();
    const int height = picture.height();
    const quint32 masksBytes = fiveSixFive ? 12 : 0;
    const quint32 rowBytes = ((quint32(width) * 16 + 31) / 32) * 4;
    const quint32 dataOffset = FileHeaderBytes + InfoHeaderBytes + masksBytes;
    const quint32 imageBytes = rowBytes * quint32(height);

    QByteArray out;
    out.reserve(int(dataOffset + imageBytes));
    // BITMAPFILEHEADER
    out.append("BM", 2);
    put32(out, dataOffset + imageBytes);
    put32(out, 0);
    put32(out, dataOffset);
    // BITMAPINFOHEADER
    put32(out, InfoHeaderBytes);
    put32(out, quint32(width));
    put32(out, quint32(height)); // positive: rows from the bottom up
    put16(out, 1);               // planes
    put16(out, 16);              // bits per pixel
    put32(out, fiveSixFive ? BiBitfields : BiRgb);
    put32(out, imageBytes);
    put32(out, 3780); // 96 pixels per inch, in pixels per metre
    put32(out, 3780);
    put32(out, 0); // no colour table
    put32(out, 0);
    if (fiveSixFive) {
        put32(out, 0xF800); // red
        put32(out, 0x07E0); // green
        put32(out, 0x001F); // blue
    }

    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const quint16 *>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x)
            put16(out, line[x]);
        for (quint32 pad = quint32(width) * 2; pad < rowBytes; ++pad)
            out.append('\0');
    }
    return device.write(out) == out.size();
}

} // namespace platform
