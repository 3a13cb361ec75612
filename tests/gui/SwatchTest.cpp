#include "datastorage/color/DragAndDropColorExchange.h"
#include "gui/ColorButton.h"
#include "gui/ColorWidget.h"
#include "support/Waiting.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using Nirax::Test::patienceMs;

namespace {

using Nirax::DataStorage::ColorExchange;
using Nirax::DataStorage::DragAndDropColorExchange;
using Nirax::GUI::ColorWidget;
using Emissions = QList<QVariantList>;

const QColor orange(255, 128, 0);
const QColor teal(0, 128, 128);

// False when no dialog is open.
bool answerDialog(const QWidget& swatch, const QColor& color) {
    auto* dialog = swatch.findChild<QColorDialog*>();
    if (!dialog)
        return false;
    dialog->setCurrentColor(color);
    dialog->accept();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

bool drop(QWidget& swatch, const QMimeData& data) {
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&swatch, &enter);
    QDropEvent release({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
    return enter.isAccepted() && QApplication::sendEvent(&swatch, &release);
}

TEST(ColorButton, TakesColoursFromTheDialogAndFromDropsAndEmptiesWhenAllowed) {
    colorButton button;
    button.show();
    QSignalSpy changes(&button, &colorButton::valueChanged);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(answerDialog(button, orange));
    EXPECT_EQ(button.grab().toImage().pixelColor(button.rect().center()), orange);

    EXPECT_FALSE(drop(button, QMimeData()));
    EXPECT_TRUE(drop(button, DragAndDropColorExchange(teal)));
    QTest::mouseClick(&button, Qt::RightButton);
    EXPECT_EQ(button.GetButtonColor(), teal);
    button.setEmptyAllowed(true);
    QTest::mouseClick(&button, Qt::RightButton);
    EXPECT_EQ(changes, (Emissions{{int(orange.rgba())}, {int(teal.rgba())}, {0}}));
}

TEST(ColorButton, TakenOverItAsksForTheEyedropperUnlessClickedTwice) {
    colorButton button;
    button.setClickTakenOver(true);
    button.show();
    QSignalSpy requests(&button, &colorButton::pickRequested);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseDClick(&button, Qt::LeftButton);
    EXPECT_TRUE(answerDialog(button, orange));
    EXPECT_FALSE(requests.wait(QApplication::doubleClickInterval() + 100));

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(requests.wait(patienceMs));
    EXPECT_FALSE(answerDialog(button, teal));
}

TEST(ColorWidget, FollowsItsClickModeAndKeepsTheSpaceOfADroppedColour) {
    ColorWidget swatch;
    swatch.show();
    QSignalSpy selections(&swatch, &ColorWidget::colorSelected);
    QSignalSpy colors(&swatch, &ColorWidget::colorChanged);
    QSignalSpy changes(&swatch, &ColorWidget::changed);
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_FALSE(answerDialog(swatch, teal));
    QTest::mouseDClick(&swatch, Qt::LeftButton);
    EXPECT_TRUE(answerDialog(swatch, orange));
    QTest::mouseClick(&swatch, Qt::RightButton);

    swatch.setClickMode(ColorWidget::ClickMode::OpensDialog);
    swatch.setClearable(false);
    QTest::mouseClick(&swatch, Qt::RightButton);
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_TRUE(answerDialog(swatch, teal));
    EXPECT_EQ(changes, (Emissions{{int(orange.rgba())}, {0}, {int(teal.rgba())}}));
    EXPECT_EQ(colors.size(), 2);
    EXPECT_EQ(selections.size(), 1);

    const ColorExchange middleGrey(Nirax::CMM::sCIELab{50, 0, 0});
    EXPECT_TRUE(drop(swatch, DragAndDropColorExchange(middleGrey)));
    EXPECT_TRUE(swatch.color().IsEqual(middleGrey));
    EXPECT_NEAR(swatch.grab().toImage().pixelColor(swatch.rect().center()).green(), 119, 1);
}

} // namespace
