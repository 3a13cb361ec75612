#include "datastorage/color/QImageBridge.h"

#include "datastorage/color/CheatScaled.h"
#include "datastorage/color/ColorTransfer.h"
#include "datastorage/pyramids/PyramidScaledPP.h"

#include <algorithm>
#include <span>

namespace Nirax::DataStorage {
namespace {

constexpr int tableSize = 256;
constexpr QRgb opaqueBlack = 0xFF000000;

/// The channels that an image can show. Masks and selections stay out of the colour conversion.
template <class S>
PixelFormat visibleFormat(const S& store) {
    PixelFormat format = store.pixelFormat(ChannelFilter::ColorAndAuxiliary);
    if (!format.channels().filter(ChannelFilter::Color).empty())
        format.removeChannels({Channel::Mask, Channel::Selection, Channel::Extra});
    return format;
}

/// An image whose bytes are pixels of a format.
struct FlatImage {
    QImage image;
    PixelFormat format;
};

/// Replaces each index by its grey; an index beyond the table stands for itself.
QImage applyGrayTable(QImage image) {
    std::array<uchar, tableSize> grays;
    for (int index = 0; index < tableSize; ++index)
        grays[index] = uchar(index < image.colorCount() ? qRed(image.color(index)) : index);
    for (uchar& pixel : std::span(image.bits(), std::size_t(image.sizeInBytes())))
        pixel = grays[pixel];
    return image;
}

FlatImage flatten(const QImage& image) {
    const PixelFormat gray({Channel::Gray}, ChannelType::UInt8);
    if (image.format() == QImage::Format_Grayscale8)
        return {image, gray};
    if (image.format() == QImage::Format_Indexed8 && image.allGray() && !image.hasAlphaChannel())
        return {applyGrayTable(image), gray};
    return {AsQrgbImage(image), qrgbaFormat()};
}

/// From black to the colour.
QList<QRgb> ramp(const QColor& color) {
    QList<QRgb> table(tableSize);
    for (int index = 0; index < tableSize; ++index) {
        const auto share = [&](int component) { return (127 + index * component) / 255; };
        table[index] = qRgb(share(color.red()), share(color.green()), share(color.blue()));
    }
    return table;
}

QList<QRgb> colorTableOf(const PixelPlane& plane) {
    if (!plane.hasChannel(Channel::Indexed) || !plane.palette())
        return ramp(Qt::white);
    const auto colors = plane.palette()->colors();
    return {colors.begin(), colors.end()};
}

/// Whether one byte a pixel shows the plane. The alpha of a grey plane does not count while it is the same all over.
bool fitsColorTable(const PixelPlane& plane, const PixelFormat& visible) {
    if (plane.hasChannel(Channel::Indexed))
        return true;
    if (plane.hasChannel(Channel::Gray))
        return !plane.hasChannel(Channel::Alpha) || plane.channelReadOnly(Channel::Alpha)->isMonotone();
    return visible.count() == 1;
}

/// Reads the channels of `format` into the image, whose pixels are of `imageFormat`.
void readInto(QImage& image, const PixelFormat& imageFormat, PixelPlane plane, PixelFormat format) {
    const ColorSpace space = format.channels().colorSpace();
    if (ColorSpace2CMM_PF(space, format.commonType()) == 0 && ColorSpace2CMM_PF(space, ChannelType::Float) != 0) {
        // The colour engine takes neither doubles nor mixed types.
        plane.setDataType(ChannelType::Float, true);
        format = PixelFormat(format.channels(), ChannelType::Float);
    }
    if (const auto processing = GetDirectProcessingCMM(format, plane.profile(), imageFormat, {}))
        getData(plane, plane.rect(), image.bits(), image.bytesPerLine(), processing.get());
    else
        getData(plane, plane.rect(), image.bits(), image.bytesPerLine(), imageFormat);
}

QImage tableImageOf(const PixelPlane& plane, const ChannelDescriptor& shown) {
    QImage image(plane.width(), plane.height(), QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    image.setColorTable(colorTableOf(plane));
    image.fill(0);
    readInto(image, PixelFormat({shown.channel}, ChannelType::UInt8), plane, PixelFormat({shown.channel}, shown.type));
    return image;
}

QImage rgbImageOf(const PixelPlane& plane, const PixelFormat& visible) {
    const bool alpha = plane.hasChannel(Channel::Alpha);
    QImage image(plane.width(), plane.height(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(opaqueBlack);
    readInto(image, qrgbaFormat(), plane, visible);
    return image;
}

/// The palette's colours of an indexed plane, with its own Alpha where it has one.
QImage paletteColorsOf(const PixelPlane& plane, const PixelFormat& visible) {
    const bool alpha = plane.hasChannel(Channel::Alpha);
    QImage image = tableImageOf(plane, visible.entries().front())
                       .convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (!alpha || image.isNull())
        return image;
    std::vector<std::uint8_t> row(std::size_t(plane.width()));
    const PixelFormat alphaBytes({Channel::Alpha}, ChannelType::UInt8);
    for (int y = 0; y < plane.height(); ++y) {
        getData(plane, IRect(0, y, plane.width(), y + 1), row.data(), plane.width(), alphaBytes);
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < plane.width(); ++x)
            pixels[x] = (pixels[x] & RGB_MASK) | (QRgb(row[std::size_t(x)]) << 24);
    }
    return image;
}

template <class T>
uchar tableIndexOf(T sample) {
    if constexpr (std::is_same_v<T, std::uint16_t>)
        return uchar(sample / 257);
    else
        return convertSample<std::uint8_t>(sample);
}

template <class T>
void readTableIndices(QImage& image, const DataChannel& channel) {
    for (const TilePiece& piece : TileRange(channel.rect())) {
        const DataChannel::TileReadOnly tile(channel, piece);
        for (int row = 0; row < piece.rect.height(); ++row) {
            const T* samples = tile.samples<T>() + row * tileSide;
            std::transform(samples, samples + piece.rect.width(),
                           image.scanLine(piece.rect.top + row) + piece.rect.left, tableIndexOf<T>);
        }
    }
}

} // namespace

template <class S>
bool QImage2DataStorage(S& store, const QImage& image, bool intoExisting, bool addAlpha) {
    const FlatImage source = flatten(image);
    const IRect rect(ISize{source.image.width(), source.image.height()});
    const auto write = [&](S& target, const auto& how) {
        setData(target, rect, source.image.constBits(), source.image.bytesPerLine(), how);
    };

    if (intoExisting) {
        store.resize(rect.size(), true);
        if (const auto processing = GetDirectProcessingCMM(source.format, {}, visibleFormat(store), store.profile()))
            write(store, processing.get());
        else
            write(store, source.format);
        return true;
    }

    const bool appendAlpha = addAlpha && !source.format.hasChannel(Channel::Alpha);
    PixelFormat format = source.format;
    if (appendAlpha)
        format.addChannel(Channel::Alpha, ChannelType::UInt8);
    S loaded(format, rect.size());
    write(loaded, source.format);
    if (appendAlpha)
        fill(loaded, rect, &fullScale<std::uint8_t>, PixelFormat({Channel::Alpha}, ChannelType::UInt8));
    store.swap(loaded);
    return true;
}

template bool QImage2DataStorage(PixelPlane&, const QImage&, bool, bool);
template bool QImage2DataStorage(DataPyramid&, const QImage&, bool, bool);

bool DataStorage2QImage(QImage& image, const PixelPlane& plane, bool forceRGB) {
    const PixelFormat visible = visibleFormat(plane);
    if (plane.rect().isEmpty() || visible.count() == 0) {
        image = {};
        return true;
    }
    if (!forceRGB && fitsColorTable(plane, visible))
        image = tableImageOf(plane, visible.entries().front());
    else if (plane.hasChannel(Channel::Indexed))
        image = paletteColorsOf(plane, visible);
    else
        image = rgbImageOf(plane, visible);
    return !image.isNull();
}

bool DataStorage2QImage(QImage& image, const PyramidScaledPP& pyramid, bool forceRGB) {
    return DataStorage2QImage(image, pyramid.finestPlane(), forceRGB);
}

void DataChannel2QImage(QImage& image, const DataChannel* channel, const QColor& color, bool asRGB) {
    if (!channel || channel->rect().isEmpty()) {
        image = {};
        return;
    }
    withSampleType(channel->type(), [&]<class T>(T) {
        image = QImage(channel->width(), channel->height(), QImage::Format_Indexed8);
        if (image.isNull())
            return;
        image.setColorTable(ramp(color));
        readTableIndices<T>(image, *channel);
        if (asRGB)
            image.convertTo(QImage::Format_RGB32);
    });
}

void ConvertQImage_sRGBtoProfile(QImage& image, const CMM::cProfile::ptr_t& profile) {
    image = AsQrgbImage(image);
    if (image.isNull())
        return;
    if (const auto processing = GetDirectProcessingCMM(qrgbaFormat(), {}, qrgbaFormat(), profile)) {
        for (int y = 0; y < image.height(); ++y) {
            uchar* row = image.scanLine(y);
            processing->Do(row, row, image.width());
        }
    }
}

} // namespace Nirax::DataStorage
