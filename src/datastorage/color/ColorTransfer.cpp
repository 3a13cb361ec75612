#include "datastorage/color/ColorTransfer.h"

#include "base/Parallel.h"
#include "datastorage/transfer/Staging.h"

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

/// Each piece lies in a tile of its own, so no two threads write the same one.
template <class Work>
void forEachPiece(const IRect& area, Work work) {
    const TileRange pieces(area);
    if (pieces.count() >= minTilesToSpread)
        return parallelFor(pieces.count(), [&](int number) { work(pieces[number]); });
    for (const TilePiece& piece : pieces)
        work(piece);
}

/// Calls `work(row, pixels)` for runs of consecutive samples that together cover a piece of a tile.
template <class Work>
void forEachRun(const IRect& piece, Work work) {
    if (piece.width() == tileSide)
        return work(0, tileSide * piece.height());
    for (int row = 0; row < piece.height(); ++row)
        work(row, piece.width());
}

/// One tile of each source channel, whose pixels it interleaves in the thread's input buffer.
class TileReader {
public:
    TileReader(const ConvertedChannels<const DataChannel>& source, const TilePiece& piece)
        : m_format(source.format), m_firstSample(piece.firstSample()),
          m_staged(GetCMMInpBuf(std::size_t(tileSamples) * m_format.pixelSize(), false)) {
        for (int entry = 0; entry < m_format.count(); ++entry)
            m_tiles[entry] = ReadTile(*source.channels[entry], piece);
    }

    bool isUniform() const { return std::all_of(m_tiles.begin(), m_tiles.begin() + m_format.count(), isOneValue); }

    /// Converts pixels from the start of a row of the piece on.
    void convert(int row, int pixels, void* destination, const cProcessing& processing) const {
        channels2Flat(m_staged, m_tiles.data(), m_format, m_firstSample + row * tileSide, pixels);
        processing.Do(m_staged, destination, pixels);
    }

private:
    static bool isOneValue(const ReadTile& tile) { return tile.isMonotone(); }

    const PixelFormat& m_format;
    int m_firstSample;
    std::byte* m_staged;
    std::array<ReadTile, maxStagedEntries> m_tiles;
};

/// One tile of each target channel, to which it deals out the pixels of the thread's output buffer.
class TileWriter {
public:
    TileWriter(const ConvertedChannels<DataChannel>& target, const IRect& piece, WriteTile::MonotoneStrategy strategy)
        : m_format(target.format), m_firstSample(sampleIndex(piece.left, piece.top)),
          m_staged(GetCMMOutBuf(std::size_t(tileSamples) * m_format.pixelSize(), false)) {
        const IPoint tile{tileOf(piece.left), tileOf(piece.top)};
        for (int entry = 0; entry < m_format.count(); ++entry)
            m_tiles[entry] = WriteTile(target.channels[entry], target.channels[entry]->tileIndex(tile), strategy);
    }

    void* staged() const { return m_staged; }

    void store(int row, int pixels) const {
        flat2Channels(m_tiles.data(), m_staged, m_format, m_firstSample + row * tileSide, pixels);
    }

private:
    const PixelFormat& m_format;
    int m_firstSample;
    std::byte* m_staged;
    std::array<WriteTile, maxStagedEntries> m_tiles;
};

/// `piece` lies in one tile of the target, and has the size of the reader's.
void convertPiece(const ConvertedChannels<DataChannel>& target, const IRect& piece, const TileReader& reader,
                  const cProcessing& processing) {
    if (reader.isUniform()) {
        AnyPixel pixel;
        reader.convert(0, 1, pixel.data(), processing);
        for (int entry = 0; entry < target.format.count(); ++entry)
            target.channels[entry]->fillRect(piece,
                                             std::as_bytes(std::span(pixel)).data() + target.format.offset(entry));
        return;
    }
    const TileWriter writer(target, piece, WriteTile::MonotoneStrategy::Probe);
    forEachRun(piece, [&](int row, int pixels) {
        reader.convert(row, pixels, writer.staged(), processing);
        writer.store(row, pixels);
    });
}

} // namespace

PixelFormat wholePixelFormat(unsigned word) {
    const PixelFormat format = CMM_PF2PixelFormat(word);
    return format.pixelSize() == cColorFormat(word).PixelSize() ? format : PixelFormat();
}

void convertArea(const ConvertedChannels<DataChannel>& target, const ConvertedChannels<const DataChannel>& source,
                 const IRect& sourceArea, IPoint offset, const cProcessing& processing) {
    forEachPiece(sourceArea.translated(offset), [&](const TilePiece& targetPiece) {
        for (const TilePiece& sourcePiece : TileRange(targetPiece.rect.translated(-offset)))
            convertPiece(target, sourcePiece.rect.translated(offset), TileReader(source, sourcePiece), processing);
    });
}

void readConverted(const ConvertedChannels<const DataChannel>& source, const IRect& area, void* buffer, IPoint origin,
                   std::ptrdiff_t stride, const cProcessing& processing) {
    const BufferLayout layout{origin, stride, cColorFormat(processing.XForm().OutputFormat()).PixelSize()};
    forEachPiece(area, [&](const TilePiece& piece) {
        const TileReader reader(source, piece);
        std::byte* first = static_cast<std::byte*>(buffer) + layout.offsetOf(piece.rect);
        if (reader.isUniform()) {
            AnyPixel pixel;
            reader.convert(0, 1, pixel.data(), processing);
            fillBySample2D(first, pixel.data(), layout.pixelSize, piece.rect.width(), piece.rect.height(), stride);
            return;
        }
        for (int row = 0; row < piece.rect.height(); ++row)
            reader.convert(row, piece.rect.width(), first + row * stride, processing);
    });
}

void writeConverted(const ConvertedChannels<DataChannel>& target, const IRect& area, const void* buffer, IPoint origin,
                    std::ptrdiff_t stride, const cProcessing& processing) {
    const BufferLayout layout{origin, stride, cColorFormat(processing.XForm().InputFormat()).PixelSize()};
    forEachPiece(area, [&](const TilePiece& piece) {
        const TileWriter writer(target, piece.rect, WriteTile::MonotoneStrategy::FullCheck);
        const std::byte* first = static_cast<const std::byte*>(buffer) + layout.offsetOf(piece.rect);
        for (int row = 0; row < piece.rect.height(); ++row) {
            processing.Do(first + row * stride, writer.staged(), piece.rect.width());
            writer.store(row, piece.rect.width());
        }
    });
}

} // namespace Nirax::DataStorage::Private
