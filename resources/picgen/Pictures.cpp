// SPDX-License-Identifier: GPL-3.0-or-later
// The picture set of the main window: rotor, lamp, switches, push button,
// single contact and the circuit diagrams they are laid over.
#include "Pictures.h"

#include "BitmapFont.h"
#include "Canvas.h"
#include "Captions.h"
#include "core/PictureNames.h"

#include <cstdlib>

namespace picgen {

using namespace colour;

namespace {

const TextStyle Bold10{10, 1, true, 1};
const TextStyle Bold8{8, 1, true, 1};

// The descriptive words of the pictures, each in the room its English design leaves it. The
// translators' notes give the room in letters of the bitmap font (spaces are narrower).
// "Switches" under the row of switches, as wide as the rail above it.
//: Under the switches in the circuit picture: at most 20 letters of the picture font (A-Z,
//: a-z without g, j, q, y; no accents). The build checks that it fits.
const Caption SwitchesCaption{QT_TRANSLATE_NOOP("Pictures", "Switches"), QRect(67, 103, 219, 10),
                              Qt::AlignHCenter, TextStyle{10, 1, true, 5}};
// The translator's name on the left of its top line, its pulse input on the right, with a
// gap between them.
//: On the translator in the circuit picture: at most 21 letters of the picture font (A-Z,
//: a-z without g, j, q, y; no accents). The build checks that it fits.
const Caption TranslatorCaption{QT_TRANSLATE_NOOP("Pictures", "Translator Module"), QRect(52, 29, 148, 10),
                                Qt::AlignLeft, Bold10};
//: The translator's pulse input, beside the push button in the circuit picture: at most 10
//: letters of the picture font (A-Z, a-z without g, j, q, y; no accents).
const Caption PulseCaption{QT_TRANSLATE_NOOP("Pictures", "Pulse"), QRect(208, 29, 71, 10), Qt::AlignRight,
                           Bold10};
// The indexer's name above the distance switch (x 91 on), its Start below the counter.
//: On the indexer in the circuit picture: at most 10 letters of the picture font (A-Z, a-z
//: without g, j, q, y; no accents).
const Caption IndexerCaption{QT_TRANSLATE_NOOP("Pictures", "Indexer"), QRect(18, 11, 70, 10), Qt::AlignLeft,
                             Bold10};
//: The indexer's start button in the circuit picture: at most 13 letters of the picture font
//: (A-Z, a-z without g, j, q, y; no accents).
const Caption StartCaption{QT_TRANSLATE_NOOP("Pictures", "Start"), QRect(25, 51, 91, 10), Qt::AlignHCenter,
                           Bold10};

// ---------------------------------------------------------------- rotor

// Needle turned k x 45 degrees clockwise. Pixel centres are rotated back
// into the upright needle's frame with integer sines and cosines in
// thousandths, so the eight pictures are exact on every machine; the four
// right-angle turns are exact pixel rotations of MOT1.
QImage rotor(int k)
{
    static const int Cos[8] = {1000, 707, 0, -707, -1000, -707, 0, 707};
    static const int Sin[8] = {0, 707, 1000, 707, 0, -707, -1000, -707};
    Canvas c(58, 58);
    auto inDisc = [](int x, int y) {
        const int dx = 2 * x - 57, dy = 2 * y - 57;
        return dx * dx + dy * dy <= 58 * 58;
    };
    for (int y = 0; y < 58; ++y) {
        for (int x = 0; x < 58; ++x) {
            if (!inDisc(x, y))
                continue;
            const bool edge = x == 0 || y == 0 || x == 57 || y == 57 || !inDisc(x - 1, y) ||
                              !inDisc(x + 1, y) || !inDisc(x, y - 1) || !inDisc(x, y + 1);
            if (edge) {
                c.pixel(x, y, Black);
                continue;
            }
            // Offsets from the centre in half pixels, v pointing up; then
            // turned counter-clockwise by k x 45 degrees, in 1/2000 pixel.
            const int u0 = 2 * x - 57, v0 = 57 - 2 * y;
            const int u = u0 * Cos[k] - v0 * Sin[k];
            const int v = u0 * Sin[k] + v0 * Cos[k];
            const int au = std::abs(u), av = std::abs(v);
            bool needle = false;
            if (av < 32000)
                needle = au < 6000; // shaft, 6 pixels wide
            else if (av < 52000)
                needle = au < 53000 - av; // head, 20 wide, 10 long
            if (!needle)
                c.pixel(x, y, Cyan);
            else if (v > 0)
                c.pixel(x, y, Red);
            else if (v > -2000)
                c.pixel(x, y, Yellow);
            else
                c.pixel(x, y, Blue);
        }
    }
    return c.image();
}

// ---------------------------------------------------------------- lamp

void drawLamp(Canvas &c, int ox, int oy, QRgb bulb)
{
    // Bulb: the ellipse through x 5..34, y 3..30.
    auto inBulb = [](int x, int y) {
        const long dx = 2 * x - 39, dy = 2 * y - 33;
        return dx * dx * 28 * 28 + dy * dy * 30 * 30 <= 30L * 30 * 28 * 28;
    };
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 38; ++x) {
            if (!inBulb(x, y))
                continue;
            const bool edge =
                !inBulb(x - 1, y) || !inBulb(x + 1, y) || !inBulb(x, y - 1) || !inBulb(x, y + 1);
            c.pixel(ox + x, oy + y, edge ? Black : bulb);
        }
    c.fill(ox + 12, oy + 31, ox + 28, oy + 42, Teal);
    c.frame(ox + 12, oy + 31, ox + 28, oy + 42, Black);
    c.fill(ox + 14, oy + 43, ox + 17, oy + 45, Black);
    c.fill(ox + 23, oy + 43, ox + 26, oy + 45, Black);
    c.vline(ox + 15, oy + 46, oy + 51, Black);
    c.vline(ox + 25, oy + 46, oy + 51, Black);
}

QImage lamp(QRgb bulb)
{
    Canvas c(38, 52);
    drawLamp(c, 0, 0, bulb);
    return c.image();
}

QImage testLamp()
{
    Canvas c(80, 250);
    drawLamp(c, 24, 8, Black);
    c.vline(39, 60, 60, Black); // left leg on to y 60, then left to the feed
    c.hline(0, 39, 60, Black);
    c.vline(49, 60, 132, Black);  // right leg down to the lamp switch
    c.vline(58, 155, 175, Black); // return wire from the lamp switch
    c.hline(0, 58, 175, Black);
    return c.image();
}

// ---------------------------------------------------------------- switches

QImage toggleSwitch(bool on)
{
    Canvas c(23, 28);
    if (on) {
        c.line(10, 18, 2, 5, Red);
        c.line(11, 18, 3, 5, Red);
    } else {
        c.line(11, 18, 19, 5, Red);
        c.line(12, 18, 20, 5, Red);
    }
    c.fill(0, 0, 4, 4, Blue);
    c.fill(18, 0, 22, 4, Blue);
    c.fill(9, 19, 13, 23, Blue);
    return c.image();
}

QImage pushButton(bool pressed)
{
    Canvas c(23, 24);
    const int s = pressed ? 2 : 0;
    c.fill(7 - s, 0, 8 - s, 23, Red);   // contact bar
    c.fill(9 - s, 10, 14 - s, 13, Red); // plunger stem
    c.vline(15 - s, 5, 18, Red);        // cap, a closing bracket
    c.hline(13 - s, 14 - s, 5, Red);
    c.hline(13 - s, 14 - s, 18, Red);
    c.fill(0, 0, 4, 4, Blue);
    c.fill(0, 19, 4, 23, Blue);
    return c.image();
}

QImage singleContact(bool closed)
{
    Canvas c(25, 32);
    c.vline(8, 0, 3, Black);
    c.vline(8, 28, 31, Black);
    if (closed)
        c.vline(8, 9, 22, Black);
    else
        c.line(8, 22, 18, 7, Black);
    c.fill(6, 4, 10, 8, Blue);
    c.fill(6, 23, 10, 27, Blue);
    return c.image();
}

QImage allWhite()
{
    return Canvas(10, 10).image();
}

// ---------------------------------------------------------------- circuits

// A coil: silver body, red outline, five blue winding strokes, blue
// terminal squares centred on the given points of its outline.
void drawCoil(Canvas &c, int x0, int y0, bool upright, std::initializer_list<QPoint> terminals)
{
    const int x1 = x0 + (upright ? 15 : 31), y1 = y0 + (upright ? 31 : 15);
    c.fill(x0, y0, x1, y1, Silver);
    c.frame(x0, y0, x1, y1, Red);
    for (int i = 0; i < 5; ++i) {
        if (upright)
            c.line(x0 + 2, y0 + 7 + 6 * i, x0 + 13, y0 + 3 + 6 * i, Blue);
        else
            c.line(x0 + 3 + 6 * i, y0 + 13, x0 + 7 + 6 * i, y0 + 2, Blue);
    }
    for (const QPoint &t : terminals)
        c.square3(t.x(), t.y(), Blue);
}

// The four coils around the rotor, identical in both motor circuits.
void drawCoils(Canvas &c)
{
    drawCoil(c, 158, 38, true, {{158, 41}, {158, 66}});    // top
    drawCoil(c, 158, 138, true, {{158, 139}, {158, 167}}); // bottom
    drawCoil(c, 100, 96, false, {{128, 96}, {100, 111}});  // left
    drawCoil(c, 200, 96, false, {{201, 96}, {228, 111}});  // right
}

QImage uniDrive()
{
    Canvas c(450, 320);
    drawText(c, 6, 12, QStringLiteral("+12 V"), Bold10);
    c.hline(45, 285, 18, Black); // supply rail
    c.vline(285, 18, 128, Black);
    drawCoils(c);
    // Top coil: upper-left end to switch 4, lower-left end to the rail.
    c.hline(76, 156, 41, Black);
    c.vline(76, 41, 200, Black);
    c.hline(150, 156, 66, Black);
    c.vline(150, 30, 66, Black);
    c.hline(150, 195, 30, Black);
    c.vline(195, 18, 30, Black);
    // Left coil: upper end to the rail, lower end to switch 3.
    c.vline(128, 18, 94, Black);
    c.vline(100, 113, 175, Black);
    c.hline(100, 137, 175, Black);
    c.vline(137, 175, 200, Black);
    // The switch row and the translator are drawn over this picture from
    // y 180 down, so every wire turns above that and runs straight down.
    // Bottom coil: upper-left end to the rail, lower-left end to switch 2.
    c.hline(50, 156, 139, Black);
    c.vline(50, 18, 139, Black);
    c.hline(150, 156, 167, Black);
    c.vline(150, 167, 176, Black);
    c.hline(150, 197, 176, Black);
    c.vline(197, 176, 200, Black);
    // Right coil: upper-left end to switch 1, lower-right end to the rail.
    c.vline(201, 85, 94, Black);
    c.hline(201, 258, 85, Black);
    c.vline(258, 85, 200, Black);
    c.vline(228, 113, 128, Black);
    c.hline(228, 287, 128, Black); // on to the test lamp's feed
    c.dot(50, 18);
    c.dot(128, 18);
    c.dot(195, 18);
    c.dot(285, 128);
    return c.image();
}

QImage bipDrive()
{
    Canvas c(450, 320);
    drawCoils(c);
    // Vertical pair: top coil's lower-left end to bottom coil's upper-left end.
    c.hline(88, 156, 66, Black);
    c.vline(88, 66, 139, Black);
    c.hline(88, 156, 139, Black);
    // Horizontal pair: left coil's upper end to right coil's upper-left end.
    c.vline(128, 18, 94, Black);
    c.hline(128, 201, 18, Black);
    c.vline(201, 18, 94, Black);
    // Rails.
    drawText(c, 16, 208, QStringLiteral("+12V"), Bold8);
    c.hline(52, 258, 210, Black);
    drawText(c, 24, 289, QStringLiteral("0V"), Bold8);
    c.hline(47, 258, 294, Black);
    // The pairs' ends, each down the left of its column and right along y 248.
    c.hline(76, 156, 41, Black); // top coil's upper-left end -> column 4
    c.vline(76, 41, 248, Black);
    c.hline(76, 89, 248, Black);
    c.hline(124, 156, 167, Black); // bottom coil's lower-left end -> column 3
    c.vline(124, 167, 248, Black);
    c.hline(124, 137, 248, Black);
    c.vline(100, 113, 177, Black); // left coil's lower end -> column 2
    c.hline(100, 197, 177, Black);
    c.vline(197, 177, 248, Black);
    c.hline(197, 210, 248, Black);
    c.vline(228, 113, 140, Black); // right coil's lower-right end -> column 1
    c.hline(228, 245, 140, Black);
    c.vline(245, 140, 248, Black);
    c.hline(245, 258, 248, Black);
    // Half-bridge columns 4, 3, 2, 1.
    const int columns[4] = {89, 137, 210, 258};
    const char *numbers[4] = {"4", "3", "2", "1"};
    for (int i = 0; i < 4; ++i) {
        const int x = columns[i];
        c.vline(x, 210, 217, Black);
        c.vline(x, 242, 254, Black);
        c.dot(x, 248);
        c.vline(x, 279, 294, Black);
        drawTextCentred(c, x, 301, QString::fromLatin1(numbers[i]), TextStyle{12, 1, true, 1});
    }
    return c.image();
}

QImage switchRow(Captions &captions)
{
    Canvas c(300, 150);
    const int wires[4] = {72, 133, 193, 254};
    const int stubs[4] = {81, 142, 202, 263};
    const char *numbers[4] = {"4", "3", "2", "1"};
    drawText(c, 4, 52, QStringLiteral("12 V com"), Bold10);
    c.hline(67, 299, 59, Black);
    for (int i = 0; i < 4; ++i) {
        c.vline(wires[i], 0, 16, Black);
        c.vline(stubs[i], 39, 59, Black);
        c.dot(stubs[i], 59);
        drawTextCentred(c, stubs[i], 76, QString::fromLatin1(numbers[i]), TextStyle{11, 1, true, 1});
    }
    captions.draw(c, SwitchesCaption);
    return c.image();
}

QImage translator(Captions &captions)
{
    Canvas c(360, 148);
    for (int x : {72, 133, 193, 254})
        c.vline(x, 0, 13, Black);
    c.fill(46, 13, 281, 72, Silver);
    c.frame(46, 13, 281, 72, Black);
    captions.draw(c, TranslatorCaption);
    captions.draw(c, PulseCaption);
    drawText(c, 49, 61, QStringLiteral("FULL / HALF"), Bold8);
    drawTextCentred(c, 132, 61, QStringLiteral("DIR"), Bold8);
    c.vline(72, 72, 91, Black);   // step-mode input
    c.vline(132, 72, 91, Black);  // direction input
    c.hline(281, 320, 37, Black); // Pulse input, out to the push button
    c.vline(321, 59, 134, Black); // and back from it to the return
    drawText(c, 4, 127, QStringLiteral("12 V com"), Bold10);
    c.hline(67, 321, 134, Black);
    for (int x : {81, 141}) {
        c.vline(x, 115, 134, Black);
        c.dot(x, 134);
    }
    return c.image();
}

QImage oscillator()
{
    Canvas c(100, 130);
    c.hline(0, 34, 28, Black);
    c.fill(34, 3, 94, 62, Silver);
    c.frame(34, 3, 94, 62, Black);
    drawText(c, 47, 22, QStringLiteral("OSC"), TextStyle{10, 1, true, 4});
    drawText(c, 46, 50, QStringLiteral("RUN"), TextStyle{9, 1, false, 5});
    c.vline(60, 62, 81, Black);
    c.vline(69, 106, 125, Black);
    c.hline(0, 69, 125, Black);
    return c.image();
}

QImage indexer(Captions &captions)
{
    Canvas c(140, 140);
    c.hline(0, 5, 29, Black);
    c.fill(5, 5, 118, 64, Silver);
    c.frame(5, 5, 118, 64, Black);
    captions.draw(c, IndexerCaption);
    captions.draw(c, StartCaption);
    c.vline(77, 64, 83, Black);
    c.vline(77, 108, 126, Black);
    c.hline(0, 77, 126, Black);
    return c.image();
}

} // namespace

std::vector<NamedPicture> pictureSet(Captions &captions)
{
    using namespace stepcore;
    std::vector<NamedPicture> set;
    for (int k = 0; k < 8; ++k)
        set.emplace_back(pictureName(PicMot1 + k), rotor(k));
    set.emplace_back(pictureName(PicLampOn), lamp(Yellow));
    set.emplace_back(pictureName(PicLampOff), lamp(Black));
    set.emplace_back(pictureName(PicSwitchOff), toggleSwitch(false));
    set.emplace_back(pictureName(PicSwitchOn), toggleSwitch(true));
    set.emplace_back(pictureName(PicTranslator), translator(captions));
    set.emplace_back(pictureName(PicSwitches), switchRow(captions));
    set.emplace_back(pictureName(PicTestLamp), testLamp());
    set.emplace_back(pictureName(PicWegLamp), allWhite());
    set.emplace_back(pictureName(PicPbOpen), pushButton(false));
    set.emplace_back(pictureName(PicPbClosed), pushButton(true));
    set.emplace_back(pictureName(PicOscillator), oscillator());
    set.emplace_back(pictureName(PicOscEmpty), allWhite());
    set.emplace_back(pictureName(PicIndexer), indexer(captions));
    set.emplace_back(pictureName(PicIdxEmpty), allWhite());
    set.emplace_back(pictureName(PicUniDrive), uniDrive());
    set.emplace_back(pictureName(PicBipDrive), bipDrive());
    set.emplace_back(pictureName(PicContactOpen), singleContact(false));
    set.emplace_back(pictureName(PicContactClosed), singleContact(true));
    return set;
}

} // namespace picgen
