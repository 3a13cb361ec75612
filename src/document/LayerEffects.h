// The ten layer effects: their parameter records, their renderings (Apply and the areas they reach, in the files named
// after each effect) and the table that makes an effect from its stored type id. Renderers work on a copy of the
// record's plain values kept in the ranges the panels offer, so that no stored value overflows a buffer or divides by
// zero. Their panels live in the widget rows.
#pragma once

#include "datastorage/color/ColorExchange.h"
#include "document/LayerEffect.h"

#include <span>
#include <tuple>

namespace Nirax::Document {

namespace Detail {

/// What every effect record does with its result combiner: a copy of a record has a combiner of its own.
template <class Params>
class EffectRecord : public LayerEffect {
public:
    EffectRecord() = default;
    EffectRecord(const EffectRecord& other) : LayerEffect(other), params(other.params) {}

    shared_ptr<LayerCombiner> ResultCombiner() const override { return params.combiner; }
    shared_ptr<LayerCombiner>* rwResultCombiner() override { return &params.combiner; }
    void RescaleParameters(float factor) override { Params::Rescale(factor, params); }

    Params params;

protected:
    bool sameParameters(const EffectRecord& other) const { return params.IsEqualParameters(other.params); }
    void swapRecord(EffectRecord& other) {
        std::swap(params, other.params);
        LayerEffect::swap(other);
    }
};

/// Rounds half away from zero, then keeps the value in range.
int rescaled(int value, float factor, int low, int high);

/// A copy of a combiner that no other record holds; null stays null.
shared_ptr<LayerCombiner> copyOf(const shared_ptr<LayerCombiner>& combiner);

bool sameCombiners(const shared_ptr<LayerCombiner>& a, const shared_ptr<LayerCombiner>& b);

/// What every parameter record does with its combiner and its plain values, which `Record::values()` ties: a copy
/// of a record has a combiner of its own while an assignment shares it; `==` takes combiners by identity, as the
/// panels' default button compares, and IsEqualParameters by their parameters.
template <class Record>
struct EffectParams {
    EffectParams(const EffectParams& other) : combiner(copyOf(other.combiner)) {}
    EffectParams(EffectParams&&) noexcept = default;
    EffectParams& operator=(const EffectParams& other) = default;
    EffectParams& operator=(EffectParams&&) noexcept = default;

    friend bool operator==(const Record& a, const Record& b) {
        return a.combiner == b.combiner && a.values() == b.values();
    }
    bool IsEqualParameters(const Record& other) const {
        return sameCombiners(combiner, other.combiner) && static_cast<const Record&>(*this).values() == other.values();
    }

    shared_ptr<LayerCombiner> combiner;

private:
    friend Record;
    explicit EffectParams(shared_ptr<LayerCombiner> first) : combiner(std::move(first)) {}
};

} // namespace Detail

/// The drop shadow's `spread` and the inner shadow's `choke` share the third integer.
struct ShadowParams : Detail::EffectParams<ShadowParams> {
    ShadowParams();
    static void Rescale(float factor, ShadowParams& params);
    auto values() const { return std::tie(color, distance, angle, spread, size); }

    DataStorage::ColorExchange color; // black
    int distance = 10;
    int angle = 45;
    int spread = 0; // the choke of the inner shadow
    int size = 0;
};

struct SatinParams : Detail::EffectParams<SatinParams> {
    SatinParams();
    static void Rescale(float factor, SatinParams& params);
    auto values() const { return std::tie(color, distance, angle, size, invert); }

    DataStorage::ColorExchange color;
    int distance = 10;
    int angle = 45;
    int size = 10;
    bool invert = false;
};

/// The outer glow's `spread` and the inner glow's `choke` share the first integer; `range` is only kept.
struct GlowParams : Detail::EffectParams<GlowParams> {
    GlowParams();
    static void Rescale(float factor, GlowParams& params);
    auto values() const { return std::tie(color, spread, range, size); }

    DataStorage::ColorExchange color; // red
    int spread = 50;
    int range = 0;
    int size = 10;
};

struct OverlayParams : Detail::EffectParams<OverlayParams> {
    OverlayParams();
    static void Rescale(float, OverlayParams&) {}
    auto values() const { return std::tie(color); }

    DataStorage::ColorExchange color; // red
};

struct StrokeParams : Detail::EffectParams<StrokeParams> {
    StrokeParams();
    static void Rescale(float factor, StrokeParams& params);
    auto values() const { return std::tie(color, size, reserved, smooth, border, position); }

    DataStorage::ColorExchange color;
    int size = 10;
    int reserved = 100; // kept with the document, read by nothing
    int smooth = 0;
    int border = 10;
    int position = 1; // 0 inside the outline, 1 across it, 2 outside
};

struct EmbossParams : Detail::EffectParams<EmbossParams> {
    EmbossParams();
    static void Rescale(float factor, EmbossParams& params);
    auto values() const {
        return std::tie(hlColor, shColor, hlOpacity, shOpacity, size, smooth, angle, altitude, depth, border, position,
                        reserved);
    }

    DataStorage::ColorExchange hlColor; // white
    DataStorage::ColorExchange shColor; // black
    int hlOpacity = 100;
    int shOpacity = 100;
    int size = 20;
    int smooth = 5;
    int angle = 45;
    int altitude = 50;
    int depth = 50;
    int border = 10;
    int position = 1; // 0 inside the shape, 1 across the outline, 2 outside
    int reserved = 15;
};

class DropShadow : public Detail::EffectRecord<ShadowParams> {
    Q_OBJECT
    Q_CLASSINFO("EffectName", "Drop Shadow")

public:
    DropShadow() = default;
    DropShadow(const DropShadow& other) : EffectRecord(other) {}
    DropShadow* Clone() const override { return new DropShadow(*this); }
    ePriority Priority() const override { return ePriority::BelowLayer; }
    eType GetLayerEffectType() const override { return eType::DropShadow; }
    bool IsEqualParameters(const LayerEffect* other) const override;
    void swap(DropShadow& other) { swapRecord(other); }
    void EvalLayerDirty(const IRect& bounds, const DataStorage::ChannelSet& channels,
                        DataStorage::ChannelsDirty& dirty) const override;
    void ExpandResultArea(const IRect& bounds, float scale, IRect& area) const override;
    void Apply(const DataStorage::ChannelsDirty& dirty, const DataStorage::DataChannel& alpha, float scale,
               DataStorage::PixelPlane& result, IRect& area, const std::atomic<int>& stop,
               BufferMgr& buffers) const override;
    void ExpandSourceBounds(const IRect& bounds, const IRect& target, float scale, IRect& source) const override;
};

class InnerShadow : public Detail::EffectRecord<ShadowParams> {
    Q_OBJECT
    Q_CLASSINFO("EffectName", "Inner Shadow")

public:
    InnerShadow() = default;
    InnerShadow(const InnerShadow& other) : EffectRecord(other) {}
    InnerShadow* Clone() const override { return new InnerShadow(*this); }
    ePriority Priority() const override { return ePriority::OnLayer; }
    eType GetLayerEffectType() const override { return eType::InnerShadow; }
    bool IsEqualParameters(const LayerEffect* other) const override;
    void swap(InnerShadow& other) { swapRecord(other); }
    void EvalLayerDirty(const IRect& bounds, const DataStorage::ChannelSet& channels,
                        DataStorage::ChannelsDirty& dirty) const override;
    void Apply(const DataStorage::ChannelsDirty& dirty, const DataStorage::DataChannel& alpha, float scale,
               DataStorage::PixelPlane& result, IRect& area, const std::atomic<int>& stop,
               BufferMgr& buffers) const override;
};

class Satin : public Detail::EffectRecord<SatinParams> {
    Q_OBJECT
    Q_CLASSINFO("EffectName", "Satin")

public:
    Satin() = default;
    Satin(const Satin& other) : EffectRecord(other) {}
    Satin* Clone() const override { return new Satin(*this); }
    ePriority Priority() const override { return ePriority::OnLayer; }
    eType GetLayerEffectType() const override { return eType::Satin; }
    bool IsEqualParameters(const LayerEffect* other) const override;
    void swap(Satin& other) { swapRecord(other); }
    void EvalLayerDirty(const IRect& bounds, const DataStorage::ChannelSet& channels,
                        DataStorage::ChannelsDirty& dirty) const override;
    void Apply(const DataStorage::ChannelsDirty& dirty, const DataStorage::DataChannel& alpha, float scale,
               DataStorage::PixelPlane& result, IRect& area, const std::atomic<int>& stop,
               BufferMgr& buffers) const override;
};

class OuterGlow : public Detail::EffectRecord<GlowParams> {
    Q_OBJECT
    Q_CLASSINFO("EffectName", "Outer Glow")

public:
    OuterGlow() = default;
    OuterGlow(const OuterGlow& other) : EffectRecord(other) {}
    OuterGlow* Clone() const override { return new OuterGlow(*this); }
    ePriority Priority() const override { return ePriority::BelowLayer; }
    eType GetLayerEffectType() const override { return eType::OuterGlow; }
    bool IsEqualParameters(const LayerEffect* other) const override;
    void swap(OuterGlow& other) { swapRecord(other); }
    void EvalLayerDirty(const IRect& bounds, const DataStorage::ChannelSet& channels,
                        DataStorage::ChannelsDirty& dirty) const override;
    void ExpandResultArea(const IRect& bounds, float scale, IRect& area) const override;
    void Apply(const DataStorage::ChannelsDirty& dirty, const DataStorage::DataChannel& alpha, float scale,
               DataStorage::PixelPlane& result, IRect& area, const std::atomic<int>& stop,
               BufferMgr& buffers) const override;
    void ExpandSourceBounds(const IRect& bounds, const IRect& target, float scale, IRect& source) const override;
};

class InnerGlow : public Detail::EffectRecord<GlowParams> {
    Q_OBJECT
    Q_CLASSINFO("EffectName", "Inner Glow")

public:
    InnerGlow() = default;
    InnerGlow(const InnerGlow& other) : EffectRecord(other) {}
    InnerGlow* Clone() const override { return new InnerGlow(*this); }
    ePriority Priority() const override { return ePriority::OnLayer; }
    eType GetLayerEffectType() const override { return eType::InnerGlow; }
    bool IsEqualParameters(const LayerEffect* other) const override;
    void swap(InnerGlow& other) { swapRecord(other); }
    void EvalLayerDirty(const IRect& bounds, const DataStorage::ChannelSet& channels,
                        DataStorage::ChannelsDirty& dirty) const override;
    void Apply(const DataStorage::ChannelsDirty& dirty, const DataStorage::DataChannel& alpha, float scale,
               DataStorage::PixelPlane& result, IRect& area, const std::atomic<int>& stop,
               BufferMgr& buffers) const override;
};

class ColorOverlay : public Detail::EffectRecord<OverlayParams> {
    Q_OBJECT
    Q_CLASSINFO("EffectName", "Color Overlay")

public:
    ColorOverlay() = default;
    ColorOverlay(const ColorOverlay& other) : EffectRecord(other) {}
    ColorOverlay* Clone() const override { return new ColorOverlay(*this); }
    ePriority Priority() const override { return ePriority::OnLayer; }
    eType GetLayerEffectType() const override { return eType::ColorOverlay; }
    bool IsEqualParameters(const LayerEffect* other) const override;
    void swap(ColorOverlay& other) { swapRecord(other); }
    void Apply(const DataStorage::ChannelsDirty& dirty, const DataStorage::DataChannel& alpha, float scale,
               DataStorage::PixelPlane& result, IRect& area, const std::atomic<int>& stop,
               BufferMgr& buffers) const override;
};

class ColorStroke : public Detail::EffectRecord<StrokeParams> {
    Q_OBJECT
    Q_CLASSINFO("EffectName", "Color Stroke")

public:
    /// Blends the stroke colour at full strength, then moves the layer's alpha towards the opacity under the stroke's
    /// coverage, whatever channels the pass names. Where the coverage is 0 the layer is left as it is.
    class StrokeCombiner : public LayerCombiner {
    public:
        StrokeCombiner() = default;
        explicit StrokeCombiner(const LayerCombiner& other) : LayerCombiner(other) {}
        StrokeCombiner* Clone() const override { return new StrokeCombiner(*this); }
        void Apply(DataStorage::PixelPlane& destination, const IRegion& region, const DataStorage::PixelPlane& source,
                   const IPoint& offset, const DataStorage::ChannelSet& channels,
                   const DataStorage::DataChannel* coverage, bool coverageAtOffset) const override;
    };

    ColorStroke() = default;
    ColorStroke(const ColorStroke& other) : EffectRecord(other) {}
    ColorStroke* Clone() const override { return new ColorStroke(*this); }
    ePriority Priority() const override { return ePriority::OnLayer; }
    eType GetLayerEffectType() const override { return eType::ColorStroke; }
    bool IsEqualParameters(const LayerEffect* other) const override;
    void swap(ColorStroke& other) { swapRecord(other); }
    void EvalLayerDirty(const IRect& bounds, const DataStorage::ChannelSet& channels,
                        DataStorage::ChannelsDirty& dirty) const override;
    void ExpandResultArea(const IRect& bounds, float scale, IRect& area) const override;
    void Apply(const DataStorage::ChannelsDirty& dirty, const DataStorage::DataChannel& alpha, float scale,
               DataStorage::PixelPlane& result, IRect& area, const std::atomic<int>& stop,
               BufferMgr& buffers) const override;
    void ExpandSourceBounds(const IRect& bounds, const IRect& target, float scale, IRect& source) const override;
};

/// The relief's kernels: the bell curve exp(x² / (−2 s²)), its mean over a pixel and the two half pixels beside it,
/// and its slope.
float gauss(float x, float s);
float meanGauss(float x, float s);
float dGauss(float x, float s);

/// The three relief kinds share one record and differ in their type id, name and the side of the outline.
class BaseEmboss : public Detail::EffectRecord<EmbossParams> {
    Q_OBJECT

public:
    ePriority Priority() const override { return ePriority::AboveLayer; }
    /// Any relief kind with equal parameters.
    bool IsEqualParameters(const LayerEffect* other) const override;
    void swap(BaseEmboss& other) { swapRecord(other); }
    void EvalLayerDirty(const IRect& bounds, const DataStorage::ChannelSet& channels,
                        DataStorage::ChannelsDirty& dirty) const override;
    void ExpandResultArea(const IRect& bounds, float scale, IRect& area) const override;
    void Apply(const DataStorage::ChannelsDirty& dirty, const DataStorage::DataChannel& alpha, float scale,
               DataStorage::PixelPlane& result, IRect& area, const std::atomic<int>& stop,
               BufferMgr& buffers) const override;
    void ExpandSourceBounds(const IRect& bounds, const IRect& target, float scale, IRect& source) const override;

    /// Sets the side of the outline that the kind's relief lies on; the base leaves the record as it is.
    virtual void ChangePosition(EmbossParams& record) const { (void)record; }

protected:
    BaseEmboss() = default;
    BaseEmboss(const BaseEmboss& other) = default;
};

class Emboss : public BaseEmboss {
    Q_OBJECT
    Q_CLASSINFO("EffectName", "Emboss")

public:
    Emboss() { Emboss::ChangePosition(params); }
    Emboss(const Emboss& other) : BaseEmboss(other) {}
    Emboss* Clone() const override { return new Emboss(*this); }
    eType GetLayerEffectType() const override { return eType::Emboss; }
    void ChangePosition(EmbossParams& record) const override { record.position = 1; }
};

class Bevel : public BaseEmboss {
    Q_OBJECT
    Q_CLASSINFO("EffectName", "Bevel")

public:
    Bevel() { Bevel::ChangePosition(params); }
    Bevel(const Bevel& other) : BaseEmboss(other) {}
    Bevel* Clone() const override { return new Bevel(*this); }
    eType GetLayerEffectType() const override { return eType::Bevel; }
    void ChangePosition(EmbossParams& record) const override { record.position = 0; }
};

class Scarf : public BaseEmboss {
    Q_OBJECT
    Q_CLASSINFO("EffectName", "Scarf")

public:
    Scarf() { Scarf::ChangePosition(params); }
    Scarf(const Scarf& other) : BaseEmboss(other) {}
    Scarf* Clone() const override { return new Scarf(*this); }
    eType GetLayerEffectType() const override { return eType::Scarf; }
    void ChangePosition(EmbossParams& record) const override { record.position = 2; }
};

/// One row of the effect table.
struct LayerEffectType {
    LayerEffect::eType type;
    LayerEffect* (*create)(); // a new effect with default parameters
};

/// Every effect by type id, in id order.
std::span<const LayerEffectType> LayerEffectTypes();
/// A new effect of the stored type id with default parameters; null for an id that names no effect.
shared_ptr<LayerEffect> CreateLayerEffect(int type);

} // namespace Nirax::Document
