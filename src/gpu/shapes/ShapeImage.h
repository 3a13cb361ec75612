// A picture in a decoration: texture tiles or, with the Selection effect, the ants around what the picture selects.
#pragma once

#include "datastorage/pyramids/DataPyramid.h"
#include "gpu/items/VectorSelection.h"
#include "gpu/shapes/DecoShape.h"
#include "gpu/tiles/TextureGrid.h"

namespace Nirax::GPU {

class cShapeImage final : public cDecoShape {
public:
    static constexpr eShapeKind kind = eShapeKind::Image;

    // These two copy the part, and the third refers to the caller's pyramid. With the Selection effect all three trace
    // the part's outline at once and keep nothing of the pixels.
    void Update(const DataStorage::PixelPlane& plane, const IRect& part, const DPoint& origin);
    void Update(const DataStorage::DataPyramid& pyramid, const IRect& part, const DPoint& origin);
    void Update(const DataStorage::DataPyramid* pyramid, const IRect& part, const DPoint& origin);
    const DataStorage::DataPyramid* Source() const { return m_source; }

    eShapeKind Type() const override { return kind; }
    DRect LocalBounds() const override { return m_area.translated(-m_origin); }
    bool HitTest(const DPoint& point, Decoration::eHitTestType) const override { return LocalBounds().contains(point); }
    bool CalcScreenCoord(const Decoration& owner, FastViewport& viewport, const IRect& viewportRect) override;
    void PaintGPU(DrawPasses& passes, const IRegion& region) override;
    bool MarkFullDirty() override;
    bool IsResourcesGPU() const override { return m_textures.IsResourcesGPU(); }
    void CleanupGPU() override { m_textures.CleanupGPU(); }

private:
    /// Never 0, which would mean that the pixels are unchanged.
    static int NextTransactionId();

    bool IsOutline() const { return pen.effect == DataView::DrawEffect::Selection; }
    void Show(const DataStorage::DataPyramid* source, const IRect& area, const DPoint& origin);
    void TraceAndDrop();

    DataStorage::DataPyramid m_copy;
    const DataStorage::DataPyramid* m_source = &m_copy;
    DRect m_area;   ///< In the source's pixels.
    IRect m_traced; ///< The source's rectangle, where only its outline was kept.
    DPoint m_origin;
    bool m_ready = false;
    cTextureGrid m_textures;
    cVectorSelection m_outline;
};

} // namespace Nirax::GPU
