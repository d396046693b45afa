// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace platform {

// Whether assistive technology such as a screen reader is listening: Qt's
// QAccessible::isActive(), unless a check of the caller's stands in for it (an empty
// check puts Qt's back). Image controls tell it their changes only while it listens.
bool assistiveTechnologyListening();
void setAssistiveTechnologyCheck(std::function<bool()> check);

// An image control with a backing bitmap of its own. The first drawing creates the
// bitmap at the control's size, filled white; drawing copies a picture unscaled and
// opaque at a point, cutting off what falls outside. The control shows its bitmap
// unscaled from its top-left corner. A hidden control keeps its bitmap and drawing into
// it still updates the bitmap. When transparent, white lets whatever lies beneath show
// through and every other colour covers it.
//
// A picture that lies wholly inside the bitmap of an opaque control is not copied at
// once: the control keeps it (Qt's images share their data) and shows it over the
// bitmap, and copies it in only when a later drawing does not cover it; a picture exactly
// the bitmap's size at its corner becomes the bitmap. Later drawings never change the
// pictures drawn.
//
// Clicks follow the usual desktop rule: the left button pressed and released over the
// control gives a click, reported after mouseDown and before mouseUp; the second press of
// a double click gives no click.
class ImageControl : public QWidget, private QAccessible::ActivationObserver
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent = nullptr);
    ~ImageControl() override;

    void setTransparent(bool on);
    bool isTransparent() const { return m_transparent; }

    // Copies `picture` onto the backing bitmap with its top-left corner at (x, y).
    void draw(const QImage &picture, int x, int y);
    // Fills the whole backing bitmap with white.
    void clear();
    // Replaces the bitmap by a picture of the control's design (it is shown as it is).
    void setPicture(const QImage &picture);

    // The backing bitmap with everything drawn so far; null before the first drawing.
    QImage bitmap() const;
    // The cache key of the picture last drawn into the control (0 after clear or
    // setPicture): tells which picture of a set it shows.
    qint64 lastPictureKey() const { return m_lastPictureKey; }

    // What the control is to assistive technology such as a screen reader, asked each
    // time one looks. A control without a provider is decoration and stays out of the
    // accessibility tree.
    struct AccessibleFacts {
        enum class Role { Decoration, Switch, PushButton, Indicator };
        Role role = Role::Decoration;
        QString name;
        QString description;  // for an indicator: its state in words
        QString key;          // the key that works the control, if any
        bool checked = false; // a switch: closed
    };
    using AccessibleProvider = std::function<AccessibleFacts()>;
    void setAccessibleProvider(AccessibleProvider provider);
    AccessibleFacts accessibleFacts() const;

    // What a screen reader's press or toggle does: the click alone, without the
    // mouse-down and mouse-up, on the next turn of the event loop so that the reader
    // does not wait on a box the click may open.
    void press();

    // The least time between two announcements of an indicator's new state; changes in
    // between are gathered into one announcement at the end of the interval. Nothing is
    // announced while no assistive technology listens; one that comes later reads the
    // control's state as it is and hears its next change.
    static constexpr int AnnounceIntervalMs = 500;

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void clicked();
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    // An indicator told assistive technology its new state, as a change of its description
    // (at most once per interval).
    void stateAnnounced(const QString &words);
    // A switch told assistive technology its checked state (closed), as a state change.
    void checkedAnnounced(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool ensureBitmap();
    QRect topRect() const { return QRect(m_topAt, m_top.size()); }
    void settleTop();
    void bitmapChanged(const QRect &area);
    void announceChange();
    void rememberAnnounced();
    void accessibilityActiveChanged(bool active) override;
    void sendAnnouncement();
    void updateOpaque();

    QImage m_bitmap;
    QImage m_top; // the last picture drawn, shown over the bitmap at m_topAt, if any
    QPoint m_topAt;
    QImage m_keyed; // the bitmap with white made see-through, when transparent
    bool m_transparent = false;
    bool m_leftDown = false;
    qint64 m_lastPictureKey = 0;
    AccessibleProvider m_accessibleProvider;
    QTimer m_announceTimer;
    bool m_announcePending = false;
    bool m_announcedKnown = true; // false after changes no one listened to, until one listens
    bool m_announcedChecked = false;
    QString m_announcedState;
};

} // namespace platform
