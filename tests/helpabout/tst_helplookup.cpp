// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help file is looked for: the folder of the setting, else beside the program,
// else in the share folder of an installed copy (found from the program's own folder); and
// in each folder, the file of the program's language before the English one.
#include "SuiteMain.h"
#include "platform/Help.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

// Places in a small installed tree: <root>/usr/bin (the program), <root>/usr/share/stepmotor
// (its shared files) and <root>/help (a folder of the user's own).
enum class Place { Setting, Beside, Installed };

} // namespace

// Registers Place with Qt's meta-type system so it can be a QTest data column and be read back by
// QFETCH, both on its own and inside QList<Place>.
Q_DECLARE_METATYPE(Place)

class TestHelpLookup : public QObject
{
    Q_OBJECT
private slots:
    // Each slot named with _data fills a table that QTest runs the slot of the same name over,
    // once per row, with the columns read by QFETCH.
    void installedShareFolderIsBesideBin();
    void lookupOrder_data();
    void lookupOrder();
    void fileNameOfLanguage_data();
    void fileNameOfLanguage();
    void languageFileFirst_data();
    void languageFileFirst();

private:
    // Maps a Place to its folder under the temporary root without creating it. Setting is
    // <root>/help, Beside is <root>/usr/bin and Installed is <root>/usr/share/stepmotor, so
    // Installed is the share folder that belongs to Beside.
    static QString placeIn(const QTemporaryDir &root, Place place);
    // Creates the folder and writes a four-byte file into it, named after the English help file
    // unless another name is given. It returns false if any step fails, so a caller's QVERIFY
    // stops the row.
    static bool putHelpFile(const QString &folder, const QString &name = QLatin1String(HelpFileName));
};

QString TestHelpLookup::placeIn(const QTemporaryDir &root, Place place)
{
    switch (place) {
    case Place::Setting:
        return root.filePath(QStringLiteral("help"));
    case Place::Beside:
        return root.filePath(QStringLiteral("usr/bin"));
    case Place::Installed:
        return root.filePath(QStringLiteral("usr/share/stepmotor"));
    }
    // Reached only for a value outside the three enumerators. It lets every path of the function
    // return a value.
    return QString();
}

bool TestHelpLookup::putHelpFile(const QString &folder, const QString &name)
{
    QFile file(QDir(folder).filePath(name));
    // The && order matters: the folder has to exist before the file can be opened, and the write
    // has to report exactly 4 bytes.
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write("help") == 4;
}

void TestHelpLookup::installedShareFolderIsBesideBin()
{
    // The share folder sits beside bin under the same prefix, with any staging root kept. For
    // example, /tmp/dest/usr/local/bin becomes /tmp/dest/usr/local/share/stepmotor.
    QCOMPARE(installedShareFolder(QStringLiteral("/usr/bin")), QStringLiteral("/usr/share/stepmotor"));
    QCOMPARE(installedShareFolder(QStringLiteral("/tmp/dest/usr/local/bin")),
             QStringLiteral("/tmp/dest/usr/local/share/stepmotor"));
}

void TestHelpLookup::lookupOrder_data()
{
    QTest::addColumn<bool>("settingSet");
    QTest::addColumn<QList<Place>>("filesIn");
    QTest::addColumn<Place>("expected");

    using P = QList<Place>;
    QTest::newRow("setting, file there")
        << true << P{Place::Setting, Place::Beside, Place::Installed} << Place::Setting;
    // The user's setting is taken as it is: the viewer then says the file is not there.
    QTest::newRow("setting, file elsewhere only")
        << true << P{Place::Beside, Place::Installed} << Place::Setting;
    // Beside the program comes before the installed share folder, so it wins when the file is in
    // both.
    QTest::newRow("no setting, beside the program and installed")
        << false << P{Place::Beside, Place::Installed} << Place::Beside;
    QTest::newRow("no setting, beside the program only") << false << P{Place::Beside} << Place::Beside;
    QTest::newRow("no setting, installed only") << false << P{Place::Installed} << Place::Installed;
    // Without a setting, the setting's folder is never searched, so a file placed only there is
    // not found.
    QTest::newRow("no setting, only in the setting's folder") << false << P{Place::Setting} << Place::Beside;
    // When no folder holds the file, the result is still a path: the English name in the program's
    // folder.
    QTest::newRow("no setting, nowhere: named beside the program") << false << P{} << Place::Beside;
}

void TestHelpLookup::lookupOrder()
{
    QFETCH(bool, settingSet);
    QFETCH(QList<Place>, filesIn);
    QFETCH(Place, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString bin = placeIn(root, Place::Beside);
    // The program's folder is made in every row, including rows that put no file in it, so only
    // the file's presence changes between rows.
    QVERIFY(QDir().mkpath(bin));
    auto folderOf = [&](Place place) { return placeIn(root, place); };
    for (Place place : filesIn)
        QVERIFY(putHelpFile(folderOf(place)));

    const QString setting = settingSet ? folderOf(Place::Setting) : QString();
    // The language is passed explicitly so the default locale cannot change which file name is
    // looked for.
    const QString found = locateHelpFile(setting, bin, QLocale::English);
    // The result is passed through cleanPath, so a path built with "." or ".." segments still
    // equals the expected folder joined with the file name.
    QCOMPARE(QDir::cleanPath(found), QDir(folderOf(expected)).filePath(QLatin1String(HelpFileName)));
}

void TestHelpLookup::fileNameOfLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("name");
    // Only Dutch and German get a file of their own, with a _nl or _de suffix. French and the C
    // locale get the English name.
    QTest::newRow("English") << QLocale::English << "RUDEVUREVUR.HLP";
    QTest::newRow("Dutch") << QLocale::Dutch << "RUDEVUREVUR_nl.HLP";
    QTest::newRow("German") << QLocale::German << "RUDEVUREVUR_de.HLP";
    QTest::newRow("French") << QLocale::French << "RUDEVUREVUR.HLP";
    QTest::newRow("C") << QLocale::C << "RUDEVUREVUR.HLP";
    // Languages close to the two are not taken for them.
    QTest::newRow("Low German") << QLocale::LowGerman << "RUDEVUREVUR.HLP";
    QTest::newRow("Frisian") << QLocale::WesternFrisian << "RUDEVUREVUR.HLP";
}

void TestHelpLookup::fileNameOfLanguage()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, name);
    QCOMPARE(helpFileName(language), name);
}

void TestHelpLookup::languageFileFirst_data()
{
    // Which files lie where (D: the Dutch file, E: the English one), for a program that
    // speaks Dutch; the file found.
    QTest::addColumn<bool>("settingSet");
    // These lists say in which folders the Dutch and the English file are placed; a folder may
    // appear in both.
    QTest::addColumn<QList<Place>>("dutchIn");
    QTest::addColumn<QList<Place>>("englishIn");
    QTest::addColumn<Place>("expectedPlace");
    QTest::addColumn<QString>("expectedName");

    using P = QList<Place>;
    const QString dutch = QStringLiteral("RUDEVUREVUR_nl.HLP");
    const QString english = QStringLiteral("RUDEVUREVUR.HLP");
    QTest::newRow("setting: D and E there")
        << true << P{Place::Setting} << P{Place::Setting} << Place::Setting << dutch;
    // Even with a Dutch file beside the program, the setting's folder is used. Language only
    // chooses between files within the one folder that was picked.
    QTest::newRow("setting: only E there")
        << true << P{Place::Beside} << P{Place::Setting} << Place::Setting << english;
    // The setting's folder is chosen even when it holds neither file, and the English name is
    // given for it.
    QTest::newRow("setting: nothing there")
        << true << P{Place::Beside} << P{Place::Beside} << Place::Setting << english;
    QTest::newRow("beside: D and E") << false << P{Place::Beside, Place::Installed}
                                     << P{Place::Beside, Place::Installed} << Place::Beside << dutch;
    QTest::newRow("beside: only D") << false << P{Place::Beside} << P{} << Place::Beside << dutch;
    // The folder order decides before the language does: an English file beside the program beats
    // a Dutch one in the installed folder.
    QTest::newRow("beside: only E, installed: D")
        << false << P{Place::Installed} << P{Place::Beside} << Place::Beside << english;
    QTest::newRow("installed: D and E")
        << false << P{Place::Installed} << P{Place::Installed} << Place::Installed << dutch;
    QTest::newRow("installed: only E") << false << P{} << P{Place::Installed} << Place::Installed << english;
    QTest::newRow("nowhere: E named beside the program") << false << P{} << P{} << Place::Beside << english;
}

void TestHelpLookup::languageFileFirst()
{
    QFETCH(bool, settingSet);
    QFETCH(QList<Place>, dutchIn);
    QFETCH(QList<Place>, englishIn);
    QFETCH(Place, expectedPlace);
    QFETCH(QString, expectedName);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString bin = placeIn(root, Place::Beside);
    QVERIFY(QDir().mkpath(bin));
    auto folderOf = [&](Place place) { return placeIn(root, place); };
    for (Place place : dutchIn)
        QVERIFY(putHelpFile(folderOf(place), helpFileName(QLocale::Dutch)));
    for (Place place : englishIn)
        QVERIFY(putHelpFile(folderOf(place)));

    const QString setting = settingSet ? folderOf(Place::Setting) : QString();
    const QString found = locateHelpFile(setting, bin, QLocale::Dutch);
    QCOMPARE(QDir::cleanPath(found), QDir(folderOf(expectedPlace)).filePath(expectedName));
    // The program's language is that of the default locale.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // Called without a language, so the default locale set just above has to produce the same path
    // as passing Dutch explicitly.
    const QString byDefault = locateHelpFile(setting, bin);
    // The C locale is restored before the comparison, because a failing QCOMPARE returns early and
    // would otherwise leave Dutch as the default for later rows.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(byDefault, found);
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestHelpLookup)
#include "tst_helplookup.moc"
