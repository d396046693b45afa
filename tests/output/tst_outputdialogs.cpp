#include "FileDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QList<platform::FileType> kTypes = {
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

} // namespace

// The real dialogs, built as the commands build them, inspected and driven by keyboard.
class TestOutputDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveDialogOpens_data();
    void saveDialogOpens();
    void fileTypeChangesListingNotName();
    void savedName_data();
    void savedName();
    void cancelAnswersNotAccepted();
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
    const auto dialog = openDialog({proposed, kTypes, fileTypeIndex});
    QVERIFY(dialog);

    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    const auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(combo);
    QStringList descriptions;
    for (const auto &t : kTypes)
        descriptions << t.description;
    QCOMPARE(comboTexts(combo), descriptions);
    QCOMPARE(combo->currentIndex(), fileTypeIndex);
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(), proposed);
}

void TestOutputDialogs::fileTypeChangesListingNotName()
{
    for (const char *name : {"a.jpg", "b.bmp", "c.wmf", "d.txt"})
        makeFile(QString::fromLatin1(name));
    const auto dialog = openDialog({QStringLiteral("Oscillator.BMP"), kTypes, 0});
    QVERIFY(dialog);
    QTRY_COMPARE(listed(*dialog), (QStringList{"a.jpg", "b.bmp", "c.wmf"}));

    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down); // to "JPEG Image File (*.jpg)"

    QCOMPARE(combo->currentIndex(), 1);
    QTRY_COMPARE(listed(*dialog), QStringList{"a.jpg"});
    QCOMPARE(name->text(), QStringLiteral("Oscillator.BMP"));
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
// without a question even when the file exists, and the entry then selected.
void TestOutputDialogs::savedName()
{
    QFETCH(QString, typed);
    QFETCH(int, fileTypeIndex);
    makeFile(QStringLiteral("old.bmp"));
    const platform::SavePictureRequest request{QStringLiteral("Indexer.BMP"), kTypes, fileTypeIndex};
    const auto dialog = openDialog(request);
    QVERIFY(dialog);

    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);

    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(m_questions, 0);
    const platform::SavePictureAnswer answer = platform::savePictureAnswer(*dialog, request);
    QVERIFY(answer.accepted);
    QCOMPARE(answer.fileName, m_dir->filePath(typed));
    QCOMPARE(answer.fileTypeIndex, fileTypeIndex);
}

void TestOutputDialogs::cancelAnswersNotAccepted()
{
    const platform::SavePictureRequest request{QStringLiteral("Indexer.BMP"), kTypes, 2};
    const auto dialog = openDialog(request);
    QVERIFY(dialog);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);

    QTRY_VERIFY(!dialog->isVisible());
    const platform::SavePictureAnswer answer = platform::savePictureAnswer(*dialog, request);
    QVERIFY(!answer.accepted);
    QVERIFY(answer.fileName.isEmpty());
}

void TestOutputDialogs::previewShowsSelectedPicture()
{
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_dir->filePath(QStringLiteral("red.bmp")), "BMP"));
    makeFile(QStringLiteral("broken.jpg"), "not a picture");
    const auto dialog = openDialog({QStringLiteral("Indexer.BMP"), kTypes, 0});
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

void TestOutputDialogs::printDialogOffersNoRangeSelectionOrFile()
{
    QPrinter printer;
    const auto dialog = platform::createPrintDialog(printer, nullptr);

    QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintToFile));
    QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintSelection));
    QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
    dialog->open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const auto *copies = dialog->findChild<QSpinBox *>(QStringLiteral("copies"));
    QVERIFY(copies);
    QVERIFY(copies->isEnabled());
    for (const QComboBox *printers : dialog->findChildren<QComboBox *>(QStringLiteral("printers"))) {
        for (const QString &entry : comboTexts(printers))
            QVERIFY2(!entry.contains(QStringLiteral("File"), Qt::CaseInsensitive), qPrintable(entry));
    }
    dialog->reject();
}

QTEST_MAIN(TestOutputDialogs)
#include "tst_outputdialogs.moc"
