#include "datastorage/color/FormatWords.h"

#include "cmm/ColorFormat.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <vector>

namespace Nirax::DataStorage {

using namespace CMM;

namespace {

struct SpaceCodes {
    ColorSpace space;
    eColorSpace code;
    icColorSpaceSignature signature;
};

constexpr SpaceCodes spaces[] = {
    {ColorSpace::Gray, eColorSpace::Gray, icColorSpaceSignature::Gray},
    {ColorSpace::RGB, eColorSpace::RGB, icColorSpaceSignature::RGB},
    {ColorSpace::CMYK, eColorSpace::CMYK, icColorSpaceSignature::CMYK},
    {ColorSpace::Lab, eColorSpace::Lab, icColorSpaceSignature::Lab},
};

/// Indexed by the sample code.
constexpr ChannelType sampleTypes[] = {ChannelType::Float, ChannelType::UInt8, ChannelType::UInt16};

/// The row with that key; all None when there is none.
template <class Key>
SpaceCodes findSpace(Key SpaceCodes::*column, Key key) {
    const auto* row = std::ranges::find(spaces, key, column);
    return row != std::end(spaces) ? *row
                                   : SpaceCodes{ColorSpace::None, eColorSpace::None, icColorSpaceSignature::None};
}

/// The order bits that describe where a format's colour channels stand, if any do.
std::optional<unsigned> orderOf(const PixelFormat& format, const ChannelList& colors) {
    const int first = format.entryIndex(colors[0]);
    const int last = format.entryIndex(colors[colors.count() - 1]);
    const bool reversed = last < first;
    for (int i = 0; i < colors.count(); ++i) {
        if (format.entryIndex(colors[i]) != (reversed ? first - i : first + i))
            return std::nullopt;
    }

    const bool extrasBefore = std::min(first, last) > 0;
    const bool extrasBehind = std::max(first, last) < format.count() - 1;
    if (extrasBefore && extrasBehind)
        return std::nullopt;
    const bool swapFirst = reversed ? extrasBehind : extrasBefore;
    return (reversed ? cColorFormat::ReverseBit : 0) | (swapFirst ? cColorFormat::SwapFirstBit : 0);
}

} // namespace

ColorSpace ColorSpaceCMM2Nirax(icColorSpaceSignature signature) {
    return findSpace(&SpaceCodes::signature, signature).space;
}

ColorSpace CMM_PF2ColorSpace(unsigned word) {
    return findSpace(&SpaceCodes::code, cColorFormat(word).ColorSpace()).space;
}

unsigned ColorSpace2CMM_PF(ColorSpace space, ChannelType type) {
    const eColorSpace code = findSpace(&SpaceCodes::space, space).code;
    const auto* sample = std::ranges::find(sampleTypes, type);
    if (code == eColorSpace::None || sample == std::end(sampleTypes))
        return 0;
    return cColorFormat(code, standardChannels(space, false).count(), eSampleCode(sample - sampleTypes)).Word();
}

PixelFormat CMM_PF2PixelFormat(unsigned word) {
    const cColorFormat layout(word);
    if (layout.HasFlavor()) {
        qCritical("CMM Flavor in color format not supported\n");
        return {};
    }
    const ChannelSet channels = standardChannels(CMM_PF2ColorSpace(word), layout.ExtraChannels() == 1);
    if (!layout.HasValidSampleCode() || channels.empty())
        return {};

    std::vector<Channel> order(channels.begin(), channels.end());
    if (layout.IsSwapFirst())
        std::ranges::rotate(order, order.end() - 1);
    if (layout.IsReversed())
        std::ranges::reverse(order);
    order.push_back(Channel::End);
    return {order.data(), sampleTypes[unsigned(layout.SampleCode())]};
}

unsigned PixelFormat2CMM_PF(const PixelFormat& format) {
    if (format.commonType() == ChannelType::None) {
        qCritical("Not identical pixel type in Nirax pixel format not supported\n");
        return 0;
    }
    const ColorSpace space = format.channels().colorSpace();
    const cColorFormat colors(ColorSpace2CMM_PF(space, format.commonType()));
    const int extras = format.count() - colors.ColorChannels();
    if (colors.Word() == 0 || extras > cColorFormat::MaxExtraChannels)
        return 0;
    const auto order = orderOf(format, ChannelList(standardChannels(space, false)));
    if (!order)
        return 0;
    return cColorFormat(colors.ColorSpace(), colors.ColorChannels(), colors.SampleCode(), extras, *order).Word();
}

} // namespace Nirax::DataStorage
