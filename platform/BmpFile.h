// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace platform {

// The colour depth in bits per pixel of the screen that shows `widget` (the primary
// screen when it is not shown); 24 when no screen is known.
int displayColourDepth(const QWidget *widget);

// The picture as it is stored at a display colour depth: 24 or 32 bits, true colour
// (written as 24 bits per pixel: a 32-bit display keeps 24 bits of colour and one unused
// byte); 16 bits, five-six-five, and 15 bits, five bits per colour, both written as 16
// bits per pixel; 8 bits or fewer, a colour table of at most 256 entries.
QImage pictureAtDepth(const QImage &picture, int colourDepth);

// Writes `picture` to `fileName` as an uncompressed Windows bitmap (BMP) at the given
// display colour depth, whatever the name's extension, creating or replacing the file
// through the picture writer (writePictureFile in PictureFile.h): a failure leaves neither
// a partial new file nor a damaged old one; a replaced file keeps its permissions; an
// existing name that is not a regular file (after following symbolic links: a device, a
// FIFO) is refused and left untouched. Throws AppError("Cannot create file <fileName>")
// when the file cannot be written.
void writeBmpFile(const QString &fileName, const QImage &picture, int colourDepth);

} // namespace platform
