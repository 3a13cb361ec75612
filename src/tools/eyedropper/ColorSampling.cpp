#include "tools/eyedropper/ColorSampling.h"

#include "datastorage/transfer/PyramidTransfer.h"

#include <algorithm>

namespace Nirax {

using namespace DataStorage;

constexpr float faintestAlpha = 2.f / 255;

float& alphaOf(ColorExchange& color) {
    return color.components[color.AlphaIndex()];
}

bool isColor(const ColorExchange& color) {
    return color.components[color.AlphaIndex()] != 0;
}

bool isPickable(const ColorExchange& color) {
    return color.components[color.AlphaIndex()] >= faintestAlpha;
}

SampledBlock::SampledBlock(const DataPyramid& picture, const IRect& rect) : SampledBlock(picture, rect, m_ownSamples) {}

SampledBlock::SampledBlock(const DataPyramid& picture, const IRect& rect, std::vector<float>& buffer)
    : m_noColor(picture.pixelFormat(ChannelFilter::ColorAndAuxiliary), picture.profile()),
      m_rect(rect & picture.baseRect()), m_colors(m_noColor.AlphaIndex()), m_channels(m_noColor.PF().count()),
      m_samples(buffer) {
    alphaOf(m_noColor) = 0;
    m_samples.assign(std::size_t(m_rect.area()) * m_channels, 0.f);
    getData(picture, m_rect, m_samples.data(), m_rect.width() * m_channels * sizeof(float), m_noColor.PF());
}

/// Calls `visit(colours, alpha)`.
template <class Visit>
void SampledBlock::forEachPixel(const IRect& rect, Visit visit) const {
    const IRect part = (rect & m_rect).translated(-m_rect.topLeft());
    for (int y = part.top; y < part.bottom; ++y) {
        for (int x = part.left; x < part.right; ++x) {
            const float* pixel = &m_samples[(std::size_t(y) * m_rect.width() + x) * m_channels];
            visit(pixel, m_channels > m_colors ? pixel[m_colors] : 1);
        }
    }
}

ColorExchange SampledBlock::getDataColor() const {
    ComponentSums<double> sums{};
    double opacity = 0;
    forEachPixel(m_rect, [&](const float* pixel, float alpha) {
        if (alpha < faintestAlpha)
            return;
        for (int i = 0; i < m_colors; ++i)
            sums[i] += pixel[i] * alpha;
        opacity += alpha;
    });

    ColorExchange color = m_noColor;
    if (opacity == 0)
        return color;
    for (int i = 0; i < m_colors; ++i)
        color.components[i] = float(sums[i] / opacity);
    alphaOf(color) = float(opacity / double(m_rect.area()));
    return color;
}

ColorExchange SampledBlock::meanOf(const IRect& rect) const {
    ComponentSums<float> sums{};
    int count = 0;
    forEachPixel(rect, [&](const float* pixel, float alpha) {
        if (alpha == 0)
            return;
        for (int i = 0; i < m_colors; ++i)
            sums[i] += pixel[i];
        ++count;
    });

    return plainMean(sums, count);
}

std::array<ColorExchange, 6> SampledBlock::meansAround(IPoint centre, const std::array<int, 6>& sides) const {
    std::array<ComponentSums<float>, 6> sums{};
    std::array<int, 6> counts{};
    const IRect block = m_rect & squareAround(centre, sides.back());
    for (int y = block.top; y < block.bottom; ++y) {
        for (int x = block.left; x < block.right; ++x) {
            const float* pixel =
                &m_samples[(std::size_t(y - m_rect.top) * m_rect.width() + (x - m_rect.left)) * m_channels];
            if (m_channels > m_colors && pixel[m_colors] == 0)
                continue;
            // The smallest square that holds the pixel, and every larger one.
            const int reach = std::max(std::abs(x - centre.x), std::abs(y - centre.y));
            std::size_t square = 0;
            while (square < sides.size() && sides[square] / 2 < reach)
                ++square;
            for (; square < sides.size(); ++square) {
                for (int i = 0; i < m_colors; ++i)
                    sums[square][i] += pixel[i];
                ++counts[square];
            }
        }
    }
    std::array<ColorExchange, 6> means;
    for (std::size_t square = 0; square < sides.size(); ++square)
        means[square] = plainMean(sums[square], counts[square]);
    return means;
}

ColorExchange SampledBlock::plainMean(const ComponentSums<float>& sums, int count) const {
    ColorExchange color = m_noColor;
    if (count == 0)
        return color;
    for (int i = 0; i < m_colors; ++i)
        color.components[i] = clampUnit(sums[i] / float(count));
    alphaOf(color) = 1;
    return color;
}

ColorExchange SampledBlock::pixelAt(IPoint point) const {
    ColorExchange color = m_noColor;
    forEachPixel(squareAround(point, 1), [&](const float* pixel, float alpha) {
        if (alpha == 0)
            return;
        std::copy_n(pixel, m_colors, color.components.begin());
        alphaOf(color) = 1;
    });
    return color;
}

void ColorAverage::ColorAdd(const ColorExchange& pixel) {
    if (!isPickable(pixel))
        return;
    if (m_count++ == 0)
        m_first = pixel;
    for (int i = 0; i < pixel.AlphaIndex(); ++i)
        m_sums[i] += pixel.components[i];
}

ColorExchange ColorAverage::mean() const {
    ColorExchange color = m_first;
    for (int i = 0; m_count > 0 && i < color.AlphaIndex(); ++i)
        color.components[i] = float(m_sums[i] / m_count);
    alphaOf(color) = m_count > 0 ? 1 : 0;
    return color;
}

} // namespace Nirax
