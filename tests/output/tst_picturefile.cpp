// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of picture files, for each kind of picture the program saves: what it
// writes, what it refuses to open, and what a failed write leaves behind.
#include "FileFaults.h"
#include "SuiteMain.h"
#include "TestFiles.h"
#include "platform/BmpFile.h"
#include "platform/ErrorGuard.h"
#include "platform/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kinds of picture file the program saves, each by its own entry of the writer.
enum class Kind { Png, Svg, Bmp };

QImage testPicture()
{
    QImage picture(29, 17, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 8, y * 15, (x + y) % 2 ? 255 : 0));
    return picture;
}

const QByteArray SvgDocument = QByteArrayLiteral(
    "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\">"
    "<rect width=\"4\" height=\"4\"/></svg>\n");

// Writes the test picture of `kind`; the error text, or nothing when it was written.
QString save(Kind kind, const QString &path)
{
    try {
        switch (kind) {
        case Kind::Png:
            platform::writePngFile(path, testPicture());
            break;
        case Kind::Svg:
            platform::writeDataFile(path, SvgDocument);
            break;
        case Kind::Bmp:
            platform::writeBmpFile(path, testPicture(), 24);
            break;
        }
    } catch (const platform::AppError &e) {
        return e.text();
    }
    return QString();
}

// Whether the file holds the test picture of `kind`.
bool holdsTestPicture(Kind kind, const QString &path)
{
    if (kind == Kind::Svg)
        return readAll(path) == SvgDocument;
    const QImage back(path, kind == Kind::Png ? "PNG" : "BMP");
    return back.convertToFormat(QImage::Format_RGB32) == testPicture();
}

QStringList entries(const QString &dir)
{
    QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

constexpr std::pair<Kind, const char *> Kinds[] = {
    {Kind::Png, "PNG"}, {Kind::Svg, "SVG"}, {Kind::Bmp, "BMP"}};

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestPictureFile : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void writesOrReplaces_data();
    void writesOrReplaces();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void fullDiskKeepsWhatWasThere_data();
    void fullDiskKeepsWhatWasThere();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPictureFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPictureFile::writesOrReplaces_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("existing");
    for (const auto &[kind, name] : Kinds) {
        QTest::addRow("%s, new file", name) << kind << false;
        QTest::addRow("%s, replacing a longer file", name) << kind << true;
    }
}

// The picture is written whole; a replaced file keeps its permissions and no other file
// is left beside it.
void TestPictureFile::writesOrReplaces()
{
    QFETCH(Kind, kind);
    QFETCH(bool, existing);
    const QString path = m_dir->filePath(QStringLiteral("picture"));
    const QByteArray native = QFile::encodeName(path);
    constexpr mode_t KeptMode = 0640;
    if (existing) {
        writeFile(path, QByteArray(200000, 'x'));
        QCOMPARE(::chmod(native.constData(), KeptMode), 0);
    }

    QCOMPARE(save(kind, path), QString());

    QVERIFY(holdsTestPicture(kind, path));
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("picture")});
    if (existing) {
        struct stat after {};
        QCOMPARE(::stat(native.constData(), &after), 0);
        QCOMPARE(after.st_mode & 07777, KeptMode);
    }
}

void TestPictureFile::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    for (const auto &[kind, name] : Kinds) {
        QTest::addRow("%s, FIFO", name) << kind << QStringLiteral("fifo");
        QTest::addRow("%s, symbolic link to a FIFO", name) << kind << QStringLiteral("link-to-fifo");
        QTest::addRow("%s, folder", name) << kind << QStringLiteral("folder");
        QTest::addRow("%s, in a folder that does not exist", name) << kind << QStringLiteral("missing/x");
    }
}

// Refused at once with the error, and nothing written into the FIFO: the test holds its
// reading end, so a writer that opened it would fill it instead of hanging the test.
void TestPictureFile::refusesWhatIsNoRegularFile()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    const HeldFifo fifo(m_dir->filePath(QStringLiteral("fifo")));
    QVERIFY(fifo.isValid());
    QCOMPARE(
        ::symlink("fifo", QFile::encodeName(m_dir->filePath(QStringLiteral("link-to-fifo"))).constData()), 0);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    const QStringList before = entries(m_dir->path());
    const QString path = m_dir->filePath(name);

    QCOMPARE(save(kind, path), QStringLiteral("Cannot create file %1").arg(path));

    QCOMPARE(fifo.received(), QByteArray());
    QCOMPARE(entries(m_dir->path()), before);
    QVERIFY(entries(m_dir->filePath(QStringLiteral("folder"))).isEmpty());
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("link-to-fifo"))).isSymLink());
}

void TestPictureFile::fullDiskKeepsWhatWasThere_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("existing");
    for (const auto &[kind, name] : Kinds) {
        QTest::addRow("%s, new file", name) << kind << false;
        QTest::addRow("%s, replacing a file", name) << kind << true;
    }
}

// A write that fails (the disk is full) is an error; the file that was there stays as it
// was, no new or temporary file is left.
void TestPictureFile::fullDiskKeepsWhatWasThere()
{
    QFETCH(Kind, kind);
    QFETCH(bool, existing);
    const QString path = m_dir->filePath(QStringLiteral("picture"));
    const QByteArray old = "the picture saved before";
    if (existing)
        writeFile(path, old);
    const QStringList before = entries(m_dir->path());

    QString error;
    {
        const FullDisk full;
        QVERIFY(full.isActive());
        error = save(kind, path);
    }

    QCOMPARE(error, QStringLiteral("Cannot write the file %1").arg(path));
    QCOMPARE(entries(m_dir->path()), before);
    if (existing)
        QCOMPARE(readAll(path), old);
}

STEPMOTOR_QTEST_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
