#include "postfx/frame/FrameBlending.h"

#include "base/Parallel.h"
#include "base/Rounding.h"
#include "datastorage/color/ColorExchange.h"
#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"

#include <span>

namespace Nirax {

using namespace DataStorage;

namespace {

/// Where a part of a frame or mask comes to lie on an image.
struct Placement {
    Placement(const IRect& sourceBounds, const IRect& rect, IPoint point, const PixelPlane& image)
        : offset(point - rect.topLeft()), area((rect & sourceBounds).translated(offset) & image.rect()) {}

    /// Calls lay(band) for each row of tiles of the area, on all cores.
    void forEachBand(auto lay) const {
        const IRect tiles = TileRange(area).tiles();
        parallelFor(tiles.height(), [&](int row) {
            const int top = (tiles.top + row) * tileSide;
            lay(IRect(area.left, top, area.right, top + tileSide) & area);
        });
    }

    IPoint offset;
    IRect area; ///< In the image.
};

/// What is laid over one colour channel of the image.
struct Coat {
    DataChannel* image;
    DataProcessingArgument color;
};

/// Normal blending of a band. The colours come first, since they need the image's former alpha.
void layBand(const IRect& band, std::span<const Coat> coats, DataChannel* imageAlpha,
             const DataProcessingArgument& coverage, float opacity) {
    const ChannelType type = coats.front().image->type();
    const ChannelType colorType = coats.front().color.channel->type();
    const ChannelType coverageType = coverage.channel->type();
    const auto weakened = [&](KernelPtr kernel) {
        if (opacity < 1)
            kernel->SetMasterCoeff(opacity);
        return kernel;
    };

    if (!imageAlpha) {
        const KernelPtr mix = weakened(GetDataProcessing_ipol3(type, type, colorType, coverageType));
        for (const Coat& coat : coats)
            DataProcessing(*mix, {coat.image, band}, coat.image, coat.color, coverage, nullptr);
        return;
    }
    const KernelPtr blend = weakened(GetDataProcessing_blend(type, type, type, colorType, coverageType));
    for (const Coat& coat : coats)
        DataProcessing(*blend, {coat.image, band}, coat.image, imageAlpha, coat.color, coverage, nullptr);
    const KernelPtr unite = weakened(GetDataProcessing_alpha_blend(type, type, coverageType));
    DataProcessing(*unite, {imageAlpha, band}, imageAlpha, coverage, nullptr);
}

void lay(PixelPlane& image, const Placement& placement, std::span<const Coat> coats, const DataChannel& coverage,
         float opacity) {
    DataChannel* alpha = image.channelReadWrite(Channel::Alpha);
    placement.forEachBand([&](const IRect& band) {
        layBand(band, coats, alpha, {&coverage, placement.offset}, opacity);
    });
}

bool isPaintable(const PixelPlane& image) {
    const ColorSpace space = image.channelSet().colorSpace();
    return space != ColorSpace::None && space != ColorSpace::Indexed && isPictureType(image.channelType());
}

/// alpha (1 - strength mask), where the strength is a byte and integers are rounded down.
template <class T>
class DataProcessing_invert_mul : public BaseDataProcessing {
public:
    explicit DataProcessing_invert_mul(std::uint8_t strength) : m_strength(strength) {}

    ChannelType ArgumentType(int index) const override {
        constexpr std::array types{channelTypeOf<T>, channelTypeOf<T>, ChannelType::UInt16};
        return index >= 0 && index < int(types.size()) ? types[index] : ChannelType::None;
    }

    bool ForceMonotoneHint() const override { return m_strength == fullStrength; }

    int MonotoneHint(Inputs values) const override {
        constexpr int sameAsAlpha = 1;
        const auto* alpha = static_cast<const T*>(values[0]);
        const auto* mask = static_cast<const std::uint16_t*>(values[1]);
        if ((alpha && *alpha == 0) || (mask && *mask == 0))
            return sameAsAlpha;
        return mask && (alpha || cut(*mask) == fullMask) ? Hint::Uniform : Hint::Compute;
    }

    void Do(void* out, Inputs in, const ISize& size, int) const override {
        for (int first = 0; first < size.height * tileSide; first += tileSide) {
            T* result = static_cast<T*>(out) + first;
            const T* alpha = static_cast<const T*>(in[0]) + first;
            const std::uint16_t* mask = static_cast<const std::uint16_t*>(in[1]) + first;
            for (int x = 0; x < size.width; ++x)
                result[x] = T((fullMask - cut(mask[x])) * alpha[x] / fullMask);
        }
    }

private:
    static constexpr std::uint32_t fullStrength = fullScale<std::uint8_t>;
    static constexpr std::uint32_t fullMask = fullScale<std::uint16_t>;

    std::uint32_t cut(std::uint16_t mask) const { return m_strength * mask / fullStrength; }

    std::uint32_t m_strength;
};

} // namespace

bool blendFrameToImage(const PixelPlane& frame, PixelPlane& image, IRect rect, IPoint point) {
    const ChannelSet colors = image.channelSet(ChannelFilter::Color);
    if (!frame.hasChannel(Channel::Alpha) || !isPaintable(image) || !frame.channelSet().hasChannels(colors))
        return false;
    const Placement placement(frame.rect(), rect, point, image);
    if (placement.area.isEmpty())
        return true;

    std::vector<Coat> coats;
    for (Channel channel : colors)
        coats.push_back({image.channelReadWrite(channel), {frame.channelReadOnly(channel), placement.offset}});
    lay(image, placement, coats, *frame.channelReadOnly(Channel::Alpha), 1);
    return true;
}

bool blendColorbyMask(PixelPlane& image, const DataChannel& mask, QColor color, IRect rect, IPoint point) {
    if (!isPaintable(image))
        return false;
    const Placement placement(mask.rect(), rect, point, image);
    if (placement.area.isEmpty())
        return true;

    const float opacity = color.alphaF();
    color.setAlphaF(1);
    const PixelFormat format = image.pixelFormat(ChannelFilter::Color);
    SampleValue pixel;
    ColorExchange(color).ConvertTo(format, image.profile(), pixel.bytes);

    std::vector<DataChannel> paints(format.count(), DataChannel(image.size(), image.channelType()));
    std::vector<Coat> coats;
    for (int entry = 0; entry < format.count(); ++entry) {
        paints[entry].fillRect(placement.area.aligned(tileSide), pixel.bytes + format.offset(entry));
        coats.push_back({image.channelReadWrite(format.channel(entry)), &paints[entry]});
    }
    lay(image, placement, coats, mask, opacity);
    return true;
}

void cutAlphabyMask(PixelPlane& image, const DataChannel& mask, IRect rect, IPoint point, float opacity) {
    const Placement placement(mask.rect(), rect, point, image);
    DataChannel* alpha = image.channelReadWrite(Channel::Alpha);
    withSampleType(alpha->type(), [&]<class T>(T) {
        const DataProcessing_invert_mul<T> kernel(roundTo<std::uint8_t>(opacity * 255));
        placement.forEachBand([&](const IRect& band) {
            DataProcessing(kernel, {alpha, band}, alpha, {&mask, placement.offset}, nullptr);
        });
    });
}

} // namespace Nirax
