#include "mainwindow/actions/ActionWrapper.h"

#include <QToolButton>

namespace Nirax {

ActionWrapper::ActionWrapper(const QString& text, QObject* parent) : QAction(text, parent) {
    setIconVisibleInMenu(false);
}

void ActionWrapper::setVisible(bool visible) {
    m_savedVisible.reset();
    QAction::setVisible(visible);
}

void ActionWrapper::setEnabled(bool enabled) {
    m_savedEnabled.reset();
    QAction::setEnabled(enabled);
}

void ActionWrapper::saveState() {
    m_savedVisible = isVisible();
    m_savedEnabled = isEnabled();
}

void ActionWrapper::restore() {
    if (m_savedEnabled)
        setEnabled(*m_savedEnabled);
    if (m_savedVisible)
        setVisible(*m_savedVisible);
}

void ActionWrapper::suspend(bool enabled) {
    saveState();
    QAction::setEnabled(enabled);
}

void ActionWrapper::becomeDefaultFor(QToolButton* button) {
    // From here on the button copies its look from the action.
    const QIcon icon = button->icon();
    const QString toolTip = button->toolTip();
    const QString statusTip = button->statusTip();
    button->setDefaultAction(this);
    setIcon(icon);
    setToolTip(toolTip);
    setStatusTip(statusTip);
}

} // namespace Nirax
