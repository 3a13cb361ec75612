#include "document/AdjustLayer.h"

#include "document/Adjustment.h"
#include "document/LayerVisitor.h"

namespace Nirax::Document {

AdjustLayer::AdjustLayer() {
    setObjectName(QStringLiteral("AdjustLayer"));
}

AdjustLayer::AdjustLayer(const AdjustLayer& other) = default;
AdjustLayer::~AdjustLayer() = default;

AdjustLayer* AdjustLayer::Clone() const {
    return new AdjustLayer(*this);
}

QWidget* AdjustLayer::MakePropertyUI(const void*) const {
    if (!m_adjustment)
        return nullptr;
    return m_adjustment->MakePropertyUI(this);
}

void AdjustLayer::DoOpacityBounds(const IRect*) const {
    SetOpacityBounds({}, true);
}

void AdjustLayer::Accept(LayerVisitor* visitor) const {
    visitor->VisitAdjustLayer(this);
}

void AdjustLayer::SetAdjustment(const shared_ptr<Adjustment>& adjustment) {
    m_adjustment = adjustment;
}

} // namespace Nirax::Document
