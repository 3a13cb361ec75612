// The ordinary pixel layer: its content is a pixel plane placed at the layer's offset. Every write to its pixels goes
// through rwPlane or ApplyMask, which mark the bounds for a rescan. Threads as for Layer.
#pragma once

#include "document/Layer.h"

namespace Nirax::Document {

class RasterLayer : public Layer {
    Q_OBJECT

public:
    RasterLayer();
    RasterLayer(const RasterLayer& other) = default;
    RasterLayer* Clone() const override;
    void swap(RasterLayer& other);

    eLayerType LayerType() const override { return eLayerType::Raster; }
    LayerCapabilities LayerCaps() const override {
        return eLayerCaps::DirectPixels | eLayerCaps::Caps2 | eLayerCaps::Caps8;
    }
    const DataStorage::PixelPlane& RasterPlane() const override;
    void DoOpacityBounds(const IRect* changed) const override;
    bool ApplyMask() override;
    void Accept(LayerVisitor* visitor) const override;
    void Translate(const IPoint& delta, const ISize& canvas, XFormStrategies strategy) override;
    void Transform(const Layer* source, const sDocXForm& transform, const ISize& canvas, XFormStrategies strategy,
                   ProgressData* progress) override;
    void InitValidation(const DocumentData* document) const override;

    const PlanePtr& Plane() const { return m_plane; }
    /// An empty plane leaves the layer without one. A plane without Alpha gets an opaque one, so that it is seen.
    void SetPlane(const PlanePtr& plane);
    /// Marks the bounds dirty; the caller makes the plane exclusive before writing.
    PlanePtr& rwPlane();

protected:
    DataStorage::PixelPlane* writablePlane() override;

private:
    PlanePtr m_plane;
};

} // namespace Nirax::Document
