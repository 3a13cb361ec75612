// The history brush: paints back the effect's result as it was before any retouching, or the picture as it was loaded.
#pragma once

#include "tools/brushes/MaskingTool.h"

namespace Nirax {

class HistoryTool final : public MaskingTool {
    Q_OBJECT

public:
    // Set by the owner, and not owned. While the chosen one is null, the brush changes nothing.
    const DataStorage::DataPyramid* loadedImage = nullptr;
    const DataStorage::PixelPlane* effectResult = nullptr;

    HistoryTool();
    ~HistoryTool() override;

    bool restoreOriginal() const { return m_restoreOriginal; }

    void OnDisconnectImageWindow() override;

public slots:
    void setSourceOne(bool restoreOriginal) { m_restoreOriginal = restoreOriginal; }
    /// Only from the popup, while it exists: the source stays.
    void setDefaults() override;
    void Retranslate() override { RetranslatePopup(); }

private:
    void TransactionBegin() override;
    void mixDataOnMask(const IRegion& region, const DataStorage::DataChannel& mask) override;
    BrushPopup* MakeContextUI() override;

    std::atomic<bool> m_restoreOriginal = false;
    // The worker's snapshots of the pictures to paint back, and whether the one that the stroke began with may let
    // anything show through: that decides the blend for the whole stroke.
    DataStorage::PixelPlane m_loaded, m_result;
    bool m_restoreHasAlpha = false;
};

} // namespace Nirax
