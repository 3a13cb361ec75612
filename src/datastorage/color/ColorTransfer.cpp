#include "datastorage/color/ColorTransfer.h"

#include "base/Parallel.h"
#include "datastorage/transfer/Staging.h"

#include <span>

namespace Nirax::DataStorage::Private {

using CMM::cColorFormat;
using CMM::cProcessing;

namespace {

using ReadTile = DataChannel::TileReadOnly;
using WriteTile = DataChannel::TileReadWrite;

/// Four colour channels and alpha.
constexpr int maxStagedEntries = 5;

/// Fewer tiles than this are done sooner than other threads wake.
constexpr int minTilesToSpread = 16;

/// One row of a tile in any format that a processing can have.
using StagedRow = std::array<std::byte, tileSide * maxStagedEntries * sizeof(float)>;

/// Along an axis where the move keeps to the tile grid, each source tile lands in one target tile; elsewhere in two
/// neighbours, so that source tiles two apart land in different ones.
constexpr int independentStep(int move) {
    return move % tileSide == 0 ? 1 : 2;
}

/// Calls `work` once for each source tile of the area. Tiles that run side by side never write the same target tile.
template <class Work>
void forEachSourceTile(const IRect& area, IPoint offset, Work work) {
    const TileRange pieces(area);
    if (pieces.count() < minTilesToSpread) {
        for (const TilePiece& piece : pieces)
            work(piece);
        return;
    }
    const ISize tiles = pieces.tiles().size();
    const ISize step{independentStep(offset.x), independentStep(offset.y)};
    for (int firstRow = 0; firstRow < step.height; ++firstRow) {
        for (int firstColumn = 0; firstColumn < step.width; ++firstColumn) {
            const int columns = (tiles.width - firstColumn + step.width - 1) / step.width;
            const int rows = (tiles.height - firstRow + step.height - 1) / step.height;
            parallelFor(columns * rows, [&](int number) {
                const int row = firstRow + number / columns * step.height;
                const int column = firstColumn + number % columns * step.width;
                work(pieces[row * tiles.width + column]);
            });
        }
    }
}

/// Calls `work(row, pixels)` for runs of consecutive samples that together cover a piece of a tile.
template <class Work>
void forEachRun(const IRect& piece, Work work) {
    if (piece.width() == tileSide)
        return work(0, tileSide * piece.height());
    for (int row = 0; row < piece.height(); ++row)
        work(row, piece.width());
}

/// One tile of each source channel, whose pixels it interleaves for the processing.
class TileReader {
public:
    TileReader(const ConvertedChannels<const DataChannel>& source, const TilePiece& piece) : m_format(source.format) {
        for (int entry = 0; entry < m_format.count(); ++entry)
            m_tiles[entry] = ReadTile(*source.channels[entry], piece);
        m_uniform = std::all_of(m_tiles.begin(), m_tiles.begin() + m_format.count(), isOneValue);
    }

    bool isUniform() const { return m_uniform; }

    /// Converts `pixels` consecutive samples from sample number `first` on, staged in `staged`.
    void convert(int first, int pixels, std::byte* staged, void* destination, const cProcessing& processing) const {
        channels2Flat(staged, m_tiles.data(), m_format, first, pixels);
        processing.Do(staged, destination, pixels);
    }

private:
    static bool isOneValue(const ReadTile& tile) { return tile.isMonotone(); }

    const PixelFormat& m_format;
    std::array<ReadTile, maxStagedEntries> m_tiles;
    bool m_uniform;
};

/// One tile of each target channel, to which it deals out converted pixels.
class TileWriter {
public:
    TileWriter(const ConvertedChannels<DataChannel>& target, const IRect& piece, WriteTile::MonotoneStrategy strategy)
        : m_format(target.format), m_firstSample(sampleIndex(piece.left, piece.top)) {
        const IPoint tile{tileOf(piece.left), tileOf(piece.top)};
        for (int entry = 0; entry < m_format.count(); ++entry)
            m_tiles[entry] = WriteTile(target.channels[entry], target.channels[entry]->tileIndex(tile), strategy);
    }

    void store(int row, int pixels, const std::byte* staged) const {
        flat2Channels(m_tiles.data(), staged, m_format, m_firstSample + row * tileSide, pixels);
    }

private:
    const PixelFormat& m_format;
    int m_firstSample;
    std::array<WriteTile, maxStagedEntries> m_tiles;
};

/// The thread's scratch buffers, a tile of pixels each.
struct TileStaging {
    std::byte* input;
    std::byte* output;
};

TileStaging tileStaging(const PixelFormat& input, const PixelFormat& output) {
    return {GetCMMInpBuf(std::size_t(tileSamples) * input.pixelSize(), false),
            GetCMMOutBuf(std::size_t(tileSamples) * output.pixelSize(), false)};
}

/// `piece` lies in one tile of the target, and its pixels come from the reader's tile from sample `first` on.
void convertPiece(const ConvertedChannels<DataChannel>& target, const IRect& piece, const TileReader& reader, int first,
                  const TileStaging& staging, const cProcessing& processing) {
    if (reader.isUniform()) {
        AnyPixel pixel;
        reader.convert(0, 1, staging.input, pixel.data(), processing);
        for (int entry = 0; entry < target.format.count(); ++entry)
            target.channels[entry]->fillRect(piece,
                                             std::as_bytes(std::span(pixel)).data() + target.format.offset(entry));
        return;
    }
    const TileWriter writer(target, piece, WriteTile::MonotoneStrategy::Probe);
    forEachRun(piece, [&](int row, int pixels) {
        reader.convert(first + row * tileSide, pixels, staging.input, staging.output, processing);
        writer.store(row, pixels, staging.output);
    });
}

} // namespace

PixelFormat wholePixelFormat(unsigned word) {
    const PixelFormat format = CMM_PF2PixelFormat(word);
    return format.pixelSize() == cColorFormat(word).PixelSize() ? format : PixelFormat();
}

void convertArea(const ConvertedChannels<DataChannel>& target, const ConvertedChannels<const DataChannel>& source,
                 const IRect& sourceArea, IPoint offset, const cProcessing& processing) {
    forEachSourceTile(sourceArea, offset, [&](const TilePiece& sourcePiece) {
        // Each source tile is opened once, for all the target tiles that it reaches.
        const TileReader reader(source, sourcePiece);
        const TileStaging staging = tileStaging(source.format, target.format);
        for (const TilePiece& targetPiece : TileRange(sourcePiece.rect.translated(offset))) {
            const IRect& piece = targetPiece.rect;
            convertPiece(target, piece, reader, sampleIndex(piece.left - offset.x, piece.top - offset.y), staging,
                         processing);
        }
    });
}

void readConverted(const ConvertedChannels<const DataChannel>& source, const IRect& area, void* buffer, IPoint origin,
                   std::ptrdiff_t stride, const cProcessing& processing) {
    const BufferLayout layout{origin, stride, cColorFormat(processing.XForm().OutputFormat()).PixelSize()};
    StagedRow staged;
    for (const TilePiece& piece : TileRange(area)) {
        const TileReader reader(source, piece);
        std::byte* first = static_cast<std::byte*>(buffer) + layout.offsetOf(piece.rect);
        if (reader.isUniform()) {
            AnyPixel pixel;
            reader.convert(0, 1, staged.data(), pixel.data(), processing);
            fillBySample2D(first, pixel.data(), layout.pixelSize, piece.rect.width(), piece.rect.height(), stride);
            continue;
        }
        for (int row = 0; row < piece.rect.height(); ++row)
            reader.convert(piece.firstSample() + row * tileSide, piece.rect.width(), staged.data(),
                           first + row * stride, processing);
    }
}

void writeConverted(const ConvertedChannels<DataChannel>& target, const IRect& area, const void* buffer, IPoint origin,
                    std::ptrdiff_t stride, const cProcessing& processing) {
    const BufferLayout layout{origin, stride, cColorFormat(processing.XForm().InputFormat()).PixelSize()};
    StagedRow staged;
    for (const TilePiece& piece : TileRange(area)) {
        const TileWriter writer(target, piece.rect, WriteTile::MonotoneStrategy::FullCheck);
        const std::byte* first = static_cast<const std::byte*>(buffer) + layout.offsetOf(piece.rect);
        for (int row = 0; row < piece.rect.height(); ++row) {
            processing.Do(first + row * stride, staged.data(), piece.rect.width());
            writer.store(row, piece.rect.width(), staged.data());
        }
    }
}

} // namespace Nirax::DataStorage::Private
