#include "gpu/XFormState.h"
#include "ViewportFixture.h"

#include <gtest/gtest.h>

namespace Nirax::GPU {
namespace {

using Document::XFormUtils::sXFromState;
using Viewport = ViewportFixture;

TEST_F(Viewport, TransformStatesConvertBetweenScreenImageAndContents) {
    connect(solidPlane({400, 200}, 0));
    viewport.FitRect2Viewport({0, 0, 200, 50}, false); // two screen pixels an image pixel
    sXFromState state;
    state.Set(&viewport, IPoint{10, 20}, ISize{100, 50});
    sXFromState same;
    same.Set(state);
    EXPECT_TRUE(same == state);
    same.Set(nullptr, state.transform);
    EXPECT_FALSE(same == state);

    for (const DPoint contents : {DPoint{0, 0}, DPoint{37.5, 12}}) {
        const DPoint screen = state.ContentsToScreen(contents);
        const DPoint back = state.ScreenToContents(screen);
        EXPECT_NEAR(back.x, contents.x, 1e-9);
        EXPECT_NEAR(back.y, contents.y, 1e-9);
        const DPoint image = state.ScreenToImage(screen);
        EXPECT_NEAR(image.x, contents.x + 10, 1e-9);
        EXPECT_NEAR(image.y, contents.y + 20, 1e-9);
    }
    EXPECT_EQ(state.ScreenToContents(state.ContentsToScreen(IPoint{4, 6})), IPoint(4, 6));
}

} // namespace
} // namespace Nirax::GPU
