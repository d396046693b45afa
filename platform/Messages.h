// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

struct MessageRequest {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// Shows a modal message box and waits for the answer. Closing the box without a button
// answers Cancel (or Ok where Ok is the only button).
MessageAnswer messageBox(QWidget *parent, const MessageRequest &request);

// The seam for tests: while a handler is set it answers every message box instead of a
// real one. An empty handler restores the real boxes.
using MessageHandler = std::function<MessageAnswer(const MessageRequest &)>;
void setMessageHandler(MessageHandler handler);

// The short, non-blocking alert sound.
void alertSound();

// The seam for tests: while set, the handler runs instead of the sound.
void setAlertHandler(std::function<void()> handler);

} // namespace platform
