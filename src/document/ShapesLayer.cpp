#include "document/ShapesLayer.h"

#include "datastorage/planes/PixelPlane.h"
#include "document/LayerVisitor.h"

namespace Nirax::Document {

ShapesLayer::ShapesLayer() {
    setObjectName(QStringLiteral("ShapesLayer"));
}

ShapesLayer* ShapesLayer::Clone() const {
    return new ShapesLayer(*this);
}

const DataStorage::PixelPlane& ShapesLayer::RasterPlane() const {
    static const DataStorage::PixelPlane plane;
    return plane;
}

void ShapesLayer::DoOpacityBounds(const IRect*) const {
    SetOpacityBounds({}, true);
}

void ShapesLayer::Accept(LayerVisitor* visitor) const {
    visitor->VisitShapesLayer(this);
}

void ShapesLayer::InitValidation(const DocumentData* document) const {
    if (refCount() > 1 || !document)
        return;
    validateCommon(document);
}

} // namespace Nirax::Document
