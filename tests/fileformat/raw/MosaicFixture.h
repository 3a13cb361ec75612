// Mosaic planes made from a formula: each site holds the scene's value of its own colour, the other channels 0.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "datastorage/transfer/Transfer.h"

#include <QByteArray>

#include <array>
#include <functional>
#include <vector>

namespace Nirax::Test {

using DataStorage::Channel;
using DataStorage::ChannelSet;
using DataStorage::PixelPlane;

/// A scene: the value of each colour (index into the plane's colour channels) at a site.
using Scene = std::function<float(int x, int y, int color)>;
/// The colour of a site.
using Layout = std::function<int(int x, int y)>;

inline ChannelSet rgb() {
    return {Channel::Red, Channel::Green, Channel::Blue};
}
inline ChannelSet gcmy() {
    return {Channel::Green, Channel::Cyan, Channel::Magenta, Channel::Yellow};
}

/// Interleaved float samples of the plane's colour channels, row by row.
inline std::vector<float> pixelsOf(const PixelPlane& plane, const ChannelSet& channels) {
    const DataStorage::PixelFormat format(channels, DataStorage::ChannelType::Float);
    std::vector<float> samples(std::size_t(plane.width()) * plane.height() * channels.count());
    DataStorage::getData(plane, plane.rect(), samples.data(),
                         std::ptrdiff_t(sizeof(float)) * plane.width() * channels.count(), format);
    return samples;
}

inline PixelPlane mosaicOf(const ChannelSet& channels, ISize size, const Layout& layout, const Scene& scene) {
    PixelPlane plane(channels, DataStorage::ChannelType::Float, size);
    const int colors = channels.count();
    std::vector<float> samples(std::size_t(size.width) * size.height * colors);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const int c = layout(x, y);
            samples[(std::size_t(y) * size.width + x) * colors + c] = scene(x, y, c);
        }
    DataStorage::setData(plane, plane.rect(), samples.data(), std::ptrdiff_t(sizeof(float)) * size.width * colors,
                         DataStorage::PixelFormat(channels, DataStorage::ChannelType::Float));
    return plane;
}

/// The pattern bytes of a layout that repeats within `rows` x `columns`, held as the lookup of that size expects.
inline QByteArray patternOf(int rows, int columns, const Layout& layout) {
    QByteArray bytes;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            bytes.append(char(layout(x, y)));
    return bytes;
}

} // namespace Nirax::Test
