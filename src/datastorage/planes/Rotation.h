// Quarter turns and mirrored copies, tile by tile on the caller's thread. Uniform tiles stay uniform.
#pragma once

#include "base/Progress.h"
#include "datastorage/tiles/DataChannel.h"

#include <QFlags>

namespace Nirax {

enum class eFlipMode { Horizontal = 1, Vertical = 2 };
using FlipModes = QFlags<eFlipMode>;
Q_DECLARE_OPERATORS_FOR_FLAGS(FlipModes)

} // namespace Nirax

namespace Nirax::DataStorage {

class PixelPlane;

/// The target has the source's standard sample type and its size swapped. False when it has not, or when stopped.
bool rotateChannel90(bool counterClockwise, const DataChannel* source, DataChannel* target, ProgressData* progress);

/// Mirrors across the diagonal from the top left (x and y exchanged) or, `transverse`, across the other one, in one
/// pass. The same conditions as rotateChannel90().
bool transposeChannel(bool transverse, const DataChannel* source, DataChannel* target, ProgressData* progress);

/// Both leave the store as it was when they are stopped or its sample type is not one standard type.
void rotateStorage90(bool counterClockwise, DataChannel& channel, ProgressData* progress);
void rotateStorage90(bool counterClockwise, PixelPlane& plane, ProgressData* progress);

/// Copies a rectangle, mirrored within itself, so that it starts at `position`. Clips to both channels and converts
/// the sample type.
void flipCopy(DataChannel& target, const DataChannel& source, const IRect& sourceRect, IPoint position,
              FlipModes modes);

} // namespace Nirax::DataStorage
