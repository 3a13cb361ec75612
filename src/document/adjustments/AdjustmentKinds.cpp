#include "document/adjustments/AdjustmentKinds.h"

#include "document/adjustments/HueSaturation.h"
#include "document/adjustments/LevelsCurves.h"
#include "document/adjustments/ToneAdjustments.h"

namespace Nirax::Document {

Adjustment* MakeAdjustment(Adjustment::eType type) {
    switch (type) {
    case Adjustment::eType::Levels: return new Adjustment_Levels;
    case Adjustment::eType::Curves: return new Adjustment_Curves;
    case Adjustment::eType::BrightnessContrast: return new Adjustment_BrightnessContrast;
    case Adjustment::eType::HueSaturation: return new Adjustment_HueSaturation;
    case Adjustment::eType::Invert: return new Adjustment_Invert;
    case Adjustment::eType::Threshold: return new Adjustment_Threshold;
    case Adjustment::eType::Posterize: return new Adjustment_Posterize;
    default: return nullptr;
    }
}

} // namespace Nirax::Document
