// SPDX-License-Identifier: GPL-3.0-or-later
// The help file as built, and the help commands as the viewer carries them out.
#include "SuiteMain.h"
#include "TestFiles.h"
#include "platform/ErrorGuard.h"
#include "platform/FileDialogs.h"
#include "platform/Help.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResult>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <map>

using namespace platform;

namespace {

// The English help file, at the path given when the tests were built. The Dutch and German files
// are expected in the same folder.
const QString BuiltHelpFile = QStringLiteral(STEPMOTOR_HELP_FILE);

// The languages the help is written in, by the name of their locale.
const QStringList HelpLanguages = {QStringLiteral("en"), QStringLiteral("nl"), QStringLiteral("de")};

// The built help file of a language, beside the English one.
QString builtHelpFile(const QString &language)
{
    // Turns a locale name into a file name through QLocale's language. For example, "nl" gives
    // QLocale::Dutch, which gives the _nl file in the folder of BuiltHelpFile; "en" gives the
    // English file itself.
    return QFileInfo(BuiltHelpFile).dir().filePath(helpFileName(QLocale(language).language()));
}

QString topicFile(const QUrl &url)
{
    // Returns the last path segment of a URL, so the fragment is dropped:
    // .../topics/mainwindow.html#x gives "mainwindow.html". An empty URL gives an empty string,
    // which matches the empty topic in rows that expect none.
    return url.isEmpty() ? QString() : QFileInfo(url.path()).fileName();
}

QUrl withoutFragment(QUrl url)
{
    // The fragment is cleared so fileData is asked for the file alone.
    url.setFragment(QString());
    return url;
}

// Opens `file` in `viewer` and waits until its index and contents are filled.
bool openAndWait(HelpViewer &viewer, const QString &file = BuiltHelpFile)
{
    // Both spies are made before openFile, so a signal sent while the file opens is not missed.
    QSignalSpy indexCreated(viewer.engine()->indexModel(), &QHelpIndexModel::indexCreated);
    QSignalSpy contentsCreated(viewer.engine()->contentModel(), &QHelpContentModel::contentsCreated);
    if (!viewer.openFile(file))
        return false;
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms for up to 10 seconds. qWait keeps processing events, so the models can
    // finish filling.
    while ((indexCreated.isEmpty() || contentsCreated.isEmpty()) && clock.elapsed() < 10000)
        QTest::qWait(20);
    // Returns false if either model did not finish within the time limit.
    return !indexCreated.isEmpty() && !contentsCreated.isEmpty();
}

// The place of the first text `text` in the topic shown, in the browser's viewport.
QPoint placeOfText(QTextBrowser *browser, const QString &text)
{
    // A null cursor means the text is not in the document. The caller then gets a default QPoint,
    // which isNull() reports as absent.
    QTextCursor found = browser->document()->find(text);
    if (found.isNull())
        return {};
    QTextCursor middle(browser->document());
    // Uses the middle of the match so a click lands inside it. For example, a match from 40 to 50
    // puts the cursor at 45.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    browser->ensureCursorVisible();
    // cursorRect is in viewport coordinates, which is what a mouse click on the viewport expects.
    return browser->cursorRect(middle).center();
}

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT
private:
    // One viewer for each language with its built file open and its index filled, shared
    // by the table rows that only read the file.
    HelpViewer *sharedViewer(const QString &language = QStringLiteral("en"));
    // Keyed by locale name ("en", "nl", "de"). An entry whose file failed to open holds null, and
    // the next request for that language tries again. The map is emptied in cleanupTestCase.
    std::map<QString, std::unique_ptr<HelpViewer>> m_shared;

private slots:
    void initTestCase();
    void cleanupTestCase() { m_shared.clear(); }
    // Runs after every test function and after each of its data rows.
    void cleanup();

    void helpFileIsBuiltAndOpens();
    void contextsLeadToTopics_data();
    void contextsLeadToTopics();
    void topicsMatchTheEnglish_data();
    void topicsMatchTheEnglish();
    void linksResolve_data();
    void linksResolve();
    void linkInTopicOpensInViewer_data();
    void linkInTopicOpensInViewer();
    void indexKeywordOpensTopic_data();
    void indexKeywordOpensTopic();
    void emptyIndexMatchSaysSo();
    void titleAndWholeContentTitles();
    void historyBackForwardHome();
    void zoomChangesFontAndIsKept();
    void findInTopic_data();
    void findInTopic();
    void notFoundNoteKeepsViewerSize_data();
    void notFoundNoteKeepsViewerSize();
    void shrinksToASmallSide_data();
    void shrinksToASmallSide();
    void narrowWindowShowsOneAtATime();
    void panesFoldByHand_data();
    void panesFoldByHand();
    void searchQueryJoinsMarkedWords_data();
    void searchQueryJoinsMarkedWords();
    void searchFindsMarkedWords_data();
    void searchFindsMarkedWords();
    void searchRanksGlossaryAndTranslatorFirst_data();
    void searchRanksGlossaryAndTranslatorFirst();
    void printsTheTopic();
    void printWithoutPrinterSaysWhy();
    void placedBesideOwnerOrWhereLeft();
    void indexAndContentsHaveEntries_data();
    void indexAndContentsHaveEntries();
    void indexSearchField();

    void commands_data();
    void commands();
    void quitClosesViewer();
    void unknownCommandOpensNothing();
    void forceFileSwitchesFromAnotherFile();
    void unusableHelpFile_data();
    void unusableHelpFile();

    void helpFolderSetting_data();
    void helpFolderSetting();
    void languageChoosesHelpFile_data();
    void languageChoosesHelpFile();
    void seamRecordsRequests();
};

// operator[] inserts an empty slot on first use. The viewer is built and opened only then, and a
// failed open resets the slot, so the caller gets nullptr.
HelpViewer *TestHelpViewer::sharedViewer(const QString &language)
{
    std::unique_ptr<HelpViewer> &shared = m_shared[language];
    if (!shared) {
        shared = std::make_unique<HelpViewer>();
        if (!openAndWait(*shared, builtHelpFile(language)))
            shared.reset();
    }
    return shared.get();
}

void TestHelpViewer::initTestCase()
{
    // In test mode QStandardPaths returns test locations, including the cache folder that
    // helpFileIsBuiltAndOpens checks against.
    QStandardPaths::setTestModeEnabled(true);
    // An organization and application name give QSettings() and the cache location something to be
    // keyed on.
    QCoreApplication::setOrganizationName(QStringLiteral("Halvorn"));
    QCoreApplication::setApplicationName(QStringLiteral("stepmotor"));
    // Zoom and window placement are removed so the first test starts from the default size and
    // position.
    QSettings().remove(QLatin1String(HelpZoomKey));
    QSettings().remove(QLatin1String(HelpGeometryKey));
    // All three built files have to exist. A failure prints the missing path, and a failing
    // initTestCase stops every test of the class.
    for (const QString &language : HelpLanguages)
        QVERIFY2(QFileInfo(builtHelpFile(language)).isFile(), qPrintable(builtHelpFile(language)));
}

void TestHelpViewer::cleanup()
{
    // The handler is cleared first so the HELP_QUIT that follows reaches a real viewer and closes
    // any viewer the test left open. The help file, the other handlers, the locale and the three
    // setting keys are then reset so the next test starts fresh.
    setHelpHandler({});
    HelpCommand(HELP_QUIT, 0);
    setHelpFile(QString());
    setExternalLinkHandler({});
    setPrintDialogHandler({});
    setMessageHandler({});
    QLocale::setDefault(QLocale::c());
    QSettings().remove(QLatin1String(HelpFolderKey));
    QSettings().remove(QLatin1String(HelpZoomKey));
    QSettings().remove(QLatin1String(HelpGeometryKey));
}

void TestHelpViewer::helpFileIsBuiltAndOpens()
{
    // The built file carries the English name.
    QCOMPARE(QFileInfo(BuiltHelpFile).fileName(), QStringLiteral("RUDEVUREVUR.HLP"));
    HelpViewer viewer;
    QVERIFY2(viewer.openFile(BuiltHelpFile), qPrintable(viewer.problem()));
    QVERIFY(viewer.isFileOpen());
    QCOMPARE(viewer.problem(), QString());
    // The collection file lives in the cache, not next to the help file.
    const QString collection = viewer.engine()->collectionFile();
    // The collection has to lie under the test-mode cache folder and not in the folder of the help
    // file.
    QVERIFY(collection.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    QVERIFY(!collection.startsWith(QFileInfo(BuiltHelpFile).absolutePath()));
}

void TestHelpViewer::contextsLeadToTopics_data()
{
    // Every help context reaches the same topic in each language, under its own heading.
    QTest::addColumn<QString>("language");
    // The headings of a Row are indexed by position in HelpLanguages, so they have to stay in the
    // order en, nl, de.
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("heading");
    struct Row {
        int context;
        const char *topic;
        const char *headings[3]; // en, nl, de
    };
    const Row rows[] = {
        {10, "mainwindow.html", {"The main window", "Het hoofdvenster", "Das Hauptfenster"}},
        {100,
         "uniswitches.html",
         {"Switches (Uni Polair)", "Schakelaars (unipolair)", "Schalter (unipolar)"}},
        {150, "biswitches.html", {"Switches (Bi Polair)", "Schakelaars (bipolair)", "Schalter (bipolar)"}},
        {200, "translator.html", {"Translator", "Translator", "Translator"}},
        {300, "oscillator.html", {"Oscillator", "Oscillator", "Oszillator"}},
        {400, "indexer.html", {"Indexer", "Indexer", "Indexer"}},
        {500, "coilsignals.html", {"Coil signals", "Spoelsignalen", "Spulensignale"}},
        {600, "motorlab.html", {"Motor lab", "Motorlab", "Motorlabor"}},
    };
    for (int l = 0; l < HelpLanguages.size(); ++l) {
        for (const Row &row : rows) {
            // Rows are named by language and context, such as "nl: 150".
            QTest::addRow("%s: %d", qPrintable(HelpLanguages[l]), row.context)
                << HelpLanguages[l] << row.context << QString::fromLatin1(row.topic)
                << QString::fromUtf8(row.headings[l]);
        }
    }
}

void TestHelpViewer::contextsLeadToTopics()
{
    QFETCH(QString, language);
    QFETCH(int, context);
    QFETCH(QString, topic);
    QFETCH(QString, heading);
    HelpViewer viewer;
    QVERIFY(viewer.openFile(builtHelpFile(language)));
    // On failure, showContext returns false and problem() holds the reason, which is printed.
    QVERIFY2(viewer.showContext(context), qPrintable(viewer.problem()));
    QCOMPARE(topicFile(viewer.currentTopic()), topic);
    const QByteArray page = viewer.engine()->fileData(viewer.currentTopic());
    // The heading is HTML-escaped and compared as UTF-8 bytes, because the page stores its text
    // escaped.
    QVERIFY(page.contains(("<h1>" + heading.toHtmlEscaped() + "</h1>").toUtf8()));
}

void TestHelpViewer::topicsMatchTheEnglish_data()
{
    // Each English topic, in each other language: the same file, in that language, with the
    // same places that links and index entries lead to.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("topic");
    // A failing QVERIFY in a _data function aborts this test function before any row runs.
    HelpViewer *english = sharedViewer();
    QVERIFY(english);
    // Lists the html files in the English file's namespace, with no filter attributes.
    const QList<QUrl> pages = english->engine()->files(QHelpEngineCore::namespaceName(BuiltHelpFile),
                                                       QString(), QStringLiteral("html"));
    // Requiring at least ten pages stops an empty list from producing no rows and passing with
    // nothing checked.
    QVERIFY(pages.size() >= 10);
    // mid(1) skips English, which is the reference that every other language is compared against.
    for (const QString &language : HelpLanguages.mid(1))
        for (const QUrl &page : pages)
            QTest::addRow("%s: %s", qPrintable(language), qPrintable(topicFile(page)))
                << language << topicFile(page);
}

void TestHelpViewer::topicsMatchTheEnglish()
{
    QFETCH(QString, language);
    QFETCH(QString, topic);
    // Builds the same qthelp path inside each language's namespace. If the viewer for a language
    // could not open, the lambda returns an empty string, which fails the "missing" check.
    auto textOf = [this](const QString &language, const QString &topic) {
        HelpViewer *viewer = sharedViewer(language);
        const QString ns = QHelpEngineCore::namespaceName(builtHelpFile(language));
        return viewer ? QString::fromUtf8(viewer->engine()->fileData(
                            QUrl(QStringLiteral("qthelp://%1/doc/topics/%2").arg(ns, topic))))
                      : QString();
    };
    const QString english = textOf(QStringLiteral("en"), topic);
    const QString translated = textOf(language, topic);
    QVERIFY2(!translated.isEmpty(), "the topic is missing");
    QVERIFY(translated.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
    // An untranslated copy of the English page fails here.
    QVERIFY(translated != english);
    // Collects every id attribute in document order. Comparing the two lists therefore requires
    // the same anchors in the same order.
    static const QRegularExpression place(QStringLiteral("id=\"([^\"]+)\""));
    auto placesOf = [](const QString &text) {
        QStringList ids;
        for (auto it = place.globalMatch(text); it.hasNext();)
            ids << it.next().captured(1);
        return ids;
    };
    QCOMPARE(placesOf(translated), placesOf(english));
}

void TestHelpViewer::linksResolve_data()
{
    // Every link and picture of every topic in each language, one row each: a broken one
    // fails its row.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QUrl>("page");
    QTest::addColumn<QUrl>("target");
    QTest::addColumn<bool>("isPicture");
    for (const QString &language : HelpLanguages) {
        HelpViewer *viewer = sharedViewer(language);
        QVERIFY(viewer);
        const QString ns = QHelpEngineCore::namespaceName(builtHelpFile(language));
        const QList<QUrl> pages = viewer->engine()->files(ns, QString(), QStringLiteral("html"));
        QVERIFY(pages.size() >= 10);
        // Group 1 is href or src and group 2 is the target. resolved() turns a relative target
        // into a qthelp URL beside the page, while an absolute one keeps its own scheme.
        const QRegularExpression reference(QStringLiteral("(href|src)=\"([^\"]+)\""));
        for (const QUrl &page : pages) {
            const QString text = QString::fromUtf8(viewer->engine()->fileData(page));
            auto it = reference.globalMatch(text);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                const QUrl target = page.resolved(QUrl(match.captured(2)));
                const QString name = language + QStringLiteral(": ") + topicFile(page) +
                                     QStringLiteral(" -> ") + match.captured(2);
                QTest::newRow(qPrintable(name))
                    << language << page << target << (match.captured(1) == QLatin1String("src"));
            }
        }
    }
}

void TestHelpViewer::linksResolve()
{
    QFETCH(QString, language);
    QFETCH(QUrl, page);
    QFETCH(QUrl, target);
    QFETCH(bool, isPicture);
    // Checked before dereferencing. The second call returns the same cached viewer.
    QVERIFY(sharedViewer(language));
    HelpViewer &viewer = *sharedViewer(language);
    // Only the help file itself: no link leaves it.
    QCOMPARE(target.scheme(), QStringLiteral("qthelp"));
    const QByteArray data = viewer.engine()->fileData(withoutFragment(target));
    QVERIFY2(!data.isEmpty(), qPrintable(target.toString() + " is not in the help file"));
    if (isPicture) {
        // Pictures only have to decode as images.
        QVERIFY(!QImage::fromData(data).isNull());
        return;
    }
    // Stylesheets only have to be present in the file.
    if (target.path().endsWith(QLatin1String(".css")))
        return;
    // Any other target has to be a topic, recognised by its <h1>.
    QVERIFY2(data.contains("<h1>"), "a link to something that is not a topic");
    if (target.hasFragment()) {
        // A fragment has to match an id attribute in the target topic.
        const QByteArray anchor = "id=\"" + target.fragment().toUtf8() + "\"";
        QVERIFY2(data.contains(anchor), qPrintable(target.toString() + ": no such place in the topic"));
    }
    // The viewer follows it to that topic.
    viewer.showTopic(page);
    // The source page is shown first so the target is followed from its own topic, whatever the
    // shared viewer showed before. The current topic keeps the fragment.
    viewer.showTopic(target);
    QCOMPARE(viewer.currentTopic(), target);
    QVERIFY(!viewer.browser()->toPlainText().isEmpty());
}

void TestHelpViewer::linkInTopicOpensInViewer_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<QString>("topic");   // the topic shown after the click
    QTest::addColumn<QString>("outside"); // the link handed to the desktop
    // An empty html value keeps the real main-window topic, so its own link to the translator
    // topic is clicked.
    QTest::newRow("to another topic") << QString() << "Translator"
                                      << "translator.html" << QString();
    QTest::newRow("web page") << "<a href=\"https://example.org/motor\">web page</a>"
                              << "web page" << QString() << "https://example.org/motor";
    QTest::newRow("mail") << "<a href=\"mailto:teacher@example.org\">mail me</a>"
                          << "mail me" << QString() << "mailto:teacher@example.org";
    QTest::newRow("local file is not followed") << "<a href=\"file:///etc/passwd\">a file</a>"
                                                << "a file" << QString() << QString();
}

// A click on a link in a topic: a topic of the help opens in the viewer, a web or mail
// address goes to the desktop, anything else goes nowhere.
void TestHelpViewer::linkInTopicOpensInViewer()
{
    QFETCH(QString, html);
    QFETCH(QString, linkText);
    QFETCH(QString, topic);
    QFETCH(QString, outside);
    QList<QUrl> handedOut;
    // Collects the URLs passed to the external handler, so no desktop program is started.
    setExternalLinkHandler([&](const QUrl &url) { handedOut.append(url); });
    HelpViewer viewer;
    QVERIFY(viewer.openFile(BuiltHelpFile));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(viewer.showContext(10));
    // Only the shown text is replaced. The current topic stays the main window's, and it is
    // recorded next for comparison.
    if (!html.isEmpty())
        viewer.browser()->setHtml(html);
    const QUrl before = viewer.currentTopic();
    const QPoint place = placeOfText(viewer.browser(), linkText);
    // A null point means the link text was not found.
    QVERIFY(!place.isNull());
    QTest::mouseClick(viewer.browser()->viewport(), Qt::LeftButton, {}, place);
    if (!topic.isEmpty()) {
        // QTRY_COMPARE retries until the topic changes, since following the link may finish after
        // the click returns.
        QTRY_COMPARE(topicFile(viewer.currentTopic()), topic);
        QVERIFY(viewer.browser()->toPlainText().startsWith(QStringLiteral("Translator")));
    } else {
        // Web, mail and refused links leave the current topic unchanged.
        QCOMPARE(viewer.currentTopic(), before);
    }
    // Exactly one URL is handed out for web and mail links, and none otherwise.
    QCOMPARE(handedOut.size(), outside.isEmpty() ? 0 : 1);
    if (!outside.isEmpty())
        QCOMPARE(handedOut.first(), QUrl(outside));
}

void TestHelpViewer::indexKeywordOpensTopic_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("keyword");
    for (const QString &language : HelpLanguages) {
        HelpViewer *viewer = sharedViewer(language);
        QVERIFY(viewer);
        const QStringList keywords = viewer->engine()->indexModel()->stringList();
        // At least 40 keywords are required, so an empty index cannot pass with no rows.
        QVERIFY(keywords.size() >= 40);
        for (const QString &keyword : keywords)
            QTest::addRow("%s: %s", qPrintable(language), qPrintable(keyword)) << language << keyword;
    }
}

// Every entry of the index, picked as a user would (typed, then Return), shows its topic.
void TestHelpViewer::indexKeywordOpensTopic()
{
    QFETCH(QString, language);
    QFETCH(QString, keyword);
    QVERIFY(sharedViewer(language));
    HelpViewer &viewer = *sharedViewer(language);
    const QList<QHelpLink> links = viewer.engine()->documentsForKeyword(keyword);
    // The keyword has to lead to exactly one document, so the expected topic is clear.
    QCOMPARE(links.size(), 1);
    viewer.showIndex();
    viewer.searchField()->setText(keyword);
    // The entry typed in full is the one picked, not a longer one that contains it.
    QHelpIndexWidget *index = viewer.indexWidget();
    // Starts at row 0 and stops at the first hit. MatchFixedString compares the whole string
    // without regard to case.
    const QModelIndexList exact =
        index->model()->match(index->model()->index(0, 0), Qt::DisplayRole, keyword, 1, Qt::MatchFixedString);
    QCOMPARE(exact.size(), 1);
    index->setCurrentIndex(exact.first());
    // Activation goes through the index widget's own signal, as a user's choice would.
    index->activateCurrentItem();
    QCOMPARE(viewer.currentTopic(), links.first().url);
    QVERIFY(viewer.browser()->toHtml().contains(QStringLiteral("<h1")) ||
            !viewer.browser()->toPlainText().isEmpty());
    QCOMPARE(viewer.problem(), QString());
}

void TestHelpViewer::emptyIndexMatchSaysSo()
{
    HelpViewer viewer;
    QVERIFY(openAndWait(viewer));
    viewer.showIndex();
    viewer.searchField()->setText(QStringLiteral("coil"));
    // A prefix that matches entries leaves the status empty. A word with no entries is named in
    // the status, and clearing the field empties it again.
    QCOMPARE(viewer.indexStatus(), QString());
    viewer.searchField()->setText(QStringLiteral("carburettor"));
    QVERIFY2(viewer.indexStatus().contains(QStringLiteral("carburettor")), qPrintable(viewer.indexStatus()));
    viewer.searchField()->clear();
    QCOMPARE(viewer.indexStatus(), QString());
}

void TestHelpViewer::titleAndWholeContentTitles()
{
    HelpViewer viewer;
    QVERIFY(openAndWait(viewer));
    // The title ends in an en dash followed by "Help".
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Stepper Motor Demonstrations \u2013 Help"));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.showContents();
    // Every title of the contents fits in the pane as the viewer opens.
    QHelpContentWidget *tree = viewer.contentWidget();
    // Waits for the tree to be laid out before measuring.
    QTRY_VERIFY(tree->viewport()->width() > 0);
    QModelIndex index = tree->model()->index(0, 0);
    int checked = 0;
    // indexBelow walks the visible rows in order and returns an invalid index after the last one.
    while (index.isValid()) {
        const QRect rect = tree->visualRect(index);
        const int needed = tree->fontMetrics().horizontalAdvance(index.data().toString());
        // The row's left edge, which includes its indent, plus the text width has to fit inside
        // the viewport.
        QVERIFY2(rect.left() + needed <= tree->viewport()->width(),
                 qPrintable(index.data().toString() + " is cut off"));
        ++checked;
        index = tree->indexBelow(index);
    }
    // At least ten rows are required, so an unexpanded tree does not pass unchecked.
    QVERIFY(checked >= 10);
}

void TestHelpViewer::historyBackForwardHome()
{
    HelpViewer viewer;
    QVERIFY(viewer.openFile(BuiltHelpFile));
    QAction *back = viewer.action(HelpViewer::Action::Back);
    QAction *forward = viewer.action(HelpViewer::Action::Forward);
    QAction *home = viewer.action(HelpViewer::Action::Home);
    // A newly opened file has no history in either direction.
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());

    // Contexts 100, 200 and 300 lead to uniswitches.html, translator.html and oscillator.html.
    for (int context : {100, 200, 300})
        QVERIFY(viewer.showContext(context));
    QCOMPARE(topicFile(viewer.currentTopic()), QStringLiteral("oscillator.html"));
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    back->trigger();
    QCOMPARE(topicFile(viewer.currentTopic()), QStringLiteral("translator.html"));
    back->trigger();
    QCOMPARE(topicFile(viewer.currentTopic()), QStringLiteral("uniswitches.html"));
    // Back is disabled at the first entry, and forward is now enabled.
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());
    forward->trigger();
    QCOMPARE(topicFile(viewer.currentTopic()), QStringLiteral("translator.html"));

    // Home: the first topic of the contents; going there ends the way forward.
    home->trigger();
    QCOMPARE(topicFile(viewer.currentTopic()), QStringLiteral("mainwindow.html"));
    QVERIFY(!forward->isEnabled());
    // Back from home returns to translator.html: home was added as a new entry after it, replacing
    // the forward history.
    back->trigger();
    QCOMPARE(topicFile(viewer.currentTopic()), QStringLiteral("translator.html"));

    // The keys: Alt+Left, Alt+Right, Alt+Home.
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // The key tests need the shown window so its shortcuts receive the key events.
    QTest::keyClick(&viewer, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(topicFile(viewer.currentTopic()), QStringLiteral("uniswitches.html"));
    QTest::keyClick(&viewer, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(topicFile(viewer.currentTopic()), QStringLiteral("translator.html"));
    QTest::keyClick(&viewer, Qt::Key_Home, Qt::AltModifier);
    QCOMPARE(topicFile(viewer.currentTopic()), QStringLiteral("mainwindow.html"));
}

void TestHelpViewer::zoomChangesFontAndIsKept()
{
    // Declared outside the scopes so each later viewer can be compared against the first viewer's
    // size.
    int normal = 0;
    {
        HelpViewer viewer;
        QVERIFY(viewer.openFile(BuiltHelpFile));
        QVERIFY(viewer.showContext(200));
        normal = viewer.topicPointSize();
        QVERIFY(normal > 0);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const qreal height = viewer.browser()->document()->size().height();
        viewer.action(HelpViewer::Action::ZoomIn)->trigger();
        viewer.action(HelpViewer::Action::ZoomIn)->trigger();
        viewer.action(HelpViewer::Action::ZoomIn)->trigger();
        viewer.action(HelpViewer::Action::ZoomOut)->trigger();
        // Three steps in and one out leaves zoom 2, which is normal + 2 points, so each step is
        // one point.
        QCOMPARE(viewer.zoom(), 2);
        QCOMPARE(viewer.topicPointSize(), normal + 2);
        // The whole topic grows with it: no text in it is fixed in size.
        QVERIFY(viewer.browser()->document()->size().height() > height * 1.1);
    }
    // A new viewer opens at the zoom left.
    {
        HelpViewer viewer;
        // Before any key is pressed, the new viewer already uses the zoom left by the first
        // viewer.
        QCOMPARE(viewer.zoom(), 2);
        QCOMPARE(viewer.topicPointSize(), normal + 2);
        // The keys: Ctrl+0, Ctrl++ (also Ctrl+= without Shift), Ctrl+-.
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // Ctrl+0 returns to zoom 0. Ctrl++ and Ctrl+= each add a point, and two Ctrl+- bring it
        // back to normal.
        QTest::keyClick(&viewer, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(viewer.topicPointSize(), normal);
        QTest::keyClick(&viewer, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(viewer.topicPointSize(), normal + 1);
        QTest::keyClick(&viewer, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(viewer.topicPointSize(), normal + 2);
        QTest::keyClick(&viewer, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(&viewer, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(viewer.topicPointSize(), normal);
        // It stops at its smallest size.
        for (int i = 0; i < 20; ++i)
            viewer.action(HelpViewer::Action::ZoomOut)->trigger();
        QVERIFY(!viewer.action(HelpViewer::Action::ZoomOut)->isEnabled());
        QVERIFY(viewer.topicPointSize() >= 4);
    }
    HelpViewer viewer;
    // The second viewer left the lowest zoom, which a third viewer picks up. cleanup removes it
    // afterwards.
    QVERIFY(viewer.topicPointSize() < normal);
}

void TestHelpViewer::findInTopic_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("found");
    QTest::newRow("a word of the topic") << "push button" << false << true;
    QTest::newRow("any case") << "PUSH BUTTON" << false << true;
    QTest::newRow("match case, other case") << "PUSH BUTTON" << true << false;
    QTest::newRow("match case, same case") << "DIR" << true << true;
    QTest::newRow("not in the topic") << "carburettor" << false << false;
}

void TestHelpViewer::findInTopic()
{
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(bool, found);
    HelpViewer viewer;
    QVERIFY(viewer.openFile(BuiltHelpFile));
    // Context 200 is the translator topic, which holds the words in these rows.
    QVERIFY(viewer.showContext(200));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(!viewer.isFindBarVisible());
    // Ctrl+F opens the find bar and moves focus into its field.
    QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(viewer.isFindBarVisible());
    QCOMPARE(viewer.focusWidget(), viewer.findField());

    QCOMPARE(viewer.findInTopic(text, false, matchCase), found);
    const QString selected = viewer.browser()->textCursor().selectedText();
    if (found) {
        // The selection has to equal the query, with case compared as the row asks.
        QCOMPARE(selected.compare(text, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive), 0);
        QCOMPARE(viewer.findStatus(), QString());
        // Next, and round again from the start: the same text is found each time.
        const int first = viewer.browser()->textCursor().selectionStart();
        QVERIFY(viewer.findInTopic(text, false, matchCase));
        QVERIFY(viewer.findInTopic(text, true, matchCase));
        QVERIFY(viewer.browser()->textCursor().selectionStart() >= 0);
        Q_UNUSED(first);
    } else {
        // When nothing is found, nothing is selected and the status says "not found".
        QVERIFY(selected.isEmpty());
        QVERIFY2(viewer.findStatus().contains(QStringLiteral("not found")), qPrintable(viewer.findStatus()));
    }
    // Typed in the find bar and Return, as a user does.
    viewer.findField()->clear();
    QTest::keyClicks(viewer.findField(), text);
    QTest::keyClick(viewer.findField(), Qt::Key_Return);
    // The typed path is checked only in rows without match case.
    if (!matchCase)
        QCOMPARE(viewer.findStatus().isEmpty(), found);
    // Escape in the field closes the bar.
    QTest::keyClick(viewer.findField(), Qt::Key_Escape);
    QVERIFY(!viewer.isFindBarVisible());
}

void TestHelpViewer::notFoundNoteKeepsViewerSize_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("one character") << 1;
    QTest::newRow("300 characters") << 300;
    // 32767 is QLineEdit's default maximum length.
    QTest::newRow("as many as the field takes") << 32767;
}

// A query that is not found is named in the find bar's note, shortened in the middle to
// the room the bar has: the viewer keeps its place and size, with the bar open and after
// it closes.
void TestHelpViewer::notFoundNoteKeepsViewerSize()
{
    QFETCH(int, length);
    // The query is length copies of the section sign.
    const QString query(length, QChar(0x00A7)); // '§', in no topic
    HelpViewer viewer;
    QVERIFY(viewer.openFile(BuiltHelpFile));
    QVERIFY(viewer.showContext(200));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QRect before = viewer.geometry();
    auto *note = viewer.findChild<QLabel *>(QStringLiteral("HelpFindStatus"));
    QVERIFY(note);

    QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier);
    viewer.findField()->setText(query);
    // The field kept the whole query.
    QCOMPARE(viewer.findField()->text().size(), length);
    QTest::keyClick(viewer.findField(), Qt::Key_Return);
    // The bar asks for no more room than it has, so the viewer need not grow.
    QWidget *bar = viewer.findField()->parentWidget();
    QVERIFY2(
        bar->minimumSizeHint().width() <= bar->width(),
        qPrintable(
            QStringLiteral("%1 px asked, %2 px had").arg(bar->minimumSizeHint().width()).arg(bar->width())));
    // Lets pending layout finish before geometry is compared.
    QCoreApplication::processEvents();
    // The whole status text: the query in curly quotes, followed by " not found".
    const QString whole = QStringLiteral("\u201c%1\u201d not found").arg(query);
    QCOMPARE(viewer.findStatus(), whole);
    QCOMPARE(viewer.geometry(), before);
    QVERIFY(note->isVisible());
    // The note ends inside the bar.
    QVERIFY2(note->geometry().right() < bar->width(),
             qPrintable(QStringLiteral("note %1 px wide").arg(note->width())));
    const QString shown = note->text();
    // The shown text fits the note's contents width.
    QVERIFY2(note->fontMetrics().horizontalAdvance(shown) <= note->contentsRect().width(),
             qPrintable(shown.left(80)));
    QVERIFY2(shown.endsWith(QStringLiteral("\u201d not found")), qPrintable(shown.right(80)));
    // If the whole text fits, it is shown as is with no tooltip. Otherwise it is cut in the
    // middle: it keeps the opening quote and a section sign, gains an ellipsis (U+2026), keeps "
    // not found" at the end, and the tooltip holds the whole text.
    if (note->fontMetrics().horizontalAdvance(whole) <= note->contentsRect().width()) {
        QCOMPARE(shown, whole);
        QCOMPARE(note->toolTip(), QString());
    } else {
        QVERIFY2(shown.startsWith(QStringLiteral("\u201c\u00a7")) && shown.contains(QChar(0x2026)),
                 qPrintable(shown.left(80)));
        QCOMPARE(note->toolTip(), whole);
    }
    // Only the one-character row is expected to fit. The 300 and 32767 character rows are always
    // cut.
    QCOMPARE(length == 1, shown == whole);

    QTest::keyClick(viewer.findField(), Qt::Key_Escape);
    QVERIFY(!viewer.isFindBarVisible());
    QCoreApplication::processEvents();
    // Closing the bar leaves the viewer where it was.
    QCOMPARE(viewer.geometry(), before);
}

void TestHelpViewer::searchQueryJoinsMarkedWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("query");
    // Words joined by a hyphen or dot become a quoted phrase with a space in place of the mark;
    // "UTF-8" gives "\"UTF 8\"". Text already in quotes is kept as typed, and a mark at the end or
    // standing alone is left unchanged.
    QTest::newRow("plain words") << "half step"
                                 << "half step";
    QTest::newRow("hyphen") << "H-bridge"
                            << "\"H bridge\"";
    QTest::newRow("hyphen among words") << "the H-bridge of a motor"
                                        << "the \"H bridge\" of a motor";
    QTest::newRow("two marks") << "Software-End-Lage"
                               << "\"Software End Lage\"";
    QTest::newRow("digits") << "UTF-8"
                            << "\"UTF 8\"";
    QTest::newRow("dot") << "Test.bmp"
                         << "\"Test bmp\"";
    QTest::newRow("umlaut") << QString::fromUtf8("H-Brücke") << QString::fromUtf8("\"H Brücke\"");
    QTest::newRow("in quotes, as typed") << "\"H-bridge short\" circuit"
                                         << "\"H-bridge short\" circuit";
    QTest::newRow("after quotes") << "\"short circuit\" H-bridge"
                                  << "\"short circuit\" \"H bridge\"";
    QTest::newRow("a mark at the end only") << "motor*"
                                            << "motor*";
    QTest::newRow("a lone hyphen") << "a - b"
                                   << "a - b";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestHelpViewer::searchQueryJoinsMarkedWords()
{
    QFETCH(QString, typed);
    QFETCH(QString, query);
    QCOMPARE(helpSearchQuery(typed), query);
}

void TestHelpViewer::searchFindsMarkedWords_data()
{
    // Words with a hyphen, typed in the search tab, find their topics in each language.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("topic");
    QTest::newRow("en: H-bridge") << "en"
                                  << "H-bridge"
                                  << "biswitches.html";
    QTest::newRow("en: UTF-8") << "en"
                               << "UTF-8"
                               << "files.html";
    QTest::newRow("nl: H-brug") << "nl"
                                << "H-brug"
                                << "biswitches.html";
    QTest::newRow("nl: RUN-schakelaar") << "nl"
                                        << "RUN-schakelaar"
                                        << "oscillator.html";
    QTest::newRow("de: H-Brücke") << "de" << QString::fromUtf8("H-Brücke") << "biswitches.html";
    QTest::newRow("de: Software-Endlage") << "de"
                                          << "Software-Endlage"
                                          << "glossary.html";
}

void TestHelpViewer::searchFindsMarkedWords()
{
    QFETCH(QString, language);
    QFETCH(QString, words);
    QFETCH(QString, topic);
    HelpViewer viewer;
    QHelpSearchEngine *search = viewer.searchEngine();
    // The spy is made before openFile so indexingFinished is not missed.
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    QVERIFY(viewer.openFile(builtHelpFile(language)));
    QVERIFY(indexed.wait(10000));
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    viewer.showSearch();
    // The line edit is the first QLineEdit inside Qt's query widget.
    auto *query = search->queryWidget()->findChild<QLineEdit *>();
    QVERIFY(query);
    query->setText(words);
    // Return in the field starts the search, as a user would.
    QTest::keyClick(query, Qt::Key_Return);
    QVERIFY(searched.wait(10000));
    QStringList found;
    // Reads every result, from 0 to the result count.
    for (const QHelpSearchResult &result : search->searchResults(0, search->searchResultCount()))
        found << topicFile(result.url());
    QVERIFY2(found.contains(topic), qPrintable(found.join(QLatin1Char(' '))));
    auto *status = viewer.findChild<QLabel *>(QStringLiteral("HelpSearchStatus"));
    QVERIFY(status);
    // When something is found, the search status stays empty.
    QCOMPARE(status->text(), QString());
}

void TestHelpViewer::searchRanksGlossaryAndTranslatorFirst_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("halfStep");      // the words for a half step
    QTest::addColumn<QString>("softwareLimit"); // found in some topics
    QTest::addColumn<QString>("nowhere");       // found in none
    QTest::newRow("en") << "en"
                        << "half step"
                        << "software limit"
                        << "carburettor";
    QTest::newRow("nl") << "nl"
                        << "halve stap"
                        << "softwarelimiet"
                        << "carburateur";
    QTest::newRow("de") << "de"
                        << "Halbschritt"
                        << "Software-Endlage"
                        << "Vergaser";
}

// The full-text search in each language: a search for the half step puts the glossary and
// the translator first. The time from opening the file to the first result is reported.
void TestHelpViewer::searchRanksGlossaryAndTranslatorFirst()
{
    QFETCH(QString, language);
    QFETCH(QString, halfStep);
    QFETCH(QString, softwareLimit);
    QFETCH(QString, nowhere);
    // Started before the viewer is built, so the reported times include construction and indexing.
    QElapsedTimer clock;
    clock.start();
    HelpViewer viewer;
    QHelpSearchEngine *search = viewer.searchEngine();
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    QVERIFY(viewer.openFile(builtHelpFile(language)));
    QVERIFY(indexed.wait(10000));
    const qint64 indexedAfter = clock.elapsed();
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    viewer.showSearch();
    QCOMPARE(viewer.currentPane(), HelpViewer::Pane::Search);
    // Searches the engine directly with the words, without going through the query field.
    search->search(halfStep);
    QVERIFY(searched.wait(10000));
    qInfo("search index ready after %lld ms; first result after %lld ms", indexedAfter, clock.elapsed());
    // The signal's first argument is the hit count. At least two hits are needed so the first two
    // entries below exist.
    QVERIFY(searched.first().first().toInt() >= 2);
    const QList<QHelpSearchResult> results = search->searchResults(0, search->searchResultCount());
    QStringList order;
    for (const QHelpSearchResult &result : results)
        order << topicFile(result.url());
    // The first two results are compared as a set, since glossary and translator may come in
    // either order.
    QCOMPARE(QSet<QString>(order.cbegin(), order.cbegin() + 2),
             QSet<QString>({QStringLiteral("glossary.html"), QStringLiteral("translator.html")}));
    // A result shows its topic.
    viewer.showTopic(results.first().url());
    QCOMPARE(topicFile(viewer.currentTopic()), order.first());

    // Typed in the Search tab and Return, as a user does; nothing found is said so.
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    auto *query = search->queryWidget()->findChild<QLineEdit *>();
    auto *status = viewer.findChild<QLabel *>(QStringLiteral("HelpSearchStatus"));
    QVERIFY(query);
    QVERIFY(status);
    // Its tab, chosen with its key, takes the typing at once.
    viewer.showContents();
    // Alt+S selects the Search tab from the Contents pane and moves focus to its query field.
    QTest::keyClick(&viewer, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(viewer.currentPane(), HelpViewer::Pane::Search);
    QCOMPARE(viewer.focusWidget(), query);
    // The first words find results and leave the status without them. The second find nothing, and
    // the status names them.
    for (const QString &words : {softwareLimit, nowhere}) {
        query->setText(words);
        QTest::keyClick(query, Qt::Key_Return);
        QVERIFY(searched.wait(10000));
        const bool nothing = words == nowhere;
        QCOMPARE(search->searchResultCount() == 0, nothing);
        QCOMPARE(status->text().contains(words), nothing);
    }
}

void TestHelpViewer::printsTheTopic()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("topic.pdf"));
    int asked = 0;
    // Counts the dialogs and sends the print to a PDF in the temporary folder. Returning true
    // accepts the dialog.
    setPrintDialogHandler([&](QPrinter &printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    HelpViewer viewer;
    QVERIFY(viewer.openFile(BuiltHelpFile));
    QVERIFY(viewer.showContext(400));
    viewer.action(HelpViewer::Action::Print)->trigger();
    QCOMPARE(asked, 1);
    // More than 1000 bytes means a page was printed, not just an empty file created.
    QVERIFY(QFileInfo(pdf).size() > 1000);

    // Cancelled: nothing printed.
    QFile::remove(pdf);
    setPrintDialogHandler([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    });
    viewer.action(HelpViewer::Action::Print)->trigger();
    // When the dialog returns false, no file is written.
    QVERIFY(!QFileInfo::exists(pdf));
}

// With no printer to print on, Print… says why in the error box, in the words of the main
// window's Print Demo.
void TestHelpViewer::printWithoutPrinterSaysWhy()
{
    QList<MessageRequest> messages;
    // Messages are recorded and answered Ok, so no box is shown.
    setMessageHandler([&](const MessageRequest &request) {
        messages.append(request);
        return MessageAnswer::Ok;
    });
    const QString missing = QStringLiteral("stepmotor-test-no-such-printer");
    setPrintDialogHandler([missing](QPrinter &printer) {
        // A printer name that is not installed.
        printer.setPrinterName(missing);
        return true;
    });
    HelpViewer viewer;
    QVERIFY(viewer.openFile(BuiltHelpFile));
    QVERIFY(viewer.showContext(400));

    viewer.action(HelpViewer::Action::Print)->trigger();

    // The reason depends on whether the machine running the test has any printer installed.
    const QString why = QPrinterInfo::availablePrinterNames().isEmpty()
                            ? QStringLiteral("no printer is set up on this computer")
                            : QStringLiteral("the printer \"%1\" is not available").arg(missing);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).text, QStringLiteral("Printing failed: %1.").arg(why));
    QCOMPARE(messages.at(0).caption, applicationTitle());
    QCOMPARE(messages.at(0).icon, MessageIcon::Error);
    QCOMPARE(messages.at(0).buttons, MessageButtons::Ok);
}

void TestHelpViewer::shrinksToASmallSide_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("foldsPanes");
    // The room beside the main window on a 1024 x 768 screen, and more.
    QTest::newRow("a column beside") << QSize(170, 600) << true;
    QTest::newRow("too narrow for both") << QSize(420, 400) << true;
    QTest::newRow("wide enough for both") << QSize(880, 600) << false;
}

// The viewer can be made as small as a narrow column: the contents, index and search fold
// away and the topic takes the room; widened again, the panes come back.
void TestHelpViewer::shrinksToASmallSide()
{
    QFETCH(QSize, size);
    QFETCH(bool, foldsPanes);
    HelpViewer viewer;
    QVERIFY(openAndWait(viewer));
    QVERIFY(viewer.showContext(200));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(!viewer.arePanesFolded());

    // The minimum size has to allow the target size; otherwise the resize would be clamped and the
    // size check below would fail.
    QVERIFY2(viewer.minimumSize().width() <= size.width() && viewer.minimumSize().height() <= size.height(),
             qPrintable(QStringLiteral("at least %1 x %2")
                            .arg(viewer.minimumSize().width())
                            .arg(viewer.minimumSize().height())));
    viewer.resize(size);
    QTRY_COMPARE(viewer.size(), size);
    // Folding follows the width once the resize is handled, so both checks retry.
    QTRY_COMPARE(viewer.arePanesFolded(), foldsPanes);
    // The Panes action is checked exactly when the panes are shown.
    QCOMPARE(viewer.action(HelpViewer::Action::Panes)->isChecked(), !foldsPanes);
    QTextBrowser *topic = viewer.browser();
    QVERIFY(topic->isVisible());
    // When folded, the topic takes all but 20 pixels of the width. Otherwise it keeps at least
    // 240.
    QVERIFY2(topic->width() >= (foldsPanes ? size.width() - 20 : 240),
             qPrintable(QStringLiteral("topic %1 px wide").arg(topic->width())));
    // The topic text can still be found and placed in the view.
    QVERIFY(!placeOfText(topic, QStringLiteral("push button")).isNull());

    viewer.resize(880, 600);
    QTRY_COMPARE(viewer.size(), QSize(880, 600));
    QTRY_VERIFY(!viewer.arePanesFolded());
    QVERIFY(viewer.contentWidget()->isVisible());
    QVERIFY(viewer.contentWidget()->width() > 100);
}

// In a window too narrow for both, the index takes the topic's place, and an entry chosen
// there brings the topic back in its place.
void TestHelpViewer::narrowWindowShowsOneAtATime()
{
    HelpViewer viewer;
    QVERIFY(openAndWait(viewer));
    QVERIFY(viewer.showContext(200));
    // Resized before showing, so the window opens narrow.
    viewer.resize(170, 600);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QTRY_VERIFY(viewer.arePanesFolded());

    // In a narrow window, showIndex unfolds the panes by folding the topic instead, and puts focus
    // in the search field.
    viewer.showIndex();
    QVERIFY(!viewer.arePanesFolded());
    QVERIFY(viewer.isTopicFolded());
    QVERIFY(viewer.indexWidget()->isVisible());
    QVERIFY(viewer.indexWidget()->width() > 100);
    QVERIFY(viewer.searchField()->hasFocus());

    QTest::keyClicks(viewer.searchField(), QStringLiteral("indexer"));
    QTest::keyClick(viewer.searchField(), Qt::Key_Return);
    // Picking an entry switches back: the topic shows, the panes fold and the Panes action is
    // unchecked.
    QTRY_COMPARE(topicFile(viewer.currentTopic()), QStringLiteral("indexer.html"));
    QVERIFY(viewer.arePanesFolded());
    QVERIFY(!viewer.isTopicFolded());
    QVERIFY(viewer.browser()->width() > 100);
    QCOMPARE(viewer.action(HelpViewer::Action::Panes)->isChecked(), false);

    // Widened, both come back side by side.
    viewer.resize(880, 600);
    QTRY_VERIFY(!viewer.arePanesFolded());
    QVERIFY(!viewer.isTopicFolded());
}

// Folded by hand, the panes stay folded as the window grows; asked for, they come back.
void TestHelpViewer::panesFoldByHand_data()
{
    QTest::addColumn<QString>("bringBack");
    QTest::newRow("the tool bar") << "Panes";
    QTest::newRow("F9") << "F9";
    QTest::newRow("the index") << "index";
    QTest::newRow("the search") << "search";
}

void TestHelpViewer::panesFoldByHand()
{
    QFETCH(QString, bringBack);
    HelpViewer viewer;
    QVERIFY(openAndWait(viewer));
    QVERIFY(viewer.showContext(200));
    viewer.resize(880, 600);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // F9 folds the panes by hand.
    QTest::keyClick(&viewer, Qt::Key_F9);
    QVERIFY(viewer.arePanesFolded());
    QVERIFY(!viewer.action(HelpViewer::Action::Panes)->isChecked());
    // Growing the window does not bring back panes folded by hand.
    viewer.resize(1000, 650);
    QTRY_COMPARE(viewer.size(), QSize(1000, 650));
    QVERIFY(viewer.arePanesFolded());
    QVERIFY(viewer.browser()->width() > 900);

    if (bringBack == QLatin1String("Panes"))
        viewer.action(HelpViewer::Action::Panes)->trigger();
    else if (bringBack == QLatin1String("F9"))
        QTest::keyClick(&viewer, Qt::Key_F9);
    else if (bringBack == QLatin1String("index"))
        viewer.showIndex();
    else
        viewer.showSearch();
    QVERIFY(!viewer.arePanesFolded());
    QVERIFY(viewer.action(HelpViewer::Action::Panes)->isChecked());
    // The widget two levels above the contents widget has to regain a usable width.
    QVERIFY(viewer.engine()->contentWidget()->parentWidget()->parentWidget()->width() > 100);
}

void TestHelpViewer::placedBesideOwnerOrWhereLeft()
{
    // availableGeometry leaves out the parts of the screen taken by the desktop's own bars.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    // The owner is placed near the top left, leaving room beside it.
    owner.setGeometry(screen.left() + 10, screen.top() + 40, 300, 200);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    setHelpOwner(&owner);
    setHelpFile(BuiltHelpFile);
    // HelpContext opens the viewer through the program-wide help functions; helpViewer() returns
    // that viewer.
    QVERIFY(HelpContext(10));
    HelpViewer *viewer = helpViewer();
    QVERIFY(viewer);
    // Beside the owner, not over it.
    QVERIFY2(!viewer->frameGeometry().intersects(owner.frameGeometry()),
             qPrintable(QStringLiteral("viewer at %1,%2").arg(viewer->x()).arg(viewer->y())));
    QVERIFY(screen.contains(viewer->frameGeometry().topLeft()));

    // Moved by the user and closed: the next viewer opens there.
    const QRect left(screen.left() + 120, screen.top() + 90, 640, 420);
    viewer->setGeometry(left);
    viewer->close();
    // The viewer is gone only after events run, so the check retries.
    QTRY_VERIFY(!helpViewer());
    QVERIFY(HelpContext(10));
    // The new viewer opens at the geometry the closed one left.
    QCOMPARE(helpViewer()->geometry(), left);
    // Reset because the owner widget is local and is destroyed when the test returns.
    setHelpOwner(nullptr);
}

void TestHelpViewer::indexAndContentsHaveEntries_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("keywords"); // some of the index's entries
    QTest::addColumn<QString>("bridge");       // the entry of the H-bridge
    QTest::addColumn<QString>("title");        // the title of the contents
    QTest::newRow("en") << "en" << QStringList{"indexer", "oscillator", "translator", "software limit", "F1"}
                        << "H-bridge"
                        << "Stepper Motor Demonstrations";
    QTest::newRow("nl") << "nl" << QStringList{"indexer", "oscillator", "translator", "softwarelimiet", "F1"}
                        << "H-brug"
                        << "Stappenmotordemonstraties";
    QTest::newRow("de") << "de"
                        << QStringList{"Indexer", "Oszillator", "Translator", "Software-Endlage", "F1"}
                        << QString::fromUtf8("H-Brücke") << "Schrittmotor-Demonstrationen";
}

void TestHelpViewer::indexAndContentsHaveEntries()
{
    QFETCH(QString, language);
    QFETCH(QStringList, keywords);
    QFETCH(QString, bridge);
    QFETCH(QString, title);
    HelpViewer viewer;
    QSignalSpy indexCreated(viewer.engine()->indexModel(), &QHelpIndexModel::indexCreated);
    QSignalSpy contentsCreated(viewer.engine()->contentModel(), &QHelpContentModel::contentsCreated);
    QVERIFY(viewer.openFile(builtHelpFile(language)));
    // Waits up to 10 seconds for both models to be filled.
    QTRY_VERIFY_WITH_TIMEOUT(indexCreated.count() > 0 && contentsCreated.count() > 0, 10000);

    const QStringList index = viewer.engine()->indexModel()->stringList();
    for (const QString &word : keywords)
        QVERIFY2(index.contains(word), qPrintable(word));
    const QList<QHelpLink> links = viewer.engine()->documentsForKeyword(bridge);
    // The H-bridge keyword leads to one document, the bipolar switches topic.
    QCOMPARE(links.size(), 1);
    QCOMPARE(topicFile(links.first().url), QStringLiteral("biswitches.html"));

    QHelpContentModel *contents = viewer.engine()->contentModel();
    // The contents tree has one root, named after the help file's title, with at least three
    // children.
    QCOMPARE(contents->rowCount(), 1);
    const QModelIndex root = contents->index(0, 0);
    QCOMPARE(root.data().toString(), title);
    QVERIFY(contents->rowCount(root) >= 3);
    // The viewer's window is named after the help file's own title.
    QVERIFY2(viewer.windowTitle().startsWith(title), qPrintable(viewer.windowTitle()));
}

void TestHelpViewer::indexSearchField()
{
    // Typing in the search field narrows the index; Enter shows the topic.
    HelpViewer viewer;
    QSignalSpy indexCreated(viewer.engine()->indexModel(), &QHelpIndexModel::indexCreated);
    QVERIFY(viewer.openFile(BuiltHelpFile));
    QTRY_VERIFY_WITH_TIMEOUT(indexCreated.count() > 0, 10000);
    viewer.showIndex();
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QTest::keyClicks(viewer.searchField(), QStringLiteral("position"));
    // Typing "position" and pressing Return opens indexer.html.
    QTest::keyClick(viewer.searchField(), Qt::Key_Return);
    QCOMPARE(topicFile(viewer.currentTopic()), QStringLiteral("indexer.html"));
}

void TestHelpViewer::commands_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<int>("context");
    QTest::addColumn<QByteArray>("macro");
    QTest::addColumn<QString>("topic");
    // The pane is stored as an int, and compared as one, so the table holds a plain type.
    QTest::addColumn<int>("pane");
    QTest::addColumn<bool>("problem");

    const int contents = int(HelpViewer::Pane::Contents);
    const int index = int(HelpViewer::Pane::Index);
    QTest::newRow("HELP_CONTEXT 10") << HELP_CONTEXT << 10 << QByteArray() << "mainwindow.html" << contents
                                     << false;
    QTest::newRow("HELP_CONTEXT 300")
        << HELP_CONTEXT << 300 << QByteArray() << "oscillator.html" << contents << false;
    // Context 0 opens no topic and sets a problem, but the viewer still appears in the Contents
    // pane.
    QTest::newRow("HELP_CONTEXT 0") << HELP_CONTEXT << 0 << QByteArray() << QString() << contents << true;
    // HELP_FINDER and HELP_FORCEFILE both land on mainwindow.html, the first topic of the
    // contents.
    QTest::newRow("HELP_FINDER") << HELP_FINDER << 0 << QByteArray() << "mainwindow.html" << contents
                                 << false;
    QTest::newRow("HELP_FORCEFILE") << HELP_FORCEFILE << 0 << QByteArray() << "mainwindow.html" << contents
                                    << false;
    // The SEARCH() macro opens the Index pane, with the main window topic behind it.
    QTest::newRow("HELP_COMMAND SEARCH()")
        << HELP_COMMAND << 0 << QByteArray("SEARCH()") << "mainwindow.html" << index << false;
    QTest::newRow("HELP_COMMAND unknown macro")
        << HELP_COMMAND << 0 << QByteArray("JumpId(`x')") << QString() << contents << true;
}

void TestHelpViewer::commands()
{
    QFETCH(unsigned, command);
    QFETCH(int, context);
    QFETCH(QByteArray, macro);
    QFETCH(QString, topic);
    QFETCH(int, pane);
    QFETCH(bool, problem);

    setHelpFile(BuiltHelpFile);
    // No viewer exists yet, since cleanup's HELP_QUIT closed any earlier one.
    QVERIFY(!helpViewer());
    // A 256-byte zeroed buffer with the macro copied to its start, so it reads as a
    // zero-terminated string. For HELP_COMMAND the data is a pointer to it; for other commands it
    // is the context number.
    QByteArray buffer(256, '\0');
    buffer.replace(0, macro.size(), macro);
    const quintptr data =
        command == HELP_COMMAND ? reinterpret_cast<quintptr>(buffer.constData()) : quintptr(context);
    QVERIFY(HelpCommand(command, data));

    HelpViewer *viewer = helpViewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // The viewer reports the absolute path of the file.
    QCOMPARE(viewer->file(), QFileInfo(BuiltHelpFile).absoluteFilePath());
    QCOMPARE(topicFile(viewer->currentTopic()), topic);
    QCOMPARE(int(viewer->currentPane()), pane);
    QCOMPARE(!viewer->problem().isEmpty(), problem);
    // The Index pane has to leave focus in its search field.
    if (pane == int(HelpViewer::Pane::Index))
        QCOMPARE(viewer->focusWidget(), viewer->searchField());
}

void TestHelpViewer::quitClosesViewer()
{
    setHelpFile(BuiltHelpFile);
    QVERIFY(HelpContext(200));
    // QPointer becomes null when the viewer is deleted, which the check after HELP_QUIT relies on.
    QPointer<HelpViewer> viewer = helpViewer();
    QVERIFY(viewer);
    // Later requests go to the same window.
    QVERIFY(HelpContext(400));
    // A second request reuses the same window.
    QCOMPARE(helpViewer(), viewer.data());
    QCOMPARE(topicFile(viewer->currentTopic()), QStringLiteral("indexer.html"));

    QVERIFY(HelpCommand(HELP_QUIT, 0));
    QVERIFY(viewer.isNull());
    QVERIFY(!helpViewer());
    // Nothing open: quitting again is harmless.
    QVERIFY(HelpCommand(HELP_QUIT, 0));
}

void TestHelpViewer::unknownCommandOpensNothing()
{
    setHelpFile(BuiltHelpFile);
    // An unhandled command number returns false and opens no viewer.
    QVERIFY(!HelpCommand(0x0F, 0));
    QVERIFY(!helpViewer());
}

void TestHelpViewer::forceFileSwitchesFromAnotherFile()
{
    // Another program's help file shown first (a copy at another place).
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("OTHER.HLP"));
    // The copy has a different path but the same content, and so the same namespace.
    QVERIFY(QFile::copy(BuiltHelpFile, other));
    setHelpFile(other);
    QVERIFY(HelpContext(150));
    QCOMPARE(helpViewer()->file(), other);

    setHelpFile(BuiltHelpFile);
    QVERIFY(HelpCommand(HELP_FORCEFILE, 0));
    HelpViewer *viewer = helpViewer();
    QCOMPARE(viewer->file(), QFileInfo(BuiltHelpFile).absoluteFilePath());
    const QString ns = QHelpEngineCore::namespaceName(BuiltHelpFile);
    // The namespace has to point at the built file again rather than at the copy, with only one
    // documentation registered.
    QCOMPARE(QFileInfo(viewer->engine()->documentationFileName(ns)).absoluteFilePath(),
             QFileInfo(BuiltHelpFile).absoluteFilePath());
    QCOMPARE(viewer->engine()->registeredDocumentations().size(), 1);
    QCOMPARE(topicFile(viewer->currentTopic()), QStringLiteral("mainwindow.html"));
}

void TestHelpViewer::unusableHelpFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a help file") << QByteArray("This is not a help file.\n");
}

void TestHelpViewer::unusableHelpFile()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RUDEVUREVUR.HLP"));
    // For the "missing" row nothing is written, so the path does not exist.
    if (!content.isEmpty())
        writeFile(path, content);
    setHelpFile(path);

    // Each opening command, with data 10, shows a viewer with no file open, a problem naming the
    // path, and no topic.
    for (unsigned command : {HELP_CONTEXT, HELP_FINDER, HELP_FORCEFILE}) {
        QVERIFY(HelpCommand(command, 10));
        HelpViewer *viewer = helpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(!viewer->isFileOpen());
        QVERIFY2(viewer->problem().contains(path), qPrintable(viewer->problem()));
        QCOMPARE(viewer->currentTopic(), QUrl());
    }

    // Once the file is there the same viewer shows it.
    setHelpFile(BuiltHelpFile);
    // Once the built file is set, a request shows its topic and clears the problem.
    QVERIFY(HelpContext(100));
    QCOMPARE(helpViewer()->problem(), QString());
    QCOMPARE(topicFile(helpViewer()->currentTopic()), QStringLiteral("uniswitches.html"));
}

void TestHelpViewer::helpFolderSetting_data()
{
    QTest::addColumn<bool>("setFolder");
    QTest::newRow("folder set") << true;
    QTest::newRow("no setting: the program's folder") << false;
}

void TestHelpViewer::helpFolderSetting()
{
    QFETCH(bool, setFolder);
    QTemporaryDir dir;
    // The setting stores a folder, not a file.
    if (setFolder)
        QSettings().setValue(QLatin1String(HelpFolderKey), dir.path());
    const QString folder = setFolder ? dir.path() : QCoreApplication::applicationDirPath();
    // The English name is expected, which holds while the default locale is not Dutch or German.
    const QString expected = folder + QStringLiteral("/RUDEVUREVUR.HLP");
    QCOMPARE(defaultHelpFile(), expected);
    QCOMPARE(helpFile(), expected);

    // Requests go to that file.
    QList<HelpRequest> requests;
    // Requests are recorded instead of opening a viewer.
    setHelpHandler([&](const HelpRequest &r) { requests.append(r); });
    HelpContext(10);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().file, expected);

    // A file set by the program wins over the setting.
    setHelpFile(BuiltHelpFile);
    HelpContext(10);
    // After setHelpFile, requests carry that file instead of the one from the setting.
    QCOMPARE(requests.last().file, BuiltHelpFile);
}

void TestHelpViewer::languageChoosesHelpFile_data()
{
    // The program's language (the default locale) chooses the help file; F1's contexts
    // reach the same topic in each. A language the help is not written in gets English.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading"); // of the topic of context 150
    QTest::newRow("English") << "en_GB"
                             << "RUDEVUREVUR.HLP"
                             << "Switches (Bi Polair)";
    QTest::newRow("Dutch") << "nl_NL"
                           << "RUDEVUREVUR_nl.HLP"
                           << "Schakelaars (bipolair)";
    QTest::newRow("Dutch of Belgium") << "nl_BE"
                                      << "RUDEVUREVUR_nl.HLP"
                                      << "Schakelaars (bipolair)";
    QTest::newRow("German") << "de_DE"
                            << "RUDEVUREVUR_de.HLP"
                            << "Schalter (bipolar)";
    QTest::newRow("German of Austria") << "de_AT"
                                       << "RUDEVUREVUR_de.HLP"
                                       << "Schalter (bipolar)";
    QTest::newRow("French: English") << "fr_FR"
                                     << "RUDEVUREVUR.HLP"
                                     << "Switches (Bi Polair)";
    QTest::newRow("C: English") << "C"
                                << "RUDEVUREVUR.HLP"
                                << "Switches (Bi Polair)";
}

void TestHelpViewer::languageChoosesHelpFile()
{
    QFETCH(QString, locale);
    QFETCH(QString, file);
    QFETCH(QString, heading);
    // Points the setting at the build folder so all three language files are found there.
    QSettings().setValue(QLatin1String(HelpFolderKey), QFileInfo(BuiltHelpFile).absolutePath());
    // A region such as nl_BE or de_AT still has the Dutch or German language, which is what
    // chooses the file.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(QFileInfo(helpFile()).fileName(), file);

    QVERIFY(HelpContext(150));
    HelpViewer *viewer = helpViewer();
    QVERIFY(viewer);
    QCOMPARE(QFileInfo(viewer->file()).fileName(), file);
    QCOMPARE(viewer->problem(), QString());
    QCOMPARE(topicFile(viewer->currentTopic()), QStringLiteral("biswitches.html"));
    // The topic's plain text begins with its heading in that language.
    QVERIFY(viewer->browser()->toPlainText().startsWith(heading));
}

void TestHelpViewer::seamRecordsRequests()
{
    QList<HelpRequest> requests;
    setHelpHandler([&](const HelpRequest &r) { requests.append(r); });
    setHelpFile(BuiltHelpFile);
    // The literal fills the start of the array and the rest is zeroed, as HELP_COMMAND expects.
    char buffer[256] = "SEARCH()";
    HelpCommand(HELP_COMMAND, reinterpret_cast<quintptr>(buffer));
    HelpContext(300);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].command, HELP_COMMAND);
    QCOMPARE(requests[0].macro, QStringLiteral("SEARCH()"));
    QCOMPARE(requests[1].command, HELP_CONTEXT);
    // For HELP_CONTEXT, data carries the context number itself.
    QCOMPARE(requests[1].data, quintptr(300));
    // With a handler set, no viewer is opened.
    QVERIFY(!helpViewer());
}

STEPMOTOR_QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
