// A layer that shows rich text rendered into a pixel plane, which the compositor treats like a raster layer's. The
// text lives in a content record shared copy-on-write between layer copies; rendering paints through one image per
// thread, so several threads may render different contents at once. Threads otherwise as for Layer.
#pragma once

#include "base/Region.h"
#include "datastorage/planes/PixelPlane.h"
#include "document/Layer.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>

#include <memory>

class QTextDocument;

namespace Nirax::Document {

class TextLayer : public Layer {
    Q_OBJECT

public:
    /// The text, its layout resolution and box, its own rotation, scale and shear, and the rendered plane.
    struct sDataHolder : RefCounted<MultiThreadedLocks> {
        sDataHolder();
        sDataHolder(const sDataHolder& other);
        sDataHolder& operator=(const sDataHolder&) = delete;
        ~sDataHolder() override;
        /// Exchanges everything but the antialias setting, and keeps each layout on its own paint device.
        void swap(sDataHolder& other);

        void SetDPI(const DPoint& dpi);
        void UpdateAntialias();
        ISize BoundsSize() const;
        ISize ContentSize() const;
        sDocXForm GetXForm(const IPoint& origin) const;
        /// Renders what `region` (contents coordinates; empty: all) covers, and says which plane area changed.
        void UpdateRasterPlane(const IRegion& region, const ISize& size,
                               QAbstractTextDocumentLayout::PaintContext& context, IRegion* changed);
        void Clear(const IRegion& region);
        void ClearAll();

        bool flag = true;
        bool antialias = true;
        ISize fixedBounds;
        float angle = 0;
        DPoint scale{1, 1};
        DPoint shear;
        DPoint dpi;
        QImage paintDevice;
        std::unique_ptr<QTextDocument> document;
        DataStorage::PixelPlane plane;

    private:
        /// Grows or reuses the plane for the text rectangle, keeping what is still valid.
        void resizePlane(const IRect& text, const IRect& paint, const IRegion& stale, const sDocXForm& transform,
                         bool plain);
    };
    using DataHolderPtr = SharedPtr<sDataHolder, CloneViaCopyConstructor<sDataHolder>>;

    TextLayer();
    TextLayer(const TextLayer& other) = default;
    TextLayer* Clone() const override;
    void swap(TextLayer& other);

    eLayerType LayerType() const override { return eLayerType::Text; }
    LayerCapabilities LayerCaps() const override { return eLayerCaps::Caps2 | eLayerCaps::Generated; }
    void Translate(const IPoint& delta, const ISize& canvas, XFormStrategies strategy) override;
    sDocXForm GetXForm(bool withOffset) const override;
    void Transform(const Layer* source, const sDocXForm& transform, const ISize& canvas, XFormStrategies strategy,
                   ProgressData* progress) override;
    void DoOpacityBounds(const IRect* changed) const override;
    const DataStorage::PixelPlane& RasterPlane() const override;
    void Accept(LayerVisitor* visitor) const override;
    void InitValidation(const DocumentData* document) const override;

    const DataHolderPtr& DataHolder() const { return m_content; }
    void SetDataHolder(const DataHolderPtr& content);
    DataHolderPtr& rwDataHolder();

protected:
    DataStorage::PixelPlane* writablePlane() override;

private:
    DataHolderPtr m_content;
};

/// The calling thread's paint image, grown to the size (256 to 2048 a side) and cleared when asked.
QImage& GetTextPaintStorage(const ISize& size, bool clear);

} // namespace Nirax::Document
