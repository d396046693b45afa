// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in the user's language: shown with its decimal sign and no groups, read in its
// own form or the point form, never a group separator taken as a decimal sign or dropped.
#include "SuiteMain.h"
#include "core/LocalNumber.h"

#include <QTest>

using namespace stepcore;

class TestLocalNumber : public QObject
{
    Q_OBJECT
private slots:
    void shown_data();
    void shown();
    void read_data();
    void read();
    void shownIsReadBack_data();
    void shownIsReadBack();
};

void TestLocalNumber::shown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("shown");

    // localNumber takes QString::number-style format and precision. Group separators are never
    // inserted, even for 20000 in English, where QLocale would normally group.
    QTest::newRow("English fraction") << "en" << 1.5 << 'g' << 6 << "1.5";
    QTest::newRow("English, no groups") << "en" << 20000.0 << 'g' << 6 << "20000";
    QTest::newRow("Dutch fraction") << "nl" << 1.5 << 'g' << 6 << "1,5";
    QTest::newRow("German, no groups") << "de" << 12345.25 << 'f' << 2 << "12345,25";
    QTest::newRow("German small") << "de" << 0.0005 << 'g' << 6 << "0,0005";
    // Exponents keep the two-digit form and use the locale's decimal sign.
    QTest::newRow("German exponent") << "de" << 2.5e-7 << 'g' << 6 << "2,5e-07";
    QTest::newRow("English exponent") << "en" << 3e-7 << 'g' << 6 << "3e-07";
    QTest::newRow("C locale") << "C" << 1234.5 << 'f' << 1 << "1234.5";
    QTest::newRow("negative, German") << "de" << -3.25 << 'f' << 2 << "-3,25";
}

void TestLocalNumber::shown()
{
    QFETCH(QString, language);
    QFETCH(double, value);
    QFETCH(char, format);
    QFETCH(int, precision);
    QFETCH(QString, shown);
    QCOMPARE(localNumber(value, format, precision, QLocale(language)), shown);
}

void TestLocalNumber::read_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    // The point is accepted in every language, and each locale's own decimal sign is accepted too.
    // In English the comma is refused both as a group and as a decimal sign, so 1,500 is read
    // neither as 1500 nor as 1.5.
    QTest::newRow("English point") << "en"
                                   << "1.5" << true << 1.5;
    QTest::newRow("English group refused") << "en"
                                           << "1,500" << false << 0.0;
    QTest::newRow("English comma refused") << "en"
                                           << "1,5" << false << 0.0;
    QTest::newRow("Dutch comma") << "nl"
                                 << "1,5" << true << 1.5;
    QTest::newRow("Dutch point") << "nl"
                                 << "1.5" << true << 1.5;
    // Spaces around the number are ignored.
    QTest::newRow("German comma") << "de"
                                  << " 0,25 " << true << 0.25;
    QTest::newRow("German point") << "de"
                                  << "0.25" << true << 0.25;
    // A German grouped number is refused outright, so its point is neither taken as a decimal sign
    // nor dropped as a group separator.
    QTest::newRow("German groups and comma refused") << "de"
                                                     << "1.500,5" << false << 0.0;
    QTest::newRow("German exponent") << "de"
                                     << "2,5e-3" << true << 0.0025;
    QTest::newRow("negative") << "de"
                              << "-12" << true << -12.0;
    QTest::newRow("empty") << "de"
                           << "" << false << 0.0;
    QTest::newRow("words") << "en"
                           << "fast" << false << 0.0;
    // Infinity, not-a-number and overflow are all refused, so only finite values are read.
    QTest::newRow("infinity refused") << "en"
                                      << "inf" << false << 0.0;
    QTest::newRow("not a number refused") << "en"
                                          << "nan" << false << 0.0;
    QTest::newRow("overflow refused") << "en"
                                      << "1e999" << false << 0.0;
}

void TestLocalNumber::read()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    // The value is checked only when a number was read, so the 0.0 in refused rows is never
    // compared.
    const std::optional<double> got = readLocalNumber(typed, QLocale(language));
    QCOMPARE(got.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*got, value);
}

void TestLocalNumber::shownIsReadBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("value");
    // Each value is shown with 'g' and six significant digits and must read back to the same
    // value. 123456 and 0.000123 still appear without an exponent at that precision, so the plain
    // and grouped-looking forms are both covered.
    for (const char *language : {"en", "nl", "de"})
        for (double v : {0.0, 1.5, 20000.0, 123456.0, 0.000123, -7.25})
            QTest::addRow("%s %g", language, v) << QString::fromLatin1(language) << v;
}

void TestLocalNumber::shownIsReadBack()
{
    QFETCH(QString, language);
    QFETCH(double, value);
    const QLocale locale(language);
    const QString shown = localNumber(value, 'g', 6, locale);
    const std::optional<double> back = readLocalNumber(shown, locale);
    QVERIFY2(back.has_value(), qPrintable(shown));
    QCOMPARE(*back, value);
}

STEPMOTOR_QTEST_APPLESS_MAIN(TestLocalNumber)
#include "tst_localnumber.moc"
