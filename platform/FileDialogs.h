// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QFileDialog;
class QPainter;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace platform {

// One entry of a save dialog's file-type list: the text shown, and the patterns of the
// files it lists, separated by ';' ("*.jpg;*.jpeg").
struct FileType {
    QString description;
    QString patterns;
};

// What the save-picture dialog is opened with.
struct SavePictureRequest {
    QString fileName;          // the name proposed in the name box
    QList<FileType> fileTypes; // in the order shown
    int fileTypeIndex = 0;     // the entry selected when the dialog opens
};

// How the user closed it.
struct SavePictureAnswer {
    bool accepted = false;
    QString fileName;      // the file chosen, exactly as chosen: no extension added
    int fileTypeIndex = 0; // the file-type entry selected when the dialog was closed
};

// Builds, without showing it, Qt's own save dialog (never the desktop's, so it looks and
// behaves the same everywhere) for the request: the file-type list with only the
// descriptions shown, the requested entry selected, the proposed name in the name box,
// no question when the file exists, no extension added to the name, and a preview of the
// selected picture file beside the list. Changing the file type changes only which
// files are listed, never the name typed.
std::unique_ptr<QFileDialog> createSavePictureDialog(QWidget *parent, const SavePictureRequest &request);

// Reads the answer from a dialog built by createSavePictureDialog once it has closed.
SavePictureAnswer savePictureAnswer(const QFileDialog &dialog, const SavePictureRequest &request);

// Shows the save-picture dialog modally and returns the answer.
SavePictureAnswer savePictureDialog(QWidget *parent, const SavePictureRequest &request);

// The seam for tests: while a handler is set it answers every save-picture dialog
// instead of a real one. An empty handler restores the real dialog.
using SavePictureHandler = std::function<SavePictureAnswer(const SavePictureRequest &)>;
void setSavePictureHandler(SavePictureHandler handler);

// Builds, without showing it, the print dialog for `printer`: the choice of printer, its
// settings and the number of copies; no page range, no selection, no printing to a file.
// It lives in the module with Qt Print Support (OnDemand.h): only what links the module
// calls it directly; the program reaches it through printDialog.
std::unique_ptr<QPrintDialog> createPrintDialog(QPrinter &printer, QWidget *parent);

// Starts a print job with `painter` on `printer`, as the print dialog left it. A job that
// cannot be started would otherwise end silently, as if printed: throws AppError saying
// why ("Printing failed: no printer is set up on this computer"). It lives in the module
// with Qt Print Support, as createPrintDialog does.
void beginPrintJob(QPainter &painter, QPrinter &printer);

// Shows the print dialog modally. True on OK, with the printer and settings chosen put
// into `printer`; false when cancelled.
bool printDialog(QWidget *parent, QPrinter &printer);

// The seam for tests: while a handler is set it answers every print dialog instead of a
// real one; it may set up `printer` as the user's choices would. An empty handler
// restores the real dialog.
using PrintDialogHandler = std::function<bool(QPrinter &printer)>;
void setPrintDialogHandler(PrintDialogHandler handler);

} // namespace platform
