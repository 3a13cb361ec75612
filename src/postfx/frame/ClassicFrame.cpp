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

    FramePicture texture(picture.mirrored(false, classic.flipVertical), classic.brightness);
    if (classic.averageBrightness)
        texture.levelRows();
    const std::optional<FramePicture> strip = texture.scaled(stripSize);
    if (!strip)
        return false;

    const Moulding moulding(*strip, classic.mirror, size);
    const ProgressDataIsolation range(progress);
    return std::ranges::all_of(borderBands(plane.rect(), border), [&](const IRect& band) {
        nextStep(progress, 0.25);
        return forEachTilePiece(band, progress,
                                [&](const TilePiece& piece) { drawPiece(moulding, piece.rect, plane); });
    });
}

} // namespace Nirax
