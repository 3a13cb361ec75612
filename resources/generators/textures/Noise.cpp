#include "Noise.h"

#include <cstdint>

namespace Textures {
namespace {

std::uint32_t scramble(int x, int y, int seed) {
    std::uint32_t bits =
        std::uint32_t(x) * 0x9E3779B1u ^ std::uint32_t(y) * 0x85EBCA77u ^ std::uint32_t(seed) * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
}

float octave(float u, float v, int across, int down, int seed) {
    const float x = u * across, y = v * down;
    const int column = floorTo(x), row = floorTo(y);
    const float dx = x - column, dy = y - row;
    const auto corner = [&](int right, int below) {
        const std::uint32_t bits = scramble(wrapped(column + right, across), wrapped(row + below, down), seed);
        return (std::int16_t(bits) * (dx - right) + std::int16_t(bits >> 16) * (dy - below)) / 16384;
    };
    const auto ease = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), ease(dx)), std::lerp(corner(0, 1), corner(1, 1), ease(dx)),
                     ease(dy));
}

} // namespace

float chance(int x, int y, int seed) {
    return float(scramble(x, y, seed) >> 8) / (1 << 24);
}

float noise(float u, float v, int across, int down, int octaves, int seed) {
    float sum = 0, weight = 1;
    // Shifted against each other, the octaves do not share the lattice's lines.
    for (int i = 0; i < octaves; ++i, weight *= 0.55f)
        sum += weight * octave(u + 0.137f * i, v + 0.291f * i, across << i, down << i, seed + 31 * i);
    return sum;
}

Cell cellAt(float u, float v, int across, int down, int seed) {
    const float x = u * across, y = v * down;
    Cell cell{9, 9, 0};
    for (int row = floorTo(y) - 1, lastRow = row + 2; row <= lastRow; ++row)
        for (int column = floorTo(x) - 1, lastColumn = column + 2; column <= lastColumn; ++column) {
            const int i = wrapped(column, across), j = wrapped(row, down);
            const float dx = column + 0.1f + 0.8f * chance(i, j, seed) - x;
            const float dy = row + 0.1f + 0.8f * chance(i, j, seed + 1) - y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance < cell.nearest)
                cell = {distance, cell.nearest, chance(i, j, seed + 2)};
            else
                cell.second = std::min(cell.second, distance);
        }
    return cell;
}

Thread threadAt(float u, float v, int across, int down, int skip, float slub) {
    const float x = u * across + slub * noise(u, v, across / 6, down / 12, 2, 1);
    const float y = v * down + slub * noise(u, v, across / 12, down / 6, 2, 2);
    const int column = floorTo(x), row = floorTo(y);
    const auto rise = [&](float along, int number) { return std::sin((along + number) * turn / (2 * skip)); };
    const auto yarn = [&](float sideways, float lift, float thickness) {
        return std::pow(arch(fraction(sideways)), 1.4f) * (0.62f + 0.33f * lift) * (1 + slub * thickness);
    };
    const float warp = yarn(x, rise(y, column), noise((column + 0.5f) / across, v, across, down / 10, 1, 3));
    const float weft = yarn(y, -rise(x, row), noise(u, (row + 0.5f) / down, across / 10, down, 1, 4));
    return warp > weft ? Thread{warp, true, wrapped(column, across)} : Thread{weft, false, wrapped(row, down)};
}

Brick brickAt(float u, float v, int across, int courses, float lengthInCourses) {
    const float y = v * courses;
    const int course = wrapped(floorTo(y), courses);
    const float x = u * across + 0.5f * (course % 2);
    const auto toEdge = [](float t) { return 0.5f - std::abs(fraction(t) - 0.5f); };
    return {std::min(toEdge(x) * lengthInCourses, toEdge(y)), chance(wrapped(floorTo(x), across), course, 5)};
}

} // namespace Textures
