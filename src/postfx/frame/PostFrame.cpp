#include "postfx/frame/PostFrame.h"

#include "datastorage/resample/AffineResample.h"
#include "postfx/EffectPlanes.h"
#include "postfx/frame/FrameBlending.h"
#include "postfx/frame/FrameMakers.h"
#include "postfx/library/PictureUrl.h"

namespace Nirax {

using namespace DataStorage;

namespace {

/// Null for a style that needs no picture.
const QString* textureOf(const PostFrameOption& option) {
    switch (option.style) {
    case PostFrameOption::Classic: return &option.classic.texture;
    case PostFrameOption::Objects: return &option.objects.texture;
    default: return nullptr;
    }
}

QColor withOpacity(QColor color, int percent) {
    if (!color.isValid())
        return Qt::white;
    color.setAlphaF(float(percent) / 100);
    return color;
}

/// Shrinks the image about its centre until its longer side fits between the frame's borders.
bool shrinkIntoFrame(const PostFrameOption& option, const PixelPlane& source, PixelPlane& destination,
                     const IRect& rect) {
    constexpr int narrowestBorder = 3;
    const int border = option.style == PostFrameOption::Classic
                           ? pictureBorderWidth(source.size(), option.classic.width)
                           : matMeasure(source.size(), option.partout.frameWidth);
    if (border < narrowestBorder)
        return true;

    const double longer = std::max(source.width(), source.height());
    const double scale = longer / (longer - 2 * border);
    const DPoint centre{source.width() / 2.0, source.height() / 2.0};
    const DAffineTransform toSource = DAffineTransform::translation(-centre.x, -centre.y)
                                      * DAffineTransform::scaling(scale, scale)
                                      * DAffineTransform::translation(centre.x, centre.y);
    return bicubicTransform(source, destination, rect, toSource);
}

} // namespace

bool PostFrame::MakePreview(const ZipModelTree* library, const PostFrameOption& option, IRect rect, ISize size,
                            PixelPlane& plane, ProgressData* progress) {
    if (!option.isApply)
        return true;
    const PostFrameOption sound = option.clamped();
    const ProgressDataIsolation range(progress);
    return prepare(library, sound, size, progress) && lay(sound, plane, rect, {});
}

bool PostFrame::MakeResult(const ZipModelTree* library, const PostFrameOption& option, IRect rect,
                           const PixelPlane& source, PixelPlane& destination, ProgressData* progress) {
    if (!option.isApply) {
        copyPart(source, destination, rect);
        return true;
    }
    const PostFrameOption sound = option.clamped();
    const ProgressDataIsolation range(progress);
    if (!prepare(library, sound, source.size(), progress))
        return false;

    copyPart(source, destination, rect);
    // A snapshot, since the source may be the destination.
    if (sound.scalesImage() && !shrinkIntoFrame(sound, PixelPlane(source), destination, rect))
        return false;
    return !stopRequested(progress) && lay(sound, destination, rect, rect.topLeft());
}

bool PostFrame::prepare(const ZipModelTree* library, const PostFrameOption& option, ISize size,
                        ProgressData* progress) {
    constexpr double loadingShare = 0.1;
    constexpr double makingShare = 0.6;

    if (const QString* url = textureOf(option); url && (*url != m_pictureUrl || m_picture.isNull())) {
        nextStep(progress, loadingShare);
        if (!LoadImageByUrl(library, *url, m_picture))
            return false;
        m_pictureUrl = *url;
    }
    if (!isMade(option, size)) {
        nextStep(progress, makingShare);
        m_cachedOption.reset();
        if (!makeFrameByType(option, size, progress))
            return false;
        m_cachedOption = option;
        m_cachedSize = size;
    }
    nextStep(progress, 1);
    return true;
}

bool PostFrame::isMade(const PostFrameOption& option, ISize size) const {
    if (!m_cachedOption || size != m_cachedSize)
        return false;
    // These say only how a mask is laid on; but a vignette of amount 0 has an empty mask.
    PostFrameOption key = option;
    key.strokes.transparent = m_cachedOption->strokes.transparent;
    key.strokes.opacity = m_cachedOption->strokes.opacity;
    if (m_cachedOption->vintage.amount != 0)
        key.vintage.amount = m_cachedOption->vintage.amount;
    return key == *m_cachedOption;
}

bool PostFrame::makeFrameByType(const PostFrameOption& option, ISize size, ProgressData* progress) try {
    switch (option.style) {
    case PostFrameOption::Classic: return Classic_makeFrame(option.classic, m_picture, size, m_framePlane, progress);
    case PostFrameOption::Objects: return Objects_makeFrame(option.objects, m_picture, size, m_framePlane, progress);
    case PostFrameOption::Strokes: return Strokes_makeFrame(option.strokes, size, m_mask, progress);
    case PostFrameOption::Vintage: return Vintage_makeFrame(option.vintage, size, m_mask, progress);
    case PostFrameOption::Partout: return Partout_makeFrame(option.partout, size, m_framePlane, progress);
    default: return false;
    }
} catch (const std::bad_alloc&) {
    return false;
}

bool PostFrame::lay(const PostFrameOption& option, PixelPlane& image, IRect rect, IPoint point) const {
    if (option.style == PostFrameOption::Vintage) {
        const int amount = option.vintage.amount;
        const QColor color = withOpacity(amount < 0 ? Qt::black : Qt::white, std::abs(amount));
        return blendColorbyMask(image, m_mask, color, rect, point);
    }
    if (option.style != PostFrameOption::Strokes)
        return blendFrameToImage(m_framePlane, image, rect, point);

    const s_FrameStrokes& strokes = option.strokes;
    if (strokes.transparent && image.hasChannel(Channel::Alpha)) {
        cutAlphabyMask(image, m_mask, rect, point, float(strokes.opacity) / 100);
        return true;
    }
    const QColor color = withOpacity(strokes.transparent ? Qt::white : strokes.color, strokes.opacity);
    return blendColorbyMask(image, m_mask, color, rect, point);
}

} // namespace Nirax
