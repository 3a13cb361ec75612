// The nodes of the scene graph: one per composited layer, and one per non-empty group below the root, each caching its
// layer's contribution per pyramid level. A dirty pass on the GUI thread turns layer changes into dirty areas; a build
// pass, on the scene graph's work thread, rebuilds those areas and composites them bottom first onto the level being
// built. Nodes carry no locks: the scene graph changes them only while no build runs.
#pragma once

#include "datastorage/pyramids/PyramidPP.h"
#include "datastorage/pyramids/PyramidScaledPP.h"
#include "document/Adjustment.h"
#include "document/BufferMgr.h"
#include "document/LayerCombiner.h"
#include "document/LayerCombinerFilter.h"
#include "document/LayerEffect.h"

#include <QPointer>

#include <array>
#include <atomic>
#include <vector>

namespace Nirax::Document {

class DocumentData;
class Layer;

namespace Detail {

/// The smallest level of every cache pyramid, the composite's and the nodes' alike.
inline constexpr int minimumLevelSize = 512;

/// The cached rendering of one layer effect.
class cEffectNodeSG : public RefCounted<MultiThreadedLocks> {
public:
    void SwapWithOld(cEffectNodeSG& old);

    int effectType = -1;
    DataStorage::PyramidPP cache;
    bool disabled = false;
    // Private copies taken by the dirty pass: a panel may change the layer's own objects while a build reads these.
    SmartPtr<const LayerEffect> effect;
    SmartPtr<const LayerCombiner> resultCombiner;
};

using StopFlag = std::atomic<int>;

class cBaseNodeSG : public RefCounted<MultiThreadedLocks> {
public:
    enum class eKind : int { None = -1, Group = 0, Adjust = 2, Raster = 3, Artistic = 4, Text = 5 };
    using EffectList = std::vector<SmartPtr<cEffectNodeSG>>;

    cBaseNodeSG(eKind kind, unsigned parentId, const Layer* layer);

    /// This node, or one of a group's, when its layer has that id and still exists.
    virtual cBaseNodeSG* LayerNode(unsigned id) const;
    bool Invalidate(const DataStorage::ChannelSet& channels, const IRect& rect);
    bool Invalidate(const DataStorage::ChannelSet& channels, const IRegion& region);
    /// -1 recomposites over the content bounds; an effect's index redoes the whole canvas.
    void Invalidate(const DataStorage::ChannelSet& channels, int effectIndex);
    virtual void UpdateInitLayerPtr();
    virtual void ReinitLayerPtrs(const DocumentData* document);
    /// `old` held the same layer id and kind in the previous tree (or is this node, or null); `shift` is the change of
    /// the node's place in its list.
    virtual void InitCache(const DataStorage::PixelFormat& format, const ISize& size,
                           const DataStorage::ProfilePtr& profile, cBaseNodeSG* old, int shift) = 0;
    /// Adds to `out` everything that must be rebuilt, in canvas pixels.
    virtual void EvalDirty(DataStorage::ChannelsDirty& out, bool parentVisible, bool isFirst) = 0;
    virtual void ExpandEffectSourceBounds(int level, const IRect& requested, IRect& expanded) const;
    virtual void SwapWithOld(cBaseNodeSG* old);
    /// Rebuilds what is dirty within `requested` and composites it onto `level`; widens `resultRect` to what it
    /// covered. Returns early when `stop` is not 0, leaving the unfinished areas dirty.
    virtual void BuildResult(DataStorage::PyramidLevelPP& level, const DataStorage::ChannelsDirty& requested,
                             bool isFirst, IRect& resultRect, const StopFlag& stop, BufferMgr& buffers) = 0;

    bool IsVisible() const { return visible; }
    const Layer* CurrentLayer() const { return layer.data(); }

    eKind kind;
    unsigned parentId;
    unsigned layerId;
    QPointer<const Layer> initLayer; // the state the caches were built from
    QPointer<const Layer> layer;
    DataStorage::PyramidPP resultCache;
    std::array<EffectList, 3> effects; // by priority
    DataStorage::ChannelsDirty localDirty;
    DataStorage::ChannelSet wholeDirtyChannels;
    DataStorage::ChannelSet boundsDirtyChannels;
    bool visible = true;
    bool effectsOff = false;
    DataStorage::PyramidScaledPP maskCache;
    IRect maskBounds;
    DataStorage::PyramidScaledPP sourceCache;
    IRect sourceBounds;
    // Own Alpha as it was before the effects drew into it, while an effect's combiner changes Alpha: the effects
    // rendered before and with that one read it, so that a partial rebuild sees what a whole one does.
    DataStorage::PyramidPP effectSource;
    // Compositing a transparent pixel still rounds what lies beneath it, so where a node composites matters even
    // where it draws nothing. As of the last dirty pass, in canvas pixels: where the node composites its own image,
    // and what it reports covered to the nodes above it in its list.
    IRect compositedRect;
    IRect coveredRect;
    // What the nodes beneath it in its list cover; set by the list's owner before each dirty pass.
    IRect beneathRect;
    DataStorage::ChannelSet blendChannels; // without Mask
    bool maskInUse = false;
    SmartPtr<const LayerCombiner> combiner;      // private copies, as the effects'
    SmartPtr<const LayerCombinerFilter> blendIf; // null when neutral

protected:
    IRect canvas() const;
    DataStorage::ChannelSet levelChannels() const;
    /// Fresh caches; true when the local record grew.
    bool CreateCache(const DataStorage::PixelFormat& format, const ISize& size, const DataStorage::ProfilePtr& profile);
    /// -1: the same layer object; 1: no previous state, or the mask changed; 0: compared.
    int RestoreDirty(const cBaseNodeSG* old, bool maskOnly);
    void InitEffectsCache(const DataStorage::PixelFormat& format, const ISize& size,
                          const DataStorage::ProfilePtr& profile, cBaseNodeSG* old);
    void SyncSourceMask(DataStorage::ChannelsDirty& out);
    void SyncSourceData(const DataStorage::PixelPlane& plane, DataStorage::ChannelsDirty& out);
    void ApplyLocalDirty(DataStorage::ChannelsDirty& out, DataStorage::ChannelsDirty& local, bool parentVisible);
    /// Marks the effect caches over `local`, widened by each effect's reach, into `out` (and priority 1 into `local`).
    void DirtyEffects(DataStorage::ChannelsDirty& out, DataStorage::ChannelsDirty& local);
    void ApplyEffects(int fromPriority, int toPriority, DataStorage::PyramidLevelPP& level,
                      const DataStorage::ChannelsDirty& requested, IRect& resultRect, const StopFlag& stop,
                      BufferMgr& buffers);
    SmartPtr<const LayerCombinerFilter> CurrentCombinerFilter() const;
    /// The first step of every dirty pass.
    void ReadBlendSettings();
    bool hasEnabledEffects() const;
    bool hasEnabledEffects(LayerEffect::ePriority priority) const;
    /// `area` grown by the enabled effects of the priorities, as their renders grow it.
    IRect grownByEffects(IRect area, int fromPriority, int toPriority) const;
    /// Keeps the two rectangles, and marks the pixels where the node began or ceased to composite dirty in `out`.
    void noteCoverage(DataStorage::ChannelsDirty& out, const IRect& composited, const IRect& covered);
    /// An enabled effect of priority 0 or 1 whose combiner changes the layer's Alpha.
    bool hasEnabledAlphaEffect() const;
    /// Keeps `effectSource` level `index` equal to own Alpha where this build rebuilt it.
    const DataStorage::DataChannel* snapshotEffectSource(int index, const DataStorage::ChannelsDirty& requested);

    /// Steps shared by the build of every kind.
    IRect scaledMaskBounds(int level) const;
    /// own Alpha := source Alpha x mask over `area`.
    void multiplyMask(int level, DataStorage::PixelPlane& own, const DataStorage::DataChannel& sourceAlpha,
                      const IRegion& area);
    void dissolve(DataStorage::PixelPlane& own, const IRegion& area) const;
    void applyBlendIf(DataStorage::PixelPlane& own, const DataStorage::PixelPlane& out, const IRegion& alphaArea) const;
    void composite(DataStorage::PixelPlane& out, const DataStorage::PixelPlane& own,
                   const DataStorage::ChannelsDirty& requested, const IRegion& region) const;
};

class cGroupLayerSG : public cBaseNodeSG {
public:
    cGroupLayerSG(unsigned parentId, const Layer* layer) : cBaseNodeSG(eKind::Group, parentId, layer) {}

    cBaseNodeSG* LayerNode(unsigned id) const override;
    void UpdateInitLayerPtr() override;
    void ReinitLayerPtrs(const DocumentData* document) override;
    void InitCache(const DataStorage::PixelFormat& format, const ISize& size, const DataStorage::ProfilePtr& profile,
                   cBaseNodeSG* old, int shift) override;
    void EvalDirty(DataStorage::ChannelsDirty& out, bool parentVisible, bool isFirst) override;
    void ExpandEffectSourceBounds(int level, const IRect& requested, IRect& expanded) const override;
    void BuildResult(DataStorage::PyramidLevelPP& level, const DataStorage::ChannelsDirty& requested, bool isFirst,
                     IRect& resultRect, const StopFlag& stop, BufferMgr& buffers) override;

    std::vector<SmartPtr<cBaseNodeSG>> children; // bottom first

private:
    bool isPassThrough() const;
    int RestoreDirty(const cGroupLayerSG* old, bool changed);
    void buildPassThroughMasked(DataStorage::PyramidLevelPP& level, const DataStorage::ChannelsDirty& requested,
                                DataStorage::ChannelsDirty& dirty, IRect& covered, const StopFlag& stop,
                                BufferMgr& buffers);
    void buildIsolated(DataStorage::PyramidLevelPP& level, const DataStorage::ChannelsDirty& requested,
                       DataStorage::ChannelsDirty& dirty, IRect& covered, const StopFlag& stop, BufferMgr& buffers);
};

class cAdjustLayerSG : public cBaseNodeSG {
public:
    cAdjustLayerSG(unsigned parentId, const Layer* layer) : cBaseNodeSG(eKind::Adjust, parentId, layer) {}

    void InitCache(const DataStorage::PixelFormat& format, const ISize& size, const DataStorage::ProfilePtr& profile,
                   cBaseNodeSG* old, int shift) override;
    void EvalDirty(DataStorage::ChannelsDirty& out, bool parentVisible, bool isFirst) override;
    void SwapWithOld(cBaseNodeSG* old) override;
    void BuildResult(DataStorage::PyramidLevelPP& level, const DataStorage::ChannelsDirty& requested, bool isFirst,
                     IRect& resultRect, const StopFlag& stop, BufferMgr& buffers) override;

    SmartPtr<const Adjustment> adjustment; // a private copy taken by the dirty pass
    DataStorage::PyramidPP workingCopy;
    BufferMgr buffers;

private:
    int RestoreDirty(const cAdjustLayerSG* old, bool moved);
    void adjust(DataStorage::PixelPlane& own, const DataStorage::ChannelsDirty& dirty, int level, const StopFlag& stop);
    void clearBeyondMask(DataStorage::PyramidLevelPP& own, const DataStorage::ChannelsDirty& requested,
                         const DataStorage::ChannelsDirty& area);
};

class cBaseRasterLayerSG : public cBaseNodeSG {
public:
    using cBaseNodeSG::cBaseNodeSG;

    void InitCache(const DataStorage::PixelFormat& format, const ISize& size, const DataStorage::ProfilePtr& profile,
                   cBaseNodeSG* old, int shift) override;
    void EvalDirty(DataStorage::ChannelsDirty& out, bool parentVisible, bool isFirst) override;
    void BuildResult(DataStorage::PyramidLevelPP& level, const DataStorage::ChannelsDirty& requested, bool isFirst,
                     IRect& resultRect, const StopFlag& stop, BufferMgr& buffers) override;

private:
    int RestoreDirty(const cBaseRasterLayerSG* old);
};

/// Raster, artistic and text layers differ only in their kind.
class cRasterLayerSG final : public cBaseRasterLayerSG {
public:
    cRasterLayerSG(unsigned parentId, const Layer* layer) : cBaseRasterLayerSG(eKind::Raster, parentId, layer) {}
};
class cArtisticLayerSG final : public cBaseRasterLayerSG {
public:
    cArtisticLayerSG(unsigned parentId, const Layer* layer) : cBaseRasterLayerSG(eKind::Artistic, parentId, layer) {}
};
class cTextLayerSG final : public cBaseRasterLayerSG {
public:
    cTextLayerSG(unsigned parentId, const Layer* layer) : cBaseRasterLayerSG(eKind::Text, parentId, layer) {}
};

/// A rectangle of level 0 in the pixels of another level: left and top rounded down, right and bottom up.
IRect scaledToLevel(const IRect& rect, int level);

} // namespace Detail
} // namespace Nirax::Document
