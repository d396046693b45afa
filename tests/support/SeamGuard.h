// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts every seam of the program back to the real service when it goes out of scope, so
// that what one test answers through a seam cannot leak into the next test.

#include "mainwindow/StepMot01.h"
#include "platform/FileDialogs.h"
#include "platform/Help.h"
#include "platform/HelpViewer.h"
#include "platform/ImageControl.h"
#include "platform/Messages.h"
#include "platform/OnDemand.h"
#include "platform/ScreenMetrics.h"

struct SeamGuard {
    SeamGuard() = default;
    ~SeamGuard() { reset(); }
    SeamGuard(const SeamGuard &) = delete;
    SeamGuard &operator=(const SeamGuard &) = delete;

    static void reset()
    {
        platform::setMessageHandler({});
        platform::setAlertHandler({});
        platform::setScreenOverride(std::nullopt);
        platform::setHelpHandler({});
        platform::setExternalLinkHandler({});
        platform::setSavePictureHandler({});
        platform::setPrintDialogHandler({});
        platform::setAssistiveTechnologyCheck({});
        platform::setOnDemandLoadFailure({});
        TStepperMotorForm::setExplanationReader({});
        TStepperMotorForm::setPictureLoader({});
    }
};
