// The example tables of ITU-T T.81, Annex K. Of each pair, the first is for luminance and the second for chrominance.
#pragma once

#include "fileformat/tiff/codec/JpegBlocks.h"

namespace Nirax::Document::FileFormat::Codecs::JpegCoding {

inline constexpr int standardTableCount = 2;

/// Scaled for a quality of 1 to 100; 50 leaves the table as it is.
QuantisationTable standardQuantisation(int table, unsigned quality);

/// As a DHT segment holds it: the numbers of codes of 1 to 16 bits, then the symbols in the order of their codes.
std::vector<uchar> standardHuffmanTable(int table, bool ac);

} // namespace Nirax::Document::FileFormat::Codecs::JpegCoding
