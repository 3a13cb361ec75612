// Computes a rectangle of one channel from a rectangle of another, on the caller's thread.
#pragma once

#include "datastorage/tiles/DataChannel.h"

namespace Nirax::DataStorage {

enum class ScalingMethod {
    HalfMean, ///< The mean of each 2 x 2 block.
    HalfPick, ///< One sample of each 2 x 2 block, for indices.
    Nearest,
    Bilinear,
    Bicubic,
    Boxed, ///< Means of whole boxes when shrinking, Nearest otherwise.
};

/// One method on the rectangles as passed. False, and nothing is written, when the channels differ in sample type or
/// hold none, or when a halving method is not given a source rectangle inside its channel that starts on even
/// coordinates and halves to the target rectangle. Where target and source are one channel, the method reads the
/// samples as they were before the call.
template <ScalingMethod Method>
bool scaleData(DataChannel* target, const DataChannel* source, const IRect& targetRect, const IRect& sourceRect);

/// The method chosen at run time. True when either rectangle holds nothing of its channel, false when the rectangles
/// overlap in one channel, else the method's result. Throws std::logic_error for an unknown method.
bool scaleData(ScalingMethod method, DataChannel* target, const DataChannel* source, const IRect& targetRect,
               const IRect& sourceRect);

/// Each target sample becomes the rounded mean of what the source rectangle holds of its box of factorX x factorY
/// samples; one whose box is empty keeps its value. False when the sample types do not agree.
bool scaleDataBoxed(DataChannel* target, const DataChannel* source, const IRect& targetRect, const IRect& sourceRect,
                    int factorX, int factorY);
bool scaleDataBoxed(DataChannel* target, const DataChannel* source, int factorX, int factorY);

} // namespace Nirax::DataStorage
