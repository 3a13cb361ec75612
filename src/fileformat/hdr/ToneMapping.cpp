#include "fileformat/hdr/ToneMapping.h"

#include "datastorage/planes/DataProcessing.h"
#include "datastorage/planes/PixelPlane.h"

#include <span>

namespace Nirax::Document::FileFormat {
namespace {

using namespace DataStorage;

struct Bin {
    float value;
    quint64 count;
};

quint64 countOf(std::span<const Bin> bins) {
    quint64 count = 0;
    for (const Bin& bin : bins)
        count += bin.count;
    return count;
}

double meanOf(std::span<const Bin> bins) {
    double sum = 0;
    for (const Bin& bin : bins)
        sum += double(bin.value) * double(bin.count);
    return sum / double(countOf(bins));
}

/// Walks in from one end, to the bin that completes a 128th of all samples or that has reached the mean.
template <class Iterator, class HasReached>
Iterator cutOff(Iterator bin, Iterator end, quint64 total, HasReached hasReached) {
    constexpr quint64 share = 128;
    for (quint64 passed = 0; bin + 1 != end && !hasReached(bin->value); ++bin) {
        passed += bin->count;
        if (passed * share >= total)
            break;
    }
    return bin;
}

/// ((in - lo) / (hi - lo)) ^ power, with `in` limited to lo..hi.
class HdrCorrection : public BaseDataProcessing {
public:
    explicit HdrCorrection(const TonePoints& points) : m_lo(points.lo), m_range(points.hi - points.lo) {
        if (const float middle = points.mid - points.lo; middle > 0 && middle < m_range)
            m_power = float(std::log(2.0) / std::log(double(m_range) / middle));
    }

    ChannelType ArgumentType(int index) const override {
        return index == 0 || index == 1 ? ChannelType::Float : ChannelType::None;
    }

    void Do(void* out, Inputs in, const ISize& size, int) const override {
        const auto* source = static_cast<const float*>(in[0]);
        auto* target = static_cast<float*>(out);
        for (int y = 0; y < size.height; ++y, source += tileSide, target += tileSide)
            for (int x = 0; x < size.width; ++x)
                target[x] = std::pow(std::clamp(source[x] - m_lo, 0.0f, m_range) / m_range, m_power);
    }

private:
    float m_lo;
    float m_range;
    float m_power = 1;
};

} // namespace

std::optional<TonePoints> RadianceHistogram::tonePoints() const {
    std::vector<Bin> bins;
    for (std::size_t code = 0; code < m_counts.size(); ++code)
        if (m_counts[code] > 0)
            bins.push_back({Rgbe::sample(uchar(code), uchar(code >> 8)), m_counts[code]});
    if (bins.empty())
        return std::nullopt;
    std::ranges::sort(bins, {}, &Bin::value);

    const quint64 total = countOf(bins);
    const double mean = meanOf(bins);
    const auto lo = cutOff(bins.begin(), bins.end(), total, [&](double value) { return value >= mean; });
    const auto hi = cutOff(bins.rbegin(), bins.rend(), total, [&](double value) { return value <= mean; });
    if (lo->value >= hi->value)
        return std::nullopt;
    return TonePoints{lo->value, float(meanOf({lo, hi.base()})), hi->value};
}

void Correction(PixelPlane& plane, const TonePoints& points) {
    const HdrCorrection kernel(points);
    for (const Channel channel : plane.channelSet(ChannelFilter::Color)) {
        DataChannel* data = plane.channelReadWrite(channel);
        DataProcessing(kernel, {data, IRegion(data->rect())}, DataProcessingArgument(data), nullptr);
    }
}

} // namespace Nirax::Document::FileFormat
