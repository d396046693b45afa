// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A main window under test, with every blocking or noisy service answered by the test:
// message boxes are recorded and answered, the alert sound is counted, the screen is
// a known one. Every seam is put back when the fixture ends.

#include "FormInternals.h"
#include "SeamGuard.h"
#include "core/Design.h"
#include "core/MotorRules.h"
#include "core/PictureNames.h"
#include "mainwindow/StepMot01.h"
#include "platform/ImageControl.h"
#include "platform/Messages.h"
#include "platform/ScreenMetrics.h"

#include <QApplication>
#include <QTest>

#include <memory>

struct FormFixture {
    SeamGuard seams;
    QList<platform::MessageRequest> messages;
    int beeps = 0;
    platform::MessageAnswer answer = platform::MessageAnswer::Ok;

    FormFixture()
    {
        platform::setMessageHandler([this](const platform::MessageRequest &r) {
            messages.append(r);
            return answer;
        });
        platform::setAlertHandler([this] { ++beeps; });
        platform::setScreenOverride(platform::ScreenInfo{1024, 96, 96});
    }
    FormFixture(const FormFixture &) = delete;
    FormFixture &operator=(const FormFixture &) = delete;

    // A window created with the arguments, shown and active.
    std::unique_ptr<TStepperMotorForm> shown(const QStringList &arguments = {})
    {
        auto form = std::make_unique<TStepperMotorForm>(arguments);
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the window did not become active");
        return form;
    }
};

// The picture drawn into an image control (at the design's offset in a box) equals
// `picture`, as far as the control's bitmap reaches.
inline bool showsPicture(const platform::ImageControl *control, const QImage &picture)
{
    const QImage bitmap = control->bitmap();
    if (bitmap.isNull() || picture.isNull())
        return false;
    const QPoint at = stepcore::BoxPictureOffset;
    const int w = qMin(picture.width(), bitmap.width() - at.x());
    const int h = qMin(picture.height(), bitmap.height() - at.y());
    return bitmap.copy(at.x(), at.y(), w, h).convertToFormat(QImage::Format_RGB32) ==
           picture.copy(0, 0, w, h).convertToFormat(QImage::Format_RGB32);
}

// The rotor position the rotor control shows (0 for MOT1 ... 7 for MOT8), or -1.
inline int rotorShown(const TStepperMotorForm &form)
{
    for (int k = 0; k < stepcore::RotorPositionCount; ++k) {
        if (showsPicture(in(form).Image3, in(form).Pictures.at(size_t(stepcore::PicMot1 + k))))
            return k;
    }
    return -1;
}

// Which picture of the set a box shows at (1,1) (a stepcore::Picture), or -1.
inline int boxPicture(const TStepperMotorForm &form, const platform::ImageControl *box)
{
    using namespace stepcore;
    for (int i : {PicSwitchOff, PicSwitchOn, PicPbOpen, PicPbClosed, PicContactOpen, PicContactClosed,
                  PicLampOn, PicLampOff}) {
        if (showsPicture(box, in(form).Pictures.at(size_t(i))))
            return i;
    }
    return -1;
}

// The name of the picture a box shows ("Switch_Off", "PB_CLOSED", ...), or "none".
inline QString boxPictureName(const TStepperMotorForm &form, const platform::ImageControl *box)
{
    const int picture = boxPicture(form, box);
    return picture < 0 ? QStringLiteral("none") : stepcore::pictureName(picture);
}

// Whether picture `index` (a stepcore::Picture) lies on the drawing surface with its
// top-left corner at (x, y).
inline bool surfaceHas(const TStepperMotorForm &form, int index, int x, int y)
{
    const QImage &picture = in(form).Pictures.at(size_t(index));
    const QImage surface = in(form).Image2->bitmap().convertToFormat(QImage::Format_RGB32);
    const QRect area = QRect(x, y, picture.width(), picture.height()).intersected(surface.rect());
    return surface.copy(area) == picture.convertToFormat(QImage::Format_RGB32).copy(area.translated(-x, -y));
}

inline void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(w, button, Qt::NoModifier, w->rect().center());
}
