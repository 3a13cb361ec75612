// One 8-bit channel of a 12-megapixel layer is multiplied onto its background, both with alphas.

#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"
#include "support/Pair.h"
#include "support/Planes.h"

using namespace Nirax;
using namespace Nirax::DataStorage;

namespace {

constexpr ISize size{4000, 3000};
constexpr ChannelType u8 = ChannelType::UInt8;

DataChannel noise(unsigned seed) {
    return Test::seededChannel(size, u8, seed);
}

void multiplyChannels(benchmark::State& state) {
    const DataChannel back = noise(1), backAlpha = noise(2), source = noise(3), sourceAlpha = noise(4);
    DataChannel result = noise(5);
    const KernelPtr kernel = GetDataProcessing_multiply(u8, u8, u8, u8, u8);
    for (auto _ : state)
        DataProcessing(*kernel, {&result, result.rect()}, &back, &backAlpha, &source, &sourceAlpha, nullptr);
}

void multiplyArrays(benchmark::State& state) {
    const auto samples = [](unsigned seed) { return Test::flat<std::uint8_t>(noise(seed)); };
    const auto back = samples(1), backAlpha = samples(2), source = samples(3), sourceAlpha = samples(4);
    auto result = samples(5);
    const auto descale = [](unsigned product) { return (product + 127) / 255; };
    for (auto _ : state) {
        for (std::size_t i = 0; i < result.size(); ++i) {
            const unsigned b = backAlpha[i], s = sourceAlpha[i], alpha = b + s - descale(b * s);
            const unsigned x = descale(back[i] * b), y = descale(source[i] * s);
            const unsigned sum = descale(x * (255 - s) + y * (255 - b)) + descale(x * y);
            result[i] = alpha == 0 ? back[i] : sum >= alpha ? 255 : sum * 255 / alpha;
        }
        benchmark::DoNotOptimize(result.data());
    }
}

} // namespace

BENCHMARK_PAIR("multiply", multiplyChannels, multiplyArrays);
