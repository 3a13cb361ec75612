// Pictures for tests and benchmarks: made from a seed, a formula or a vector, read back flat, and compared.
#pragma once

#include "datastorage/transfer/Transfer.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace Nirax::Test {

/// All samples of a channel, row by row, converted to T.
template <class T>
std::vector<T> flat(const DataStorage::DataChannel& channel) {
    std::vector<T> samples(std::size_t(channel.width()) * channel.height());
    getData(DataStorage::DataChannel(channel, DataStorage::channelTypeOf<T>), channel.rect(), samples.data(),
            channel.width() * sizeof(T));
    return samples;
}

template <class T>
std::vector<T> flat(const DataStorage::PixelPlane& plane, DataStorage::Channel channel) {
    const DataStorage::DataChannel* data = plane.channelReadOnly(channel);
    return data ? flat<T>(*data) : std::vector<T>();
}

/// One sample, converted to T.
template <class T>
T sampleAt(const DataStorage::DataChannel& channel, int x, int y) {
    DataStorage::SampleValue stored;
    getData(channel, {x, y, x + 1, y + 1}, &stored, 0);
    T sample{};
    DataStorage::convertMemory(&sample, &stored, DataStorage::channelTypeOf<T>, channel.type(), 1);
    return sample;
}

template <class T>
T sampleAt(const DataStorage::PixelPlane& plane, DataStorage::Channel channel, int x, int y) {
    return sampleAt<T>(*plane.channelReadOnly(channel), x, y);
}

template <class T>
DataStorage::DataChannel channelOf(const ISize& size, const std::vector<T>& samples) {
    DataStorage::DataChannel channel(size, DataStorage::channelTypeOf<T>);
    setData(channel, channel.rect(), samples.data(), size.width * sizeof(T));
    return channel;
}

/// Sample (x, y) is formula(x, y).
template <class T, std::invocable<int, int> Formula>
DataStorage::DataChannel channelOf(const ISize& size, Formula formula) {
    std::vector<T> samples;
    samples.reserve(std::size_t(size.width) * size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            samples.push_back(T(formula(x, y)));
    return channelOf(size, samples);
}

enum class Texture {
    Noise,
    Patchy, // noise in which about half of the tiles are uniform: zero, full or some other value
};

/// Samples over the whole range of the type; the same seed gives the same picture in every type.
inline DataStorage::DataChannel seededChannel(const ISize& size, DataStorage::ChannelType type, unsigned seed,
                                              Texture texture = Texture::Noise) {
    std::mt19937 random(seed);
    auto channel = channelOf<std::uint16_t>(size, [&](int, int) { return random(); });
    for (int tile = 0; texture == Texture::Patchy && tile < channel.tileCount(); ++tile) {
        const std::uint16_t values[] = {0, 0xffff, std::uint16_t(random())};
        if (const std::size_t kind = random() % 6; kind < std::size(values))
            channel.tileFill(tile, &values[kind]);
    }
    return {channel, type};
}

inline DataStorage::PixelPlane seededPlane(const DataStorage::ChannelSet& channels, DataStorage::ChannelType type,
                                           const ISize& size, unsigned seed, Texture texture = Texture::Noise) {
    DataStorage::PixelPlane plane(channels, type, size);
    for (DataStorage::Channel channel : channels)
        plane.addChannel(channel,
                         seededChannel(size, type, seed * DataStorage::channelIdCount + unsigned(channel), texture));
    return plane;
}

/// The first difference in words, or nothing: EXPECT_EQ(difference(a, b), ""). The tolerance is on the scale 0..1.
inline std::string difference(const DataStorage::DataChannel& a, const DataStorage::DataChannel& b,
                              double tolerance = 0) {
    if (a.size() != b.size())
        return "the sizes differ";
    if (a.type() != b.type())
        return "the sample types differ";
    const std::vector<double> first = flat<double>(a), second = flat<double>(b);
    for (std::size_t i = 0; i < first.size(); ++i)
        if (!(std::abs(first[i] - second[i]) <= tolerance) && std::memcmp(&first[i], &second[i], sizeof(double)) != 0)
            return "at (" + std::to_string(i % a.width()) + ", " + std::to_string(i / a.width())
                   + "): " + std::to_string(first[i]) + " against " + std::to_string(second[i]);
    return {};
}

/// Compares channels and samples, not palettes and profiles.
inline std::string difference(const DataStorage::PixelPlane& a, const DataStorage::PixelPlane& b,
                              double tolerance = 0) {
    if (a.size() != b.size())
        return "the sizes differ";
    if (a.channelSet() != b.channelSet())
        return "the channels differ";
    for (DataStorage::Channel channel : a.channelSet())
        if (const std::string found = difference(*a.channelReadOnly(channel), *b.channelReadOnly(channel), tolerance);
            !found.empty())
            return channelName(channel) + (": " + found);
    return {};
}

} // namespace Nirax::Test
