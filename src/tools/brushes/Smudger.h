// The finger of the smudge brush: the paint that it carries through one stroke, and how it trades that paint with the
// picture at every pixel of its way. The brush readies one for each stroke, and uses it on its worker.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "tools/brushes/MaskBuild.h"

namespace Nirax {

class Smudger {
public:
    /// Readies `smudger` for a stroke over a picture of that plane's channels, keeping its buffers where it works in
    /// the same sample type: they only grow. Null if the channels have different sample types. 8-bit pictures are
    /// smudged in 16 bits, as every step would lose precision otherwise; double ones are read and written back as
    /// they are, so a stroke over them changes nothing but is still a step.
    static void prepare(std::unique_ptr<Smudger>& smudger, const DataStorage::PixelPlane& plane,
                        const Document::Tool::s_MaskBuild& dab, int size);
    virtual ~Smudger() = default;

    /// Takes up the paint around a pixel. Where `bounds` end, the finger stays clean until it meets the picture.
    virtual void pickUp(const DataStorage::PixelPlane& plane, IPoint centre, const IRect& bounds) = 0;

    /// Smudges inside `bounds` at each pixel after `from`. `percent` of the carried paint survive a step.
    virtual void drag(DataStorage::PixelPlane& plane, IPoint from, IPoint to, const IRect& bounds, int percent) = 0;
};

} // namespace Nirax
