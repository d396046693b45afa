// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ErrorGuard.h"

#include "core/ErrorText.h"
#include "platform/Messages.h"

namespace platform {

QString applicationTitle()
{
    return QStringLiteral("Vivuvev Orova Ruvovavovevoz");
}

void showError(QWidget *parent, const QString &text)
{
    MessageRequest r;
    r.text = stepcore::errorBoxText(text);
    r.caption = applicationTitle();
    r.icon = MessageIcon::Error;
    r.buttons = MessageButtons::Ok;
    messageBox(parent, r);
}

} // namespace platform
