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

/// The pixels of the picture that the brush may touch between two points.
template <class Real>
IRect SmudgeTool::reachOf(PointT<Real> a, PointT<Real> b) const {
    const Real radius = Real(m_strokeSize) / 2;
    const auto [left, right] = std::minmax(a.x, b.x);
    const auto [top, bottom] = std::minmax(a.y, b.y);
    return sourcePlane.rect()
           & IRect(truncateTo(left - radius), truncateTo(top - radius), truncateTo(right + radius + 1),
                   truncateTo(bottom + radius + 1));
}

void SmudgeTool::DrawOne(const NodeInfo& node) {
    const IRect bounds = reachOf(node.point, node.point);
    if (node.kind != NodeInfo::Begin || !m_smudger || bounds.isEmpty())
        return;
    m_restingPixel = truncated(node.point);
    m_smudger->pickUp(workPlane, *m_restingPixel, bounds);
}

void SmudgeTool::DrawPair(const NodeInfo& previous, const NodeInfo& node) {
    const IPoint start = std::exchange(m_restingPixel, {}).value_or(truncated(previous.point));
    const IPoint end = truncated(node.point);
    const IRect bounds = reachOf(previous.point.as<float>(), node.point.as<float>());
    if (previous.point == node.point || !m_smudger || bounds.isEmpty())
        return;
    if (start == end) {
        m_restingPixel = end;
        return;
    }
    m_smudger->drag(workPlane, start, end, bounds, roundTo(strength() * 100));
    dirtyRegion.Include(bounds.aligned(DataStorage::tileSide) & workPlane.rect());
}

BrushPopup* SmudgeTool::MakeContextUI() {
    const BrushSetting strength = strengthSetting(QT_TRANSLATE_NOOP3("Brushes", "Strength, %", "SmudgeTool"),
                                                  {QT_TRANSLATE_NOOP("Brushes", "SmudgeTool_HINT_Strength")});
    return new BrushPopup({sizeSetting(), hardnessSetting(BrushSetting::onRelease), strength}, {}, GetImageWindow());
}

} // namespace Nirax
