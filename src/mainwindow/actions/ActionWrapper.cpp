#include "mainwindow/actions/ActionWrapper.h"

#include <QRegularExpression>
#include <QToolButton>

namespace Nirax {

QString ActionWrapper::buttonText(const QString& text) {
    // Japanese and Chinese texts name their accelerator after the word, as in "開く(&O)"; a button shows no letter.
    static const QRegularExpression accelerator(QStringLiteral(R"(\s*[(（]&[^&\s][)）])"));
    static const QRegularExpression ampersand(QStringLiteral("&(.)"));
    QString shown = text;
    shown.remove(accelerator).remove(QStringLiteral("...")).remove(QChar(0x2026));
    return shown.replace(ampersand, QStringLiteral("\\1")).trimmed();
}

ActionWrapper::ActionWrapper(const QString& text, QObject* parent) : QAction(text, parent) {
    setIconVisibleInMenu(false);
    const auto showOnButtons = [this] {
        if (const QString shown = buttonText(this->text()); iconText() != shown)
            setIconText(shown);
    };
    QObject::connect(this, &QAction::changed, this, showOnButtons);
    showOnButtons();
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
