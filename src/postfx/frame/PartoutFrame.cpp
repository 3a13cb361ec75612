#include "base/Rounding.h"
#include "datastorage/blur/TiledBlur.h"
#include "datastorage/transfer/Transfer.h"
#include "postfx/frame/FrameBlending.h"
#include "postfx/frame/FrameMakers.h"
#include "postfx/frame/FrameTiles.h"
#include "postfx/frame/PartoutBevel.h"

namespace Nirax {

using namespace DataStorage;

namespace {

using Alpha = std::uint8_t;
constexpr Alpha opaque = fullScale<Alpha>;
constexpr Alpha halfCovered = opaque / 2;

ISize cornerExtent(const s_FramePartout& partout, ISize opening) {
    const int parts = partout.cornerFully ? 3 : 2;
    const auto shareOf = [&](int side) {
        return roundTo(float(side) / float(parts) * float(partout.cornerSize) / 100);
    };
    const int shorter = std::min(opening.width, opening.height);
    if (!partout.cornerRounded)
        return {shareOf(shorter), shareOf(shorter)};

    const int radius = shareOf(std::max(opening.width, opening.height));
    const ISize landscape{radius, std::min(radius, shorter / parts)};
    return opening.width < opening.height ? landscape.transposed() : landscape;
}

/// What the mat covers of a corner of the opening. Pixels count inward from that corner.
class CornerShape {
public:
    CornerShape(const s_FramePartout& partout, ISize extent)
        : m_rounded(partout.cornerRounded), m_notched(partout.cornerFully), m_extent(extent) {}

    /// Nothing where the opening stays as it is; then the same holds for all pixels further inward.
    std::optional<Alpha> at(int x, int y) const { return m_rounded ? curved(x, y) : straight(x, y); }

private:
    std::optional<Alpha> straight(int x, int y) const {
        const int toEdge = m_extent.width - 1 - (m_notched ? std::max(x, y) : x + y);
        if (toEdge < 0)
            return std::nullopt;
        return toEdge == 0 ? halfCovered : opaque;
    }

    /// A quarter ellipse with an edge two pixels wide: a notch is filled inside it, a rounding outside.
    std::optional<Alpha> curved(int x, int y) const {
        const float a = float(m_extent.width) - 0.5f;
        const float b = float(m_extent.height) - 0.5f;
        const float dx = m_notched ? float(x) + 0.5f : a - float(x);
        const float dy = m_notched ? float(y) + 0.5f : b - float(y);
        const auto ellipse = [&](float margin) {
            return (dx / (a + margin)) * (dx / (a + margin)) + (dy / (b + margin)) * (dy / (b + margin));
        };
        const bool inside = ellipse(-1) <= 1;
        const bool outside = ellipse(1) >= 1;
        if (m_notched ? outside : inside)
            return std::nullopt;
        if (inside || outside)
            return opaque;

        const float stretch = (a / b) * (a / b);
        const float beyondInner = dx >= dy ? std::sqrt(dx * dx + dy * dy * stretch) - (a - 1)
                                           : std::sqrt(dy * dy + dx * dx / stretch) - (b - 1);
        const float outward = clampUnit(beyondInner / 2);
        return roundTo<Alpha>(opaque * (m_notched ? 1 - outward : outward));
    }

    bool m_rounded;
    bool m_notched;
    ISize m_extent;
};

void cutOpening(DataChannel& alpha, const IRect& opening) {
    alpha.fillRect(opening, &halfCovered);
    alpha.fillRect(opening.adjusted(-1, -1), nullptr);
}

/// Walks the opening's tiles, a step each, and shapes the parts of them that lie in a corner's box. The boxes do not
/// overlap: where two corners would, the left or the upper one holds.
bool coverCorners(DataChannel& alpha, const CornerShape& shape, const MatCut& cut, ProgressData* progress) {
    const IRect& opening = cut.opening;
    const IRect first(opening.topLeft(), cut.corner);
    const IRect last(std::max(opening.right - cut.corner.width, first.right),
                     std::max(opening.bottom - cut.corner.height, first.bottom), opening.right, opening.bottom);
    const auto inwardX = [&](int x) { return x < first.right ? x - opening.left : opening.right - 1 - x; };
    const auto inwardY = [&](int y) { return y < first.bottom ? y - opening.top : opening.bottom - 1 - y; };
    std::array<IRect, 4> boxes;
    auto box = boxes.begin();
    for (const IRect& rows : {first, last})
        for (const IRect& columns : {first, last})
            *box++ = IRect(columns.left, rows.top, columns.right, rows.bottom);

    return forEachTilePiece(opening, progress, [&](const TilePiece& piece) {
        for (const IRect& corner : boxes) {
            const IRect rect = corner & piece.rect;
            if (rect.isEmpty()
                || !shape.at(std::min(inwardX(rect.left), inwardX(rect.right - 1)),
                             std::min(inwardY(rect.top), inwardY(rect.bottom - 1))))
                continue;
            editSamples<Alpha>(alpha, {piece.tile, rect}, [&](int x, int y, Alpha& value) {
                value = shape.at(inwardX(x), inwardY(y)).value_or(value);
            });
        }
    });
}

/// Puts the mat's own shape, shifted away from the sun and softened, under the mat.
bool castShadow(const s_FramePartout& partout, const IRect& opening, PixelPlane& mat, ProgressData* progress) {

    constexpr int shortestBlurred = 4;
    const int length = std::max(1, matMeasure(mat.size(), partout.shearWidth));
    const QPointF sun = partout.getSunPoint();
    const IPoint offset{roundTo(float(sun.x()) * float(length)), roundTo(float(sun.y()) * float(length))};

    DataChannel shade(mat.size(), ChannelType::UInt16);
    shade.fillRect(shade.rect(), &fullScale<std::uint16_t>);
    shade.copy(*mat.channelReadOnly(Channel::Alpha), opening.adjusted(offset.x, offset.y, 0, 0), opening.topLeft());
    if (stopRequested(progress))
        return false;
    if (length >= shortestBlurred) {
        const float sigma = 0.2f * float(length);
        if (!Bluring_CLT(&shade, &shade, {sigma, sigma}, opening, shade.rect(), nullptr) || stopRequested(progress))
            return false;
    }

    // The mat stays without its shadow until the shadow is whole.
    PixelPlane shadow(qrgbaFormat(), mat.size());
    const QColor color = QColor::fromRgbF(0, 0, 0, float(partout.shadowPlay) / 100 * 0.6f + 0.2f);
    if (!blendColorbyMask(shadow, shade, color, opening, opening.topLeft()) || stopRequested(progress)
        || !blendFrameToImage(mat, shadow, mat.rect(), {}) || stopRequested(progress))
        return false;
    mat.swap(shadow);
    return true;
}

} // namespace

bool Partout_makeFrame(const s_FramePartout& partout, ISize size, PixelPlane& plane, ProgressData* progress) {
    if (size.isEmpty())
        return false;
    plane = PixelPlane(qrgbaFormat(), size);
    const int matWidth = std::max(2, matMeasure(size, partout.frameWidth));
    // Only the corners count steps; the stop flag is read after each stage.
    const ProgressDataIsolation range(progress);
    const QRgb color = partout.frameColor.rgba();
    fill(plane, plane.rect(), &color, qrgbaFormat());
    if (stopRequested(progress))
        return false;

    const IRect opening = plane.rect().adjusted(-matWidth, -matWidth);
    if (opening.isEmpty())
        return true;

    const MatCut cut{opening, cornerExtent(partout, opening.size())};
    DataChannel& alpha = *plane.channelReadWrite(Channel::Alpha);
    cutOpening(alpha, opening);
    if (stopRequested(progress))
        return false;
    if (partout.cornerSize > 0 && !coverCorners(alpha, CornerShape(partout, cut.corner), cut, progress))
        return false;

    if (partout.shearWidth == 0)
        return true;
    return partout.shearSlope == s_FramePartout::Inside ? castShadow(partout, opening, plane, progress)
                                                        : drawBevel(partout, cut, plane, progress);
}

} // namespace Nirax
