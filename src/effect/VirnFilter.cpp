#include "effect/VirnFilter.h"

#include "base/Parallel.h"
#include "effect/DataUtils.h"
#include "effect/Render.h"

namespace Nirax::VirnFilter {

using namespace DataStorage;

namespace {

constexpr int largestThumbnailArea = 250'000;

bool canRender(const IRect& rect, const PixelPlane& source, const PixelPlane& target) {
    const auto fits = [&](Channel channel) {
        return isSampleType(source.channelType(channel)) && target.channelType(channel) == ChannelType::UInt8;
    };
    return !rect.isEmpty() && source.rect().contains(rect) && std::min(rect.width(), rect.height()) >= smallestSide
           && target.size() == rect.size() && std::ranges::all_of(colorChannels, fits);
}

} // namespace

bool FilterCore(DataUtils* utils, const VirnOption& option, IRect rect, const PixelPlane& source, PixelPlane& target,
                ProgressData* progress, const QObject*) {
    if (!canRender(rect, source, target) || stopRequested(progress))
        return false;

    const bool whole = rect == source.rect();
    const bool thumbnail = !utils && whole && rect.area() <= largestThumbnailArea;
    const Crew crew{progress, thumbnail ? 1 : idealThreadCount()};

    VirnCache ownCache;
    VirnCache& cache = !utils ? ownCache : whole ? utils->wholeCache : utils->previewCache;
    return render(crew, cache, utils && !whole ? &utils->wholeCache : nullptr, option, rect, source, target);
}

bool FilterCore(DataUtils* utils, const VirnOption& option, IRect rect, const DataPyramid& source, PixelPlane& target,
                ProgressData* progress, const QObject* owner) {
    return FilterCore(utils, option, rect, PixelPlane(source), target, progress, owner);
}

} // namespace Nirax::VirnFilter
