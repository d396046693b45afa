// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QPaintDevice;
class QPainter;
class QPrinter;
class QSize;
class QWidget;

namespace platform {

class HelpViewer;
struct HelpRequest;

// The services built on Qt Help (with Qt Sql), Qt Print Support and Qt SVG. They live in a
// module of the program's own, loaded the first time one of them is used, so that starting
// the program loads none of those libraries. The module links this layer's shared library,
// as the program does, and so uses the same seams (the print dialog, the help cache
// folder): tests answer them as before. It takes nothing from the program.
class OnDemandServices
{
public:
    virtual ~OnDemandServices() = default;

    // Carries out a help request other than HELP_QUIT with the viewer, or with a new viewer
    // owned by `owner` when none is open, and brings it to the front.
    virtual void deliverHelp(QWidget *owner, const HelpRequest &request) = 0;
    // The viewer now open, or nullptr.
    virtual HelpViewer *helpViewer() const = 0;
    // Closes the viewer now open, if any (HELP_QUIT).
    virtual void closeHelp() = 0;

    // Qt's print dialog for `printer` (createPrintDialog), shown modally: true on OK.
    virtual bool execPrintDialog(QWidget *parent, QPrinter &printer) = 0;

    // One printed page: asks for the printer with printDialog, starting from the printer
    // named `printerName` (none: the default one). Once the dialog is accepted, `accepted`
    // runs with the name of the printer chosen (empty when the output is not a printer of
    // the system); then `draw` paints the page. Returns false when the dialog was
    // cancelled; throws AppError with the reason when the job cannot be started.
    virtual bool printPage(QWidget *parent, const QString &printerName,
                           const std::function<void(const QString &chosenPrinter)> &accepted,
                           const std::function<void(QPainter &, const QPaintDevice &)> &draw) = 0;

    // An SVG document of `size` (its view box too) titled `title`, painted by `paint`.
    virtual QByteArray svg(const QSize &size, const QString &title,
                           const std::function<void(QPainter &)> &paint) = 0;
};

// The file name of the module.
inline constexpr char OnDemandModuleName[] = "libstepondemand.so";

// Where the module is looked for, in order, for a program in `programFolder`: the private
// library folder of an installed copy (../lib/<multiarch>/stepmotor), then beside the
// program, as in the build folder.
QStringList onDemandModulePaths(const QString &programFolder);

// The services: the module is loaded on the first call (a process that links the module
// already has them). Throws AppError saying why when it cannot be loaded.
OnDemandServices &onDemand();

// The services if the module is there already, else nullptr; never loads it.
OnDemandServices *onDemandIfLoaded();

// The seam for tests: while `reason` is not empty the module counts as one that cannot be
// loaded: onDemand() throws as it then does, giving this reason, and onDemandIfLoaded()
// gives nullptr. An empty reason gives the module back.
void setOnDemandLoadFailure(const QString &reason);

} // namespace platform
