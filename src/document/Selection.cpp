#include "document/Selection.h"

#include "datastorage/tiles/DataChannel.h"
#include "document/DocumentData.h"
#include "document/Placement.h"

namespace Nirax::Document {

Selection::Selection() {
    setObjectName(QStringLiteral("Selection"));
}

Selection::Selection(const Selection& other) = default;
Selection::~Selection() = default;

Selection* Selection::Clone() const {
    return new Selection(*this);
}

void Selection::swap(Selection& other) {
    std::swap(m_id, other.m_id);
    m_name.swap(other.m_name);
    std::swap(m_flags, other.m_flags);
    std::swap(m_offset, other.m_offset);
    std::swap(m_bounds, other.m_bounds);
    m_raster.swap(other.m_raster);
    m_thumbnails.swap(other.m_thumbnails);
}

sDocXForm Selection::GetXForm(bool withOffset) const {
    sDocXForm transform;
    if (!OpacityBounds().isEmpty())
        transform.ContentsResize(withOffset ? m_offset : IPoint(), m_raster->size());
    return transform;
}

void Selection::Transform(const Selection* source, const sDocXForm& transform, const ISize& canvas,
                          XFormStrategies strategy, ProgressData* progress) {
    if (!source || !source->m_raster)
        return;
    const bool exclusive = m_raster && m_raster->refCount() == 1;
    ChannelRaster raster{m_raster, m_offset, {}, exclusive};
    const ChannelSource from{*source->m_raster, source->OpacityBounds(), source->GetXForm(true)};
    if (transformRaster(raster, from, transform, canvas, strategy, progress)) {
        SetRaster(raster.data);
        SetOffset(raster.offset);
    }
}

void Selection::SetLocked(bool locked) {
    m_flags = locked ? m_flags | Locked : m_flags & ~unsigned(Locked);
}

void Selection::SetOffset(const IPoint& offset) {
    m_offset = offset;
    m_flags |= Dirty;
}

ChannelPtr& Selection::rwRaster() {
    m_flags |= Dirty;
    return m_raster;
}

void Selection::SetRaster(const ChannelPtr& raster) {
    m_flags |= Dirty;
    m_raster = raster && raster->width() > 0 && raster->height() > 0 ? raster : ChannelPtr();
}

void Selection::SetOpacityBounds(const IRect& bounds, bool valid) const {
    m_bounds.store(bounds);
    if (valid)
        m_flags &= ~unsigned(FullScan | Dirty);
}

const IRect& Selection::OpacityBounds() const {
    m_bounds.refresh(m_raster.get(), m_flags, bits);
    return m_bounds.bounds();
}

void Selection::DoOpacityBounds(const IRect* changed) const {
    m_bounds.update(m_raster.get(), changed, m_flags, bits);
}

Selection::eClip Selection::IntersectClipping(IRect& rect, bool) const {
    const IRect& bounds = OpacityBounds();
    if (bounds.isEmpty() || rect.isEmpty()) {
        rect = {};
        return eClip::Nothing;
    }
    const IRect r = rect.translated({-m_offset.x, -m_offset.y});
    if (r.right <= bounds.left || r.left >= bounds.right || r.bottom <= bounds.top || r.top >= bounds.bottom) {
        rect = {};
        return eClip::Nothing;
    }
    if (bounds.contains(r))
        return eClip::Inside;
    rect = (r & bounds).translated(m_offset);
    return eClip::Clipped;
}

void Selection::UpdateThumbnail(const QImage& image, const QString& tag) const {
    m_thumbnails.update(image, tag);
}

void Selection::Translate(const IPoint& delta, const ISize& canvas, XFormStrategies strategy) {
    ChannelRaster raster{m_raster, m_offset, OpacityBounds()};
    const bool rebuilt = translateRaster(raster, delta, canvas, strategy);
    if (rebuilt)
        SetRaster(raster.data);
    if (rebuilt || raster.offset != m_offset) {
        SetOffset(raster.offset);
        SetOpacityBounds(raster.bounds, true);
    }
}

void Selection::InitValidation(const DocumentData* document) const {
    if (refCount() > 1 || !document || !m_raster)
        return;
    auto* self = const_cast<Selection*>(this);
    ChannelRaster raster{m_raster, m_offset, OpacityBounds()};
    if (placeRaster(raster, document->Size())) {
        self->SetRaster(raster.data);
        self->SetOffset(raster.offset);
        SetOpacityBounds(raster.bounds, true);
    }
}

} // namespace Nirax::Document
