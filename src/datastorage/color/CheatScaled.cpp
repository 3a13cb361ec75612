#include "datastorage/color/CheatScaled.h"

#include "base/Rounding.h"

#include <algorithm>

namespace Nirax::DataStorage {
namespace {

/// Source positions count in 1/256 pixel.
constexpr int fractionBits = 8;

/// The mean of each of the four bytes, rounded down.
constexpr QRgb average(QRgb a, QRgb b) {
    return ((a ^ b) >> 1 & 0x7F7F7F7F) + (a & b);
}

QImage scaledBy(const QImage& image, int newSide, int oldSide) {
    const double factor = double(newSide) / std::max(oldSide, 1);
    return CheatScaled(image, roundTo(factor * image.width()), roundTo(factor * image.height()));
}

} // namespace

QImage AsQrgbImage(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage CheatScaled(const QImage& image, int width, int height) {
    const QImage source = AsQrgbImage(image);
    QImage result(std::max(width, 1), std::max(height, 1), source.format());
    if (result.isNull())
        return result;

    const qint64 stepX = (qint64(source.width()) << fractionBits) / result.width();
    const qint64 stepY = (qint64(source.height()) << fractionBits) / result.height();
    const auto sourceRow = [&](qint64 y) {
        return reinterpret_cast<const QRgb*>(source.constScanLine(int(y >> fractionBits)));
    };
    for (int y = 0; y < result.height(); ++y) {
        const QRgb* upper = sourceRow(y * stepY + stepY / 4);
        const QRgb* lower = sourceRow(y * stepY + stepY / 4 + stepY / 2);
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0, end = result.width(); x < end; ++x) {
            const qint64 left = (x * stepX + stepX / 4) >> fractionBits;
            const qint64 right = (x * stepX + stepX * 3 / 4) >> fractionBits;
            row[x] = average(average(upper[left], upper[right]), average(lower[left], lower[right]));
        }
    }
    return result;
}

QImage CheatScaled_ToHeight(const QImage& image, int height) {
    return scaledBy(image, height, image.height());
}

QImage CheatScaled_ToWidth(const QImage& image, int width) {
    return scaledBy(image, width, image.width());
}

QImage CheatScaled_FitToSize(const QImage& image, int size) {
    const int longerSide = std::max(image.width(), image.height());
    return longerSide == size ? image : scaledBy(image, size, longerSide);
}

} // namespace Nirax::DataStorage
