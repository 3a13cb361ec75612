// The curves editor: one curve per channel over a background picture, each a spline through control points (mode 0)
// or a sampled free-hand curve (mode 1). The active curve is edited with the mouse: in spline mode a press on a
// point takes it and a press elsewhere adds one, a point dragged out of the box goes; in free-hand mode the mouse
// draws. Curves are drawn from the tables the adjustment itself builds. GUI thread only.
#pragma once

#include "base/Geometry.h"

#include <QColor>
#include <QFrame>
#include <QPixmap>

#include <vector>

namespace Nirax::GUI {

class CurvesWidget : public QFrame {
    Q_OBJECT

public:
    enum eMode : int { SplineMode = 0, PenMode = 1 };
    static constexpr int penSamples = 256;

    explicit CurvesWidget(QWidget* parent = nullptr);

    /// A straight spline curve; its index is returned.
    int AddCurve(const QColor& color, bool makeActive = false);
    int CurveCount() const { return int(m_curves.size()); }
    /// 1 round points, 2 small squares.
    void SetPointFigure(int figure) {
        m_figure = figure;
        update();
    }
    /// A curve switched to free-hand mode is sampled from its spline, and back through a few of its samples. Unlike
    /// the setters below, which report a change by ChangedByMouse(), it reports nothing.
    void SetMode(int curve, int mode);
    int Mode(int curve) const;
    void SetSplinePoints(int curve, const std::vector<PointT<float>>& points);
    std::vector<PointT<float>> GetSplinePoints(int curve) const;
    /// Loads sampled values (0..1, resampled linearly) and makes the curve free-hand.
    void SetCurvePoints(int curve, const std::vector<float>& samples);
    /// The free-hand samples, penSamples of them, into `samples`; none for a curve that does not exist.
    void GetCurvePoints(int curve, std::vector<float>& samples) const;
    void SetVisible(int curve, bool visible);
    bool IsVisible(int curve) const;
    void SetActiveCurve(int curve);
    int ActiveCurve() const { return m_active; }
    /// Move the active curve's first or last point to x, at least 0.01 from its neighbour; the x applied. This and
    /// SetSplineValue() edit the control points in either mode: a free-hand curve keeps its drawn samples, which are
    /// what it shows and applies.
    float ShiftFirstPoint(float x);
    float ShiftLastPoint(float x);
    /// Smooths a free-hand curve; splines are left alone.
    void Smooth(int curve);
    /// The active curve's value at x.
    float GetSplineValue(float x) const;
    /// Puts a control point on the active curve at (x, y), moving one within a grid step (1/256) of x instead; y
    /// outside 0..1 removes that one unless only two are left.
    void SetSplineValue(float x, float y);
    void SetBackgroundPixmap(const QPixmap& pixmap);

    QSize sizeHint() const override { return {256, 256}; }

signals:
    /// A curve changed through the mouse or one of the editing calls.
    void ChangedByMouse(int curve);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Curve {
        QColor color;
        int mode = SplineMode;
        std::vector<PointT<float>> points{{0, 0}, {1, 1}};
        std::vector<float> samples;
        bool visible = true;
    };

    QRectF box() const;
    PointT<float> toCurve(const QPointF& p) const;
    QPointF toWidget(float x, float y) const;
    std::vector<float> table(const Curve& curve) const;
    void changed(int curve);

    std::vector<Curve> m_curves;
    int m_active = -1;
    int m_figure = 1;
    int m_dragged = -1;
    bool m_drawing = false;
    PointT<float> m_last;
    QPixmap m_background;
};

} // namespace Nirax::GUI
