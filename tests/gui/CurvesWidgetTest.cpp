// The curves editor: what it draws and reports is the adjustment's own curve, and its edits keep the spline sound.

#include "gui/CurvesWidget.h"
#include "document/adjustments/LevelsCurves.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Nirax::GUI {
namespace {

TEST(CurvesWidget, ValuesAreThoseOfTheAdjustmentsCurve) {
    CurvesWidget editor;
    editor.SetActiveCurve(editor.AddCurve(Qt::black));
    const std::vector<PointT<float>> points{{0.1f, 0}, {0.4f, 0.7f}, {0.9f, 1}};
    editor.SetSplinePoints(0, points);
    DataStorage::CurvesParam param;
    param.points = points;
    for (float x : {0.0f, 0.1f, 0.25f, 0.5f, 0.77f, 1.0f})
        EXPECT_NEAR(editor.GetSplineValue(x), DataStorage::curveValue(param, x), 1e-6f) << x;
    editor.SetMode(0, CurvesWidget::PenMode);
    std::vector<float> samples;
    editor.GetCurvePoints(0, samples);
    ASSERT_EQ(samples.size(), 256u);
    EXPECT_NEAR(samples[128], DataStorage::curveValue(param, 128.0f / 255), 1e-3f);
}

// A free-hand curve takes the same edits of its control points, and keeps its drawing.
TEST(CurvesWidget, EditsKeepEndPointsApartAndRemovePointsOutsideTheSquare) {
    for (const int mode : {CurvesWidget::SplineMode, CurvesWidget::PenMode}) {
        SCOPED_TRACE(mode);
        CurvesWidget editor;
        editor.SetActiveCurve(editor.AddCurve(Qt::black));
        if (mode == CurvesWidget::PenMode)
            editor.SetCurvePoints(0, {0.2f, 0.9f, 0.4f});
        std::vector<float> drawn;
        editor.GetCurvePoints(0, drawn);
        QSignalSpy changed(&editor, &CurvesWidget::ChangedByMouse);
        editor.SetSplineValue(0.5f, 0.8f);
        EXPECT_EQ(editor.GetSplinePoints(0).size(), 3u);
        EXPECT_FLOAT_EQ(editor.ShiftFirstPoint(0.9f), 0.49f);
        EXPECT_FLOAT_EQ(editor.ShiftLastPoint(0.2f), 0.51f);
        EXPECT_FLOAT_EQ(editor.GetSplinePoints(0).back().x, 0.51f);
        editor.SetSplineValue(0.5f, 0.3f); // the same x: moved, not added
        EXPECT_FLOAT_EQ(editor.GetSplinePoints(0)[1].y, 0.3f);
        editor.SetSplineValue(0.5f, 1.5f);
        EXPECT_EQ(editor.GetSplinePoints(0).size(), 2u);
        editor.SetSplineValue(0.49f, -1); // the last two points stay
        EXPECT_EQ(editor.GetSplinePoints(0).size(), 2u);
        EXPECT_EQ(changed.count(), 5) << "a point kept reports nothing";
        EXPECT_EQ(changed.first().first().toInt(), 0);
        editor.SetSplinePoints(0, editor.GetSplinePoints(0)); // the same points: no change to report
        EXPECT_EQ(changed.count(), 5);
        editor.SetSplinePoints(0, {{0.2f, 0.1f}, {0.8f, 0.9f}});
        EXPECT_EQ(changed.count(), 6);

        // Of three, an end point dragged out of the box goes.
        editor.SetSplineValue(0.5f, 0.4f);
        editor.SetSplineValue(0.2f, 1.5f);
        ASSERT_EQ(editor.GetSplinePoints(0).size(), 2u);
        EXPECT_FLOAT_EQ(editor.GetSplinePoints(0).front().x, 0.5f);
        EXPECT_EQ(changed.count(), 8);

        std::vector<float> after;
        editor.GetCurvePoints(0, after);
        EXPECT_EQ(editor.Mode(0), mode);
        if (mode == CurvesWidget::PenMode) {
            EXPECT_EQ(after, drawn);
        }
    }
}

TEST(CurvesWidget, APressAddsAPointAndPenDrawingSetsSamples) {
    CurvesWidget editor;
    editor.resize(258, 258);
    editor.SetActiveCurve(editor.AddCurve(Qt::black));
    QTest::mousePress(&editor, Qt::LeftButton, {}, QPoint(129, 60));
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, QPoint(129, 60));
    const auto points = editor.GetSplinePoints(0);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].x, 0.5f, 0.01f);
    EXPECT_NEAR(points[1].y, 0.77f, 0.01f);
    editor.SetMode(0, CurvesWidget::PenMode);
    QTest::mousePress(&editor, Qt::LeftButton, {}, QPoint(20, 250));
    QTest::mouseMove(&editor, QPoint(60, 250));
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, QPoint(60, 250));
    std::vector<float> samples;
    editor.GetCurvePoints(0, samples);
    EXPECT_LT(samples[40], 0.05f);
    EXPECT_GT(samples[200], 0.5f);
}

} // namespace
} // namespace Nirax::GUI
