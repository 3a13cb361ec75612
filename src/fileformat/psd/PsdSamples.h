// The sample conversions that the composite picture and the layer channels share.
#pragma once

#include "datastorage/planes/PixelFormat.h"

#include <QtGlobal>

#include <vector>

namespace Nirax::Document::FileFormat::psd {

using DataStorage::Channel;
using DataStorage::ChannelType;
using DataStorage::ColorSpace;
using DataStorage::PixelFormat;

/// The channels of the picture in the order in which the file stores them.
std::vector<Channel> storedChannels(ColorSpace space, bool alpha);
PixelFormat formatOf(const std::vector<Channel>& list, ChannelType type);
/// One file sample as the plane holds it: 1-bit pixels black for a set bit, inks inverted, floats within 0..1.
void storeSample(uchar* out, const uchar* row, std::size_t x, quint16 depth, bool invert);
/// One plane sample as the file stores it, at column x of a row: inks inverted, floats brought within 0..1.
void storeFileSample(uchar* row, std::size_t x, const uchar* sample, quint16 depth, bool invert);
/// Undoes the differences that the prediction left in a decoded row.
void undoPrediction(uchar* row, std::size_t bytes, quint16 depth, std::vector<uchar>& scratch);
/// Leaves in a row the differences that the prediction stores.
void applyPrediction(uchar* row, std::size_t bytes, quint16 depth, std::vector<uchar>& scratch);

} // namespace Nirax::Document::FileFormat::psd
