#include "gui/WindowPlacement.h"
#include "support/Waiting.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Nirax;

/// What the window system adds around a shown window.
QSize frameOf(const QWidget& window) {
    return window.frameGeometry().size() - window.geometry().size();
}

TEST(WindowPlacement, ADialogOpensOverItsWindowAndWholeOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    enum class Where { OverTheWindow, AtTheTopLeft, AtTheBottomRight };
    const struct {
        QRect window;
        QSize dialog;
        Where where;
    } cases[] = {
        {{area.left() + 100, area.top() + 100, 400, 300}, {200, 100}, Where::OverTheWindow},
        {{area.left() + 10, area.top() + 10, 100, 100}, {300, 200}, Where::AtTheTopLeft},
        {{area.right() - 109, area.bottom() - 109, 100, 100}, {300, 200}, Where::AtTheBottomRight},
        {{area.left() + 10, area.top() + 10, 100, 100}, area.size() + QSize(500, 400), Where::AtTheTopLeft},
    };
    for (const auto& [windowRect, size, where] : cases) {
        SCOPED_TRACE(testing::Message() << windowRect.x() << ',' << windowRect.y() << ' ' << size.width());
        QWidget window;
        window.setGeometry(windowRect);
        window.show();
        ASSERT_TRUE(Nirax::Test::comesOnScreen(&window));
        QDialog dialog(&window);
        dialog.resize(size);
        GUI::placeOver(dialog, &window);
        // A top-level widget's position is that of its frame.
        const QRect placed(dialog.pos(), dialog.size() + frameOf(window));
        EXPECT_TRUE(area.contains(placed))
            << placed.x() << ',' << placed.y() << ' ' << placed.width() << 'x' << placed.height();
        EXPECT_EQ(dialog.size(), size.boundedTo(area.size() - frameOf(window)));
        switch (where) {
        case Where::OverTheWindow: EXPECT_EQ(placed.center(), window.frameGeometry().center()); break;
        case Where::AtTheTopLeft: EXPECT_EQ(placed.topLeft(), area.topLeft()); break;
        case Where::AtTheBottomRight: EXPECT_EQ(placed.bottomRight(), area.bottomRight()); break;
        }
    }
}

TEST(WindowPlacement, ADialogKeepsItsPlaceInsideTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog dialog;
    dialog.resize(200, 100);
    dialog.move(area.left() + 30, area.top() + 40);
    GUI::keepOnScreen(dialog);
    EXPECT_EQ(dialog.pos(), area.topLeft() + QPoint(30, 40));
    dialog.move(area.right() - 50, area.top() - 500);
    GUI::keepOnScreen(dialog);
    EXPECT_EQ(dialog.pos(), QPoint(area.right() + 1 - 200, area.top()));
}

} // namespace
