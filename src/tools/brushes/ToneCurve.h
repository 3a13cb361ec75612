// The curves by which the dodge and burn brushes lighten and darken. A plain value, for any thread.
#pragma once

#include "datastorage/planes/PixelPlane.h"

namespace Nirax {

enum class TonalRange { Shadows, Midtones, Highlights };

struct ToneCurve {
    bool burn;
    TonalRange range;
    float strength; ///< From 0.01 to 1.

    /// Writes a rectangle of `source`, toned, into `toned`, which has the same channels. Of Lab only the lightness
    /// changes, and inks count as darkness. Alpha takes no part.
    void makeData(const IRect& rect, const DataStorage::PixelPlane& source, DataStorage::PixelPlane& toned) const;
};

} // namespace Nirax
