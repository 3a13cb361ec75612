#include "effect/ToneTable.h"

#include "base/Rounding.h"

#include <cmath>

namespace Nirax::VirnFilter {

void s_basicCache::makeBasicTable(float pivot) {
    const float bend = float(contrast) / 100;
    const float exponent = bend >= 0 ? 1 + 2 * bend : 1 / (1 - 2 * bend);
    const float lift = float(brightness) / 100;

    table.resize(intervals + 1);
    for (int i = 0; i <= intervals; ++i) {
        float g = float(i) / intervals;
        if (contrast != 0 && g > pivot)
            g = 1 - std::pow((1 - g) / (1 - pivot), exponent) * (1 - pivot);
        else if (contrast != 0)
            g = std::pow(g / pivot, exponent) * pivot;
        g += lift >= 0 ? (1 - g) * std::sqrt(g) * lift : std::sqrt(1 - g) * lift * g;
        table[i] = clampUnit(g);
    }
}

} // namespace Nirax::VirnFilter
