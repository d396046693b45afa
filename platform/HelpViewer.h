// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QHelpContentWidget;
class QHelpEngine;
class QHelpIndexWidget;
class QHelpSearchEngine;
class QLabel;
class QLineEdit;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTemporaryDir;
class QToolBar;

namespace platform {

class ElidedNote;
class HelpBrowser;

// The settings the viewer keeps between openings.
inline constexpr char HelpZoomKey[] = "Help/Zoom";         // int, steps of one point
inline constexpr char HelpGeometryKey[] = "Help/Geometry"; // the window's place and size

// Where a link that leaves the help file goes (http, https, mailto): the desktop's browser
// or mail program. The seam for tests: while a handler is set it receives those links
// instead. An empty handler restores the desktop.
using ExternalLinkHandler = std::function<void(const QUrl &)>;
void setExternalLinkHandler(ExternalLinkHandler handler);

// The words typed in the search tab as the full-text index takes them: a word of parts
// joined by a hyphen or other marks ("H-bridge", "Software-Endlage", "UTF-8") is several
// words in the index, so outside double quotes it becomes the phrase of its parts
// ("H bridge"); everything else is left as typed.
QString helpSearchQuery(const QString &input);

// The program's help viewer: one window with the contents, the index and a full-text
// search of one Qt compressed help file beside a topic browser, with a tool bar for going
// back, forward and home, zooming, finding in the topic and printing it. Its collection
// file lives in a private folder under the user's cache location and goes with the viewer.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    enum class Pane { Contents, Index, Search };
    enum class Action { Back, Forward, Home, ZoomIn, ZoomOut, ZoomNormal, Find, Print, Panes };

    explicit HelpViewer(QWidget *owner = nullptr);
    ~HelpViewer() override;

    // Makes sure the viewer shows this help file: opens it, or switches to it from another.
    // Returns false, and says so in the window, when the file is missing or not a help file.
    bool openFile(const QString &path);
    QString file() const { return m_file; }
    bool isFileOpen() const { return m_open; }

    // Shows the topic of a context number; false (and a note in the window) when the help
    // file has no topic for it.
    bool showContext(int context);
    // Raises the contents, showing the file's start page if no topic is shown yet.
    void showContents();
    // Raises the index with the focus in its search field.
    void showIndex();
    // Raises the full-text search with the focus in its query field.
    void showSearch();
    // Shows the file's start page if no topic is shown yet.
    void showStartPage();
    // Runs a help macro: "SEARCH()" opens the index, "CONTENTS()" the contents. False for
    // any other macro.
    bool runMacro(const QString &macro);
    // Shows a topic of the open file (a qthelp URL, or a path relative to the topic shown).
    void showTopic(const QUrl &url);

    // Places the window where the user last left it, or else beside `owner` on its screen.
    void placeBeside(const QWidget *owner);

    Pane currentPane() const;
    // The contents, index and search fold away beside the topic: by hand (the tool bar's
    // Contents pane, F9), and by themselves while the window is too narrow for both, so that
    // the viewer fits a narrow room beside the main window; they come back when it is wide
    // enough again, or when one of them is asked for. Asked for in a window too narrow for
    // both, they take the topic's place until a topic is chosen.
    bool arePanesFolded() const;
    bool isTopicFolded() const;
    void setPanesFolded(bool folded);
    QUrl currentTopic() const;
    // The note shown about a missing or broken file, an unknown context or macro; empty
    // while a topic is shown without trouble.
    QString problem() const { return m_problem; }

    QAction *action(Action which) const;
    // Zoom steps away from the normal size (one point each), and the topic's font size.
    int zoom() const { return m_zoom; }
    int topicPointSize() const;
    // Finds `text` in the topic from the cursor on, wrapping round once; false (and "not
    // found" in the find bar) when the topic does not hold it.
    bool findInTopic(const QString &text, bool backward = false, bool matchCase = false);
    // The find bar's note in full; the bar shows it shortened to the room it has.
    QString findStatus() const;
    bool isFindBarVisible() const;
    // The text the index says when nothing matches what is typed; empty otherwise.
    QString indexStatus() const;

    QHelpEngine *engine() const { return m_engine; }
    QHelpSearchEngine *searchEngine() const;
    QLineEdit *searchField() const { return m_search; }
    QLineEdit *findField() const { return m_findField; }
    QHelpContentWidget *contentWidget() const;
    QHelpIndexWidget *indexWidget() const;
    QTextBrowser *browser() const;

protected:
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The steps of building the window, in order: the help engine, the topic browser, the
    // tabs of the contents, the index and the search, the splitter that puts them beside
    // the topic and its find bar, the tool bar.
    void createEngine();
    void createBrowser();
    void buildPanes();
    QWidget *buildContentsPage();
    QWidget *buildIndexPage();
    QWidget *buildSearchPage();
    void buildSplitter();
    QWidget *buildTopicPane();
    QWidget *buildFindBar();
    void buildToolBar();
    // Prints the topic shown, on the printer chosen in the print dialog.
    void printTopic();
    void resetEngine();
    void showProblem(const QString &text);
    void followLink(const QUrl &url);
    void setZoom(int steps);
    void updateIndexStatus();
    void saveGeometrySetting();
    void foldPanesToFit();
    bool hasRoomForBoth() const;

    std::unique_ptr<QTemporaryDir> m_collectionDir;
    QHelpEngine *m_engine = nullptr;
    QToolBar *m_toolBar = nullptr;
    QSplitter *m_splitter = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_contentsPage = nullptr;
    QWidget *m_indexPage = nullptr;
    QWidget *m_searchPage = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_indexStatus = nullptr;
    QLabel *m_searchStatus = nullptr;
    HelpBrowser *m_browser = nullptr;
    QWidget *m_findBar = nullptr;
    QLineEdit *m_findField = nullptr;
    QCheckBox *m_matchCase = nullptr;
    ElidedNote *m_findStatus = nullptr;
    QAction *m_actions[9] = {};
    int m_paneWidth = 280;
    bool m_foldedForRoom = false;
    QString m_file;
    QUrl m_topic;
    QString m_namespace;
    bool m_open = false;
    bool m_indexReady = false;
    QString m_problem;
    int m_zoom = 0;
    int m_basePointSize = 0;
};

} // namespace platform
