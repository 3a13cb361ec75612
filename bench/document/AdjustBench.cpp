// Curves on a 24-megapixel 16-bit layer through Apply, against a plain loop that applies the same table to a flat
// array of the same samples.

#include "datastorage/transfer/ChannelTransfer.h"
#include "document/adjustments/LevelsCurves.h"
#include "support/Pair.h"

#include <cstdint>
#include <random>
#include <vector>

using namespace Nirax;
using namespace Nirax::Document;
using namespace Nirax::DataStorage;

namespace {

constexpr ISize canvas{6000, 4000};
const ChannelSet rgb{Channel::Red, Channel::Green, Channel::Blue};

std::vector<std::uint16_t> noise() {
    std::vector<std::uint16_t> samples(std::size_t(canvas.width) * canvas.height);
    std::minstd_rand random(3);
    for (std::uint16_t& sample : samples)
        sample = std::uint16_t(random());
    return samples;
}

CurvesParams sCurve() {
    return {{Channel::None, {true, {{0, 0}, {0.25f, 0.2f}, {0.75f, 0.8f}, {1, 1}}, {}}},
            {Channel::Red, {}},
            {Channel::Green, {}},
            {Channel::Blue, {}}};
}

void curvesApply(benchmark::State& state) {
    const std::vector<std::uint16_t> samples = noise();
    PixelPlane plane(rgb, ChannelType::UInt16, canvas);
    for (Channel channel : rgb)
        setData(*plane.channelReadWrite(channel), plane.rect(), samples.data(), canvas.width * 2);
    Adjustment_Curves curves;
    curves.SetParams(sCurve());
    ChannelsDirty dirty;
    dirty.Set(rgb, plane.rect());
    BufferMgr buffers;
    for (auto _ : state)
        curves.Apply(plane, plane, dirty, 0, nullptr, buffers);
}

void flatTable(benchmark::State& state) {
    const std::vector<std::uint16_t> samples = noise();
    std::vector<std::vector<std::uint16_t>> flat(3, samples);
    // The same 65536 outputs that the curves' table gives.
    PixelPlane ramp(ChannelSet{Channel::Gray}, ChannelType::UInt16, {65536, 1});
    std::vector<std::uint16_t> table(65536);
    for (int v = 0; v < 65536; ++v)
        table[v] = std::uint16_t(v);
    setData(*ramp.channelReadWrite(Channel::Gray), ramp.rect(), table.data(), 65536 * 2);
    Adjustment_Curves curves;
    curves.SetParams({{Channel::Gray, sCurve().at(Channel::None)}});
    ChannelsDirty dirty;
    dirty.Set(ChannelSet{Channel::Gray}, ramp.rect());
    BufferMgr buffers;
    curves.Apply(ramp, ramp, dirty, 0, nullptr, buffers);
    getData(*ramp.channelReadOnly(Channel::Gray), ramp.rect(), table.data(), 65536 * 2);
    for (auto _ : state) {
        for (std::vector<std::uint16_t>& channel : flat)
            for (std::uint16_t& sample : channel)
                sample = table[sample];
        benchmark::DoNotOptimize(flat.data());
    }
}

} // namespace

BENCHMARK_PAIR("adjust", curvesApply, flatTable);
