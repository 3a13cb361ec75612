#include "fileformat/tiff/codec/JpegStandardTables.h"

#include <algorithm>

namespace Nirax::Document::FileFormat::Codecs::JpegCoding {
namespace {

// clang-format off
constexpr uchar quantisation[standardTableCount][blockSize] = {
    {16, 11, 10, 16,  24,  40,  51,  61,
     12, 12, 14, 19,  26,  58,  60,  55,
     14, 13, 16, 24,  40,  57,  69,  56,
     14, 17, 22, 29,  51,  87,  80,  62,
     18, 22, 37, 56,  68, 109, 103,  77,
     24, 35, 55, 64,  81, 104, 113,  92,
     49, 64, 78, 87, 103, 121, 120, 101,
     72, 92, 95, 98, 112, 100, 103,  99},
    {17, 18, 24, 47,  99,  99,  99,  99,
     18, 21, 26, 66,  99,  99,  99,  99,
     24, 26, 56, 99,  99,  99,  99,  99,
     47, 66, 99, 99,  99,  99,  99,  99,
     99, 99, 99, 99,  99,  99,  99,  99,
     99, 99, 99, 99,  99,  99,  99,  99,
     99, 99, 99, 99,  99,  99,  99,  99,
     99, 99, 99, 99,  99,  99,  99,  99},
};

constexpr std::initializer_list<uchar> dcTables[standardTableCount] = {
    {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0,
     0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0,
     0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
};

// Without the symbols of the 16-bit codes, which are all the others in rising order.
constexpr std::initializer_list<uchar> acTables[standardTableCount] = {
    {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125,
     0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
     0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0,
     0x24, 0x33, 0x62, 0x72, 0x82},
    {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 119,
     0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71,
     0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xA1, 0xB1, 0xC1, 0x09, 0x23, 0x33, 0x52, 0xF0,
     0x15, 0x62, 0x72, 0xD1, 0x0A, 0x16, 0x24, 0x34, 0xE1, 0x25, 0xF1},
};
// clang-format on

} // namespace

QuantisationTable standardQuantisation(int table, unsigned quality) {
    const unsigned bounded = std::clamp(quality, 1u, 100u);
    const unsigned percent = bounded < 50 ? 5000 / bounded : 200 - 2 * bounded;
    QuantisationTable steps;
    for (int k = 0; k < blockSize; ++k)
        steps[k] = quint16(std::clamp((quantisation[table][naturalOrder[k]] * percent + 50) / 100, 1u, 255u));
    return steps;
}

std::vector<uchar> standardHuffmanTable(int table, bool ac) {
    constexpr int counts = 16, longestRun = 15, largestSize = 10;
    std::vector<uchar> bytes(ac ? acTables[table] : dcTables[table]);
    for (int run = 0; ac && run <= longestRun; ++run)
        for (int size = 1; size <= largestSize; ++size)
            if (const auto symbol = uchar(run << 4 | size);
                std::count(bytes.begin() + counts, bytes.end(), symbol) == 0)
                bytes.push_back(symbol);
    return bytes;
}

} // namespace Nirax::Document::FileFormat::Codecs::JpegCoding
