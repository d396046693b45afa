// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ImageControl.h"

#include "platform/ImageControlAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>

namespace platform {

namespace {

std::function<bool()> &assistiveCheck()
{
    static std::function<bool()> check;
    return check;
}

} // namespace

bool assistiveTechnologyListening()
{
    const std::function<bool()> &check = assistiveCheck();
    return check ? check() : QAccessible::isActive();
}

void setAssistiveTechnologyCheck(std::function<bool()> check)
{
    assistiveCheck() = std::move(check);
}

ImageControl::ImageControl(QWidget *parent) : QWidget(parent)
{
    installImageControlAccessibility();
    QAccessible::installActivationObserver(this);
    m_announceTimer.setSingleShot(true);
    m_announceTimer.setInterval(AnnounceIntervalMs);
    connect(&m_announceTimer, &QTimer::timeout, this, [this] {
        if (m_announcePending) {
            m_announcePending = false;
            announceChange();
        }
    });
}

ImageControl::~ImageControl()
{
    QAccessible::removeActivationObserver(this);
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
// indicator tells its new state in words at most once per interval. With no one
// listening nothing is looked at; what was last told is then unknown until assistive
// technology comes (and reads the state as it is), or else told again at the next drawing.
void ImageControl::announceChange()
{
    if (!m_accessibleProvider)
        return;
    if (!assistiveTechnologyListening()) {
        m_announcedKnown = false;
        return;
    }
    const AccessibleFacts facts = accessibleFacts();
    const bool known = m_announcedKnown;
    if (facts.role == AccessibleFacts::Role::Switch && (!known || facts.checked != m_announcedChecked)) {
        m_announcedKnown = true;
        m_announcedChecked = facts.checked;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
        emit checkedAnnounced(facts.checked);
    } else if (facts.role == AccessibleFacts::Role::Indicator &&
               (!known || facts.description != m_announcedState)) {
        if (m_announceTimer.isActive()) {
            m_announcePending = true;
            return;
        }
        sendAnnouncement();
    }
}

// Assistive technology that comes reads the state as it is: that is what it knows.
void ImageControl::accessibilityActiveChanged(bool active)
{
    if (active)
        rememberAnnounced();
}

void ImageControl::rememberAnnounced()
{
    const AccessibleFacts facts = accessibleFacts();
    m_announcedChecked = facts.checked;
    m_announcedState = facts.description;
    m_announcedKnown = true;
}

void ImageControl::sendAnnouncement()
{
    const AccessibleFacts facts = accessibleFacts();
    m_announcePending = false;
    m_announcedKnown = true;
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
    settleTop();
    bitmapChanged(rect());
}

// Creates the bitmap on the first drawing; tells whether it did.
bool ImageControl::ensureBitmap()
{
    if (!m_bitmap.isNull())
        return false;
    m_bitmap = QImage(size(), QImage::Format_RGB32);
    m_bitmap.fill(Qt::white);
    return true;
}

namespace {

// Whether `inner` lies wholly inside `outer`, for non-empty rectangles: QRect::contains
// without its call and its handling of empty and negative ones, on the path of every pulse.
bool liesWithin(const QRect &inner, const QRect &outer)
{
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

// Copies the part of `picture` that falls inside `into` there, with its top-left corner at
// `at`; both images have the same pixel format.
void copyRows(QImage &into, const QImage &picture, QPoint at)
{
    const QRect target = QRect(at, picture.size()) & into.rect();
    if (target.isEmpty())
        return;
    const int pixelBytes = into.depth() / 8;
    const size_t rowBytes = size_t(target.width()) * size_t(pixelBytes);
    const qsizetype toStride = into.bytesPerLine();
    const qsizetype fromStride = picture.bytesPerLine();
    uchar *to = into.bits() + target.top() * toStride + target.left() * pixelBytes;
    const uchar *from =
        picture.constBits() + (target.top() - at.y()) * fromStride + (target.left() - at.x()) * pixelBytes;
    for (int row = target.top(); row <= target.bottom(); ++row, to += toStride, from += fromStride)
        std::memmove(to, from, rowBytes);
}

} // namespace

void ImageControl::settleTop()
{
    if (m_top.isNull())
        return;
    copyRows(m_bitmap, m_top, m_topAt);
    m_top = QImage();
}

QImage ImageControl::bitmap() const
{
    QImage composed = m_bitmap;
    if (!m_top.isNull())
        copyRows(composed, m_top, m_topAt);
    return composed;
}

void ImageControl::draw(const QImage &picture, int x, int y)
{
    const bool created = ensureBitmap();
    const QRect placed(QPoint(x, y), picture.size());
    const bool keepable = !m_transparent && !picture.isNull() && picture.format() == m_bitmap.format() &&
                          picture.devicePixelRatio() == m_bitmap.devicePixelRatio() &&
                          liesWithin(placed, m_bitmap.rect());
    if (keepable && placed == m_bitmap.rect()) {
        // Covers the whole bitmap: the bitmap becomes the picture, sharing its data.
        m_top = QImage();
        m_bitmap = picture;
    } else if (keepable) {
        // Shown over the bitmap; the picture it replaces is copied in unless it covers it.
        if (m_top.isNull() || !liesWithin(topRect(), placed))
            settleTop();
        m_top = picture;
        m_topAt = placed.topLeft();
    } else {
        settleTop();
        if (picture.format() == m_bitmap.format()) {
            // The same pixel format: an opaque copy is a copy of rows, without a painter.
            copyRows(m_bitmap, picture, placed.topLeft());
        } else {
            QPainter p(&m_bitmap);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(x, y, picture);
        }
    }
    m_lastPictureKey = picture.cacheKey();
    bitmapChanged(created ? rect() : placed & m_bitmap.rect());
}

void ImageControl::clear()
{
    ensureBitmap();
    m_top = QImage();
    m_bitmap.fill(Qt::white);
    m_lastPictureKey = 0;
    bitmapChanged(rect());
}

void ImageControl::setPicture(const QImage &picture)
{
    m_top = QImage();
    m_bitmap = picture.convertToFormat(QImage::Format_RGB32);
    m_lastPictureKey = 0;
    bitmapChanged(rect());
}

// Only `area` of the bitmap changed; it alone is painted again.
void ImageControl::bitmapChanged(const QRect &area)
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
    update(area);
    announceChange();
}

// A control whose bitmap covers it and lets nothing show through paints every pixel
// itself, so Qt need not paint what lies beneath it first.
void ImageControl::updateOpaque()
{
    const bool covers = !m_bitmap.isNull() && m_bitmap.width() >= width() && m_bitmap.height() >= height();
    const bool opaque = covers && !m_transparent;
    if (testAttribute(Qt::WA_OpaquePaintEvent) != opaque) // unchanged on every pulse
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void ImageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateOpaque();
}

void ImageControl::paintEvent(QPaintEvent *event)
{
    if (m_bitmap.isNull())
        return;
    QPainter p(this);
    if (m_transparent) {
        p.drawImage(0, 0, m_keyed);
        return;
    }
    // What lies under the picture shown over the bitmap need not be painted.
    if (m_top.isNull() || !topRect().contains(event->rect()))
        p.drawImage(0, 0, m_bitmap);
    if (!m_top.isNull())
        p.drawImage(m_topAt, m_top);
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
