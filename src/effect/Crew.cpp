#include "effect/Crew.h"

#include "base/Parallel.h"
#include "base/Rounding.h"

#include <algorithm>
#include <atomic>

namespace Nirax::VirnFilter {

bool Crew::stopped() const {
    return stopRequested(progress);
}

void Crew::nextStep(double weight) const {
    DataStorage::nextStep(progress, weight);
}

bool Crew::forEach(int count, const std::function<void(int)>& work) const {
    // The progress record takes a lock for each count, so pieces are counted in batches, a hundredth or so of them.
    constexpr int batches = 128;
    return run(count, std::max(1, count / batches), work);
}

bool Crew::forEachRow(int height, const std::function<void(int)>& work) const {
    return run(height, 1, work);
}

bool Crew::run(int count, int batch, const std::function<void(int)>& work) const {
    const DataStorage::ProgressDataIsolation range(progress);
    setEstimate(progress, count);
    std::atomic<int> done = 0;
    const auto piece = [&](int index) {
        if (stopped())
            return;
        work(index);
        if (const int finished = ++done; finished % batch == 0)
            countStep(progress, batch);
    };
    parallelFor(count, piece, threads);
    countStep(progress, done % batch);
    return !stopped();
}

bool Crew::forEachBand(int height, int bandHeight, const std::function<void(int, int)>& work) const {
    return forEach(divideRoundingUp(height, bandHeight),
                   [&](int band) { work(band * bandHeight, std::min(height, (band + 1) * bandHeight)); });
}

} // namespace Nirax::VirnFilter
