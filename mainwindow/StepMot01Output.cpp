// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/StepMot01Output.h"
#include "mainwindow/StepMot01.h"

#include "core/PrintRect.h"
#include "platform/BmpFile.h"
#include "platform/FileDialogs.h"
#include "platform/OnDemand.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVariant>

// Save as BMP and Print Demo: the window picture to a BMP file, or on one printed page.

namespace {

// What the two dialogs keep between commands, held on the window that shows them: the
// file-type entry of the last confirmed save, and the printer chosen last.
const char *const SavePictureFileTypeProperty = "SavePictureDialog1.fileType";
const char *const PrintDialogPrinterProperty = "PrintDialog1.printer";

const QString PrintCopyName = QStringLiteral("Test.bmp");

} // namespace

namespace stepoutput {

QList<platform::FileType> pictureFileTypes()
{
    return {
        {QCoreApplication::translate("TStepperMotorForm", "All (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)"),
         QStringLiteral("*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf")},
        {QCoreApplication::translate("TStepperMotorForm", "JPEG Image File (*.jpg)"),
         QStringLiteral("*.jpg")},
        {QCoreApplication::translate("TStepperMotorForm", "JPEG Image File (*.jpeg)"),
         QStringLiteral("*.jpeg")},
        {QCoreApplication::translate("TStepperMotorForm", "Bitmaps (*.bmp)"), QStringLiteral("*.bmp")},
        {QCoreApplication::translate("TStepperMotorForm", "Icons (*.ico)"), QStringLiteral("*.ico")},
        {QCoreApplication::translate("TStepperMotorForm", "Enhanced Metafiles (*.emf)"),
         QStringLiteral("*.emf")},
        {QCoreApplication::translate("TStepperMotorForm", "Metafiles (*.wmf)"), QStringLiteral("*.wmf")},
    };
}

QImage windowPicture(QWidget *client)
{
    return client->grab().toImage();
}

QRect printRect(const QPaintDevice &page)
{
    const stepcore::PrintEdges e =
        stepcore::printEdges(page.logicalDpiX(), page.logicalDpiY(), page.width(), page.height());
    // The right and bottom edges lie just outside the rectangle.
    return QRect(QPoint(e.left, e.top), QSize(e.right - e.left, e.bottom - e.top));
}

void drawOnPage(QPainter &painter, const QPaintDevice &page, const QImage &picture)
{
    painter.drawImage(printRect(page), picture);
}

} // namespace stepoutput

void TStepperMotorForm::SaveasBMP1Click(QObject *)
{
    platform::SavePictureRequest request;
    request.fileName = DemoName + QStringLiteral(".BMP");
    request.fileTypes = stepoutput::pictureFileTypes();
    request.fileTypeIndex = property(SavePictureFileTypeProperty).toInt();

    const platform::SavePictureAnswer answer = platform::savePictureDialog(this, request);
    if (!answer.accepted)
        return;
    setProperty(SavePictureFileTypeProperty, answer.fileTypeIndex);

    const QImage picture = stepoutput::windowPicture(Client);
    platform::writeBmpFile(answer.fileName, picture, platform::displayColourDepth(this));
}

void TStepperMotorForm::PrintFrom1Click(QObject *)
{
    // The printer, its dialog and the page come from the module with Qt Print Support.
    QImage picture;
    platform::onDemand().printPage(
        this, property(PrintDialogPrinterProperty).toString(),
        [this, &picture](const QString &chosenPrinter) {
            if (!chosenPrinter.isEmpty())
                setProperty(PrintDialogPrinterProperty, chosenPrinter);
            picture = stepoutput::windowPicture(Client);
            platform::writeBmpFile(PrintCopyName, picture, platform::displayColourDepth(this));
        },
        [&picture](QPainter &painter, const QPaintDevice &page) {
            stepoutput::drawOnPage(painter, page, picture);
        });
}
