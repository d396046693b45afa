// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The 26 pictures of the picture set, by index in load order.
namespace stepcore {

enum Picture : int {
    PicMot1 = 0, // MOT1..MOT8 are 0..7
    PicLampOn = 8,
    PicLampOff = 9,
    PicSwitchOff = 10,
    PicSwitchOn = 11,
    PicTranslator = 12,
    PicSwitches = 13,
    PicTestLamp = 14,
    PicWegLamp = 15,
    PicPbOpen = 16,
    PicPbClosed = 17,
    PicOscillator = 18,
    PicOscEmpty = 19,
    PicIndexer = 20,
    PicIdxEmpty = 21,
    PicUniDrive = 22,
    PicBipDrive = 23,
    PicContactOpen = 24,
    PicContactClosed = 25,
};

constexpr int PictureCount = 26;
constexpr int GlobeFrameCount = 16;

// The resource name of picture `index` (0..25), as requested at load time:
// "MOT1".."MOT8", then "Lamp_On" ... "SW_SP_Closed".
QString pictureName(int index);

// "W1".."W16" for frame 1..16.
QString globeFrameName(int frame);

// Every stored picture's name, in the order of the one list of them: the picture set
// in load order, the globe frames, "Logo", "Badge", "MAINICON".
QStringList storedPictureNames();

} // namespace stepcore
