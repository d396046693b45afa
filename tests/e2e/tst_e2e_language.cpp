// SPDX-License-Identifier: GPL-3.0-or-later
// The real program speaks the desktop's language, or the one its setting names: the exit
// question, reached by the menu's access letter of that language, carries its caption.
#include "E2eSuite.h"
#include "SuiteMain.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

class TestEndToEndLanguage : public E2eSuite
{
    Q_OBJECT
public:
    // Passes the suite's own name to the shared end-to-end base.
    TestEndToEndLanguage() : E2eSuite(QStringLiteral("tst_e2e_language")) {}

private slots:
    void exitQuestion_data();
    void exitQuestion();
};

void TestEndToEndLanguage::exitQuestion_data()
{
    // An empty value here is still inserted into the program's environment as an empty variable,
    // not left out.
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("lang");     // LANG
    QTest::addColumn<QString>("setting");  // General/Language
    // The exit question is opened by the alt key plus the access letter of the exit entry in the
    // language expected, so a wrong language fails at the key press.
    QTest::addColumn<QString>("exitKey");
    QTest::addColumn<QString>("caption");
    QTest::newRow("LANGUAGE=nl") << "nl"
                                 << "C"
                                 << ""
                                 << "alt+a"
                                 << "Programma afsluiten";
    QTest::newRow("LANGUAGE=de") << "de"
                                 << "C"
                                 << ""
                                 << "alt+b"
                                 << "Programm beenden";
    QTest::newRow("LANG=de_DE.UTF-8") << ""
                                      << "de_DE.UTF-8"
                                      << ""
                                      << "alt+b"
                                      << "Programm beenden";
    QTest::newRow("LANG=C") << ""
                            << "C"
                            << ""
                            << "alt+e"
                            << "Exit this program";
    // A French desktop is expected to get the English caption and the English access letter.
    QTest::newRow("French desktop") << "fr"
                                    << "fr_FR.UTF-8"
                                    << ""
                                    << "alt+e"
                                    << "Exit this program";
    // The written setting must win over both LANGUAGE and LANG of the desktop.
    QTest::newRow("setting nl on a German desktop") << "de"
                                                    << "de_DE.UTF-8"
                                                    << "nl"
                                                    << "alt+a"
                                                    << "Programma afsluiten";
}

void TestEndToEndLanguage::exitQuestion()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QString, setting);
    QFETCH(QString, exitKey);
    QFETCH(QString, caption);

    QProcessEnvironment env = m_session->programEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LANG"), lang);
    // LC_ALL and LC_MESSAGES are cleared so values inherited from the machine running the test
    // cannot outrank the row's LANGUAGE and LANG.
    env.insert(QStringLiteral("LC_ALL"), QString());
    env.insert(QStringLiteral("LC_MESSAGES"), QString());
    m_session->setProgramEnvironment(env);
    // Without a setting no configuration file is written, so only the environment decides the
    // language.
    if (!setting.isEmpty()) {
        const QString folder = m_home + QStringLiteral("/.config/Halvorn");
        QVERIFY(QDir().mkpath(folder));
        QFile conf(folder + QStringLiteral("/stepmotor.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // Writes an INI file whose General group holds the Language key the program reads.
        conf.write("[General]\nLanguage=" + setting.toUtf8() + "\n");
        conf.close();
    }

    // Starts only after the environment and the file are in place, since the program reads them
    // when it starts.
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(m_session->key(exitKey), qPrintable(failure()));
    QVERIFY2(m_session->waitForWindow(caption, 10000), qPrintable(failure()));
    // Escape dismisses the question without confirming the exit, so the window carrying the
    // caption must disappear.
    QVERIFY2(m_session->keyToFocus(QStringLiteral("Escape")), qPrintable(failure()));
    QVERIFY2(m_session->waitForWindowGone(caption, 10000), qPrintable(failure()));
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestEndToEndLanguage)
#include "tst_e2e_language.moc"
