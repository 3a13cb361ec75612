// The base of every layer of a document's tree: identity, name, state and lock flags, placement on the canvas, an
// optional mask, blend settings, layer effects, cached bounds and thumbnails. Held through copy-on-write handles and
// written only along an exclusive path; const operations refresh the bounds and thumbnail caches, so a layer is read
// from one thread at a time unless its caches are valid.
#pragma once

#include "base/RefCounted.h"
#include "datastorage/planes/Channels.h"
#include "document/BoundsCache.h"
#include "document/DocXForm.h"
#include "document/LayerFlags.h"
#include "document/ThumbnailList.h"
#include "metadata/Scriptable.h"

#include <vector>

namespace Nirax::DataStorage {
class DataChannel;
class PixelPlane;
class ProgressData;
} // namespace Nirax::DataStorage

namespace Nirax::Document {

using DataStorage::ProgressData;

class DocumentData;
class LayerCombiner;
class LayerCombinerFilter;
class LayerEffect;
class LayerVisitor;
class Layer;

using ChannelPtr = SharedPtr<DataStorage::DataChannel, CloneViaCopyConstructor<DataStorage::DataChannel>>;
using PlanePtr = SharedPtr<DataStorage::PixelPlane, CloneViaCopyConstructor<DataStorage::PixelPlane>>;
using LayerCombinerFilterPtr = SharedPtr<LayerCombinerFilter, CloneViaCopyConstructor<LayerCombinerFilter>>;

class Layer : public Scriptable {
    Q_OBJECT

public:
    using ptr_t = shared_ptr<Layer>;
    using Effects = std::vector<shared_ptr<LayerEffect>>;

    static constexpr BoundsCache::Bits contentBits{unsigned(eLayerState::BoundsUnknown),
                                                   unsigned(eLayerState::BoundsDirty)};
    static constexpr BoundsCache::Bits maskBits{unsigned(eLayerState::MaskBoundsUnknown),
                                                unsigned(eLayerState::MaskBoundsDirty)};

    ~Layer() override;
    void swap(Layer& other);

    virtual eLayerType LayerType() const = 0;
    virtual LayerCapabilities LayerCaps() const = 0;
    /// The visible bit is set and the layer contributes to some channel.
    virtual bool IsVisible() const;
    /// Moves the content; the base shifts the offset whatever the strategy.
    virtual void Translate(const IPoint& delta, const ISize& canvas, XFormStrategies strategy);
    virtual sDocXForm GetXForm(bool withOffset) const;
    /// Renders `source`'s content through `transform` into this layer; the base does nothing.
    virtual void Transform(const Layer* source, const sDocXForm& transform, const ISize& canvas,
                           XFormStrategies strategy, ProgressData* progress);
    /// Brings the cached content bounds up to date after the rectangle `changed` was written (null: not known).
    virtual void DoOpacityBounds(const IRect* changed) const = 0;
    /// The content; an empty plane for kinds without one.
    virtual const DataStorage::PixelPlane& RasterPlane() const;
    virtual void TranslateMask(const IPoint& delta, const ISize& canvas, XFormStrategies strategy);
    virtual sDocXForm GetMaskXForm(bool withOffset) const;
    virtual void TransformMask(const Layer* source, const sDocXForm& transform, const ISize& canvas,
                               XFormStrategies strategy, ProgressData* progress);
    /// Multiplies the mask into the content. False, with nothing changed, where there is nothing to multiply.
    virtual bool ApplyMask();
    virtual void SetCombiner(const shared_ptr<LayerCombiner>& combiner);
    virtual void SetBlendChannels(const DataStorage::ChannelSet& channels);
    virtual void SetCombinerFilter(const LayerCombinerFilterPtr& filter);
    virtual const ptr_t& GetChild(unsigned id) const;
    virtual ptr_t& rwGetChild(unsigned id);
    virtual void Accept(LayerVisitor* visitor) const;
    /// Brings the layer into line with its document, in place; a shared layer is left alone.
    virtual void InitValidation(const DocumentData* document) const;

    unsigned Id() const { return m_id; }
    const QString& Name() const { return m_name; }
    LayerStates State() const { return LayerStates::fromInt(m_state); }
    LayerLocks Locks() const { return m_locks; }
    const IPoint& Offset() const { return m_offset; }
    const IPoint& MaskOffset() const { return m_maskOffset; }
    const ChannelPtr& Mask() const { return m_mask; }
    const shared_ptr<LayerCombiner>& Combiner() const { return m_combiner; }
    const DataStorage::ChannelSet& BlendChannels() const { return m_blendChannels; }
    const LayerCombinerFilterPtr& CombinerFilter() const { return m_combinerFilter; }
    const Effects& GetEffects() const { return m_effects; }
    Effects& rwEffects() { return m_effects; }
    const ThumbnailList& Thumbnails(bool mask) const { return mask ? m_maskThumbnails : m_thumbnails; }

    void SetId(unsigned id) { m_id = id; }
    void SetName(const QString& name) { m_name = name; }
    void SetState(LayerStates state) { m_state = state.toInt(); }
    void SetLayerLocks(LayerLocks locks) { m_locks = locks; }
    void SetCommonVisible(bool visible) { setStateBit(eLayerState::Visible, visible); }
    void SetMaskLinked(bool linked) { setStateBit(eLayerState::MaskLinked, linked); }
    void SetAllEffectsDisabled(bool disabled) { setStateBit(eLayerState::EffectsDisabled, disabled); }
    bool IsMaskEnabled() const { return m_blendChannels.hasChannel(DataStorage::Channel::Mask); }

    void SetOffset(const IPoint& offset);
    void SetMaskOffset(const IPoint& offset);
    /// Marks the mask bounds dirty; the caller makes the channel exclusive before writing.
    ChannelPtr& rwMask();
    /// An empty channel leaves the layer without a mask.
    void SetMask(const ChannelPtr& mask);

    void SetDirtyOpacityBounds() const;
    void SetDirtyMaskOpacityBounds() const;
    void SetOpacityBounds(const IRect& bounds, bool valid) const;
    void SetMaskOpacityBounds(const IRect& bounds, bool valid) const;
    /// In raster coordinates; refreshed first when marked.
    const IRect& OpacityBounds() const;
    const IRect& MaskOpacityBounds() const;
    void DoMaskOpacityBounds(const IRect* changed) const;

    /// Priority 3 counts every effect.
    int EffectsCount(int priority) const;
    int IndexOfEffect(const shared_ptr<LayerEffect>& effect) const;
    int AddEffect(const shared_ptr<LayerEffect>& effect, int index);

    QString GetThumbnailTag(bool mask) const;
    bool GetThumbnail(QImage& out, bool mask, int size) const;
    void UpdateThumbnail(const QImage& image, bool mask, const QString& tag) const;
    /// Copies the other layer's pictures when they are current, that is tagged `current`, and tags them `tag`.
    bool TakeThumbnails(const Layer& other, bool mask, const QString& current, const QString& tag) const;

    void Validation(const DocumentData* document) const { InitValidation(document); }
    /// For generated content: the plane and its offset; other kinds leave both as they are.
    void Rasterize(DataStorage::PixelPlane& out, IPoint& offset) const;

protected:
    Layer();
    Layer(const Layer& other);

    /// The incremental refresh of the content bounds from the layer's alpha channel.
    void DoOpacityBounds(const DataStorage::DataChannel* alpha, const IRect* changed) const;
    /// The same from a content plane's alpha; a missing or empty plane leaves the bounds empty.
    void DoPlaneOpacityBounds(const DataStorage::PixelPlane* plane, const IRect* changed) const;
    /// The steps every kind's validation runs first: profile, mask placement, blend set, thumbnail tags.
    void validateCommon(const DocumentData* document) const;
    /// The content plane for writing, made exclusive; null for kinds without one.
    virtual DataStorage::PixelPlane* writablePlane() { return nullptr; }
    /// Rebuilds the mask on the tile grid over the canvas and its content. The caller made the layer exclusive.
    void placeMask(const ISize& canvas);
    unsigned& stateBits() const { return m_state; }
    void setStateBit(eLayerState bit, bool on) const {
        m_state = on ? m_state | unsigned(bit) : m_state & ~unsigned(bit);
    }

private:
    unsigned m_id = 0;
    QString m_name;
    mutable unsigned m_state = defaultLayerState.toInt();
    LayerLocks m_locks;
    IPoint m_offset;
    mutable BoundsCache m_bounds;
    IPoint m_maskOffset;
    mutable BoundsCache m_maskBounds;
    ChannelPtr m_mask;
    shared_ptr<LayerCombiner> m_combiner;
    DataStorage::ChannelSet m_blendChannels;
    LayerCombinerFilterPtr m_combinerFilter;
    Effects m_effects;
    ThumbnailList m_thumbnails;
    ThumbnailList m_maskThumbnails;
};

} // namespace Nirax::Document
