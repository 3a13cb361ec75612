#include "WindowFixture.h"
#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"
#include "mainwindow/PrintMode.h"
#include "mainwindow/actions/TVirnActionSet.h"
#include "print/Pages.h"
#include "printui/PrintFilterCommon.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

class Print : public WindowFixture {
protected:
    /// Opens a picture and shows its result.
    DataView::ImageWindow* openResult(QSize size = {320, 240}, const char* name = "picture.png") {
        open(writeFile(testPicture(size), name));
        click("tabAfter");
        settle();
        return window->findChild<DataView::ImageWindow*>();
    }

    /// Presses the window's Print button; true once the print panel is up.
    [[nodiscard]] bool startPrint() {
        QTest::mouseClick(find<QToolButton>("btnPrint"), Qt::LeftButton);
        settle();
        return eventually([&] { return window->printMode().isActive(); });
    }
};

TEST_F(Print, PrintTakesThePlaceOfTheSidePanelAndPrintsTheResult) {
    auto* view = openResult();
    DataView::AbstractTool* tool = view->Tool();
    const bool rulers = view->GetAssistant()->IsRulersEnabled();

    ASSERT_TRUE(startPrint());
    PrintFilterCommon& panel = *window->printMode().panel();
    QWidget* form = find("PrintFilterCore");
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(find("lookArea")->isVisible());
    EXPECT_TRUE(find("navigator")->isVisibleTo(window.get()));
    EXPECT_EQ(view->Tool(), &panel.PlacementTool());
    EXPECT_TRUE(view->GetAssistant()->IsRulersEnabled());
    EXPECT_FALSE(find("btnRun")->isEnabled());
    EXPECT_EQ(find<QRadioButton>("radioAlbum", form)->text(), "Landscape") << "The English word";

    // What is printed is the result, as large as the picture is at its resolution.
    const QString file = scratchPath("window.pdf");
    QFile::remove(file);
    panel.pdfFileChooser = [&] { return file; };
    QSignalSpy finished(&panel.Job(), &PrintJob::PrintFinished);
    auto* leave = find<QPushButton>("btnCancel", form);
    EXPECT_EQ(leave->text(), "Cancel");
    QTest::mouseClick(find<QPushButton>("btnPrint", form), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return !finished.isEmpty(); }));
    ASSERT_TRUE(finished.last().at(0).toBool());
    EXPECT_EQ(leave->text(), "Close") << "Once printed, the way back says so";
    // The window says where the file went, as it does for a saved picture.
    const auto* notice = find<QLabel>("sizeLabel");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "PDF saved: window.pdf");
    EXPECT_EQ(notice->toolTip(), file);
    const int dpi = 100;
    const QRect ink = inkBounds(rasterPage(file, 1, dpi));
    EXPECT_NEAR(ink.width(), panel.Params().imageSize.width * dpi, 2);
    EXPECT_NEAR(ink.height(), panel.Params().imageSize.height * dpi, 2);
    EXPECT_EQ(panel.Params().imageSize.width * 240, panel.Params().imageSize.height * 320);

    QTest::mouseClick(find<QPushButton>("btnCancel", form), Qt::LeftButton);
    EXPECT_FALSE(window->printMode().isActive());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(find("lookArea")->isVisible());
    EXPECT_EQ(view->Tool(), tool);
    EXPECT_EQ(view->GetAssistant()->IsRulersEnabled(), rulers);
    EXPECT_TRUE(find("btnRun")->isEnabled());

    // The panel is made once, and comes back with the next Print.
    ASSERT_TRUE(startPrint());
    EXPECT_EQ(window->printMode().panel(), &panel);
    EXPECT_EQ(leave->text(), "Cancel");
}

TEST_F(Print, ThePanelSwitchesOffTheKeysOfTheWindowButHelpAboutAndZoom) {
    auto* view = openResult({1600, 1200}, "large.png");
    QAction* open = window->actionSet().fileLoadAction();
    const QList<QKeySequence> openKeys = open->shortcuts();
    ASSERT_FALSE(openKeys.isEmpty());

    ASSERT_TRUE(startPrint());
    EXPECT_TRUE(open->shortcuts().isEmpty()) << "Opening another picture would end the print";
    EXPECT_TRUE(window->actionSet().fileSaveAction()->shortcuts().isEmpty());
    EXPECT_FALSE(window->actionSet().showHelpAction()->shortcuts().isEmpty());
    ASSERT_TRUE(becomesActive(window.get()));
    QTest::keySequence(window->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_1));
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(view->ImageZoom(), 1.0) << "The zoom keys stay";

    QTest::mouseClick(find<QPushButton>("btnCancel", find("PrintFilterCore")), Qt::LeftButton);
    ASSERT_FALSE(window->printMode().isActive());
    EXPECT_EQ(open->shortcuts(), openKeys);
}

TEST_F(Print, EscapeLeavesThePanelUnlessAListIsOpen) {
    auto* view = openResult();
    DataView::AbstractTool* tool = view->Tool();
    ASSERT_TRUE(startPrint());
    ASSERT_TRUE(becomesActive(window.get()));

    ASSERT_NO_FATAL_FAILURE(escapeInOpenList(find<QComboBox>("comboSizeUnits", find("PrintFilterCore"))));
    EXPECT_TRUE(window->printMode().isActive()) << "Escape in the list closes only the list";

    ASSERT_TRUE(becomesActive(window.get()));
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(window->printMode().isActive());
    EXPECT_TRUE(find("lookArea")->isVisible());
    EXPECT_EQ(view->Tool(), tool);
    EXPECT_TRUE(find("btnRun")->isEnabled());
}

// A fitted picture needs no scrolling: leaving the print panel, either way, leaves the scroll bars with nothing to do.
TEST_F(Print, LeavingLeavesAFittedPictureWithoutScrolling) {
    auto* view = openResult({1600, 1200}, "large.png");
    const auto* across = view->findChild<QScrollBar*>("HorzScroll");
    const auto* down = view->findChild<QScrollBar*>("VertScroll");
    ASSERT_TRUE(across && down);
    const double fitted = view->ImageZoom();
    ASSERT_LT(fitted, 1.0);
    const auto scrolls = [&] { return across->maximum() > across->minimum() || down->maximum() > down->minimum(); };
    ASSERT_FALSE(scrolls());
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        ASSERT_TRUE(startPrint());
        if (escape) {
            ASSERT_TRUE(becomesActive(window.get()));
            QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(find<QPushButton>("btnCancel", find("PrintFilterCore")), Qt::LeftButton);
        }
        settle();
        ASSERT_FALSE(window->printMode().isActive());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(view->ImageZoom(), fitted);
        EXPECT_FALSE(scrolls()) << across->minimum() << ".." << across->maximum() << " page " << across->pageStep()
                                << ", " << down->minimum() << ".." << down->maximum() << " page " << down->pageStep();
    }
}

} // namespace
