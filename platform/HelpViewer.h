#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

class QHelpContentWidget;
class QHelpEngine;
class QHelpIndexWidget;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTemporaryDir;

namespace platform {

class HelpBrowser;

// The program's help viewer: one window with the contents and the index (with its search
// field) of one Qt compressed help file beside a topic browser. Its collection file lives
// in a private folder under the user's cache location and goes with the viewer.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    enum class Pane { Contents, Index };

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
    // Shows the file's start page if no topic is shown yet.
    void showStartPage();
    // Runs a help macro: "SEARCH()" opens the index, "CONTENTS()" the contents. False for
    // any other macro.
    bool runMacro(const QString &macro);

    Pane currentPane() const;
    QUrl currentTopic() const;
    // The note shown about a missing or broken file, an unknown context or macro; empty
    // while a topic is shown without trouble.
    QString problem() const { return m_problem; }

    QHelpEngine *engine() const { return m_engine; }
    QLineEdit *searchField() const { return m_search; }
    QHelpContentWidget *contentWidget() const;
    QHelpIndexWidget *indexWidget() const;

private:
    void resetEngine();
    void showTopic(const QUrl &url);
    void showProblem(const QString &text);

    std::unique_ptr<QTemporaryDir> m_collectionDir;
    QHelpEngine *m_engine = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_contentsPage = nullptr;
    QWidget *m_indexPage = nullptr;
    QLineEdit *m_search = nullptr;
    HelpBrowser *m_browser = nullptr;
    QString m_file;
    QUrl m_topic;
    QString m_namespace;
    bool m_open = false;
    QString m_problem;
};

} // namespace platform
