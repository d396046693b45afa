// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormInternals.h"
#include "SeamGuard.h"
#include "SuiteMain.h"
#include "TestFiles.h"
#include "core/PrintRect.h"
#include "mainwindow/StepMot01.h"
#include "mainwindow/StepMot01Output.h"
#include "platform/BmpFile.h"
#include "platform/ErrorGuard.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sorted by QString::sort, which is case-sensitive, so names with capital initials come first; for
// example "Translator.BMP" sorts before "other name.bmp", and the expected lists below depend on
// that. Without QDir::System a FIFO is not listed, but a symbolic link to one is.
QStringList entries(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

// Page objects in a PDF ("/Type /Page", not the "/Type /Pages" tree).
int pdfPages(const QByteArray &pdf)
{
    // The lookahead rejects a letter after "Page", so "/Type /Pages" does not count. fromLatin1
    // maps each byte to one character, so binary streams in the PDF cannot upset the decoding.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}

// Both sides of a picture comparison go through this, so images read back in another format
// compare by their pixels.
QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// A page-like device of the given pixels per inch and printable size.
QImage page(int dpiX, int dpiY, int width, int height)
{
    // Dots per inch become dots per metre; for example 100 / 0.0254 rounds to 3937, and 3937 ×
    // 0.0254 = 99.9998 rounds back to 100, which the test checks through logicalDpiX.
    QImage device(width, height, QImage::Format_RGB32);
    device.fill(Qt::white);
    device.setDotsPerMeterX(qRound(dpiX / 0.0254));
    device.setDotsPerMeterY(qRound(dpiY / 0.0254));
    return device;
}

} // namespace

// Drives the main window's Save as BMP and Print Demo commands with their dialogs and message
// boxes answered through handlers, and checks the files, PDF and messages they leave.
class TestOutput : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pictureFillsPrintRect_data();
    void pictureFillsPrintRect();

    void proposedNameEveryTime_data();
    void proposedNameEveryTime();
    void savesExactlyAsChosen_data();
    void savesExactlyAsChosen();
    void fileTypeOfLastConfirmedSave();
    void cancelledSaveWritesNothing();
    void unwritableFileShowsError_data();
    void unwritableFileShowsError();
    void pictureIsClientArea_data();
    void pictureIsClientArea();

    void printWritesTestBmpAndOnePage();
    void cancelledPrintDoesNothing();
    void unwritableTestBmpStopsPrint_data();
    void unwritableTestBmpStopsPrint();
    void printerMissingShowsError();

private:
    // Returns nullptr if the window is never exposed, so every caller must QVERIFY the result.
    std::unique_ptr<TStepperMotorForm> makeWindow();
    // Answers the save dialog with `fileName` (relative names in the test folder).
    void answerSave(const QString &fileName, int fileTypeIndex = 0);
    // Answers the print dialog with a PDF printer writing to `pdfPath`.
    void answerPrint(const QString &pdfPath, bool ok);

    // Replaced in each init, so each test starts with an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The working folder before init changed it; cleanup restores it.
    QString m_oldCurrent;
    // Every message box the code asks for, in order, instead of showing it.
    QList<platform::MessageRequest> m_messages;
    // Every request the save dialog handler receives, so tests can check the proposed name and
    // file-type index.
    QList<platform::SavePictureRequest> m_saveRequests;
};

void TestOutput::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_oldCurrent = QDir::currentPath();
    // The working folder is the test folder, so a relative name such as Test.bmp from Print Demo
    // lands here.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_messages.clear();
    m_saveRequests.clear();
    // Each box is recorded and answered Ok at once, so no modal box blocks a test.
    platform::setMessageHandler([this](const platform::MessageRequest &r) {
        m_messages << r;
        return platform::MessageAnswer::Ok;
    });
}

void TestOutput::cleanup()
{
    SeamGuard::reset();
    QDir::setCurrent(m_oldCurrent);
}

std::unique_ptr<TStepperMotorForm> TestOutput::makeWindow()
{
    auto form = std::make_unique<TStepperMotorForm>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void TestOutput::answerSave(const QString &fileName, int fileTypeIndex)
{
    // A relative name is resolved in the test folder; QDir::filePath leaves an absolute one as it
    // is.
    const QString path = QDir(m_dir->path()).filePath(fileName);
    // The same accepted answer is given however often the command runs, until another handler is
    // set.
    platform::setSavePictureHandler([this, path, fileTypeIndex](const platform::SavePictureRequest &r) {
        m_saveRequests << r;
        return platform::SavePictureAnswer{true, path, fileTypeIndex};
    });
}

void TestOutput::answerPrint(const QString &pdfPath, bool ok)
{
    // A PDF printer needs no real printer. With ok false the dialog counts as cancelled, and the
    // tests expect no PDF file then.
    platform::setPrintDialogHandler([pdfPath, ok](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return ok;
    });
}

// ---------------------------------------------------------------------------------------
// The print rectangle.

void TestOutput::pictureFillsPrintRect_data()
{
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<QSize>("pageSize");
    QTest::addColumn<QSize>("pictureSize");

    // Both rows share one page but differ in picture size, so the filled area must depend on the
    // page alone.
    QTest::newRow("window at design size") << 100 << 160 << QSize(900, 700) << QSize(636, 430);
    QTest::newRow("maximized window, same page") << 100 << 160 << QSize(900, 700) << QSize(1024, 740);
    QTest::newRow("odd page") << 72 << 72 << QSize(613, 791) << QSize(50, 300);
}

// Stretched to fill exactly from (left, top) up to but not including (right, bottom),
// with the device's own resolution and printable size; proportions not kept.
void TestOutput::pictureFillsPrintRect()
{
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(QSize, pageSize);
    QFETCH(QSize, pictureSize);
    // The page must report back the exact dpi, or the expected edges would be computed for another
    // resolution.
    QImage device = page(dpiX, dpiY, pageSize.width(), pageSize.height());
    QCOMPARE(device.logicalDpiX(), dpiX);
    QCOMPARE(device.logicalDpiY(), dpiY);
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::blue);

    {
        // The painter ends with the block, so all drawing is done before pixels are read.
        QPainter painter(&device);
        stepoutput::drawOnPage(painter, device, picture);
    }

    const stepcore::PrintEdges e = stepcore::printEdges(dpiX, dpiY, pageSize.width(), pageSize.height());
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    // The edges are inclusive at left and top and exclusive at right and bottom: the last blue
    // pixel is at (right − 1, bottom − 1), and the pixel just past each edge stays white.
    QCOMPARE(device.pixel(e.left, e.top), blue);
    QCOMPARE(device.pixel(e.right - 1, e.bottom - 1), blue);
    QCOMPARE(device.pixel(e.left - 1, e.top), white);
    QCOMPARE(device.pixel(e.left, e.top - 1), white);
    QCOMPARE(device.pixel(e.right, e.bottom - 1), white);
    QCOMPARE(device.pixel(e.right - 1, e.bottom), white);
}

// ---------------------------------------------------------------------------------------
// Save as BMP, the dialog answered through its seam.

void TestOutput::proposedNameEveryTime_data()
{
    QTest::addColumn<QString>("demo"); // object name of the demonstration's menu item
    QTest::addColumn<QString>("proposed");
    // No demo item is triggered for this row; the window stays as it opened.
    QTest::newRow("start") << QString() << QStringLiteral("SwitchesU.BMP");
    QTest::newRow("translator") << QStringLiteral("Translator1") << QStringLiteral("Translator.BMP");
    QTest::newRow("indexer") << QStringLiteral("Indexer1") << QStringLiteral("Indexer.BMP");
}

void TestOutput::proposedNameEveryTime()
{
    QFETCH(QString, demo);
    QFETCH(QString, proposed);
    const auto form = makeWindow();
    QVERIFY(form);
    if (!demo.isEmpty()) {
        auto *item = form->findChild<QAction *>(demo);
        QVERIFY(item);
        item->trigger();
    }

    answerSave(proposed);
    in(form).SaveasBMP1->trigger();
    // The second answer differs from the proposal, yet the second request must propose the same
    // name again: the proposal does not follow the last name saved.
    answerSave(QStringLiteral("other name.bmp"));
    in(form).SaveasBMP1->trigger();

    QCOMPARE(m_saveRequests.size(), 2);
    QCOMPARE(m_saveRequests.at(0).fileName, proposed);
    QCOMPARE(m_saveRequests.at(1).fileName, proposed);
    QVERIFY(m_messages.isEmpty());
    // Both files exist, and nothing else, such as a leftover temporary file.
    QCOMPARE(entries(m_dir->path()), (QStringList{proposed, QStringLiteral("other name.bmp")}));
}

void TestOutput::savesExactlyAsChosen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("proposed name") << QStringLiteral("Translator.BMP") << false;
    QTest::newRow("jpeg name") << QStringLiteral("x.jpg") << false;
    QTest::newRow("no extension") << QStringLiteral("picture") << false;
    // The existing file is written longer than the picture, so any old bytes left past the new
    // data would show.
    QTest::newRow("existing file replaced") << QStringLiteral("old.bmp") << true;
}

// The file of that very name holds BMP data of the window picture as it is shown now.
void TestOutput::savesExactlyAsChosen()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    const auto form = makeWindow();
    QVERIFY(form);
    in(form).Translator1->trigger();
    if (exists)
        writeFile(m_dir->filePath(name), QByteArray(300000, 'x'));

    answerSave(name);
    in(form).SaveasBMP1->trigger();

    QVERIFY(m_messages.isEmpty());
    QCOMPARE(entries(m_dir->path()), QStringList{name});
    const QString path = m_dir->filePath(name);
    QCOMPARE(readAll(path).left(2), QByteArray("BM"));
    const QImage saved(path, "BMP");
    QVERIFY(!saved.isNull());
    // Compared with the client area's picture as it is now, after the Translator demo was chosen.
    QCOMPARE(rgb(saved), rgb(stepoutput::windowPicture(in(form).Client)));
}

void TestOutput::fileTypeOfLastConfirmedSave()
{
    auto form = makeWindow();
    QVERIFY(form);

    // Confirmed under index 3; both this and the next opening must then start at 3.
    answerSave(QStringLiteral("a.bmp"), 3); // confirmed under the fourth entry
    in(form).SaveasBMP1->trigger();
    in(form).SaveasBMP1->trigger();
    // A cancelled answer carries index 5; the requests that follow must still start at 3, so only
    // a confirmed choice is remembered.
    platform::setSavePictureHandler([this](const platform::SavePictureRequest &r) {
        m_saveRequests << r;
        return platform::SavePictureAnswer{false, QString(), 5}; // cancelled under the sixth
    });
    in(form).SaveasBMP1->trigger();
    in(form).SaveasBMP1->trigger();

    QCOMPARE(m_saveRequests.size(), 4);
    const platform::SavePictureRequest &first = m_saveRequests.at(0);
    QCOMPARE(first.fileTypeIndex, 0);
    // value() gives an empty entry for an index out of range, so a bad index fails the comparison
    // instead of crashing.
    QCOMPARE(first.fileTypes.value(first.fileTypeIndex).description,
             QStringLiteral("All (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)"));
    QCOMPARE(m_saveRequests.at(1).fileTypeIndex, 3);
    QCOMPARE(m_saveRequests.at(2).fileTypeIndex, 3);
    QCOMPARE(m_saveRequests.at(3).fileTypeIndex, 3);

    // A new window's dialog starts at the first entry again.
    form = makeWindow();
    QVERIFY(form);
    in(form).SaveasBMP1->trigger();
    QCOMPARE(m_saveRequests.last().fileTypeIndex, 0);
}

void TestOutput::cancelledSaveWritesNothing()
{
    const auto form = makeWindow();
    QVERIFY(form);
    const QString path = m_dir->filePath(QStringLiteral("SwitchesU.BMP"));
    // The answer carries a path but is not accepted, so nothing may be written to it.
    platform::setSavePictureHandler([path](const platform::SavePictureRequest &) {
        return platform::SavePictureAnswer{false, path, 0};
    });

    in(form).SaveasBMP1->trigger();

    QVERIFY(entries(m_dir->path()).isEmpty());
    QVERIFY(m_messages.isEmpty());
}

void TestOutput::unwritableFileShowsError_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("folder that does not exist") << QStringLiteral("missing/x.bmp");
    QTest::newRow("inside a regular file") << QStringLiteral("plain.txt/x.bmp");
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    QTest::newRow("symbolic link to a FIFO") << QStringLiteral("link.bmp");
}

// The error box of the error convention names the file; nothing is left behind.
void TestOutput::unwritableFileShowsError()
{
    QFETCH(QString, name);
    const auto form = makeWindow();
    QVERIFY(form);
    writeFile(m_dir->filePath(QStringLiteral("plain.txt")), "keep me");
    const QByteArray fifo = QFile::encodeName(m_dir->filePath(QStringLiteral("fifo")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // The link's target is relative, so it points at the FIFO in the same folder.
    QCOMPARE(::symlink("fifo", QFile::encodeName(m_dir->filePath(QStringLiteral("link.bmp"))).constData()),
             0);
    const QString path = m_dir->filePath(name);
    answerSave(name);

    in(form).SaveasBMP1->trigger();

    QCOMPARE(m_messages.size(), 1);
    // The box text ends with a full stop and names the full path.
    QCOMPARE(m_messages.at(0).text, QStringLiteral("Cannot create file %1.").arg(path));
    QCOMPARE(m_messages.at(0).caption, platform::applicationTitle());
    QCOMPARE(m_messages.at(0).icon, platform::MessageIcon::Error);
    // The FIFO is not listed here (no QDir::System), so it is checked with lstat below.
    QCOMPARE(entries(m_dir->path()), (QStringList{QStringLiteral("link.bmp"), QStringLiteral("plain.txt")}));
    QCOMPARE(readAll(m_dir->filePath(QStringLiteral("plain.txt"))), QByteArray("keep me"));
    struct stat st {};
    QCOMPARE(::lstat(fifo.constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("link.bmp"))).isSymLink());
}

void TestOutput::pictureIsClientArea_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QSize>("resizeTo"); // invalid: as opened
    QTest::newRow("as opened") << false << QSize();
    QTest::newRow("resized") << false << QSize(720, 520);
    QTest::newRow("maximized") << true << QSize();
}

void TestOutput::pictureIsClientArea()
{
    QFETCH(bool, maximized);
    QFETCH(QSize, resizeTo);
    const auto form = makeWindow();
    QVERIFY(form);
    const QSize opened = in(form).Client->size();
    if (resizeTo.isValid()) {
        form->resize(resizeTo);
        // Resizing can take effect later, so the size is polled until it matches.
        QTRY_COMPARE(form->size(), resizeTo);
    }
    if (maximized) {
        form->showMaximized();
        // Waits until the client area has grown in both directions before saving.
        QTRY_VERIFY(in(form).Client->width() > opened.width() && in(form).Client->height() > opened.height());
    }
    answerSave(QStringLiteral("w.bmp"));

    in(form).SaveasBMP1->trigger();

    const QImage saved(m_dir->filePath(QStringLiteral("w.bmp")), "BMP");
    // The picture is the client area at the moment of saving, whatever the window's state.
    QCOMPARE(saved.size(), in(form).Client->size());
    // Below the menu bar: the window is taller than the picture by the menu bar at least.
    QVERIFY(form->height() >= saved.height() + form->menuBar()->height());
}

// ---------------------------------------------------------------------------------------
// Print Demo, the dialog answered through its seam with a PDF printer.

void TestOutput::printWritesTestBmpAndOnePage()
{
    const auto form = makeWindow();
    QVERIFY(form);
    in(form).Indexer1->trigger();
    // An old, larger Test.bmp must be replaced by the new copy.
    writeFile(m_dir->filePath(QStringLiteral("Test.bmp")), QByteArray(300000, 'x'));
    // The PDF goes to another folder, so the test folder holds only Test.bmp afterwards.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("page.pdf"));
    answerPrint(pdf, true);

    in(form).PrintFrom1->trigger();

    QVERIFY(m_messages.isEmpty());
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("Test.bmp")});
    const QImage copy(m_dir->filePath(QStringLiteral("Test.bmp")), "BMP");
    QCOMPARE(rgb(copy), rgb(stepoutput::windowPicture(in(form).Client)));
    // One page object, not counting the page tree.
    QCOMPARE(pdfPages(readAll(pdf)), 1);
}

void TestOutput::cancelledPrintDoesNothing()
{
    const auto form = makeWindow();
    QVERIFY(form);
    writeFile(m_dir->filePath(QStringLiteral("Test.bmp")), "old copy");
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("page.pdf"));
    answerPrint(pdf, false);

    in(form).PrintFrom1->trigger();

    QVERIFY(m_messages.isEmpty());
    // Cancelling leaves the old copy untouched and writes no PDF.
    QCOMPARE(readAll(m_dir->filePath(QStringLiteral("Test.bmp"))), QByteArray("old copy"));
    QVERIFY(!QFile::exists(pdf));
}

// A folder named Test.bmp cannot be replaced by the file, even by an administrator.
void TestOutput::unwritableTestBmpStopsPrint_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a folder called Test.bmp") << false;
    QTest::newRow("a FIFO called Test.bmp") << true;
}

void TestOutput::unwritableTestBmpStopsPrint()
{
    QFETCH(bool, fifo);
    const auto form = makeWindow();
    QVERIFY(form);
    const QByteArray testBmp = QFile::encodeName(m_dir->filePath(QStringLiteral("Test.bmp")));
    if (fifo)
        QCOMPARE(::mkfifo(testBmp.constData(), 0600), 0);
    else
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Test.bmp")));
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("page.pdf"));
    answerPrint(pdf, true);

    in(form).PrintFrom1->trigger();

    QCOMPARE(m_messages.size(), 1);
    // The message names Test.bmp relative to the working folder, with no path.
    QCOMPARE(m_messages.at(0).text, QStringLiteral("Cannot create file Test.bmp."));
    QCOMPARE(m_messages.at(0).icon, platform::MessageIcon::Error);
    // No PDF: printing stops once the copy cannot be written.
    QVERIFY(!QFile::exists(pdf));
    struct stat st {};
    QCOMPARE(::lstat(testBmp.constData(), &st), 0);
    QVERIFY(fifo ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
    // QDir::System is added here so that the FIFO itself is listed; nothing else may be there.
    QCOMPARE(
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{QStringLiteral("Test.bmp")});
    // A folder named Test.bmp is neither replaced nor written into.
    if (!fifo)
        QVERIFY(entries(m_dir->filePath(QStringLiteral("Test.bmp"))).isEmpty());
}

// A job that cannot be started (here: a printer that does not exist, as with no printer
// set up at all) is reported in an error box saying why; the copy is written first.
void TestOutput::printerMissingShowsError()
{
    const auto form = makeWindow();
    QVERIFY(form);
    // A name no printer on the machine is expected to have, so the job cannot start.
    const QString missing = QStringLiteral("stepmotor-test-no-such-printer");
    platform::setPrintDialogHandler([missing](QPrinter &printer) {
        printer.setPrinterName(missing);
        return true;
    });

    in(form).PrintFrom1->trigger();

    // The expected reason depends on whether this machine has any printer set up.
    const QString why = QPrinterInfo::availablePrinterNames().isEmpty()
                            ? QStringLiteral("no printer is set up on this computer")
                            : QStringLiteral("the printer \"%1\" is not available").arg(missing);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).text, QStringLiteral("Printing failed: %1.").arg(why));
    // The caption here is the window title, unlike the save error, which uses the application
    // title.
    QCOMPARE(m_messages.at(0).caption, form->windowTitle());
    QCOMPARE(m_messages.at(0).icon, platform::MessageIcon::Error);
    QCOMPARE(m_messages.at(0).buttons, platform::MessageButtons::Ok);
    // The copy is written before the job starts, so it is there even though printing failed.
    const QImage copy(m_dir->filePath(QStringLiteral("Test.bmp")), "BMP");
    QCOMPARE(rgb(copy), rgb(stepoutput::windowPicture(in(form).Client)));
}

STEPMOTOR_QTEST_MAIN(TestOutput)
#include "tst_output.moc"
