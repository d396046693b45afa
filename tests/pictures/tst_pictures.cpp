// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures stored with the program: the 26 of the main window's picture
// set with the sizes, colours and connection points the circuits rely on, the
// globe frames of the about box, the logo, the badge and the icon.
#include "SuiteMain.h"
#include "core/PictureNames.h"
#include "core/Scenes.h"
#include "resources/PictureStore.h"

#include <QRect>
#include <QSet>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <vector>

namespace {

// Each constant carries alpha 255. Every comparison in this file reads pixels through px, which
// forces alpha to 255 as well, so these match whatever alpha byte the stored picture holds.
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Cyan = qRgb(0, 255, 255);
const QRgb Silver = qRgb(192, 192, 192);
const QRgb Green = qRgb(0, 255, 0);

// ORing in 0xff000000 makes a pixel from an image with an alpha channel compare equal to the qRgb
// constants above. For example, a stored 0x00ff0000 reads as Red.
QRgb px(const QImage &img, int x, int y)
{
    return img.pixel(x, y) | 0xff000000u;
}

// Converting to Format_RGB32 lets QCOMPARE between two loaded pictures, or between a loaded one
// and an RGB32 image built here, compare pixels rather than fail on format alone. A null result
// stays null, which pictureSet and loadingIgnoresCase test with isNull.
QImage load(const QString &name)
{
    return stepres::loadPicture(name).convertToFormat(QImage::Format_RGB32);
}

// Looks the picture up by index through pictureName, so rows that give an index reach the same
// loader as rows that give the stored name.
QImage picture(int index)
{
    return load(stepcore::pictureName(index));
}

// The circuit pictures a demonstration's set-up draws on the surface, in order: the
// contacts it also draws there are left out, as the tests lay those over themselves.
std::vector<stepcore::SurfaceDraw> circuitsOf(stepcore::Demo demo)
{
    // Keeps the surface draws in their original order, because surface paints later entries over
    // earlier ones.
    std::vector<stepcore::SurfaceDraw> circuits;
    for (const stepcore::SurfaceDraw &d : stepcore::scene(demo).surface)
        if (d.picture != stepcore::PicContactOpen && d.picture != stepcore::PicContactClosed)
            circuits.push_back(d);
    return circuits;
}

// The drawing surface Image2 with the circuit pictures drawn opaque, in order.
QImage surface(const std::vector<stepcore::SurfaceDraw> &circuits)
{
    // Starts all white, so any pixel that no circuit paints reads as White, the value touchesInk
    // and joined treat as no ink.
    QImage s(457, 319, QImage::Format_RGB32);
    s.fill(White);
    // Pixels are set, not blended. Where two circuits overlap, the later one wins, including its
    // white.
    for (const stepcore::SurfaceDraw &d : circuits) {
        const QImage pic = picture(d.picture);
        // Each picture pixel goes to the draw's offset. Any that fall outside the 457 x 319
        // rectangle are skipped, so a circuit reaching past an edge is clipped rather than
        // wrapped.
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                if (QRect(0, 0, 457, 319).contains(d.x + x, d.y + y))
                    s.setPixel(d.x + x, d.y + y, px(pic, x, y));
    }
    return s;
}

// A small picture shown by a see-through control over the surface: white lets
// the surface show, every other colour covers it. Only `visible` of the
// picture (its own coordinates) is shown, as the control's size cuts it off.
void overlay(QImage &s, const QImage &pic, QPoint at, QRect visible)
{
    // White pixels are skipped so the surface shows through them. Rows and columns outside
    // `visible` are dropped. For example, with visible (0, 0, 25, 27) a 32-row contact shows only
    // rows 0..26.
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (visible.contains(x, y) && px(pic, x, y) != White)
                s.setPixel(at.x() + x, at.y() + y, px(pic, x, y));
}

// True when some non-white pixel of `img` lies directly beside `r` (left,
// right, above or below it) or inside it.
bool touchesInk(const QImage &img, const QRect &r)
{
    // Scans a band one pixel wider than r on every side. For r = (8, 0, 1, 1) that is x 7..9 and y
    // -1..1, with r itself included.
    for (int y = r.top() - 1; y <= r.bottom() + 1; ++y) {
        for (int x = r.left() - 1; x <= r.right() + 1; ++x) {
            // The four diagonal corners of the band are left out, so ink touching r only at a
            // corner does not count. For (8, 0, 1, 1) these are (7,-1), (9,-1), (7,1) and (9,1).
            const bool corner = (x < r.left() || x > r.right()) && (y < r.top() || y > r.bottom());
            // Points outside the image are skipped, so a rectangle on the image's edge is tested
            // only on its inner sides.
            if (corner || !img.rect().contains(x, y))
                continue;
            if (px(img, x, y) != White)
                return true;
        }
    }
    return false;
}

// Whether the non-white pixels of `img` join rectangle a to rectangle b
// (8-connected).
bool joined(const QImage &img, const QRect &a, const QRect &b)
{
    // One flag per pixel, indexed y * width + x. It stops a pixel from being expanded twice, so
    // the fill ends even on large connected ink.
    std::vector<char> seen(size_t(img.width() * img.height()), 0);
    // An explicit stack rather than recursion, so a long wire does not deepen the call stack.
    std::vector<QPoint> todo;
    // The fill starts from every non-white pixel inside a. If a holds no ink, the loop below never
    // runs and the result is false.
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            if (px(img, x, y) != White)
                todo.emplace_back(x, y);
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        const size_t i = size_t(p.y() * img.width() + p.x());
        // The same pixel can be pushed by several neighbours. Only its first pop counts.
        if (seen[i])
            continue;
        seen[i] = 1;
        // b is tested when a pixel is popped, so a seed that already lies in b counts as joined.
        if (b.contains(p))
            return true;
        // Pushes the eight neighbours plus the pixel itself. The pixel itself is already seen and
        // is dropped on its next pop.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q(p.x() + dx, p.y() + dy);
                if (img.rect().contains(q) && px(img, q.x(), q.y()) != White)
                    todo.push_back(q);
            }
    }
    return false;
}

// True when every pixel of r is exactly c. An empty rectangle gives true, because its loops do not
// run.
bool allOf(const QImage &img, const QRect &r, QRgb c)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (px(img, x, y) != c)
                return false;
    return true;
}

// Terminal squares, in the picture's own coordinates.
const QRect SwitchTopLeft(0, 0, 5, 5);
const QRect SwitchTopRight(18, 0, 5, 5);
const QRect SwitchBottom(9, 19, 5, 5);
// ButtonTop covers the same pixels as SwitchTopLeft. The bottom terminal of a push button sits in
// rows 19..23.
const QRect ButtonTop(0, 0, 5, 5);
const QRect ButtonBottom(0, 19, 5, 5);
// A contact's terminals share columns 6..10. The upper one covers rows 4..8 and the lower one rows
// 23..27.
const QRect ContactUpper(6, 4, 5, 5);
const QRect ContactLower(6, 23, 5, 5);

// Land pixels (green) of a globe frame.
std::vector<std::vector<bool>> landOf(const QImage &frame)
{
    // A 34 x 34 grid, the largest frame size in globeFrames_data, indexed [y][x]. In 34 x 33 and
    // 33 x 33 frames, the row or column the frame lacks stays false.
    std::vector<std::vector<bool>> land(34, std::vector<bool>(34, false));
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            land[size_t(y)][size_t(x)] = px(frame, x, y) == Green;
    return land;
}

} // namespace

// Registers the vector so a test row can carry a demonstration's circuit draws through
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(std::vector<stepcore::SurfaceDraw>)

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each _data slot first to build named rows, then runs the matching test once per
    // row.
    void pictureSet_data();
    void pictureSet();
    void loadingIgnoresCase_data();
    void loadingIgnoresCase();
    void terminalSquares_data();
    void terminalSquares();
    void contactMakesConnection_data();
    void contactMakesConnection();
    void pictureFitsItsControl_data();
    void pictureFitsItsControl();
    void mot1Needle();
    void rotorNeedle_data();
    void rotorNeedle();
    void rotorQuarterTurns_data();
    void rotorQuarterTurns();
    void lampOffIsPieceOfTestLamp();
    void lampOnLightsOnlyTheBulb();
    void terminalsMeetWires_data();
    void terminalsMeetWires();
    void globeFrames_data();
    void globeFrames();
    void globeTurnsEastward_data();
    void globeTurnsEastward();
    void logo();
    void badge();
    void mainIcon();
};

// ---------------------------------------------------------------- picture set

void TestPictures::pictureSet_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("blank");
    using namespace stepcore;
    // `blank` marks a picture meant to hold a single colour. Its expected size is 10 x 10.
    const struct {
        int index;
        int w, h;
        bool blank;
    } rows[] = {
        {PicMot1 + 0, 58, 58, false},     {PicMot1 + 1, 58, 58, false},      {PicMot1 + 2, 58, 58, false},
        {PicMot1 + 3, 58, 58, false},     {PicMot1 + 4, 58, 58, false},      {PicMot1 + 5, 58, 58, false},
        {PicMot1 + 6, 58, 58, false},     {PicMot1 + 7, 58, 58, false},      {PicLampOn, 38, 52, false},
        {PicLampOff, 38, 52, false},      {PicSwitchOff, 23, 28, false},     {PicSwitchOn, 23, 28, false},
        {PicTranslator, 360, 148, false}, {PicSwitches, 300, 150, false},    {PicTestLamp, 80, 250, false},
        {PicWegLamp, 10, 10, true},       {PicPbOpen, 23, 24, false},        {PicPbClosed, 23, 24, false},
        {PicOscillator, 100, 130, false}, {PicOscEmpty, 10, 10, true},       {PicIndexer, 140, 140, false},
        {PicIdxEmpty, 10, 10, true},      {PicUniDrive, 450, 320, false},    {PicBipDrive, 450, 320, false},
        {PicContactOpen, 25, 32, false},  {PicContactClosed, 25, 32, false},
    };
    // Each row is named by the picture's stored name, so a failure names the picture.
    for (const auto &r : rows)
        QTest::newRow(qPrintable(stepcore::pictureName(r.index))) << r.index << QSize(r.w, r.h) << r.blank;
}

void TestPictures::pictureSet()
{
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(bool, blank);
    const QImage img = picture(index);
    QVERIFY2(!img.isNull(), "picture not stored");
    QCOMPARE(img.size(), size);

    // The eight colours the stored pictures may use. Any other colour fails at once with its hex
    // value and position.
    const QSet<QRgb> allowed = {Black, qRgb(0, 128, 128), Silver, Red, Yellow, Blue, Cyan, White};
    QSet<QRgb> used;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = px(img, x, y);
            // The message gives the colour as six hex digits, padded with zeros, and drops alpha
            // with the 0xffffff mask.
            if (!allowed.contains(c))
                QFAIL(qPrintable(QStringLiteral("colour %1 at (%2,%3)")
                                     .arg(c & 0xffffff, 6, 16, QLatin1Char('0'))
                                     .arg(x)
                                     .arg(y)));
            used.insert(c);
        }
    // White is the background: the far corner shows it.
    QCOMPARE(px(img, img.width() - 1, img.height() - 1), White);
    // A blank picture must use exactly one colour, which the corner check has just shown to be
    // white. A picture not marked blank must use at least two.
    QCOMPARE(used.size() == 1, blank);
}

void TestPictures::loadingIgnoresCase_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("stored");
    // In each row the asked name differs from the stored name only in letter case.
    QTest::newRow("mot1") << "mot1"
                          << "MOT1";
    QTest::newRow("lamp_on") << "lamp_on"
                             << "Lamp_On";
    QTest::newRow("LAMP_OFF") << "LAMP_OFF"
                              << "Lamp_Off";
    QTest::newRow("sw_sp_closed") << "sw_sp_closed"
                                  << "SW_SP_Closed";
    QTest::newRow("w12") << "w12"
                         << "W12";
    QTest::newRow("mainicon") << "MainIcon"
                              << "MAINICON";
}

void TestPictures::loadingIgnoresCase()
{
    QFETCH(QString, asked);
    QFETCH(QString, stored);
    const QImage a = load(asked);
    QVERIFY(!a.isNull());
    // Both spellings must give identical pixels.
    QCOMPARE(a, load(stored));
    // A name with one extra letter finds nothing, so lookup matches whole names, not prefixes.
    QVERIFY(stepres::loadPicture(asked + QLatin1Char('x')).isNull());
    // "W1" must not be taken for "W12" or the like.
    QCOMPARE(load(QStringLiteral("w1")).size(), QSize(34, 34));
}

// ---------------------------------------------------------------- small pictures

void TestPictures::terminalSquares_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("square");
    // Switch pictures, in both states, must have all three terminals.
    for (const char *n : {"Switch_Off", "Switch_On"}) {
        QTest::addRow("%s top left", n) << n << SwitchTopLeft;
        QTest::addRow("%s top right", n) << n << SwitchTopRight;
        QTest::addRow("%s bottom", n) << n << SwitchBottom;
    }
    // Push buttons have a top and a bottom terminal, tested in both the open and closed pictures.
    for (const char *n : {"PB_OPEN", "PB_CLOSED"}) {
        QTest::addRow("%s top", n) << n << ButtonTop;
        QTest::addRow("%s bottom", n) << n << ButtonBottom;
    }
    // Contacts have their terminals at ContactUpper and ContactLower.
    for (const char *n : {"SW_SP_Open", "SW_SP_Closed"}) {
        QTest::addRow("%s upper", n) << n << ContactUpper;
        QTest::addRow("%s lower", n) << n << ContactLower;
    }
}

void TestPictures::terminalSquares()
{
    QFETCH(QString, name);
    QFETCH(QRect, square);
    const QImage img = load(name);
    // All 25 pixels of the square must be blue.
    QVERIFY(allOf(img, square, Blue));
    // A 5 x 5 square: the pixels just outside its sides are not blue.
    for (int i = 0; i < 5; ++i) {
        // For step i, these are the pixels just left of, right of, above and below the square's
        // i-th row or column. For SwitchTopLeft at (0, 0), the left and upper ones fall outside
        // the image and are skipped.
        const QPoint outside[] = {{square.left() - 1, square.top() + i},
                                  {square.right() + 1, square.top() + i},
                                  {square.left() + i, square.top() - 1},
                                  {square.left() + i, square.bottom() + 1}};
        for (const QPoint &p : outside)
            if (img.rect().contains(p))
                QVERIFY2(px(img, p.x(), p.y()) != Blue,
                         qPrintable(QStringLiteral("blue at (%1,%2)").arg(p.x()).arg(p.y())));
    }
}

void TestPictures::contactMakesConnection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("from");
    QTest::addColumn<QRect>("to");
    QTest::addColumn<bool>("connected");
    // A switch's bottom lever terminal must ink-join exactly one top terminal, and the state
    // decides which one.
    QTest::newRow("Switch_On lever to top left") << "Switch_On" << SwitchBottom << SwitchTopLeft << true;
    QTest::newRow("Switch_On not to top right") << "Switch_On" << SwitchBottom << SwitchTopRight << false;
    QTest::newRow("Switch_Off lever to top right") << "Switch_Off" << SwitchBottom << SwitchTopRight << true;
    QTest::newRow("Switch_Off not to top left") << "Switch_Off" << SwitchBottom << SwitchTopLeft << false;
    // The open button must leave a gap between its terminals. The closed one must bridge them.
    QTest::newRow("PB_OPEN gap") << "PB_OPEN" << ButtonTop << ButtonBottom << false;
    QTest::newRow("PB_CLOSED bar") << "PB_CLOSED" << ButtonTop << ButtonBottom << true;
    QTest::newRow("SW_SP_Open blade") << "SW_SP_Open" << ContactUpper << ContactLower << false;
    QTest::newRow("SW_SP_Closed line") << "SW_SP_Closed" << ContactUpper << ContactLower << true;
}

void TestPictures::contactMakesConnection()
{
    QFETCH(QString, name);
    QFETCH(QRect, from);
    QFETCH(QRect, to);
    QFETCH(bool, connected);
    // Connection is decided by 8-connected non-white pixels, so any coloured stroke counts, not
    // only black ones.
    QCOMPARE(joined(load(name), from, to), connected);
}

// Pictures that share a control leave no trace of each other: each is white
// wherever the largest picture of that control reaches and it does not.
void TestPictures::pictureFitsItsControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ink");
    // The ink rectangle is the size of the largest picture sharing the control.
    QTest::newRow("Switch_Off") << "Switch_Off" << QRect(0, 0, 23, 24);
    QTest::newRow("Switch_On") << "Switch_On" << QRect(0, 0, 23, 24);
    QTest::newRow("PB_OPEN") << "PB_OPEN" << QRect(0, 0, 23, 24);
    QTest::newRow("PB_CLOSED") << "PB_CLOSED" << QRect(0, 0, 23, 24);
    // Contacts are 25 wide, so columns 23 and 24 of a contact picture must be white.
    QTest::newRow("SW_SP_Open") << "SW_SP_Open" << QRect(0, 0, 23, 32);
    QTest::newRow("SW_SP_Closed") << "SW_SP_Closed" << QRect(0, 0, 23, 32);
}

void TestPictures::pictureFitsItsControl()
{
    QFETCH(QString, name);
    QFETCH(QRect, ink);
    const QImage img = load(name);
    // Every pixel outside `ink` must be white. For switches (23 x 28) that covers rows 24..27. For
    // push buttons (23 x 24) nothing is tested.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!ink.contains(x, y))
                QVERIFY2(px(img, x, y) == White, qPrintable(QStringLiteral("ink at (%1,%2)").arg(x).arg(y)));
}

// ---------------------------------------------------------------- rotor

void TestPictures::mot1Needle()
{
    const QImage m = load(QStringLiteral("MOT1"));
    // Scans the whole 58-pixel row for colour c.
    auto rowHas = [&](int y, QRgb c) {
        for (int x = 0; x < 58; ++x)
            if (px(m, x, y) == c)
                return true;
        return false;
    };
    // The red head reaches row 3 but not row 2.
    QVERIFY(rowHas(3, Red));
    QVERIFY(!rowHas(2, Red));
    // The blue head reaches row 54 but not row 55.
    QVERIFY(rowHas(54, Blue));
    QVERIFY(!rowHas(55, Blue));
    // The heads' bases are 20 pixels wide, centred on the shaft.
    QVERIFY(allOf(m, QRect(19, 12, 20, 1), Red));
    QCOMPARE(px(m, 18, 12), Cyan);
    QCOMPARE(px(m, 39, 12), Cyan);
    QVERIFY(allOf(m, QRect(19, 45, 20, 1), Blue));
    // Shaft x 26..31, red above the yellow line at y 29, blue below.
    QVERIFY(allOf(m, QRect(26, 13, 6, 16), Red));
    QVERIFY(allOf(m, QRect(26, 29, 6, 1), Yellow));
    QVERIFY(allOf(m, QRect(26, 30, 6, 15), Blue));
    // The pixels just left and right of the shaft are the cyan disc.
    QCOMPARE(px(m, 25, 20), Cyan);
    QCOMPARE(px(m, 32, 20), Cyan);
    // Black outline on the disc's edge, white outside it.
    QCOMPARE(px(m, 28, 0), Black);
    QCOMPARE(px(m, 0, 28), Black);
    QCOMPARE(px(m, 0, 0), White);
    QCOMPARE(px(m, 57, 57), White);
}

void TestPictures::rotorNeedle_data()
{
    QTest::addColumn<int>("k");
    // One row per rotor picture, MOT1 to MOT8, with k counting from 0.
    for (int k = 0; k < 8; ++k)
        QTest::addRow("MOT%d", k + 1) << k;
}

void TestPictures::rotorNeedle()
{
    QFETCH(int, k);
    // Picture k is found by its offset from PicMot1, so the eight rotor pictures must be stored in
    // consecutive indices.
    const QImage m = picture(stepcore::PicMot1 + k);
    // Converts k * 45 degrees to radians. For example, k = 2 gives 90 degrees, pointing right.
    const double a = k * 45.0 * 3.14159265358979 / 180.0;
    // Along the direction k x 45 degrees clockwise from straight up.
    auto at = [&](double r) {
        // floor(v + 0.5) rounds to the nearest pixel about the centre (28.5, 28.5). For k = 0 and
        // r = 5 this reads (29, 24). For k = 2 and r = 5 it reads (34, 29).
        const int x = int(std::floor(28.5 + r * std::sin(a) + 0.5));
        const int y = int(std::floor(28.5 - r * std::cos(a) + 0.5));
        return px(m, x, y);
    };
    // Positive distances run toward the red head.
    for (double r : {5.0, 12.0, 20.0, 24.0})
        QVERIFY2(at(r) == Red, qPrintable(QStringLiteral("not red at distance %1").arg(r)));
    // Negative distances run the opposite way, toward the blue head.
    for (double r : {-5.0, -12.0, -20.0, -24.0})
        QVERIFY2(at(r) == Blue, qPrintable(QStringLiteral("not blue at distance %1").arg(-r)));
    // The tips stay inside the disc, clear of the outline.
    QCOMPARE(at(27.0), Cyan);
    QCOMPARE(at(-27.0), Cyan);
    // Across the needle, 12 pixels to the side of the centre, is the disc.
    const int sx = int(std::floor(28.5 + 12 * std::cos(a) + 0.5));
    const int sy = int(std::floor(28.5 + 12 * std::sin(a) + 0.5));
    QCOMPARE(px(m, sx, sy), Cyan);
}

void TestPictures::rotorQuarterTurns_data()
{
    QTest::addColumn<int>("k");
    // The row name wraps with (k + 2) % 8 + 1. For example, k = 6 gives "MOT7 to MOT1".
    for (int k = 0; k < 8; ++k)
        QTest::addRow("MOT%d to MOT%d", k + 1, (k + 2) % 8 + 1) << k;
}

// Two pictures on, the needle is the same one turned a quarter clockwise.
void TestPictures::rotorQuarterTurns()
{
    QFETCH(int, k);
    // rotate(90) in image coordinates, where y grows downward, turns the picture clockwise on
    // screen.
    const QImage turned = picture(stepcore::PicMot1 + k).transformed(QTransform().rotate(90));
    // The rotated image is converted so the comparison does not depend on the format `transformed`
    // returns.
    QCOMPARE(turned.convertToFormat(QImage::Format_RGB32), picture(stepcore::PicMot1 + (k + 2) % 8));
}

// ---------------------------------------------------------------- lamp

void TestPictures::lampOffIsPieceOfTestLamp()
{
    // The 38 x 52 piece at (24, 8) of the test lamp must equal the lamp-off picture pixel for
    // pixel.
    const QImage piece = picture(stepcore::PicTestLamp).copy(24, 8, 38, 52);
    QCOMPARE(picture(stepcore::PicLampOff), piece);
}

void TestPictures::lampOnLightsOnlyTheBulb()
{
    // Both pictures are 38 x 52, as pictureSet requires.
    const QImage on = picture(stepcore::PicLampOn), off = picture(stepcore::PicLampOff);
    int lit = 0;
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 38; ++x) {
            // Only pixels that differ are checked. Each must be yellow in the lit picture and
            // black in the unlit one.
            if (px(on, x, y) == px(off, x, y))
                continue;
            QCOMPARE(px(on, x, y), Yellow);
            QCOMPARE(px(off, x, y), Black);
            // Every lit pixel lies inside x 5..34, y 3..30.
            QVERIFY(x >= 5 && x <= 34 && y >= 3 && y <= 30);
            ++lit;
        }
    // More than 300 pixels must change, so the lit picture differs visibly.
    QVERIFY(lit > 300);
    // Outline and socket stay as they are.
    QCOMPARE(px(on, 19, 3), Black);
    // The socket pixel keeps the teal colour 0x008080 in the lit picture.
    QCOMPARE(px(on, 20, 36), qRgb(0, 128, 128));
}

// ---------------------------------------------------------------- circuits

void TestPictures::terminalsMeetWires_data()
{
    QTest::addColumn<std::vector<stepcore::SurfaceDraw>>("circuits");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at");
    // `visible` is the part of the picture its control shows, in picture coordinates.
    QTest::addColumn<QRect>("visible");
    // `wired` must meet a wire of the circuit. `unwired`, if not null, must touch no wire.
    QTest::addColumn<QRect>("wired");
    QTest::addColumn<QRect>("unwired");

    // A contact's full 25 x 32 size, used when it is drawn on the surface uncut.
    const QRect whole(0, 0, 25, 32);
    const QRect box(0, 0, 25, 27);       // a 26 x 28 switch box from (1,1)
    const QRect buttonBox(0, 0, 25, 32); // 26 x 33 from (1,1)
    // A null rectangle, which makes terminalsMeetWires skip the free-terminal check.
    const QRect none;
    // A contact's ends: the top of its upper stub and the bottom of its lower
    // stub, or in a box the last row that shows.
    const QRect top(8, 0, 1, 1), bottom(8, 31, 1, 1), lowestShown(6, 26, 5, 1);
    using stepcore::Demo;
    // Rows are built for these five demonstrations, from each one's set-up.
    for (Demo demo : {Demo::SwitchesU, Demo::SwitchesB, Demo::Translator, Demo::Oscillator, Demo::Indexer}) {
        const stepcore::Scene &scene = stepcore::scene(demo);
        const std::vector<stepcore::SurfaceDraw> circuits = circuitsOf(demo);
        // Converted once so the row names can use it through %s.
        const QByteArray demoName = scene.name.toLatin1();
        // Contacts drawn on the surface itself show whole.
        for (const stepcore::SurfaceDraw &d : scene.surface) {
            // Only open-contact draws on the surface produce rows. Each place is tested with both
            // contact pictures.
            if (d.picture != stepcore::PicContactOpen)
                continue;
            const QPoint at(d.x, d.y);
            for (const char *n : {"SW_SP_Open", "SW_SP_Closed"}) {
                QTest::addRow("%s contact at %d,%d %s top", demoName.constData(), at.x(), at.y(), n)
                    << circuits << n << at << whole << top << none;
                QTest::addRow("%s contact at %d,%d %s bottom", demoName.constData(), at.x(), at.y(), n)
                    << circuits << n << at << whole << bottom << none;
            }
        }
        // A box shows its picture from (1,1) of the place the set-up gives it.
        for (const stepcore::BoxSetup &b : scene.boxes) {
            // Boxes without a place are not shown on the surface, so they give no rows.
            if (!b.place)
                continue;
            const QPoint at = *b.place + QPoint(1, 1);
            const QByteArray where = QByteArray::number(at.x()) + ',' + QByteArray::number(at.y());
            // The box's picture decides which terminals to test. A switch's top right terminal
            // must stay free of wires.
            switch (b.picture) {
            case stepcore::PicSwitchOff:
                for (const char *n : {"Switch_On", "Switch_Off"}) {
                    QTest::addRow("%s switch at %s %s top left", demoName.constData(), where.constData(), n)
                        << circuits << n << at << box << SwitchTopLeft << SwitchTopRight;
                    QTest::addRow("%s switch at %s %s bottom", demoName.constData(), where.constData(), n)
                        << circuits << n << at << box << SwitchBottom << none;
                }
                break;
            case stepcore::PicContactOpen:
                for (const char *n : {"SW_SP_Open", "SW_SP_Closed"}) {
                    QTest::addRow("%s contact box at %s %s top", demoName.constData(), where.constData(), n)
                        << circuits << n << at << box << top << none;
                    // In a box only rows 0..26 show, so the lower terminal is tested on its last
                    // shown row, (6, 26, 5, 1).
                    QTest::addRow("%s contact box at %s %s bottom", demoName.constData(), where.constData(),
                                  n)
                        << circuits << n << at << box << lowestShown << none;
                }
                break;
            case stepcore::PicPbOpen:
                for (const char *n : {"PB_OPEN", "PB_CLOSED"}) {
                    QTest::addRow("%s button at %s %s top", demoName.constData(), where.constData(), n)
                        << circuits << n << at << buttonBox << ButtonTop << none;
                    QTest::addRow("%s button at %s %s bottom", demoName.constData(), where.constData(), n)
                        << circuits << n << at << buttonBox << ButtonBottom << none;
                }
                break;
            // A placed box with any other picture fails while building rows, so it cannot pass
            // untested.
            default:
                QFAIL(qPrintable(QStringLiteral("%1: a placed box with picture %2 has no terminals to check")
                                     .arg(scene.name)
                                     .arg(b.picture)));
            }
        }
    }
}

// Where the program draws a switch, contact or push button over a circuit,
// the terminal meets a wire of the circuit beneath and stays visible over it.
void TestPictures::terminalsMeetWires()
{
    QFETCH(std::vector<stepcore::SurfaceDraw>, circuits);
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(QRect, visible);
    QFETCH(QRect, wired);
    QFETCH(QRect, unwired);

    // `beneath` is the circuits alone. `shown` adds the terminal's picture as a see-through
    // control would draw it.
    const QImage beneath = surface(circuits);
    QImage shown = beneath;
    const QImage pic = load(name);
    overlay(shown, pic, at, visible);

    // The terminal is moved from picture coordinates to surface coordinates.
    const QRect onSurface = wired.translated(at);
    // The wire must lie in or edge-beside the terminal before the picture covers it.
    QVERIFY2(touchesInk(beneath, onSurface), "no wire of the circuit ends at this terminal");
    // Every pixel of the terminal must be non-white after overlaying, so the terminal stays
    // visible.
    for (int y = onSurface.top(); y <= onSurface.bottom(); ++y)
        for (int x = onSurface.left(); x <= onSurface.right(); ++x)
            QVERIFY(px(shown, x, y) != White);
    // The wire and the terminal form one line on the screen.
    QVERIFY(joined(shown, onSurface, onSurface.adjusted(-1, -1, 1, 1)));
    // A null `unwired` skips this check. Otherwise the free terminal must have no wire in or
    // beside it.
    if (!unwired.isNull())
        QVERIFY2(!touchesInk(beneath, unwired.translated(at)), "the free terminal touches a wire");
}

// ---------------------------------------------------------------- globe

void TestPictures::globeFrames_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<QSize>("size");
    for (int n = 1; n <= stepcore::GlobeFrameCount; ++n) {
        QSize size(34, 34);
        // Frames 3 and 15 are one row shorter, and frame 8 is 33 x 33. Every other frame is 34 x
        // 34.
        if (n == 3 || n == 15)
            size = QSize(34, 33);
        if (n == 8)
            size = QSize(33, 33);
        QTest::addRow("W%d", n) << n << size;
    }
}

void TestPictures::globeFrames()
{
    QFETCH(int, frame);
    QFETCH(QSize, size);
    // The frame is found through globeFrameName by its number, starting at 1.
    const QImage w = load(stepcore::globeFrameName(frame));
    QVERIFY(!w.isNull());
    QCOMPARE(w.size(), size);
    int land = 0, sea = 0;
    QRect globe;
    for (int y = 0; y < w.height(); ++y)
        for (int x = 0; x < w.width(); ++x) {
            const QRgb c = px(w, x, y);
            // Only three colours may appear: silver for the ground and green or blue for the
            // globe.
            QVERIFY(c == Silver || c == Green || c == Blue);
            if (c == Silver)
                continue;
            // Builds the bounding rectangle of all non-silver pixels.
            globe |= QRect(x, y, 1, 1);
            (c == Green ? land : sea) += 1;
        }
    // 32 pixels across at x 1..32, y 1..32: the same place in every frame.
    QCOMPARE(globe, QRect(1, 1, 32, 32));
    // The corner of the bounding rectangle is silver, so the globe does not fill a square.
    QCOMPARE(px(w, 1, 1), Silver);
    QVERIFY(px(w, 16, 16) != Silver);
    // Each frame must show some land and much more sea.
    QVERIFY(land > 20);
    QVERIFY(sea > 200);
}

void TestPictures::globeTurnsEastward_data()
{
    QTest::addColumn<int>("frame");
    // n % 16 + 1 names the next frame, so frame 16 is followed by frame 1.
    for (int n = 1; n <= stepcore::GlobeFrameCount; ++n)
        QTest::addRow("W%d to W%d", n, n % 16 + 1) << n;
}

// From one frame to the next the land moves right: the land of the central
// band overlaps the next frame's land best when shifted a few pixels right.
void TestPictures::globeTurnsEastward()
{
    QFETCH(int, frame);
    // Land grids of this frame and the next.
    const auto a = landOf(load(stepcore::globeFrameName(frame)));
    const auto b = landOf(load(stepcore::globeFrameName(frame % 16 + 1)));
    int bestShift = 0, bestOverlap = -1;
    // Tries shifts from 8 left to 8 right, counting pixels in rows 8..25 that are land in both a
    // at x and b at x + s.
    for (int s = -8; s <= 8; ++s) {
        int overlap = 0;
        for (int y = 8; y <= 25; ++y)
            for (int x = 1; x <= 32; ++x)
                if (x + s >= 1 && x + s <= 32 && a[size_t(y)][size_t(x)] && b[size_t(y)][size_t(x + s)])
                    ++overlap;
        // A strict > keeps the leftmost shift among ties. If no land overlaps at all, the best
        // shift stays -8 and the test fails.
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            bestShift = s;
        }
    }
    QVERIFY2(bestShift > 0, qPrintable(QStringLiteral("best shift %1").arg(bestShift)));
}

// ---------------------------------------------------------------- logo, badge, icon

void TestPictures::logo()
{
    const QImage l = load(QStringLiteral("Logo"));
    QCOMPARE(l.size(), QSize(140, 57));
    // The ground is a near-white grey, not pure white, and the top-left corner must show it.
    const QRgb ground = qRgb(252, 253, 252);
    QCOMPARE(px(l, 0, 0), ground);
    int top = 57, bottom = -1;
    bool black = false;
    for (int y = 0; y < 57; ++y)
        for (int x = 0; x < 140; ++x) {
            const QRgb c = px(l, x, y);
            if (c == ground)
                continue;
            // Every pixel other than the ground must be grey, with equal red, green and blue.
            QCOMPARE(qRed(c), qGreen(c));
            QCOMPARE(qGreen(c), qBlue(c));
            black = black || c == Black;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    QVERIFY(black);
    // The ink spans rows 6 to 53.
    QCOMPARE(top, 6);
    QCOMPARE(bottom, 53);
}

void TestPictures::badge()
{
    const QImage b = load(QStringLiteral("Badge"));
    QCOMPARE(b.size(), QSize(114, 41));
    // An orange ground round the edge.
    const QRgb ground = px(b, 0, 0);
    QCOMPARE(qRed(ground), 255);
    QVERIFY(qGreen(ground) > 64 && qGreen(ground) < 192);
    QVERIFY(qBlue(ground) < 64);
    // The whole top row and bottom row must be ground.
    for (int x = 0; x < 114; ++x) {
        QCOMPARE(px(b, x, 0), ground);
        QCOMPARE(px(b, x, 40), ground);
    }
    int black = 0;
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 114; ++x)
            black += px(b, x, y) == Black;
    QVERIFY(black > 100);
}

void TestPictures::mainIcon()
{
    // Loaded without conversion, so the alpha check sees the stored image's own format.
    const QImage raw = stepres::loadPicture(QStringLiteral("MAINICON"));
    QCOMPARE(raw.size(), QSize(32, 32));
    QVERIFY(!raw.hasAlphaChannel()); // no transparent pixels
    const QImage i = raw.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(px(i, 0, 31), White);
    // Motor body in the upper half, its grey shaft to the right, the black
    // pulse train in the lower half.
    int blue[2] = {0, 0}, black[2] = {0, 0}, shaft = 0, greyElsewhere = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = px(i, x, y);
            // The icon is split at row 16 into an upper half and a lower half.
            const int half = y < 16 ? 0 : 1;
            if (c == Blue)
                ++blue[half];
            else if (c == Black)
                ++black[half];
            else if (c != White && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c))
                ++(half == 0 && x >= 22 ? shaft : greyElsewhere);
        }
    QVERIFY(blue[0] > 100);
    QVERIFY(black[1] > 30);
    QVERIFY(shaft > 10);
    // There must be no blue in the lower half, no black in the upper half and no grey outside the
    // shaft area.
    QCOMPARE(blue[1] + black[0] + greyElsewhere, 0);
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
