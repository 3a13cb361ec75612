// The print panel as a user meets it: in a shown image window with a navigator, printing to PDF files that are read
// back as pictures.
#include "dataview/ImageWindow.h"
#include "dataview/MoveTool.h"
#include "dataview/Navigator.h"
#include "dataview/aids/Assistant.h"
#include "gpu/FastViewport.h"
#include "print/CupsServer.h"
#include "print/Pages.h"
#include "printui/PrintFilterCommon.h"
#include "support/MouseDriver.h"
#include "support/TextInspection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

constexpr int pictureDpi = 100;
constexpr int printDpi = 150;

QImage solid(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// Where the grid lands on the sheet, in pixels of a page read back at printDpi: the job's own geometry.
QRect expectedGrid(const tPrintParams& params) {
    const double scale = GetActualScale(params);
    const DSize printed{scale * params.imageSize.width, scale * params.imageSize.height};
    const DSize grid = GetTotalPrintGridSize(params, printed);
    const double d = 1.0 / params.resolution;
    const DRect page(params.pageRect.left * d, params.pageRect.top * d, params.pageRect.right * d,
                     params.pageRect.bottom * d);
    const DPoint origin = CalculateOffset(params, page, grid);
    return QRect(QPoint(int(std::lround(origin.x * printDpi)), int(std::lround(origin.y * printDpi))),
                 QPoint(int(std::lround((origin.x + grid.width) * printDpi)) - 1,
                        int(std::lround((origin.y + grid.height) * printDpi)) - 1));
}

void expectNear(const QRect& ink, const QRect& expected, int tolerance = 2) {
    EXPECT_NEAR(ink.left(), expected.left(), tolerance) << "left";
    EXPECT_NEAR(ink.top(), expected.top(), tolerance) << "top";
    EXPECT_NEAR(ink.right(), expected.right(), tolerance) << "right";
    EXPECT_NEAR(ink.bottom(), expected.bottom(), tolerance) << "bottom";
}

class PrintPanel : public testing::Test {
protected:
    void SetUp() override {
        auto* row = new QHBoxLayout(top.get());
        row->addWidget(window, 1);
        auto* side = new QVBoxLayout;
        row->addLayout(side);
        side->addWidget(navigator);
        navigator->setFixedSize(260, 180);
        top->setGeometry(0, 0, 1100, 700);
        window->SetNavigator(navigator);
        widget = panel->MakePropertyUI(true, true);
        side->addWidget(widget);
        panel->pdfFileChooser = [this] { return file; };
        top->show();
        ASSERT_TRUE(comesOnScreen(top.get()));
        QFile::remove(file);
    }

    void connectPicture(const QImage& picture, double dpi = pictureDpi) {
        image = pyramidOf(picture);
        window->GetAssistantRW()->SetRulersDPI({dpi, dpi});
        panel->OnConnect(image, window, navigator);
        chooseResolution(printDpi);
    }

    void chooseResolution(int dpi) {
        auto* box = child<QComboBox>("cbResolutions");
        const int index = box->findData(dpi);
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
        ASSERT_EQ(panel->Params().resolution, dpi);
    }

    template <class Widget>
    Widget* child(const char* name) const {
        Widget* found = widget->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void click(const char* name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }

    /// Prints with the Print button and reads the first sheet back.
    QImage printPage() {
        QSignalSpy finished(&panel->Job(), &PrintJob::PrintFinished);
        click("btnPrint");
        EXPECT_TRUE(eventually([&] { return !finished.isEmpty(); }));
        EXPECT_TRUE(!finished.isEmpty() && finished.last().at(0).toBool());
        return rasterPage(file, 1, printDpi);
    }

    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    DataView::ImageWindow* window = new DataView::ImageWindow(top.get());
    DataView::Navigator* navigator = new DataView::Navigator(top.get());
    std::unique_ptr<PrintFilterCommon> panel = std::make_unique<PrintFilterCommon>();
    QWidget* widget = nullptr;
    DataStorage::DataPyramid image;
    QString file = scratchPath("panel.pdf");
};

} // namespace

TEST_F(PrintPanel, EachPositionButtonPrintsThePictureWhereThePreviewShowsIt) {
    connectPicture(solid(200, 100, QColor(20, 40, 160)));
    struct Case {
        const char* button;
        tPrintParams::moveMode mode;
    };
    const Case cases[] = {
        {"btnMove_1", tPrintParams::mmTopLeft},     {"btnMove_2", tPrintParams::mmTop},
        {"btnMove_3", tPrintParams::mmTopRight},    {"btnMove_4", tPrintParams::mmLeft},
        {"btnMove_5", tPrintParams::mmCenter},      {"btnMove_6", tPrintParams::mmRight},
        {"btnMove_7", tPrintParams::mmBottomLeft},  {"btnMove_8", tPrintParams::mmBottom},
        {"btnMove_9", tPrintParams::mmBottomRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        click(c.button);
        ASSERT_EQ(panel->Params().placement, c.mode);
        const QRect expected = expectedGrid(panel->Params());
        // The tool shows the grid where the job will print it.
        const DRect shown = panel->PlacementTool().GridRect();
        EXPECT_NEAR(shown.left * printDpi, expected.left(), 1);
        EXPECT_NEAR(shown.top * printDpi, expected.top(), 1);
        expectNear(inkBounds(printPage()), expected);
    }
}

TEST_F(PrintPanel, ACopiesGridWithSpacingLandsWhereTheGeometrySays) {
    connectPicture(solid(150, 100, QColor(160, 20, 20)));
    child<QSpinBox>("spinHor")->setValue(3);
    child<QSpinBox>("spinVert")->setValue(2);
    EXPECT_EQ(child<QSpinBox>("spinCopies")->value(), 6);
    child<QDoubleSpinBox>("spinSpace")->setValue(1.0); // cm
    const tPrintParams& params = panel->Params();
    ASSERT_EQ(params.copies, 6);
    EXPECT_NEAR(params.spacing, 1 / 2.54, 1e-9);
    const QImage page = printPage();
    const QRect grid = expectedGrid(params);
    expectNear(inkBounds(page), grid);
    // Every cell is printed, and the gaps between them stay white. A cell is 1.5 x 1 inches.
    const double across = 1.5 * printDpi, down = 1.0 * printDpi, gap = params.spacing * printDpi;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            const QPoint centre(int(grid.left() + c * (across + gap) + across / 2),
                                int(grid.top() + r * (down + gap) + down / 2));
            EXPECT_LT(qGray(page.pixel(centre)), 100) << c << ", " << r;
        }
    EXPECT_EQ(page.pixel(int(grid.left() + across + gap / 2), grid.top() + 20), qRgb(255, 255, 255));
}

TEST_F(PrintPanel, DraggingTheGridPrintsItWhereItWasDropped) {
    connectPicture(solid(200, 100, QColor(20, 120, 40)));
    GPU::FastViewport* pane = window->MasterViewport();
    const double previewDpi = panel->PlacementTool().PreviewDpi().x;
    const DRect before = panel->PlacementTool().GridRect();
    const auto onPane = [&](double x, double y) {
        return pane->Image2Viewport(DPoint{x * previewDpi, y * previewDpi});
    };
    const DPoint centre = onPane((before.left + before.right) / 2, (before.top + before.bottom) / 2);
    const IPoint from{int(centre.x), int(centre.y)};
    const IPoint to{from.x + 60, from.y + 40};
    MouseDriver(pane).with(Qt::ControlModifier).drag(from, to); // Control: no snapping.

    const tPrintParams& params = panel->Params();
    EXPECT_EQ(params.placement, tPrintParams::mmUser);
    EXPECT_TRUE(child<QAbstractButton>("btnMove_5")->isChecked()); // The last anchored place stays marked.
    const double moved = 60 / (pane->ImageScale().x * previewDpi);
    EXPECT_NEAR(params.userOffset.x, before.left + moved, 2 / (pane->ImageScale().x * previewDpi));
    expectNear(inkBounds(printPage()), expectedGrid(params));

    // A handle at the bottom-right corner scales with the aspect kept and the top-left corner fixed.
    const DRect grid = panel->PlacementTool().GridRect();
    const DPoint corner = onPane(grid.right, grid.bottom);
    const IPoint handle{int(std::lround(corner.x)), int(std::lround(corner.y))};
    // A corner follows the height: the aspect is the picture's whatever the mouse does across.
    MouseDriver(pane).with(Qt::ControlModifier).drag(handle, {handle.x + 80, handle.y + 40});
    const DRect after = panel->PlacementTool().GridRect();
    EXPECT_NEAR(after.left, grid.left, 1e-6);
    EXPECT_NEAR(after.top, grid.top, 1e-6);
    EXPECT_GT(params.scale, 1.0);
    EXPECT_NEAR(after.width() / after.height(), 2.0, 0.01);
    expectNear(inkBounds(printPage()), expectedGrid(params));
}

TEST_F(PrintPanel, ThePageOutlineAndItsBackgroundEndOnThePagesLastPixels) {
    connectPicture(solid(200, 100, QColor(20, 120, 40)));
    GPU::FastViewport* pane = window->MasterViewport();
    const double k = panel->PlacementTool().PreviewDpi().x / panel->Params().resolution;
    const IRect& page = panel->Params().pageRect;
    const DRect onPane = pane->Image2Viewport(DRect(page.left * k, page.top * k, page.right * k, page.bottom * k));
    for (const QColor background : {QColor(Qt::white), QColor(Qt::yellow)}) {
        panel->OnBgColorChanged(DataStorage::ColorExchange(background));
        // The drawn area covers the page's pixels and no column or row beyond them.
        const DRect drawn = panel->PageFrame().LocalBounds();
        EXPECT_NEAR(drawn.left, onPane.left, 1e-9) << background.name().toStdString();
        EXPECT_NEAR(drawn.top, onPane.top, 1e-9);
        EXPECT_NEAR(drawn.right, onPane.right, 1e-9);
        EXPECT_NEAR(drawn.bottom, onPane.bottom, 1e-9);
    }
}

TEST_F(PrintPanel, PrintingAgainCancelsTheRunningJobAndTheControlsWaitForIt) {
    QImage big(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, qRgb(x & 255, y & 255, 100));
    connectPicture(big, 300);
    chooseResolution(300);
    child<QSpinBox>("spinHor")->setValue(4);
    child<QSpinBox>("spinVert")->setValue(8);
    child<QCheckBox>("checkFit")->click();
    ASSERT_EQ(panel->Params().copies, 32);

    QSignalSpy started(&panel->Job(), &PrintJob::PrintStarted);
    QSignalSpy finished(&panel->Job(), &PrintJob::PrintFinished);
    click("btnPrint");
    ASSERT_TRUE(eventually([&] { return !started.isEmpty(); }));
    EXPECT_TRUE(panel->IsAnimationShown());
    EXPECT_EQ(panel->AnimationFrameSize(), (ISize{64, 64})); // The frames the build draws are there.
    // The printer and its page are the running job's.
    EXPECT_FALSE(child<QWidget>("cbPrinters")->isEnabled());
    EXPECT_FALSE(child<QWidget>("btnMargins")->isEnabled());
    child<QSpinBox>("spinVert")->setValue(1);
    child<QSpinBox>("spinHor")->setValue(1);
    click("btnPrint");
    ASSERT_TRUE(eventually([&] { return finished.size() == 2; }));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_TRUE(finished.at(1).at(0).toBool());
    EXPECT_TRUE(child<QWidget>("cbPrinters")->isEnabled());
    EXPECT_FALSE(rasterPage(file, 1, 20).isNull());
    EXPECT_TRUE(eventually([&] { return !panel->IsAnimationShown(); }));
}

TEST_F(PrintPanel, LeavingGivesTheWindowBackItsToolGuidesRulersAndZoom) {
    DataView::MoveTool hand;
    window->SetTool(&hand);
    DataView::Assistant& assistant = *window->GetAssistantRW();
    const std::vector<DataView::Guideline> guides{{120, Qt::Horizontal}, {300, Qt::Vertical}};
    assistant.SetGuidelines(guides);
    window->SetImagePivotZoom({40, 30}, 2.0, false);
    const DPoint pivot = window->ImagePivot();
    const double zoom = window->ImageZoom();

    connectPicture(solid(300, 200, Qt::darkCyan), 240);
    EXPECT_EQ(window->Tool(), &panel->PlacementTool());
    EXPECT_TRUE(assistant.GetGuidelines().empty());
    EXPECT_EQ(assistant.GetRulersDPI(), panel->PlacementTool().PreviewDpi());
    EXPECT_EQ(panel->Params().imageSize, (DSize{300 / 240.0, 200 / 240.0}));
    // White comes back from the colour swatch as exactly white: no background is printed.
    EXPECT_EQ(panel->Params().backgroundColor, QColor(Qt::white));

    panel->OnDisconnect();
    EXPECT_EQ(window->Tool(), &hand);
    EXPECT_EQ(assistant.GetGuidelines(), guides);
    EXPECT_EQ(assistant.GetRulersDPI(), (DPoint{240, 240}));
    EXPECT_NEAR(window->ImageZoom(), zoom, 1e-9);
    EXPECT_NEAR(window->ImagePivot().x, pivot.x, 1e-6);
    EXPECT_NEAR(window->ImagePivot().y, pivot.y, 1e-6);
    window->SetTool(nullptr);
}

// The anchor last chosen and the guides of the print mode are there again at the next visit, while the
// parameters start afresh.
TEST_F(PrintPanel, TheNextVisitKeepsTheLastAnchorAndThePrintModesGuides) {
    DataView::Assistant& assistant = *window->GetAssistantRW();
    const std::vector<DataView::Guideline> own{{120, Qt::Horizontal}}, printing{{50, Qt::Vertical}};
    assistant.SetGuidelines(own);
    connectPicture(solid(200, 100, Qt::black));
    click("btnMove_9");
    assistant.SetGuidelines(printing);
    panel->OnDisconnect();
    EXPECT_EQ(assistant.GetGuidelines(), own);

    connectPicture(solid(200, 100, Qt::black));
    EXPECT_EQ(panel->Params().placement, tPrintParams::mmCenter);
    EXPECT_EQ(assistant.GetGuidelines(), printing);
    child<QCheckBox>("checkFit")->click();
    ASSERT_EQ(panel->Params().placement, tPrintParams::mmFit);
    child<QCheckBox>("checkFit")->click();
    EXPECT_EQ(panel->Params().placement, tPrintParams::mmBottomRight);
    panel->OnDisconnect();
    EXPECT_EQ(assistant.GetGuidelines(), own);
}

TEST_F(PrintPanel, ResetMarginsBringsBackThePrintersOwnOnEveryVisit) {
    connectPicture(solid(200, 100, Qt::black));
    const IRect own = panel->Params().defaultPageRect;
    const IRect narrower = own.adjusted(150, 150, -150, -150);
    panel->OnPageChanged(narrower);
    EXPECT_EQ(panel->Params().pageRect, narrower);
    EXPECT_EQ(panel->Params().defaultPageRect, own);

    // Another visit starts from the margins last chosen, but its default stays the printer's.
    panel->OnDisconnect();
    connectPicture(solid(200, 100, Qt::black));
    EXPECT_EQ(panel->Params().pageRect, narrower);
    EXPECT_EQ(panel->Params().defaultPageRect, own);
    click("btnMargins");
    EXPECT_EQ(panel->Params().pageRect, own);
}

TEST_F(PrintPanel, APictureWithoutAResolutionOrAVastPosterStaysBounded) {
    connectPicture(solid(144, 72, Qt::black), 0);
    EXPECT_EQ(panel->Params().imageSize, (DSize{2, 1}));

    // One dot per inch: a picture 2000 inches wide, printed at 100 % as a poster.
    panel->OnDisconnect();
    connectPicture(solid(2000, 1000, Qt::black), 1);
    EXPECT_EQ(panel->Params().placement, tPrintParams::mmFit); // Larger than the page.
    child<QTabWidget>("tabPrintMode")->setCurrentIndex(1);
    child<QCheckBox>("checkAllocate")->click();
    const tPrintParams& params = panel->Params();
    ASSERT_NE(params.placement, tPrintParams::mmFit);
    EXPECT_EQ(params.scale, 1.0);
    EXPECT_LE(params.posterColumns, maxPosterSheets);
    EXPECT_LE(params.posterRows, maxPosterSheets);
    EXPECT_GE(params.posterColumns, 2);
}

TEST_F(PrintPanel, AFittedPosterOfFourPagesChoosesTheGridThatPrintsWidest) {
    connectPicture(solid(800, 200, Qt::black), 20); // 40 x 10 inches.
    child<QTabWidget>("tabPrintMode")->setCurrentIndex(1);
    ASSERT_EQ(panel->Params().placement, tPrintParams::mmFit);
    child<QSpinBox>("spinBoxPosterPages")->setValue(4);
    // A wide picture on portrait sheets: four across prints it widest.
    EXPECT_EQ(panel->Params().posterColumns, 4);
    EXPECT_EQ(panel->Params().posterRows, 1);
}

TEST(PrintPanelLife, DestroyingAConnectedPanelLeavesTheWindowWhole) {
    QWidget top;
    auto* window = new DataView::ImageWindow(&top);
    auto* navigator = new DataView::Navigator(&top);
    auto* row = new QHBoxLayout(&top);
    row->addWidget(window);
    row->addWidget(navigator);
    window->SetNavigator(navigator);
    top.resize(600, 400);
    top.show();
    ASSERT_TRUE(comesOnScreen(&top));
    const DataStorage::DataPyramid image = pyramidOf(solid(100, 100, Qt::red));
    {
        // Its tool clips copies that were never shown anywhere: no printer, or never opened.
        PrintFilterCommon unused;
        unused.MakePropertyUI(true, true);
        unused.PlacementTool().SetData(image);
    }
    {
        PrintFilterCommon panel;
        panel.MakePropertyUI(false, false);
        panel.OnConnect(image, window, navigator);
        ASSERT_EQ(window->Tool(), &panel.PlacementTool());
    }
    EXPECT_EQ(window->Tool(), nullptr);
    window->Reset();
    QCoreApplication::processEvents();
}

TEST_F(PrintPanel, APosterWithGlueCutLinesAndLabelsPrintsOneSheetForEachPreviewedPage) {
    connectPicture(solid(600, 900, QColor(30, 30, 120)), 100); // 6 x 9 inches.
    child<QTabWidget>("tabPrintMode")->setCurrentIndex(1);
    if (child<QCheckBox>("checkAllocate")->isChecked())
        child<QCheckBox>("checkAllocate")->click();
    child<QCheckBox>("checkGlue")->click();
    child<QCheckBox>("checkCutLines")->click();
    child<QCheckBox>("checkPageNumbers")->click();
    child<QDoubleSpinBox>("spinBoxScale")->setValue(150);
    const tPrintParams& params = panel->Params();
    ASSERT_EQ(params.printKind, tPrintParams::pmPoster);
    EXPECT_EQ(params.posterColumns, 2);
    EXPECT_EQ(params.posterRows, 2);
    EXPECT_EQ(params.posterPages, 4);
    // Labels and cut lines need a band inside the printer's margins.
    EXPECT_GE(params.pageRect.left, params.defaultPageRect.left + params.resolution / 8);

    QSignalSpy finished(&panel->Job(), &PrintJob::PrintFinished);
    click("btnPrint");
    ASSERT_TRUE(eventually([&] { return !finished.isEmpty(); }));
    ASSERT_TRUE(finished.last().at(0).toBool());
    for (int sheet = 1; sheet <= 4; ++sheet) {
        const QImage page = rasterPage(file, sheet, 50);
        ASSERT_FALSE(page.isNull()) << sheet;
        EXPECT_FALSE(inkBounds(page).isEmpty()) << sheet;
    }
    EXPECT_TRUE(rasterPage(file, 5, 50).isNull());
}

TEST(PrintPanelQueue, APrinterChosenByNameReceivesTheJobAsPdf) {
    CupsServer server;
    if (!server.why().isEmpty())
        GTEST_SKIP() << "No private printing server: " << server.why().toStdString();
    ASSERT_TRUE(eventually([] { return QPrinterInfo::availablePrinterNames().contains(CupsServer::queue); }))
        << "the queue is not listed";
    QWidget top;
    auto* window = new DataView::ImageWindow(&top);
    auto* row = new QHBoxLayout(&top);
    row->addWidget(window);
    PrintFilterCommon panel;
    QWidget* form = panel.MakePropertyUI(false, true);
    row->addWidget(form);
    top.resize(900, 600);
    top.show();
    ASSERT_TRUE(comesOnScreen(&top));
    const DataStorage::DataPyramid image = pyramidOf(solid(120, 90, Qt::red));
    window->GetAssistantRW()->SetRulersDPI({100, 100});
    panel.OnConnect(image, window, nullptr);

    auto* printers = form->findChild<QComboBox*>("cbPrinters");
    const int index = printers->findText(CupsServer::queue);
    ASSERT_GE(index, 0);
    printers->setCurrentIndex(index);
    emit printers->activated(index);
    EXPECT_EQ(panel.Job().Printer().printerName(), CupsServer::queue);
    EXPECT_EQ(panel.Job().Printer().outputFormat(), QPrinter::NativeFormat);

    QSignalSpy finished(&panel.Job(), &PrintJob::PrintFinished);
    QTest::mouseClick(form->findChild<QPushButton*>("btnPrint"), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return !finished.isEmpty(); }));
    ASSERT_TRUE(finished.last().at(0).toBool());
    ASSERT_TRUE(server.receivedDocument()) << server.log().toStdString();
    const QRect ink = inkBounds(rasterPage(server.output(), 1, 50));
    EXPECT_NEAR(ink.width(), 60, 3);
    EXPECT_NEAR(ink.height(), 45, 3);
    panel.OnDisconnect();
}

TEST_F(PrintPanel, APressFindsAGuideTheGridsEdgesOrItsInsideAsFarAsItReaches) {
    connectPicture(solid(200, 100, Qt::black));
    GPU::FastViewport* pane = window->MasterViewport();
    const double previewDpi = panel->PlacementTool().PreviewDpi().x;
    const DRect grid = panel->PlacementTool().GridRect();
    const DPoint leftMiddle =
        pane->Image2Viewport(DPoint{grid.left * previewDpi, (grid.top + grid.bottom) / 2 * previewDpi});
    const int left = int(leftMiddle.x), middle = int(leftMiddle.y);
    const IPoint centre{int(pane->Image2Viewport(DPoint{(grid.left + grid.right) / 2 * previewDpi, 0}).x), middle};
    // A guide across the grid, 40 pixels right of its left edge.
    DataView::Assistant& assistant = *window->GetAssistantRW();
    assistant.SetGuidelines({{pane->Viewport2Image(DPoint{left + 40.0, 0}).x, Qt::Vertical}});

    using Tool = DataView::PrintPlacementTool;
    struct Case {
        IPoint at;
        int mode;
    };
    const Case cases[] = {
        {{left - 3, middle}, int(Tool::dmScale) | Tool::edLeft},
        {{left + 3, middle}, int(Tool::dmScale) | Tool::edLeft},
        {{left - 4, middle}, Tool::dmNone},
        {{left + 20, middle}, Tool::dmMove},
        {{left + 41, middle}, Tool::dmGuide}, // A guide wins over the grid below it.
    };
    const MouseDriver mouse(pane);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x - left);
        mouse.press(c.at);
        EXPECT_EQ(panel->PlacementTool().DragMode(), c.mode);
        mouse.release(c.at);
    }

    // A guide dragged out of the view is gone.
    mouse.drag({left + 40, middle}, {-50, middle});
    EXPECT_TRUE(assistant.GetGuidelines().empty());

    // Fitted, the grid stays where it is.
    child<QCheckBox>("checkFit")->click();
    ASSERT_EQ(panel->Params().placement, tPrintParams::mmFit);
    mouse.press(centre);
    EXPECT_EQ(panel->PlacementTool().DragMode(), Tool::dmNone);
    mouse.release(centre);
}

TEST_F(PrintPanel, TurningThePageTurnsItsMarginsAndTurningBackRestoresThem) {
    connectPicture(solid(200, 100, Qt::black));
    panel->OnPageChanged(panel->Params().defaultPageRect.adjusted(30, 60, -90, -120));
    const tPrintParams portrait = panel->Params();

    child<QAbstractButton>("radioAlbum")->click();
    const tPrintParams& params = panel->Params();
    EXPECT_EQ(params.orientation, 1);
    EXPECT_TRUE(child<QAbstractButton>("labelOrient")->isChecked());
    EXPECT_EQ(params.paperRect.size(), (ISize{portrait.paperRect.height(), portrait.paperRect.width()}));
    // The left margin was the top one, the top margin the right one.
    EXPECT_NEAR(params.pageRect.left - params.paperRect.left, portrait.pageRect.top - portrait.paperRect.top, 1);
    EXPECT_NEAR(params.pageRect.top - params.paperRect.top, portrait.paperRect.right - portrait.pageRect.right, 1);

    child<QAbstractButton>("radioPortrait")->click();
    EXPECT_EQ(params.orientation, 0);
    EXPECT_FALSE(child<QAbstractButton>("labelOrient")->isChecked());
    EXPECT_EQ(params.paperRect, portrait.paperRect);
    EXPECT_EQ(params.defaultPageRect, portrait.defaultPageRect);
    for (int side = 0; side < 4; ++side) {
        const int now[] = {params.pageRect.left, params.pageRect.top, params.pageRect.right, params.pageRect.bottom};
        const int was[] = {portrait.pageRect.left, portrait.pageRect.top, portrait.pageRect.right,
                           portrait.pageRect.bottom};
        EXPECT_NEAR(now[side], was[side], 1) << side;
    }
}

TEST_F(PrintPanel, LengthsFollowTheUnitAndTheScaleFollowsTheLengths) {
    connectPicture(solid(400, 300, Qt::black)); // 4 x 3 inches.
    auto* width = child<QDoubleSpinBox>("spinBoxWidth");
    width->setValue(20.32); // cm
    EXPECT_NEAR(panel->Params().scale, 2.0, 1e-9);
    EXPECT_NEAR(child<QDoubleSpinBox>("spinBoxScale")->value(), 200, 1e-9);
    EXPECT_NEAR(child<QDoubleSpinBox>("spinBoxHeight")->value(), 15.24, 1e-9);
    child<QDoubleSpinBox>("spinBoxScale")->setValue(0); // Ignored.
    EXPECT_NEAR(panel->Params().scale, 2.0, 1e-9);

    auto* units = child<QComboBox>("comboSizeUnits");
    const auto choose = [&](PrintFilterCore::unitType unit) {
        const int index = units->findData(int(unit));
        units->setCurrentIndex(index);
        emit units->activated(index);
    };
    auto* frame = child<QDoubleSpinBox>("spinFrame");
    choose(PrintFilterCore::utMm);
    EXPECT_DOUBLE_EQ(frame->value(), 5.0);
    EXPECT_EQ(frame->suffix(), " mm");
    EXPECT_EQ(frame->singleStep(), 1);
    choose(PrintFilterCore::utInches);
    EXPECT_EQ(frame->suffix(), " in");
    EXPECT_DOUBLE_EQ(frame->value(), 0.2);
    EXPECT_DOUBLE_EQ(panel->Params().frameWidth, 0.2); // Stored at the precision shown.
    EXPECT_NEAR(width->value(), 8.0, 1e-9);
}

TEST_F(PrintPanel, TheLengthsTakeTheUnitOfTheLanguage) {
    const InstalledLanguage russian("ru");
    ASSERT_TRUE(russian.installed()) << russian.failure().toStdString();
    connectPicture(solid(400, 300, Qt::black));
    auto* units = child<QComboBox>("comboSizeUnits");
    const std::pair<PrintFilterCore::unitType, const char*> cases[] = {
        {PrintFilterCore::utMm, " мм"}, {PrintFilterCore::utInches, " дюйм."}, {PrintFilterCore::utCm, " см"}};
    for (const auto& [unit, suffix] : cases) {
        const int index = units->findData(int(unit));
        units->setCurrentIndex(index);
        emit units->activated(index);
        for (const char* name : {"spinFrame", "spinSpace", "spinBoxGlue"})
            EXPECT_EQ(child<QDoubleSpinBox>(name)->suffix(), QString::fromUtf8(suffix)) << name;
    }
}

TEST_F(PrintPanel, AFittedPictureShowsItsNewSizeAtOnceAfterEachTurn) {
    connectPicture(solid(400, 300, Qt::black), 20); // 20 x 15 inches: larger than the page, so fitted.
    ASSERT_EQ(panel->Params().placement, tPrintParams::mmFit);
    auto* scale = child<QDoubleSpinBox>("spinBoxScale");
    auto* width = child<QDoubleSpinBox>("spinBoxWidth");
    auto* height = child<QDoubleSpinBox>("spinBoxHeight");
    for (const int tab : {0, 1}) {
        child<QTabWidget>("tabPrintMode")->setCurrentIndex(tab);
        ASSERT_EQ(panel->Params().placement, tPrintParams::mmFit);
        double portraitScale = 0;
        for (const char* turn : {"radioAlbum", "radioPortrait", "radioAlbum", "radioPortrait"}) {
            SCOPED_TRACE(testing::Message() << "tab " << tab << ", " << turn);
            child<QAbstractButton>(turn)->click();
            const tPrintParams& params = panel->Params();
            ASSERT_EQ(params.orientation, QString(turn) == "radioAlbum" ? 1 : 0);
            const double fitted = GetActualScale(params);
            EXPECT_NEAR(scale->value(), 100 * fitted, 0.05);
            EXPECT_NEAR(width->value(), fitted * 20 * 2.54, 0.005);
            EXPECT_NEAR(height->value(), fitted * 15 * 2.54, 0.005);
            // Fitted to one sheet, the picture never shows wider than its page.
            EXPECT_LE(width->value(), params.pageRect.width() * 2.54 / params.resolution + 0.005);
            if (params.orientation == 0) {
                portraitScale = fitted;
            } else if (portraitScale > 0) {
                EXPECT_GT(fitted, portraitScale); // A wide picture fits larger across a turned sheet.
            }
        }
    }
}

// A corner follows the height unless only its x snaps; a y already on its guide has snapped too, by nothing.
TEST_F(PrintPanel, ACornerWhoseHeightSitsOnAGuideKeepsFollowingTheHeight) {
    connectPicture(solid(200, 100, Qt::black));
    GPU::FastViewport* pane = window->MasterViewport();
    const double previewDpi = panel->PlacementTool().PreviewDpi().x;
    const DRect grid = panel->PlacementTool().GridRect();
    const double scale = panel->Params().scale;
    const double pixel = 1 / pane->ImageScale().x; // One screen pixel in preview pixels.
    DataView::Assistant& assistant = *window->GetAssistantRW();
    assistant.SetGuidelinesEnabled(true);
    assistant.SetGuidelines(
        {{grid.bottom * previewDpi, Qt::Horizontal}, {grid.right * previewDpi + 2 * pixel, Qt::Vertical}});
    assistant.SetGuidelinesLocked(true); // The press takes the handle, not the guides through it.
    const DPoint corner = pane->Image2Viewport(DPoint{grid.right * previewDpi, grid.bottom * previewDpi});
    const IPoint handle{int(std::lround(corner.x)), int(std::lround(corner.y))};
    MouseDriver(pane).drag(handle, {handle.x + 30, handle.y});
    EXPECT_NEAR(panel->Params().scale, scale, 1e-9);
    const DRect after = panel->PlacementTool().GridRect();
    EXPECT_NEAR(after.right, grid.right, 1e-9);
    EXPECT_NEAR(after.bottom, grid.bottom, 1e-9);
}
