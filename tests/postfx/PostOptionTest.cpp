#include "postfx/PostArtOption.h"

#include <gtest/gtest.h>

namespace {

TEST(PostArtOption, EqualityIgnoresWhatCannotShow) {
    using Option = PostArtOption;
    using Edit = void (*)(Option&);
    const Edit nothingOn = [](Option&) {};
    const Edit text = [](Option& o) { o.sign.isApply = true; };
    const Edit picture = [](Option& o) { o.sign.isApply = o.sign.isImage = true; };
    const Edit canvas = [](Option& o) { o.surf.isApply = true; };
    const Edit strokes = [](Option& o) { o.frame.isApply = true, o.frame.style = PostFrameOption::Strokes; };
    const Edit erasing = [](Option& o) {
        o.frame.isApply = o.frame.strokes.transparent = true;
        o.frame.style = PostFrameOption::Strokes;
    };
    const Edit noVignette = [](Option& o) {
        o.frame.isApply = true;
        o.frame.style = PostFrameOption::Vintage;
        o.frame.vintage.amount = 0;
    };
    const Edit noStyle = [](Option& o) { o.frame.isApply = true, o.frame.style = PostFrameOption::NoStyle; };

    const std::tuple<Edit, Edit, bool> cases[] = {
        {nothingOn,
         [](Option& o) {
             o.order = {3, 2, 1};
         },
         true},
        {nothingOn, canvas, false},
        {text,
         [](Option& o) {
             o.order = {3, 2, 1};
         },
         false},
        {text, [](Option& o) { o.sign.image.url = "other"; }, true},
        {picture, [](Option& o) { o.sign.image.url = "other"; }, false},
        {picture, [](Option& o) { o.sign.font.bold = true; }, true},
        {canvas, [](Option& o) { o.surf.lightX += 1e-13; }, true},
        {canvas, [](Option& o) { o.surf.lightY += 1e-9; }, false},
        {strokes, [](Option& o) { o.frame.strokes.color = Qt::red; }, false},
        {strokes, [](Option& o) { o.frame.classic.width = 1; }, true},
        {erasing, [](Option& o) { o.frame.strokes.color = Qt::red; }, true},
        {noVignette, [](Option& o) { o.frame.vintage.feather = 1; }, true},
        {noStyle, nothingOn, false},
    };
    for (int row = 0; const auto& [setUp, change, equal] : cases) {
        Option before;
        setUp(before);
        Option after = before;
        change(after);
        EXPECT_EQ(before == after, equal) << "row " << row++;
    }
}

TEST(PostFrameOption, TheSunConvertsBetweenAnglesAndAPoint) {
    s_FramePartout partout = PostFrameOption().partout;
    EXPECT_NEAR(partout.getSunPoint().x(), -0.353553, 1e-6);
    EXPECT_NEAR(partout.getSunPoint().y(), -0.612372, 1e-6);

    const std::tuple<QPointF, int, int> cases[] = {
        {partout.getSunPoint(), -30, 45}, {{0, 0}, 90, 90}, {{2, 0}, 90, 0}, {{0, -1}, 0, 0}};
    for (const auto& [point, azimuth, altitude] : cases) {
        partout.setSunPoint(point);
        EXPECT_EQ(std::pair(partout.sunAzimuth, partout.sunAltitude), std::pair(azimuth, altitude));
    }
}

} // namespace
