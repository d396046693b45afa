// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageControl.h"

#include "ImageControlAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace platform {

ImageControl::ImageControl(QWidget *parent) : QWidget(parent)
{
    installImageControlAccessibility();
    m_announceTimer.setSingleShot(true);
    m_announceTimer.setInterval(AnnounceIntervalMs);
    connect(&m_announceTimer, &QTimer::timeout, this, [this] {
        if (m_announcePending) {
            m_announcePending = false;
            announceChange();
        }
    });
}

void ImageControl::setAccessibleProvider(AccessibleProvider provider)
{
    m_accessibleProvider = std::move(provider);
}

ImageControl::AccessibleFacts ImageControl::accessibleFacts() const
{
    return m_accessibleProvider ? m_accessibleProvider() : AccessibleFacts();
}

void ImageControl::press()
{
    QMetaObject::invokeMethod(this, &ImageControl::clicked, Qt::QueuedConnection);
}

// A new picture may be a new state: a switch tells its checked state when it changes; an
// indicator tells its new state in words at most once per interval.
void ImageControl::announceChange()
{
    if (!m_accessibleProvider)
        return;
    const AccessibleFacts facts = accessibleFacts();
    if (facts.role == AccessibleFacts::Role::Switch && facts.checked != m_announcedChecked) {
        m_announcedChecked = facts.checked;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    } else if (facts.role == AccessibleFacts::Role::Indicator && facts.description != m_announcedState) {
        if (m_announceTimer.isActive()) {
            m_announcePending = true;
            return;
        }
        sendAnnouncement();
    }
}

void ImageControl::sendAnnouncement()
{
    const AccessibleFacts facts = accessibleFacts();
    m_announcePending = false;
    m_announcedState = facts.description;
    m_announceTimer.start();
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    emit stateAnnounced(facts.description);
}

void ImageControl::setTransparent(bool on)
{
    if (m_transparent == on)
        return;
    m_transparent = on;
    bitmapChanged();
}

void ImageControl::ensureBitmap()
{
    if (m_bitmap.isNull()) {
        m_bitmap = QImage(size(), QImage::Format_RGB32);
        m_bitmap.fill(Qt::white);
    }
}

void ImageControl::draw(const QImage &picture, int x, int y)
{
    ensureBitmap();
    if (picture.format() == m_bitmap.format()) {
        // The same pixel format: an opaque copy is a copy of rows, without a painter.
        const QRect target = QRect(QPoint(x, y), picture.size()) & m_bitmap.rect();
        if (!target.isEmpty()) {
            const int pixelBytes = m_bitmap.depth() / 8;
            const qsizetype rowBytes = qsizetype(target.width()) * pixelBytes;
            uchar *const bits = m_bitmap.bits();
            for (int row = target.top(); row <= target.bottom(); ++row)
                std::memmove(bits + row * m_bitmap.bytesPerLine() + target.left() * pixelBytes,
                             picture.constScanLine(row - y) + (target.left() - x) * pixelBytes,
                             size_t(rowBytes));
        }
    } else {
        QPainter p(&m_bitmap);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(x, y, picture);
    }
    m_lastPictureKey = picture.cacheKey();
    bitmapChanged();
}

void ImageControl::clear()
{
    ensureBitmap();
    m_bitmap.fill(Qt::white);
    m_lastPictureKey = 0;
    bitmapChanged();
}

void ImageControl::setPicture(const QImage &picture)
{
    m_bitmap = picture.convertToFormat(QImage::Format_RGB32);
    m_lastPictureKey = 0;
    bitmapChanged();
}

void ImageControl::bitmapChanged()
{
    if (m_transparent && !m_bitmap.isNull()) {
        m_keyed = m_bitmap.convertToFormat(QImage::Format_ARGB32);
        const QRgb white = qRgb(255, 255, 255);
        for (int y = 0; y < m_keyed.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(m_keyed.scanLine(y));
            for (int x = 0; x < m_keyed.width(); ++x) {
                if ((line[x] | 0xff000000u) == white)
                    line[x] = 0;
            }
        }
    } else {
        m_keyed = QImage();
    }
    updateOpaque();
    update();
    announceChange();
}

// A control whose bitmap covers it and lets nothing show through paints every pixel
// itself, so Qt need not paint what lies beneath it first.
void ImageControl::updateOpaque()
{
    const bool covers = !m_bitmap.isNull() && m_bitmap.width() >= width() && m_bitmap.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers && !m_transparent);
}

void ImageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateOpaque();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (m_bitmap.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_transparent ? m_keyed : m_bitmap);
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Follows the second press of a double click, which was reported as a mouse-down:
    // that press gives no click on release.
    if (event->button() == Qt::LeftButton)
        m_leftDown = false;
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const bool click = m_leftDown && rect().contains(pos);
        m_leftDown = false;
        if (click)
            emit clicked();
    }
    emit mouseUp(event->button(), event->modifiers(), pos);
}

} // namespace platform
