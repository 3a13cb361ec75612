// Brushes, eyedropper and crop in the main window, with real events.
#include "WindowFixture.h"

#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"
#include "gui/ColorButton.h"
#include "mainwindow/Decorator.h"
#include "mainwindow/PictureView.h"
#include "mainwindow/Preferences.h"
#include "mainwindow/picture/OpenPicture.h"
#include "postfxui/PostArtUI.h"
#include "support/MouseDriver.h"
#include "support/Sandbox.h"
#include "tools/brushes/BrushTool.h"
#include "tools/crop/CropToolUI.h"
#include "tools/eyedropper/EyeDropTool.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using DataStorage::PixelPlane;
using Side = PictureView::Side;

/// Whatever colour space a file names.
bool samePixels(const QImage& a, const QImage& b) {
    const QImage first = a.convertToFormat(QImage::Format_ARGB32), second = b.convertToFormat(QImage::Format_ARGB32);
    if (first.size() != second.size())
        return false;
    for (int y = 0; y < first.height(); ++y)
        if (!std::equal(first.constScanLine(y), first.constScanLine(y) + first.bytesPerLine(), second.constScanLine(y)))
            return false;
    return true;
}

class Retouch : public WindowFixture {
protected:
    void openTestPicture(QSize size = {320, 240}) {
        Preferences::openAtFullScale.store(true);
        open(writeFile(testPicture(size), "picture.png"));
    }

    void choose(const char* button) {
        click(button);
        settle();
    }

    DataView::ImageWindow& imageWindow() const { return *window->findChild<DataView::ImageWindow*>(); }
    MouseDriver mouse() const { return MouseDriver(imageWindow().MasterViewport()); }
    IPoint at(int x, int y) const { return imageWindow().Image2Viewport(IPoint{x, y}); }
    BrushTool* brush() const { return dynamic_cast<BrushTool*>(imageWindow().Tool()); }
    QImage result() const { return toImage(PixelPlane(picture().data().resultPyramid)); }

    void paint() {
        ASSERT_TRUE(brush());
        mouse().drag(at(60, 120), at(260, 120));
        brush()->WaitEndProcessing();
        settle();
    }

    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // Shortcuts answer only in the active window.
        EXPECT_TRUE(becomesActive(window.get()));
        QTest::keyClick(window->windowHandle(), key, modifiers);
        settle();
    }
};

TEST_F(Retouch, EachBrushPaintsOnTheResultAndIsUndone) {
    openTestPicture();
    choose("btnSmudgeTool");
    ASSERT_EQ(window->view().side(), Side::After) << "A brush brings the result about";
    std::vector<QImage> states{result()};
    for (const char* button : {"btnSmudgeTool", "btnDodgeTool", "btnBurnTool", "btnHistoryTool"}) {
        choose(button);
        paint();
        EXPECT_NE(result(), states.back()) << button;
        states.push_back(result());
    }
    EXPECT_EQ(result().pixel(150, 120), states.front().pixel(150, 120));

    type(Qt::Key_BracketRight);
    EXPECT_EQ(brush()->shape().brushSize, 104);
    for (int step = 3; step >= 0; --step) {
        type(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(result(), states[step]);
    }
    EXPECT_FALSE(find("btnUndo")->isEnabled());
    choose("btnRedo");
    EXPECT_EQ(result(), states[1]);

    mouse().press(at(100, 50));
    brush()->WaitEndProcessing();
    const QImage inMidStroke = result();
    type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(result(), inMidStroke);
    restart(); // The window may go in mid-stroke.
    mouse().release({});
}

TEST_F(Retouch, AnUndoneStrokeIsDecoratedAsThePanelShowsWithTheWaitCursor) {
    openTestPicture();
    choose("btnDodgeTool");
    paint();
    // Shown from outside, so nothing is rendered until the undo.
    auto* panel = find<PostArtUI>("decoration");
    PostArtOption option;
    panel->fromScreenTo(option);
    option.surf.isApply = true;
    ASSERT_FALSE(option.surf.texture.url.isEmpty());
    panel->toScreenFrom(option);

    bool waiting = false;
    QObject::connect(&picture().data().resultPyramid, &DataStorage::DataPyramid::Updated, panel, [&] {
        waiting = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    choose("btnUndo");
    EXPECT_TRUE(waiting);
    PixelPlane canvas = picture().effectResult();
    ASSERT_TRUE(PostArt(window->decorator().filter().art).MakeResult(option, canvas.rect(), canvas, canvas, nullptr));
    const QImage expected = toImage(canvas);
    ASSERT_NE(expected.pixel(150, 120), toImage(picture().effectResult()).pixel(150, 120));
    EXPECT_EQ(result().pixel(150, 120), expected.pixel(150, 120));
}

TEST_F(Retouch, AStrokeThatEndsAfterASaveTookThePictureLeavesItUnsaved) {
    openTestPicture();
    choose("btnDodgeTool");
    paint();

    // Ctrl+S with the button still down. The stroke ends when the save begins and takes the brush off the window,
    // which is after the save has taken its picture; the pointer's last move reaches the brush while the save's
    // options are shown, so the stroke's end is drawn only then.
    mouse().press(at(60, 60));
    mouse().move(at(160, 60));
    brush()->WaitEndProcessing();
    const QString first = scratchPath("mid-stroke.png");
    QFile::remove(first);
    expectFileDialog(first);
    expectDialog([this](QDialog& options) {
        bool handled = false;
        brush()->OnMouseMove(at(260, 60), Qt::LeftButton, {}, handled, 0, nullptr);
        options.accept();
    });
    type(Qt::Key_S, Qt::ControlModifier);
    mouse().release(at(260, 60));
    settle();
    ASSERT_FALSE(samePixels(QImage(first), result())) << "The stroke ended before the save";
    EXPECT_TRUE(picture().hasUnsavedResult());

    expectSaveDialogs(scratchPath("whole.png"));
    choose("btnFileSave");
    EXPECT_TRUE(samePixels(QImage(scratchPath("whole.png")), result()));
    EXPECT_FALSE(picture().hasUnsavedResult());
}

TEST_F(Retouch, BrushWorkOutlastsALookAtBeforeButNotAnotherRun) {
    openTestPicture();
    choose("btnDodgeTool");
    paint();
    const QImage painted = result();
    choose("tabBefore");
    EXPECT_FALSE(brush());
    choose("tabAfter");
    EXPECT_TRUE(brush());

    enter("fractAmount_1", 13);
    expectMessage("brush", QMessageBox::No);
    choose("btnRun");
    EXPECT_EQ(result(), painted);
    expectMessage("brush", QMessageBox::Yes);
    choose("btnRun");
    EXPECT_EQ(result(), toImage(picture().effectResult()));
    EXPECT_FALSE(find("btnUndo")->isEnabled());
}

TEST_F(Retouch, ASaveAfterNewerSettingsKeepsTheBrushWorkOrRunsAgainOrNeither) {
    openTestPicture();
    choose("btnDodgeTool");
    paint();
    const QImage painted = result();
    enter("fractAmount_1", 13);
    const QString path = scratchPath("saved.png");
    QFile::remove(path);

    expectMessage("brush", QMessageBox::No);
    choose("btnFileSave");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(result(), painted);

    expectMessage("settings of its last run", QMessageBox::Save);
    expectSaveDialogs(path);
    choose("btnFileSave");
    EXPECT_TRUE(samePixels(QImage(path), painted));
    EXPECT_TRUE(find<QLabel>("sizeLabel")->text().contains("Saved as shown, with the settings of its last run"));
    EXPECT_FALSE(picture().hasUnsavedResult());
    EXPECT_TRUE(find("btnUndo")->isEnabled()) << "The brush work stays";

    expectMessage("brush", QMessageBox::Yes);
    expectSaveDialogs(path);
    choose("btnFileSave");
    EXPECT_FALSE(find("btnUndo")->isEnabled());
    EXPECT_TRUE(samePixels(QImage(path), toImage(picture().effectResult())));
    EXPECT_EQ(find<QLabel>("sizeLabel")->text(), "Saved: saved.png");
}

TEST_F(Retouch, TheColourButtonPicksFromThePictureOnce) {
    openTestPicture();
    find<QTabWidget>("tabBase")->setCurrentIndex(1);
    choose("fractIsColorize");
    const DataView::AbstractTool* tool = imageWindow().Tool();
    click("fractColorVal");
    ASSERT_TRUE(eventually([this] { return dynamic_cast<EyeDropTool*>(imageWindow().Tool()) != nullptr; }));
    mouse().click(at(250, 60));
    EXPECT_EQ(find<colorButton>("fractColorVal")->GetButtonColor().rgb(), testPicture({320, 240}).pixel(250, 60));
    EXPECT_EQ(imageWindow().Tool(), tool);
}

TEST_F(Retouch, ACropIsSavedAtItsShareOfTheFileAndCanBeWidened) {
    Preferences::maxMegaPixels.store(1);
    openTestPicture({2048, 2048});
    ASSERT_EQ(picture().data().source.size(), (ISize{1024, 1024}));
    choose("btnCropTool");
    EXPECT_FALSE(find("btnRun")->isEnabled());
    imageWindow().Reset();
    imageWindow().SetImagePivot({512, 512});
    mouse().keyDown(Qt::Key_Control);
    mouse().with(Qt::ControlModifier).drag(at(400, 420), at(600, 570));
    mouse().keyUp(Qt::Key_Control);
    EXPECT_EQ(find<QLabel>("valueCropSize")->text(), "400 x 300") << "The size that the cropped picture is saved at";
    choose("btnCropOk");
    EXPECT_EQ(toImage(PixelPlane(picture().data().source)), toImage(picture().loaded().plane).copy(400, 420, 200, 150));

    expectSaveDialogs(scratchPath("cropped.png"));
    choose("btnFileSave");
    EXPECT_EQ(QImage(scratchPath("cropped.png")).size(), QSize(400, 300));

    choose("btnCropTool");
    EXPECT_EQ(imageWindow().BaseImageSize(), (ISize{1024, 1024}));
    choose("btnCropCancel");
    EXPECT_EQ(window->view().side(), Side::After);
    EXPECT_EQ(imageWindow().BaseImageSize(), (ISize{200, 150}));

    choose("btnBurnTool");
    paint();
    choose("btnCropTool");
    choose("btnCropReset");
    expectMessage("brush", QMessageBox::Yes);
    choose("btnCropOk");
    EXPECT_EQ(picture().saveSize(), (ISize{2048, 2048}));
    EXPECT_FALSE(picture().hasResult());

    choose("btnCropTool");
    openTestPicture();
    EXPECT_FALSE(find("btnCropOk")->isVisible());
    EXPECT_TRUE(find("btnRun")->isEnabled());
    choose("btnCropTool"); // The window may go while it crops.
}

TEST_F(Retouch, ACropThatCannotBeMadeIsExplainedAndEscapeEndsIt) {
    openTestPicture();
    choose("btnCropTool");
    auto* panel = window->findChild<CropToolUI*>();
    ASSERT_TRUE(panel);
    const ISize size = picture().loaded().plane.size();
    const auto setFrame = [&](const s_CropOption& frame) {
        panel->frameTool().setTransform(size, frame.center, frame.angle, frame.size);
    };
    const auto tryFrame = [&](const s_CropOption& frame, const QString& message) {
        setFrame(frame);
        expectMessage(message);
        choose("btnCropOk");
        EXPECT_TRUE(find("btnCropOk")->isVisible()) << "Cropping goes on";
        EXPECT_EQ(picture().data().source.size(), size);
    };
    // The panel warns while the frame is below what the effect needs, before anyone presses OK or Run.
    const auto* warning = find<QLabel>("cropTooSmall", panel);
    for (const auto& [width, warned] : {std::pair{0.025, true}, {0.5, false}, {0.04, false}}) {
        setFrame({.size = {width, 0.5}});
        EXPECT_EQ(warning->isVisible(), warned) << width * size.width << " pixels";
    }
    EXPECT_TRUE(find<QLabel>("valueCropSize", panel)->text().startsWith("13 x"));
    setFrame({.size = {0.025, 0.5}});
    EXPECT_TRUE(warning->text().contains("at least 10 pixels"));

    tryFrame({.size = {0.01, 0.5}}, "at least 5 pixels");
    // The engine turns only the sample types that pictures are computed in.
    panel->engine().source.setDataType(DataStorage::ChannelType::Double, true);
    tryFrame({.angle = 10, .size = {0.5, 0.5}}, "cannot be cropped to this frame");

    type(Qt::Key_Escape);
    EXPECT_FALSE(find("btnCropOk")->isVisible());
    EXPECT_EQ(window->view().side(), Side::Before);
    EXPECT_TRUE(find("btnRun")->isEnabled());
    type(Qt::Key_Escape); // Nothing to end now.
    EXPECT_EQ(picture().data().source.size(), size);
}

TEST_F(Retouch, EscapeInAnOpenListClosesTheListAndKeepsTheFrame) {
    openTestPicture();
    choose("btnCropTool");
    auto* panel = window->findChild<CropToolUI*>();
    ASSERT_TRUE(panel);
    CropTransform& tool = panel->frameTool();
    tool.setTransform(picture().loaded().plane.size(), {0.4, 0.6}, 0, {0.5, 0.3});
    const auto frameOf = [&tool] {
        s_CropOption frame;
        tool.getTransform(frame.center, frame.angle, frame.size);
        return frame;
    };
    const s_CropOption frame = frameOf();

    ASSERT_NO_FATAL_FAILURE(escapeInOpenList(find<QComboBox>("comboAspList", panel)));
    EXPECT_TRUE(find("btnCropOk")->isVisible()) << "Cropping goes on";
    EXPECT_EQ(frameOf(), frame);

    type(Qt::Key_Escape); // With the list closed, Escape ends cropping as before.
    EXPECT_FALSE(find("btnCropOk")->isVisible());
}

// A crop is the same picture: both caches compute their stages again and keep their buffers. A new file empties the
// whole picture's cache.
TEST(OpenPictures, ACropForgetsTheStagesAndANewFileEmptiesTheWholeCache) {
    using namespace DataStorage;
    const auto plane = [](ISize size) {
        return PixelPlane(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, size);
    };
    OpenPicture picture;
    picture.open({"first.png", {40, 30}, plane({40, 30}), {}, {}});
    VirnCache& whole = picture.data().wholeCache;
    VirnCache& preview = picture.data().previewCache;
    const auto bind = [](VirnCache& cache, const IRect& rect) {
        cache.allocBuf(rect, VirnCache::stageFormat());
        cache.valid = true;
        const VirnOption option;
        cache.stage1 = option.stage1();
        cache.stage2 = option.stage2();
    };
    bind(whole, {0, 0, 40, 30});
    bind(preview, {0, 0, 20, 15});

    picture.setSource(plane({30, 20}));
    for (const VirnCache* cache : {&whole, &preview}) {
        EXPECT_FALSE(cache->stage1 || cache->stage2);
        EXPECT_TRUE(cache->valid);
    }
    EXPECT_EQ(whole.rect, IRect(0, 0, 40, 30));
    EXPECT_EQ(whole.stage1Plane.view().width, 40) << "its stage planes are kept";

    bind(whole, {0, 0, 30, 20});
    bind(preview, {0, 0, 20, 15});
    picture.open({"second.png", {50, 40}, plane({50, 40}), {}, {}});
    EXPECT_FALSE(whole.valid);
    EXPECT_EQ(whole.rect, IRect());
    EXPECT_FALSE(preview.stage1 || preview.stage2);
    EXPECT_TRUE(preview.valid);
}

} // namespace
} // namespace Nirax::Test
