// The crop engine, and the frame with its panel under real events.
#include "Easel.h"

#include "app/NiraxApplication.h"
#include "base/GeometryRounding.h"
#include "support/Waiting.h"
#include "tools/Angles.h"
#include "tools/crop/CropToolUI.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

struct Engine : CropTool {
    explicit Engine(const PixelPlane& image) {
        source = image;
        outputPyramids = {&pyramid};
        outputPlanes = {&result};
    }

    DataPyramid pyramid;
    PixelPlane result;
};

TEST(CropEngine, CutsTurnsAndFillsWhatOverhangs) {
    constexpr IPoint outside{-1, -1};
    const struct {
        s_CropOption option;
        ISize size;
        IPoint inCrop, inSource;
    } cases[] = {
        {{}, {100, 80}, {7, 9}, {7, 9}},
        {{{0.5, 0.5}, 0, {0.5, 0.25}}, {50, 20}, {0, 0}, {25, 30}},
        {{{0.5, 0.5}, 0, {0.025, 1}}, {3, 80}, {0, 0}, {48, 0}},
        {{{0.1, 0.5}, 0, {0.4, 1}}, {40, 80}, {10, 5}, {0, 5}},
        {{{0.1, 0.5}, 0, {0.4, 1}}, {40, 80}, {9, 5}, outside},
        {{{0.5, 0.5}, 90, {0.4, 0.25}}, {40, 20}, {0, 0}, {59, 20}},
        {{{0.5, 0.5}, 30, {1, 1}}, {100, 80}, {0, 0}, outside},
    };
    for (const ChannelSet& channels : {rgb, rgba}) {
        for (ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float}) {
            PixelPlane image = seededPlane(channels, ChannelType::UInt8, {100, 80}, 3);
            image.setDataType(type, true);
            for (const auto& [option, size, inCrop, inSource] : cases) {
                Engine engine(image);
                EXPECT_TRUE(engine.checkCrop(option));
                ASSERT_TRUE(engine.applyCrop(option, nullptr));
                ASSERT_EQ(engine.result.size(), size);
                EXPECT_EQ(engine.lastOption, option);
                EXPECT_EQ(difference(PixelPlane(engine.pyramid), engine.result), "");
                if (inSource != outside)
                    EXPECT_NEAR(sample(engine.result, inCrop.x, inCrop.y), sample(image, inSource.x, inSource.y), 1);
                else
                    EXPECT_EQ(sample(engine.result, inCrop.x, inCrop.y, channels.last()), channels == rgba ? 0 : 255);
            }
        }
    }
}

// Only a size of nought is refused outright; a turned crop is then judged by its corners, whichever way its size
// runs, and an upright one by its rectangle.
TEST(CropEngine, ChecksATurnedCropByItsCornersWhateverItsSign) {
    const Engine engine(evenPlane(rgb, {100, 80}, 9));
    const std::pair<s_CropOption, bool> cases[] = {
        {{{0.5, 0.5}, 30, {-0.2, -0.2}}, true},  {{{0.5, 0.5}, 30, {-0.2, 0.3}}, true},
        {{{0.5, 0.5}, 0, {-0.2, -0.2}}, false},  {{{0.5, 0.5}, 30, {0, 0.3}}, false},
        {{{0.5, 0.5}, 30, {0.3, 0}}, false},     {{{0.5, 0.5}, 30, {0.001, 0.3}}, false},
        {{{-0.5, 0.5}, 30, {-0.2, -0.2}}, false}};
    for (const auto& [option, valid] : cases)
        EXPECT_EQ(engine.checkCrop(option), valid) << option.angle << " " << option.size.x << " " << option.size.y;
}

TEST(CropEngine, AFailureChangesNothing) {
    Engine engine(evenPlane(rgb, {100, 80}, 9));
    EXPECT_TRUE(engine.checkCrop({{1.09, 0.5}, 0, {0.2, 0.2}}));
    for (const s_CropOption& option :
         {s_CropOption{{1.1, 0.5}, 0, {0.2, 0.2}}, s_CropOption{{0.5, 0.5}, 0, {0, 1}}, {{1.3, 0.5}, 20, {0.2, 0.2}}})
        EXPECT_FALSE(engine.checkCrop(option));
    EXPECT_FALSE(engine.applyCrop({{1.1, 0.5}, 0, {0.2, 0.2}}, nullptr));

    ProgressData stopped;
    stopped.stopFlag = true;
    EXPECT_FALSE(engine.applyCrop({.angle = 10}, &stopped));
    engine.source.setDataType(ChannelType::Double, true);
    EXPECT_FALSE(engine.applyCrop({.size = {0.5, 0.5}}, nullptr));
    EXPECT_TRUE(engine.result.isEmpty() && engine.lastOption.isIdentity());
}

TEST(CropEngine, AnEditedCropGoesBackWhereItCameFrom) {
    for (double angle : {0, 45}) {
        const s_CropOption option{{0.5, 0.5}, angle, {0.4, 0.4}};
        PixelPlane image = evenPlane(rgb, {100, 100}, 50), crop = evenPlane(rgb, {40, 40}, 0);
        CropTool::copyToCrop(option, crop.rect(), crop, image, nullptr);
        EXPECT_EQ(difference(crop, evenPlane(rgb, crop.size(), 50)), "");
        CropTool::copyFromCrop(option, crop.rect(), evenPlane(rgb, crop.size(), 200), image, nullptr);
        EXPECT_EQ(sample(image, 50, 50), 200);
        EXPECT_EQ(sample(image, 31, 31), angle == 0 ? 200 : 50);
        EXPECT_EQ(sample(image, 50, 28), angle == 0 ? 50 : 200);
    }
}

class Cropping : public Easel {
protected:
    void SetUp() override {
        Easel::SetUp();
        start(size);
    }

    void start(const ISize& imageSize) {
        shown = panel.engine().source = evenPlane(rgb, imageSize, 128);
        window.Reset();
        panel.cropAspectInit(imageSize);
        panel.execCropTool(&window, true);
    }

    void setFrame(const IRect& rect) {
        const DSize image = shown.size().as<double>();
        const DPoint centre = rect.as<double>().center();
        frame.setTransform(shown.size(), {centre.x / image.width, centre.y / image.height}, 0,
                           {rect.width() / image.width, rect.height() / image.height});
    }

    /// As it would lie without its rotation.
    IRect frameRect() {
        s_CropOption option;
        frame.getTransform(option.center, option.angle, option.size);
        const DPoint first = option.center - option.size / 2, last = option.center + option.size / 2;
        return rounded(
            DRect(first.x * shown.width(), first.y * shown.height(), last.x * shown.width(), last.y * shown.height()));
    }

    template <class Widget>
    Widget* find(const char* name) const {
        return panel.findChild<Widget*>(name);
    }
    std::string label() const { return find<QLabel>("valueCropSize")->text().toStdString(); }

    void choose(int entry) {
        find<QComboBox>("comboAspList")->setCurrentIndex(entry);
        emit find<QComboBox>("comboAspList")->activated(entry);
    }

    CropToolUI panel;
    CropTransform& frame = panel.frameTool();
};

TEST_F(Cropping, DragsMoveAndResizeTheFrameInsideTheImage) {
    const struct {
        IPoint from, to;
        Qt::KeyboardModifiers modifiers;
        IRect expected;
    } cases[] = {
        {{200, 150}, {230, 140}, {}, {130, 90, 330, 190}},
        {{200, 150}, {390, 10}, {}, {200, 0, 400, 100}},
        {{300, 200}, {350, 260}, {}, {100, 100, 350, 260}},
        {{303, 120}, {353, 20}, {}, {100, 100, 350, 200}},
        {{300, 150}, {480, 150}, {}, {100, 100, 400, 200}},
        {{200, 100}, {200, 60}, Qt::AltModifier, {100, 60, 300, 240}},
        {{200, 100}, {200, -40}, Qt::AltModifier, {100, 0, 300, 300}},
        {{300, 200}, {340, 205}, Qt::ShiftModifier, {100, 100, 340, 220}},
        {{100, 100}, {360, 250}, {}, {300, 200, 360, 250}},
        {{100, 150}, {300, 150}, {}, {299, 100, 300, 200}},
    };
    for (const auto& [from, to, modifiers, expected] : cases) {
        setFrame({100, 100, 300, 200});
        mouse.with(modifiers).drag(at(from.x, from.y), at(to.x, to.y));
        EXPECT_EQ(frameRect(), expected) << to.x << ", " << to.y;
    }

    // A frame given mirrored comes back with its centre, its angle and its size as shown.
    frame.setTransform(shown.size(), {0.4, 0.6}, 30, {-0.5, 0.25});
    DPoint centre, zoom;
    double angle = 0;
    frame.getTransform(centre, angle, zoom);
    EXPECT_EQ(std::tuple(centre, angle, zoom), std::tuple(DPoint{0.4, 0.6}, 30., DPoint{0.5, 0.25}));
}

TEST_F(Cropping, ADragTakesItsKindFromThePressAndKeepsItUntilTheFrameIsSetAnew) {
    // The frame changes under a pointer that rests on its right edge: the press finds itself inside and moves it.
    setFrame({100, 100, 300, 200});
    mouse.move(at(310, 150)); // entering the view refreshes the cursor at the display's pointer
    QCoreApplication::processEvents();
    mouse.move(at(300, 150));
    setFrame({100, 100, 400, 200});
    mouse.drag(at(300, 150), at(290, 150));
    EXPECT_EQ(frameRect(), IRect(90, 100, 390, 200)) << "a press on a changed frame";

    // The pointer comes back into the view: the resize goes on. The display's pointer is put inside the frame, where a
    // refresh that looked again would turn the resize into a move.
    setFrame({100, 100, 300, 200});
    mouse.warp(at(200, 150));
    mouse.press(at(300, 150));
    mouse.move(at(320, 150));
    frame.UpdateCursor(DataView::CursorRefresh);
    mouse.move(at(340, 150));
    mouse.release(at(340, 150));
    EXPECT_EQ(frameRect(), IRect(100, 100, 340, 200)) << "a refresh during a drag";

    // A frame set during a drag stays as it is set.
    mouse.press(at(340, 150));
    mouse.move(at(360, 150));
    setFrame({150, 120, 250, 180});
    mouse.move(at(380, 150));
    mouse.release(at(380, 150));
    EXPECT_EQ(frameRect(), IRect(150, 120, 250, 180)) << "a frame set during a drag";
}

TEST_F(Cropping, TheFrameIsDrawnInBlackAndWhiteOverAnyColour) {
    // Red and blue above the middle and green below it, where a line that inverts each channel on its own is green.
    PixelPlane purple = evenPlane(rgb, size, 200);
    const std::uint8_t green = 60;
    purple.channelReadWrite(Channel::Green)->fillRect(purple.rect(), &green);
    shown = panel.engine().source = purple;
    window.Reset();
    panel.execCropTool(&window, true);
    setFrame({100, 100, 300, 200});
    const IPoint first = at(120, 100), last = at(280, 100);
    const auto band = [&] { return pane->grab().toImage().copy(first.x, first.y - 3, last.x - first.x, 7); };
    ASSERT_TRUE(eventually([&] { return band().pixelColor(20, 3) != band().pixelColor(20, 0); })) << "Drawn";

    const QImage shot = band();
    int white = 0, black = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            const bool neutral = colour.red() == colour.green() && colour.green() == colour.blue();
            const bool picture = colour.red() == colour.blue() && colour.green() < colour.red(); // or shaded
            EXPECT_TRUE(neutral || picture) << x << ", " << y << ": " << colour.name().toStdString();
            white += colour == Qt::white;
            black += colour == Qt::black;
        }
    }
    EXPECT_GT(white, shot.width() / 4);
    EXPECT_GT(black, shot.width() / 4);
}

TEST_F(Cropping, RotatingTurnsTheFrameOnItsSideAndKeepsItInside) {
    start({420, 420});
    const auto turnTo = [&](double degrees, Qt::KeyboardModifiers modifiers = {}) {
        const IPoint way = rounded(DPoint{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * 230);
        mouse.with(modifiers).move(at(210, 210) + way);
        DPoint centre, zoom;
        double angle = 0;
        frame.getTransform(centre, angle, zoom);
        return angle;
    };
    setFrame({60, 110, 360, 310});
    mouse.press(at(440, 210));
    EXPECT_NEAR(turnTo(50), -40, 0.2);
    EXPECT_EQ(label(), "200 x 300");
    EXPECT_EQ(turnTo(13, Qt::AltModifier), 15);
    mouse.release(at(440, 210));

    setFrame({0, 0, 420, 420});
    mouse.press(at(440, 210));
    turnTo(45);
    EXPECT_EQ(label(), "297 x 297");
    turnTo(0);
    EXPECT_EQ(label(), "420 x 420");
    mouse.release(at(440, 210));
}

TEST_F(Cropping, ControlDrawsANewFrame) {
    const MouseDriver drawing = mouse.with(Qt::ControlModifier);
    const QWidget* controls = find<QWidget>("cropToolFrame");
    frame.setAspectFixed(2);
    const IRect before = frameRect();
    mouse.keyDown(Qt::Key_Control);
    drawing.click(at(50, 50));
    EXPECT_FALSE(controls->isEnabled());
    EXPECT_EQ(frameRect(), before);
    drawing.drag(at(10, 10), at(110, 110));
    EXPECT_EQ(frameRect(), IRect(10, 10, 110, 60));
    EXPECT_TRUE(controls->isEnabled());

    mouse.keyDown(Qt::Key_Control);
    drawing.press(at(200, 200));
    drawing.move(at(250, 250));
    window.SetTool(nullptr);
    drawing.release(at(250, 250));
    EXPECT_TRUE(controls->isEnabled());
    window.SetTool(&frame);
    mouse.drag(at(60, 35), at(70, 45));
    EXPECT_EQ(frameRect(), IRect(20, 20, 120, 70));
}

TEST_F(Cropping, TheViewScrollsWhileADragRestsBeyondIt) {
    start({1500, 300});
    window.SetImagePivot({750, 150});
    setFrame({700, 100, 800, 200});
    mouse.press(at(800, 150));
    mouse.move({pane->width() + 10, at(800, 150).y});
    EXPECT_LT(frameRect().right, 1200);
    EXPECT_TRUE(eventually([&] { return frameRect() == IRect(700, 100, 1500, 200); }));
    mouse.release({});
}

TEST_F(Cropping, ThePanelFixesTurnsAndFreesTheRatio) {
    enum { Free, Custom, Original, ThreeByFour = 8 };
    auto* turn = find<QAbstractButton>("btnAspRotate");
    start({3000, 2000});
    EXPECT_EQ(label(), "2850 x 1900");
    setFrame({1000, 500, 1300, 700});
    turn->click();
    EXPECT_EQ(label(), "200 x 300");
    choose(ThreeByFour);
    EXPECT_EQ(label(), "212 x 283");
    turn->click();
    EXPECT_EQ(label(), "283 x 212");
    choose(Original);
    EXPECT_EQ(label(), "300 x 200");
    choose(Custom);
    EXPECT_EQ(find<QDoubleSpinBox>("boxAspWidth")->value(), 9);
    turn->click();
    EXPECT_DOUBLE_EQ(panel.cropAspectVal(), 6. / 9);
    // A typed side takes effect as it is typed, before Enter.
    auto* height = find<QDoubleSpinBox>("boxAspHeight");
    height->selectAll();
    QTest::keyClicks(height, "3");
    EXPECT_DOUBLE_EQ(height->value(), 3);
    EXPECT_DOUBLE_EQ(panel.cropAspectVal(), 6. / 3);

    start(size);
    choose(ThreeByFour);
    find<QAbstractButton>("btnCropReset")->click();
    mouse.drag(at(400, 150), at(200, 150));
    EXPECT_EQ(frameRect(), IRect(0, 0, 200, 300));
}

TEST_F(Cropping, TheButtonsSpeakOnlyWhileCropping) {
    const QSignalSpy down(&panel, &CropToolUI::downTool);
    find<QAbstractButton>("btnCropOk")->click();
    EXPECT_EQ(down.count(), 1);
    bool apply = false;
    s_CropOption option;
    ASSERT_TRUE(panel.downCropTool(apply, option));
    find<QAbstractButton>("btnCropOk")->click();
    find<QAbstractButton>("btnCropCancel")->click();
    EXPECT_EQ(down.count(), 1);

    panel.execCropTool(&window, true);
    panel.execCropTool(&window, true);
    find<QAbstractButton>("btnCropCancel")->click();
    ASSERT_EQ(down.count(), 2);
    EXPECT_FALSE(down.last().first().toBool());

    for (const char* slot : {"my_btnCropOk_clicked()", "my_btnCropCancel_clicked()", "my_btnCropReset_clicked()",
                             "my_optCropUpdated()", "cropZoomChanged(QPointF)"})
        EXPECT_GE(panel.metaObject()->indexOfSlot(slot), 0) << slot;
    EXPECT_GE(frame.metaObject()->indexOfSlot("checkBorder()"), 0);
    EXPECT_EQ(find<QWidget>("cropLabel")->minimumHeight(), 18);
    EXPECT_EQ(find<QWidget>("btnAspRotate")->toolTip(), "");
    EXPECT_EQ(CropToolUI().findChild<QLabel*>("valueCropSize")->text(), "1000 x 1000") << "Before any start";
}

// The texts follow the application's language signal at once, and the toolkit's event after it sets none again.
TEST_F(Cropping, TakesTheApplicationsLanguageAtOnceAndOnce) {
    auto* reset = find<QAbstractButton>("btnCropReset");
    NiraxApplication::running()->switchLanguage("de");
    EXPECT_EQ(reset->text(), "Zurücksetzen");
    EXPECT_EQ(label(), "380 x 285") << "The frame's size stays";
    reset->setText("set once");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(reset->text(), "set once");
    NiraxApplication::running()->switchLanguage("en");
    EXPECT_EQ(reset->text(), "Reset");
}

TEST_F(Cropping, EveryStartShowsTheStartingSize) {
    EXPECT_EQ(label(), "380 x 285");
    setFrame({0, 0, 100, 100});
    bool apply = false;
    s_CropOption option;
    ASSERT_TRUE(panel.downCropTool(apply, option));
    start({800, 400});
    EXPECT_EQ(label(), "760 x 380");
}

TEST_F(Cropping, OnlyASoundNewCropIsApplied) {
    const auto finish = [&](bool apply) {
        s_CropOption option;
        bool done = false;
        const QString message = messageDuring([&] { done = panel.downCropTool(apply, option); });
        EXPECT_EQ(done, message.isEmpty());
        return !done ? message.left(9).toStdString() : apply ? "apply" : "leave";
    };
    EXPECT_EQ(finish(true), "apply");
    setFrame({10, 10, 13, 100});
    EXPECT_EQ(finish(true), "The frame") << "In the English texts";
    EXPECT_EQ(finish(false), "leave");
    setFrame({500, 10, 600, 100});
    EXPECT_EQ(finish(true), "Crop area");
    setFrame(IRect(size));
    EXPECT_EQ(finish(true), "leave");

    // Without pixels nothing is compared or checked: the caller's wish stands.
    panel.engine().source = PixelPlane();
    for (const bool wish : {true, false}) {
        panel.execCropTool(&window, true);
        EXPECT_EQ(label(), "0 x 0");
        EXPECT_EQ(finish(wish), wish ? "apply" : "leave");
    }
}

} // namespace
} // namespace Nirax::Test
