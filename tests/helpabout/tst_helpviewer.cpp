// The help file as built, and the help commands as the viewer carries them out.
#include "Help.h"
#include "HelpViewer.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

const QString BuiltHelpFile = QStringLiteral(STEPMOTOR_HELP_FILE);

QString topicFile(const QUrl &url)
{
    return url.isEmpty() ? QString() : QFileInfo(url.path()).fileName();
}

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void helpFileIsBuiltAndOpens();
    void contextsLeadToTopics_data();
    void contextsLeadToTopics();
    void topicsLinkAndStyle();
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
    void seamRecordsRequests();
};

void TestHelpViewer::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Halvorn"));
    QCoreApplication::setApplicationName(QStringLiteral("stepmotor"));
    QVERIFY2(QFileInfo(BuiltHelpFile).isFile(), qPrintable(BuiltHelpFile));
}

void TestHelpViewer::cleanup()
{
    setHelpHandler({});
    HelpCommand(HELP_QUIT, 0);
    setHelpFile(QString());
    QSettings().remove(QLatin1String(HelpFolderKey));
}

void TestHelpViewer::helpFileIsBuiltAndOpens()
{
    QCOMPARE(QFileInfo(BuiltHelpFile).fileName(), QStringLiteral("RUDEVUREVUR.HLP"));
    HelpViewer viewer;
    QVERIFY2(viewer.openFile(BuiltHelpFile), qPrintable(viewer.problem()));
    QVERIFY(viewer.isFileOpen());
    QCOMPARE(viewer.problem(), QString());
    // The collection file lives in the cache, not next to the help file.
    const QString collection = viewer.engine()->collectionFile();
    QVERIFY(collection.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    QVERIFY(!collection.startsWith(QFileInfo(BuiltHelpFile).absolutePath()));
}

void TestHelpViewer::contextsLeadToTopics_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("heading");
    QTest::newRow("main window") << 10 << "mainwindow.html" << "The main window";
    QTest::newRow("unipolar switches") << 100 << "uniswitches.html" << "Switches (Uni Polair)";
    QTest::newRow("bipolar switches") << 150 << "biswitches.html" << "Switches (Bi Polair)";
    QTest::newRow("translator") << 200 << "translator.html" << "Translator";
    QTest::newRow("oscillator") << 300 << "oscillator.html" << "Oscillator";
    QTest::newRow("indexer") << 400 << "indexer.html" << "Indexer";
    QTest::newRow("coil signals") << 500 << "coilsignals.html" << "Coil signals";
}

void TestHelpViewer::contextsLeadToTopics()
{
    QFETCH(int, context);
    QFETCH(QString, topic);
    QFETCH(QString, heading);
    HelpViewer viewer;
    QVERIFY(viewer.openFile(BuiltHelpFile));
    QVERIFY2(viewer.showContext(context), qPrintable(viewer.problem()));
    QCOMPARE(topicFile(viewer.currentTopic()), topic);
    const QByteArray page = viewer.engine()->fileData(viewer.currentTopic());
    QVERIFY(page.contains(("<h1>" + heading.toHtmlEscaped() + "</h1>").toUtf8()));
}

void TestHelpViewer::topicsLinkAndStyle()
{
    // Every topic's links and its style sheet are found in the help file itself.
    HelpViewer viewer;
    QVERIFY(viewer.openFile(BuiltHelpFile));
    const QString ns = QHelpEngineCore::namespaceName(BuiltHelpFile);
    const QList<QUrl> pages = viewer.engine()->files(ns, QString(), QStringLiteral("html"));
    QVERIFY(pages.size() >= 6);
    const QRegularExpression href(QStringLiteral("href=\"([^\"#:]+)\""));
    for (const QUrl &page : pages) {
        const QString text = QString::fromUtf8(viewer.engine()->fileData(page));
        auto it = href.globalMatch(text);
        while (it.hasNext()) {
            const QUrl target = page.resolved(QUrl(it.next().captured(1)));
            QVERIFY2(!viewer.engine()->fileData(target).isEmpty(),
                     qPrintable(page.toString() + " -> " + target.toString()));
        }
    }
}

void TestHelpViewer::indexAndContentsHaveEntries()
{
    HelpViewer viewer;
    QSignalSpy indexCreated(viewer.engine()->indexModel(), &QHelpIndexModel::indexCreated);
    QSignalSpy contentsCreated(viewer.engine()->contentModel(), &QHelpContentModel::contentsCreated);
    QVERIFY(viewer.openFile(BuiltHelpFile));
    QTRY_VERIFY_WITH_TIMEOUT(indexCreated.count() > 0 && contentsCreated.count() > 0, 10000);

    const QStringList keywords = viewer.engine()->indexModel()->stringList();
    for (const char *word : {"indexer", "oscillator", "translator", "software limits", "F1"})
        QVERIFY2(keywords.contains(QLatin1String(word)), word);
    const QList<QHelpLink> links = viewer.engine()->documentsForKeyword(QStringLiteral("H-bridge"));
    QCOMPARE(links.size(), 1);
    QCOMPARE(topicFile(links.first().url), QStringLiteral("biswitches.html"));

    QHelpContentModel *contents = viewer.engine()->contentModel();
    QCOMPARE(contents->rowCount(), 1);
    const QModelIndex root = contents->index(0, 0);
    QCOMPARE(root.data().toString(), QStringLiteral("Stepper Motor Demonstration Program"));
    QVERIFY(contents->rowCount(root) >= 3);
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
    QTest::keyClick(viewer.searchField(), Qt::Key_Return);
    QCOMPARE(topicFile(viewer.currentTopic()), QStringLiteral("indexer.html"));
}

void TestHelpViewer::commands_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<int>("context");
    QTest::addColumn<QByteArray>("macro");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("pane");
    QTest::addColumn<bool>("problem");

    const int contents = int(HelpViewer::Pane::Contents);
    const int index = int(HelpViewer::Pane::Index);
    QTest::newRow("HELP_CONTEXT 10") << HELP_CONTEXT << 10 << QByteArray() << "mainwindow.html" << contents << false;
    QTest::newRow("HELP_CONTEXT 300") << HELP_CONTEXT << 300 << QByteArray() << "oscillator.html" << contents << false;
    QTest::newRow("HELP_CONTEXT 0") << HELP_CONTEXT << 0 << QByteArray() << QString() << contents << true;
    QTest::newRow("HELP_FINDER") << HELP_FINDER << 0 << QByteArray() << "mainwindow.html" << contents << false;
    QTest::newRow("HELP_FORCEFILE") << HELP_FORCEFILE << 0 << QByteArray() << "mainwindow.html" << contents << false;
    QTest::newRow("HELP_COMMAND SEARCH()") << HELP_COMMAND << 0 << QByteArray("SEARCH()") << "mainwindow.html" << index << false;
    QTest::newRow("HELP_COMMAND unknown macro") << HELP_COMMAND << 0 << QByteArray("JumpId(`x')") << QString() << contents << true;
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
    QVERIFY(!helpViewer());
    QByteArray buffer(256, '\0');
    buffer.replace(0, macro.size(), macro);
    const quintptr data = command == HELP_COMMAND ? reinterpret_cast<quintptr>(buffer.constData())
                                                  : quintptr(context);
    QVERIFY(HelpCommand(command, data));

    HelpViewer *viewer = helpViewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->file(), QFileInfo(BuiltHelpFile).absoluteFilePath());
    QCOMPARE(topicFile(viewer->currentTopic()), topic);
    QCOMPARE(int(viewer->currentPane()), pane);
    QCOMPARE(!viewer->problem().isEmpty(), problem);
    if (pane == int(HelpViewer::Pane::Index))
        QCOMPARE(viewer->focusWidget(), viewer->searchField());
}

void TestHelpViewer::quitClosesViewer()
{
    setHelpFile(BuiltHelpFile);
    QVERIFY(HelpContext(200));
    QPointer<HelpViewer> viewer = helpViewer();
    QVERIFY(viewer);
    // Later requests go to the same window.
    QVERIFY(HelpContext(400));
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
    QVERIFY(!HelpCommand(0x0F, 0));
    QVERIFY(!helpViewer());
}

void TestHelpViewer::forceFileSwitchesFromAnotherFile()
{
    // Another program's help file shown first (a copy at another place).
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("OTHER.HLP"));
    QVERIFY(QFile::copy(BuiltHelpFile, other));
    setHelpFile(other);
    QVERIFY(HelpContext(150));
    QCOMPARE(helpViewer()->file(), other);

    setHelpFile(BuiltHelpFile);
    QVERIFY(HelpCommand(HELP_FORCEFILE, 0));
    HelpViewer *viewer = helpViewer();
    QCOMPARE(viewer->file(), QFileInfo(BuiltHelpFile).absoluteFilePath());
    const QString ns = QHelpEngineCore::namespaceName(BuiltHelpFile);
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
    if (!content.isEmpty())
        writeFile(path, content);
    setHelpFile(path);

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
    if (setFolder)
        QSettings().setValue(QLatin1String(HelpFolderKey), dir.path());
    const QString folder = setFolder ? dir.path() : QCoreApplication::applicationDirPath();
    const QString expected = folder + QStringLiteral("/RUDEVUREVUR.HLP");
    QCOMPARE(defaultHelpFile(), expected);
    QCOMPARE(helpFile(), expected);

    // Requests go to that file.
    QList<HelpRequest> requests;
    setHelpHandler([&](const HelpRequest &r) { requests.append(r); });
    HelpContext(10);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().file, expected);

    // A file set by the program wins over the setting.
    setHelpFile(BuiltHelpFile);
    HelpContext(10);
    QCOMPARE(requests.last().file, BuiltHelpFile);
}

void TestHelpViewer::seamRecordsRequests()
{
    QList<HelpRequest> requests;
    setHelpHandler([&](const HelpRequest &r) { requests.append(r); });
    setHelpFile(BuiltHelpFile);
    char buffer[256] = "SEARCH()";
    HelpCommand(HELP_COMMAND, reinterpret_cast<quintptr>(buffer));
    HelpContext(300);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].command, HELP_COMMAND);
    QCOMPARE(requests[0].macro, QStringLiteral("SEARCH()"));
    QCOMPARE(requests[1].command, HELP_CONTEXT);
    QCOMPARE(requests[1].data, quintptr(300));
    QVERIFY(!helpViewer());
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
