// The keys, defaults and ranges of the canvas, which serve presets, the host exchange, the tab and the limits of
// rendering. Constant.
#pragma once

#include "base/Rounding.h"
#include "postfx/canvas/PostSurfPlugin.h"
#include "settings/OptionTable.h"

namespace Nirax::SurfFields {

/// A component of the light's direction, stored in hundredths.
struct LightField {
    FourCharCode key;
    double SurfValues::*member;
    int fallback = -55;
    IntRange range = {-100, 100};

    double decode(int stored) const { return std::clamp(stored, range.minimum, range.maximum) / 100.0; }
    int encode(double value) const { return floorTo(value * 100 + 0.5); }
};

inline constexpr BoolField isApply{"kFap"_key, &SurfValues::on, false};

inline constexpr OptionTable all{
    isApply,
    BoolField{"kFzp"_key, &SurfValues::isZip, true},
    StringField<SurfValues>{"kFfn"_key, &SurfValues::name},
    IntField{"kFsc"_key, &SurfValues::scale, 100, {10, 400}},
    IntField{"kFgn"_key, &SurfValues::mode, PostSurfOption::TextureOption::Reflection, {0, 2}},
    LightField{"kFpx"_key, &SurfValues::lightX},
    LightField{"kFpy"_key, &SurfValues::lightY},
    IntField{"kFba"_key, &SurfValues::brightness, 50, {0, 150}},
    IntField{"kFdf"_key, &SurfValues::embossment, 25, {0, 100}},
    IntField{"kFds"_key, &SurfValues::distortion, 0, {0, 50}},
};

} // namespace Nirax::SurfFields
