// The base of the ten layer effects (shadows, glows, satin, colour overlay, colour stroke, the relief kinds). An effect
// renders, from a layer's alpha, a plane of colour and alpha that the compositing pass blends with its result combiner
// under, onto or over the layer. Effects are copy-on-write document objects in their layer's list: the GUI thread edits
// private copies, the compositing thread reads shared ones and calls Apply.
#pragma once

#include "base/Region.h"
#include "datastorage/planes/PixelPlane.h"
#include "datastorage/pyramids/ChannelsDirty.h"
#include "document/BufferMgr.h"
#include "document/LayerCombiner.h"

#include <QString>

#include <atomic>

namespace Nirax::Document {

class Layer;

class LayerEffect : public Scriptable {
    Q_OBJECT

public:
    /// Stored in documents; fixed.
    enum class eType : int {
        Emboss = 0,
        ColorOverlay = 1,
        DropShadow = 2,
        InnerShadow = 3,
        Satin = 4,
        OuterGlow = 5,
        InnerGlow = 6,
        ColorStroke = 7,
        Bevel = 8,
        Scarf = 9,
    };

    /// Where the pass blends the result.
    enum class ePriority : int {
        BelowLayer = 0,    // onto the image beneath, before the layer
        OnLayer = 1,       // onto the layer's own colours, before it is blended
        AboveLayer = 2,    // onto the composite after the layer
        AllPriorities = 3, // only for counting a layer's effects
    };

    /// What a host hands to MakePropertyUI (by address): the owning layer as it is when the panel opens, and the
    /// effect's place in its list.
    struct DataPointers {
        const Layer* layer = nullptr;
        int index = 0;
    };

    /// The makers of the effects' property panels, which the widget rows install.
    using Panels = PropertyPanels<LayerEffect, DataPointers>;

    LayerEffect() = default;
    LayerEffect(const LayerEffect& other);

    /// The panel that the installed maker builds for this effect, without parent; `context` points to the
    /// DataPointers of the layer that holds it. Null without a maker or a context.
    QWidget* MakePropertyUI(const void* context) const override;

    /// A copy of the same class with all parameters, a copy of the result combiner and the disabled flag.
    LayerEffect* Clone() const override = 0;
    virtual ePriority Priority() const = 0;
    /// Same class and parameters, the result combiner's included; the disabled flag is not compared.
    virtual bool IsEqualParameters(const LayerEffect* other) const;
    /// Scales the distances by `factor`, each rounded half away from zero and kept in its range.
    virtual void RescaleParameters(float factor) = 0;
    /// Adds to `dirty`, for `channels`, every area whose result the changes already in `dirty` alter, clipped to
    /// `bounds` (the layer's raster). The base adds nothing: right for an effect that works point by point.
    virtual void EvalLayerDirty(const IRect& bounds, const DataStorage::ChannelSet& channels,
                                DataStorage::ChannelsDirty& dirty) const;
    /// Joins to `source` the part of the layer (within `bounds`, at `scale`) needed to render `target`. The base
    /// joins nothing.
    virtual void ExpandSourceBounds(const IRect& bounds, const IRect& target, float scale, IRect& source) const;
    /// Grows `area` (the layer's pixels at `scale`) to what the effect draws on, within `bounds`, as Apply does
    /// whatever is dirty. The base draws only on the layer's pixels.
    virtual void ExpandResultArea(const IRect& bounds, float scale, IRect& area) const;
    /// Renders the areas of `dirty` at one level into `result` (the layer's colour channels and Alpha) from `alpha`,
    /// the layer's Alpha at that level. `area` holds the layer's pixels on entry; an effect that draws beyond them
    /// grows it. Returns early, unfinished, when `stop` is not 0. The base renders nothing.
    virtual void Apply(const DataStorage::ChannelsDirty& dirty, const DataStorage::DataChannel& alpha, float scale,
                       DataStorage::PixelPlane& result, IRect& area, const std::atomic<int>& stop,
                       BufferMgr& buffers) const;
    /// A new reference to the result combiner; null when the effect has none.
    virtual shared_ptr<LayerCombiner> ResultCombiner() const = 0;
    /// The effect's own handle on it, for a writer to make private and change.
    virtual shared_ptr<LayerCombiner>* rwResultCombiner() = 0;
    virtual eType GetLayerEffectType() const = 0;

    /// The translation of the class's "EffectName" in the context "LayerEffects".
    QString Name() const;
    /// The class's "EffectIcon", or a null string.
    QString IconName() const;

    bool IsDisabled() const { return m_disabled; }
    void SetDisabled(bool disabled) { m_disabled = disabled; }
    void swap(LayerEffect& other) { std::swap(m_disabled, other.m_disabled); }

    /// The untranslated name of a type id, in the context "LayerEffects"; null for an unknown id.
    static const char* TypeText(int type);

private:
    bool m_disabled = false;
};

} // namespace Nirax::Document
