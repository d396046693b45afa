// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoilSignalsWindow.h"

#include "CoilSignalsPainter.h"
#include "ErrorGuard.h"
#include "FileDialogs.h"
#include "Help.h"
#include "OnDemand.h"
#include "PictureFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {

const char *const PositionKey = "CoilSignals/Position";
const char *const FileTypeKey = "CoilSignals/FileType";
constexpr int DescriptionDelayMs = 300;

QList<platform::FileType> diagramFileTypes()
{
    return {{QStringLiteral("PNG picture (*.png)"), QStringLiteral("*.png")},
            {QStringLiteral("SVG drawing (*.svg)"), QStringLiteral("*.svg")}};
}

} // namespace

CoilSignalsView::CoilSignalsView(const stepcore::SignalHistory &history, QWidget *parent)
    : QWidget(parent), m_history(history)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setAccessibleName(QStringLiteral("Timing diagram"));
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
    setWindowTitle(QStringLiteral("Coil Signals"));
    setAccessibleName(QStringLiteral("Coil Signals"));
    setProperty(platform::HelpContextProperty, CoilSignalsHelpContext);
    // The program ends with its main window, whether or not this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_view = new CoilSignalsView(history, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    layout->addWidget(m_view);

    QMenu *menu = bar->addMenu(QStringLiteral("&Diagram"));
    m_save = menu->addAction(QStringLiteral("&Save as..."));
    m_save->setShortcut(QKeySequence::Save);
    m_copy = menu->addAction(QStringLiteral("&Copy"));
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
    }
    m_view->historyChanged();
    if (!m_describe->isActive())
        m_describe->start();
}

void CoilSignalsWindow::updateDescription()
{
    const int n = m_history.count();
    setAccessibleDescription(n ? m_history.describe(n - 1) : QStringLiteral("No steps yet"));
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
        coilsignals::diagramSize(m_history), QStringLiteral("Coil Signals"),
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

    // The name's own extension decides the format; a name without one gets the chosen type's.
    QString fileName = answer.fileName;
    QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        suffix = answer.fileTypeIndex == 1 ? QStringLiteral("svg") : QStringLiteral("png");
        if (QFileInfo(fileName).suffix().isEmpty())
            fileName += QLatin1Char('.') + suffix;
    }
    // The picture writer refuses what is no regular file and keeps the old file when the
    // new one cannot be written whole; it throws the error to show.
    if (suffix == QLatin1String("svg"))
        platform::writeDataFile(fileName, svg());
    else
        platform::writePngFile(fileName, picture(devicePixelRatioF()));
}

void CoilSignalsWindow::copy()
{
    // Ours until the clipboard takes it: an SVG that cannot be made (no module) drops it.
    auto data = std::make_unique<QMimeData>();
    data->setImageData(picture(devicePixelRatioF()));
    data->setData(QStringLiteral("image/svg+xml"), svg());
    QGuiApplication::clipboard()->setMimeData(data.release());
}

QPoint CoilSignalsWindow::besidePosition(const QRect &mainFrame, const QSize &frameSize,
                                         const QRect &available)
{
    constexpr int Gap = 8;
    const int top = qBound(available.top(), mainFrame.top(),
                           qMax(available.top(), available.bottom() + 1 - frameSize.height()));
    if (mainFrame.right() + 1 + Gap + frameSize.width() <= available.right() + 1)
        return QPoint(mainFrame.right() + 1 + Gap, top);
    if (mainFrame.left() - Gap - frameSize.width() >= available.left())
        return QPoint(mainFrame.left() - Gap - frameSize.width(), top);
    const int left = qBound(available.left(), mainFrame.left(),
                            qMax(available.left(), available.right() + 1 - frameSize.width()));
    if (mainFrame.bottom() + 1 + Gap + frameSize.height() <= available.bottom() + 1)
        return QPoint(left, mainFrame.bottom() + 1 + Gap);
    return QPoint(left, qMax(available.top(), available.bottom() + 1 - frameSize.height()));
}

void CoilSignalsWindow::placeFirstTime()
{
    m_placed = true;
    const QVariant saved = QSettings().value(QLatin1String(PositionKey));
    if (saved.isValid()) {
        const QPoint where = saved.toPoint();
        if (QGuiApplication::screenAt(where + QPoint(20, 20))) {
            move(where);
            return;
        }
    }
    QRect mainFrame = m_mainWindow ? m_mainWindow->frameGeometry() : QRect();
    const QScreen *screen = m_mainWindow ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The frame is not known before the window is first shown: reckon with the main
    // window's.
    QMargins frame;
    if (m_mainWindow && m_mainWindow->windowHandle())
        frame = m_mainWindow->windowHandle()->frameMargins();
    const QSize outer = sizeHint() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    move(besidePosition(mainFrame, outer, available));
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
    QSettings().setValue(QLatin1String(PositionKey), pos());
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
