// The raw image of a DNG file into a plane: the codec, the choice of sample type and colour lookup, and the walks over
// strips and tiles at full and at reduced size.
#include "base/Parallel.h"
#include "datastorage/tiles/TileCursors.h"
#include "datastorage/transfer/Transfer.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/codec/DngCodecs.h"
#include "fileformat/codec/LosslessJpegCodecs.h"
#include "fileformat/codec/PackedRawCodecs.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/SensorColor.h"
#include "fileformat/raw/dng/DngFileStruct.h"

#include <QBuffer>
#include <QCoreApplication>

#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {

constexpr unsigned compressionLosslessJpeg = 7;
constexpr unsigned compressionDeflate = 8;
constexpr unsigned compressionPackBits = 32773;
constexpr unsigned compressionLossyJpeg = 34892;
/// Files of DNG versions before this one code a 16-bit difference with 16 further bits.
constexpr unsigned firstVersionOfBareLength16 = 0x01010000;

bool legacyJpeg(unsigned dngVersion) {
    return dngVersion != 0 && dngVersion < firstVersionOfBareLength16;
}

// Stored float samples widen by moving their fields, without special cases: a stored 0 becomes a tiny number.
float widen(float16 value) {
    const quint32 bits = value.stored;
    return std::bit_cast<float>((bits & 0x8000) << 16 | (((bits >> 10 & 0x1F) + 112) << 23) | (bits & 0x3FF) << 13);
}
float widen(float24 value) {
    const quint32 bits = value.bits();
    return std::bit_cast<float>((bits & 0x800000) << 8 | (((bits >> 16 & 0x7F) + 64) << 23) | (bits & 0xFFFF) << 7);
}
float widen(float value) {
    return value;
}
int widen(quint16 value) {
    return value;
}
int widen(uchar value) {
    return value;
}

/// What one sample less its black offset adds to a pixel, never below 0; 16-bit sums saturate.
template <class W>
void addSample(W& pixel, decltype(widen(std::declval<W>())) value) {
    if constexpr (std::is_same_v<W, float>) {
        if (value > 0)
            pixel += value;
    } else if (value > 0) {
        pixel = W(std::min(int(pixel) + int(value), 65535));
    }
}

/// The same value stored, as the reduced decoding does: below 0 as 0, NaN kept.
template <class W, class V>
W storedSample(V value) {
    if constexpr (std::is_same_v<W, float>)
        return value < 0 ? 0.0f : float(value);
    else
        return W(std::clamp<double>(std::trunc(double(value)), 0.0, 65535.0));
}

template <class S>
using Working = std::conditional_t<std::is_integral_v<S>, quint16, float>;

/// Sample counts of a chunk, checked against the limits of one allocation.
std::size_t chunkCount(quint64 width, quint64 rows, quint64 samples) {
    const quint64 count = width * rows * samples;
    require(count > 0 && count <= (quint64(1) << 28), ErrorText::DamagedFile);
    return std::size_t(count);
}

} // namespace

DngFileStruct::DngFileStruct(QIODevice* device) : TiffFileStruct(device ? device : nullptr) {
    const auto fail = [] {
        throw FileFormatError(QCoreApplication::translate("FileFormat", "Can not create DngFileStruct!"));
    };
    if (!device)
        fail();
    Seek(0);
    quint16 order = 0;
    try {
        order = ReadWord();
    } catch (const FileFormatError&) {
        fail();
    }
    if (order != littleEndian && order != bigEndian)
        fail();
    SetByteOrder(order);
    Seek(0);
}

void DngFileStruct::SetCodec() {
    using namespace Codecs;
    const bool legacy = legacyJpeg(dngVersion);
    const quint64 rowPixels = tiled() ? tileWidth : SensorWidth;
    const quint64 rowBytes = (rowPixels * samplesPerPixel * BitsPerSample + 7) / 8;
    switch (compression) {
    case compressionLosslessJpeg:
        if (tiled())
            TagsFileStruct::SetCodec(std::make_shared<TileJpegCodec>(this, legacy));
        else
            TagsFileStruct::SetCodec(std::make_shared<StripJpegCodec>(this, legacy));
        return;
    case compressionDeflate:
        require(rowBytes <= UINT_MAX, ErrorText::DamagedFile);
        TagsFileStruct::SetCodec(std::make_shared<DNGZipCodec>(this, predictor, unsigned(rowBytes), samplesPerPixel));
        return;
    case compressionPackBits: TagsFileStruct::SetCodec(std::make_shared<DNGPackBitsCodec>(this)); return;
    case compressionLossyJpeg:
        if (tiled())
            TagsFileStruct::SetCodec(std::make_shared<TileLossyJpegCodec>(this));
        else
            TagsFileStruct::SetCodec(std::make_shared<StripLossyJpegCodec>(this));
        return;
    default: break;
    }
    if (floats())
        return;
    switch (BitsPerSample) {
    case 8: TagsFileStruct::SetCodec(std::make_shared<Dng8Bit>(this)); break;
    case 10: TagsFileStruct::SetCodec(std::make_shared<Dng10Bit>(this)); break;
    case 12: TagsFileStruct::SetCodec(std::make_shared<Raw12Bit>(this)); break;
    case 14: TagsFileStruct::SetCodec(std::make_shared<Dng14Bit>(this)); break;
    default: break;
    }
}

template <class S>
bool DngFileStruct::readChunk(S* buffer, unsigned count) {
    if (m_rowsRead >= rowsPerStrip) {
        m_rowsRead = 0;
        if (m_nextOffset >= offsets.size() || offsets[m_nextOffset] >= quint64(Size()))
            return false;
        if (!Seek(qint64(offsets[m_nextOffset++])))
            return false;
        try {
            GetCodec()->Reset();
        } catch (const FileFormatError&) {
            return false;
        }
    }
    ++m_rowsRead;
    return ReadDecoded(buffer, count) == int(count);
}

void DngFileStruct::dataEndAt(unsigned row) {
    PictureCutShort = true;
    rowsWithData = std::min(rowsWithData, row);
}

bool DngFileStruct::chunksCutShort() const {
    const quint64 across = tiled() ? (quint64(SensorWidth) + tileWidth - 1) / tileWidth : 1;
    // Strips below the active area are never read.
    const quint64 storedRows = quint64(SensorHeight) - std::min(MarginBottom, SensorHeight);
    const quint64 down = tiled() ? (quint64(SensorHeight) + tileLength - 1) / tileLength
                                 : (storedRows + rowsPerStrip - 1) / std::max(rowsPerStrip, 1u);
    const std::size_t needed = std::size_t(std::min<quint64>(across * down, offsets.size()));
    const auto size = quint64(Size());
    for (std::size_t i = 0; i < needed; ++i)
        if (offsets[i] >= size || (i < byteCounts.size() && byteCounts[i] > size - offsets[i]))
            return true;
    return needed < across * down;
}

ISize DngFileStruct::ReducedSize() const {
    const ISize active = VisibleSize();
    const int width = int(std::lround(float(active.width) * DefaultScaleH));
    const int height = int(std::lround(float(active.height) * DefaultScaleV));
    return ISize(width / (CFALayout == cfaLayoutStaggered ? 4 : 2), height / 2);
}

// Full size: every sample of the active area, less its black offsets, added into the plane of its colour.
template <class S, class W, int C, class F>
class DngFileStruct::FullReading {
public:
    FullReading(DngFileStruct& file, PixelPlane& plane, ProgressData* progress)
        : m_file(file), m_plane(plane), m_color(file.CFAPattern), m_activeWidth(unsigned(file.VisibleSize().width)),
          m_activeHeight(unsigned(file.VisibleSize().height)), m_spp(file.samplesPerPixel),
          m_format(plane.pixelFormat(ChannelFilter::Color)), m_range(progress), m_steps(progress) {
        m_file.m_nextOffset = 0;
    }

    void run() {
        if (m_file.tiled())
            readTiles();
        else
            readStrips();
    }

private:
    void pixelStep(W* pixel, const S* samples, unsigned x, unsigned y) const {
        const int black = m_file.deltaH(x) + m_file.deltaV(y);
        std::fill_n(pixel, C, W{});
        for (unsigned k = 0; k < m_spp; ++k) {
            const unsigned c = m_color(x, y, static_cast<unsigned char>(k));
            if (c < unsigned(C))
                addSample(pixel[c], widen(samples[k]) - black);
        }
    }

    // Two-sample pixels spread over two columns exchange their places in pairs.
    std::size_t entry(std::size_t index, std::size_t count) const {
        const std::size_t swapped = index ^ m_file.sampleIndexXor;
        return swapped < count ? swapped : index;
    }

    // A strip that is missing or cut short ends the picture there: the rows below stay black.
    void readStrips() {
        const std::size_t count = chunkCount(m_file.SensorWidth, 1, m_spp);
        std::vector<S> decoded(count);
        std::vector<W> pixels(std::size_t(m_activeWidth) * C);
        m_steps.setEstimate(int(m_activeHeight));
        for (unsigned row = 0; row < m_file.MarginTop; ++row)
            if (!m_file.readChunk(decoded.data(), unsigned(count)))
                return m_file.dataEndAt(0);
        for (unsigned y = 0; y < m_activeHeight; ++y) {
            if (!m_file.readChunk(decoded.data(), unsigned(count)))
                return m_file.dataEndAt(y);
            for (unsigned x = 0; x < m_activeWidth; ++x)
                pixelStep(pixels.data() + entry(x, m_activeWidth) * C,
                          decoded.data() + std::size_t(m_file.MarginLeft + x) * m_spp, x, y);
            setData(m_plane, IRect(0, int(y), int(m_activeWidth), int(y) + 1), pixels.data(),
                    std::ptrdiff_t(m_activeWidth * C * sizeof(W)), m_format);
            m_steps.NextStep();
        }
    }

    void readTiles() {
        const DngFileStruct& f = m_file;
        m_tileSamples = chunkCount(f.tileWidth, f.tileLength, m_spp);
        m_tilePixels = std::size_t(f.tileWidth) * f.tileLength * C;
        m_steps.setEstimate(int(
            std::min<quint64>((f.SensorHeight / f.tileLength + 1ull) * (f.SensorWidth / f.tileWidth + 1ull), INT_MAX)));
        m_tilesAcross = (f.SensorWidth + f.tileWidth - 1) / f.tileWidth;
        m_tileCount = m_tilesAcross * ((f.SensorHeight + f.tileLength - 1) / f.tileLength);

        // Lossless JPEG tiles are streams of their own: a batch of them is decoded and arranged on all cores from
        // the file's bytes, then placed in file order as the single reader would, stopping at the first that fails.
        const bool parallelTiles =
            f.compression == compressionLosslessJpeg && (std::is_same_v<S, quint16> || std::is_same_v<S, uchar>);
        if (!parallelTiles) {
            readTilesInTurn();
            return;
        }
        const QByteArray file = fileBytes();
        // Tiles of the file that each cover whole tiles of the plane are decoded and placed on all cores at once,
        // each by the thread that decoded it. A tile that does not decode fails the picture, as below.
        const bool coversWholeTiles = f.MarginLeft % tileSide == 0 && f.MarginTop % tileSide == 0
                                      && f.tileWidth % tileSide == 0 && f.tileLength % tileSide == 0
                                      && m_tileCount <= quint64(std::numeric_limits<int>::max());
        if (coversWholeTiles) {
            placeTilesAtOnce(file);
            return;
        }
        clearPlane();
        placeTilesInBatches(file);
    }

    void readTilesInTurn() {
        std::vector<S> decoded(m_tileSamples);
        std::vector<W> pixels(m_tilePixels);
        for (quint64 index = 0; index < m_tileCount; ++index) {
            if (!m_file.readChunk(decoded.data(), unsigned(m_tileSamples)))
                return endAtTile(index);
            place(arrange(index, decoded.data(), pixels.data()), pixels.data());
        }
    }

    // A tile that is missing or cut short ends the picture at the top of its row of tiles; what was placed below it
    // is given up with the rest.
    void endAtTile(quint64 index) {
        const quint64 top = index / m_tilesAcross * m_file.tileLength;
        m_file.dataEndAt(
            unsigned(std::min<quint64>(top > m_file.MarginTop ? top - m_file.MarginTop : 0, m_activeHeight)));
    }

    // The samples of tile `index` that fall in the active area, as pixels of the plane; empty for none.
    IRect arrange(quint64 index, const S* tile, W* out) const {
        const DngFileStruct& f = m_file;
        const quint64 tileWidth = f.tileWidth, tileLength = f.tileLength, marginTop = f.MarginTop,
                      marginLeft = f.MarginLeft;
        const quint64 g = index / m_tilesAcross * tileLength, n = index % m_tilesAcross * tileWidth;
        if (g + tileLength <= marginTop || n + tileWidth <= marginLeft)
            return {};
        const quint64 top = g > marginTop ? g - marginTop : 0, skipRows = marginTop > g ? marginTop - g : 0;
        const quint64 left = n > marginLeft ? n - marginLeft : 0, skipColumns = marginLeft > n ? marginLeft - n : 0;
        const quint64 right = std::min<quint64>(m_activeWidth, left + tileWidth - skipColumns);
        const quint64 bottom = std::min<quint64>(m_activeHeight, top + tileLength - skipRows);
        if (right <= left || bottom <= top)
            return {};
        const std::size_t width = std::size_t(right - left);
        const std::size_t total = width * std::size_t(bottom - top);
        for (std::size_t row = 0; row < bottom - top; ++row)
            for (std::size_t j = 0; j < width; ++j) {
                const S* samples = tile + ((skipRows + row) * tileWidth + skipColumns + j) * m_spp;
                pixelStep(out + entry(row * width + j, total) * C, samples, unsigned(left + j), unsigned(top + row));
            }
        return IRect(int(left), int(top), int(right), int(bottom));
    }

    void place(const IRect& rect, const W* arranged) {
        if (!rect.isEmpty())
            setData(m_plane, rect, arranged, std::ptrdiff_t(std::size_t(rect.width()) * C * sizeof(W)), m_format);
        m_steps.NextStep();
    }

    /// The whole file, the device left where the reader had it.
    QByteArray fileBytes() const {
        QIODevice* device = m_file.Device();
        if (const auto* buffer = qobject_cast<const QBuffer*>(device))
            return buffer->data();
        const qint64 position = device->pos();
        require(device->seek(0), ErrorText::ReadError);
        QByteArray file = device->readAll();
        require(device->seek(position), ErrorText::ReadError);
        return file;
    }

    // One lossless JPEG tile of the file's bytes; false when it is missing or short.
    bool decodeTileAt(const QByteArray& bytes, quint64 tile, std::vector<S>& decoded) const {
        const auto& offsets = m_file.offsets;
        if (tile >= offsets.size() || offsets[tile] >= quint64(bytes.size()))
            return false;
        const qsizetype start = qsizetype(offsets[tile]);
        MemoryReadWrite io(m_file.ByteOrder(),
                           QByteArray::fromRawData(bytes.constData() + start, bytes.size() - start));
        Codecs::TileJpegCodec codec(&io, legacyJpeg(m_file.dngVersion));
        codec.Reset();
        decoded.resize(m_tileSamples);
        return codec.DecodeRow(decoded.data(), int(m_tileSamples)) == int(m_tileSamples);
    }

    void placeTilesAtOnce(const QByteArray& file) {
        struct Scratch {
            std::vector<S> samples;
            std::vector<W> arranged;
        };
        std::vector<Scratch> scratch(static_cast<std::size_t>(idealThreadCount()));
        std::atomic<int> firstFailed = std::numeric_limits<int>::max();
        parallelForWorkers(int(m_tileCount), [&](int tile, int worker) {
            if (tile > firstFailed)
                return;
            auto& [samples, arranged] = scratch[std::size_t(worker)];
            if (!decodeTileAt(file, quint64(tile), samples)) {
                for (int seen = firstFailed; tile < seen && !firstFailed.compare_exchange_weak(seen, tile);) {
                }
                return;
            }
            arranged.resize(m_tilePixels);
            place(arrange(quint64(tile), samples.data(), arranged.data()), arranged.data());
        });
        if (firstFailed != std::numeric_limits<int>::max())
            endAtTile(quint64(int(firstFailed)));
    }

    // The plane's tiles, all zero, are written once on all cores, so that placing the file's tiles one by one finds
    // their memory ready.
    void clearPlane() {
        for (const Channel channel : m_plane.channelSet(ChannelFilter::Color)) {
            DataChannel* samples = m_plane.channelWriteOnly(channel);
            const std::size_t tileBytes = std::size_t(tileSide) * tileSide * std::size_t(samples->elementSize());
            parallelFor(samples->tilesDown(), [&](int row) {
                RWDataChannelPositionHolder cursor = replacingCursor(samples);
                for (int column = 0; column < samples->tilesAcross(); ++column) {
                    cursor.prepare(IPoint(column, row));
                    std::memset(&cursor.element<uchar>(0), 0, tileBytes);
                }
            });
        }
    }

    struct Batch {
        std::vector<std::vector<S>> samples;
        std::vector<std::vector<W>> arranged;
        std::vector<IRect> rects;
        std::vector<char> decodedWell;
        quint64 first = 0; ///< the file's index of the batch's first tile
        int tiles = 0;
    };

    // Places the tiles of a batch in file order up to the first that did not decode; false at that one.
    bool placeBatch(const Batch& batch) {
        for (int i = 0; i < batch.tiles; ++i) {
            if (!batch.decodedWell[std::size_t(i)]) {
                endAtTile(batch.first + quint64(i));
                return false;
            }
            place(batch.rects[std::size_t(i)], batch.arranged[std::size_t(i)].data());
        }
        return true;
    }

    void decodeTile(const QByteArray& file, Batch& batch, quint64 tile, std::size_t i) const {
        batch.decodedWell[i] = false;
        std::vector<S>& decodedTile = batch.samples[i];
        if (!decodeTileAt(file, tile, decodedTile))
            return;
        batch.decodedWell[i] = true;
        std::vector<W>& out = batch.arranged[i];
        out.resize(m_tilePixels);
        batch.rects[i] = arrange(tile, decodedTile.data(), out.data());
    }

    // Two batches in turn: while the cores decode one, one of them places the one before.
    void placeTilesInBatches(const QByteArray& file) {
        const quint64 batchSize = 2 * quint64(idealThreadCount());
        std::array<Batch, 2> batches;
        for (Batch& batch : batches) {
            batch.samples.resize(batchSize);
            batch.arranged.resize(batchSize);
            batch.rects.resize(batchSize);
            batch.decodedWell.resize(batchSize);
        }
        const Batch* previous = nullptr;
        for (quint64 first = 0, k = 0; first < m_tileCount; first += batchSize, ++k) {
            Batch& current = batches[k % 2];
            current.first = first;
            current.tiles = int(std::min(batchSize, m_tileCount - first));
            bool previousPlaced = true;
            parallelFor(current.tiles + (previous ? 1 : 0), [&](int i) {
                if (i == current.tiles)
                    previousPlaced = placeBatch(*previous);
                else
                    decodeTile(file, current, first + quint64(i), std::size_t(i));
            });
            if (!previousPlaced)
                return;
            previous = &current;
        }
        if (previous)
            placeBatch(*previous);
    }

    DngFileStruct& m_file;
    PixelPlane& m_plane;
    const F m_color;
    const unsigned m_activeWidth, m_activeHeight, m_spp;
    const PixelFormat m_format;
    const ProgressDataIsolation m_range;
    ProgressHelper m_steps;
    std::size_t m_tileSamples = 0; ///< Samples of one tile.
    std::size_t m_tilePixels = 0;  ///< Values of one tile's pixels, C a pixel.
    quint64 m_tilesAcross = 0, m_tileCount = 0;
};

template <class S, class W, int C, class F>
void DngFileStruct::readFull(PixelPlane& plane, ProgressData* progress) {
    FullReading<S, W, C, F>(*this, plane, progress).run();
}

// Reduced size: one pixel from each block of two rows by two columns (of every H columns), the last sample of each
// colour standing; nothing is summed or interpolated.
template <class S, class W, int C, class F, int H>
class DngFileStruct::ReducedReading {
public:
    ReducedReading(DngFileStruct& file, PixelPlane& plane, ProgressData* progress)
        : m_file(file), m_plane(plane), m_color(file.CFAPattern), m_spp(file.samplesPerPixel),
          m_rawWidth(file.SensorWidth), m_activeWidth(unsigned(file.VisibleSize().width)), m_tileW(file.tileWidth),
          m_left(file.MarginLeft), m_format(plane.pixelFormat(ChannelFilter::Color)), m_outWidth(plane.width()),
          m_outHeight(plane.height()), m_range(progress), m_steps(progress) {
        if (file.DoubleWidth) {
            // The body works in stored pixels of two samples.
            m_spp = 2;
            m_rawWidth /= 2;
            m_activeWidth /= 2;
            m_tileW /= 2;
            m_left /= 2;
        }
        m_file.m_nextOffset = 0;
    }

    void run() {
        if (m_tileW != 0 && m_file.tileLength != 0)
            readTiles();
        else
            readStrips();
    }

private:
    // Sample k of the pixel in active column x, active row y, from where it is stored.
    void store(W* pixel, const S* samples, unsigned x, unsigned y, unsigned k) const {
        const unsigned c = m_color(x, y, static_cast<unsigned char>(k));
        if (c >= unsigned(C))
            return;
        const int black = m_file.deltaV(y) + m_file.deltaH(m_file.DoubleWidth ? 2 * std::size_t(x) : x);
        pixel[c] = storedSample<W>(widen(samples[k]) - black);
    }

    // `row` holds the stored row from its first column; x is the active column of `firstColumn`.
    void blockRow(W* pixel, const S* row, unsigned x, unsigned y, unsigned firstColumn) const {
        const S* first = row + std::size_t(firstColumn) * m_spp;
        store(pixel, first, x, y, 0);
        store(pixel, first + m_spp, x + 1, y, 0);
        if (m_spp >= 3)
            for (unsigned k = 1; k < m_spp; ++k) {
                store(pixel, first, x, y, k);
                store(pixel, first + m_spp, x + 1, y, k);
            }
    }

    void readTiles() {
        const DngFileStruct& f = m_file;
        const unsigned tileW = m_tileW, tileL = f.tileLength, spp = m_spp;
        const std::size_t count = chunkCount(tileW, tileL, spp);
        std::vector<S> decoded(count);
        std::vector<W> pixels(std::max<std::size_t>(std::size_t(tileL / 2) * (tileW / H) * C, C));
        m_steps.setEstimate(
            int(std::min<quint64>((f.SensorHeight / tileL + 1ull) * (m_rawWidth / tileW + 1ull), INT_MAX)));
        quint64 nextRow = 0;
        for (quint64 g = 0; g < f.SensorHeight; g += tileL) {
            const bool above = g + tileL <= f.MarginTop;
            const quint64 r0 = g <= f.MarginTop ? f.MarginTop - g : 0;
            const quint64 y0 = nextRow, y1 = std::min<quint64>(m_outHeight, y0 + (tileL - r0) / 2);
            if (!above)
                nextRow += (tileL - r0) / 2;
            const quint64 a = g + r0 - f.MarginTop;
            quint64 nextColumn = 0;
            for (quint64 n = 0; n < m_rawWidth; n += tileW) {
                if (!m_file.readChunk(decoded.data(), unsigned(count)))
                    return m_file.dataEndAt(unsigned(above ? 0 : std::min<quint64>(y0, unsigned(m_outHeight))));
                if (above || n + tileW <= m_left) {
                    m_steps.NextStep();
                    continue;
                }
                const quint64 c0 = n <= m_left ? m_left - n : 0;
                const quint64 x0 = nextColumn, x1 = std::min<quint64>(m_outWidth, x0 + (tileW - c0) / H);
                nextColumn += (tileW - c0) / H;
                const quint64 b = n + c0 - m_left;
                if (x1 > x0 && y1 > y0) {
                    const std::size_t width = std::size_t(x1 - x0);
                    for (std::size_t r = 0; r < y1 - y0; ++r)
                        for (std::size_t t = 0; t < width; ++t) {
                            W* pixel = pixels.data() + (r * width + t) * C;
                            std::fill_n(pixel, C, W{});
                            for (unsigned second = 0; second < 2; ++second) {
                                const S* row = decoded.data() + (r0 + 2 * r + second) * tileW * spp;
                                blockRow(pixel, row, unsigned(b + H * t), unsigned(a + 2 * r + second),
                                         unsigned(c0 + H * t));
                            }
                        }
                    setData(m_plane, IRect(int(x0), int(y0), int(x1), int(y1)), pixels.data(),
                            std::ptrdiff_t(width * C * sizeof(W)), m_format);
                }
                m_steps.NextStep();
            }
        }
    }

    // A staggered row: each pixel from the four stored columns of its block, counted from the active area's left
    // edge; the last pixel's may lie in the right margin.
    void staggeredRow(W* pixels, const S* stored, unsigned y) const {
        const unsigned storedColumns = m_rawWidth > m_left ? m_rawWidth - m_left : 0;
        for (int g = 0; g < m_outWidth; ++g) {
            W* pixel = pixels + std::size_t(g) * C;
            std::fill_n(pixel, C, W{});
            // Columns past the stored row store nothing.
            for (unsigned k = 0; k < m_spp; ++k)
                for (unsigned column = H * unsigned(g); column < H * unsigned(g) + 4 && column < storedColumns;
                     ++column)
                    store(pixel, stored + std::size_t(column) * m_spp, column, y, k);
        }
    }

    void readStrips() {
        const bool staggered = m_file.CFALayout == cfaLayoutStaggered;
        const std::size_t count = chunkCount(m_rawWidth, 1, m_spp);
        std::vector<S> decoded(count);
        std::vector<W> pixels(std::size_t(std::max(m_outWidth, 1)) * C);
        m_steps.setEstimate(m_outHeight);
        const S* stored = decoded.data() + std::size_t(m_left) * m_spp;
        for (unsigned row = 0; row < m_file.MarginTop; ++row)
            if (!m_file.readChunk(decoded.data(), unsigned(count)))
                return m_file.dataEndAt(0);
        for (int i = 0; i < m_outHeight; ++i) {
            const unsigned y = 2 * unsigned(i);
            if (!m_file.readChunk(decoded.data(), unsigned(count)))
                return m_file.dataEndAt(unsigned(i));
            if (staggered) {
                staggeredRow(pixels.data(), stored, y);
            } else {
                for (int g = 0; g < m_outWidth; ++g) {
                    W* pixel = pixels.data() + std::size_t(g) * C;
                    std::fill_n(pixel, C, W{});
                    blockRow(pixel, stored, H * unsigned(g), y, H * unsigned(g));
                }
            }
            const bool second = m_file.readChunk(decoded.data(), unsigned(count));
            if (second && !staggered)
                for (int g = 0; g < m_outWidth; ++g)
                    blockRow(pixels.data() + std::size_t(g) * C, stored, H * unsigned(g), y + 1, H * unsigned(g));
            if (second || staggered)
                setData(m_plane, IRect(0, i, m_outWidth, i + 1), pixels.data(),
                        std::ptrdiff_t(m_outWidth * C * sizeof(W)), m_format);
            if (!second)
                return m_file.dataEndAt(unsigned(i));
            m_steps.NextStep();
        }
    }

    DngFileStruct& m_file;
    PixelPlane& m_plane;
    const F m_color;
    unsigned m_spp, m_rawWidth, m_activeWidth, m_tileW, m_left; ///< In stored pixels of two samples for DoubleWidth.
    const PixelFormat m_format;
    const int m_outWidth, m_outHeight;
    const ProgressDataIsolation m_range;
    ProgressHelper m_steps;
};

template <class S, class W, int C, class F, int H>
void DngFileStruct::readReduced(PixelPlane& plane, ProgressData* progress) {
    ReducedReading<S, W, C, F, H>(*this, plane, progress).run();
}

namespace {

/// The pattern that a lookup reads must be there, and name only the plane's colours.
template <class F>
void checkLookup(const QByteArray& pattern, int colors) {
    if constexpr (std::is_same_v<F, SensorColor3> || std::is_same_v<F, SensorColor4>)
        return;
    const qsizetype needed = std::is_same_v<F, SensorColor6x6> ? 36 : 16;
    require(pattern.size() >= needed, ErrorText::DamagedFile);
    for (qsizetype i = 0; i < needed; ++i)
        require(uchar(pattern[i]) < colors, ErrorText::DamagedFile);
}

} // namespace

template <class S, int C, class F, int H>
void DngFileStruct::run(bool reduced, PixelPlane& plane, ProgressData* progress) {
    if (reduced)
        readReduced<S, Working<S>, C, F, H>(plane, progress);
    else
        readFull<S, Working<S>, C, F>(plane, progress);
}

template <int C, class F, int H>
void DngFileStruct::choose(bool reduced, PixelPlane& plane, ProgressData* progress) {
    const ChannelSet colors = FourColor ? ChannelSet{Channel::Green, Channel::Cyan, Channel::Magenta, Channel::Yellow}
                              : noColorMatrix ? ChannelSet{Channel::Gray}
                                              : ChannelSet{Channel::Red, Channel::Green, Channel::Blue};
    // The pixels that the lookup fills must be those of the plane, or a sample would land outside its pixel.
    require(colors.count() == C, ErrorText::DamagedFile);
    checkLookup<F>(CFAPattern, C);

    ISize size = VisibleSize();
    if (reduced) {
        // Every whole tile gives its own share of columns and rows; what is left over, what its size gives.
        const unsigned activeWidth = unsigned(size.width) / (DoubleWidth ? 2 : 1);
        const unsigned tileW = tileWidth / (DoubleWidth ? 2 : 1), activeHeight = unsigned(size.height);
        const unsigned width =
            tileW ? (tileW / H) * (activeWidth / tileW) + (activeWidth % tileW) / H : activeWidth / H;
        const unsigned height = tileLength % 2
                                    ? (tileLength / 2) * (activeHeight / tileLength) + (activeHeight % tileLength) / 2
                                    : activeHeight / 2;
        // An active area too small for one block gives a plane with no rows or columns.
        size = ISize(int(width), int(height));
    }
    ChannelSet channels = colors;
    channels.add(Channel::Alpha);
    PixelPlane fresh(channels, floats() ? ChannelType::Float : ChannelType::UInt16, size);
    plane.swap(fresh);

    if (floats()) {
        if (BitsPerSample == 32)
            run<float, C, F, H>(reduced, plane, progress);
        else if (BitsPerSample == 24)
            run<float24, C, F, H>(reduced, plane, progress);
        else if (BitsPerSample == 16)
            run<float16, C, F, H>(reduced, plane, progress);
        else
            require(false, "Unsupported bit depth!");
    } else if (BitsPerSample <= 8) {
        // The lossy, deflate and PackBits codecs deliver bytes only.
        run<uchar, C, F, H>(reduced, plane, progress);
    } else {
        run<quint16, C, F, H>(reduced, plane, progress);
    }
}

void DngFileStruct::decode(bool reduced, PixelPlane& plane, ProgressData* progress) {
    rowsWithData = std::numeric_limits<unsigned>::max();
    chooseReading(reduced, plane, progress);
    rowsWithData = std::min(rowsWithData, unsigned(plane.height()));
    // Some codings fill what the file lacks and say nothing of it; the stated sizes of the data tell.
    if (chunksCutShort())
        PictureCutShort = true;
}

void DngFileStruct::chooseReading(bool reduced, PixelPlane& plane, ProgressData* progress) {
    const bool layout2 = CFALayout == cfaLayoutStaggered;
    if (samplesPerPixel == 2 && layout2)
        choose<3, SensorColor2, 4>(reduced, plane, progress);
    else if (samplesPerPixel == 2)
        choose<3, SensorColor, 2>(reduced, plane, progress);
    else if (samplesPerPixel == 3)
        choose<3, SensorColor3, 2>(reduced, plane, progress);
    else if (samplesPerPixel == 4)
        choose<4, SensorColor4, 2>(reduced, plane, progress);
    else if (FourColor)
        choose<4, SensorColor, 2>(reduced, plane, progress);
    else if (CFA6x6)
        choose<3, SensorColor6x6, 2>(reduced, plane, progress);
    else if (DoubleWidth && !reduced)
        choose<3, SensorColorEXR, 2>(reduced, plane, progress);
    else if (noColorMatrix)
        choose<1, SensorColor3, 2>(reduced, plane, progress);
    else if (layout2)
        choose<3, SensorColor2, 4>(reduced, plane, progress);
    else
        choose<3, SensorColor, 2>(reduced, plane, progress);
}

void DngFileStruct::ReadImage(PixelPlane& plane, ProgressData* progress) {
    decode(false, plane, progress);
}

void DngFileStruct::ReadReducedImage(PixelPlane& plane, ProgressData* progress) {
    decode(true, plane, progress);
}

} // namespace Nirax::Document::FileFormat
