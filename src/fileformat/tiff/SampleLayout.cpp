#include "fileformat/tiff/SampleLayout.h"

#include "fileformat/tiff/SampleRules.h"
#include "fileformat/tiff/TiffFileStruct.h"

#include <array>

namespace Nirax::Document::FileFormat {
namespace {

using DataStorage::fullScale;

template <class Element>
bool readBlock(TiffFileStruct& file, void* block, unsigned bytes, bool newTile) {
    auto* elements = static_cast<Element*>(block);
    const auto count = unsigned(bytes / sizeof(Element));
    return file.Directory().tiled ? file.ReadTile(elements, count, newTile) : file.ReadScanline(elements, count);
}

template <class Target>
Target fromColorMap(quint16 value) {
    if constexpr (std::is_integral_v<Target>)
        return Target(value >> (16 - 8 * sizeof(Target)));
    else
        return float(value) / fullScale<quint16>;
}

/// Hands `place` the target of each pixel's sample and its stored value, with differencing undone.
template <class Rule>
void forEachSample(const void* stored, void* pixels, int width, const SampleRoute& route, auto place) {
    const std::size_t sourceStride = route.sourceStride, targetStride = route.targetStride;
    auto* target = static_cast<typename Rule::Target*>(pixels) + route.target;
    std::size_t source = route.source;
    if (route.differenced) {
        typename Rule::Raw sum = 0;
        for (int x = 0; x < width; ++x, source += sourceStride)
            place(target + x * targetStride, sum = Rule::accumulate(sum, stored, source));
    } else {
        for (int x = 0; x < width; ++x, source += sourceStride)
            place(target + x * targetStride, Rule::raw(stored, source));
    }
}

template <class Rule>
void unpackRow(const void* stored, void* pixels, int width, const SampleRoute& route) {
    using Target = typename Rule::Target;
    const auto each = [&](auto place) { forEachSample<Rule>(stored, pixels, width, route, place); };
    switch (route.role) {
    case SampleRole::Plain:
        return each([&route](Target* sample, auto raw) { *sample = Rule::toTarget(raw, false, route); });
    case SampleRole::LabAxis:
        return each([&route](Target* sample, auto raw) { *sample = Rule::toTarget(raw, true, route); });
    case SampleRole::Inverted:
        return each([&route](Target* sample, auto raw) {
            *sample = Target(fullScale<Target> - Rule::toTarget(raw, false, route));
        });
    case SampleRole::PaletteIndex:
        return each([map = route.colorMap](Target* rgb, auto raw) {
            const std::size_t index = Rule::toIndex(raw);
            const RGBstruct<quint16> color = index < map.size() ? map[index] : RGBstruct<quint16>{};
            rgb[0] = fromColorMap<Target>(color.r);
            rgb[1] = fromColorMap<Target>(color.g);
            rgb[2] = fromColorMap<Target>(color.b);
        });
    }
}

template <class Rule>
constexpr SampleLayout layoutOf{Rule::bits, std::is_floating_point_v<typename Rule::Raw>,
                                DataStorage::channelTypeOf<typename Rule::Target>, readBlock<typename Rule::Element>,
                                unpackRow<Rule>};

template <class... Views>
constexpr std::array<SampleLayout, sizeof...(Views)> layoutsOf(ViewList<Views...>) {
    return {layoutOf<SamplesOf<Views>>...};
}

constexpr auto layouts = layoutsOf(LayoutViews{});

} // namespace

std::span<const SampleLayout> SampleLayout::all() {
    return layouts;
}

const SampleLayout* SampleLayout::of(const TiffDirectory& directory) {
    for (const SampleLayout& layout : layouts)
        if (layout.bits == directory.bitsPerSample
            && (!layout.real || directory.sampleFormat == TiffSampleFormat::Float))
            return &layout;
    return nullptr;
}

} // namespace Nirax::Document::FileFormat
