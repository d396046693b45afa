// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace platform {

class ImageControl;

// The image control as assistive technology sees it, from the facts its provider gives:
// a switch is a check box (checked while closed) with a toggle action, a push button a
// button with a press action, an indicator a named picture whose description (and value
// text) tells its state and changes as it changes. Both actions run the control's click. Decoration is left out of the tree by
// the plain container widgets that hold image controls.
class ImageControlAccessible : public QAccessibleWidget
{
public:
    explicit ImageControlAccessible(ImageControl *control);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    ImageControl *control() const;
};

// A plain widget holding image controls: the same as Qt's own, less the decoration.
class ImageContainerAccessible : public QAccessibleWidget
{
public:
    explicit ImageContainerAccessible(QWidget *widget);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QAccessibleInterface *> shownChildren() const;
};

// Registers the two with Qt's accessibility (once; needs the application object).
void installImageControlAccessibility();

} // namespace platform
