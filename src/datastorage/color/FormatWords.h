// Translates between the storage's pixel formats and the colour engine's format words. A word of 0, or an empty format,
// means that the other side cannot express the layout. Any thread.
#pragma once

#include "cmm/IccTypes.h"
#include "datastorage/planes/PixelFormat.h"

namespace Nirax::DataStorage {

ColorSpace ColorSpaceCMM2Nirax(CMM::icColorSpaceSignature signature);
ColorSpace CMM_PF2ColorSpace(unsigned word);

/// The word of the space's colour channels alone, in their standard order.
unsigned ColorSpace2CMM_PF(ColorSpace space, ChannelType type);

/// A word does not name its extra channels: a single one becomes Alpha, and several are left out.
PixelFormat CMM_PF2PixelFormat(unsigned word);

/// For one sample type, and colour channels that stand together, forwards or backwards, before or after all others.
unsigned PixelFormat2CMM_PF(const PixelFormat& format);

} // namespace Nirax::DataStorage
