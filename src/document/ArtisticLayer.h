// A painted layer whose pixels are rendered from a description: paint with thickness, an optional canvas texture and
// an optional diagonal background, lit by a fixed light. The description and its rendered raster live in a holder
// shared copy-on-write between layer copies; the scene graph composites the raster like a raster layer's. The layer
// is changed on the GUI thread; work threads only read the raster of a holder they hold.
#pragma once

#include "base/AffineTransform.h"
#include "datastorage/color/ColorExchange.h"
#include "datastorage/planes/PixelPlane.h"
#include "document/Layer.h"
#include "document/PropertyPanels.h"

namespace Nirax::Document {

class ArtisticLayer : public Layer {
    Q_OBJECT

public:
    struct sDataHolder : RefCounted<MultiThreadedLocks> {
        enum Flag : int { TextureOn = 1, BackgroundOn = 2 };

        sDataHolder();
        sDataHolder(const sDataHolder& other) = default;
        void swap(sDataHolder& other);

        /// Renders the rectangle into the raster; `work`, of the raster's size, is an optional working plane.
        void UpdateRasterPlane(const IRect& rect, DataStorage::PixelPlane* work);
        void ClearPaint();
        /// The paint data for a new raster size: `rect` of the old data goes to `offset` of the new.
        void UpdateInternal(const ISize& size, const IRect& rect, const IPoint& offset);
        /// The paint data of `source` resampled through `transform` (destination to source) over `rect`.
        void UpdateInternal(const sDataHolder* source, const ISize& size, const IRect& rect,
                            const DAffineTransform& transform, int method, ProgressData* progress);

        DataStorage::PixelPlane raster; // 8-bit RGB with Alpha
        int flags = 0;
        float textureScale = 1;
        float textureRelief = 0;
        ChannelPtr texture;
        float backgroundOpacity = 1;
        DataStorage::ColorExchange color1;
        DataStorage::ColorExchange color2;
        float transition = 0.5f;
        PlanePtr paint;
        ChannelPtr paintHeight;
        ChannelPtr paintExtra;

    private:
        void fillBackground(DataStorage::PixelPlane& plane, const IRect& area) const;
    };
    using DataHolderPtr = SharedPtr<sDataHolder, CloneViaCopyConstructor<sDataHolder>>;

    /// The maker of the layer's property panel, which the widget rows install.
    using Panels = PropertyPanels<ArtisticLayer>;

    ArtisticLayer();
    ArtisticLayer(const ArtisticLayer& other) = default;
    ArtisticLayer* Clone() const override;
    /// The layer's property panel, without parent; null without a maker.
    QWidget* MakePropertyUI(const void* context) const override;
    void swap(ArtisticLayer& other);

    eLayerType LayerType() const override { return eLayerType::Artistic; }
    LayerCapabilities LayerCaps() const override { return eLayerCaps::Caps2 | eLayerCaps::Generated; }
    void Translate(const IPoint& delta, const ISize& canvas, XFormStrategies strategy) override;
    void Transform(const Layer* source, const sDocXForm& transform, const ISize& canvas, XFormStrategies strategy,
                   ProgressData* progress) override;
    void DoOpacityBounds(const IRect* changed) const override;
    const DataStorage::PixelPlane& RasterPlane() const override;
    void Accept(LayerVisitor* visitor) const override;
    void InitValidation(const DocumentData* document) const override;

    const DataHolderPtr& DataHolder() const { return m_holder; }
    void SetDataHolder(const DataHolderPtr& holder);
    DataHolderPtr& rwDataHolder();

protected:
    DataStorage::PixelPlane* writablePlane() override;

private:
    DataHolderPtr m_holder;
};

} // namespace Nirax::Document
