#include "mainwindow/actions/Hotkeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolButton>

std::vector<s_actionDef> hotKeyList;

s_actionDef::s_actionDef(QObject* owner, const char* name, QAction* action)
    : owner(owner), action(action), name(name), shortcuts(action->shortcuts()), defaults(shortcuts) {}

s_actionDef::s_actionDef(QObject* owner, const char* name, const QList<QKeySequence>& keys, std::function<void()> slot)
    : owner(owner), name(name), shortcuts(keys), defaults(keys), slot(std::move(slot)) {}

s_actionDef::s_actionDef(QObject* owner, const char* name, const QKeySequence& key)
    : s_actionDef(owner, name, {key}, {}) {}

namespace {

QAction* carrierOf(const s_actionDef& entry) {
    return entry.action ? entry.action : qobject_cast<QAction*>(entry.owner);
}

QAction* makeAction(const s_actionDef& entry, QWidget* window) {
    auto* action = new QAction(window);
    if (entry.slot)
        QObject::connect(action, &QAction::triggered, window, entry.slot);
    else if (auto* button = qobject_cast<QToolButton*>(entry.owner))
        QObject::connect(action, &QAction::triggered, button, &QToolButton::click);
    return action;
}

void install(s_actionDef& entry, QWidget* window) {
    auto* owningAction = qobject_cast<QAction*>(entry.owner);
    if (auto* button = qobject_cast<QToolButton*>(entry.owner))
        button->setShortcut({});
    else if (owningAction && entry.action)
        owningAction->setShortcuts(QList<QKeySequence>());

    if (!entry.action && (!owningAction || owningAction->shortcuts().isEmpty())) {
        if (entry.shortcuts.isEmpty())
            return;
        entry.action = makeAction(entry, window);
    }
    QAction* carrier = carrierOf(entry);
    carrier->setShortcuts(entry.shortcuts);
    if (!entry.shortcuts.isEmpty())
        window->addAction(carrier);
}

QString withShortcut(const QString& text, const s_actionDef& entry) {
    return QStringLiteral("%1 (%2)").arg(text, entry.shortcuts.first().toString(QKeySequence::PortableText));
}

void showShortcut(QToolButton* button, const s_actionDef& entry) {
    const qsizetype suffix = button->toolTip().lastIndexOf(" (");
    const QString toolTip = withShortcut(suffix > 0 ? button->toolTip().left(suffix) : button->toolTip(), entry);
    const QString statusTip = button->statusTip();
    button->setToolTip(toolTip);
    if (entry.action) {
        entry.action->setToolTip(toolTip);
        entry.action->setStatusTip(statusTip);
    }
}

} // namespace

void initApplicationHotkeys(QWidget* window) {
    for (s_actionDef& entry : hotKeyList)
        install(entry, window);
}

void initTooltipHotkeys() {
    for (const s_actionDef& entry : hotKeyList) {
        if (entry.shortcuts.isEmpty())
            continue;
        if (auto* button = qobject_cast<QToolButton*>(entry.owner))
            showShortcut(button, entry);
        else if (auto* action = qobject_cast<QAction*>(entry.owner))
            action->setToolTip(withShortcut(action->text(), entry));
    }
}

bool initTooltipHotkey(QAction* action) {
    const auto entry = std::ranges::find(hotKeyList, action, &s_actionDef::owner);
    if (entry == hotKeyList.end() || entry->shortcuts.isEmpty())
        return false;
    action->setToolTip(withShortcut(action->text(), *entry));
    return true;
}

void setEnableHotkeys(bool enable, const QStringList& except) {
    for (const s_actionDef& entry : hotKeyList) {
        if (QAction* carrier = carrierOf(entry); carrier && !except.contains(QLatin1String(entry.name)))
            carrier->setShortcuts(enable ? entry.shortcuts : QList<QKeySequence>());
    }
}

const QStringList& hotkeysOfModalTools() {
    static const QStringList kept{"Help", "About", "Zoom In", "Zoom Out", "Zoom Fit", "Zoom 100"};
    return kept;
}

bool isEscapeIn(const QWidget* window, const QObject* watched, const QEvent* event) {
    if (event->type() != QEvent::KeyPress || !static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Cancel))
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == window;
}
