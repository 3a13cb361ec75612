// A layer kind without content of its own: its bounds are always empty and it is not composited. Threads as for Layer.
#pragma once

#include "document/Layer.h"

namespace Nirax::Document {

class ShapesLayer : public Layer {
    Q_OBJECT

public:
    ShapesLayer();
    ShapesLayer(const ShapesLayer& other) = default;
    ShapesLayer* Clone() const override;
    void swap(ShapesLayer& other) { Layer::swap(other); }

    eLayerType LayerType() const override { return eLayerType::Shapes; }
    LayerCapabilities LayerCaps() const override { return eLayerCaps::Caps2 | eLayerCaps::Generated; }
    const DataStorage::PixelPlane& RasterPlane() const override;
    void DoOpacityBounds(const IRect* changed) const override;
    void Accept(LayerVisitor* visitor) const override;
    void InitValidation(const DocumentData* document) const override;
};

} // namespace Nirax::Document
