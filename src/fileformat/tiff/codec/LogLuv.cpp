#include "fileformat/tiff/codec/LogLuv.h"

#include <cmath>
#include <numbers>

namespace Nirax::Document::FileFormat::Codecs {
namespace {

/// CIE 1976 u' and v'.
struct Chromaticity {
    float u;
    float v;
};

constexpr Chromaticity neutral{0.21052632f, 0.47368422f};

// Square cells cover the visible colours, and are numbered row by row.
constexpr float CellSide = 0.0035f;
constexpr float FirstCellV = 0.01694f;
constexpr int CellCount = 16289;
constexpr int CellRowCount = 163;

struct CellRow {
    float firstU;
    int firstCell;
};

/// The CIE 1931 x and y of the spectrum: 380 nm, 420 to 460 in steps of 10, 465 to 530 in steps of 5, then coarser.
constexpr float spectrum[][2] = {
    {0.1741f, 0.0050f}, {0.1714f, 0.0051f}, {0.1689f, 0.0069f}, {0.1644f, 0.0109f}, {0.1566f, 0.0177f},
    {0.1440f, 0.0297f}, {0.1355f, 0.0399f}, {0.1241f, 0.0578f}, {0.1096f, 0.0868f}, {0.0913f, 0.1327f},
    {0.0687f, 0.2007f}, {0.0454f, 0.2950f}, {0.0235f, 0.4127f}, {0.0082f, 0.5384f}, {0.0039f, 0.6548f},
    {0.0139f, 0.7502f}, {0.0389f, 0.8120f}, {0.0743f, 0.8338f}, {0.1142f, 0.8262f}, {0.1547f, 0.8059f},
    {0.2296f, 0.7543f}, {0.3016f, 0.6923f}, {0.3731f, 0.6245f}, {0.4441f, 0.5547f}, {0.5125f, 0.4866f},
    {0.6270f, 0.3725f}, {0.6915f, 0.3083f}, {0.7347f, 0.2653f},
};

constexpr Chromaticity spectrumPoint(std::size_t index) {
    const auto [x, y] = spectrum[index % std::size(spectrum)];
    const float scale = 1 / (-2 * x + 12 * y + 3);
    return {4 * x * scale, 9 * y * scale};
}

constexpr float middleOfRow(int row) {
    return FirstCellV + (float(row) + 0.5f) * CellSide;
}

/// The lowest and the highest u' of the visible colours at a v'.
constexpr std::pair<float, float> visibleSpan(float v) {
    float low = 1, high = 0;
    for (std::size_t i = 0; i < std::size(spectrum); ++i) {
        const Chromaticity a = spectrumPoint(i), b = spectrumPoint(i + 1);
        if ((a.v < v) == (b.v < v))
            continue;
        const float u = a.u + (b.u - a.u) * (v - a.v) / (b.v - a.v);
        low = std::min(low, u);
        high = std::max(high, u);
    }
    return {low, high};
}

/// Each row covers its span, and all share equally in the cells that are then left over.
constexpr std::array<CellRow, CellRowCount + 1> CellRows = [] {
    float spare = CellCount;
    for (int row = 0; row < CellRowCount; ++row) {
        const auto [low, high] = visibleSpan(middleOfRow(row));
        spare -= (high - low) / CellSide;
    }
    std::array<CellRow, CellRowCount + 1> rows{};
    float cells = 0;
    for (int row = 0; row < CellRowCount; ++row) {
        const auto [low, high] = visibleSpan(middleOfRow(row));
        cells += (high - low) / CellSide + spare / CellRowCount;
        rows[row + 1].firstCell = roundTo(cells);
        rows[row].firstU = (low + high - float(rows[row + 1].firstCell - rows[row].firstCell) * CellSide) / 2;
    }
    return rows;
}();

static_assert(CellRows.back().firstCell == CellCount);

Chromaticity DecodeCell(int cell) {
    if (cell >= CellCount)
        return neutral;
    const auto row = std::ranges::upper_bound(CellRows, cell, {}, &CellRow::firstCell) - 1;
    return {row->firstU + (float(cell - row->firstCell) + 0.5f) * CellSide, middleOfRow(int(row - CellRows.begin()))};
}

double luminance(unsigned level, int levelsPerStop, int stopsBelowOne) {
    constexpr double ln2 = std::numbers::ln2;
    return level == 0 ? 0 : std::exp(ln2 / levelsPerStop * (level + 0.5) - stopsBelowOne * ln2);
}

/// A negative luminance shows as none.
double Luminance16(quint16 pixel) {
    return pixel >> 15 ? 0 : luminance(pixel, 256, 64);
}

double Luminance10(unsigned level) {
    return luminance(level, 64, 12);
}

quint16 displayed(double linear) {
    return linear > 0 ? truncateTo<quint16>(std::sqrt(linear) * 65535) : 0;
}

RGBstruct<quint16> displayed(float Y, Chromaticity color) {
    const float scale = 1 / (6 * color.u - 16 * color.v + 12);
    const float x = 9 * color.u * scale, y = 4 * color.v * scale;
    const float X = x / y * Y, Z = (1 - x - y) / y * Y;
    return {displayed(2.690f * X - 1.276f * Y - 0.414f * Z), displayed(-1.022f * X + 1.978f * Y + 0.044f * Z),
            displayed(0.061f * X - 0.224f * Y + 1.163f * Z)};
}

} // namespace

quint16 DecodePixel16(quint16 pixel) {
    return displayed(Luminance16(pixel));
}

RGBstruct<quint16> DecodePixel24(quint32 pixel) {
    return displayed(float(Luminance10(pixel >> 14 & 0x3FF)), DecodeCell(pixel & 0x3FFF));
}

RGBstruct<quint16> DecodePixel32(quint32 pixel) {
    const auto coordinate = [](uchar stored) { return (stored + 0.5f) / 410; };
    return displayed(float(Luminance16(quint16(pixel >> 16))),
                     {coordinate(uchar(pixel >> 8)), coordinate(uchar(pixel))});
}

} // namespace Nirax::Document::FileFormat::Codecs
