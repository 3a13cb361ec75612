#include "postfx/signature/PostSign.h"

#include "datastorage/kernels/BlendModes.h"
#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"
#include "datastorage/planes/Rotation.h"
#include "datastorage/planes/Transparency.h"
#include "postfx/EffectPlanes.h"
#include "postfx/library/PictureUrl.h"
#include "postfx/signature/SignPositions.h"
#include "postfx/signature/SignRendering.h"

namespace Nirax {
namespace {

using namespace DataStorage;

/// The signature, and where it goes in a plane.
struct Stamp {
    const PixelPlane& signature;
    IPoint origin;
    IRect area;
    float opacity;

    DataProcessingArgument operator[](Channel channel) const { return {signature.channelReadOnly(channel), origin}; }

    bool run(const KernelPtr& kernel, DataChannel* result, std::initializer_list<DataProcessingArgument> inputs,
             ProgressData* progress) const {
        if (!kernel)
            return false;
        kernel->SetMasterCoeff(opacity);
        DataProcessing(*kernel, {result, IRegion(area)}, inputs, progress);
        return !stopRequested(progress);
    }
};

bool blend(const Stamp& stamp, PixelPlane& plane, double share, ProgressData* progress) {
    constexpr ChannelType own = ChannelType::UInt8;
    const ChannelSet colors = plane.channelSet(ChannelFilter::Color);
    DataChannel* alpha = hasTransparency(plane) ? plane.channelReadWrite(Channel::Alpha) : nullptr;
    const double step = share / (colors.count() + (alpha ? 1 : 0));
    for (Channel channel : colors) {
        nextStep(progress, step);
        DataChannel* color = plane.channelReadWrite(channel);
        const ChannelType type = color->type();
        const bool blended = alpha ? stamp.run(GetDataProcessing_blend(type, type, alpha->type(), own, own), color,
                                               {color, alpha, stamp[channel], stamp[Channel::Alpha]}, progress)
                                   : stamp.run(GetDataProcessing_ipol3(type, type, own, own), color,
                                               {color, stamp[channel], stamp[Channel::Alpha]}, progress);
        if (!blended)
            return false;
    }
    if (!alpha)
        return true;
    nextStep(progress, step);
    return stamp.run(GetDataProcessing_alpha_blend(alpha->type(), alpha->type(), own), alpha,
                     {alpha, stamp[Channel::Alpha]}, progress);
}

/// Only the sum of the two codes counts; an unknown one means the top left corner.
const SignPosition& positionOf(const PostSignOption& option) {
    const std::int64_t code = std::int64_t(option.side) + option.align;
    const SignPosition* position =
        findSignPosition([&](const SignPosition& p) { return int(p.side) + int(p.align) == code; });
    return position ? *position : signPositions[0];
}

bool PlaceSignature(const PostSignOption& option, IRect rect, ISize size, PixelPlane signature, PixelPlane& plane,
                    ProgressData* progress) {
    const SignPosition& position = positionOf(option);
    const bool turned = position.isUpright() && !option.isImage;
    const ISize block = turned ? signature.size().transposed() : signature.size();
    const IPoint origin = position.origin(block, size);
    const IRect area = IRect(origin, block) & IRect(size) & rect;
    if (area.isEmpty())
        return true;

    const ProgressDataIsolation isolation(progress);
    const double turning = turned ? 0.5 : 0;
    if (turned) {
        nextStep(progress, turning);
        rotateStorage90(position.turn == SignPosition::Turn::CounterClockwise, signature, progress);
        if (stopRequested(progress))
            return false;
    }
    const IPoint shift = plane.size() == size ? IPoint() : -rect.topLeft();
    const float opacity = option.opacity > 0 && option.opacity < 100 ? float(option.opacity) / 100 : 1;
    return blend({signature, origin + shift, area.translated(shift) & plane.rect(), opacity}, plane, 1 - turning,
                 progress);
}

} // namespace

bool PostSign::MakePreview(const PostSignOption& option, IRect rect, ISize size, PixelPlane& plane,
                           ProgressData* progress) {
    if (!option.isApply)
        return true;
    const ProgressDataIsolation isolation(progress);
    return isRgb(plane) && prepare(option, progress)
           && PlaceSignature(option, rect, size, m_signaturePlane, plane, progress);
}

bool PostSign::MakeResult(const PostSignOption& option, IRect rect, const PixelPlane& source, PixelPlane& target,
                          ProgressData* progress) {
    const ProgressDataIsolation isolation(progress);
    if (option.isApply && !(isRgb(target) && prepare(option, progress)))
        return false;
    copyPart(source, target, rect);
    return !option.isApply || PlaceSignature(option, rect, source.size(), m_signaturePlane, target, progress);
}

bool PostSign::prepare(const PostSignOption& option, ProgressData* progress) {
    constexpr double loading = 0.1, rendering = 0.4;
    double placing = 1;
    if (option.isImage && option.image.url != m_pictureUrl) {
        nextStep(progress, loading);
        placing -= loading;
        if (!LoadImageByUrl(nullptr, option.image.url, m_picture))
            return false;
        m_pictureUrl = option.image.url;
    }
    if (needsRendering(option)) {
        nextStep(progress, rendering);
        placing -= rendering;
        if (!RenderSignature(option, m_picture, m_signaturePlane))
            return false;
        m_rendered = option;
    }
    nextStep(progress, placing);
    return true;
}

bool PostSign::needsRendering(const PostSignOption& option) const {
    if (m_signaturePlane.isEmpty() || option.isImage != m_rendered.isImage)
        return true;
    if (option.isImage && option.image != m_rendered.image)
        return true;
    if (option.isImage && !m_picture.isNull())
        return false;
    // Without its picture the signature shows its text, which follows the font and the text.
    return option.font != m_rendered.font || option.text != m_rendered.text;
}

} // namespace Nirax
