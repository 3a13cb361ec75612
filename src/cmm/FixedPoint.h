// The engine's number formats (16-bit words, 15.16 fixed point, small matrices) and their rounding rules.
#pragma once

#include "base/Samples.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Nirax::CMM {

inline constexpr std::uint16_t MaxWord = 0xFFFF;
inline constexpr float WordToUnit = 1.0f / 65535.0f;

/// Half away from zero, saturating; NaN gives 0.
inline std::uint16_t RoundToWord(float value) {
    return roundTo<std::uint16_t>(value);
}

constexpr std::uint16_t ClampToWord(std::int64_t value) {
    return std::uint16_t(std::clamp<std::int64_t>(value, 0, MaxWord));
}

/// The input that sample `index` of `count` equally spaced samples stands for.
inline std::uint16_t RampValue(int index, int count) {
    return RoundToWord(float(index) * 65535.0f / float(count - 1));
}

constexpr std::uint16_t ByteToWord(std::uint8_t value) {
    return DataStorage::convertSample<std::uint16_t>(value);
}

constexpr std::uint8_t WordToByte(std::uint16_t value) {
    return DataStorage::convertSample<std::uint8_t>(value);
}

/// Lab words of ICC version 2 end at 0xFF00, those of version 4 at 0xFFFF.
inline constexpr std::uint16_t LabV2Max = 0xFF00;
inline constexpr std::uint16_t LabV2Neutral = 0x8000;

constexpr std::uint16_t LabV2ToV4(std::uint16_t value) {
    return value <= LabV2Max ? std::uint16_t((value * 257 + 128) / 256) : MaxWord;
}

constexpr std::uint16_t LabV4ToV2(std::uint16_t value) {
    return std::uint16_t((value * 256 + 128) / 257);
}

/// Lightness 0..100 and the opponent axes -128..127.996 as version 2 words, and back.
inline constexpr float MaxOpponent = 127.9961f;

inline std::uint16_t LightnessToWord(float L) {
    return L > 100 ? LabV2Max : RoundToWord(L * 652.8f);
}

inline std::uint16_t OpponentToWord(float ab) {
    return RoundToWord((ab + 128) * 256);
}

/// The same three encodings rounded as the exact values are: the single-precision forms above take a value that lies
/// within its last bit below a half step up. A float times 65535 or 256 is exact in double, and so is a float plus 128
/// unless the float is too small to come near a half step.
inline std::uint16_t ExactUnitToWord(float v) {
    return roundTo<std::uint16_t>(double(v) * 65535);
}

/// L·652.8 is 65280·L / 100, and 65280·L + 50 is exact wherever the word is not 0: its quotient by 100 is a whole
/// number or lies farther from one than a double's rounding moves it, so its floor rounds the exact value, halves up.
inline std::uint16_t ExactLightnessToWord(float L) {
    return L > 100 ? LabV2Max : truncateTo<std::uint16_t>((double(L) * 65280 + 50) / 100);
}

inline std::uint16_t ExactOpponentToWord(float ab) {
    return roundTo<std::uint16_t>((double(ab) + 128) * 256);
}

constexpr float WordToLightness(std::uint16_t word) {
    return word * 0.0015318628f;
}

constexpr float WordToOpponent(std::uint16_t word) {
    return word / 256.0f - 128;
}

struct fixed15_16_t {
    static constexpr std::int32_t One = 0x10000;

    std::int32_t value = 0;

    static fixed15_16_t FromFloat(float real) { return {roundTo<std::int32_t>(real * One)}; }
    constexpr float ToFloat() const { return float(value) / One; }

    /// 65535 stands for 1.0 in a word.
    static constexpr fixed15_16_t FromWord(std::uint16_t word) { return {word + (word + 32767) / 65535}; }
    static constexpr std::uint16_t ToWord(std::int64_t raw) { return ClampToWord(raw - ((raw + 32767) >> 16)); }

    /// 0x8000 stands for 1.0 in an XYZ word.
    static constexpr fixed15_16_t FromXYZWord(std::uint16_t word) { return {2 * word}; }
    static constexpr std::uint16_t ToXYZWord(std::int64_t raw) { return ClampToWord(raw >> 1); }

    constexpr fixed15_16_t& operator*=(const fixed15_16_t& other) {
        value = std::int32_t((std::int64_t(value) * other.value + 0x8000) >> 16);
        return *this;
    }

    constexpr bool operator==(const fixed15_16_t&) const = default;
};

using vec3real_t = std::array<float, 3>;
using vec3fixed_t = std::array<fixed15_16_t, 3>;

vec3fixed_t ToFixed(const vec3real_t& vector);

/// Row by row, applied to column vectors; the identity unless initialised.
struct mat33real_t {
    std::array<vec3real_t, 3> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    static mat33real_t FromRows(const vec3real_t& a, const vec3real_t& b, const vec3real_t& c) { return {{a, b, c}}; }
    static mat33real_t FromColumns(const vec3real_t& a, const vec3real_t& b, const vec3real_t& c);
    static mat33real_t Diagonal(const vec3real_t& diagonal);

    vec3real_t& operator[](int row) { return rows[row]; }
    const vec3real_t& operator[](int row) const { return rows[row]; }
    vec3real_t Column(int column) const { return {rows[0][column], rows[1][column], rows[2][column]}; }

    vec3real_t operator*(const vec3real_t& vector) const;
    mat33real_t operator*(const mat33real_t& other) const;

    bool IsIdentity(float tolerance) const;

    /// False, with `inverse` untouched, for a singular matrix.
    bool InverseTo(mat33real_t& inverse) const;
};

struct mat33fixed_t {
    std::array<vec3fixed_t, 3> rows{
        {{{{fixed15_16_t::One}, {}, {}}}, {{{}, {fixed15_16_t::One}, {}}}, {{{}, {}, {fixed15_16_t::One}}}}};

    mat33fixed_t() = default;
    explicit mat33fixed_t(const mat33real_t& real) { *this = real; }
    mat33fixed_t& operator=(const mat33real_t& real);

    vec3fixed_t operator*(const vec3fixed_t& vector) const {
        vec3fixed_t result;
        for (int i = 0; i < 3; ++i) {
            std::int64_t sum = 0x8000;
            for (int j = 0; j < 3; ++j)
                sum += std::int64_t(rows[i][j].value) * vector[j].value;
            result[i].value = std::int32_t(sum >> 16);
        }
        return result;
    }

    bool IsEqual(const mat33fixed_t& other, float tolerance) const;
};

} // namespace Nirax::CMM
