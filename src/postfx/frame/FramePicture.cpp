#include "postfx/frame/FramePicture.h"

#include "base/QtGeometry.h"
#include "base/Rounding.h"
#include "datastorage/resample/Rescale.h"
#include "postfx/YCbCr.h"

#include <numeric>
#include <span>

namespace Nirax {

namespace {

QRgb withLumaScaled(QRgb pixel, float factor) {
    if (factor == 1)
        return pixel;
    YCbCr color = ycbcrOf(pixel);
    color.y *= factor;
    return pixelOf(color, qAlpha(pixel));
}

bool isSmooth(std::span<const float> luma) {
    constexpr float largestMeanStep = 7;
    float steps = 0;
    for (std::size_t i = 1; i < luma.size(); ++i)
        steps += std::abs(luma[i - 1] - luma[i]);
    return steps / float(luma.size()) <= largestMeanStep;
}

float meanAround(std::span<const float> luma, int centre) {
    constexpr int radius = 5;
    float sum = 0;
    for (int i = centre - radius; i <= centre + radius; ++i)
        sum += luma[std::clamp(i, 0, int(luma.size()) - 1)];
    return sum / (2 * radius + 1);
}

} // namespace

ISize FramePicture::sizeAtHeight(const QImage& picture, int height) {
    const float scale = float(height) / float(picture.height());
    return {roundTo(float(picture.width()) * scale), roundTo(scale * float(picture.height()))};
}

FramePicture::FramePicture(const QImage& picture, int brightness, DataStorage::BaseProgressData* progress)
    : FramePicture(fromQt(picture.size())) {
    const float factor = 1 + float(brightness) / 100;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        throw std::bad_alloc();
    for (int y = 0; y < m_size.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        std::transform(row, row + m_size.width, &at(0, y), [&](QRgb pixel) { return withLumaScaled(pixel, factor); });
        if (!countUnlessStopped(progress))
            return;
    }
}

bool FramePicture::levelRows(DataStorage::BaseProgressData* progress) {
    std::vector<float> luma(m_size.width);
    for (int y = 0; y < m_size.height; ++y) {
        const std::span row(&at(0, y), m_size.width);
        std::ranges::transform(row, luma.begin(), [](QRgb pixel) { return ycbcrOf(pixel).y; });
        if (isSmooth(luma)) {
            const float mean = std::accumulate(luma.begin(), luma.end(), 0.f) / float(m_size.width);
            for (int x = 0; x < m_size.width; ++x)
                if (const float local = meanAround(luma, x); local > 0)
                    row[x] = withLumaScaled(row[x], mean / local);
        }
        if (!countUnlessStopped(progress))
            return false;
    }
    return true;
}

std::optional<FramePicture> FramePicture::scaled(ISize size) const {
    if (size == m_size)
        return *this;
    FramePicture result(size);
    const DataStorage::SourceBuffer source{reinterpret_cast<const std::uint8_t*>(data()), m_size};
    const DataStorage::TargetBuffer target{reinterpret_cast<std::uint8_t*>(result.m_pixels.data()), size};
    if (!rescaleBSpline(source, target, sizeof(QRgb)))
        return std::nullopt;
    return result;
}

} // namespace Nirax
