#include "Pictures.h"

#include "datastorage/transfer/ChannelTransfer.h"
#include "effect/Render.h"

#include <random>

namespace Nirax::Test {

using namespace DataStorage;

Plain::ByteImage madeUpPhoto(ISize size) {
    Plain::ByteImage image(size);
    std::minstd_rand grain;
    for (int y = 0, i = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x, ++i) {
            const int ring = int(std::hypot(x - size.width / 3, y - size.height / 2)) / 9 % 2;
            const int stripe = (2 * x + 5 * y) / 40 % 3;
            image.channels[0][i] = std::uint8_t(x * 150 / size.width + 70 * ring + grain() % 32);
            image.channels[1][i] = std::uint8_t(y * 120 / size.height + 50 * stripe + grain() % 32);
            image.channels[2][i] = std::uint8_t((x < y ? 200 : 30) + grain() % 32);
        }
    }
    return image;
}

PixelPlane blankPlane(ISize size, bool alpha) {
    return {standardChannels(ColorSpace::RGB, alpha), ChannelType::UInt8, size};
}

PixelPlane toPlane(const Plain::ByteImage& image) {
    PixelPlane plane = blankPlane(image.size);
    for (int c = 0; c < 3; ++c)
        setData(*plane.channelWriteOnly(VirnFilter::colorChannels[c]), plane.rect(), image.channels[c].data(),
                plane.width());
    return plane;
}

Plain::ByteImage toImage(const PixelPlane& plane) {
    Plain::ByteImage image(plane.size());
    for (int c = 0; c < 3; ++c)
        getData(*plane.channelReadOnly(VirnFilter::colorChannels[c]), plane.rect(), image.channels[c].data(),
                plane.width());
    return image;
}

VirnOption optionWith(const QList<BasePreset::KeyAndValue>& entries) {
    BasePreset preset;
    preset.entries = entries;
    VirnOption option;
    virnOptionFields.readPreset(preset, option);
    return option;
}

} // namespace Nirax::Test
