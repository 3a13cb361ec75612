// Streams a plane through encoders into strips or tiles, one row or one tile at a time. Chunks that need nothing of
// each other are coded on all cores.
#include "base/Parallel.h"
#include "datastorage/transfer/Transfer.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/tiff/TiffFileStruct.h"
#include "fileformat/tiff/codec/TiffCodec.h"

#include <span>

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

/// Where a chunk begins, in which plane of the file, and its rows.
struct ChunkPlace {
    const PixelFormat* format;
    IPoint corner;
    int rows;
};

/// Uncompressed, the chunks that are coded at once take at most this much.
constexpr std::size_t maxCodedBytes = 256 << 20;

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

void TiffFileStruct::SaveProcessing(const PixelPlane& plane, Codecs::TiffCodec& codec, ProgressData* progress,
                                    const ChunkEncoders& encoders) {
    const std::vector<PixelFormat> formats = planeFormats(*this);
    const ISize chunk(int(chunkWidth()), int(tiled ? tileLength : std::min(chunkLength(), height)));
    const ISize block(chunk.width, tiled ? chunk.height : 1);
    const unsigned stride = rowSize(chunkWidth());
    const std::size_t blockBytes = checkedBufferSize({stride, block.height}, ErrorText::WriteError);

    std::vector<ChunkPlace> places;
    for (const PixelFormat& format : formats)
        for (int y = 0; y < plane.height(); y += chunk.height)
            for (int x = 0; x < plane.width(); x += chunk.width)
                places.push_back({&format, {x, y}, tiled ? chunk.height : std::min(chunk.height, plane.height() - y)});

    CountedSteps steps(progress, int((tiled ? chunksInPlane() : height) * formats.size()));
    const auto encodeChunk = [&](Codecs::TiffCodec& encoder, const ChunkPlace& place, std::vector<uchar>& samples) {
        samples.resize(blockBytes);
        if (tiled)
            encoder.PreEncodeTile(unsigned(chunk.width), unsigned(place.rows));
        else
            encoder.PreEncodeStrip(unsigned(place.rows));
        // The part of an edge tile that lies outside the picture is zeros, whichever tile the buffer held before.
        const bool edge = place.corner.x + chunk.width > plane.width() || place.corner.y + place.rows > plane.height();
        for (int y = place.corner.y; y < place.corner.y + place.rows; y += block.height) {
            if (edge)
                std::ranges::fill(samples, 0);
            getData(plane, IRect(IPoint{place.corner.x, y}, block), samples.data(), stride, *place.format);
            encodeBlock(encoder, samples, *place.format);
            // Each row of a strip, or each tile, counts as it is done, so a stop is seen within the chunk.
            steps.NextStep();
        }
        encoder.FlushData();
    };

    if (!encoders || places.size() < 2) {
        std::vector<uchar> samples;
        for (const ChunkPlace& place : places) {
            chunkOffsets.push_back(offsetHere());
            encodeChunk(codec, place, samples);
            chunkByteCounts.push_back(offsetHere() - chunkOffsets.back());
        }
        return;
    }

    // A few chunks for each core at once, but no more than the memory for coded chunks allows.
    const std::size_t chunkBytes = blockBytes * std::size_t(tiled ? 1 : chunk.height);
    const std::size_t atOnce =
        std::clamp<std::size_t>(maxCodedBytes / std::max<std::size_t>(chunkBytes, 1), 1, 4 * idealThreadCount());
    auto samples = std::vector<std::vector<uchar>>(std::size_t(idealThreadCount()));
    for (std::size_t first = 0; first < places.size(); first += atOnce) {
        const std::span batch = std::span(places).subspan(first, std::min(atOnce, places.size() - first));
        std::vector<QByteArray> coded(batch.size());
        parallelForWorkers(int(batch.size()), [&](int i, int worker) {
            require(!DataStorage::stopRequested(progress), ErrorText::Canceled);
            MemoryReadWrite memory(ByteOrder());
            encodeChunk(*encoders(&memory), batch[std::size_t(i)], samples[std::size_t(worker)]);
            coded[std::size_t(i)] = memory.Bytes();
        });
        for (std::size_t i = 0; i < batch.size(); ++i) {
            chunkOffsets.push_back(offsetHere());
            require(Write(coded[i]) == coded[i].size(), ErrorText::WriteError);
            chunkByteCounts.push_back(offsetHere() - chunkOffsets.back());
        }
    }
}

} // namespace Nirax::Document::FileFormat
