// The darkest colour that a profile reproduces, for black point compensation.
#pragma once

#include "cmm/Profile.h"

namespace Nirax::CMM {

/// Measures through `lab`, the D50 Lab profile. The result is relative to the profile's media white unless
/// `adaptedToD50` is set. A profile that cannot be measured gives zero and false.
bool DetectBlackPoint(sCIEXYZ& black, const cProfile& profile, icRenderingIntent intent, bool adaptedToD50,
                      const cProfile* lab);

/// The general case of DetectBlackPoint: the colour of the device's own black.
bool BlackPointFromDeviceBlack(sCIEXYZ& black, const cProfile& profile, icRenderingIntent intent, bool adaptedToD50,
                               const cProfile* lab);

} // namespace Nirax::CMM
