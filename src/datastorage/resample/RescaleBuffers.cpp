// The rescalers for interleaved buffers, which take the way through planes.
#include "datastorage/resample/RescaleSteps.h"
#include "datastorage/transfer/Transfer.h"

namespace Nirax::DataStorage {
namespace {

template <class Rescale>
bool throughPlanes(SourceBuffer source, TargetBuffer target, int pixelSize, Rescale rescale) {
    constexpr std::array channels{Channel::Blue, Channel::Green, Channel::Red, Channel::Alpha};
    if (pixelSize < 1 || pixelSize > std::ssize(channels) || source.size.isEmpty() || target.size.isEmpty())
        return false;
    PixelFormat format;
    for (int byte = 0; byte < pixelSize; ++byte)
        format.addChannel(channels[byte], ChannelType::UInt8);

    PixelPlane from(format, source.size), to(format, target.size);
    setData(from, from.rect(), source.pixels, std::ptrdiff_t(from.width()) * pixelSize, format);
    if (!rescale(from, to))
        return false;
    getData(to, to.rect(), target.pixels, std::ptrdiff_t(to.width()) * pixelSize, format);
    return true;
}

} // namespace

bool rescaleBSpline(SourceBuffer source, TargetBuffer target, int pixelSize, ProgressData* progress) {
    return throughPlanes(source, target, pixelSize,
                         [&](const PixelPlane& from, PixelPlane& to) { return rescaleBSpline(from, to, progress); });
}

bool rescaleSumming(SourceBuffer source, TargetBuffer target, int pixelSize, ProgressData* progress) {
    return throughPlanes(source, target, pixelSize,
                         [&](const PixelPlane& from, PixelPlane& to) { return rescaleSumming(from, to, progress); });
}

bool reduceBoxed(SourceBuffer source, TargetBuffer target, int pixelSize, int factorX, int factorY,
                 ProgressData* progress) {
    return throughPlanes(source, target, pixelSize, [&](const PixelPlane& from, PixelPlane& to) {
        return Private::reduceChannels(from, to, {factorX, factorY}, progress);
    });
}

} // namespace Nirax::DataStorage
