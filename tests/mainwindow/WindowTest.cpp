#include "WindowFixture.h"

#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"

#include <QElapsedTimer>

namespace Nirax::Test {
namespace {

using Window = WindowFixture;

std::uint64_t framesIn(const GPU::FastViewport& viewport, int milliseconds) {
    const std::uint64_t before = viewport.FramesDrawn();
    QTest::qWait(milliseconds);
    return viewport.FramesDrawn() - before;
}

TEST_F(Window, AnIdleWindowDrawsNothingAndWakesAtTheNextInput) {
    open(writeFile(testPicture({640, 480}), "picture.png"));
    const GPU::FastViewport& viewport = *window->findChild<DataView::ImageWindow*>()->MasterViewport();
    ASSERT_TRUE(viewport.IsValidGPU());

    // The frame's ants march while the user works, and rest once they have been left alone for a while.
    EXPECT_GT(framesIn(viewport, 500), 2U);
    EXPECT_TRUE(eventually([&] { return framesIn(viewport, 1000) == 0; }));
    EXPECT_EQ(framesIn(viewport, 1000), 0U);

    QTest::mouseMove(window->findChild<DataView::ImageWindow*>(), {200, 200});
    EXPECT_GT(framesIn(viewport, 500), 2U);
}

} // namespace
} // namespace Nirax::Test
