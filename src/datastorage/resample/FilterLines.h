// The two passes of a separable filter as vector loops, with the instruction set chosen at run time. Every sum starts
// at zero and adds its products in tap order, each product rounded before it is added, so that every instruction set
// and the plain path give the same floats. Any thread.
#pragma once

#include <cstdint>
#include <span>

namespace Nirax::DataStorage {

/// line[x] = sum of rows[tap][x] * weights[tap] over the taps, for x below `width`. The rows of a tap come in pieces
/// of tileSide samples (the last one holds the rest): `rows` holds the pieces of tap 0, then those of tap 1, and so on.
void filterDown(std::span<const std::uint8_t* const> rows, std::span<const float> weights, int width, float* line);
void filterDown(std::span<const std::uint16_t* const> rows, std::span<const float> weights, int width, float* line);
void filterDown(std::span<const float* const> rows, std::span<const float> weights, int width, float* line);

/// sums[i] = sum of line[first[i] + tap] * weights[tap * first.size() + i] over `taps` taps.
void filterAcross(const float* line, std::span<const std::int32_t> first, const float* weights, int taps, float* sums);

/// Integer samples from sums, as toSample gives them.
void storeSums(std::span<const float> sums, std::uint8_t* samples);
void storeSums(std::span<const float> sums, std::uint16_t* samples);

} // namespace Nirax::DataStorage
