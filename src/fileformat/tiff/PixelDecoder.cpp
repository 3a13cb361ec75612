#include "fileformat/tiff/PixelDecoder.h"

#include "datastorage/tiles/TileGrid.h"
#include "datastorage/transfer/Transfer.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/tiff/InterchangeStream.h"
#include "fileformat/tiff/SampleLayout.h"
#include "fileformat/tiff/TiffFileStruct.h"

#include <utility>

namespace Nirax::Document::FileFormat {
namespace {

constexpr quint32 maxSamplesPerPixel = 255;

/// One reading of a plane of the file. It fills its own channels and leaves the others alone.
struct Pass {
    PixelFormat format;
    std::vector<SampleRoute> routes;
};

/// A stored sample that has a place in the picture.
struct KeptSample {
    SampleRole role;
    ChannelSet channels;
};

std::vector<KeptSample> keptSamples(const TiffDirectory& image, ColorSpace space) {
    const ChannelSet colors = ChannelSet::standardChannels(space, false);
    std::vector<KeptSample> samples;
    if (image.photometric == TiffPhotometric::Palette) {
        samples.push_back({SampleRole::PaletteIndex, colors});
    } else {
        const bool inverted = image.photometric == TiffPhotometric::WhiteIsZero;
        for (const Channel channel : colors) {
            const bool axis = channel == Channel::A || channel == Channel::B;
            samples.push_back({inverted ? SampleRole::Inverted
                               : axis   ? SampleRole::LabAxis
                                        : SampleRole::Plain,
                               ChannelSet{channel}});
        }
    }
    if (image.hasAlpha())
        samples.push_back({SampleRole::Plain, ChannelSet{Channel::Alpha}});
    return samples;
}

/// The samples from `first` on, which the file holds in one plane.
Pass passFor(const TiffDirectory& image, std::span<const KeptSample> samples, std::size_t first, ChannelType type,
             bool* clipped) {
    ChannelSet channels;
    for (const KeptSample& sample : samples)
        channels |= sample.channels;
    Pass pass{{channels, type}, {}};
    for (const KeptSample& sample : samples) {
        const auto [low, high] = image.floatRange(first + pass.routes.size());
        pass.routes.push_back({.role = sample.role,
                               .source = unsigned(pass.routes.size()),
                               .sourceStride = image.samplesInChunk(),
                               .target = unsigned(pass.format.entryIndex(sample.channels.first())),
                               .targetStride = unsigned(channels.count()),
                               .differenced = image.predictor == TiffPredictor::Horizontal,
                               .colorMap = image.colorMap,
                               .low = float(low),
                               .scale = float(1 / (high - low)),
                               .clipped = clipped});
    }
    return pass;
}

std::vector<Pass> passesFor(const TiffDirectory& image, ColorSpace space, ChannelType type, bool* clipped) {
    const std::vector<KeptSample> samples = keptSamples(image, space);
    require(samples.size() <= image.samplesPerPixel && image.samplesPerPixel <= maxSamplesPerPixel,
            ErrorText::ReadError);
    if (image.isChunky())
        return {passFor(image, samples, 0, type, clipped)};
    std::vector<Pass> passes;
    passes.reserve(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        passes.push_back(passFor(image, {&samples[i], 1}, i, type, clipped));
    return passes;
}

/// The floating-point predictor stores the samples of a row as planes of bytes, the most significant plane first,
/// and then each byte as its difference from the byte a pixel before it. `row` arrives as the codec delivers it, in
/// machine order as if it held samples, and leaves holding the samples in machine order.
void undoFloatPredictor(uchar* row, std::size_t bytes, std::size_t sampleBytes, std::size_t pixelSamples,
                        quint16 byteOrder, std::vector<uchar>& planes) {
    planes.assign(row, row + bytes);
    if (byteOrder == bigEndian) // The codec swapped each sample; the planes need the bytes as stored.
        for (std::size_t i = 0; i + sampleBytes <= bytes; i += sampleBytes)
            std::reverse(&planes[i], &planes[i + sampleBytes]);
    for (std::size_t i = pixelSamples; i < bytes; ++i)
        planes[i] = uchar(planes[i] + planes[i - pixelSamples]);
    const std::size_t count = bytes / sampleBytes;
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t b = 0; b < sampleBytes; ++b)
            row[i * sampleBytes + sampleBytes - 1 - b] = planes[b * count + i];
}

/// How many decoded bytes a byte of the file can stand for.
qint64 expansionOf(const TiffDirectory& image) {
    using namespace TiffCompression;
    constexpr qint64 jpeg = 2048; // Two bits a block, with subsampled colours.
    const qint64 upsampling = image.photometric == TiffPhotometric::YCbCr ? 3 : 1;
    switch (image.compression) {
    case None: return Expansion::none * upsampling;
    case Lzw: return Expansion::lzw * upsampling;
    case Deflate:
    case OldDeflate: return Expansion::deflate;
    case OldJpeg:
    case Jpeg: return jpeg;
    case PackBits:
    case ThunderScan:
    case SgiLog:
    case SgiLog24: return Expansion::runLength;
    default: return qint64(image.rowSize(image.chunkWidth())) * 8; // A fax codes a repeated row in one bit.
    }
}

void validate(const TiffDirectory& image, qint64 planes, qint64 fileSize) {
    constexpr ErrorText error = ErrorText::ReadError;
    checkedImageSize(image.width, image.height, error);
    require(image.predictor != TiffPredictor::FloatingPoint
                || (image.sampleFormat == TiffSampleFormat::Float && image.bitsPerSample % 8 == 0),
            error);
    require(image.photometric != TiffPhotometric::Palette || !image.colorMap.empty(), error);
    if (image.tiled)
        checkedImageSize(image.tileWidth, image.tileLength, error);
    require(image.tileDepth > 0 && image.chunksInPlane() * quint64(planes) <= image.chunkOffsets.size(), error);

    // A sound file holds its tiles whole, though only their rows in the picture are decoded.
    const qint64 blocks = image.tiled ? qint64(image.chunksInPlane()) : image.height;
    const qint64 rowsInBlock = image.tiled ? image.tileLength : 1, slices = image.tiled ? image.tileDepth : 1;
    requireBackedByFile({planes, blocks, rowsInBlock, slices, image.rowSize(image.chunkWidth())}, fileSize,
                        expansionOf(image), error);
}

/// A tile is decoded in bands of rows, so that its buffer holds little more than this, and none below the picture. A
/// fax codes a row in one bit, so the bytes of a file do not bound how much a tile could claim.
constexpr std::size_t bandBytes = std::size_t(1) << 22;

/// A block is a strip's row or a tile, of which the part in the picture is read and written one band at a time.
class Walker {
public:
    Walker(TiffFileStruct& file, const SampleLayout& layout, std::span<const PixelSink> sinks, ProgressData* progress)
        : m_file(file), m_image(file.Directory()), m_layout(layout), m_sinks(sinks), m_progress(progress),
          m_bounds(ISize(int(m_image.width), int(m_image.height))),
          m_block(int(m_image.chunkWidth()), m_image.tiled ? int(m_image.tileLength) : 1),
          m_storedStride(m_image.rowSize(m_image.chunkWidth())), m_bandRows(bandRowsOf(m_image, m_storedStride)),
          m_stored(m_storedStride * std::size_t(m_bandRows)),
          m_gathersRows(!m_image.tiled && stepOf(m_sinks.front()) == 1) {}

    void walk(std::span<const Pass> passes) {
        const int step = stepOf(m_sinks.front());
        const int lastRow = m_image.tiled ? m_bounds.bottom - 1 : (m_bounds.bottom - 1) / step * step;
        const int blocksWritten = m_image.tiled ? int(m_image.chunksInPlane()) : lastRow / step + 1;
        // Separate planes count every stored one, also those that have no channel and are never read.
        const qint64 planes = m_image.isChunky() ? 1 : m_image.samplesPerPixel;
        m_progress.setEstimate(int(std::min<qint64>(blocksWritten * planes, INT_MAX)));
        m_apart = passes.size() > 1;
        for (std::size_t plane = 0; plane < passes.size(); ++plane) {
            const Pass& pass = passes[plane];
            m_lastPass = plane + 1 == passes.size();
            m_file.StartAtChunk(unsigned(plane * m_image.chunksInPlane()));
            try {
                for (int y = 0; y <= lastRow; y += m_block.height) {
                    for (int x = 0; x < m_bounds.right; x += m_block.width) {
                        const bool written = m_image.tiled || y % step == 0;
                        readBlock(pass, IRect(IPoint{x, y}, m_block) & m_bounds, written);
                        if (written)
                            m_progress.NextStep();
                    }
                }
            } catch (...) {
                writeHeldRows(pass); // After a failure the planes hold what was decoded.
                throw;
            }
            writeHeldRows(pass);
        }
    }

    static int stepOf(const PixelSink& sink) { return int(std::clamp<qint64>(sink.step, 1, maxImageSide)); }

private:
    static int bandRowsOf(const TiffDirectory& image, std::size_t rowBytes) {
        if (!image.tiled)
            return 1;
        const auto rows = qint64(std::max<std::size_t>(bandBytes / rowBytes, 1));
        return int(std::min({rows, qint64(image.tileLength), qint64(image.height)}));
    }

    /// Reads the part of a block that lies in the picture, and writes it when asked to.
    void readBlock(const Pass& pass, const IRect& area, bool written) {
        for (int top = area.top; top < area.bottom; top += m_bandRows) {
            const int rows = std::min(m_bandRows, area.bottom - top);
            const auto bytes = unsigned(std::size_t(rows) * m_storedStride);
            require(m_layout.read(m_file, m_stored.data(), bytes, top == area.top), ErrorText::ReadError);
            if (m_image.predictor == TiffPredictor::FloatingPoint)
                for (int row = 0; row < rows; ++row)
                    undoFloatPredictor(&m_stored[row * m_storedStride], m_storedStride, m_image.bitsPerSample / 8,
                                       m_image.samplesInChunk(), m_file.ByteOrder(), m_planes);
            if (written)
                holdRows(pass, IRect(area.left, top, area.right, top + rows));
        }
    }

    /// Unpacks rows below those held. A tile's band is written at once; a strip's rows, which come one by one, are
    /// held until they reach the bottom of a row of tiles, since every write opens each tile that it touches.
    void holdRows(const Pass& pass, const IRect& rows) {
        const std::ptrdiff_t stride = std::ptrdiff_t(rows.width()) * pass.format.pixelSize();
        if (m_held.isEmpty())
            m_held = IRect(rows.left, rows.top, rows.right, rows.top);
        grow(m_pixels, {stride, m_gathersRows ? DataStorage::tileSide : rows.height()});
        uchar* const first = &m_pixels[std::size_t(m_held.height()) * stride];
        for (int row = 0; row < rows.height(); ++row)
            for (const SampleRoute& route : pass.routes)
                m_layout.unpackRow(&m_stored[row * m_storedStride], first + row * stride, rows.width(), route);
        m_held.bottom = rows.bottom;
        if (!m_gathersRows || DataStorage::withinTile(m_held.bottom) == 0)
            writeHeldRows(pass);
    }

    void writeHeldRows(const Pass& pass) {
        const IRect area = std::exchange(m_held, {});
        if (area.isEmpty())
            return;
        const std::ptrdiff_t stride = std::ptrdiff_t(area.width()) * pass.format.pixelSize();
        for (const PixelSink& sink : m_sinks) {
            if (m_apart && &sink != &m_sinks.front()) {
                // A preview of separate planes takes whole pixels, from the picture, while the last plane is read.
                if (m_lastPass)
                    decimateMerged(sink, area);
            } else if (stepOf(sink) == 1) {
                setData(*sink.plane, area, m_pixels.data(), stride, pass.format);
            } else {
                decimate(*sink.plane, stepOf(sink), area, m_pixels.data(), stride, pass.format);
            }
        }
    }

    /// Picks by the coordinates of `pixels`, which cover `area`, so that the sides of a block need not be multiples of
    /// the step.
    void decimate(PixelPlane& target, int step, const IRect& area, const uchar* pixels, std::ptrdiff_t stride,
                  const PixelFormat& format) {
        const IRect reduced(divideRoundingUp(area.left, step), divideRoundingUp(area.top, step),
                            divideRoundingUp(area.right, step), divideRoundingUp(area.bottom, step));
        if (reduced.isEmpty())
            return;
        const std::ptrdiff_t size = format.pixelSize();
        grow(m_picked, {size, reduced.area()});
        uchar* next = m_picked.data();
        for (int y = reduced.top; y < reduced.bottom; ++y)
            for (int x = reduced.left; x < reduced.right; ++x)
                next = std::copy_n(&pixels[(y * step - area.top) * stride + (x * step - area.left) * size], size, next);
        setData(target, reduced, m_picked.data(), reduced.width() * size, format);
    }

    /// Reads the area back from the first plane, every channel of it, and picks the preview's pixels from that.
    void decimateMerged(const PixelSink& sink, const IRect& area) {
        const PixelSink& first = m_sinks.front();
        const int firstStep = stepOf(first);
        const IRect held(divideRoundingUp(area.left, firstStep), divideRoundingUp(area.top, firstStep),
                         divideRoundingUp(area.right, firstStep), divideRoundingUp(area.bottom, firstStep));
        if (held.isEmpty())
            return;
        const PixelFormat format(first.plane->channelSet(), first.plane->channelType());
        const std::ptrdiff_t stride = std::ptrdiff_t(held.width()) * format.pixelSize();
        grow(m_merged, {stride, held.height()});
        getData(*first.plane, held, m_merged.data(), stride, format);
        decimate(*sink.plane, std::max(stepOf(sink) / firstStep, 1), held, m_merged.data(), stride, format);
    }

    /// The first block is the largest, so this allocates once.
    static void grow(std::vector<uchar>& buffer, std::initializer_list<qint64> factors) {
        buffer.resize(std::max(buffer.size(), checkedBufferSize(factors, ErrorText::ReadError)));
    }

    TiffFileStruct& m_file;
    const TiffDirectory& m_image;
    const SampleLayout& m_layout;
    std::span<const PixelSink> m_sinks;
    ProgressHelper m_progress;
    IRect m_bounds;
    ISize m_block;
    std::size_t m_storedStride;
    int m_bandRows;
    std::vector<uchar> m_stored; ///< One band.
    std::vector<uchar> m_planes; ///< A row of byte planes.
    bool m_gathersRows;          ///< Whether a strip's rows are held until a row of tiles is whole.
    IRect m_held;                ///< The rows unpacked in m_pixels but not yet written.
    std::vector<uchar> m_pixels;
    std::vector<uchar> m_picked;
    std::vector<uchar> m_merged; ///< Whole pixels read back from the first plane.
    bool m_apart = false;        ///< Whether each plane of the file is read by itself.
    bool m_lastPass = true;
};

} // namespace

const SampleLayout& layoutToDecode(const TiffDirectory& image) {
    require(image.GetColorSpace() != ColorSpace::None, ErrorText::UnsupportedColorSpace);
    const SampleLayout* layout = SampleLayout::of(image);
    require(layout, QT_TRANSLATE_NOOP("FileFormat", "Unsupported bit depth!"));
    return *layout;
}

bool decodePixels(TiffFileStruct& file, ColorSpace space, const SampleLayout& layout, std::span<const PixelSink> sinks,
                  ProgressData* progress) {
    const TiffDirectory& image = file.Directory();
    bool clipped = false;
    const std::vector<Pass> passes = passesFor(image, space, layout.targetType, &clipped);
    validate(image, std::ssize(passes), file.Size());
    file.SetCodec();

    for (const PixelSink& sink : sinks) {
        const ISize size = reducedSize(ISize(int(image.width), int(image.height)), Walker::stepOf(sink));
        PixelPlane(ChannelSet::standardChannels(space, true), layout.targetType, size).swap(*sink.plane);
    }
    const DataStorage::ProgressDataIsolation isolation(progress);
    Walker(file, layout, sinks, progress).walk(passes);
    for (const PixelSink& sink : sinks) {
        if (!image.hasAlpha())
            makeOpaque(*sink.plane);
        else if (image.premultiplied())
            unpremultiply(*sink.plane);
    }
    return clipped;
}

} // namespace Nirax::Document::FileFormat
