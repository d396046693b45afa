// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Help.h"

#include "platform/ErrorGuard.h"
#include "platform/OnDemand.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QShortcut>

namespace platform {

namespace {

struct HelpState {
    QString file;
    QPointer<QWidget> owner;
    HelpHandler handler;
    bool quitRegistered = false;
};

HelpState &state()
{
    static HelpState s;
    return s;
}

// The platform's part of the program's end: the viewer is no longer needed.
void quitHelpAtExit()
{
    HelpCommand(HELP_QUIT, 0);
}

void registerQuitAtExit()
{
    if (state().quitRegistered)
        return;
    state().quitRegistered = true;
    qAddPostRoutine(quitHelpAtExit);
}

// The requests as the viewer carries them out.
bool deliver(const HelpRequest &request)
{
    switch (request.command) {
    case HELP_QUIT:
        // No module loaded: no viewer was ever opened.
        if (OnDemandServices *services = onDemandIfLoaded())
            services->closeHelp();
        return true;
    case HELP_CONTEXT:
    case HELP_FORCEFILE:
    case HELP_FINDER:
    case HELP_COMMAND:
        break;
    default:
        return false;
    }

    // The viewer and Qt Help come with the module, loaded on the first request.
    try {
        onDemand().deliverHelp(state().owner, request);
    } catch (const AppError &e) {
        showError(state().owner, e.text());
    }
    return true;
}

// F1 inside the menus of a window: the context of the highlighted item.
class MenuHelpFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;

        const QAction *item = nullptr;
        if (auto *menu = qobject_cast<QMenu *>(watched)) {
            item = menu->activeAction() ? menu->activeAction() : menu->menuAction();
        } else if (auto *bar = qobject_cast<QMenuBar *>(watched)) {
            // The bar takes keys only while it is worked from the keyboard (after Alt).
            if (!bar->hasFocus() || !bar->activeAction())
                return false;
            item = bar->activeAction();
        } else {
            return false;
        }

        if (event->type() == QEvent::ShortcutOverride) {
            // Keep F1 from the window's shortcut: it is this menu's key now.
            event->accept();
            return true;
        }
        HelpContext(helpContextOf(item));
        return true;
    }
};

void watchMenus(QMenu *menu, QObject *filter, int depth)
{
    if (!menu || depth > 16)
        return;
    menu->installEventFilter(filter);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions)
        watchMenus(action->menu(), filter, depth + 1);
}

} // namespace

bool HelpCommand(unsigned Command, quintptr Data)
{
    registerQuitAtExit();
    HelpRequest request;
    request.file = helpFile();
    request.command = Command;
    request.data = Data;
    if (Command == HELP_COMMAND && Data != 0)
        request.macro = QString::fromLocal8Bit(reinterpret_cast<const char *>(Data));

    if (state().handler) {
        state().handler(request);
        return true;
    }
    return deliver(request);
}

bool HelpContext(int Context)
{
    return HelpCommand(HELP_CONTEXT, static_cast<quintptr>(static_cast<unsigned>(Context)));
}

QString installedShareFolder(const QString &programFolder)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(STEPMOTOR_SHARE_FROM_BIN)));
}

QString helpFileName(QLocale::Language language)
{
    switch (language) {
    case QLocale::Dutch:
        return QLatin1String(DutchHelpFileName);
    case QLocale::German:
        return QLatin1String(GermanHelpFileName);
    default:
        return QLatin1String(HelpFileName);
    }
}

QString locateHelpFile(const QString &folderSetting, const QString &programFolder, QLocale::Language language)
{
    const QString own = helpFileName(language);
    const QString english = QLatin1String(HelpFileName);
    // The file of the language in `folder`, else the English one there, else nothing.
    auto foundIn = [&](const QString &folder) {
        for (const QString &name : {own, english}) {
            const QString path = QDir(folder).filePath(name);
            if (QFileInfo(path).isFile())
                return path;
        }
        return QString();
    };
    if (!folderSetting.isEmpty()) {
        const QString found = foundIn(folderSetting);
        return found.isEmpty() ? QDir(folderSetting).filePath(english) : found;
    }
    for (const QString &folder : {programFolder, installedShareFolder(programFolder)}) {
        const QString found = foundIn(folder);
        if (!found.isEmpty())
            return found;
    }
    return QDir(programFolder).filePath(english);
}

QString locateHelpFile(const QString &folderSetting, const QString &programFolder)
{
    return locateHelpFile(folderSetting, programFolder, QLocale().language());
}

QString defaultHelpFile()
{
    return locateHelpFile(QSettings().value(QLatin1String(HelpFolderKey)).toString(),
                          QCoreApplication::applicationDirPath());
}

QString helpFile()
{
    return state().file.isEmpty() ? defaultHelpFile() : state().file;
}

void setHelpFile(const QString &path)
{
    state().file = path;
}

void setHelpOwner(QWidget *owner)
{
    state().owner = owner;
}

HelpViewer *helpViewer()
{
    const OnDemandServices *services = onDemandIfLoaded();
    return services ? services->helpViewer() : nullptr;
}

void setHelpHandler(HelpHandler handler)
{
    state().handler = std::move(handler);
}

int helpContextOf(const QAction *action)
{
    for (int depth = 0; action && depth < 16; ++depth) {
        const int context = action->property(HelpContextProperty).toInt();
        if (context != 0)
            return context;
        // The item that contains this one: the title of the submenu it lies in.
        const QAction *container = nullptr;
        const QList<QObject *> places = action->associatedObjects();
        for (QObject *place : places) {
            if (auto *menu = qobject_cast<QMenu *>(place)) {
                if (menu->menuAction() != action) {
                    container = menu->menuAction();
                    break;
                }
            }
        }
        action = container;
    }
    return 0;
}

int helpContextOf(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const int context = widget->property(HelpContextProperty).toInt();
        if (context != 0)
            return context;
        if (widget->isWindow())
            break;
    }
    return 0;
}

void installContextHelp(QWidget *window, QMenuBar *menuBar)
{
    setHelpOwner(window);
    registerQuitAtExit();

    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [window] {
        QWidget *focus = window->focusWidget();
        HelpContext(helpContextOf(focus ? focus : window));
    });

    if (!menuBar)
        return;
    auto *filter = new MenuHelpFilter(menuBar);
    menuBar->installEventFilter(filter);
    const QList<QAction *> titles = menuBar->actions();
    for (QAction *title : titles)
        watchMenus(title->menu(), filter, 0);
}

} // namespace platform
