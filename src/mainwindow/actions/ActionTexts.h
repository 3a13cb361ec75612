// Makes actions and menus, and remembers where the text of each comes from, for the next change of language.
// An action set owns it; GUI thread.
#pragma once

#include "mainwindow/actions/ActionWrapper.h"

#include <vector>

class QMenu;
class QMenuBar;

namespace Nirax {

class ActionTexts {
public:
    using Text = QString (*)();

    /// The actions become children of the owner.
    explicit ActionTexts(QObject* owner) : m_owner(owner) {}

    ActionWrapper* makeAction(Text text, const QKeySequence& shortcut = {}, QAction::MenuRole role = QAction::NoRole);
    QMenu* makeMenu(QMenuBar* bar, Text title);

    /// For an action made elsewhere, which outlives this object's use.
    void track(QAction* action, Text text);
    void retranslate() const;

private:
    QObject* m_owner;
    std::vector<std::pair<QAction*, Text>> m_texts;
};

} // namespace Nirax
