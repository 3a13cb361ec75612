// Thumbnails are made in two stages, so that a large picture is never converted at its full size: its samples are
// picked down to twice the thumbnail's size, and that image is averaged down.

#include "datastorage/color/CheatScaled.h"
#include "datastorage/color/QImageBridge.h"
#include "datastorage/planes/PixelPlane.h"
#include "datastorage/pyramids/ScaleData.h"

#include <algorithm>

namespace Nirax::DataStorage {
namespace {

/// The size at which a source is converted: twice the thumbnail's, unless the source is no larger than that.
ISize intermediateSize(const ISize& source, int size) {
    if (source.isEmpty() || 2 * std::int64_t(size) >= std::max(source.width, source.height))
        return source;
    const double ratio = double(source.width) / source.height;
    const DSize thumbnail = ratio >= 1 ? DSize{double(size), size / ratio} : DSize{size * ratio, double(size)};
    return {2 * std::max(roundTo(thumbnail.width), 1), 2 * std::max(roundTo(thumbnail.height), 1)};
}

DataChannel reduced(const DataChannel& channel, int size) {
    const ISize reducedSize = intermediateSize(channel.size(), size);
    if (reducedSize == channel.size())
        return channel;
    DataChannel result(reducedSize, channel.type());
    scaleData(ScalingMethod::Nearest, &result, &channel, result.rect(), channel.rect());
    return result;
}

PixelPlane reduced(const PixelPlane& plane, int size) {
    PixelPlane result;
    for (const Channel channel : plane.channelSet(ChannelFilter::ColorAndAuxiliary))
        result.addChannel(channel, reduced(*plane.channelReadOnly(channel), size));
    result.setPalette(plane.palette());
    result.setProfile(plane.profile());
    return result;
}

void shrinkToFit(QImage& image, int size) {
    if (size < std::max(image.width(), image.height()))
        image = CheatScaled_FitToSize(image, size);
}

} // namespace

bool ThumbnailToQImage(QImage& image, const PixelPlane& plane, int size) {
    if (plane.channelCount() == 1 && !plane.hasChannel(Channel::Indexed))
        return ThumbnailToQImage(image, plane.channelReadOnly(plane.channelSet().first()), Qt::white, size);
    const bool converted = DataStorage2QImage(image, reduced(plane, size), true);
    shrinkToFit(image, size);
    return converted;
}

bool ThumbnailToQImage(QImage& image, const DataChannel* channel, const QColor& color, int size) {
    const DataChannel source = channel ? reduced(*channel, size) : DataChannel();
    DataChannel2QImage(image, &source, color, true);
    shrinkToFit(image, size);
    return true;
}

} // namespace Nirax::DataStorage
