// The pixel-format word: the memory layout of one interleaved pixel, packed into 32 bits.
#pragma once

#include "cmm/ColorSpaces.h"

namespace Nirax::CMM {

enum class eSampleCode : unsigned { Float = 0, UInt8 = 1, UInt16 = 2 };

class cColorFormat {
public:
    /// The forward order is the colours, then the extras: R, G, B, A.
    static constexpr unsigned ReverseBit = 1u << 10;   // A, B, G, R
    static constexpr unsigned SwapFirstBit = 1u << 11; // A, R, G, B; with the reverse bit B, G, R, A
    static constexpr unsigned ReservedBit = 1u << 12;
    static constexpr unsigned FlavorBit = 1u << 13;
    static constexpr unsigned OrderBits = ReverseBit | SwapFirstBit;
    static constexpr int MaxExtraChannels = 7;

    constexpr explicit cColorFormat(unsigned word = 0) : m_word(word) {}
    constexpr cColorFormat(eColorSpace space, int colorChannels, eSampleCode sample, int extraChannels = 0,
                           unsigned orderBits = 0)
        : m_word(unsigned(sample) | unsigned(colorChannels) << ColorShift | unsigned(extraChannels) << ExtraShift
                 | orderBits | unsigned(space) << SpaceShift) {}

    constexpr unsigned Word() const { return m_word; }
    constexpr eSampleCode SampleCode() const { return eSampleCode(m_word & 7); }
    constexpr bool HasValidSampleCode() const { return SampleCode() <= eSampleCode::UInt16; }
    constexpr int ColorChannels() const { return m_word >> ColorShift & 15; }
    constexpr int ExtraChannels() const { return m_word >> ExtraShift & 7; }
    constexpr int Channels() const { return ColorChannels() + ExtraChannels(); }
    constexpr eColorSpace ColorSpace() const { return eColorSpace(m_word >> SpaceShift & 31); }
    constexpr unsigned Order() const { return m_word & OrderBits; }
    constexpr bool IsReversed() const { return m_word & ReverseBit; }
    constexpr bool IsSwapFirst() const { return m_word & SwapFirstBit; }
    constexpr bool HasReservedBit() const { return m_word & ReservedBit; }
    constexpr bool HasFlavor() const { return m_word & FlavorBit; }

    /// In bytes.
    constexpr int SampleSize() const { return SampleCode() == eSampleCode::Float ? 4 : int(SampleCode()); }
    constexpr int PixelSize() const { return SampleSize() * Channels(); }

    constexpr bool operator==(const cColorFormat&) const = default;

private:
    static constexpr int ColorShift = 3;
    static constexpr int ExtraShift = 7;
    static constexpr int SpaceShift = 16;

    unsigned m_word;
};

inline constexpr unsigned FormatLabFloat = cColorFormat(eColorSpace::Lab, 3, eSampleCode::Float).Word();
inline constexpr unsigned FormatLab16 = cColorFormat(eColorSpace::Lab, 3, eSampleCode::UInt16).Word();
inline constexpr unsigned FormatCMYK16 = cColorFormat(eColorSpace::CMYK, 4, eSampleCode::UInt16).Word();

/// 16-bit channels of whatever space the profile has.
constexpr unsigned FormatDevice16(int channels) {
    return cColorFormat(eColorSpace::None, channels, eSampleCode::UInt16).Word();
}

} // namespace Nirax::CMM
