#include "postfx/PostArtFilter.h"

#include "datastorage/transfer/PyramidTransfer.h"

#include <QScopedValueRollback>

using namespace Nirax;
using namespace Nirax::DataStorage;

namespace {

/// How far at most the canvas carries a pixel along its relief; beyond the picture's longer side it reaches no
/// farther.
int smearReach(const PostSurfOption& surf, ISize picture) {
    const std::int64_t reach = surf.isApply && surf.distortion > 0 ? std::int64_t(surf.distortion) + 1 : 0;
    return int(std::min<std::int64_t>(reach, std::max(picture.width, picture.height)));
}

} // namespace

void PostArtFilter::DisconnectData() {
    lastOption.clear();
    currentOption.clear();
    m_result = PixelPlane();
    connected = changesScale = false;
    source = nullptr;
    target = nullptr;
}

bool PostArtFilter::MakeData(const IRegion& region) {
    if (region.isEmpty() || !connected)
        return true;
    const PixelFormat format = target->pixelFormat(ChannelFilter::ColorAndAuxiliary);
    if (m_rendering || source->size().isEmpty() || target->baseRect() != source->rect()
        || format != source->pixelFormat())
        return false;
    const QScopedValueRollback rendering(m_rendering, true);

    const bool decorated = currentOption.appliedCount() > 0;
    const IRegion affected = affectedBy(region);
    if (decorated && !render(affected.BoundsBox()))
        return false;

    // Taking over the whole image signals at once, so the filter's state comes first.
    lastOption = currentOption;
    changesScale = currentOption.frame.scalesImage();
    copy(*target, decorated ? m_result : *source, format.channels(), affected, IPoint{});
    target->NotifyChanges();
    return true;
}

bool PostArtFilter::recalcResult(const IRegion& region, const std::function<void(PostArtOption&)>& readOption) {
    if (!connected)
        return true;
    m_pending |= region;
    if (m_recalculating)
        return true;

    const QScopedValueRollback busy(m_recalculating, true);
    bool rendered = true;
    while (!m_pending.isEmpty()) {
        readOption(currentOption);
        rendered &= MakeData(std::exchange(m_pending, {}));
    }
    return rendered;
}

IRegion PostArtFilter::affectedBy(const IRegion& changed) const {
    if (changesScale || currentOption.frame.scalesImage())
        return source->rect();
    const int reach = smearReach(currentOption.surf, source->size());
    return changed.adjusted(reach, reach) & source->rect();
}

bool PostArtFilter::render(const IRect& rect) {
    if (m_result.size() != source->size() || m_result.pixelFormat() != source->pixelFormat()
        || m_result.profile() != source->profile())
        m_result = *source;
    // The canvas reads around the rectangle, and there too it must find what the effects before it draw.
    const int reach = smearReach(currentOption.surf, source->size());
    return art.MakeResult(currentOption, rect.adjusted(reach, reach) & source->rect(), *source, m_result, nullptr);
}
