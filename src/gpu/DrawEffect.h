// The vocabulary of looks that a viewport understands: how a source is drawn, line stipples and colour schemes.
#pragma once

#include <QColor>
#include <QFont>

#include <cstdint>

namespace Nirax::DataView {

/// How a source is drawn, and where it sits in the drawing order.
enum class DrawEffect {
    MainPlane,    ///< The base image, over the transparency chessboard.
    Protected,    ///< The protect pattern wherever the data is set.
    Overlay,      ///< The image, at an opacity.
    Direct,       ///< One channel as grey.
    Direct3Map,   ///< Unset black, fully set white, the rest grey.
    Mask,         ///< The mask colour over what is not masked.
    MaskInverted, ///< The mask colour over what is masked.
    OverlayTop,   ///< An overlay above the channel and mask views.
    Selection,    ///< Marching ants.
    Contrast,     ///< Black over bright and white over dark.
};

/// Items are painted by ascending rank. The four channel and mask views share one.
constexpr int OrderRank(DrawEffect effect) {
    return int(effect > DrawEffect::Direct && effect <= DrawEffect::MaskInverted ? DrawEffect::Direct : effect);
}

/// A stipple code: the pattern in bits 0 to 15, drawn from bit 0, and its repeat factor in bits 16 to 23. Any code is
/// a valid value.
enum class LineStyle : std::uint32_t {
    Solid = 0x1FFFF,
    Dotted = 0x13333,      ///< Two pixels on, two off.
    Dashed = 0x17777,      ///< Three on, one off.
    Alternating = 0x15555, ///< Every other pixel.
};

constexpr std::uint16_t StipplePattern(LineStyle style) {
    return std::uint16_t(style);
}

constexpr int StippleFactor(LineStyle style) {
    const int factor = (std::uint32_t(style) >> 16) & 0xFF;
    return factor ? factor : 1;
}

/// The look of a two-colour pattern: the ants, the protected area or the transparency chessboard.
struct SpecialScheme {
    QColor firstColor;
    QColor secondColor;
    int size = 4; ///< Of a cell, in pixels; rounded down to a power of two.

    bool operator==(const SpecialScheme&) const = default;
};

/// The look and place of a viewport's title.
struct TitleScheme {
    Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop;
    int marginX = 10;
    int marginY = 2;
    QColor color;
    QFont font;

    bool operator==(const TitleScheme&) const = default;
};

} // namespace Nirax::DataView

namespace Nirax::GPU {

/// On which side of its group, or of a relative, a newly connected item goes.
enum eInsertMode { InsertBefore, InsertAfter };

} // namespace Nirax::GPU
