// The brush that lightens (dodge) or darkens (burn) the shadows, midtones or highlights under it. It tones each tile
// when the stroke first reaches it, and lays that toned copy over the picture.
#pragma once

#include "tools/brushes/MaskingTool.h"
#include "tools/brushes/ToneCurve.h"

namespace Nirax {

class DodgeBurnTool final : public MaskingTool {
public:
    explicit DodgeBurnTool(bool burn);
    ~DodgeBurnTool() override;

    TonalRange range() const { return m_range; }
    void setRangeMode(TonalRange range) { m_range = range; }

    void setDefaults() override;
    void OnDisconnectImageWindow() override;

private:
    void TransactionBegin() override;
    void mixDataOnMask(const IRegion& region, const DataStorage::DataChannel& mask) override;
    BrushPopup* MakeContextUI() override;

    const bool m_burn;
    std::atomic<TonalRange> m_range = TonalRange::Midtones;
    DataStorage::PixelPlane m_tonedPlane;
    std::vector<bool> m_tileDone;
    bool m_tonedStarted = false; ///< The stroke's first application has toned its whole box.
};

} // namespace Nirax
