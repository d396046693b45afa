// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks: the system's user-interface languages, the setting
// that overrides them, English for anything else; and what speaking one installs.
#include "SuiteMain.h"

#include "platform/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(QLocale::Language)

namespace {

QStringList messagesSeen;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    messagesSeen << text;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { platform::useLanguage(QLocale::English); }

    void choose_data();
    void choose();
    void setting_data();
    void setting();
    void shipsDutchAndGerman();
    void speaking_data();
    void speaking();
    void unknownLanguageSaysNothing();
};

void TestLanguage::choose_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QLocale::Language>("expected");

    // The system's languages, most wanted first.
    QTest::newRow("Dutch desktop") << QStringList{"nl-NL", "nl"} << "" << QLocale::Dutch;
    QTest::newRow("German desktop") << QStringList{"de-DE", "de"} << "" << QLocale::German;
    QTest::newRow("Belgian Dutch") << QStringList{"nl-BE"} << "" << QLocale::Dutch;
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "" << QLocale::German;
    QTest::newRow("as LANG gives it") << QStringList{"de_DE.UTF-8"} << "" << QLocale::German;
    QTest::newRow("with a modifier") << QStringList{"de_DE@euro"} << "" << QLocale::German;
    QTest::newRow("with a codeset and a modifier")
        << QStringList{"nl_NL.ISO-8859-15@euro"} << "" << QLocale::Dutch;
    QTest::newRow("English desktop") << QStringList{"en-US", "en"} << "" << QLocale::English;
    QTest::newRow("C locale") << QStringList{"C"} << "" << QLocale::English;
    QTest::newRow("no languages") << QStringList{} << "" << QLocale::English;
    QTest::newRow("French only") << QStringList{"fr-FR", "fr"} << "" << QLocale::English;
    QTest::newRow("first one spoken wins") << QStringList{"fr-FR", "de-DE", "nl-NL"} << "" << QLocale::German;
    QTest::newRow("English wanted before German") << QStringList{"en-GB", "de-DE"} << "" << QLocale::English;
    QTest::newRow("names no locale knows") << QStringList{"xx-YY", "qq"} << "" << QLocale::English;
    // The setting General/Language decides alone.
    QTest::newRow("setting over the system") << QStringList{"de-DE"} << "nl" << QLocale::Dutch;
    QTest::newRow("setting English over German") << QStringList{"de-DE"} << "en" << QLocale::English;
    QTest::newRow("setting with a territory") << QStringList{"en-US"} << "de_CH" << QLocale::German;
    QTest::newRow("setting not spoken") << QStringList{"de-DE"} << "fr" << QLocale::English;
    QTest::newRow("setting no locale knows") << QStringList{"nl-NL"} << "klingon" << QLocale::English;
    QTest::newRow("empty setting") << QStringList{"nl-NL"} << "" << QLocale::Dutch;
    QTest::newRow("blank setting") << QStringList{"nl-NL"} << "  " << QLocale::Dutch;
}

void TestLanguage::choose()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, setting);
    QFETCH(QLocale::Language, expected);
    QCOMPARE(platform::chooseLanguage(uiLanguages, setting), expected);
}

void TestLanguage::setting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no file") << QByteArray() << "";
    QTest::newRow("section General") << QByteArray("[General]\nLanguage=nl\n") << "nl";
    QTest::newRow("as QSettings writes General/Language") << QByteArray("[%General]\nLanguage=de\n") << "de";
    QTest::newRow("General first") << QByteArray("[General]\nLanguage=en\n[%General]\nLanguage=de\n") << "en";
    QTest::newRow("empty in General")
        << QByteArray("[General]\nLanguage=\n[%General]\nLanguage=de\n") << "de";
    QTest::newRow("another section's key") << QByteArray("[Help]\nLanguage=nl\n") << "";
}

// The setting as a user writes it in the settings file.
void TestLanguage::setting()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("stepmotor.conf"));
    if (!file.isNull()) {
        QFile conf(path);
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(file);
    }
    const QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(platform::languageSetting(settings), expected);
}

void TestLanguage::shipsDutchAndGerman()
{
    const QList<QLocale::Language> shipped = platform::translatedLanguages();
    QVERIFY(shipped.contains(QLocale::Dutch));
    QVERIFY(shipped.contains(QLocale::German));
    QVERIFY(!shipped.contains(QLocale::English)); // the source language has no translation
}

void TestLanguage::speaking_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("Dutch") << QLocale::Dutch;
    QTest::newRow("German") << QLocale::German;
}

// Speaking a language installs the program's translation and Qt's own (a message box's
// Cancel button), makes it the default locale, and going back to English removes them.
void TestLanguage::speaking()
{
    QFETCH(QLocale::Language, language);
    const QString exit = QStringLiteral("&Exit");
    const QString cancel = QStringLiteral("Cancel");

    QVERIFY(platform::useLanguage(language));
    QCOMPARE(QLocale().language(), language);
    QVERIFY(QCoreApplication::translate("TStepperMotorForm", "&Exit") != exit);
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != cancel);

    // Another language replaces the first, it does not stack on it.
    const QLocale::Language other = language == QLocale::Dutch ? QLocale::German : QLocale::Dutch;
    const QString firstExit = QCoreApplication::translate("TStepperMotorForm", "&Exit");
    QVERIFY(platform::useLanguage(other));
    QVERIFY(QCoreApplication::translate("TStepperMotorForm", "&Exit") != firstExit);

    QVERIFY(platform::useLanguage(QLocale::English));
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(QCoreApplication::translate("TStepperMotorForm", "&Exit"), exit);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestLanguage::unknownLanguageSaysNothing()
{
    messagesSeen.clear();
    const QtMessageHandler before = qInstallMessageHandler(recordMessage);
    const QLocale::Language chosen = platform::chooseLanguage({"fr-FR", "sw"}, QStringLiteral("fr"));
    const bool used = platform::useLanguage(chosen);
    qInstallMessageHandler(before);
    QCOMPARE(chosen, QLocale::English);
    QVERIFY(used);
    QCOMPARE(messagesSeen, QStringList());
    QCOMPARE(QLocale().language(), QLocale::English);
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
