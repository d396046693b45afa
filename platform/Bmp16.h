// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QIODevice;

namespace platform {

// Writes a 16-bit picture (QImage::Format_RGB16 or Format_RGB555) as an uncompressed
// Windows bitmap of 16 bits per pixel: file header, 40-byte information header, rows from
// the bottom up, each padded to whole 32-bit words. Five bits each of red, green and blue
// are stored as plain BI_RGB; five-six-five is stored with its three colour masks after
// the information header (BI_BITFIELDS), as 16-bit displays show it. False when the
// picture has another format or the device refuses the data.
bool writeBmp16(QIODevice &device, const QImage &picture);

} // namespace platform
