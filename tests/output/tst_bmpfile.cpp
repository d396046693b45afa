#include "BmpFile.h"
#include "ErrorGuard.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

quint32 u32(const QByteArray &d, int at) { return qFromLittleEndian<quint32>(d.constData() + at); }
quint16 u16(const QByteArray &d, int at) { return qFromLittleEndian<quint16>(d.constData() + at); }
qint32 s32(const QByteArray &d, int at) { return qFromLittleEndian<qint32>(d.constData() + at); }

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

    QTest::newRow("24-bit display") << 24 << 24;
    // Qt writes true colour as 24 bits; a 32-bit display's fourth byte holds no colour.
    QTest::newRow("32-bit display") << 32 << 24;
    QTest::newRow("16-bit display") << 16 << 24;
    QTest::newRow("256-colour display") << 8 << 8;
}

// The file a Windows program expects: file header, 40-byte information header, the
// colour table where there is one, then uncompressed rows; and it reads back unchanged.
void TestBmpFile::headers()
{
    QFETCH(int, displayDepth);
    QFETCH(int, bitsPerPixel);
    const QImage picture = testPicture();
    const QString path = m_dir->filePath(QStringLiteral("p.bmp"));

    platform::writeBmpFile(path, picture, displayDepth);

    const QByteArray d = readAll(path);
    QVERIFY(d.size() > 54);
    QCOMPARE(d.left(2), QByteArray("BM"));
    QCOMPARE(u32(d, 2), quint32(d.size()));
    QCOMPARE(u32(d, 14), 40u);                          // BITMAPINFOHEADER
    QCOMPARE(s32(d, 18), picture.width());
    QCOMPARE(qAbs(s32(d, 22)), picture.height());
    QCOMPARE(u16(d, 26), quint16(1));                   // planes
    QCOMPARE(int(u16(d, 28)), bitsPerPixel);
    QCOMPARE(u32(d, 30), 0u);                           // BI_RGB: no compression
    const quint32 tableEntries = bitsPerPixel <= 8 ? (u32(d, 46) ? u32(d, 46) : 1u << bitsPerPixel) : 0;
    QCOMPARE(u32(d, 10), 14 + 40 + 4 * tableEntries);   // where the rows start
    const int rowBytes = ((picture.width() * bitsPerPixel + 31) / 32) * 4;
    QCOMPARE(quint32(d.size()), u32(d, 10) + quint32(rowBytes * picture.height()));

    const QImage back(path, "BMP");
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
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

void TestBmpFile::failureLeavesNothing_data()
{
    QTest::addColumn<QString>("relativeName");
    QTest::newRow("folder that does not exist") << QStringLiteral("missing/x.bmp");
    QTest::newRow("inside a regular file") << QStringLiteral("plain.txt/x.bmp");
    // The data is written, but the finished file cannot be renamed over a folder.
    QTest::newRow("name of a folder") << QStringLiteral("folder");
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
}

QTEST_MAIN(TestBmpFile)
#include "tst_bmpfile.moc"
