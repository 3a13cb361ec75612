#include "tools/brushes/SmudgeTool.h"

#include "base/GeometryRounding.h"
#include "dataview/ImageWindow.h"

namespace Nirax {

constexpr int largestSmudge = 300;
constexpr int smudgeStrength = 50;

SmudgeTool::SmudgeTool() : BrushTool(largestSmudge, smudgeStrength) {}

SmudgeTool::~SmudgeTool() {
    shutDown();
}

void SmudgeTool::OnDisconnectImageWindow() {
    BrushTool::OnDisconnectImageWindow();
    m_smudger.reset();
}

void SmudgeTool::TransactionBegin() {
    BrushTool::TransactionBegin();
    m_strokeSize = shape().brushSize;
    Smudger::prepare(m_smudger, sourcePlane, maskBuilder, m_strokeSize);
    // A stroke whose first dab misses the picture starts from its own first segment, not from where the last one
    // rested.
    m_restingPixel.reset();
}

namespace {

/// The pixels that a brush of `size` may touch between two points.
template <class Real>
IRect reachOf(PointT<Real> a, PointT<Real> b, int size) {
    const Real radius = Real(size) / 2;
    const auto [left, right] = std::minmax(a.x, b.x);
    const auto [top, bottom] = std::minmax(a.y, b.y);
    return {truncateTo(left - radius), truncateTo(top - radius), truncateTo(right + radius + 1),
            truncateTo(bottom + radius + 1)};
}

} // namespace

// A segment is taken in single precision, and one that runs along an axis is a hair wide across it.
SmudgeTool::Segment SmudgeTool::segmentOf(DPoint a, DPoint b, int size) {
    constexpr float hair = 0.00001f;
    const PointT<float> from = a.as<float>();
    PointT<float> to = b.as<float>();
    if (to.x == from.x)
        to.x += hair;
    if (to.y == from.y)
        to.y += hair;
    return {truncated(from), truncated(to), reachOf(from, to, size)};
}

void SmudgeTool::DrawOne(const NodeInfo& node) {
    const IRect bounds = sourcePlane.rect() & reachOf(node.point, node.point, m_strokeSize);
    if (node.kind != NodeInfo::Begin || !m_smudger || bounds.isEmpty())
        return;
    m_restingPixel = truncated(node.point);
    m_smudger->pickUp(workPlane, *m_restingPixel, bounds);
}

void SmudgeTool::DrawPair(const NodeInfo& previous, const NodeInfo& node) {
    const Segment segment = segmentOf(previous.point, node.point, m_strokeSize);
    const IPoint start = std::exchange(m_restingPixel, {}).value_or(segment.from);
    const IRect bounds = sourcePlane.rect() & segment.reach;
    if (previous.point == node.point || !m_smudger || bounds.isEmpty())
        return;
    if (start == segment.to) {
        m_restingPixel = segment.to;
        return;
    }
    m_smudger->drag(workPlane, start, segment.to, bounds, roundTo(strength() * 100));
    dirtyRegion.Include(bounds.aligned(DataStorage::tileSide) & workPlane.rect());
}

BrushPopup* SmudgeTool::MakeContextUI() {
    const BrushSetting strength = strengthSetting(QT_TRANSLATE_NOOP3("Brushes", "Strength, %", "SmudgeTool"),
                                                  {QT_TRANSLATE_NOOP("Brushes", "SmudgeTool_HINT_Strength")});
    return new BrushPopup({sizeSetting(), hardnessSetting(BrushSetting::onRelease), strength}, {}, GetImageWindow());
}

} // namespace Nirax
