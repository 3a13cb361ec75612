#include "gui/CurvesWidget.h"

#include "document/adjustments/LevelsCurves.h"
#include "document/adjustments/ToneTables.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Nirax::GUI {

namespace {

constexpr float minimumGap = 0.01f; // between an end point and its neighbour
constexpr float gridStep = 1.0f / 256;
constexpr float grabRadius = 6; // pixels

float unit(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

} // namespace

CurvesWidget::CurvesWidget(QWidget* parent) : QFrame(parent) {
    setMinimumSize(64, 64);
    setMouseTracking(false);
}

int CurvesWidget::AddCurve(const QColor& color, bool makeActive) {
    Curve curve;
    curve.color = color;
    m_curves.push_back(curve);
    if (makeActive)
        m_active = int(m_curves.size()) - 1;
    update();
    return int(m_curves.size()) - 1;
}

std::vector<float> CurvesWidget::table(const Curve& curve) const {
    // The very table the adjustment applies, so the editor shows what the picture gets.
    DataStorage::CurvesParam param;
    param.splineMode = curve.mode == SplineMode;
    param.points = curve.points;
    param.curve = curve.samples;
    if (param.isIdentity())
        return {0.0f, 1.0f};
    if (param.splineMode)
        return DataStorage::splineTable<float>(curve.points);
    return curve.samples;
}

void CurvesWidget::SetMode(int curve, int mode) {
    if (curve < 0 || curve >= CurveCount() || m_curves[std::size_t(curve)].mode == mode)
        return;
    Curve& c = m_curves[std::size_t(curve)];
    if (mode == PenMode) {
        const std::vector<float> values = table(c);
        c.samples.resize(penSamples);
        for (int i = 0; i < penSamples; ++i)
            c.samples[std::size_t(i)] = Document::Detail::interpolate(values, float(i) / (penSamples - 1));
    } else {
        // Back to a spline through every 32nd sample.
        c.points.clear();
        for (int i = 0; i < penSamples; i += 32)
            c.points.push_back({float(i) / (penSamples - 1), unit(c.samples[std::size_t(i)])});
        c.points.push_back({1, unit(c.samples.back())});
    }
    c.mode = mode;
    update();
}

int CurvesWidget::Mode(int curve) const {
    return curve >= 0 && curve < CurveCount() ? m_curves[std::size_t(curve)].mode : SplineMode;
}

void CurvesWidget::SetSplinePoints(int curve, const std::vector<PointT<float>>& points) {
    if (curve < 0 || curve >= CurveCount())
        return;
    std::vector<PointT<float>> next;
    next.reserve(points.size());
    for (const PointT<float>& p : points)
        next.push_back({unit(p.x), unit(p.y)});
    std::sort(next.begin(), next.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    if (next.size() < 2)
        next = {{0, 0}, {1, 1}};
    std::vector<PointT<float>>& own = m_curves[std::size_t(curve)].points;
    const auto near = [](const PointT<float>& a, const PointT<float>& b) {
        return std::fabs(a.x - b.x) <= 1e-6f && std::fabs(a.y - b.y) <= 1e-6f;
    };
    if (std::equal(own.begin(), own.end(), next.begin(), next.end(), near))
        return;
    own = std::move(next);
    changed(curve);
}

std::vector<PointT<float>> CurvesWidget::GetSplinePoints(int curve) const {
    return curve >= 0 && curve < CurveCount() ? m_curves[std::size_t(curve)].points : std::vector<PointT<float>>();
}

void CurvesWidget::SetCurvePoints(int curve, const std::vector<float>& samples) {
    if (curve < 0 || curve >= CurveCount())
        return;
    Curve& c = m_curves[std::size_t(curve)];
    c.samples.resize(penSamples);
    for (int i = 0; i < penSamples; ++i) {
        const float x = float(i) / (penSamples - 1);
        c.samples[std::size_t(i)] = samples.size() < 2 ? x : unit(Document::Detail::interpolate(samples, x));
    }
    c.mode = PenMode;
    changed(curve);
}

void CurvesWidget::GetCurvePoints(int curve, std::vector<float>& samples) const {
    samples.clear();
    if (curve < 0 || curve >= CurveCount())
        return;
    const Curve& c = m_curves[std::size_t(curve)];
    if (c.samples.size() == penSamples) {
        samples = c.samples;
        return;
    }
    const std::vector<float> values = table(c);
    samples.resize(penSamples);
    for (int i = 0; i < penSamples; ++i)
        samples[std::size_t(i)] = Document::Detail::interpolate(values, float(i) / (penSamples - 1));
}

void CurvesWidget::SetVisible(int curve, bool visible) {
    if (curve >= 0 && curve < CurveCount()) {
        m_curves[std::size_t(curve)].visible = visible;
        update();
    }
}

bool CurvesWidget::IsVisible(int curve) const {
    return curve >= 0 && curve < CurveCount() && m_curves[std::size_t(curve)].visible;
}

void CurvesWidget::SetActiveCurve(int curve) {
    m_active = curve >= 0 && curve < CurveCount() ? curve : -1;
    update();
}

float CurvesWidget::ShiftFirstPoint(float x) {
    if (m_active < 0)
        return x;
    std::vector<PointT<float>>& points = m_curves[std::size_t(m_active)].points;
    x = std::min(unit(x), points[1].x - minimumGap);
    x = std::max(x, 0.0f);
    points.front().x = x;
    changed(m_active);
    return x;
}

float CurvesWidget::ShiftLastPoint(float x) {
    if (m_active < 0)
        return x;
    std::vector<PointT<float>>& points = m_curves[std::size_t(m_active)].points;
    x = std::max(unit(x), points[points.size() - 2].x + minimumGap);
    x = std::min(x, 1.0f);
    points.back().x = x;
    changed(m_active);
    return x;
}

void CurvesWidget::Smooth(int curve) {
    if (curve < 0 || curve >= CurveCount() || Mode(curve) != PenMode)
        return;
    std::vector<float>& s = m_curves[std::size_t(curve)].samples;
    const std::vector<float> before = s;
    for (std::size_t i = 1; i + 1 < s.size(); ++i)
        s[i] = (before[i - 1] + 2 * before[i] + before[i + 1]) / 4;
    changed(curve);
}

float CurvesWidget::GetSplineValue(float x) const {
    if (m_active < 0)
        return unit(x);
    return Document::Detail::interpolate(table(m_curves[std::size_t(m_active)]), unit(x));
}

void CurvesWidget::SetSplineValue(float x, float y) {
    if (m_active < 0)
        return;
    std::vector<PointT<float>>& points = m_curves[std::size_t(m_active)].points;
    x = unit(x);
    const auto same =
        std::find_if(points.begin(), points.end(), [x](const auto& p) { return std::fabs(p.x - x) <= gridStep; });
    const bool outside = std::isnan(y) || y < 0 || y > 1;
    if (outside) {
        // Any point goes, an end point too, but a curve keeps two: one point alone is no curve.
        if (same == points.end() || points.size() <= 2)
            return;
        points.erase(same);
    } else if (same != points.end()) {
        if (std::fabs(same->y - y) <= gridStep)
            return;
        same->y = y;
    } else {
        points.insert(std::find_if(points.begin(), points.end(), [x](const auto& p) { return p.x > x; }), {x, y});
    }
    changed(m_active);
}

void CurvesWidget::SetBackgroundPixmap(const QPixmap& pixmap) {
    m_background = pixmap;
    update();
}

void CurvesWidget::changed(int curve) {
    update();
    emit ChangedByMouse(curve);
}

QRectF CurvesWidget::box() const {
    return QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5);
}

PointT<float> CurvesWidget::toCurve(const QPointF& p) const {
    const QRectF r = box();
    return {float((p.x() - r.left()) / r.width()), float((r.bottom() - p.y()) / r.height())};
}

QPointF CurvesWidget::toWidget(float x, float y) const {
    const QRectF r = box();
    return {r.left() + double(x) * r.width(), r.bottom() - double(y) * r.height()};
}

void CurvesWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRectF r = box();
    painter.fillRect(r, palette().base());
    if (!m_background.isNull())
        painter.drawPixmap(r.toRect(), m_background);
    painter.setPen(QPen(palette().color(QPalette::Mid), 0, Qt::DotLine));
    for (int i = 1; i < 4; ++i) {
        painter.drawLine(toWidget(float(i) / 4, 0), toWidget(float(i) / 4, 1));
        painter.drawLine(toWidget(0, float(i) / 4), toWidget(1, float(i) / 4));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const int columns = std::max(2, int(r.width()));
    for (int i = 0; i < CurveCount(); ++i) {
        const Curve& c = m_curves[std::size_t(i)];
        if (!c.visible && i != m_active)
            continue;
        const std::vector<float> values = table(c);
        QPainterPath path;
        for (int k = 0; k <= columns; ++k) {
            const float x = float(k) / float(columns);
            const QPointF p = toWidget(x, unit(Document::Detail::interpolate(values, x)));
            k == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        // Black curves take the text colour, which is black in light themes and stays visible in dark ones.
        const QColor color = c.color == QColor(Qt::black) ? palette().color(QPalette::Text) : c.color;
        painter.setPen(QPen(color, i == m_active ? 1.5 : 1));
        painter.drawPath(path);
        if (i != m_active || c.mode != SplineMode)
            continue;
        painter.setBrush(color);
        for (const PointT<float>& p : c.points) {
            const QPointF at = toWidget(p.x, p.y);
            if (m_figure == 2)
                painter.drawRect(QRectF(at.x() - 2.5, at.y() - 2.5, 5, 5));
            else
                painter.drawEllipse(at, 3, 3);
        }
        painter.setBrush(Qt::NoBrush);
    }
}

void CurvesWidget::mousePressEvent(QMouseEvent* event) {
    if (m_active < 0 || event->button() != Qt::LeftButton)
        return;
    Curve& c = m_curves[std::size_t(m_active)];
    const PointT<float> at = toCurve(event->position());
    if (c.mode == PenMode) {
        m_drawing = true;
        m_last = at;
        mouseMoveEvent(event);
        return;
    }
    m_dragged = -1;
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        const QPointF p = toWidget(c.points[i].x, c.points[i].y);
        if (std::hypot(p.x() - event->position().x(), p.y() - event->position().y()) <= grabRadius)
            m_dragged = int(i);
    }
    if (m_dragged < 0) {
        const float x = unit(at.x);
        SetSplineValue(x, unit(at.y));
        const auto found =
            std::find_if(c.points.begin(), c.points.end(), [x](const auto& p) { return std::fabs(p.x - x) < 1e-6f; });
        m_dragged = found == c.points.end() ? -1 : int(found - c.points.begin());
    }
}

void CurvesWidget::mouseMoveEvent(QMouseEvent* event) {
    if (m_active < 0)
        return;
    Curve& c = m_curves[std::size_t(m_active)];
    const PointT<float> at = toCurve(event->position());
    if (m_drawing) {
        // Every sample between the last position and this one follows the line between them.
        const int from = int(std::lround(unit(std::min(m_last.x, at.x)) * (penSamples - 1)));
        const int to = int(std::lround(unit(std::max(m_last.x, at.x)) * (penSamples - 1)));
        for (int i = from; i <= to; ++i) {
            const float t = to == from ? 1.0f : float(i - from) / float(to - from);
            const float y = m_last.x <= at.x ? m_last.y + (at.y - m_last.y) * t : at.y + (m_last.y - at.y) * t;
            c.samples[std::size_t(i)] = unit(y);
        }
        m_last = at;
        changed(m_active);
        return;
    }
    if (m_dragged < 0 || std::size_t(m_dragged) >= c.points.size())
        return;
    std::vector<PointT<float>>& points = c.points;
    const std::size_t i = std::size_t(m_dragged);
    const bool end = i == 0 || i + 1 == points.size();
    // An inner point dragged out of the box goes.
    if (!end && (at.y < -0.05f || at.y > 1.05f || at.x < -0.05f || at.x > 1.05f)) {
        points.erase(points.begin() + std::ptrdiff_t(i));
        m_dragged = -1;
        changed(m_active);
        return;
    }
    const float low = i > 0 ? points[i - 1].x + minimumGap : 0.0f;
    const float high = i + 1 < points.size() ? points[i + 1].x - minimumGap : 1.0f;
    points[i] = {std::clamp(unit(at.x), low, std::max(low, high)), unit(at.y)};
    changed(m_active);
}

void CurvesWidget::mouseReleaseEvent(QMouseEvent*) {
    m_dragged = -1;
    m_drawing = false;
}

} // namespace Nirax::GUI
