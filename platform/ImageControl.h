#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

// An image control with a backing bitmap of its own. The first drawing creates the
// bitmap at the control's size, filled white; drawing copies a picture unscaled and
// opaque at a point, cutting off what falls outside. The control shows its bitmap
// unscaled from its top-left corner. A hidden control keeps its bitmap and drawing into
// it still updates the bitmap. When transparent, white lets whatever lies beneath show
// through and every other colour covers it.
//
// Clicks follow the usual desktop rule: the left button pressed and released over the
// control gives a click, reported after mouseDown and before mouseUp; the second press of
// a double click gives no click.
class ImageControl : public QWidget
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent = nullptr);

    void setTransparent(bool on);
    bool isTransparent() const { return m_transparent; }

    // Copies `picture` onto the backing bitmap with its top-left corner at (x, y).
    void draw(const QImage &picture, int x, int y);
    // Fills the whole backing bitmap with white.
    void clear();
    // Replaces the bitmap by a picture of the control's design (it is shown as it is).
    void setPicture(const QImage &picture);

    // The backing bitmap; null before the first drawing.
    const QImage &bitmap() const { return m_bitmap; }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void clicked();
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ensureBitmap();
    void bitmapChanged();
    void updateOpaque();

    QImage m_bitmap;
    QImage m_keyed; // the bitmap with white made see-through, when transparent
    bool m_transparent = false;
    bool m_leftDown = false;
};

} // namespace platform
