// The colour table of an indexed image. Planes and pyramids share it; whoever changes it takes a copy first.
#pragma once

#include "base/RefCounted.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace Nirax::DataStorage {

class DataPalette : public RefCounted<MultiThreadedLocks> {
public:
    static constexpr int maxEntries = 256;

    DataPalette() = default;
    /// Colours are 0xAARRGGBB; those beyond the 256th are left out.
    explicit DataPalette(std::span<const std::uint32_t> colors, std::uint8_t flag = 0) : m_flag(flag) {
        setCount(int(std::min<std::size_t>(colors.size(), maxEntries)));
        std::copy_n(colors.begin(), m_count, m_entries.begin());
    }

    int count() const { return m_count; }
    void setCount(int count) { m_count = std::clamp(count, 0, maxEntries); }

    /// How the picture may be smoothed, which a pyramid takes as its own smoothing (DataPyramid::Smoothing).
    std::uint8_t flag() const { return m_flag; }
    void setFlag(std::uint8_t flag) { m_flag = flag; }
    bool smooth() const { return m_flag != 0; }

    /// Every index can be looked up, also beyond count(); entries never set are zero.
    std::uint32_t operator[](std::uint8_t index) const { return m_entries[index]; }
    std::uint32_t& operator[](std::uint8_t index) { return m_entries[index]; }
    /// The entries in use.
    std::span<const std::uint32_t> colors() const { return {m_entries.data(), std::size_t(m_count)}; }
    std::span<std::uint32_t> colors() { return {m_entries.data(), std::size_t(m_count)}; }

    bool operator==(const DataPalette& other) const {
        return m_flag == other.m_flag && std::ranges::equal(colors(), other.colors());
    }

private:
    int m_count = 0;
    std::uint8_t m_flag = 0;
    std::array<std::uint32_t, maxEntries> m_entries{};
};

using PalettePtr = SharedPtr<DataPalette, CloneViaCopyConstructor<DataPalette>>;

/// The same object (or none on both sides), or equal in content.
inline bool samePalette(const PalettePtr& a, const PalettePtr& b) {
    return a.get() == b.get() || (a && b && *a == *b);
}

} // namespace Nirax::DataStorage
