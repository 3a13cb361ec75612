#include "document/LayerEffects.h"

#include <cmath>

namespace Nirax::Document {

using DataStorage::ColorExchange;

namespace Detail {

int rescaled(int value, float factor, int low, int high) {
    const double product = double(value) * double(factor);
    const double rounded = product >= 0 ? std::trunc(product + 0.5) : std::trunc(product - 0.5);
    return int(std::clamp(rounded, double(low), double(high)));
}

shared_ptr<LayerCombiner> copyOf(const shared_ptr<LayerCombiner>& combiner) {
    return combiner ? shared_ptr<LayerCombiner>(combiner->Clone()) : shared_ptr<LayerCombiner>();
}

bool sameCombiners(const shared_ptr<LayerCombiner>& a, const shared_ptr<LayerCombiner>& b) {
    return a.get() == b.get() || (a && b && a->IsEqualParameters(b.get()));
}

} // namespace Detail

namespace {

shared_ptr<LayerCombiner> newCombiner() {
    return makeShared<LayerCombiner>();
}

const ColorExchange red{QColor(Qt::red)};
const ColorExchange white{QColor(Qt::white)};

template <class T>
LayerEffect* create() {
    return new T;
}

constexpr LayerEffectType effectTypes[] = {
    {LayerEffect::eType::Emboss, create<Emboss>},         {LayerEffect::eType::ColorOverlay, create<ColorOverlay>},
    {LayerEffect::eType::DropShadow, create<DropShadow>}, {LayerEffect::eType::InnerShadow, create<InnerShadow>},
    {LayerEffect::eType::Satin, create<Satin>},           {LayerEffect::eType::OuterGlow, create<OuterGlow>},
    {LayerEffect::eType::InnerGlow, create<InnerGlow>},   {LayerEffect::eType::ColorStroke, create<ColorStroke>},
    {LayerEffect::eType::Bevel, create<Bevel>},           {LayerEffect::eType::Scarf, create<Scarf>},
};

} // namespace

// ---- records

ShadowParams::ShadowParams() : EffectParams(newCombiner()) {}
void ShadowParams::Rescale(float factor, ShadowParams& params) {
    params.distance = Detail::rescaled(params.distance, factor, 0, 300);
    params.size = Detail::rescaled(params.size, factor, 0, 300);
}

SatinParams::SatinParams() : EffectParams(newCombiner()) {}
void SatinParams::Rescale(float factor, SatinParams& params) {
    params.distance = Detail::rescaled(params.distance, factor, 0, 300);
    params.size = Detail::rescaled(params.size, factor, 0, 300);
}

GlowParams::GlowParams() : EffectParams(newCombiner()), color(red) {}
void GlowParams::Rescale(float factor, GlowParams& params) {
    params.size = Detail::rescaled(params.size, factor, 1, 300);
}

OverlayParams::OverlayParams() : EffectParams(newCombiner()), color(red) {}

StrokeParams::StrokeParams() : EffectParams(makeShared<ColorStroke::StrokeCombiner>()) {}
void StrokeParams::Rescale(float factor, StrokeParams& params) {
    params.size = Detail::rescaled(params.size, factor, 1, 200);
    params.smooth = Detail::rescaled(params.smooth, factor, 0, 50);
}

EmbossParams::EmbossParams() : EffectParams(newCombiner()), hlColor(white) {}
void EmbossParams::Rescale(float factor, EmbossParams& params) {
    params.size = Detail::rescaled(params.size, factor, 1, 200);
    params.smooth = Detail::rescaled(params.smooth, factor, 0, 50);
}

// ---- effects

#define NIRAX_SAME_CLASS(Class)                                                                                        \
    bool Class::IsEqualParameters(const LayerEffect* other) const {                                                    \
        const auto* same = qobject_cast<const Class*>(other);                                                          \
        return same && sameParameters(*same);                                                                          \
    }
NIRAX_SAME_CLASS(DropShadow)
NIRAX_SAME_CLASS(InnerShadow)
NIRAX_SAME_CLASS(Satin)
NIRAX_SAME_CLASS(OuterGlow)
NIRAX_SAME_CLASS(InnerGlow)
NIRAX_SAME_CLASS(ColorOverlay)
NIRAX_SAME_CLASS(ColorStroke)
NIRAX_SAME_CLASS(BaseEmboss)
#undef NIRAX_SAME_CLASS

std::span<const LayerEffectType> LayerEffectTypes() {
    return effectTypes;
}

shared_ptr<LayerEffect> CreateLayerEffect(int type) {
    for (const LayerEffectType& row : effectTypes)
        if (int(row.type) == type)
            return shared_ptr<LayerEffect>(row.create());
    return {};
}

} // namespace Nirax::Document
