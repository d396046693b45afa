#include "HelpViewer.h"

#include "HelpCache.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace platform {

// The topic browser: reads topics, style sheets and pictures out of the help file.
class HelpBrowser : public QTextBrowser
{
public:
    explicit HelpBrowser(QWidget *parent) : QTextBrowser(parent)
    {
        setOpenExternalLinks(true);
    }

    QHelpEngine *engine = nullptr;

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (engine && name.scheme() == QLatin1String("qthelp"))
            return engine->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }
};

namespace {

QString identifierOf(int context)
{
    return QStringLiteral("context-%1").arg(context);
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

HelpViewer::HelpViewer(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Help"));
    resize(820, 560);

    // The collection file that the help engine keeps: a private folder in the cache, removed
    // with the viewer, so that several copies of the program never share one.
    m_collectionDir = makeHelpCacheFolder();
    const QString collection = m_collectionDir->isValid()
        ? m_collectionDir->filePath(QStringLiteral("help.qhc"))
        : QString();
    m_engine = new QHelpEngine(collection, this);
    m_engine->setUsesFilterEngine(true);
    m_engine->setReadOnly(false);

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpTopic"));
    m_browser->engine = m_engine;

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("HelpPanes"));

    m_contentsPage = new QWidget(m_tabs);
    auto *contentsLayout = new QVBoxLayout(m_contentsPage);
    contentsLayout->setContentsMargins(2, 2, 2, 2);
    contentsLayout->addWidget(m_engine->contentWidget());
    m_tabs->addTab(m_contentsPage, tr("&Contents"));

    m_indexPage = new QWidget(m_tabs);
    auto *indexLayout = new QVBoxLayout(m_indexPage);
    indexLayout->setContentsMargins(2, 2, 2, 2);
    auto *searchLabel = new QLabel(tr("&Type the word you are looking for:"), m_indexPage);
    m_search = new QLineEdit(m_indexPage);
    m_search->setObjectName(QStringLiteral("HelpSearch"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);
    indexLayout->addWidget(searchLabel);
    indexLayout->addWidget(m_search);
    indexLayout->addWidget(m_engine->indexWidget());
    m_tabs->addTab(m_indexPage, tr("&Index"));

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 250, 570 });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    // A link followed inside a topic.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        if (!url.isEmpty())
            m_topic = url;
    });
    connect(m_engine->contentWidget(), &QHelpContentWidget::linkActivated, this,
            [this](const QUrl &url) { showTopic(url); });
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &link, const QString &) { showTopic(link.url); });
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink> &links, const QString &) {
                if (!links.isEmpty())
                    showTopic(links.first().url);
            });
    connect(m_search, &QLineEdit::textChanged, m_engine->indexWidget(),
            [this](const QString &text) { m_engine->indexWidget()->filterIndices(text); });
    connect(m_search, &QLineEdit::returnPressed, m_engine->indexWidget(),
            &QHelpIndexWidget::activateCurrentItem);
    // The index is filled in the background; keep it filtered by what is typed.
    connect(m_engine->indexModel(), &QHelpIndexModel::indexCreated, this, [this] {
        if (!m_search->text().isEmpty())
            m_engine->indexWidget()->filterIndices(m_search->text());
    });
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this,
            [this] { m_engine->contentWidget()->expandToDepth(1); });
}

HelpViewer::~HelpViewer() = default;

QHelpContentWidget *HelpViewer::contentWidget() const
{
    return m_engine->contentWidget();
}

QHelpIndexWidget *HelpViewer::indexWidget() const
{
    return m_engine->indexWidget();
}

bool HelpViewer::openFile(const QString &path)
{
    const QString file = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (m_open && file == m_file)
        return true;

    resetEngine();
    m_file = file;
    setWindowTitle(tr("%1 - Help").arg(QFileInfo(file).fileName()));

    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        showProblem(tr("The help file \"%1\" was not found.").arg(file));
        return false;
    }
    if (!m_collectionDir->isValid()) {
        showProblem(tr("The help file \"%1\" cannot be opened: there is no writable cache "
                       "folder for the viewer.").arg(file));
        return false;
    }
    if (!m_engine->registerDocumentation(file)) {
        showProblem(tr("The help file \"%1\" cannot be opened. %2").arg(file, m_engine->error()));
        m_engine->setupData();
        return false;
    }
    if (!m_engine->setupData()) {
        showProblem(tr("The help file \"%1\" cannot be opened. %2").arg(file, m_engine->error()));
        return false;
    }
    m_namespace = QHelpEngineCore::namespaceName(file);
    m_open = true;
    m_problem.clear();
    return true;
}

void HelpViewer::resetEngine()
{
    m_open = false;
    m_namespace.clear();
    m_problem.clear();
    m_topic = QUrl();
    m_browser->clear();
    m_browser->clearHistory();
    m_search->clear();
    const QStringList registered = m_engine->registeredDocumentations();
    for (const QString &ns : registered)
        m_engine->unregisterDocumentation(ns);
}

bool HelpViewer::showContext(int context)
{
    if (!m_open)
        return false;
    const QList<QHelpLink> links = m_engine->documentsForIdentifier(identifierOf(context));
    if (links.isEmpty()) {
        showProblem(tr("The help file \"%1\" has no topic for help context %2.")
                        .arg(QFileInfo(m_file).fileName())
                        .arg(context));
        return false;
    }
    showTopic(links.first().url);
    return true;
}

void HelpViewer::showContents()
{
    m_tabs->setCurrentWidget(m_contentsPage);
    showStartPage();
    m_engine->contentWidget()->setFocus(Qt::OtherFocusReason);
}

void HelpViewer::showIndex()
{
    m_tabs->setCurrentWidget(m_indexPage);
    showStartPage();
    m_search->setFocus(Qt::OtherFocusReason);
    m_search->selectAll();
}

void HelpViewer::showStartPage()
{
    if (!m_open || !m_topic.isEmpty())
        return;
    const QString start = QHelpEngineCore::metaData(m_file, QStringLiteral("startPage")).toString();
    if (!start.isEmpty()) {
        showTopic(QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(m_namespace, start)));
        return;
    }
    const QList<QUrl> pages = m_engine->files(m_namespace, QString(), QStringLiteral("html"));
    if (!pages.isEmpty())
        showTopic(pages.first());
}

bool HelpViewer::runMacro(const QString &macro)
{
    QString name = macro.trimmed();
    name.remove(QLatin1Char(' '));
    if (name.compare(QLatin1String("SEARCH()"), Qt::CaseInsensitive) == 0) {
        showIndex();
        return true;
    }
    if (name.compare(QLatin1String("CONTENTS()"), Qt::CaseInsensitive) == 0) {
        showContents();
        return true;
    }
    showProblem(tr("The help macro \"%1\" is not known.").arg(macro));
    return false;
}

HelpViewer::Pane HelpViewer::currentPane() const
{
    return m_tabs->currentWidget() == m_indexPage ? Pane::Index : Pane::Contents;
}

QUrl HelpViewer::currentTopic() const
{
    return m_topic;
}

void HelpViewer::showTopic(const QUrl &url)
{
    m_problem.clear();
    m_topic = url;
    m_browser->setSource(url);
    // Mark the topic in the contents, where it has an entry.
    const QModelIndex entry = m_engine->contentWidget()->indexOf(url);
    if (entry.isValid())
        m_engine->contentWidget()->setCurrentIndex(entry);
}

void HelpViewer::showProblem(const QString &text)
{
    m_problem = text;
    m_topic = QUrl();
    m_browser->setHtml(QStringLiteral("<h2>%1</h2><p>%2</p>")
                           .arg(escaped(tr("Help")), escaped(text)));
}

} // namespace platform
