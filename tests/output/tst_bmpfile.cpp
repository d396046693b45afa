// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuiteMain.h"
#include "TestFiles.h"
#include "platform/BmpFile.h"
#include "platform/ErrorGuard.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

quint32 u32(const QByteArray &d, int at)
{
    return qFromLittleEndian<quint32>(d.constData() + at);
}
quint16 u16(const QByteArray &d, int at)
{
    return qFromLittleEndian<quint16>(d.constData() + at);
}
qint32 s32(const QByteArray &d, int at)
{
    return qFromLittleEndian<qint32>(d.constData() + at);
}

// A picture of 256 different colours with a different top and bottom, so that a
// flipped, squeezed or colour-reduced copy shows.
QImage testPicture(int width = 37, int height = 23)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x % 8) * 32, (y % 8) * 32, ((x / 8 + y / 8) % 4) * 64));
    return picture;
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class TestBmpFile : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void headers_data();
    void headers();
    void anyNameGetsBmp_data();
    void anyNameGetsBmp();
    void replacesExistingFile();
    void replacingKeepsPermissions_data();
    void replacingKeepsPermissions();
    void failureLeavesNothing_data();
    void failureLeavesNothing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBmpFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestBmpFile::headers_data()
{
    QTest::addColumn<int>("displayDepth");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<quint32>("compression");    // 0 BI_RGB, 3 BI_BITFIELDS
    QTest::addColumn<QList<quint32>>("masks");   // red, green, blue after the header
    QTest::addColumn<QImage::Format>("colours"); // what the display keeps of each colour

    QTest::newRow("24-bit display") << 24 << 24 << 0u << QList<quint32>() << QImage::Format_RGB32;
    // Qt writes true colour as 24 bits; a 32-bit display's fourth byte holds no colour.
    QTest::newRow("32-bit display") << 32 << 24 << 0u << QList<quint32>() << QImage::Format_RGB32;
    QTest::newRow("16-bit display, five-six-five")
        << 16 << 16 << 3u << QList<quint32>{0xF800, 0x07E0, 0x001F} << QImage::Format_RGB16;
    QTest::newRow("15-bit display, five bits each")
        << 15 << 16 << 0u << QList<quint32>() << QImage::Format_RGB555;
    QTest::newRow("256-colour display") << 8 << 8 << 0u << QList<quint32>() << QImage::Format_RGB32;
}

// The file a Windows program expects: file header, 40-byte information header, the
// colour masks or colour table where there are any, then uncompressed rows; and it reads
// back with the colours the display showed.
void TestBmpFile::headers()
{
    QFETCH(int, displayDepth);
    QFETCH(int, bitsPerPixel);
    QFETCH(quint32, compression);
    QFETCH(QList<quint32>, masks);
    QFETCH(QImage::Format, colours);
    const QImage picture = testPicture();
    const QString path = m_dir->filePath(QStringLiteral("p.bmp"));

    platform::writeBmpFile(path, picture, displayDepth);

    const QByteArray d = readAll(path);
    QVERIFY(d.size() > 54);
    QCOMPARE(d.left(2), QByteArray("BM"));
    QCOMPARE(u32(d, 2), quint32(d.size()));
    QCOMPARE(u32(d, 14), 40u); // BITMAPINFOHEADER
    QCOMPARE(s32(d, 18), picture.width());
    QCOMPARE(qAbs(s32(d, 22)), picture.height());
    QCOMPARE(u16(d, 26), quint16(1)); // planes
    QCOMPARE(int(u16(d, 28)), bitsPerPixel);
    QCOMPARE(u32(d, 30), compression); // never compressed
    QList<quint32> written;
    for (int i = 0; i < masks.size(); ++i)
        written << u32(d, 54 + 4 * i);
    QCOMPARE(written, masks);
    const quint32 tableEntries = bitsPerPixel <= 8 ? (u32(d, 46) ? u32(d, 46) : 1u << bitsPerPixel) : 0;
    QCOMPARE(u32(d, 10), 14 + 40 + 4 * (tableEntries + quint32(masks.size()))); // where the rows start
    const int rowBytes = ((picture.width() * bitsPerPixel + 31) / 32) * 4;
    QCOMPARE(quint32(d.size()), u32(d, 10) + quint32(rowBytes * picture.height()));

    const QImage back(path, "BMP");
    // Compared at the display's depth: readers widen five or six bits to eight in
    // different ways, but the bits stored are the display's.
    QCOMPARE(back.convertToFormat(colours), picture.convertToFormat(colours));
}

void TestBmpFile::anyNameGetsBmp_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("jpeg extension") << QStringLiteral("x.jpg");
    QTest::newRow("no extension") << QStringLiteral("picture");
    QTest::newRow("metafile extension") << QStringLiteral("x.wmf");
}

void TestBmpFile::anyNameGetsBmp()
{
    QFETCH(QString, name);
    const QString path = m_dir->filePath(name);

    platform::writeBmpFile(path, testPicture(), 24);

    QCOMPARE(entries(m_dir->path()), QStringList{name});
    QCOMPARE(readAll(path).left(2), QByteArray("BM"));
    QCOMPARE(QImageReader(path).format(), QByteArray("bmp"));
}

void TestBmpFile::replacesExistingFile()
{
    const QString path = m_dir->filePath(QStringLiteral("old.bmp"));
    writeFile(path, QByteArray(100000, 'x')); // longer than the new picture
    const QImage picture = testPicture(10, 10);

    platform::writeBmpFile(path, picture, 24);

    QCOMPARE(QImage(path, "BMP").convertToFormat(QImage::Format_RGB32), picture);
    QCOMPARE(QFileInfo(path).size(), qint64(54 + 32 * 10));
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("old.bmp")});
}

void TestBmpFile::replacingKeepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("owner only") << 0600;
    QTest::newRow("group may read") << 0640;
    QTest::newRow("group may write, beyond the usual mask") << 0664;
    QTest::newRow("executable") << 0755;
    QTest::newRow("read-only") << 0444;
}

// A replaced file keeps its mode. A read-only file is replaced only by root, who may write
// anything; others get the usual error and the file stays as it was.
void TestBmpFile::replacingKeepsPermissions()
{
    QFETCH(int, mode);
    const QString path = m_dir->filePath(QStringLiteral("old.bmp"));
    const QByteArray native = QFile::encodeName(path);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
    const bool writable = ::access(native.constData(), W_OK) == 0;

    QString error;
    try {
        platform::writeBmpFile(path, testPicture(10, 10), 24);
    } catch (const platform::AppError &e) {
        error = e.text();
    }

    struct stat after {};
    QCOMPARE(::stat(native.constData(), &after), 0);
    QCOMPARE(int(after.st_mode & 07777), mode);
    if (writable) {
        QCOMPARE(error, QString());
        QCOMPARE(QImage(path, "BMP").convertToFormat(QImage::Format_RGB32), testPicture(10, 10));
    } else {
        QCOMPARE(error, QStringLiteral("Cannot create file %1").arg(path));
        QCOMPARE(readAll(path), QByteArray("old"));
    }
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("old.bmp")});
}

void TestBmpFile::failureLeavesNothing_data()
{
    QTest::addColumn<QString>("relativeName");
    QTest::newRow("folder that does not exist") << QStringLiteral("missing/x.bmp");
    QTest::newRow("inside a regular file") << QStringLiteral("plain.txt/x.bmp");
    // The data is written, but the finished file cannot be renamed over a folder.
    QTest::newRow("name of a folder") << QStringLiteral("folder");
    // Not ours to replace: what is not a regular file, also behind a symbolic link.
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("symbolic link to a FIFO") << QStringLiteral("link-to-fifo");
    QTest::newRow("symbolic link to a link to a FIFO") << QStringLiteral("link-to-link");
}

void TestBmpFile::failureLeavesNothing()
{
    QFETCH(QString, relativeName);
    {
        QFile plain(m_dir->filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("keep me");
    }
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    const QByteArray fifo = QFile::encodeName(m_dir->filePath(QStringLiteral("fifo")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QCOMPARE(
        ::symlink("fifo", QFile::encodeName(m_dir->filePath(QStringLiteral("link-to-fifo"))).constData()), 0);
    QCOMPARE(::symlink("link-to-fifo",
                       QFile::encodeName(m_dir->filePath(QStringLiteral("link-to-link"))).constData()),
             0);
    const QStringList before = entries(m_dir->path());
    const QString path = m_dir->filePath(relativeName);

    QString error;
    try {
        platform::writeBmpFile(path, testPicture(), 24);
    } catch (const platform::AppError &e) {
        error = e.text();
    }

    QCOMPARE(error, QStringLiteral("Cannot create file %1").arg(path));
    QCOMPARE(entries(m_dir->path()), before);
    QCOMPARE(readAll(m_dir->filePath(QStringLiteral("plain.txt"))), QByteArray("keep me"));
    QVERIFY(entries(m_dir->filePath(QStringLiteral("folder"))).isEmpty());
    struct stat st {};
    QCOMPARE(::lstat(fifo.constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    QCOMPARE(QFileInfo(m_dir->filePath(QStringLiteral("link-to-fifo"))).symLinkTarget(),
             QString::fromLatin1(fifo));
    QCOMPARE(QFileInfo(m_dir->filePath(QStringLiteral("link-to-link"))).symLinkTarget(),
             m_dir->filePath(QStringLiteral("link-to-fifo")));
}

STEPMOTOR_QTEST_MAIN(TestBmpFile)
#include "tst_bmpfile.moc"
