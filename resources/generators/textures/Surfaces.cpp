#include "Catalogue.h"
#include "Noise.h"

namespace Textures {
namespace {

constexpr int side = 512;

using HeightAt = float (*)(float u, float v);

/// The heights are brought to a mean at which the relief is lit evenly, and to a spread of so many grey levels.
QImage heightMap(float spread, HeightAt heightAt) {
    constexpr double meanLevel = 150;
    constexpr int lowestLevel = 16, highestLevel = 255;
    std::vector<float> heights(side * side);
    double sum = 0, squares = 0;
    for (int i = 0; i < side * side; ++i) {
        const int x = i % side, y = i / side;
        heights[i] = heightAt((x + 0.5f) / side, (y + 0.5f) / side);
        sum += heights[i];
        squares += heights[i] * heights[i];
    }
    const double mean = sum / heights.size();
    const double gain = spread / std::sqrt(squares / heights.size() - mean * mean);
    QImage picture(side, side, QImage::Format_Grayscale8);
    for (int i = 0; i < side * side; ++i)
        picture.scanLine(i / side)[i % side] =
            std::clamp(roundTo(meanLevel + gain * (heights[i] - mean)), lowestLevel, highestLevel);
    return picture;
}

Picture surface(const char* name, float spread, HeightAt heightAt) {
    return {name, [=] { return heightMap(spread, heightAt); }};
}

float woven(float u, float v, int threads, int skip, float slub) {
    const Thread thread = threadAt(u, v, threads, threads, skip, slub);
    const float fibres = thread.isWarp ? noise(u, v, 256, 48, 1, 5) : noise(u, v, 48, 256, 1, 6);
    return thread.height + 0.07f * fibres + 0.04f * noise(u, v, 16, 16, 3, 7);
}

float watercolorPaper(float u, float v) {
    return std::tanh(1.1f * noise(u, v, 44, 52, 2, 1)) + 0.14f * noise(u, v, 190, 190, 1, 2);
}

float laidPaper(float u, float v) {
    const float wires = std::sin(turn * (v * 80 + 0.15f * noise(u, v, 10, 10, 2, 1)));
    const float chain = ramp(0.04f, 0, std::abs(fraction(u * 4 + 0.008f * noise(u, v, 4, 12, 2, 2)) - 0.5f));
    return 0.55f * wires * (1 - chain) - 1.1f * chain + 0.7f * noise(u, v, 60, 110, 2, 3);
}

/// Flat facets between sharp creases: folds in all directions, each of which fades out before long.
float crumpledPaper(float u, float v) {
    float height = 0;
    for (int fold = 0; fold < 14; ++fold) {
        const float angle = turn * 0.381966f * fold, count = 9 + fold;
        const float phase = u * std::round(count * std::cos(angle)) + v * std::round(count * std::sin(angle));
        const float ridge = std::abs(fraction(phase + 0.9f * noise(u, v, 4, 4, 1, fold)) - 0.5f) - 0.25f;
        height += ridge * ramp(0, 0.6f, noise(u, v, 5, 5, 1, 40 + fold));
    }
    return height + 0.012f * noise(u, v, 170, 170, 1, 1);
}

float sandstone(float u, float v) {
    const float strata = noise(u, v + 0.03f * noise(u, v, 4, 4, 3, 1), 4, 22, 4, 2);
    return 0.55f * strata + 0.5f * noise(u, v, 110, 110, 2, 3) - ramp(0.65f, 1, noise(u, v, 50, 50, 2, 4));
}

float slate(float u, float v) {
    const float layer = 3.5f * noise(u, v, 3, 6, 6, 1);
    return ramp(0, 0.25f, fraction(layer)) - fraction(layer) + 0.1f * layer + 0.1f * noise(u, v, 70, 110, 2, 2);
}

float plaster(float u, float v) {
    const float trowelled = ramp(-0.12f, 0.12f, noise(u, v, 14, 18, 4, 1));
    return trowelled + (0.3f - 0.22f * trowelled) * noise(u, v, 100, 100, 2, 2);
}

float craquelure(float u, float v) {
    const float x = u + 0.007f * noise(u, v, 20, 20, 3, 1), y = v + 0.007f * noise(u, v, 20, 20, 3, 2);
    const float wide = ramp(0, 0.1f, cellAt(x, y, 9, 12, 3).toBorder());
    const float fine = ramp(0, 0.14f, cellAt(x, y, 22, 19, 6).toBorder());
    return wide + 0.35f * fine * wide + 0.06f * noise(u, v, 60, 60, 2, 9);
}

float leather(float u, float v) {
    const float x = u + 0.004f * noise(u, v, 40, 40, 2, 1), y = v + 0.004f * noise(u, v, 40, 40, 2, 2);
    return std::sqrt(std::min(0.6f, cellAt(x, y, 40, 46, 3).toBorder())) + 0.08f * noise(u, v, 20, 20, 4, 6);
}

float brickWall(float u, float v) {
    const float rough = noise(u, v, 40, 40, 3, 1);
    return ramp(0.04f, 0.15f, brickAt(u, v, 4, 12, 3).toJoint + 0.025f * rough) + 0.16f * rough;
}

/// Each cell is one dab of a bristle brush, in a direction of its own.
float impasto(float u, float v) {
    const float x = u + 0.016f * noise(u, v, 8, 8, 3, 1), y = v + 0.016f * noise(u, v, 8, 8, 3, 2);
    const Cell dab = cellAt(x, y, 7, 10, 3);
    constexpr std::pair<int, int> directions[] = {{0, 2}, {1, 2}, {-1, 2}, {1, 1}, {2, -1}};
    const auto [alongX, alongY] = directions[int(dab.tag * 5)];
    const float bristles = noise(x * alongX + y * alongY, x * alongY - y * alongX + dab.tag, 30, 2, 2, 4);
    return bristles * ramp(0, 0.2f, dab.toBorder()) + 1.2f * fraction(dab.tag * 13);
}

} // namespace

std::vector<Picture> surfaces() {
    return {
        surface("Canvas.png", 44, [](float u, float v) { return woven(u, v, 64, 1, 0.25f); }),
        surface("Linen.png", 40, [](float u, float v) { return woven(u, v, 96, 1, 0.6f); }),
        surface("Burlap.png", 56, [](float u, float v) { return woven(u, v, 36, 1, 0.5f); }),
        surface("Twill.png", 46, [](float u, float v) { return woven(u, v, 80, 2, 0.2f); }),
        surface("Watercolor Paper.png", 36, watercolorPaper),
        surface("Laid Paper.png", 26, laidPaper),
        surface("Crumpled Paper.png", 52, crumpledPaper),
        surface("Sandstone.png", 38, sandstone),
        surface("Slate.png", 46, slate),
        surface("Plaster.png", 48, plaster),
        surface("Brick Wall.png", 54, brickWall),
        surface("Craquelure.png", 42, craquelure),
        surface("Leather.png", 38, leather),
        surface("Brush Strokes.png", 44, impasto),
    };
}

} // namespace Textures
