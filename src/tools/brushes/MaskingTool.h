// A brush that paints in two steps: it gathers the coverage of the whole stroke, and lays its effect over the picture
// of the stroke's beginning through that. So going over a spot again never exceeds the strength, while strokes add up.
#pragma once

#include "tools/brushes/BrushTool.h"
#include "tools/brushes/StrokeMask.h"

namespace Nirax {

class MaskingTool : public BrushTool {
    Q_OBJECT

public:
    void OnDisconnectImageWindow() override;

public slots:
    /// Size, hardness and strength.
    virtual void setDefaults();

protected:
    explicit MaskingTool(int strengthPercent);

    void TransactionBegin() override;

    /// Writes the effect into `workPlane`. The region is a box of whole tiles, cut at the picture's edge. On the
    /// worker.
    virtual void mixDataOnMask(const IRegion& region, const DataStorage::DataChannel& mask) = 0;

private:
    void DrawOne(const NodeInfo& node) final;
    void DrawPair(const NodeInfo& previous, const NodeInfo& node) final;
    void Apply(bool final) final;

    const int m_defaultStrength;
    StrokeMask m_stroke{maskBuilder};
};

} // namespace Nirax
