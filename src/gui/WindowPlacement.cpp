#include "gui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Nirax::GUI {
namespace {

/// What the window manager adds around a window, as it does around `window`: nothing is known of a dialog's own frame
/// before it is shown.
QSize frameOf(const QWidget* window) {
    if (!window || !window->isVisible())
        return {0, 0};
    return window->frameGeometry().size() - window->geometry().size();
}

/// Fits the dialog, frame and all, into `area` with its frame's centre at `centre`.
void fit(QWidget& dialog, const QRect& area, const QSize& frame, QPoint centre) {
    const QSize room = (area.size() - frame).expandedTo({1, 1});
    if (dialog.width() > room.width() || dialog.height() > room.height())
        dialog.resize(dialog.size().boundedTo(room).expandedTo(dialog.minimumSize().boundedTo(room)));
    QRect placed(QPoint(), dialog.size() + frame);
    placed.moveCenter(centre);
    const int left = std::max(std::min(placed.left(), area.right() + 1 - placed.width()), area.left());
    const int top = std::max(std::min(placed.top(), area.bottom() + 1 - placed.height()), area.top());
    dialog.move(left, top);
}

QRect freeArea(const QScreen* screen) {
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void placeOver(QWidget& dialog, const QWidget* owner) {
    const QWidget* window = owner ? owner->window() : nullptr;
    const QRect area = freeArea(window ? window->screen() : dialog.screen());
    if (area.isEmpty())
        return;
    const QSize frame = frameOf(window);
    fit(dialog, area, frame, window && window->isVisible() ? window->frameGeometry().center() : area.center());
}

void keepOnScreen(QWidget& dialog) {
    const QRect area = freeArea(dialog.screen());
    if (area.isEmpty())
        return;
    const QSize frame = dialog.isVisible() ? frameOf(&dialog) : frameOf(dialog.parentWidget());
    const QRect current(dialog.pos(), dialog.size() + frame);
    fit(dialog, area, frame, current.center());
}

} // namespace Nirax::GUI
