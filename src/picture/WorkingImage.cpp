#include "picture/WorkingImage.h"

#include "base/Rounding.h"
#include "datastorage/color/ColorTransfer.h"
#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/resample/Rescale.h"
#include "datastorage/transfer/Transfer.h"
#include "platform/FreeMemory.h"

namespace Nirax {
using namespace DataStorage;

namespace {

constexpr double pixelsPerMegaPixel = 1 << 20;
constexpr std::uint8_t opaque = 0xff;

using Rescaler = bool (*)(const PixelPlane&, PixelPlane&, ProgressData*, bool);

bool rescale(PixelPlane& plane, const ISize& size, Rescaler rescaler, ProgressData* progress) {
    if (size == plane.size())
        return true;
    PixelPlane rescaled(plane.pixelFormat(), size, plane.profile());
    if (!rescaler(plane, rescaled, progress, false))
        return false;
    plane.swap(rescaled);
    return true;
}

PixelPlane blankRgba(const ISize& size, const ProfilePtr& profile) {
    return {standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, size, profile};
}

/// Indices can be neither interpolated nor converted.
bool expandPalette(PixelPlane& plane) {
    if (!plane.hasChannel(Channel::Indexed))
        return true;
    if (!plane.palette())
        return false;

    PixelPlane colors = blankRgba(plane.size(), plane.profile());
    constexpr int bandHeight = 64;
    const std::ptrdiff_t stride = plane.width() * std::ptrdiff_t(sizeof(std::uint32_t));
    std::vector<std::uint32_t> pixels(std::size_t(plane.width()) * bandHeight);
    for (int top = 0; top < plane.height(); top += bandHeight) {
        const IRect band(0, top, plane.width(), top + bandHeight);
        getData(plane, band, pixels.data(), stride, *plane.palette());
        setData(colors, band, pixels.data(), stride, qrgbaFormat());
    }
    plane.swap(colors);
    return true;
}

/// The tiles of a large original are of no use to the effect, which asks for its memory in a few huge pieces.
bool reduce(PixelPlane& plane, double megaPixelLimit, ProgressData* progress) {
    constexpr double largeArea = 32 * pixelsPerMegaPixel;
    const bool large = double(plane.size().area()) > largeArea;
    const bool reduced = rescale(plane, workingSize(plane.size(), megaPixelLimit), rescaleBSpline, progress);
    if (large)
        returnFreeMemory();
    return reduced;
}

/// Every channel 8-bit, the colours RGB, and no profile or the very object that the registry gives for sRGB.
bool isStandardRgb(const PixelPlane& plane) {
    const auto eightBit = [&](Channel channel) { return plane.channelType(channel) == ChannelType::UInt8; };
    return plane.channelSet().colorSpace() == ColorSpace::RGB && std::ranges::all_of(plane.channelSet(), eightBit)
           && (!plane.profile() || plane.profile() == DefaultProfile(ColorSpace::RGB));
}

bool convertToStandard(PixelPlane& plane) {
    PixelPlane standard = blankRgba(plane.size(), DefaultProfile(ColorSpace::RGB));
    if (plane.channelSet().colorSpace() != ColorSpace::RGB && !tGetProcessingCMM(plane, standard))
        return false;
    standard.channelWriteOnly(Channel::Alpha)->fillRect(standard.rect(), &opaque);
    copy(standard, plane, plane.rect(), IPoint{});
    plane.swap(standard);
    return true;
}

/// Else a format without transparency would warn of a loss, and the others would grow for nothing.
void dropOpaqueAlpha(PixelPlane& plane) {
    const DataChannel* alpha = plane.channelReadOnly(Channel::Alpha);
    if (!alpha || alpha->type() != ChannelType::UInt8)
        return;
    std::vector<std::uint8_t> row(plane.width());
    for (int y = 0; y < plane.height(); ++y) {
        getData(*alpha, IRect(0, y, plane.width(), y + 1), row.data(), 0);
        if (std::ranges::count(row, opaque) != plane.width())
            return;
    }
    plane.dropChannel(Channel::Alpha);
}

} // namespace

bool exceedsLimit(const ISize& size, double megaPixelLimit) {
    return double(size.area()) / pixelsPerMegaPixel > megaPixelLimit;
}

ISize workingSize(const ISize& size, double megaPixelLimit) {
    if (!exceedsLimit(size, megaPixelLimit))
        return size;
    const double megaPixels = double(size.area()) / pixelsPerMegaPixel;
    const double factor = std::sqrt(float(megaPixelLimit / megaPixels));
    return {std::max(roundTo(size.width * factor), 1), std::max(roundTo(size.height * factor), 1)};
}

bool toWorkingImage(PixelPlane& plane, double megaPixelLimit, ProgressData* progress, StandardRgb standard) {
    if (!expandPalette(plane) || !reduce(plane, megaPixelLimit, progress))
        return false;
    const bool keep = standard == StandardRgb::Keep && isStandardRgb(plane);
    return (keep || convertToStandard(plane)) && !stopRequested(progress);
}

bool toFileImage(PixelPlane& plane, const ISize& size, ProgressData* progress, OpaqueAlpha alpha) {
    if (alpha == OpaqueAlpha::Drop)
        dropOpaqueAlpha(plane);
    return rescale(plane, size, rescaleLanczos, progress);
}

PixelPlane fileImageOutline(PixelPlane plane, const ISize& size) {
    dropOpaqueAlpha(plane);
    return {plane.pixelFormat(), size, plane.profile()};
}

} // namespace Nirax
