// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/CoilSignalsWindow.h"

#include "mainwindow/CoilSignalsPainter.h"
#include "platform/ErrorGuard.h"
#include "platform/FileDialogs.h"
#include "platform/Help.h"
#include "platform/OnDemand.h"
#include "platform/PictureFile.h"
#include "platform/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

namespace {

const char *const GeometryKey = "CoilSignals/Geometry"; // as QWidget::saveGeometry gives it
const char *const FileTypeKey = "CoilSignals/FileType";
constexpr int DescriptionDelayMs = 300;

QList<platform::FileType> diagramFileTypes()
{
    return {{CoilSignalsWindow::tr("PNG picture (*.png)"), QStringLiteral("*.png")},
            {CoilSignalsWindow::tr("SVG drawing (*.svg)"), QStringLiteral("*.svg")}};
}

} // namespace

CoilSignalsView::CoilSignalsView(const stepcore::SignalHistory &history, QWidget *parent)
    : QWidget(parent), m_history(history)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setAccessibleName(tr("Timing diagram"));
}

QSize CoilSignalsView::sizeHint() const
{
    return coilsignals::diagramSize(m_history);
}

bool CoilSignalsView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int column = coilsignals::columnAt(m_history, help->pos());
        if (column < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), m_history.describe(column), this,
                               coilsignals::columnRect(m_history, column));
        }
        return true;
    }
    return QWidget::event(event);
}

void CoilSignalsView::historyChanged()
{
    // The row labels change with the mode only.
    if (m_history.mode() == m_mode)
        update(coilsignals::stepArea(m_history));
    else
        update();
}

// The diagram is kept drawn: a repaint after a step draws the new column and moves the
// others, and the widget shows the drawing.
void CoilSignalsView::paintEvent(QPaintEvent *)
{
    m_canvas.update(m_history, devicePixelRatioF());
    m_mode = m_history.mode();
    QPainter painter(this);
    m_canvas.show(painter);
}

CoilSignalsWindow::CoilSignalsWindow(const stepcore::SignalHistory &history, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), m_history(history), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("CoilSignalsWindow"));
    setWindowTitle(tr("Coil Signals"));
    setAccessibleName(tr("Coil Signals"));
    setProperty(platform::HelpContextProperty, CoilSignalsHelpContext);
    // The program ends with its main window, whether or not this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_view = new CoilSignalsView(history, this);
    // Smaller than the diagram only where the screen has no more room beside the main
    // window: the diagram then scrolls.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_view);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    layout->addWidget(scroll);

    QMenu *menu = bar->addMenu(tr("&Diagram"));
    m_save = menu->addAction(tr("&Save as..."));
    m_save->setShortcut(QKeySequence::Save);
    m_copy = menu->addAction(tr("&Copy"));
    m_copy->setShortcut(QKeySequence::Copy);
    m_view->addAction(m_save);
    m_view->addAction(m_copy);
    connect(m_save, &QAction::triggered, this, [this] { platform::guarded(this, [this] { saveAs(); }); });
    connect(m_copy, &QAction::triggered, this, [this] { platform::guarded(this, [this] { copy(); }); });

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [] { platform::HelpContext(CoilSignalsHelpContext); });

    m_describe = new QTimer(this);
    m_describe->setSingleShot(true);
    m_describe->setInterval(DescriptionDelayMs);
    connect(m_describe, &QTimer::timeout, this, &CoilSignalsWindow::updateDescription);
    updateDescription();
}

void CoilSignalsWindow::historyChanged()
{
    if (!isVisible())
        return;
    if (!m_sized || m_history.mode() != m_mode) {
        m_sized = true;
        m_mode = m_history.mode();
        m_view->updateGeometry();
        fitToDiagram();
    }
    m_view->historyChanged();
    if (!m_describe->isActive())
        m_describe->start();
}

QSize CoilSignalsWindow::sizeHint() const
{
    const QWidget *bar = layout()->menuBar();
    return m_view->sizeHint() + QSize(0, bar ? bar->sizeHint().height() : 0);
}

// The window takes the diagram's size, and never more; made smaller (to fit beside the
// main window, or by the user) it keeps its size while the diagram still fills it.
void CoilSignalsWindow::fitToDiagram()
{
    const bool whole = size() == maximumSize();
    setMaximumSize(sizeHint());
    if (whole)
        resize(sizeHint());
}

void CoilSignalsWindow::updateDescription()
{
    const int n = m_history.count();
    setAccessibleDescription(n ? m_history.describe(n - 1) : tr("No steps yet"));
}

QImage CoilSignalsWindow::picture(qreal scale) const
{
    const QSize size = coilsignals::diagramSize(m_history);
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    coilsignals::paintDiagram(painter, m_history);
    return image;
}

QByteArray CoilSignalsWindow::svg() const
{
    // Qt SVG comes with the module, loaded on the first use.
    return platform::onDemand().svg(
        coilsignals::diagramSize(m_history), tr("Coil Signals"),
        [this](QPainter &painter) { coilsignals::paintDiagram(painter, m_history); });
}

void CoilSignalsWindow::saveAs()
{
    QSettings settings;
    platform::SavePictureRequest request;
    request.fileTypes = diagramFileTypes();
    request.fileTypeIndex = qBound(0, settings.value(QLatin1String(FileTypeKey)).toInt(), 1);
    request.fileName =
        request.fileTypeIndex == 1 ? QStringLiteral("CoilSignals.svg") : QStringLiteral("CoilSignals.png");
    const platform::SavePictureAnswer answer = platform::savePictureDialog(this, request);
    if (!answer.accepted || answer.fileName.isEmpty())
        return;
    settings.setValue(QLatin1String(FileTypeKey), answer.fileTypeIndex);

    // The name's own extension decides the format. The picture writer refuses what is no
    // regular file and keeps the old file when the new one cannot be written whole; it
    // throws the error to show.
    platform::writePngOrSvgFile(
        answer.fileName, answer.fileTypeIndex, [this] { return picture(devicePixelRatioF()); },
        [this] { return svg(); });
}

void CoilSignalsWindow::copy()
{
    // Ours until the clipboard takes it: an SVG that cannot be made (no module) drops it.
    auto data = std::make_unique<QMimeData>();
    data->setImageData(picture(devicePixelRatioF()));
    data->setData(QStringLiteral("image/svg+xml"), svg());
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void CoilSignalsWindow::placeFirstTime()
{
    m_placed = true;
    // Where it was left, or beside the main window; as large as the diagram, as far as the
    // screen has room.
    platform::restoreOrPlaceBeside(this, QSettings().value(QLatin1String(GeometryKey)).toByteArray(),
                                   m_mainWindow, sizeHint());
}

void CoilSignalsWindow::open()
{
    if (!m_placed)
        placeFirstTime();
    show();
    raise();
}

void CoilSignalsWindow::showEvent(QShowEvent *event)
{
    m_sized = false;
    historyChanged();
    QWidget::showEvent(event);
}

// Also when the program ends with the window open: the main window takes it along
// without hiding it first.
CoilSignalsWindow::~CoilSignalsWindow()
{
    if (isVisible())
        savePosition();
}

void CoilSignalsWindow::savePosition()
{
    QSettings().setValue(QLatin1String(GeometryKey), saveGeometry());
}

void CoilSignalsWindow::hideEvent(QHideEvent *event)
{
    savePosition();
    QWidget::hideEvent(event);
}

void CoilSignalsWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}
