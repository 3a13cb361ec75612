#include "tools/MaskedMix.h"

#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"

namespace Nirax {

using namespace DataStorage;

void MaskedMix::plain(const ChannelSet& channels, const PixelPlane& a, const PixelPlane& b, PixelPlane& out) const {
    const ChannelSet common = channels & a.channelSet() & b.channelSet() & out.channelSet();
    for (Channel channel : common) {
        const auto kernel = GetDataProcessing_ipol3(out.channelType(channel), a.channelType(channel),
                                                    b.channelType(channel), mask.type());
        if (!kernel)
            continue;
        kernel->SetMasterCoeff(strength);
        DataChannel* result = out.channelReadWrite(channel);
        DataProcessing(*kernel, {result, region}, a.channelReadOnly(channel), b.channelReadOnly(channel), &mask,
                       nullptr);
    }
}

void MaskedMix::weighedByAlpha(const PixelPlane& a, const PixelPlane& b, PixelPlane& out) const {
    for (Channel channel : a.channelSet(ChannelFilter::Color) & b.channelSet() & out.channelSet()) {
        const auto kernel = GetDataProcessing_ipol5(out.channelType(channel), a.channelType(channel),
                                                    b.channelType(channel), mask.type());
        if (!kernel)
            continue;
        kernel->SetMasterCoeff(strength);
        DataChannel* result = out.channelReadWrite(channel);
        DataProcessing(*kernel, {result, region}, a.channelReadOnly(channel), a.channelReadOnly(Channel::Alpha),
                       b.channelReadOnly(channel), b.channelReadOnly(Channel::Alpha), &mask, nullptr);
    }
    plain({Channel::Alpha}, a, b, out);
}

} // namespace Nirax
