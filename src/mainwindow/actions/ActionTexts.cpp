#include "mainwindow/actions/ActionTexts.h"

#include <QMenuBar>

namespace Nirax {

ActionWrapper* ActionTexts::makeAction(Text text, const QKeySequence& shortcut, QAction::MenuRole role) {
    auto* action = new ActionWrapper({}, m_owner);
    action->setShortcut(shortcut);
    action->setMenuRole(role);
    track(action, text);
    return action;
}

QMenu* ActionTexts::makeMenu(QMenuBar* bar, Text title) {
    QMenu* menu = bar->addMenu(QString());
    track(menu->menuAction(), title);
    return menu;
}

void ActionTexts::track(QAction* action, Text text) {
    m_texts.emplace_back(action, text);
    action->setText(text());
}

void ActionTexts::retranslate() const {
    for (const auto& [action, text] : m_texts)
        action->setText(text());
}

} // namespace Nirax
