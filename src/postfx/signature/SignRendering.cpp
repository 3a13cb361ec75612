#include "postfx/signature/SignRendering.h"

#include "base/QtGeometry.h"
#include "base/Rounding.h"
#include "datastorage/blur/FastBlur.h"
#include "datastorage/color/QImageBridge.h"
#include "datastorage/resample/Rescale.h"
#include "postfx/signature/SignFields.h"

#include <QFontMetrics>
#include <QPainter>

#include <span>

namespace Nirax {
namespace {

using namespace DataStorage;
using SignFields::Font;
using SignFields::Image;
using SignFields::Text;

constexpr int textMargin = 3;

constexpr std::int64_t mostPixels = 1 << 27;
constexpr std::int64_t largestSide = mostPixels;

bool isAffordable(const QSize& size) {
    return fromQt(size).area() <= mostPixels;
}

QFont fontOf(const Font& option, int pixelSize) {
    QFont font(option.family);
    font.setWeight(option.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(option.italic);
    font.setUnderline(option.underline);
    font.setStretch(option.stretch);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

QSize blockSize(const QString& line, const QFont& font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, line) + QSize(2 * textMargin, 2 * textMargin);
}

/// Drawn directly, with smoothing; drawn to be reduced, with the painter's plain settings, since the reduction smooths.
QImage drawLine(const QString& line, const QFont& font, const QColor& color, bool direct = true) {
    const QSize size = blockSize(line, font);
    QImage image(isAffordable(size) ? size : QSize(),
                 direct ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (direct)
        painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(textMargin, QFontMetrics(font).ascent() + textMargin, line);
    return image;
}

/// Letters of medium size are smoother when they are drawn larger and reduced.
QImage drawSmoothLine(const QString& line, const Font& option, int pixelSize, const QColor& color) {
    constexpr int smallestReduced = 17, smoothSize = 64;
    const QFont font = fontOf(option, pixelSize);
    if (pixelSize < smallestReduced || pixelSize >= smoothSize)
        return drawLine(line, font, color);
    const int largerSize = std::max(roundTo(1.5f * float(pixelSize)), smoothSize);
    return drawLine(line, fontOf(option, largerSize), color, false)
        .scaled(blockSize(line, font), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), std::size_t(image.width()) * image.height()};
}

/// Each pass restores the letters before it blurs, so the glow stays dense beside them and fades farther out. A pass
/// that changes nothing is the last that can: the rest would repeat it.
std::vector<uchar> glowMask(std::span<const QRgb> letters, const QSize& size, float radius, int passes) {
    std::vector<uchar> mask(letters.size()), before;
    std::vector<float> work(letters.size());
    for (int pass = 0; pass < passes && mask != before; ++pass) {
        before = mask;
        for (std::size_t i = 0; i < mask.size(); ++i)
            mask[i] = std::max(mask[i], uchar(qAlpha(letters[i])));
        Bluring_fast<uchar, uchar, 1>(size.width(), size.height(), mask.data(), size.width(), mask.data(), size.width(),
                                      nullptr, work.data(), radius / float(passes), nullptr);
    }
    return mask;
}

/// The letters over their glow, in 16-bit fixed point.
QRgb overGlow(int letterAlpha, QRgb letter, int glowAlpha, QRgb glow) {
    using Fixed = std::uint64_t;
    constexpr Fixed one = fullScale<std::uint16_t>;
    const auto widened = [](int level) { return Fixed(convertSample<std::uint16_t>(uchar(level))); };
    const auto narrowed = [](Fixed value) { return convertSample<uchar>(std::uint16_t(std::min(value, Fixed(one)))); };
    const auto times = [](Fixed a, Fixed b) { return (a * b + one / 2) / one; };

    const Fixed front = widened(letterAlpha), back = widened(glowAlpha);
    const Fixed both = back + front - times(back, front);
    const auto component = [&](int (*of)(QRgb)) {
        return narrowed((times(front, widened(of(letter))) + times(one - front, times(back, widened(of(glow))))) * one
                        / both);
    };
    return qRgba(component(qRed), component(qGreen), component(qBlue), narrowed(both));
}

void addGlow(QImage& image, const Text& text, int pixelSize) {
    const int outlineSize = text.outlineSize;
    const float radius = (float(pixelSize) / 10) * (float(outlineSize) / 10);
    if (!text.isOutline || !(radius > 0))
        return;
    const std::span<QRgb> pixels = pixelsOf(image);
    const std::vector<uchar> mask = glowMask(pixels, image.size(), radius, (outlineSize - 1) / 3 + 1);
    const QRgb letter = text.color.rgb(), glow = text.outlineColor.rgb();
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (mask[i] != 0)
            pixels[i] = overGlow(qAlpha(pixels[i]), letter, mask[i], glow);
}

QImage renderText(const Font& font, const Text& text) {
    const QString line = ' ' + text.body.simplified() + ' ';
    // Letters higher than the largest picture cannot be drawn, and twice a size near the largest number is none. The
    // font takes no size of 0 or less, and keeps its own.
    const std::int64_t doubled = 2 * std::int64_t(font.size);
    if (doubled > largestSide)
        return {};
    const int pixelSize = int(std::max<std::int64_t>(doubled, 0));
    QImage image = drawSmoothLine(line, font, pixelSize, text.color).convertToFormat(QImage::Format_ARGB32);
    if (!image.isNull())
        addGlow(image, text, pixelSize);
    return image;
}

QSize scaledSize(const QImage& picture, int scale) {
    const float factor = float(scale) / 100;
    return {roundTo(float(picture.width()) * factor), roundTo(float(picture.height()) * factor)};
}

QImage enlarged(const QImage& image, const QSize& size) {
    QImage larger(size, QImage::Format_ARGB32);
    const bool made =
        !larger.isNull()
        && rescaleBSpline({image.constBits(), fromQt(image.size())}, {larger.bits(), fromQt(size)}, sizeof(QRgb));
    return made ? larger : QImage();
}

QImage renderPicture(const QImage& picture, const Image& option) {
    const QSize size = scaledSize(picture, option.scale);
    if (!isAffordable(size))
        return {};
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (option.scale < 100)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(image.format());
    else if (option.scale > 100)
        image = enlarged(image, size);
    if (option.grayscale)
        for (QRgb& pixel : pixelsOf(image))
            pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
    return image;
}

} // namespace

bool RenderSignature(const PostSignOption& option, const QImage& picture, PixelPlane& signature) {
    const bool showsPicture = option.isImage && !picture.isNull();
    signature = PixelPlane();
    if (showsPicture && scaledSize(picture, option.image.scale).isEmpty())
        return true;
    const QImage image = showsPicture ? renderPicture(picture, option.image) : renderText(option.font, option.text);
    return !image.isNull() && QImage2DataStorage(signature, image);
}

} // namespace Nirax
