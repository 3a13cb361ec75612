// A layer that applies an adjustment (levels, curves and the others) to what lies beneath it. It has no content of
// its own; swapping two adjustment layers leaves each with its own adjustment. Threads as for Layer.
#pragma once

#include "document/Layer.h"

namespace Nirax::Document {

class Adjustment;

class AdjustLayer : public Layer {
    Q_OBJECT

public:
    AdjustLayer();
    AdjustLayer(const AdjustLayer& other);
    ~AdjustLayer() override;
    AdjustLayer* Clone() const override;
    void swap(AdjustLayer& other) { Layer::swap(other); }

    eLayerType LayerType() const override { return eLayerType::Adjust; }
    LayerCapabilities LayerCaps() const override { return {}; }
    /// The adjustment's panel, with this layer as its context.
    QWidget* MakePropertyUI(const void* context) const override;
    void DoOpacityBounds(const IRect* changed) const override;
    void Translate(const IPoint&, const ISize&, XFormStrategies) override {}
    void Accept(LayerVisitor* visitor) const override;

    const shared_ptr<Adjustment>& GetAdjustment() const { return m_adjustment; }
    shared_ptr<Adjustment>& rwAdjustment() { return m_adjustment; }
    void SetAdjustment(const shared_ptr<Adjustment>& adjustment);

private:
    shared_ptr<Adjustment> m_adjustment;
};

} // namespace Nirax::Document
