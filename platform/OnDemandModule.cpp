// SPDX-License-Identifier: GPL-3.0-or-later
// The module loaded on first use (see OnDemand.h): the help viewer's requests, the print
// dialog, printing a page and SVG documents. What it needs of the platform layer (the print
// dialog seam, the help cache folder) comes from the layer's shared library, which it links.
#include "platform/ErrorGuard.h"
#include "platform/FileDialogs.h"
#include "platform/Help.h"
#include "platform/HelpViewer.h"
#include "platform/OnDemand.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageRanges>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QSvgGenerator>

namespace platform {

namespace {

// Qt's print dialog (with CUPS) shows its print range and page set under "Options >>",
// enabled, even without the page-range option, and shows them again each time it is
// shown; a range chosen there would drop the job's one page. This one hides that group
// whenever it shows.
class PrintDialogWithoutRange final : public QPrintDialog
{
public:
    PrintDialogWithoutRange(QPrinter &printer, QWidget *parent) : QPrintDialog(&printer, parent) {}

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (auto *range = findChild<QWidget *>(QStringLiteral("gbPrintRange")))
            range->hide();
    }
};

// Why a print job could not be started on `printer`.
QString printFailureReason(const QPrinter &printer)
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty())
        return QCoreApplication::translate("platform", "no printer is set up on this computer");
    if (!printers.contains(printer.printerName()))
        return QCoreApplication::translate("platform", "the printer \"%1\" is not available")
            .arg(printer.printerName());
    return QCoreApplication::translate("platform", "the printer \"%1\" did not accept the job")
        .arg(printer.printerName());
}

void present(HelpViewer *viewer)
{
    if (viewer->isMinimized())
        viewer->showNormal();
    else
        viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

class Services final : public OnDemandServices
{
public:
    void deliverHelp(QWidget *owner, const HelpRequest &request) override
    {
        HelpViewer *viewer = m_viewer;
        if (viewer && viewer->parentWidget() != owner)
            viewer->setParent(owner, Qt::Window);
        if (!viewer) {
            viewer = new HelpViewer(owner);
            viewer->setAttribute(Qt::WA_DeleteOnClose);
            viewer->placeBeside(owner);
            m_viewer = viewer;
        }
        if (viewer->openFile(request.file)) {
            switch (request.command) {
            case HELP_CONTEXT:
                viewer->showContext(static_cast<int>(request.data));
                break;
            case HELP_FORCEFILE:
                viewer->showStartPage();
                break;
            case HELP_FINDER:
                viewer->showContents();
                break;
            case HELP_COMMAND:
                viewer->runMacro(request.macro);
                break;
            default:
                break;
            }
        }
        present(viewer);
    }

    HelpViewer *helpViewer() const override { return m_viewer; }

    void closeHelp() override { delete m_viewer.data(); }

    bool execPrintDialog(QWidget *parent, QPrinter &printer) override
    {
        const std::unique_ptr<QPrintDialog> dialog = createPrintDialog(printer, parent);
        return dialog->exec() == QDialog::Accepted;
    }

    bool printPage(QWidget *parent, const QString &printerName,
                   const std::function<void(const QString &chosenPrinter)> &accepted,
                   const std::function<void(QPainter &, const QPaintDevice &)> &draw) override
    {
        QPrinter printer(QPrinter::HighResolution);
        if (!printerName.isEmpty())
            printer.setPrinterName(printerName);
        if (!printDialog(parent, printer))
            return false;
        accepted(printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString());

        QPainter painter;
        beginPrintJob(painter, printer);
        draw(painter, printer);
        painter.end();
        return true;
    }

    QByteArray svg(const QSize &size, const QString &title,
                   const std::function<void(QPainter &)> &paint) override
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(title);
        {
            QPainter painter(&generator);
            paint(painter);
        }
        return buffer.data();
    }

private:
    QPointer<HelpViewer> m_viewer;
};

} // namespace

void beginPrintJob(QPainter &painter, QPrinter &printer)
{
    if (!painter.begin(&printer))
        throw AppError(
            QCoreApplication::translate("platform", "Printing failed: %1").arg(printFailureReason(printer)));
}

std::unique_ptr<QPrintDialog> createPrintDialog(QPrinter &printer, QWidget *parent)
{
    auto dialog = std::make_unique<PrintDialogWithoutRange>(printer, parent);
    dialog->setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    QPrinter *chosen = &printer;
    // Whatever range the printer held, the job has all its pages (its one page).
    QObject::connect(dialog.get(), &QDialog::accepted, dialog.get(), [chosen] {
        chosen->setPrintRange(QPrinter::AllPages);
        chosen->setPageRanges(QPageRanges());
    });
    return dialog;
}

} // namespace platform

extern "C" Q_DECL_EXPORT platform::OnDemandServices *stepmotor_on_demand_services()
{
    static platform::Services services;
    return &services;
}
