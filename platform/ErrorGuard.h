// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

class QWidget;

namespace platform {

// An error raised by a handler; its text is shown to the user.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The application title, the caption of every error box.
QString applicationTitle();

// Shows the error box: the application title as caption, an error icon, OK, and the
// text with a full stop added where the error text rule asks for one.
void showError(QWidget *parent, const QString &text);

// Runs one handler. An error it does not catch ends it and is shown by showError; the
// program then goes on with the next event and nothing is undone.
template <typename F>
void guarded(QWidget *parent, F &&handler)
{
    try {
        std::forward<F>(handler)();
    } catch (const AppError &e) {
        showError(parent, e.text());
    } catch (const std::exception &e) {
        showError(parent, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace platform
