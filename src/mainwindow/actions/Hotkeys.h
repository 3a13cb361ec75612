// The program's keyboard shortcuts, declared in one list so that they work anywhere in the window, show in tool tips
// and can be switched off together. The main window fills the list, and empties it when it goes. GUI thread.
#pragma once

#include <QKeySequence>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QEvent;
class QObject;
class QWidget;

struct s_actionDef {
    /// With the shortcuts that the action has now.
    s_actionDef(QObject* owner, const char* name, QAction* action);
    s_actionDef(QObject* owner, const char* name, const QList<QKeySequence>& keys, std::function<void()> slot);

    /// Clicks its owner, if that is a tool button.
    s_actionDef(QObject* owner, const char* name, const QKeySequence& key);

    QObject* owner;            ///< What the shortcut belongs to on screen: a tool button, an action or nothing.
    QAction* action = nullptr; ///< Carries the shortcuts. One is made where none is given.
    const char* name;
    QList<QKeySequence> shortcuts;
    QList<QKeySequence> defaults;
    std::function<void()> slot;
};

extern std::vector<s_actionDef> hotKeyList;

/// Installs every entry on the window.
void initApplicationHotkeys(QWidget* window);

/// Appends each entry's first shortcut to its owner's tool tip, in place of one appended before.
void initTooltipHotkeys();

/// The same for one action; false when it owns no entry with a shortcut.
bool initTooltipHotkey(QAction* action);

void setEnableHotkeys(bool enable, const QStringList& except = {});

/// What stays on while a tool that takes over the window, the crop tool or the print panel, is open: help, about and
/// the zoom keys.
const QStringList& hotkeysOfModalTools();

/// Whether `event`, sent to `watched`, is a press of Escape in a widget of `window`. Such a tool leaves on it as a key
/// of the window and no shortcut, since a shortcut takes the key before an open drop-down list of a panel sees it,
/// and Escape there closes only the list. For an application event filter.
bool isEscapeIn(const QWidget* window, const QObject* watched, const QEvent* event);
