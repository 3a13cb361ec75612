// The steps of one run of the effect, once FilterCore has checked its arguments and chosen cache and threads.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "effect/Crew.h"
#include "effect/VirnCache.h"

namespace Nirax::VirnFilter {

inline constexpr std::array colorChannels{DataStorage::Channel::Red, DataStorage::Channel::Green,
                                          DataStorage::Channel::Blue};

/// Computes the stages that neither `cache` nor `wholeCache` holds, then finishes the picture. `wholeCache` is the
/// cache of the whole source, from which a preview may borrow, or null. False after a stop request.
bool render(const Crew& crew, VirnCache& cache, const VirnCache* wholeCache, const VirnOption& option,
            const IRect& rect, const DataStorage::PixelPlane& source, DataStorage::PixelPlane& target);

} // namespace Nirax::VirnFilter
