// The threads and the progress record of one run of the effect. Used by the thread that began the run.
#pragma once

#include "base/Progress.h"

#include <functional>

namespace Nirax::VirnFilter {

/// How work is cut into pieces never depends on the number of threads, so neither does the picture.
struct Crew {
    DataStorage::ProgressData* progress = nullptr;
    int threads = 1;

    bool stopped() const;

    /// Declares the share of the current progress range that the next call, or nested range, covers.
    void nextStep(double weight) const;

    /// Runs the pieces 0 .. count - 1 and counts them in a progress range of their own. False after a stop request.
    bool forEach(int count, const std::function<void(int index)>& work) const;

    /// The same for the rows [top, bottom) of each band of a raster.
    bool forEachBand(int height, int bandHeight, const std::function<void(int top, int bottom)>& work) const;

    /// The same for each row of a raster, counting every row as it ends.
    bool forEachRow(int height, const std::function<void(int row)>& work) const;

private:
    bool run(int count, int batch, const std::function<void(int index)>& work) const;
};

/// Rows in a band of simple work: enough to be worth a thread, few enough to keep all busy on a preview.
constexpr int plainBandHeight = 16;

} // namespace Nirax::VirnFilter
