// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end: Save as BMP through the real save dialog, with real key presses, in the
// real program under its own X display.

#include "E2eSuite.h"
#include "SuiteMain.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

const QString SaveTitle = QStringLiteral("Save As");
const QString PrintTitle = QStringLiteral("Print");
constexpr int DialogTimeoutMs = 10000;

} // namespace

class TestEndToEndOutput : public E2eSuite
{
    Q_OBJECT
public:
    TestEndToEndOutput() : E2eSuite(QStringLiteral("tst_e2e_output")) {}

private slots:
    void saveAsBmpWritesWindowPicture_data();
    void saveAsBmpWritesWindowPicture();
    void printWithoutPrinterReportsFailure();

private:
    // How many visible windows have exactly this title.
    int windowsTitled(const QString &title);
};

void TestEndToEndOutput::saveAsBmpWritesWindowPicture_data()
{
    QTest::addColumn<QString>("typed"); // empty: the proposed name is kept
    QTest::addColumn<QString>("written");
    QTest::newRow("proposed name") << QString() << QStringLiteral("Translator.BMP");
    QTest::newRow("typed jpeg name") << QStringLiteral("shot.jpg") << QStringLiteral("shot.jpg");
}

// In the translator demonstration, "&Print" > "&Save as BMP", a name confirmed with Enter:
// the file holds BMP data of the client area as the screen shows it.
void TestEndToEndOutput::saveAsBmpWritesWindowPicture()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QVERIFY2(start({QStringLiteral("3")}), qPrintable(failure()));
    // The program fits its outer size once the window manager has framed it.
    QTRY_COMPARE_WITH_TIMEOUT(m_session->outerGeometry(m_session->mainWindow()).size(), QSize(636, 480),
                              5000);

    QVERIFY2(m_session->key(QStringLiteral("alt+p")), qPrintable(failure()));
    QTest::qWait(300);
    QVERIFY2(m_session->keyToFocus(QStringLiteral("s")), qPrintable(failure()));
    QVERIFY2(m_session->waitForWindow(SaveTitle, DialogTimeoutMs), qPrintable(failure()));
    QTest::qWait(300);
    if (!typed.isEmpty()) {
        QVERIFY2(m_session->keyToFocus(QStringLiteral("ctrl+a")), qPrintable(failure()));
        bool ok = false;
        m_session->runTool(QStringLiteral("xdotool"),
                           {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), typed},
                           &ok);
        QVERIFY2(ok, qPrintable(failure()));
    }
    QVERIFY2(m_session->keyToFocus(QStringLiteral("Return")), qPrintable(failure()));
    QVERIFY2(m_session->waitForWindowGone(SaveTitle, DialogTimeoutMs), qPrintable(failure()));

    const QString path = m_folder->filePath(written);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 54, 5000);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(2), QByteArray("BM"));
    file.close();
    const QImage saved(path, "BMP");
    QVERIFY(!saved.isNull());

    // The client area on screen, below the menu bar, at the picture's size.
    const QRect client = m_session->clientWindowGeometry(m_session->mainWindow());
    QVERIFY2(client.isValid(), qPrintable(failure()));
    QCOMPARE(saved.width(), client.width());
    QVERIFY(saved.height() < client.height()); // the menu bar is not in it
    // The screen may still be repainting where the dialog was; wait for it to settle.
    const QImage picture = saved.convertToFormat(QImage::Format_RGB32);
    const int allowed = picture.width() * picture.height() / 100;
    int differing = -1;
    QImage onScreen;
    const bool same = m_session->waitUntil(
        [&](const QImage &) {
            onScreen = m_session->grabClient(QRect(QPoint(0, 0), picture.size()));
            differing = e2e::differingPixels(picture, onScreen.convertToFormat(QImage::Format_RGB32));
            return differing >= 0 && differing < allowed;
        },
        5000);
    if (!same) {
        picture.save(QDir::temp().filePath(QStringLiteral("e2e_output_saved.png")));
        onScreen.save(QDir::temp().filePath(QStringLiteral("e2e_output_screen.png")));
    }
    QVERIFY2(same, qPrintable(
                       QStringLiteral("%1 pixels differ (pictures left in the temp folder)").arg(differing)));
}

int TestEndToEndOutput::windowsTitled(const QString &title)
{
    const QString ids = QString::fromLatin1(m_session->runTool(
        QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
         QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')}));
    return int(ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

// "&Print" > "&Print Demo" on a computer without a printer: the real print dialog, OK, and
// then an error box (captioned with the window's title) says printing failed, instead of
// nothing at all; the copy Test.bmp is written as always and the program goes on.
void TestEndToEndOutput::printWithoutPrinterReportsFailure()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is set up here: Print Demo would print a real page");
    QVERIFY2(start(), qPrintable(failure()));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->outerGeometry(m_session->mainWindow()).size(), QSize(636, 480),
                              5000);
    QCOMPARE(windowsTitled(MainTitle), 1);

    QVERIFY2(m_session->key(QStringLiteral("alt+p")), qPrintable(failure()));
    QTest::qWait(300);
    QVERIFY2(m_session->keyToFocus(QStringLiteral("p")), qPrintable(failure()));
    QVERIFY2(m_session->waitForWindow(PrintTitle, DialogTimeoutMs), qPrintable(failure()));
    QTest::qWait(300);
    QVERIFY2(m_session->keyToFocus(QStringLiteral("Return")), qPrintable(failure()));
    QVERIFY2(m_session->waitForWindowGone(PrintTitle, DialogTimeoutMs), qPrintable(failure()));

    // The error box carries the same title as the main window: a second window of it.
    QTRY_COMPARE_WITH_TIMEOUT(windowsTitled(MainTitle), 2, DialogTimeoutMs);
    QVERIFY(QFileInfo(m_folder->filePath(QStringLiteral("Test.bmp"))).size() > 54);
    QVERIFY2(m_session->keyToFocus(QStringLiteral("Return")), qPrintable(failure()));
    QTRY_COMPARE_WITH_TIMEOUT(windowsTitled(MainTitle), 1, DialogTimeoutMs);
    QVERIFY2(m_session->programRunning(), "the program ended");
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestEndToEndOutput)
#include "tst_e2e_output.moc"
