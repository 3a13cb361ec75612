#include "datastorage/transfer/Transfer.h"
#include "postfx/frame/FrameMakers.h"
#include "postfx/frame/FramePicture.h"
#include "postfx/frame/FrameTiles.h"

namespace Nirax {

using namespace DataStorage;

namespace {

/// A strip that is bent around an image, clockwise from each corner.
class Moulding {
public:
    Moulding(const FramePicture& strip, bool mirror, ISize size)
        : m_strip(strip), m_size(size), m_columns(std::max(size.width, size.height)) {
        const int length = strip.size().width;
        for (int along = 0; along < int(m_columns.size()); ++along) {
            const bool mirrored = mirror && along / length % 2 == 1;
            m_columns[along] = mirrored ? length - 1 - along % length : along % length;
        }
    }

    /// A pixel of the border belongs to the nearest side, and on a mitre to the top or the bottom.
    QRgb at(int left, int top) const {
        const int right = m_size.width - 1 - left;
        const int bottom = m_size.height - 1 - top;
        if (std::min(top, bottom) <= std::min(left, right))
            return top < bottom ? stripAt(left, top) : stripAt(right, bottom);
        return right < left ? stripAt(top, right) : stripAt(bottom, left);
    }

private:
    QRgb stripAt(int along, int depth) const { return m_strip.at(m_columns[along], depth % m_strip.size().height); }

    const FramePicture& m_strip;
    ISize m_size;
    std::vector<int> m_columns;
};

void drawPiece(const Moulding& moulding, const IRect& rect, PixelPlane& plane) {
    std::array<QRgb, tileSamples> pixels;
    auto pixel = pixels.begin();
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            *pixel++ = moulding.at(x, y);
    setData(plane, rect, pixels.data(), rect.width() * sizeof(QRgb), qrgbaFormat());
}

/// A row of the picture for each pass over it, the border's depth for each quarter of the assembly, and two rows of
/// the strip for its scaling.
int estimatedSteps(const s_FrameClassic& classic, int pictureHeight, int border, int stripHeight) {
    const std::int64_t steps = std::int64_t(pictureHeight) * (classic.averageBrightness ? 2 : 1)
                               + 4 * std::int64_t(border) + 2 * std::int64_t(stripHeight);
    return int(std::min<std::int64_t>(steps, std::numeric_limits<int>::max()));
}

} // namespace

bool Classic_makeFrame(const s_FrameClassic& classic, const QImage& picture, ISize size, PixelPlane& plane,
                       ProgressData* progress) {
    if (size.isEmpty() || picture.isNull())
        return false;
    plane = PixelPlane(qrgbaFormat(), size);

    const int border = pictureBorderWidth(size, classic.width);
    const ISize stripSize = FramePicture::sizeAtHeight(picture, border);
    if (stripSize.isEmpty())
        return true;
    if (!FramePicture::isAffordable(stripSize))
        return false;

    const ProgressDataIsolation range(progress);
    setEstimate(progress, estimatedSteps(classic, picture.height(), border, stripSize.height));
    FramePicture texture(picture.mirrored(false, classic.flipVertical), classic.brightness, progress);
    if (stopRequested(progress) || (classic.averageBrightness && !texture.levelRows(progress)))
        return false;
    const std::optional<FramePicture> strip = texture.scaled(stripSize);
    if (!strip || !countUnlessStopped(progress, 2 * stripSize.height))
        return false;

    // The four sides are a quarter of the assembly each, counted when they are drawn.
    const Moulding moulding(*strip, classic.mirror, size);
    return std::ranges::all_of(borderBands(plane.rect(), border), [&](const IRect& band) {
        forEachTilePiece(band, nullptr, [&](const TilePiece& piece) { drawPiece(moulding, piece.rect, plane); });
        return countUnlessStopped(progress, border);
    });
}

} // namespace Nirax
