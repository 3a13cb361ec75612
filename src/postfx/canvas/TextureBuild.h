// Grows a texture to any size without seams, by quilting: patch after patch is cut from the source where it best
// matches its neighbours in the strips that they share. Any thread.
#pragma once

#include "base/Progress.h"
#include "postfx/canvas/Grid.h"

namespace Nirax {

struct Quilting {
    ISize patch;
    ISize overlap;
    int levels; ///< How often the source is halved for the search of all positions.
};

/// Fills the target, which has the size wanted; from a source that is large enough, with its middle. Counts a step per
/// patch but does not stop: the caller sees a stop when it returns. False when the patch exceeds the source, does not
/// exceed the overlap or is halved to nothing.
bool TextureBuild(const Heights& source, Heights& target, const Quilting& quilting,
                  DataStorage::ProgressData* progress);

} // namespace Nirax
