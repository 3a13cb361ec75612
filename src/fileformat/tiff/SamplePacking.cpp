// Streams a plane through an encoder into strips or tiles, one row or one tile at a time.
#include "datastorage/transfer/Transfer.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/tiff/TiffFileStruct.h"
#include "fileformat/tiff/codec/TiffCodec.h"

namespace Nirax::Document::FileFormat {
namespace {

using DataStorage::PixelFormat;

/// A file holds Lab's two axes as signed numbers, and floats within the range of a plane.
template <class T>
T toStored(T sample, bool labAxis) {
    if constexpr (std::is_integral_v<T>)
        return labAxis ? T(sample ^ (DataStorage::fullScale<T> / 2 + 1)) : sample;
    else
        return std::clamp(sample, 0.0f, 1.0f) - (labAxis ? 0.5f : 0.0f);
}

template <class T>
void encodeBlock(Codecs::TiffCodec& codec, std::span<T> samples, const PixelFormat& format) {
    const auto stride = std::size_t(format.count());
    for (int entry = 0; entry < format.count(); ++entry) {
        const bool labAxis = format.channel(entry) == Channel::A || format.channel(entry) == Channel::B;
        if (labAxis || std::is_floating_point_v<T>)
            for (auto i = std::size_t(entry); i < samples.size(); i += stride)
                samples[i] = toStored(samples[i], labAxis);
    }
    codec.EncodeRow(samples.data(), int(samples.size()));
}

void encodeBlock(Codecs::TiffCodec& codec, std::vector<uchar>& block, const PixelFormat& format) {
    withPictureType(format.commonType(), [&]<class T>(T) {
        encodeBlock(codec, std::span(reinterpret_cast<T*>(block.data()), block.size() / sizeof(T)), format);
    });
}

/// What each plane of the file holds.
std::vector<PixelFormat> planeFormats(const TiffDirectory& image) {
    const ChannelType type = image.bitsPerSample == 8    ? ChannelType::UInt8
                             : image.bitsPerSample == 16 ? ChannelType::UInt16
                                                         : ChannelType::Float;
    require(image.bitsPerSample == 8u * quint32(elementSize(type)), ErrorText::WriteError);
    const ChannelSet channels = ChannelSet::standardChannels(image.GetColorSpace(), !image.extraSamples.empty());
    if (image.isChunky())
        return {PixelFormat(channels, type)};
    std::vector<PixelFormat> formats;
    for (const Channel channel : channels)
        formats.emplace_back(ChannelSet{channel}, type);
    return formats;
}

} // namespace

void TiffFileStruct::SaveProcessing(const PixelPlane& plane, Codecs::TiffCodec& codec, ProgressData* progress) {
    const std::vector<PixelFormat> formats = planeFormats(*this);
    const ISize chunk(int(chunkWidth()), int(tiled ? tileLength : std::min(chunkLength(), height)));
    const ISize block(chunk.width, tiled ? chunk.height : 1);
    const unsigned stride = rowSize(chunkWidth());
    std::vector<uchar> samples(checkedBufferSize({stride, block.height}, ErrorText::WriteError));

    CountedSteps steps(progress, int((tiled ? chunksInPlane() : height) * formats.size()));

    const auto writeChunk = [&](const PixelFormat& format, IPoint corner) {
        const int rows = tiled ? chunk.height : std::min(chunk.height, plane.height() - corner.y);
        chunkOffsets.push_back(offsetHere());
        codec.PreEncodeChunk(ISize(chunk.width, rows));
        for (int y = corner.y; y < corner.y + rows; y += block.height) {
            getData(plane, IRect(IPoint{corner.x, y}, block), samples.data(), stride, format);
            encodeBlock(codec, samples, format);
            steps.NextStep();
        }
        codec.FlushData();
        chunkByteCounts.push_back(offsetHere() - chunkOffsets.back());
    };
    for (const PixelFormat& format : formats)
        for (int y = 0; y < plane.height(); y += chunk.height)
            for (int x = 0; x < plane.width(); x += chunk.width)
                writeChunk(format, {x, y});
}

} // namespace Nirax::Document::FileFormat
