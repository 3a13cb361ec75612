#include "gui/ContextUiEvent.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <optional>

namespace Nirax::GUI {
namespace {

std::optional<bool> answerOf(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape || (key.key() == Qt::Key_Period && key.modifiers() == Qt::ControlModifier))
        return false;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return true;
    return {};
}

// Such as the list of one of its combo boxes.
bool ownsActivePopup(const QObject* owner) {
    for (const QObject* popup = QApplication::activePopupWidget(); popup; popup = popup->parent()) {
        if (popup->parent() == owner)
            return true;
    }
    return false;
}

} // namespace

bool ContextUiEvent::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: // Claims the keys before the window's actions see them.
    case QEvent::KeyPress:
        if (const auto answer = answerOf(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                close(*answer);
            return true;
        }
        break;
    case QEvent::Hide: close(true); break;
    case QEvent::WindowDeactivate:
        if (!ownsActivePopup(watched))
            close(true);
        break;
    default: break;
    }
    return false;
}

void ContextUiEvent::close(bool accepted) {
    if (!std::exchange(m_closed, true))
        emit accept(accepted);
}

} // namespace Nirax::GUI
