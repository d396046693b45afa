// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help file is looked for: the folder of the setting, else beside the program,
// else in the share folder of an installed copy (found from the program's own folder).
#include "SuiteMain.h"
#include "platform/Help.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

// Places in a small installed tree: <root>/usr/bin (the program), <root>/usr/share/stepmotor
// (its shared files) and <root>/help (a folder of the user's own).
enum class Place { Setting, Beside, Installed };

} // namespace

Q_DECLARE_METATYPE(Place)

class TestHelpLookup : public QObject
{
    Q_OBJECT
private slots:
    void installedShareFolderIsBesideBin();
    void lookupOrder_data();
    void lookupOrder();

private:
    static bool putHelpFile(const QString &folder);
};

bool TestHelpLookup::putHelpFile(const QString &folder)
{
    QFile file(QDir(folder).filePath(QLatin1String(HelpFileName)));
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write("help") == 4;
}

void TestHelpLookup::installedShareFolderIsBesideBin()
{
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
    QTest::newRow("no setting, beside the program and installed")
        << false << P{Place::Beside, Place::Installed} << Place::Beside;
    QTest::newRow("no setting, beside the program only") << false << P{Place::Beside} << Place::Beside;
    QTest::newRow("no setting, installed only") << false << P{Place::Installed} << Place::Installed;
    QTest::newRow("no setting, only in the setting's folder") << false << P{Place::Setting} << Place::Beside;
    QTest::newRow("no setting, nowhere: named beside the program") << false << P{} << Place::Beside;
}

void TestHelpLookup::lookupOrder()
{
    QFETCH(bool, settingSet);
    QFETCH(QList<Place>, filesIn);
    QFETCH(Place, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString bin = root.filePath(QStringLiteral("usr/bin"));
    QVERIFY(QDir().mkpath(bin));
    auto folderOf = [&](Place place) {
        switch (place) {
        case Place::Setting:
            return root.filePath(QStringLiteral("help"));
        case Place::Beside:
            return bin;
        case Place::Installed:
            return root.filePath(QStringLiteral("usr/share/stepmotor"));
        }
        return QString();
    };
    for (Place place : filesIn)
        QVERIFY(putHelpFile(folderOf(place)));

    const QString setting = settingSet ? folderOf(Place::Setting) : QString();
    const QString found = locateHelpFile(setting, bin);
    QCOMPARE(QDir::cleanPath(found), QDir(folderOf(expected)).filePath(QLatin1String(HelpFileName)));
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestHelpLookup)
#include "tst_helplookup.moc"
