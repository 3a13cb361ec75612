// The panel table: which panel each layer effect and the layer combiner open. Installing it hands the makers to the
// document's effects and combiners, which build no widget themselves. GUI thread only.
#pragma once

#include "document/LayerEffect.h"

#include <span>

class QWidget;

namespace Nirax::Document {

struct EffectPanelType {
    LayerEffect::eType type;
    QWidget* (*make)(const LayerEffect& effect, const LayerEffect::DataPointers& context);
};

/// Every effect's panel, in type-id order.
std::span<const EffectPanelType> EffectPanelTypes();

/// The panel of an effect, without parent; null for an effect without one.
QWidget* MakeEffectPanel(const LayerEffect& effect, const LayerEffect::DataPointers& context);

/// Installs the makers of the effects' and the layer combiners' panels, which their MakePropertyUI then asks.
/// Idempotent.
void InstallEffectPanels();

} // namespace Nirax::Document
