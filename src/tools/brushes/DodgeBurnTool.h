// The brush that lightens (dodge) or darkens (burn) the shadows, midtones or highlights under it. It tones each tile
// when the stroke first reaches it, and lays that toned copy over the picture.
#pragma once

#include "tools/brushes/MaskingTool.h"
#include "tools/brushes/ToneCurve.h"

#include <QComboBox>

namespace Nirax {

class DodgeBurnTool final : public MaskingTool {
    Q_OBJECT

public:
    explicit DodgeBurnTool(bool burn);
    ~DodgeBurnTool() override;

    TonalRange range() const { return m_range; }

    void OnDisconnectImageWindow() override;

public slots:
    /// The range that the item of the popup's list at `index` holds.
    void setRangeMode(int index);
    void setDefaults() override;
    void Retranslate() override { RetranslatePopup(); }

private:
    void TransactionBegin() override;
    void mixDataOnMask(const IRegion& region, const DataStorage::DataChannel& mask) override;
    BrushPopup* MakeContextUI() override;

    const bool m_burn;
    std::atomic<TonalRange> m_range = TonalRange::Midtones;
    QPointer<QComboBox> m_rangeList; ///< Of the popup.
    DataStorage::PixelPlane m_tonedPlane;
    std::vector<bool> m_tileDone;
    bool m_tonedStarted = false; ///< The stroke's first application has toned its whole box.
};

} // namespace Nirax
