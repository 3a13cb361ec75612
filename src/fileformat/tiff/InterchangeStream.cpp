#include "fileformat/tiff/InterchangeStream.h"

#include "datastorage/transfer/ChannelTransfer.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/tiff/TiffDirectory.h"
#include "fileformat/tiff/codec/YCbCr.h"

namespace Nirax::Document::FileFormat {
namespace {

/// The reductions that the JPEG library makes while decoding.
bool decodesReduced(unsigned step) {
    return step == 1 || step == 2 || step == 4 || step == 8;
}

/// Every `step`-th pixel of every `step`-th row.
PixelPlane picked(const PixelPlane& plane, int step) {
    PixelPlane reduced(plane.channelSet(), ChannelType::UInt8, reducedSize(plane.size(), step));
    std::vector<uchar> whole(std::size_t(plane.width()) * std::size_t(plane.height()));
    std::vector<uchar> some(std::size_t(reduced.width()) * std::size_t(reduced.height()));
    for (const Channel channel : plane.channelSet()) {
        getData(*plane.channelReadOnly(channel), plane.rect(), whole.data(), plane.width());
        for (int y = 0; y < reduced.height(); ++y)
            for (int x = 0; x < reduced.width(); ++x)
                some[std::size_t(y) * std::size_t(reduced.width()) + std::size_t(x)] =
                    whole[std::size_t(y * step) * std::size_t(plane.width()) + std::size_t(x * step)];
        setData(*reduced.channelReadWrite(channel), reduced.rect(), some.data(), reduced.width());
    }
    return reduced;
}

/// The stream was decoded as if its YCbCr spanned all codes; the file says which codes they span.
void applyReferenceRange(PixelPlane& plane, std::span<const double, 6> codes) {
    constexpr int maximum = 255;
    const auto count = std::size_t(plane.width()) * std::size_t(plane.height());
    std::array<std::vector<uchar>, 3> rgb;
    const Channel channels[] = {Channel::Red, Channel::Green, Channel::Blue};
    for (int i = 0; i < 3; ++i) {
        rgb[i].resize(count);
        getData(*plane.channelReadOnly(channels[i]), plane.rect(), rgb[i].data(), plane.width());
    }
    for (std::size_t p = 0; p < count; ++p) {
        const auto stored = Codecs::centredYCbCr(rgb[0][p], rgb[1][p], rgb[2][p]);
        const auto color = toRgb(Codecs::fromReferenceRange(stored, codes, maximum));
        rgb[0][p] = uchar(Codecs::uncentred(color.r, maximum));
        rgb[1][p] = uchar(Codecs::uncentred(color.g, maximum));
        rgb[2][p] = uchar(Codecs::uncentred(color.b, maximum));
    }
    for (int i = 0; i < 3; ++i)
        setData(*plane.channelReadWrite(channels[i]), plane.rect(), rgb[i].data(), plane.width());
}

} // namespace

bool decodeInterchangeStream(const TiffDirectory& image, std::span<const PixelSink> sinks, ProgressData* progress) {
    if (image.compression != TiffCompression::OldJpeg || image.interchangeStream.isEmpty())
        return false;
    const auto open = [&](MemoryDevice& device) {
        auto stream = std::make_unique<JpegFileStruct>(&device.buffer, true);
        stream->ReadHeader(true, false);
        return stream;
    };
    MemoryDevice device(image.interchangeStream);
    try {
        const std::unique_ptr<JpegFileStruct> stream = open(device);
        if (stream->StoredSize() != ISize(int(image.width), int(image.height))
            || stream->OutputColorSpace() != image.GetColorSpace())
            return false;
    } catch (const FileFormatError&) {
        return false;
    }

    PixelPlane whole;
    for (const PixelSink& sink : sinks) {
        const unsigned step = std::max(sink.step, 1u);
        MemoryDevice again(image.interchangeStream);
        if (decodesReduced(step)) {
            open(again)->ReadScaledImage(*sink.plane, step, true, Orientation::AsStored, progress);
        } else {
            if (whole.isEmpty())
                open(again)->ReadScaledImage(whole, 1, true, Orientation::AsStored, progress);
            *sink.plane = picked(whole, int(step));
        }
        if (image.photometric == TiffPhotometric::YCbCr && !image.referenceBlackWhite.empty())
            applyReferenceRange(*sink.plane, std::span<const double, 6>(image.referenceBlackWhite.data(), 6));
    }
    return true;
}

} // namespace Nirax::Document::FileFormat
