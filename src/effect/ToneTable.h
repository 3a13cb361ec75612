// Brightness and contrast as one curve, sampled for linear interpolation. A plain value.
#pragma once

#include <vector>

namespace Nirax::VirnFilter {

struct s_basicCache {
    static constexpr int intervals = 256;

    /// Rebuilds `table` from `brightness` and `contrast`. Contrast bends the curve around `pivot`.
    void makeBasicTable(float pivot);

    int brightness = 0;
    int contrast = 0;
    std::vector<float> table; ///< Entry i belongs to the value i / intervals.
};

} // namespace Nirax::VirnFilter
