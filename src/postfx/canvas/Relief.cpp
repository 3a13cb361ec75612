#include "postfx/canvas/Relief.h"

#include "base/Rounding.h"
#include "datastorage/resample/Rescale.h"
#include "postfx/TileWalk.h"
#include "postfx/canvas/TextureBuild.h"

#include <cmath>

namespace Nirax {
namespace {

using namespace DataStorage;
using TextureOption = PostSurfOption::TextureOption;

/// How many of a texture's pixels along one axis the image needs.
int neededLength(int textureLength, int imageLength, float scale) {
    if (roundTo(float(textureLength) * scale) - 1 <= imageLength)
        return textureLength;
    return std::min(textureLength, roundTo(float(imageLength) / scale) + 1);
}

/// The middle of the texture, laid over white.
Heights greyWindow(const QImage& texture, ISize size) {
    const QImage window =
        texture.copy((texture.width() - size.width) / 2, (texture.height() - size.height) / 2, size.width, size.height)
            .convertToFormat(QImage::Format_ARGB32);
    Heights grey(window.isNull() ? ISize() : size);
    grey.fill([pixels = reinterpret_cast<const QRgb*>(window.constBits()), size](int x, int y) {
        const QRgb pixel = pixels[std::size_t(y) * size.width + x];
        return composeOver<uchar>(fullScale<uchar>, qGray(pixel), qAlpha(pixel));
    });
    return grey;
}

/// Empty on failure.
Heights scaledGrey(const QImage& texture, int percent, ISize imageSize, ProgressData* progress) {
    const float scale = float(percent) / 100;
    const ISize needed{neededLength(texture.width(), imageSize.width, scale),
                       neededLength(texture.height(), imageSize.height, scale)};
    Heights grey = greyWindow(texture, needed);
    if (percent == 100)
        return grey;
    Heights scaled({roundTo(float(needed.width) * scale), roundTo(float(needed.height) * scale)});
    if (scaled.size().isEmpty()
        || !rescaleBSpline({grey.data(), grey.size()}, {scaled.data(), scaled.size()}, 1, progress))
        return Heights();
    return scaled;
}

/// For each pixel along one axis of the area, the texture's pixel that lies there.
std::vector<int> repeats(int start, int length, int period, bool mirrored) {
    std::vector<int> indices(length);
    const int cycle = mirrored ? 2 * period : period;
    for (int i = 0; i < length; ++i) {
        const int phase = ((start + i) % cycle + cycle) % cycle;
        indices[i] = phase < period ? phase : cycle - 1 - phase;
    }
    return indices;
}

/// The patch stays at about 20 samples or fewer on the coarsest level.
Quilting quiltingFor(ISize texture) {
    const int shorter = std::min(texture.width, texture.height);
    const int patch = std::max(shorter / 4, std::min(shorter, 64));
    const int overlap = (patch + 2) / 4;
    const int halvings = int((std::log(float(patch)) - 3) / std::log(2.f));
    return {{patch, patch}, {overlap, overlap}, halvings > 1 ? halvings + 1 : 2};
}

bool cover(const Heights& grey, int mode, IPoint origin, Heights& relief, ProgressData* progress) {
    if (mode != TextureOption::Repetition && mode != TextureOption::Reflection)
        return TextureBuild(grey, relief, quiltingFor(grey.size()), progress);
    const bool mirrored = mode == TextureOption::Reflection;
    const std::vector<int> columns = repeats(origin.x, relief.size().width, grey.size().width, mirrored);
    const std::vector<int> rows = repeats(origin.y, relief.size().height, grey.size().height, mirrored);
    return forEachTilePiece(IRect(relief.size()), progress, [&](const TilePiece& piece) {
        for (int y = piece.rect.top; y < piece.rect.bottom; ++y)
            for (int x = piece.rect.left; x < piece.rect.right; ++x)
                relief(x, y) = grey(columns[x], rows[y]);
    });
}

// z grows with the height itself, so one slope tilts the normal further in the hollows than on the ridges.
std::array<float, 3> normalAt(const Heights& relief, int x, int y) {
    const auto slope = [&](int dx, int dy) {
        return 3 * (relief.clamped(x + dx, y + dy) - relief.clamped(x - dx, y - dy))
               + (relief.clamped(x + 2 * dx, y + 2 * dy) - relief.clamped(x - 2 * dx, y - 2 * dy));
    };
    const int gx = slope(1, 0), gy = slope(0, 1), gz = 4 * relief(x, y);
    const float length = std::sqrt(float(gx * gx + gy * gy + gz * gz));
    if (length == 0)
        return {0, 0, 1};
    return {float(gx) / length, float(gy) / length, float(gz) / length};
}

PixelPlane normalsOf(const Heights& relief, ProgressData* progress) {
    const auto [xId, yId, zId] = normalChannels;
    PixelPlane normals(ChannelSet{xId, yId, zId}, channelTypeOf<float>, relief.size());
    const std::array channels{normals.channelWriteOnly(xId), normals.channelWriteOnly(yId),
                              normals.channelWriteOnly(zId)};
    const bool complete = forEachTilePiece(normals.rect(), progress, [&](const TilePiece& piece) {
        const DataChannel::TileReadWrite xs(*channels[0], piece), ys(*channels[1], piece), zs(*channels[2], piece);
        for (int y = piece.rect.top; y < piece.rect.bottom; ++y)
            for (int x = piece.rect.left; x < piece.rect.right; ++x) {
                const auto [nx, ny, nz] = normalAt(relief, x, y);
                xs.samples<float>()[sampleIndex(x, y)] = nx;
                ys.samples<float>()[sampleIndex(x, y)] = ny;
                zs.samples<float>()[sampleIndex(x, y)] = nz;
            }
    });
    return complete ? normals : PixelPlane();
}

} // namespace

int phaseUnits(const TextureOption& option) {
    return option.scale == 100 ? 3 : 4;
}

PixelPlane reliefNormals(const QImage& texture, const TextureOption& option, ISize imageSize, IRect area,
                         int normalsUnits, ProgressData* progress) {
    const double unit = 1.0 / phaseUnits(option);
    nextStep(progress, option.scale == 100 ? 0 : unit);
    const Heights grey = scaledGrey(texture, option.scale, imageSize, progress);
    if (grey.size().isEmpty() || area.isEmpty())
        return {};

    nextStep(progress, unit);
    Heights relief(area.size());
    if (!cover(grey, option.mode, area.topLeft(), relief, progress) || stopRequested(progress))
        return {};
    nextStep(progress, normalsUnits * unit);
    return normalsOf(relief, progress);
}

} // namespace Nirax
