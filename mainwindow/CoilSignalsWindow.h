// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SignalHistory.h"
#include "mainwindow/CoilSignalsCanvas.h"

#include <QImage>
#include <QWidget>

class QAction;
class QTimer;

// The help context of the coil signals window.
constexpr int CoilSignalsHelpContext = 500;

// The drawing of the timing diagram; a tooltip names the column under the mouse.
class CoilSignalsView : public QWidget
{
    Q_OBJECT
public:
    CoilSignalsView(const stepcore::SignalHistory &history, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The history has a new step or was cleared: repaint what that changes.
    void historyChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const stepcore::SignalHistory &m_history;
    CoilSignalsCanvas m_canvas;
    stepcore::SignalMode m_mode = stepcore::SignalMode::Unipolar; // that of the last repaint
};

// The window "Coil Signals": the timing diagram of the coil signals of the demonstration
// shown, with a small menu to save it as PNG or SVG and to copy it.
class CoilSignalsWindow : public QWidget
{
    Q_OBJECT
public:
    CoilSignalsWindow(const stepcore::SignalHistory &history, QWidget *mainWindow);
    ~CoilSignalsWindow() override;

    // Shows the window: beside the main window the first time, where the user left it
    // afterwards.
    void open();

    // The history has a new step or was cleared: draw it again (while shown).
    void historyChanged();

    // The diagram's whole size with the menu bar: the window's size, and its largest.
    QSize sizeHint() const override;

    // The diagram as a picture, at the given scale (2 for a 200% screen).
    QImage picture(qreal scale = 1.0) const;
    // The diagram as an SVG document.
    QByteArray svg() const;

    // Saves through the save-picture dialog; copies to the clipboard.
    void saveAs();
    void copy();

    CoilSignalsView *view() const { return m_view; }
    QAction *saveAction() const { return m_save; }
    QAction *copyAction() const { return m_copy; }

signals:
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateDescription();
    void savePosition();
    void placeFirstTime();
    void fitToDiagram();

    const stepcore::SignalHistory &m_history;
    QWidget *m_mainWindow;
    CoilSignalsView *m_view;
    QAction *m_save;
    QAction *m_copy;
    QTimer *m_describe; // keeps the accessible description to a few updates a second
    bool m_placed = false;
    bool m_sized = false; // the view has the size of the mode below
    stepcore::SignalMode m_mode = stepcore::SignalMode::Unipolar;
};
