// Turns a pair of pixel formats and profiles into a ready conversion object. Any thread.
#pragma once

#include "cmm/Processing.h"
#include "datastorage/color/XFormCache.h"
#include "datastorage/planes/PixelFormat.h"

namespace Nirax::DataStorage {

/// Whether the same numbers mean different colours on the two sides. A null profile is the space's default.
bool IsColorConversionNeeded(ColorSpace sourceSpace, const CMM::cProfile::ptr_t& sourceProfile, ColorSpace targetSpace,
                             const CMM::cProfile::ptr_t& targetProfile);

/// Null both when no conversion of colours is needed, whatever the sample types, and when none is possible:
/// IsColorConversionNeeded() tells which.
CMM::cProcessing::ptr_t GetProcessingCMM(const PixelFormat& sourceFormat, const CMM::cProfile::ptr_t& sourceProfile,
                                         const PixelFormat& targetFormat, const CMM::cProfile::ptr_t& targetProfile,
                                         CMM::icRenderingIntent intent = DefaultIntent,
                                         CMM::icRenderingIntent proofIntent = DefaultIntent,
                                         CMM::XFormFlags flags = DefaultXFormFlags);

/// The same without a precalculated table: exact, and quick to build for single colours and small pictures.
CMM::cProcessing::ptr_t GetDirectProcessingCMM(const PixelFormat& sourceFormat,
                                               const CMM::cProfile::ptr_t& sourceProfile,
                                               const PixelFormat& targetFormat,
                                               const CMM::cProfile::ptr_t& targetProfile);

/// The fastest conversion object for the transform's two words; null for an unusable transform or word.
CMM::cProcessing::ptr_t GetXFormProcessing(const CMM::cXForm::ptr_t& xform);

} // namespace Nirax::DataStorage
