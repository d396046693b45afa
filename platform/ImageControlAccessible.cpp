// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ImageControlAccessible.h"

#include "platform/ImageControl.h"

namespace platform {

using Facts = ImageControl::AccessibleFacts;

namespace {

bool isDecoration(QObject *object)
{
    const auto *control = qobject_cast<ImageControl *>(object);
    return control && control->accessibleFacts().role == Facts::Role::Decoration;
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (auto *control = qobject_cast<ImageControl *>(object))
        return new ImageControlAccessible(control);
    // Only plain widgets: the containers the image controls are laid into.
    if (className == QLatin1String("QWidget") && object && object->metaObject() == &QWidget::staticMetaObject)
        return new ImageContainerAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ImageControlAccessible::ImageControlAccessible(ImageControl *control) : QAccessibleWidget(control)
{}

ImageControl *ImageControlAccessible::control() const
{
    return static_cast<ImageControl *>(widget());
}

QAccessible::Role ImageControlAccessible::role() const
{
    switch (control()->accessibleFacts().role) {
    case Facts::Role::Switch:
        return QAccessible::CheckBox;
    case Facts::Role::PushButton:
        return QAccessible::Button;
    case Facts::Role::Indicator:
    case Facts::Role::Decoration:
        break;
    }
    return QAccessible::Graphic;
}

QString ImageControlAccessible::text(QAccessible::Text t) const
{
    const Facts facts = control()->accessibleFacts();
    switch (t) {
    case QAccessible::Name:
        return facts.name;
    case QAccessible::Description:
        return facts.description;
    case QAccessible::Value:
        return facts.role == Facts::Role::Indicator ? facts.description : QString();
    case QAccessible::Accelerator:
        return facts.key;
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State ImageControlAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const Facts facts = control()->accessibleFacts();
    if (facts.role == Facts::Role::Switch) {
        s.checkable = true;
        s.checked = facts.checked;
    }
    return s;
}

QStringList ImageControlAccessible::actionNames() const
{
    switch (control()->accessibleFacts().role) {
    case Facts::Role::Switch:
        return {toggleAction()};
    case Facts::Role::PushButton:
        return {pressAction()};
    case Facts::Role::Indicator:
    case Facts::Role::Decoration:
        break;
    }
    return {};
}

void ImageControlAccessible::doAction(const QString &actionName)
{
    if (actionNames().contains(actionName) && control()->isVisible() && control()->isEnabled())
        control()->press();
}

QStringList ImageControlAccessible::keyBindingsForAction(const QString &actionName) const
{
    const Facts facts = control()->accessibleFacts();
    if (facts.key.isEmpty() || !actionNames().contains(actionName))
        return {};
    return {facts.key};
}

ImageContainerAccessible::ImageContainerAccessible(QWidget *widget) : QAccessibleWidget(widget)
{}

QList<QAccessibleInterface *> ImageContainerAccessible::shownChildren() const
{
    QList<QAccessibleInterface *> children;
    const int all = QAccessibleWidget::childCount();
    for (int i = 0; i < all; ++i) {
        QAccessibleInterface *child = QAccessibleWidget::child(i);
        if (child && !isDecoration(child->object()))
            children << child;
    }
    return children;
}

int ImageContainerAccessible::childCount() const
{
    return int(shownChildren().size());
}

QAccessibleInterface *ImageContainerAccessible::child(int index) const
{
    return shownChildren().value(index);
}

int ImageContainerAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return int(shownChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
}

void installImageControlAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace platform
