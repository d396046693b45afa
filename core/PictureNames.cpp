#include "PictureNames.h"

namespace stepcore {

QString pictureName(int index)
{
    static const char *const Named[] = {
        "Lamp_On",    "Lamp_Off",  "Switch_Off", "Switch_On",  "Translator", "Switches",
        "TESTLAMP",   "WEGLAMP",   "PB_OPEN",    "PB_CLOSED",  "OSCILLATOR", "OSC_EMPTY",
        "INDEXER",    "IDX_EMPTY", "UNI_DRIVE",  "BIP_DRIVE",  "SW_SP_Open", "SW_SP_Closed",
    };
    if (index >= 0 && index < 8)
        return QStringLiteral("MOT") + QString::number(index + 1);
    if (index >= 8 && index < PictureCount)
        return QString::fromLatin1(Named[index - 8]);
    return QString();
}

QString globeFrameName(int frame)
{
    return QStringLiteral("W") + QString::number(frame);
}

} // namespace stepcore
