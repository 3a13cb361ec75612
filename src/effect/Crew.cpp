#include "effect/Crew.h"

#include "base/Parallel.h"
#include "base/Rounding.h"

#include <algorithm>

namespace Nirax::VirnFilter {

bool Crew::stopped() const {
    return stopRequested(progress);
}

void Crew::nextStep(double weight) const {
    DataStorage::nextStep(progress, weight);
}

bool Crew::forEach(int count, const std::function<void(int)>& work) const {
    const DataStorage::ProgressDataIsolation range(progress);
    setEstimate(progress, count);
    const auto piece = [&](int index) {
        if (stopped())
            return;
        work(index);
        countStep(progress);
    };
    parallelFor(count, piece, threads);
    return !stopped();
}

bool Crew::forEachBand(int height, int bandHeight, const std::function<void(int, int)>& work) const {
    return forEach(divideRoundingUp(height, bandHeight),
                   [&](int band) { work(band * bandHeight, std::min(height, (band + 1) * bandHeight)); });
}

} // namespace Nirax::VirnFilter
