#include "tools/brushes/MaskingTool.h"

namespace Nirax {

constexpr int largestMaskingBrush = 1000;

MaskingTool::MaskingTool(int strengthPercent)
    : BrushTool(largestMaskingBrush, strengthPercent), m_defaultStrength(strengthPercent) {}

void MaskingTool::OnDisconnectImageWindow() {
    BrushTool::OnDisconnectImageWindow();
    m_stroke.reset({});
}

void MaskingTool::setDefaults() {
    setBrushSize(BrushShape().brushSize);
    setInnerSize(BrushShape().innerSize);
    setStrength(m_defaultStrength);
    showSettings();
}

void MaskingTool::TransactionBegin() {
    BrushTool::TransactionBegin();
    m_stroke.reset(sourcePlane.size());
}

void MaskingTool::DrawOne(const NodeInfo& node) {
    if (node.kind == NodeInfo::Begin)
        m_stroke.step1_makeMaskTrack(node.point.as<float>());
}

void MaskingTool::DrawPair(const NodeInfo& previous, const NodeInfo& node) {
    m_stroke.step1_makeMaskTrack(previous.point.as<float>(), node.point.as<float>(), spacing(),
                                 [this] { return IsEnabledJobContext(); });
}

// The blend covers the whole box of the tiles just reached, so that a strength or a source changed during the stroke
// also reaches the earlier parts of the stroke inside it.
void MaskingTool::Apply(bool) {
    const IRegion reached = m_stroke.takeChanges();
    if (reached.isEmpty())
        return;
    const IRect box = reached.BoundsBox().aligned(DataStorage::tileSide) & sourcePlane.rect();
    mixDataOnMask(box, m_stroke.coverage());
    dirtyRegion |= box;
}

} // namespace Nirax
