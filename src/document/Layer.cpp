#include "document/Layer.h"

#include "datastorage/planes/PixelPlane.h"
#include "datastorage/tiles/DataChannel.h"
#include "document/DocumentData.h"
#include "document/LayerCombiner.h"
#include "document/LayerCombinerFilter.h"
#include "document/LayerEffect.h"
#include "document/LayerVisitor.h"
#include "document/Placement.h"

namespace Nirax::Document {

using DataStorage::Channel;
using DataStorage::ChannelSet;
using DataStorage::PixelPlane;

namespace {

const PixelPlane& emptyPlane() {
    static const PixelPlane plane;
    return plane;
}

bool positive(const DataStorage::DataChannel* channel) {
    return channel && channel->width() > 0 && channel->height() > 0;
}

} // namespace

Layer::Layer() = default;
Layer::Layer(const Layer& other) = default;
Layer::~Layer() = default;

void Layer::swap(Layer& other) {
    std::swap(m_id, other.m_id);
    m_name.swap(other.m_name);
    std::swap(m_state, other.m_state);
    std::swap(m_locks, other.m_locks);
    std::swap(m_offset, other.m_offset);
    std::swap(m_bounds, other.m_bounds);
    std::swap(m_maskOffset, other.m_maskOffset);
    std::swap(m_maskBounds, other.m_maskBounds);
    m_mask.swap(other.m_mask);
    std::swap(m_combiner, other.m_combiner);
    std::swap(m_blendChannels, other.m_blendChannels);
    m_combinerFilter.swap(other.m_combinerFilter);
    m_effects.swap(other.m_effects);
    m_thumbnails.swap(other.m_thumbnails);
    m_maskThumbnails.swap(other.m_maskThumbnails);
}

bool Layer::IsVisible() const {
    return (m_state & unsigned(eLayerState::Visible)) && !m_blendChannels.empty();
}

void Layer::Translate(const IPoint& delta, const ISize&, XFormStrategies) {
    SetOffset({m_offset.x + delta.x, m_offset.y + delta.y});
}

sDocXForm Layer::GetXForm(bool withOffset) const {
    sDocXForm transform;
    if (m_state & (contentBits.unknown | contentBits.dirty))
        DoOpacityBounds(nullptr);
    if (m_bounds.bounds().isEmpty())
        return transform;
    transform.ContentsResize(withOffset ? m_offset : IPoint(), RasterPlane().size());
    return transform;
}

void Layer::Transform(const Layer*, const sDocXForm&, const ISize&, XFormStrategies, ProgressData*) {}

const PixelPlane& Layer::RasterPlane() const {
    return emptyPlane();
}

void Layer::TranslateMask(const IPoint& delta, const ISize& canvas, XFormStrategies strategy) {
    if (!m_mask)
        return;
    ChannelRaster raster{m_mask, m_maskOffset, MaskOpacityBounds()};
    if (translateRaster(raster, delta, canvas, strategy)) {
        SetMask(raster.data);
        SetMaskOffset(raster.offset);
        SetMaskOpacityBounds(raster.bounds, true);
    } else if (raster.offset != m_maskOffset) {
        SetMaskOffset(raster.offset);
        SetMaskOpacityBounds(raster.bounds, true);
    }
}

sDocXForm Layer::GetMaskXForm(bool withOffset) const {
    sDocXForm transform;
    if (!m_mask || MaskOpacityBounds().isEmpty())
        return transform;
    transform.ContentsResize(withOffset ? m_maskOffset : IPoint(), m_mask->size());
    return transform;
}

void Layer::TransformMask(const Layer* source, const sDocXForm& transform, const ISize& canvas,
                          XFormStrategies strategy, ProgressData* progress) {
    if (!source || !source->m_mask)
        return;
    const bool exclusive = m_mask && m_mask->refCount() == 1;
    ChannelRaster raster{m_mask, m_maskOffset, {}, exclusive};
    const ChannelSource from{*source->m_mask, source->MaskOpacityBounds(), source->GetMaskXForm(true)};
    if (transformRaster(raster, from, transform, canvas, strategy, progress)) {
        SetMask(raster.data);
        SetMaskOffset(raster.offset);
    }
}

bool Layer::ApplyMask() {
    return false;
}

void Layer::SetCombiner(const shared_ptr<LayerCombiner>& combiner) {
    m_combiner = combiner;
}

void Layer::SetBlendChannels(const ChannelSet& channels) {
    m_blendChannels = channels;
}

void Layer::SetCombinerFilter(const LayerCombinerFilterPtr& filter) {
    m_combinerFilter = filter;
}

const Layer::ptr_t& Layer::GetChild(unsigned) const {
    static const ptr_t none;
    return none;
}

Layer::ptr_t& Layer::rwGetChild(unsigned) {
    // Callers test the handle and never assign through it.
    static ptr_t none;
    none.reset();
    return none;
}

void Layer::Accept(LayerVisitor* visitor) const {
    visitor->UnhandledVisit(this);
}

void Layer::InitValidation(const DocumentData* document) const {
    if (refCount() > 1 || !document)
        return;
    validateCommon(document);
}

void Layer::SetOffset(const IPoint& offset) {
    m_offset = offset;
    m_state |= contentBits.dirty;
}

void Layer::SetMaskOffset(const IPoint& offset) {
    m_maskOffset = offset;
    m_state |= maskBits.dirty;
}

ChannelPtr& Layer::rwMask() {
    m_state |= maskBits.dirty;
    return m_mask;
}

void Layer::SetMask(const ChannelPtr& mask) {
    m_state |= maskBits.dirty;
    m_mask = positive(mask.get()) ? mask : ChannelPtr();
}

void Layer::SetDirtyOpacityBounds() const {
    m_state |= contentBits.dirty;
}

void Layer::SetDirtyMaskOpacityBounds() const {
    m_state |= maskBits.dirty;
}

void Layer::SetOpacityBounds(const IRect& bounds, bool valid) const {
    m_bounds.store(bounds);
    if (valid)
        m_state &= ~(contentBits.unknown | contentBits.dirty);
}

void Layer::SetMaskOpacityBounds(const IRect& bounds, bool valid) const {
    m_maskBounds.store(bounds);
    if (valid)
        m_state &= ~(maskBits.unknown | maskBits.dirty);
}

const IRect& Layer::OpacityBounds() const {
    if (m_state & (contentBits.unknown | contentBits.dirty))
        DoOpacityBounds(nullptr);
    return m_bounds.bounds();
}

const IRect& Layer::MaskOpacityBounds() const {
    m_maskBounds.refresh(m_mask.get(), m_state, maskBits);
    return m_maskBounds.bounds();
}

void Layer::DoOpacityBounds(const DataStorage::DataChannel* alpha, const IRect* changed) const {
    m_bounds.update(alpha, changed, m_state, contentBits);
}

void Layer::DoPlaneOpacityBounds(const DataStorage::PixelPlane* plane, const IRect* changed) const {
    if (plane && !plane->rect().isEmpty())
        DoOpacityBounds(plane->channelReadOnly(DataStorage::Channel::Alpha), changed);
    else
        DoOpacityBounds(nullptr, nullptr);
}

void Layer::DoMaskOpacityBounds(const IRect* changed) const {
    m_maskBounds.update(m_mask.get(), changed, m_state, maskBits);
}

int Layer::EffectsCount(int priority) const {
    if (priority == int(LayerEffect::ePriority::AllPriorities))
        return int(m_effects.size());
    return int(std::count_if(m_effects.begin(), m_effects.end(), [priority](const shared_ptr<LayerEffect>& effect) {
        return effect && int(effect->Priority()) == priority;
    }));
}

int Layer::IndexOfEffect(const shared_ptr<LayerEffect>& effect) const {
    for (std::size_t i = 0; i < m_effects.size(); ++i)
        if (m_effects[i] == effect)
            return int(i);
    return -1;
}

int Layer::AddEffect(const shared_ptr<LayerEffect>& effect, int index) {
    const int count = int(m_effects.size());
    if (index < 0 || index >= count) {
        m_effects.push_back(effect);
        return count;
    }
    m_effects.insert(m_effects.begin() + index, effect);
    return index;
}

QString Layer::GetThumbnailTag(bool mask) const {
    return Thumbnails(mask).tag();
}

bool Layer::GetThumbnail(QImage& out, bool mask, int size) const {
    if (mask && !m_mask) {
        out = QImage();
        return false;
    }
    return Thumbnails(mask).get(out, size);
}

void Layer::UpdateThumbnail(const QImage& image, bool mask, const QString& tag) const {
    const_cast<ThumbnailList&>(Thumbnails(mask)).update(image, tag);
}

bool Layer::TakeThumbnails(const Layer& other, bool mask, const QString& current, const QString& tag) const {
    const ThumbnailList& from = other.Thumbnails(mask);
    if (from.empty() || from.tag() != current)
        return false;
    auto& list = const_cast<ThumbnailList&>(Thumbnails(mask));
    list = from;
    list.setTag(tag);
    return true;
}

void Layer::Rasterize(PixelPlane& out, IPoint& offset) const {
    if (!(LayerCaps() & eLayerCaps::Generated))
        return;
    out = RasterPlane();
    offset = m_offset;
}

void Layer::placeMask(const ISize& canvas) {
    if (!m_mask)
        return;
    ChannelRaster raster{m_mask, m_maskOffset, MaskOpacityBounds()};
    if (placeRaster(raster, canvas)) {
        SetMask(raster.data);
        SetMaskOffset(raster.offset);
        SetMaskOpacityBounds(raster.bounds, true);
    }
}

void Layer::validateCommon(const DocumentData* document) const {
    auto* self = const_cast<Layer*>(this);
    const PixelPlane& plane = RasterPlane();
    if (!plane.profile() && plane.channelCount() > 0 && document->Profile())
        if (PixelPlane* writable = self->writablePlane())
            writable->setProfile(document->Profile());
    self->placeMask(document->Size());

    // The blend set follows the document's colour space; the Mask entry follows the mask.
    const ChannelSet& documentSet = document->ChannelSet();
    ChannelSet blend = m_blendChannels;
    const bool heldMask = blend.hasChannel(Channel::Mask);
    if (documentSet.incompleteColorSpace() != blend.incompleteColorSpace()) {
        const bool namesSpace = blend.incompleteColorSpace() != DataStorage::ColorSpace::None;
        const bool holdsMore = !(blend - ChannelSet{Channel::Alpha, Channel::Mask}).empty();
        if (namesSpace || holdsMore) {
            blend = documentSet;
            if (heldMask)
                blend.add(Channel::Mask);
        }
    }
    if (heldMask) {
        if (m_mask)
            blend.add(Channel::Mask);
        else
            blend.remove(Channel::Mask);
    }
    blend.add(Channel::Alpha);
    self->m_blendChannels = blend;

    for (bool mask : {true, false}) {
        ThumbnailList& list = const_cast<ThumbnailList&>(Thumbnails(mask));
        if (!list.empty() && list.tag().isEmpty())
            list.setTag(genThumbnailTag(document, this));
    }
}

} // namespace Nirax::Document
