// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files: every text of the sources translated and finished in every
// language shipped, with the same placeholders, line breaks and access letters as its
// source; every file embedded; in every language, the access letters of a menu differ and
// the keys of the demonstrations stay the same.
#include "FormFixture.h"
#include "SuiteMain.h"
#include "core/TranslationFile.h"

#include "lab/MotorLabWindow.h"
#include "mainwindow/CoilSignalsWindow.h"
#include "platform/Language.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

Q_DECLARE_METATYPE(QLocale::Language)

namespace {

const QString TranslationFolder = QStringLiteral(STEPMOTOR_SOURCE_DIR "/translations");

using Message = stepcore::TranslationMessage;

// The placeholders %1 … %99 of a text, in order of their numbers.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression Placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = Placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// How many access letters a text marks ("&&" is a literal ampersand).
int accessLetterCount(const QString &text)
{
    return QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

QStringList shippedFiles()
{
    return QDir(TranslationFolder).entryList({QStringLiteral("stepmotor_*.ts")}, QDir::Files, QDir::Name);
}

QLocale::Language fileLanguage(const QString &fileName)
{
    const QString code = fileName.mid(int(qstrlen("stepmotor_"))).chopped(3);
    return QLocale::codeToLanguage(code);
}

// The access letter of a caption, upper case, or a null character for none.
QChar accessLetter(const QString &caption)
{
    const QString text = QString(caption).remove(QStringLiteral("&&"));
    const int at = text.indexOf(QLatin1Char('&'));
    return at < 0 || at + 1 >= text.size() ? QChar() : text.at(at + 1).toUpper();
}

// Access letters that two items of one menu share, or items that lost theirs.
QStringList letterClashes(const QString &menuName, const QList<QAction *> &actions)
{
    QStringList clashes;
    QMap<QChar, QString> taken;
    for (QAction *a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QChar letter = accessLetter(a->text());
        if (letter.isNull()) {
            clashes << QStringLiteral("%1: \"%2\" has no access letter").arg(menuName, a->text());
            continue;
        }
        if (taken.contains(letter))
            clashes << QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                           .arg(menuName, taken[letter], a->text(), letter);
        taken.insert(letter, a->text());
    }
    return clashes;
}

// Access letters that two controls of one window share: the titles of its menu bar, its
// labels, buttons and group boxes answer Alt and their letter alike.
QStringList windowLetterClashes(const QString &windowName, QWidget *window)
{
    QStringList clashes;
    QMap<QChar, QString> taken;
    const auto take = [&](const QString &caption) {
        const QChar letter = accessLetter(caption);
        if (letter.isNull())
            return;
        if (taken.contains(letter))
            clashes << QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                           .arg(windowName, taken[letter], caption, letter);
        taken.insert(letter, caption);
    };
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (QAction *a : bar->actions())
            take(a->text());
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy())
            take(label->text());
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        take(button->text());
    for (QGroupBox *group : window->findChildren<QGroupBox *>())
        take(group->title());
    return clashes;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { platform::useLanguage(QLocale::English); }

    void complete_data();
    void complete();
    void embedded_data();
    void embedded();
    void accessLetters_data();
    void accessLetters();
    void keys_data();
    void keys();
};

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = shippedFiles();
    QVERIFY2(files.size() >= 2, "the Dutch and German translations are shipped");
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

// A translation is finished, not empty, and keeps its source's placeholders, line breaks
// and access letter; a text no longer in the sources is not kept.
void TestTranslations::complete()
{
    QFETCH(QString, file);
    QString error;
    const QList<Message> messages =
        stepcore::readTranslationFile(TranslationFolder + QLatin1Char('/') + file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
        if (m.type == QLatin1String("unfinished"))
            faults << where + QStringLiteral(": unfinished");
        else if (!m.type.isEmpty())
            faults << where + QStringLiteral(": ") + m.type + QStringLiteral(", no longer in the sources");
        else if (m.translation.trimmed().isEmpty())
            faults << where + QStringLiteral(": not translated");
        else if (placeholders(m.translation) != placeholders(m.source))
            faults << where + QStringLiteral(": placeholders differ in \"") + m.translation +
                          QLatin1Char('"');
        else if (m.translation.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
            faults << where + QStringLiteral(": line breaks differ in \"") + m.translation + QLatin1Char('"');
        else if (accessLetterCount(m.translation) != accessLetterCount(m.source))
            faults << where + QStringLiteral(": access letters differ in \"") + m.translation +
                          QLatin1Char('"');
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::embedded_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : shippedFiles())
        QTest::newRow(qPrintable(file)) << file;
}

// Every translation file is built into the program, and speaking its language shows it.
void TestTranslations::embedded()
{
    QFETCH(QString, file);
    const QLocale::Language language = fileLanguage(file);
    QVERIFY2(language != QLocale::AnyLanguage, "the file is named after its language");
    QVERIFY(platform::translatedLanguages().contains(language));
    QVERIFY(platform::useLanguage(language));
    QString error;
    for (const Message &m :
         stepcore::readTranslationFile(TranslationFolder + QLatin1Char('/') + file, &error)) {
        if (m.plural < 0) {
            QCOMPARE(
                QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()),
                m.translation);
            continue;
        }
        // The first form is the one for 1, the second the one for 2 (Dutch, German: for
        // every number but 1).
        const int n = m.plural + 1;
        QCOMPARE(QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                             nullptr, n),
                 QString(m.translation).replace(QStringLiteral("%n"), QString::number(n)));
    }
}

void TestTranslations::accessLetters_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("English") << QLocale::English;
    for (const QString &file : shippedFiles())
        QTest::newRow(qPrintable(QLocale::languageToString(fileLanguage(file)))) << fileLanguage(file);
}

// Within each menu, and along each menu bar, no two items share an access letter and none
// has lost its own; in the motor lab, no two of its controls and menus share one.
void TestTranslations::accessLetters()
{
    QFETCH(QLocale::Language, language);
    platform::useLanguage(language);
    FormFixture f;
    auto form = f.shown();
    QStringList clashes;
    const auto checkBar = [&clashes](QMenuBar *bar, const QString &name) {
        clashes << letterClashes(name, bar->actions());
        for (QAction *a : bar->actions()) {
            if (a->menu())
                clashes << letterClashes(a->text(), a->menu()->actions());
        }
    };
    checkBar(form->menuBar(), QStringLiteral("main window"));
    in(form).CoilSignals1->trigger();
    auto *diagram = form->findChild<CoilSignalsWindow *>();
    QVERIFY(diagram);
    for (QMenuBar *bar : diagram->findChildren<QMenuBar *>())
        checkBar(bar, QStringLiteral("coil signals"));
    diagram->close();
    form->findChild<QAction *>(QStringLiteral("MotorLab1"))->trigger();
    auto *lab = qobject_cast<MotorLabWindow *>(form->motorLabWindow());
    QVERIFY(lab);
    for (QMenuBar *bar : lab->findChildren<QMenuBar *>())
        checkBar(bar, QStringLiteral("motor lab"));
    clashes << windowLetterClashes(QStringLiteral("motor lab"), lab);
    // Its buttons' other captions, running and paused.
    lab->findChild<QCheckBox *>(QStringLiteral("OwnPulses"))->setChecked(true);
    lab->findChild<QPushButton *>(QStringLiteral("Run"))->click();
    lab->findChild<QPushButton *>(QStringLiteral("Pause"))->click();
    clashes << windowLetterClashes(QStringLiteral("motor lab, running and paused"), lab);
    lab->close();
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

void TestTranslations::keys_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("English") << QLocale::English;
    for (const QString &file : shippedFiles())
        QTest::newRow(qPrintable(QLocale::languageToString(fileLanguage(file)))) << fileLanguage(file);
}

// Alt+1 to Alt+5, 1 to 4, D, H, P, + and - are the same keys in every language.
void TestTranslations::keys()
{
    QFETCH(QLocale::Language, language);
    platform::useLanguage(language);
    FormFixture f;
    auto form = f.shown();
    const char *const demos[] = {"SwitchesU", "SwitchesB", "Translator", "Oscillator", "Indexer"};
    for (int digit = 5; digit >= 1; --digit) {
        QTest::keyClick(form.get(), Qt::Key(Qt::Key_0 + digit), Qt::AltModifier);
        QCOMPARE(in(form).DemoName, QLatin1String(demos[digit - 1]));
    }
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);

    QTest::keyClick(form.get(), Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), '1');
    QTest::keyClick(QApplication::focusWidget(), '4');
    QCOMPARE(in(form).SwitchBits, 0b1001);
    QTest::keyClick(QApplication::focusWidget(), 'p');
    QVERIFY(in(form).LampOn);

    QTest::keyClick(form.get(), Qt::Key_3, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), 'd');
    QTest::keyClick(QApplication::focusWidget(), 'h');
    QCOMPARE(in(form).SwitchBits, 0b11);
    QTest::keyClick(QApplication::focusWidget(), 'p');
    QVERIFY(in(form).Timer1->isActive()); // the push button closed: a pulse is on its way
    in(form).Timer1->stop();

    QTest::keyClick(form.get(), Qt::Key_5, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), '+');
    QTest::keyClick(QApplication::focusWidget(), '+');
    QTest::keyClick(QApplication::focusWidget(), '-');
    QCOMPARE(in(form).BCD1->text(), QStringLiteral("1"));
}

STEPMOTOR_QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
