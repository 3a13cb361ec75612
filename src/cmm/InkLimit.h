// The cap on the total ink of a CMYK colour.
#pragma once

#include "cmm/FixedPoint.h"

namespace Nirax::CMM {

/// Lowers cyan, magenta and yellow in proportion until the four words sum to `limit`; black stays.
inline void LimitInk(std::uint16_t* cmyk, float limit) {
    const float colored = float(cmyk[0] + cmyk[1] + cmyk[2]);
    const float excess = colored + cmyk[3] - limit;
    // Only a total above the limit is lowered: a limit that is not a number is never exceeded.
    if (!(excess > 0))
        return;
    const float ratio = clampUnit(1 - excess / colored);
    for (int ink = 0; ink < 3; ++ink)
        cmyk[ink] = RoundToWord(cmyk[ink] * ratio);
}

} // namespace Nirax::CMM
