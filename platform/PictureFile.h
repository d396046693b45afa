// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;
class QImage;

namespace platform {

// Puts a file's content on `device`; false when a write failed.
using FileContent = std::function<bool(QIODevice &device)>;

// The one writer of every picture file the program saves (the window's BMP, the diagram's
// PNG and SVG). Creates or replaces `fileName` with what `content` writes. The data goes
// to a temporary file beside it that is renamed into place only when every write, the
// flush and the close succeeded, so a failure (a full disk among others) leaves neither a
// partial new file nor a damaged old one, nor the temporary file; a replaced file keeps
// its permissions and, where allowed, its owner. An existing name that is not a regular
// file (after following symbolic links: a device, a FIFO, a socket, a folder) is refused
// before anything is opened, so a FIFO without a reader cannot hold the program up, and
// is left untouched. Throws AppError(cannotCreateFileText(fileName)) when the file cannot be
// created (refused, or the temporary file not made), AppError(cannotWriteFileText(fileName))
// when a write, the flush, the close or the rename fails.
void writePictureFile(const QString &fileName, const FileContent &content);

// `picture` encoded as PNG, through writePictureFile.
void writePngFile(const QString &fileName, const QImage &picture);

// `data` as it is (an SVG document), through writePictureFile.
void writeDataFile(const QString &fileName, const QByteArray &data);

// A picture saved as PNG or SVG where the save dialog put it: the name's own extension
// (.png or .svg, in any case) decides the format; a name with neither gets the type chosen in
// the dialog (`fileTypeIndex` 0 PNG, 1 SVG), its extension added when it has none. Only the
// format chosen is drawn. Throws as writePictureFile does.
void writePngOrSvgFile(QString fileName, int fileTypeIndex, const std::function<QImage()> &png,
                       const std::function<QByteArray()> &svg);

// The error text of a picture file that could not be created: "Cannot create file <name>".
QString cannotCreateFileText(const QString &fileName);

// The error text of a picture file whose content could not be written whole (a full disk):
// "Cannot write the file <name>".
QString cannotWriteFileText(const QString &fileName);

} // namespace platform
