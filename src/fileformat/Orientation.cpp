#include "fileformat/Orientation.h"

#include "datastorage/planes/PixelPlane.h"
#include "datastorage/planes/Rotation.h"
#include "datastorage/pyramids/ScaleData.h"
#include "fileformat/SizeGuard.h"

namespace Nirax::Document::FileFormat {
namespace {

/// The mirroring that is left to do after the quarter turn, if there is one.
FlipModes flipsOf(unsigned short orientation) {
    switch (orientation) {
    case Orientation::MirrorLeftRight:
    case Orientation::Transpose: return eFlipMode::Horizontal;
    case Orientation::MirrorTopBottom:
    case Orientation::Transverse: return eFlipMode::Vertical;
    case Orientation::Turn180: return FlipModes(eFlipMode::Horizontal) | eFlipMode::Vertical;
    default: return {};
    }
}

DataChannel rotateChannel(const DataChannel& source, unsigned short orientation) {
    // A mirror across a diagonal is one gather a tile, not a turn and then a mirror.
    if (orientation == Orientation::Transpose || orientation == Orientation::Transverse) {
        DataChannel mirrored(source.size().transposed(), source.type());
        if (transposeChannel(orientation == Orientation::Transverse, &source, &mirrored, nullptr))
            return mirrored;
    }
    DataChannel turned(source);
    if (swapsSides(orientation))
        rotateStorage90(orientation == Orientation::TurnCounterClockwise, turned, nullptr);
    const FlipModes flips = flipsOf(orientation);
    if (!flips)
        return turned;
    DataChannel mirrored(turned.size(), turned.type());
    flipCopy(mirrored, turned, turned.rect(), {}, flips);
    return mirrored;
}

} // namespace

void Rotate(PixelPlane& plane, unsigned short orientation) {
    if (orientation <= Orientation::AsStored || orientation > Orientation::TurnCounterClockwise)
        return;
    PixelPlane upright;
    for (const Channel channel : plane.channelSet())
        upright.addChannel(channel, rotateChannel(*plane.channelReadOnly(channel), orientation));
    upright.setPalette(plane.palette());
    upright.setProfile(plane.profile());
    plane.swap(upright);
}

void AdjustToScale(PixelPlane& plane, float scaleH, float scaleV) {
    const auto scaled = [](int side, float factor) { return roundTo<qint64>(float(side) * factor); };
    const ISize size = checkedImageSize(scaled(plane.width(), scaleH), scaled(plane.height(), scaleV));
    PixelPlane stretched(plane.channelSet(), plane.channelType(), size, plane.profile());
    for (const Channel channel : plane.channelSet())
        if (channel <= Channel::Alpha)
            scaleData(DataStorage::ScalingMethod::Bicubic, stretched.channelWriteOnly(channel),
                      plane.channelReadOnly(channel), stretched.rect(), plane.rect());
    plane.swap(stretched);
}

} // namespace Nirax::Document::FileFormat
