// A viewport on screen, and the pyramids that a test connects to it.
#pragma once

#include "gpu/ClipperItem.h"
#include "shared/Scene.h"
#include "support/Waiting.h"

#include <QTest>
#include <gtest/gtest.h>

#include <list>

namespace Nirax::GPU {

using DataView::DrawEffect;
using Test::comesOnScreen;

inline testing::AssertionResult isNear(QRgb actual, QRgb expected, int tolerance = 1) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(int(actual >> shift & 255) - int(expected >> shift & 255)) > tolerance)
            return testing::AssertionFailure()
                   << qPrintable(QString("%1 is not %2").arg(actual, 0, 16).arg(expected, 0, 16));
    }
    return testing::AssertionSuccess();
}

class ViewportFixture : public testing::Test {
protected:
    void SetUp() override {
        viewport.resize(400, 300);
        viewport.show();
        ASSERT_TRUE(comesOnScreen(&viewport));
        ASSERT_TRUE(viewport.IsValidGPU());
    }

    DataStorage::DataPyramid* connect(const DataStorage::PixelPlane& plane, DrawEffect effect = DrawEffect::MainPlane,
                                      float opacity = 1, DPoint offset = {}) {
        viewport.Connect(&pyramids.emplace_back(plane), offset, effect, opacity);
        return &pyramids.back();
    }

    QImage frame() { return settledFrame(viewport); }
    QRgb pixel(int x, int y) { return frame().pixel(x, y); }

    // In this order, so that the viewport goes first.
    std::list<DataStorage::DataPyramid> pyramids;
    ClipperItem clipper;
    Decoration decoration;
    FastViewport viewport;
};

} // namespace Nirax::GPU
