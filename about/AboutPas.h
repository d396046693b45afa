// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <QPushButton>

#include <vector>

class QLabel;
class QTimer;

// The paint box of the globe: draws the frame it is given straight onto the box and keeps
// no picture of its own.
class TPaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit TPaintBox(QWidget *parent);

    // Draws a picture with its top-left corner at (x, y), opaque and unscaled; a null
    // picture draws nothing.
    void Draw(int x, int y, const QImage &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QPoint m_at;
};

// A push button whose caption starts a fixed distance from its left edge.
class TLeftAlignedButton : public QPushButton
{
    Q_OBJECT
public:
    TLeftAlignedButton(const QString &caption, int textLeft, QWidget *parent);
    void setTextLeft(int textLeft);
    int textLeft() const { return m_textLeft; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_textLeft;
};

// The about box: title, version, credits, maker, the badge and a turning globe.
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *owner = nullptr);
    ~TAboutForm() override;

    // Controls.
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label1 = nullptr;
    TPaintBox *PaintBox1 = nullptr;
    QLabel *Label2 = nullptr;
    TLeftAlignedButton *WorldButton = nullptr;
    QTimer *Timer1 = nullptr;

    // The 16 globe frames W1 to W16, index 0 to 15; owned by the box.
    std::vector<QImage> GlobeFrames;
    // Its remainder by 16 is the index of the next frame to show; 1 to 16.
    int NextFrame = 0;

    // The index in GlobeFrames of the frame drawn last, -1 before the first tick.
    int shownFrame() const { return m_shownFrame; }

    // Handlers.
    void FormCreate(QObject *Sender);
    void FormActivate(QObject *Sender);
    void Timer1Timer(QObject *Sender);
    void WorldButtonClick(QObject *Sender);
    void FormDestroy(QObject *Sender);
    void Label5MouseDown(QObject *Sender);
    void Image2MouseUp(QObject *Sender);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildDesign();
    void scaleToResolution();

    int m_shownFrame = -1;
    bool m_placed = false;
    bool m_activated = false;
};
