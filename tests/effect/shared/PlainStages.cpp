#include "PlainEffect.h"

#include "base/Rounding.h"
#include "effect/BoxBlur.h"
#include "effect/MotionFilter.h"
#include "effect/ToneTable.h"

#include <cmath>
#include <numbers>

namespace Nirax::Plain {
namespace {

template <class Formula>
Samples tabulate(std::size_t count, Formula formula) {
    Samples result(count);
    for (std::size_t i = 0; i < count; ++i)
        result[i] = formula(i);
    return result;
}

void boxBlurPass(ISize radius, ISize size, const Samples& src, Samples& dst) {
    VirnFilter::boxBlurPass(radius, size, src, dst, IRect(size));
}

Samples makeLuminance(const FloatImage& image) {
    const auto& rgb = image.channels;
    return tabulate(rgb[0].size(),
                    [&](auto i) { return 0.114f * rgb[2][i] + (0.587f * rgb[1][i] + 0.299f * rgb[0][i]); });
}

FloatImage guidedFilter(const Samples& guide, const FloatImage& image, int radius, float eps) {
    const auto each = [&](auto formula) { return tabulate(guide.size(), formula); };
    const auto mean = [&](const Samples& values) {
        Samples means(values.size());
        boxBlurPass({radius, radius}, image.size, values, means);
        return means;
    };
    const Samples meanGuide = mean(guide);
    const Samples meanSquare = mean(each([&](auto i) { return guide[i] * guide[i]; }));
    const Samples variance =
        each([&](auto i) { return std::max(meanSquare[i] - meanGuide[i] * meanGuide[i], 0.0f) + eps; });

    FloatImage smooth = image;
    for (Samples& p : smooth.channels) {
        const Samples meanP = mean(p);
        const Samples meanProduct = mean(each([&](auto i) { return guide[i] * p[i]; }));
        const Samples a = each([&](auto i) { return (meanProduct[i] - meanGuide[i] * meanP[i]) / variance[i]; });
        const Samples meanA = mean(a);
        const Samples meanB = mean(each([&](auto i) { return meanP[i] - a[i] * meanGuide[i]; }));
        p = each([&](auto i) { return clampUnit(meanA[i] * guide[i] + meanB[i]); });
    }
    return smooth;
}

float bilinear(const Samples& raster, ISize size, float x, float y) {
    const int left = int(std::floor(x));
    const int top = int(std::floor(y));
    const float fx = x - float(left);
    const float fy = y - float(top);
    const auto at = [&](int column, int row) {
        return raster[std::clamp(row, 0, size.height - 1) * size.width + std::clamp(column, 0, size.width - 1)];
    };
    return (1 - fx) * (1 - fy) * at(left, top) + fx * (1 - fy) * at(left + 1, top) + (1 - fx) * fy * at(left, top + 1)
           + fx * fy * at(left + 1, top + 1);
}

void renderStage(FloatImage& image, const VirnStageOption& option, float diagonal) {
    const float sigma = float(option.sigma) / 100 * diagonal / 300;
    if (sigma >= 0.3f && option.amount > 0)
        sharpen(image, std::max(1, roundTo(3 * sigma)), sigma * sigma, float(option.amount) / 100 * 10);

    const float q = float(option.level) / 100 / 2;
    for (Samples& channel : image.channels) {
        channel = motionFilter(image.size, channel, option.invert, float(option.radius) / 100 * diagonal / 10);
        if (option.level == 0)
            continue;
        for (float& v : channel)
            v = option.invert ? (v >= 1 - q ? 1 : v / (1 - q)) : (v <= q ? 0 : (v - q) / (1 - q));
    }

    if (option.detail > 0)
        sharpen(image, 3, 0.1f * 0.1f, float(option.detail) / 100 * 5);
}

void applyTone(Samples& channel, const VirnOption& option) {
    VirnFilter::s_basicCache tone{option.brightness, option.contrast, {}};
    tone.makeBasicTable(0.5f);
    for (float& v : channel) {
        const float x = v * 256;
        const int k = int(x);
        v = k < 0      ? tone.table[0]
            : k >= 256 ? tone.table[256]
                       : (1 - (x - float(k))) * tone.table[k] + (x - float(k)) * tone.table[k + 1];
    }
}

} // namespace

Samples motionFilter(ISize size, const Samples& source, bool minimum, float sigma) {
    const int side = VirnFilter::spanOfDiagonal(size.width, size.height) + 1;
    const ISize square{side, side};
    const float e = float(side - 1) / 2;
    const float centreX = float(size.width) / 2;
    const float centreY = float(size.height) / 2;
    const std::array<int, 3> radii = VirnFilter::boxesForGauss(sigma);
    // With a minimum, S2 takes S3 where S2 > S3, and the output takes the value where it is greater than the value;
    // with a maximum, S2 takes S3 where S3 > S2, and the output takes the value unless it is greater than it.
    const auto foldColumns = [minimum](float s2, float s3) { return (minimum ? s2 > s3 : s3 > s2) ? s3 : s2; };
    const auto foldBack = [minimum](float output, float value) {
        return (minimum ? output > value : !(output > value)) ? value : output;
    };

    Samples output(source.size(), minimum ? 1 : 0);
    Samples s1(square.area()), s2(square.area()), s3(square.area());
    for (int i = 0; i < 7; ++i) {
        const float angle = float(i * std::numbers::pi / 14 + 0.0872664600610733);
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c)
                s1[r * side + c] = bilinear(source, size, centreX + (float(c) - e) * cos - (float(r) - e) * sin,
                                            centreY + (float(c) - e) * sin + (float(r) - e) * cos);

        boxBlurPass({radii[0], 0}, square, s1, s2);
        boxBlurPass({radii[1], 0}, square, s2, s3);
        boxBlurPass({radii[2], 0}, square, s3, s2);
        boxBlurPass({0, radii[0]}, square, s1, s3);
        boxBlurPass({0, radii[1]}, square, s3, s1);
        boxBlurPass({0, radii[2]}, square, s1, s3);
        std::ranges::transform(s2, s3, s2.begin(), foldColumns);

        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const float dx = float(x) - centreX;
                const float dy = float(y) - centreY;
                float& kept = output[y * size.width + x];
                kept = foldBack(kept, bilinear(s2, square, e + dx * cos + dy * sin, e - dx * sin + dy * cos));
            }
        }
    }
    return output;
}

void sharpen(FloatImage& image, int radius, float eps, float amount) {
    const FloatImage smooth = guidedFilter(makeLuminance(image), image, radius, eps);
    for (int c = 0; c < 3; ++c)
        std::ranges::transform(image.channels[c], smooth.channels[c], image.channels[c].begin(),
                               [amount](float x, float g) { return limitToUnit(x + (x - g) * amount); });
}

ByteImage render(const VirnOption& option, const ByteImage& source, const IRect& rect) {
    FloatImage image(rect.size());
    for (int c = 0; c < 3; ++c)
        for (int y = rect.top, i = 0; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                image.channels[c][i++] = float(source.channels[c][y * source.size.width + x]) / 255;

    const float diagonal = VirnFilter::diagonalOf(source.size.width, source.size.height);
    renderStage(image, option.stage1(), diagonal);
    renderStage(image, option.stage2(), diagonal);

    ByteImage result(rect.size());
    for (int c = 0; c < 3; ++c) {
        if (option.brightness != 0 || option.contrast != 0)
            applyTone(image.channels[c], option);
        std::ranges::transform(image.channels[c], result.channels[c].begin(),
                               [](float v) { return roundTo<std::uint8_t>(v * 255); });
    }
    adjustColors(result, option);
    return result;
}

} // namespace Nirax::Plain
