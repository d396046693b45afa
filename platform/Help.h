// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <functional>

class QAction;
class QMenuBar;
class QWidget;

namespace platform {

class HelpViewer;

// The help commands, with the numbers of the classic help interface.
constexpr unsigned HELP_CONTEXT = 1;     // show the topic of a context number (Data)
constexpr unsigned HELP_QUIT = 2;        // the viewer is no longer needed
constexpr unsigned HELP_FORCEFILE = 9;   // make sure the viewer shows the help file
constexpr unsigned HELP_FINDER = 11;     // show the contents
constexpr unsigned HELP_COMMAND = 0x102; // run the macro at Data (zero-terminated)

// The name of the program's help file, and the setting that names its folder. The help
// is written in English (this file, and the fallback of every other language), Dutch and
// German.
inline constexpr char HelpFileName[] = "RUDEVUREVUR.HLP";
inline constexpr char DutchHelpFileName[] = "RUDEVUREVUR_nl.HLP";
inline constexpr char GermanHelpFileName[] = "RUDEVUREVUR_de.HLP";
inline constexpr char HelpFolderKey[] = "Help/Folder";

// The name of the help file written in `language`; HelpFileName for a language the help is
// not written in.
QString helpFileName(QLocale::Language language);

// One request to the help viewer, as the seam sees it.
struct HelpRequest {
    QString file; // the help file the request is for
    unsigned command = 0;
    quintptr data = 0;
    QString macro; // HELP_COMMAND only: the macro text found at data
};

// Hands Command and Data to the help viewer for the application's help file. Returns false
// only for a command the viewer does not know; a missing or broken help file is reported
// by the viewer in its own window.
bool HelpCommand(unsigned Command, quintptr Data);

// The same as HelpCommand(HELP_CONTEXT, Context).
bool HelpContext(int Context);

// The application's help file. Until one is set, it is the one locateHelpFile finds for the
// language of the default locale (QLocale()), from the setting "Help/Folder" and the
// program's own folder.
QString helpFile();
void setHelpFile(const QString &path);
QString defaultHelpFile();

// Where an installed copy keeps its shared files, the help file among them, relative to the
// folder of the program (bin/../share/stepmotor).
QString installedShareFolder(const QString &programFolder);

// The help file for a folder setting and the program's folder: in the folder of the setting
// when it is set, found there or not. Otherwise beside the program, else in the installed
// share folder; when it is in neither, the path beside the program, which the viewer then
// reports as not found. In each folder the help file of `language` comes first, then the
// English one: a folder that holds only the English file gives that.
QString locateHelpFile(const QString &folderSetting, const QString &programFolder,
                       QLocale::Language language);
QString locateHelpFile(const QString &folderSetting, const QString &programFolder);

// The window that owns the viewer (the viewer stays on top of it and closes with it).
void setHelpOwner(QWidget *owner);

// The viewer now open, or nullptr.
HelpViewer *helpViewer();

// The seam for tests: while a handler is set it receives every request instead of the
// viewer. An empty handler restores the viewer.
using HelpHandler = std::function<void(const HelpRequest &)>;
void setHelpHandler(HelpHandler handler);

// Help contexts are kept in the dynamic property "helpContext" (int) of menu actions and
// widgets; a missing property or 0 means "none".
inline constexpr char HelpContextProperty[] = "helpContext";

// The context of a menu item, or of the nearest item containing it that has one, else 0.
int helpContextOf(const QAction *action);

// The context of a widget, or of the nearest widget containing it that has one, else 0.
int helpContextOf(const QWidget *widget);

// Wires F1 in a window: with an item of the window's menu highlighted, F1 asks for that
// item's context; anywhere else in the window, for the context of the focused widget.
// Makes the window the viewer's owner and sends HELP_QUIT when the application ends.
void installContextHelp(QWidget *window, QMenuBar *menuBar);

} // namespace platform
