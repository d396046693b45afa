// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessUse.h"
#include "SuiteMain.h"
#include "platform/FileDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <algorithm>

namespace {

const QList<platform::FileType> FileTypes = {
    {QStringLiteral("All (*.jpg;*.bmp;*.wmf)"), QStringLiteral("*.jpg;*.bmp;*.wmf")},
    {QStringLiteral("JPEG Image File (*.jpg)"), QStringLiteral("*.jpg")},
    {QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("*.bmp")},
    {QStringLiteral("Metafiles (*.wmf)"), QStringLiteral("*.wmf")},
};

QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The names the dialog lists in the folder it shows.
QStringList listed(const QFileDialog &dialog)
{
    const auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    QStringList names;
    if (!view)
        return names;
    for (int i = 0; i < view->model()->rowCount(view->rootIndex()); ++i)
        names << view->model()->index(i, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

// Puts icons on the buttons of dialog button boxes ("Save", "Cancel"), as Qt does on an
// X11 desktop without a desktop theme, which the offscreen platform does not.
class ButtonIconsStyle final : public QProxyStyle
{
public:
    ButtonIconsStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// The real dialogs, built as the commands build them, inspected and driven by keyboard.
class TestOutputDialogs : public QObject
{
    Q_OBJECT
public:
    // How the user picks an entry of the file-type list.
    enum class Choice {
        DownKey,   // Down on the closed list: the next entry
        ListKeys,  // F4 opens the list, Down moves to the next entry, Return takes it
        ListClick, // F4 opens the list, a click on the entry takes it
        ListAgain, // F4 opens the list, Return takes the entry already selected
    };
    Q_ENUM(Choice)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveDialogOpens_data();
    void saveDialogOpens();
    void saveDialogLaidOutAsQtsOwn();
    void fileTypeChangesListingNotName_data();
    void fileTypeChangesListingNotName();
    void savedName_data();
    void savedName();
    void cancelAnswersNotAccepted();
    void openingAgainKeepsNothing();
    void previewShowsSelectedPicture();

    void printDialogOffersNoRangeSelectionOrFile();

private:
    void makeFile(const QString &name, const QByteArray &data = "x");
    std::unique_ptr<QFileDialog> openDialog(const platform::SavePictureRequest &request);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldCurrent;
    int m_questions = 0;
    QTimer m_questionWatch;
};

void TestOutputDialogs::initTestCase()
{
    QApplication::setStyle(new ButtonIconsStyle);
}

void TestOutputDialogs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // Any question box the dialog asks is counted and answered No.
    m_questions = 0;
    m_questionWatch.setInterval(20);
    QObject::disconnect(&m_questionWatch, nullptr, nullptr, nullptr);
    connect(&m_questionWatch, &QTimer::timeout, this, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++m_questions;
            box->reject();
        }
    });
    m_questionWatch.start();
}

void TestOutputDialogs::cleanup()
{
    m_questionWatch.stop();
    QDir::setCurrent(m_oldCurrent);
    platform::setSavePictureHandler({});
    platform::setPrintDialogHandler({});
}

void TestOutputDialogs::makeFile(const QString &name, const QByteArray &data)
{
    QFile f(m_dir->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

std::unique_ptr<QFileDialog> TestOutputDialogs::openDialog(const platform::SavePictureRequest &request)
{
    auto dialog = platform::createSavePictureDialog(nullptr, request);
    dialog->setDirectory(m_dir->path());
    dialog->open();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

void TestOutputDialogs::saveDialogOpens_data()
{
    QTest::addColumn<int>("fileTypeIndex");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("first entry") << 0 << QStringLiteral("Translator.BMP");
    QTest::newRow("remembered entry with another extension") << 1 << QStringLiteral("Indexer.BMP");
    QTest::newRow("last entry") << 3 << QStringLiteral("SwitchesU.BMP");
}

// The descriptions alone, in order; the requested entry; the proposed name untouched by
// the entry's extension.
void TestOutputDialogs::saveDialogOpens()
{
    QFETCH(int, fileTypeIndex);
    QFETCH(QString, proposed);
    const auto dialog = openDialog({proposed, FileTypes, fileTypeIndex});
    QVERIFY(dialog);

    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    const auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(combo);
    QStringList descriptions;
    for (const auto &t : FileTypes)
        descriptions << t.description;
    QCOMPARE(comboTexts(combo), descriptions);
    QCOMPARE(combo->currentIndex(), fileTypeIndex);
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(), proposed);
}

// The save dialog shares its icons between openings and hands its views the file model
// through a model of its own; the views still look as in Qt's own dialog: the same view,
// the same columns as wide, the same order.
void TestOutputDialogs::saveDialogLaidOutAsQtsOwn()
{
    const auto dialog = openDialog({QStringLiteral("Indexer.BMP"), FileTypes, 0});
    QVERIFY(dialog);
    QFileDialog own;
    own.setOption(QFileDialog::DontUseNativeDialog);
    own.setAcceptMode(QFileDialog::AcceptSave);

    QCOMPARE(dialog->viewMode(), own.viewMode());
    const QHeaderView *header = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))->header();
    const QHeaderView *ownHeader = own.findChild<QTreeView *>(QStringLiteral("treeView"))->header();
    QCOMPARE(header->count(), ownHeader->count());
    for (int column = 0; column < header->count(); ++column) {
        QCOMPARE(header->sectionSize(column), ownHeader->sectionSize(column));
        QCOMPARE(header->isSectionHidden(column), ownHeader->isSectionHidden(column));
    }
    QCOMPARE(header->sortIndicatorSection(), ownHeader->sortIndicatorSection());
    QCOMPARE(header->sortIndicatorOrder(), ownHeader->sortIndicatorOrder());
}

void TestOutputDialogs::fileTypeChangesListingNotName_data()
{
    QTest::addColumn<int>("fileTypeIndex");
    QTest::addColumn<QString>("typed"); // typed over the proposed name; empty: none typed
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<int>("target"); // the entry clicked; the entry expected afterwards
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("listing");

    QTest::newRow("Down key, proposed name")
        << 0 << QString() << Choice::DownKey << 1 << QStringLiteral("Oscillator.BMP") << QStringList{"a.jpg"};
    QTest::newRow("picked from the open list by keys, typed name")
        << 1 << QStringLiteral("Motor.wmf") << Choice::ListKeys << 2 << QStringLiteral("Motor.wmf")
        << QStringList{"b.bmp"};
    QTest::newRow("clicked in the open list, proposed name")
        << 3 << QString() << Choice::ListClick << 1 << QStringLiteral("Oscillator.BMP")
        << QStringList{"a.jpg"};
    // The list's index does not change, but Qt's dialog still applies the entry.
    QTest::newRow("selected entry taken again, proposed name")
        << 1 << QString() << Choice::ListAgain << 1 << QStringLiteral("Oscillator.BMP")
        << QStringList{"a.jpg"};
    QTest::newRow("selected entry taken again, typed name")
        << 3 << QStringLiteral("Motor.BMP") << Choice::ListAgain << 3 << QStringLiteral("Motor.BMP")
        << QStringList{"c.wmf"};
}

// Whatever way the user picks the file type, the listing follows it and the name box
// keeps the name it showed, extension included.
void TestOutputDialogs::fileTypeChangesListingNotName()
{
    QFETCH(int, fileTypeIndex);
    QFETCH(QString, typed);
    QFETCH(Choice, choice);
    QFETCH(int, target);
    QFETCH(QString, name);
    QFETCH(QStringList, listing);

    for (const char *file : {"a.jpg", "b.bmp", "c.wmf", "d.txt"})
        makeFile(QString::fromLatin1(file));
    const auto dialog = openDialog({QStringLiteral("Oscillator.BMP"), FileTypes, fileTypeIndex});
    QVERIFY(dialog);
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(combo);
    QVERIFY(nameEdit);
    // The folder read (every entry lists at least one of the files) before anything is done.
    QTRY_VERIFY(!listed(*dialog).isEmpty());

    if (!typed.isEmpty()) {
        nameEdit->setFocus();
        nameEdit->selectAll();
        QTest::keyClicks(nameEdit, typed);
        QCOMPARE(nameEdit->text(), typed);
    }

    combo->setFocus();
    if (choice == Choice::DownKey) {
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        QTest::keyClick(combo, Qt::Key_F4);
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->currentIndex().row(), fileTypeIndex);
        if (choice == Choice::ListClick) {
            const QRect entry = list->visualRect(list->model()->index(target, 0, list->rootIndex()));
            QVERIFY(!entry.isEmpty());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
        } else {
            if (choice == Choice::ListKeys)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        }
        QTRY_VERIFY(!list->isVisible());
    }

    QCOMPARE(combo->currentIndex(), target);
    QTRY_COMPARE(listed(*dialog), listing);
    QCOMPARE(nameEdit->text(), name);
}

void TestOutputDialogs::savedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("fileTypeIndex");
    QTest::newRow("jpeg name under the jpeg entry") << QStringLiteral("x.jpg") << 1;
    QTest::newRow("no extension under the bitmap entry") << QStringLiteral("picture") << 2;
    QTest::newRow("existing file, no question") << QStringLiteral("old.bmp") << 0;
}

// Typing a name and pressing Enter gives that name in the folder shown, nothing added,
// without a question even when the file exists, and the entry then selected. The keys go
// to the dialog's window as a user's do, so that they reach whatever has the keyboard: the
// name box, or its completion list while that is open. The folder is listed first, so the
// name of an existing file listed always opens the completion list before Return.
void TestOutputDialogs::savedName()
{
    QFETCH(QString, typed);
    QFETCH(int, fileTypeIndex);
    makeFile(QStringLiteral("old.bmp"));
    const platform::SavePictureRequest request{QStringLiteral("Indexer.BMP"), FileTypes, fileTypeIndex};
    const auto dialog = openDialog(request);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    const QStringList shown =
        QDir(m_dir->path())
            .entryList(FileTypes.at(fileTypeIndex).patterns.split(QLatin1Char(';')), QDir::Files, QDir::Name);
    QTRY_COMPARE(listed(*dialog), shown);

    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    name->selectAll();
    QWindow *window = dialog->windowHandle();
    for (const QChar c : typed)
        QTest::keyClick(window, c.toLatin1());
    QCOMPARE(name->text(), typed);
    const QWidget *completion = name->completer() ? name->completer()->popup() : nullptr;
    const bool completionOpen = completion && completion->isVisible();
    QTest::keyClick(window, Qt::Key_Return);

    // Any question is asked, and answered No, while Return is handled.
    QCOMPARE(m_questions, 0);
    QTRY_VERIFY2(!dialog->isVisible(),
                 completionOpen ? "Return with the completion list open" : "Return in the name box");
    const platform::SavePictureAnswer answer = platform::savePictureAnswer(*dialog, request);
    QVERIFY(answer.accepted);
    QCOMPARE(answer.fileName, m_dir->filePath(typed));
    QCOMPARE(answer.fileTypeIndex, fileTypeIndex);
}

void TestOutputDialogs::cancelAnswersNotAccepted()
{
    const platform::SavePictureRequest request{QStringLiteral("Indexer.BMP"), FileTypes, 2};
    const auto dialog = openDialog(request);
    QVERIFY(dialog);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);

    QTRY_VERIFY(!dialog->isVisible());
    const platform::SavePictureAnswer answer = platform::savePictureAnswer(*dialog, request);
    QVERIFY(!answer.accepted);
    QVERIFY(answer.fileName.isEmpty());
}

// Opening the save dialog again and again keeps nothing of it once the first few have
// filled the one-time caches (icons, fonts, what the style drew). What this catches: each
// painting of an icon files a scaled copy in the pixmap cache under a name made from the
// icon's pixmap, and Qt 6.4 keeps the name once the copy is gone, until the same name is
// asked for again. A dialog that brings new icons each time therefore keeps a little of
// every opening, without end. Qt's file dialog does that for its file list, its header, its
// tool buttons and its Save and Cancel buttons: 2.8 KB an opening here in all, and each of
// these alone at least 0.7 KB, about 17 KB in each stretch of 25 openings.
//
// The heap is read after each of eight such stretches. What every opening keeps shows in
// every stretch; a one-time step (one of about 23 KB turns up now and then, in a single
// stretch) shows in one stretch only. So the typical stretch, the median, is held to the
// bound.
void TestOutputDialogs::openingAgainKeepsNothing()
{
    const platform::SavePictureRequest request{QStringLiteral("Indexer.BMP"), FileTypes, 0};
    makeFile(QStringLiteral("picture.bmp"));
    makeFile(QStringLiteral("photo.jpg"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    const auto openAndCancel = [&](int times) {
        for (int i = 0; i < times && !QTest::currentTestFailed(); ++i) {
            bool shown = false;
            QTimer::singleShot(0, this, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                shown = dialog && QTest::qWaitForWindowExposed(dialog);
                if (dialog)
                    dialog->reject();
            });
            QVERIFY(!platform::savePictureDialog(nullptr, request).accepted);
            QVERIFY(shown);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
    };
    openAndCancel(20);
    if (QTest::currentTestFailed())
        return;
    if (heapInUse() == 0)
        QSKIP("the heap is not the C library's here (a sanitizer build): nothing to measure");

    constexpr int Stretches = 8;
    constexpr int Openings = 25;
    const qint64 median = medianHeapKept(Stretches, "25 more save dialogs", [&] { openAndCancel(Openings); });
    if (QTest::currentTestFailed())
        return;
    // Under half of the least of those, well over the heap's own ups and downs (a few KB).
    QVERIFY2(median < 8 * 1024, qPrintable(QStringLiteral("typical stretch keeps %1 bytes").arg(median)));
}

void TestOutputDialogs::previewShowsSelectedPicture()
{
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_dir->filePath(QStringLiteral("red.bmp")), "BMP"));
    makeFile(QStringLiteral("broken.jpg"), "not a picture");
    const auto dialog = openDialog({QStringLiteral("Indexer.BMP"), FileTypes, 0});
    QVERIFY(dialog);
    auto *preview = dialog->findChild<QLabel *>(QStringLiteral("picturePreview"));
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
    QTRY_COMPARE(listed(*dialog), (QStringList{"broken.jpg", "red.bmp"}));

    auto select = [&](const QString &file) {
        const QModelIndexList hits = view->model()->match(view->model()->index(0, 0, view->rootIndex()),
                                                          Qt::DisplayRole, file, 1, Qt::MatchExactly);
        QVERIFY(!hits.isEmpty());
        view->setCurrentIndex(hits.first());
    };

    select(QStringLiteral("red.bmp"));
    const QPixmap shown = preview->pixmap();
    QVERIFY(!shown.isNull());
    // Shrunk into the pane, proportions kept.
    QVERIFY(shown.width() <= preview->contentsRect().width());
    QCOMPARE(shown.width(), 2 * shown.height());
    const QImage shownImage = shown.toImage();
    QCOMPARE(shownImage.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));

    select(QStringLiteral("broken.jpg"));
    QVERIFY(preview->pixmap().isNull());
}

// Checked on Qt's real dialog with its options shown ("Options >>"): the choice of a page
// range or a page set is nowhere to be seen, and a printer that held a range comes back
// with all pages.
void TestOutputDialogs::printDialogOffersNoRangeSelectionOrFile()
{
    QPrinter printer;
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    const auto dialog = platform::createPrintDialog(printer, nullptr);

    QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintToFile));
    QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintSelection));
    QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
    dialog->open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QAbstractButton *options = nullptr;
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        if (b->text().contains(QStringLiteral("Options")))
            options = b;
    }
    QVERIFY(options);
    options->click();
    const auto *copies = dialog->findChild<QSpinBox *>(QStringLiteral("copies"));
    QVERIFY(copies);
    QTRY_VERIFY(copies->isVisible());
    QVERIFY(copies->isEnabled());
    for (const char *name : {"gbPrintRange", "printAll", "printRange", "from", "to", "pagesRadioButton",
                             "pagesLineEdit", "printCurrentPage", "printSelection", "pageSetCombo"}) {
        const auto *w = dialog->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(w, name);
        QVERIFY2(!w->isVisible(), name);
    }
    for (const QComboBox *printers : dialog->findChildren<QComboBox *>(QStringLiteral("printers"))) {
        for (const QString &entry : comboTexts(printers))
            QVERIFY2(!entry.contains(QStringLiteral("File"), Qt::CaseInsensitive), qPrintable(entry));
    }
    dialog->accept();
    QCOMPARE(printer.printRange(), QPrinter::AllPages);
    QVERIFY(printer.pageRanges().isEmpty());
}

STEPMOTOR_QTEST_MAIN(TestOutputDialogs)
#include "tst_outputdialogs.moc"
