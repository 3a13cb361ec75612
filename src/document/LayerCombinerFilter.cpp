#include "document/LayerCombinerFilter.h"

#include "datastorage/planes/DataProcessing.h"

#include <cstring>
#include <vector>

namespace Nirax::Document {

using namespace DataStorage;

namespace Detail {

/// The four levels of one group in the sample type T, and the weight they give a mask sample m at the tested value v.
template <class T>
struct BlendIfLevels {
    explicit BlendIfLevels(const LayerCombinerFilter::sParam& group)
        : l0(scale(group.lowStart)), l1(scale(group.lowEnd)), l2(scale(group.highStart)), l3(scale(group.highEnd)) {}

    static T scale(std::uint8_t level) {
        if constexpr (std::is_same_v<T, std::uint8_t>)
            return level;
        else if constexpr (std::is_same_v<T, std::uint16_t>)
            return T(level * 257);
        else
            return level * 0.0039215689f;
    }

    T apply(T m, T v) const {
        if (v < l0 || v > l3)
            return 0;
        if (l0 != l1 && v <= l1)
            return rising(m, v);
        if (l2 != l3 && v >= l2)
            return falling(m, v);
        return m;
    }

    T rising(T m, T v) const {
        if constexpr (std::is_same_v<T, std::uint8_t>) {
            const unsigned w = unsigned(v - l0) * 255 / unsigned(l1 - l0);
            return T((w * m + 127) / 255);
        } else if constexpr (std::is_same_v<T, std::uint16_t>) {
            const std::uint32_t w = std::uint32_t(v - l0) * 65535u / std::uint32_t(l1 - l0);
            return T((w * m + 32767u) / 65535u);
        } else {
            return m * ((v - l0) / (l1 - l0));
        }
    }

    T falling(T m, T v) const {
        if constexpr (std::is_same_v<T, std::uint8_t>) {
            const unsigned w = 255 - unsigned(v - l2) * 255 / unsigned(l3 - l2);
            return T((w * m + 127) / 255);
        } else if constexpr (std::is_same_v<T, std::uint16_t>) {
            const std::uint32_t t = std::uint32_t(v - l2) * 65535u / std::uint32_t(l3 - l2);
            return T(m - (t * m + 32767u) / 65535u);
        } else {
            return m - m * ((v - l2) / (l3 - l2));
        }
    }

    T l0, l1, l2, l3;
};

/// The tested value of one pixel from its value channels: one channel, the mean of R, G and B, or the darkness of K
/// beyond the mean of the other inks.
template <class T, int values>
T testedValue(const T* const* channels, int index) {
    if constexpr (values == 1) {
        return channels[0][index];
    } else if constexpr (values == 3) {
        if constexpr (std::is_integral_v<T>)
            return T((unsigned(channels[0][index]) + channels[1][index] + channels[2][index]) / 3);
        else
            return (channels[0][index] + channels[1][index] + channels[2][index]) / 3;
    } else {
        if constexpr (std::is_integral_v<T>) {
            const int inks = (int(channels[0][index]) + channels[1][index] + channels[2][index]) / 3;
            return T(std::max(0, int(channels[3][index]) - inks));
        } else {
            const float v = channels[3][index] - (channels[0][index] + channels[1][index] + channels[2][index]) / 3;
            return std::clamp(v, 0.0f, 1.0f);
        }
    }
}

/// The mask (input 1) attenuated by the value channels that follow it; every argument has the type T.
template <class T, int values>
class DP_BlendIfT : public BaseDataProcessing {
public:
    explicit DP_BlendIfT(const LayerCombinerFilter::sParam& group) : m_levels(group) {}

    ChannelType ArgumentType(int index) const override {
        return index >= 0 && index <= values + 1 ? channelTypeOf<T> : ChannelType::None;
    }

    int MonotoneHint(Inputs in) const override {
        if (in[0] && *static_cast<const T*>(in[0]) == T(0))
            return 1; // the mask stays 0
        return std::ranges::find(in, nullptr) == in.end() ? Hint::Uniform : Hint::Compute;
    }

    void Do(void* out, Inputs in, const ISize& size, int) const override {
        T* result = static_cast<T*>(out);
        const T* mask = static_cast<const T*>(in[0]);
        std::array<const T*, values> channels;
        for (int i = 0; i < values; ++i)
            channels[i] = static_cast<const T*>(in[i + 1]);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0, index = y * tileSize; x < size.width; ++x, ++index)
                result[index] = m_levels.apply(mask[index], testedValue<T, values>(channels.data(), index));
    }

private:
    static constexpr int tileSize = 64;
    BlendIfLevels<T> m_levels;
};

template <class T>
using DP_BlendIf = DP_BlendIfT<T, 1>;
template <class T>
using DP_BlendIf_RGB = DP_BlendIfT<T, 3>;
template <class T>
using DP_BlendIf_CMYK = DP_BlendIfT<T, 4>;

} // namespace Detail

namespace {

std::vector<Channel> valueChannels(ColorSpace space) {
    switch (space) {
    case ColorSpace::Gray: return {Channel::Gray};
    case ColorSpace::Lab: return {Channel::L};
    case ColorSpace::RGB: return {Channel::Red, Channel::Green, Channel::Blue};
    case ColorSpace::CMYK: return {Channel::Cyan, Channel::Magenta, Channel::Yellow, Channel::Black};
    default: return {};
    }
}

template <class T>
SmartPtr<BaseDataProcessing> makeKernel(std::size_t values, const LayerCombinerFilter::sParam& group) {
    switch (values) {
    case 1: return makeSmart<Detail::DP_BlendIf<T>>(group);
    case 3: return makeSmart<Detail::DP_BlendIf_RGB<T>>(group);
    default: return makeSmart<Detail::DP_BlendIf_CMYK<T>>(group);
    }
}

void attenuate(DataChannel& mask, const IRegion& region, const LayerCombinerFilter::sParam& group,
               const std::vector<Channel>& ids, const PixelPlane& plane, IPoint position) {
    if (group.isNeutral())
        return;
    std::vector<DataProcessingArgument> arguments{{&mask}};
    for (Channel id : ids) {
        const DataChannel* channel = plane.channelReadOnly(id);
        // A plane without the colour space's channels, or of another sample type, gives the layer no test.
        if (!channel || channel->type() != mask.type())
            return;
        arguments.emplace_back(channel, position);
    }
    SmartPtr<BaseDataProcessing> kernel;
    switch (mask.type()) {
    case ChannelType::UInt8: kernel = makeKernel<std::uint8_t>(ids.size(), group); break;
    case ChannelType::UInt16: kernel = makeKernel<std::uint16_t>(ids.size(), group); break;
    case ChannelType::Float: kernel = makeKernel<float>(ids.size(), group); break;
    default: return;
    }
    DataProcessing(*kernel, {&mask, region}, arguments, nullptr);
}

} // namespace

LayerCombinerFilter::LayerCombinerFilter(const LayerCombinerFilter& other)
    : QObject(), RefCounted(other), thisLayer(other.thisLayer), underlyingLayer(other.underlyingLayer) {}

void LayerCombinerFilter::swap(LayerCombinerFilter& other) {
    std::swap(thisLayer, other.thisLayer);
    std::swap(underlyingLayer, other.underlyingLayer);
}

bool LayerCombinerFilter::IsEqualParameters(const LayerCombinerFilter* other) const {
    return other && thisLayer == other->thisLayer && underlyingLayer == other->underlyingLayer;
}

void LayerCombinerFilter::Apply(DataChannel& mask, const IRegion& region, const PixelPlane& first,
                                const IPoint& firstPosition, const PixelPlane& second,
                                const IPoint& secondPosition) const {
    const std::vector<Channel> ids = valueChannels(first.channelSet(ChannelFilter::All).colorSpace());
    if (ids.empty() || region.isEmpty())
        return;
    attenuate(mask, region, thisLayer, ids, first, firstPosition);
    attenuate(mask, region, underlyingLayer, ids, second, secondPosition);
}

} // namespace Nirax::Document
