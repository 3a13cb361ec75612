#include "document/DocXForm.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Nirax;
using namespace Nirax::Document;

namespace {

void expectNear(const DPoint& a, const DPoint& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST(DocXForm, SetPlacesContentsAndFlipMirrorsAboutThePivot) {
    sDocXForm transform;
    EXPECT_TRUE(transform.IsEmpty());
    expectNear(transform.PivotInImage(), {});
    transform.Inverse();
    EXPECT_TRUE(transform == sDocXForm());

    transform.Set({10, 20}, {100, 50});
    EXPECT_FALSE(transform.IsEmpty());
    expectNear(transform.contentsPivot, {50, 25});
    expectNear(transform.imagePivot, {60, 45});
    expectNear(transform.ContentsToImage(DPoint{0, 0}), {10, 20});
    transform.Flip(true);
    expectNear(transform.ContentsToImage(DPoint{0, 0}), {110, 20});

    sDocXForm zero;
    zero.Set({0, 0}, {0, 0});
    EXPECT_FALSE(zero.IsEmpty());
    EXPECT_EQ(zero.contents, IRect(0, 0, 0, 0));
}

TEST(DocXForm, RotationKeepsTheBoundingBoxAtTheOrigin) {
    sDocXForm transform;
    transform.rotation = 90;
    transform.ContentsResize({0, 0}, {100, 50});
    expectNear(transform.contentsPivot, {50, 25});
    expectNear(transform.PivotInImage(), {25, 50}, 1e-4);
    expectNear(transform.InImageOffsetLT(), {0, 0}, 1e-4);
    const DRect box = transform.ContentsToImage(DRect(0, 0, 100, 50));
    EXPECT_NEAR(box.left, 0, 1e-4);
    EXPECT_NEAR(box.top, 0, 1e-4);
    EXPECT_NEAR(box.right, 50, 1e-4);

    // Moving the pivot moves nothing else.
    const DPoint before = transform.ContentsToImage(DPoint{7, 3});
    transform.ChangePivot({10, 10});
    expectNear(transform.ContentsToImage(DPoint{7, 3}), before, 1e-9);

    sDocXForm tiny;
    tiny.rotation = 5e-7f;
    tiny.Set({0, 0}, {10, 10});
    tiny.rotation = 5e-7f;
    tiny.UpdateMatrices();
    EXPECT_EQ(tiny.forward, DAffineTransform::translation(0, 0));
}

TEST(DocXForm, IntegerPointsTruncateTowardZero) {
    sDocXForm transform;
    transform.Set({0, 0}, {10, 10});
    transform.inverse = DAffineTransform::translation(-0.7, 2.9);
    EXPECT_EQ(transform.ImageToContents(IPoint{0, 0}), IPoint(0, 2));
    expectNear(ShearSidesToAngles({10, 0}, {100, 10}), {45, 0});
    expectNear(ShearSidesToAngles({10, 0}, {0, 10}), {0, 0});
    expectNear(ShearAnglesToSides({45, 0}, {100, 10}), {10, 0}, 1e-9);
}

TEST(DocXForm, ADegenerateChangeLeavesUsableMatrices) {
    sDocXForm transform;
    transform.Set({0, 0}, {100, 50});
    const DAffineTransform forward = transform.forward, inverse = transform.inverse;
    transform.scale = {0, 1};
    transform.UpdateMatrices();
    EXPECT_EQ(transform.forward, forward);
    EXPECT_EQ(transform.inverse, inverse);
    transform.Inverse(); // 1 / 0 is not taken
    EXPECT_EQ(transform.scale.x, 0);
    for (const DPoint p : {transform.ShearToAngles(), transform.AnglesToShear({30, 30}), transform.PivotInImage()}) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    sDocXForm sideless;
    sideless.Set({0, 0}, {0, 50});
    sideless.shear = {0.5, 0};
    EXPECT_EQ(sideless.AnglesToShear({10, 10}), sideless.shear);
}

} // namespace
