#include "document/adjustments/ToneAdjustments.h"

#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/transfer/ChannelTransfer.h"
#include "document/adjustments/PointMaps.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Nirax::Document {

using namespace DataStorage;
using Detail::SampleOf;

namespace {

bool isRGB(const ChannelSet& channels) {
    return channels.filter(ChannelFilter::Color).colorSpace() == ColorSpace::RGB;
}

/// Alpha goes across unchanged when the planes differ; the other non-colour channels are left alone.
void copyAlpha(const PixelPlane& source, PixelPlane& destination, const ChannelsDirty& dirty) {
    if (dirty.channels().hasChannel(Channel::Alpha))
        Detail::copyUnprocessed(source, destination, dirty, ChannelSet{Channel::Alpha});
}

template <class T>
T complement(T v) {
    if constexpr (std::is_same_v<T, float>)
        return 1.0f - v;
    else
        return T(SampleOf<T>::max - v);
}

} // namespace

namespace {

ProfilePtr defaultRGBProfile() {
    const DataStorage::cManagerCMM_Profile& registry = *ManagerCMM_Profile();
    return registry.Get(registry.ProfileName(ColorSpace::RGB));
}

} // namespace

void RequestRGB(ChannelSet& channels, ProfilePtr& profile) {
    if (!isRGB(channels))
        channels = ChannelSet::standardChannels(ColorSpace::RGB, channels.hasChannel(Channel::Alpha));
    profile = defaultRGBProfile();
}

// Invert

void Adjustment_Invert::Apply(const PixelPlane& source, PixelPlane& destination, const ChannelsDirty& dirty, int,
                              ProgressData* progress, BufferMgr&) const {
    const ProgressDataIsolation range(progress);
    const ChannelType type = destination.channelType();
    // Every dirty channel has its share of the range, also those skipped or never reached.
    const double share = 1.0 / std::max(1, dirty.channels().count());
    const bool known = Detail::dispatchSampleType(type, [&]<class T>() {
        for (Channel channel : dirty.channels()) {
            nextStep(progress, share);
            setEstimate(progress, 1);
            if (!destination.hasChannel(channel))
                continue;
            if (!isColorChannel(channel))
                break; // only colour channels are inverted, and they come first
            const Detail::ChannelPair pair = Detail::channelPair(source, destination, channel);
            if (!pair)
                continue;
            Detail::mapChannel<T>(*pair.from, *pair.to, dirty[channel], [](const T* in, T* out, int n) {
                for (int i = 0; i < n; ++i)
                    out[i] = complement(in[i]);
            });
            if (stopRequested(progress))
                break;
            countStep(progress);
        }
    });
    if (!known)
        qCritical("( %d, %d ) unsupported parameters type\n", int(type), int(type));
}

// Threshold

void Adjustment_Threshold::MakeOriginDataFormat(ChannelSet& channels, ChannelType&, ProfilePtr& profile) const {
    if (channels.filter(ChannelFilter::Color).colorSpace() == ColorSpace::CMYK)
        channels = ChannelSet::standardChannels(ColorSpace::RGB, channels.hasChannel(Channel::Alpha));
    profile = defaultRGBProfile();
}

namespace {

template <class T>
using Level = std::conditional_t<std::is_same_v<T, float>, float, int>;

template <class T>
Level<T> thresholdLevel(int percent) {
    if constexpr (std::is_same_v<T, float>)
        return float(percent) / 100.0f;
    else
        return int(float(percent) * float(SampleOf<T>::max) / 100.0f);
}

template <class T>
Level<T> luminosity(T r, T g, T b) {
    if constexpr (std::is_same_v<T, float>)
        return (299.0f * r + 587.0f * g + 114.0f * b) / 1000.0f;
    else
        return (299 * int(r) + 587 * int(g) + 114 * int(b)) / 1000;
}

template <class T>
T above(Level<T> value, Level<T> level) {
    return !(value <= level) ? T(SampleOf<T>::max) : T(0); // NaN counts as above
}

template <class T>
void threshold(const PixelPlane& source, PixelPlane& destination, const ChannelsDirty& dirty, int percent,
               ProgressData* progress) {
    copyAlpha(source, destination, dirty);
    const ChannelSet colours = dirty.channels().filter(ChannelFilter::Color);
    const IRegion area = dirty.TotalDirty();
    const Level<T> level = thresholdLevel<T>(percent);
    const ColorSpace space = destination.channelSet().filter(ChannelFilter::Color).colorSpace();
    const auto pairsOf = [&](std::array<Channel, 3> ids, std::array<const DataChannel*, 3>& from,
                             std::array<DataChannel*, 3>& to) {
        for (int k = 0; k < 3; ++k) {
            const Detail::ChannelPair pair = Detail::channelPair(source, destination, ids[k]);
            if (!pair)
                return false;
            from[k] = pair.from;
            to[k] = pair.to;
        }
        return true;
    };
    std::array<const DataChannel*, 3> from;
    std::array<DataChannel*, 3> to;
    // Lab neutral is 127 and 32767, not the middle of the range.
    static constexpr T neutral = std::is_same_v<T, float> ? T(0.5f) : T(SampleOf<T>::max >> 1);
    const bool rgb = space == ColorSpace::RGB && pairsOf({Channel::Red, Channel::Green, Channel::Blue}, from, to);
    const bool lab = space == ColorSpace::Lab && pairsOf({Channel::L, Channel::A, Channel::B}, from, to);
    const auto rgbPixels = [level](const T* const* in, T* const* out, int n) {
        for (int i = 0; i < n; ++i) {
            const T v = above<T>(luminosity<T>(in[0][i], in[1][i], in[2][i]), level);
            out[0][i] = out[1][i] = out[2][i] = v;
        }
    };
    const auto labPixels = [level](const T* const* in, T* const* out, int n) {
        for (int i = 0; i < n; ++i) {
            out[0][i] = above<T>(Level<T>(in[0][i]), level);
            out[1][i] = out[2][i] = neutral;
        }
    };
    const auto samples = [level](const T* in, T* out, int n) {
        for (int i = 0; i < n; ++i)
            out[i] = above<T>(Level<T>(in[i]), level);
    };
    // Each rectangle of the area has an equal share of the range.
    const double share = 1.0 / double(std::max<std::size_t>(1, area.rects().size()));
    for (const IRect& whole : area) {
        nextStep(progress, share);
        const IRegion rect(whole);
        bool going = true;
        if (rgb) {
            going =
                Detail::tileByTile(rect, destination.rect(), progress, [&](const IRegion& piece, ProgressData* steps) {
                    return Detail::mapPixels<T>(from, to, piece, rgbPixels, steps);
                });
        } else if (lab) {
            going =
                Detail::tileByTile(rect, destination.rect(), progress, [&](const IRegion& piece, ProgressData* steps) {
                    return Detail::mapPixels<T>(from, to, piece, labPixels, steps);
                });
        } else if (space != ColorSpace::RGB && space != ColorSpace::Lab) {
            for (Channel channel : colours) {
                const Detail::ChannelPair pair = Detail::channelPair(source, destination, channel);
                if (pair
                    && !Detail::tileByTile(
                        rect, destination.rect(), progress, [&](const IRegion& piece, ProgressData* steps) {
                            return Detail::mapChannel<T>(*pair.from, *pair.to, piece, samples, steps);
                        })) {
                    going = false;
                    break;
                }
            }
        }
        if (!going || stopRequested(progress))
            return;
    }
}

} // namespace

void Adjustment_Threshold::Apply(const PixelPlane& source, PixelPlane& destination, const ChannelsDirty& dirty, int,
                                 ProgressData* progress, BufferMgr&) const {
    const ProgressDataIsolation range(progress);
    Detail::dispatchSampleType(destination.channelType(), [&]<class T>() {
        threshold<T>(source, destination, dirty, m_params.threshold, progress);
    });
}

// Brightness and contrast

void Adjustment_BrightnessContrast::MakeOriginDataFormat(ChannelSet& channels, ChannelType&,
                                                         ProfilePtr& profile) const {
    RequestRGB(channels, profile);
}

Adjustment_BrightnessContrast::Kernel Adjustment_BrightnessContrast::MakeKernel(const sParams& params, float max,
                                                                                bool cmyk) {
    float b = float(params.brightness);
    const float c = float(params.contrast);
    if (b > 0)
        b *= 2;
    const float gb = float(double(b) / 200.0 + 1.0), gc = float(double(c) / 200.0 + 1.0);
    Kernel kernel;
    kernel.gain = gc * gb;
    const float half = max / 2;
    kernel.offset = gb * half - kernel.gain * half;
    if (cmyk)
        kernel.offset = (1 - kernel.gain) * max - kernel.offset;
    return kernel;
}

namespace {

/// x x gain + offset, in fixed point x 2000 for the integer types.
template <class T>
struct GainOffset {
    explicit GainOffset(const Adjustment_BrightnessContrast::Kernel& kernel)
        : gain(kernel.gain), offset(kernel.offset), fixedGain(std::int64_t(kernel.gain * 2000)),
          fixedOffset(std::int64_t(kernel.offset * 2000)) {}

    T operator()(T x) const {
        if constexpr (std::is_same_v<T, float>) {
            return Detail::unitSample(x * gain + offset);
        } else {
            const std::int64_t v = std::int64_t(x) * fixedGain + fixedOffset;
            if (v < -1999)
                return 0;
            if (v >= std::int64_t(SampleOf<T>::max + 1) * 2000)
                return T(SampleOf<T>::max);
            return T(v / 2000);
        }
    }

    float gain, offset;
    std::int64_t fixedGain, fixedOffset;
};

} // namespace

void Adjustment_BrightnessContrast::Apply(const PixelPlane& source, PixelPlane& destination, const ChannelsDirty& dirty,
                                          int, ProgressData* progress, BufferMgr&) const {
    const ProgressDataIsolation range(progress);
    const ColorSpace space = source.channelSet().filter(ChannelFilter::Color).colorSpace();
    ChannelSet processed = dirty.channels().filter(ChannelFilter::Color);
    if (space == ColorSpace::Lab) {
        processed.remove(Channel::A);
        processed.remove(Channel::B);
        Detail::copyUnprocessed(source, destination, dirty, dirty.channels() & ChannelSet{Channel::A, Channel::B});
    }
    const IRegion area = dirty.TotalDirty();
    Detail::dispatchSampleType(source.channelType(), [&]<class T>() {
        const GainOffset<T> map(MakeKernel(m_params, float(SampleOf<T>::max), space == ColorSpace::CMYK));
        const bool neutral = std::fabs(map.gain - 1) <= 1e-6f && std::fabs(map.offset) <= 1e-6f;
        // With no gain every sample maps to the offset: each tile is filled from one.
        const bool constant = std::fabs(map.gain) <= 1e-6f;
        const auto samples = [&map](const T* in, T* out, int n) {
            for (int i = 0; i < n; ++i)
                out[i] = map(in[i]);
        };
        // Every processed channel has an equal share of the range, counted a tile at a time.
        const double share = 1.0 / std::max(1, processed.count());
        for (Channel channel : processed) {
            nextStep(progress, share);
            if (neutral) {
                // The output is the input: a copy between planes, nothing in place.
                Detail::copyUnprocessed(source, destination, dirty, ChannelSet{channel});
                continue;
            }
            const Detail::ChannelPair pair = Detail::channelPair(source, destination, channel);
            if (pair
                && !Detail::tileByTile(area, pair.to->rect(), progress, [&](const IRegion& piece, ProgressData* steps) {
                       return Detail::mapChannel<T>(*pair.from, *pair.to, piece, samples, steps, constant);
                   }))
                return;
        }
    });
}

// Posterize

void Adjustment_Posterize::MakeOriginDataFormat(ChannelSet& channels, ChannelType&, ProfilePtr& profile) const {
    RequestRGB(channels, profile);
}

namespace {

/// q rounded to the nearest multiple of the step, halves up, no higher than the maximum. A float sample counts in
/// 1/255 of its range, as the step is given for 8-bit data.
template <class T>
T quantise(T q, int step) {
    if constexpr (std::is_same_v<T, float>) {
        const float units = Detail::unitSample(q) * 255.0f;
        const float rounded = float(step) * std::floor((2 * units + float(step)) / float(2 * step));
        return std::min(rounded / 255.0f, 1.0f);
    } else {
        const unsigned r = unsigned(step) * ((2u * q + unsigned(step)) / (2u * unsigned(step)));
        return T(std::min<unsigned>(r, SampleOf<T>::max));
    }
}

/// One neighbourhood pass over `rect` of the channel. Pixels on the rectangle's border only serve as neighbours.
/// Tiles are visited row by row and each tile's part row by row, writing as it goes, so a pixel sees the new values
/// of the pixels visited before it. The pass works on the channel itself: each tile's part is read with its ring of
/// neighbours into `samples`, which holds no more than that, and written back before the next part is read.
/// The pass counts a step a tile and ends after the tile in hand once asked to stop: false then.
template <class T>
bool smoothSpecks(DataChannel& channel, const IRect& rect, std::vector<T>& samples, ProgressData* progress) {
    if (rect.width() < 3 || rect.height() < 3) {
        setEstimate(progress, 1);
        return countStep(progress);
    }
    // Every tile of the rectangle is a step, also one that holds only border pixels and so has nothing to write.
    const IRect inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    const TileRange tiles(rect);
    setEstimate(progress, tiles.count());
    for (const TilePiece& piece : tiles) {
        const IRect part = piece.rect & inner;
        if (part.isEmpty()) {
            if (!countStep(progress))
                return false;
            continue;
        }
        const IRect ring{part.left - 1, part.top - 1, part.right + 1, part.bottom + 1};
        const int width = ring.width();
        samples.resize(std::size_t(width) * ring.height());
        getData(channel, ring, samples.data(), std::ptrdiff_t(width) * sizeof(T));
        const auto at = [&](int x, int y) -> T& {
            return samples[std::size_t(y - ring.top) * width + (x - ring.left)];
        };
        for (int y = part.top; y < part.bottom; ++y)
            for (int x = part.left; x < part.right; ++x) {
                const std::pair<T, T> pairs[] = {{at(x - 1, y + 1), at(x + 1, y - 1)},
                                                 {at(x - 1, y), at(x + 1, y)},
                                                 {at(x - 1, y - 1), at(x + 1, y + 1)},
                                                 {at(x, y - 1), at(x, y + 1)}};
                for (const auto& [a, b] : pairs)
                    if (a == b) {
                        at(x, y) = a;
                        break;
                    }
            }
        setData(channel, part, &at(part.left, part.top), std::ptrdiff_t(width) * sizeof(T));
        if (!countStep(progress))
            return false;
    }
    return true;
}

} // namespace

void Adjustment_Posterize::Apply(const PixelPlane& source, PixelPlane& destination, const ChannelsDirty& dirty, int,
                                 ProgressData* progress, BufferMgr&) const {
    const ProgressDataIsolation range(progress);
    // The dialog offers steps of 1 to 255 and 0 to 8 passes; a record may ask for more. A step of 0 would divide by
    // zero.
    const int step = std::max(m_params.step, 1), passes = std::max(m_params.passes, 0);
    Detail::dispatchSampleType(destination.channelType(), [&]<class T>() {
        copyAlpha(source, destination, dirty);
        const IRegion area = dirty.TotalDirty();
        std::vector<T> samples; // the passes' buffer of one tile and its ring, kept from one to the next
        const auto quantised = [step](const T* in, T* out, int n) {
            for (int i = 0; i < n; ++i)
                out[i] = quantise(in[i], step);
        };
        // Each colour channel has an equal share of the range, in 1 + 6 x passes units: one for the quantisation,
        // counted a tile at a time, and six for each pass, shared among the rectangles by area.
        const ChannelSet colours = dirty.channels().filter(ChannelFilter::Color);
        const double unit = 1.0 / std::max(1, colours.count()) / (1 + 6.0 * passes);
        for (Channel channel : colours) {
            const Detail::ChannelPair pair = Detail::channelPair(source, destination, channel);
            if (!pair)
                continue;
            nextStep(progress, unit);
            if (!Detail::tileByTile(area, pair.to->rect(), progress, [&](const IRegion& piece, ProgressData* steps) {
                    return Detail::mapChannel<T>(*pair.from, *pair.to, piece, quantised, steps);
                }))
                return;
            for (int pass = 0; pass < passes; ++pass)
                for (const IRect& rect : area) {
                    nextStep(progress, 6 * unit * Detail::areaShare(rect, area));
                    const IRect grown{rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
                    if (!smoothSpecks<T>(*pair.to, grown & source.rect(), samples, progress))
                        return;
                }
        }
    });
}

} // namespace Nirax::Document
