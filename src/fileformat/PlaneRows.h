// A plane seen as rows of interleaved pixels, the way files hold it. Rows pass through a band of one tile's height, so
// that a tile is opened once and not for each of its rows. These borrow their planes and serve one thread.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "datastorage/tiles/TileGrid.h"
#include "datastorage/transfer/ChannelTransfer.h"
#include "fileformat/FileFormatError.h"
#include "fileformat/FormatTypes.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Nirax::Document::FileFormat {

using DataStorage::PixelFormat;

/// The largest power of two from `largest` down to 2 that leaves either side at least `side` long; else 1.
int reductionFactor(const ISize& size, unsigned side, int largest = 8);
/// A side that no picture reaches: asked for, a picture is decoded at its own size.
constexpr unsigned ownSize = std::numeric_limits<unsigned>::max();

/// The size that every `factor`-th pixel of every `factor`-th row makes.
ISize reducedSize(const ISize& size, int factor);

/// Fills the Alpha channel, if there is one, with full opacity.
void makeOpaque(PixelPlane& plane);

/// Turns colours stored multiplied by their opacity into straight ones: each is divided by Alpha, rounding, and
/// limited to full scale. Where Alpha is zero the colour is too.
void unpremultiply(PixelPlane& plane);

/// Gives each colour sample the value of `change(colour, opacity, channel)`, called with the samples' own type, a
/// band of tiles at a time. A band that is opaque throughout keeps its colours. Nothing without Alpha.
template <class Change>
void changeColorsByOpacity(PixelPlane& plane, Change&& change) {
    using namespace DataStorage;
    const DataChannel* alpha = plane.channelReadOnly(Channel::Alpha);
    if (!alpha)
        return;
    withSampleType(alpha->type(), [&]<class T>(T) {
        const int width = plane.width();
        std::vector<T> opacities(std::size_t(width) * tileSide), colors(opacities.size());
        const auto stride = std::ptrdiff_t(width * sizeof(T));
        for (int top = 0; top < plane.height(); top += tileSide) {
            const IRect band(0, top, width, std::min(top + tileSide, plane.height()));
            const auto count = std::ptrdiff_t(band.area());
            getData(*alpha, band, opacities.data(), stride);
            if (std::all_of(opacities.begin(), opacities.begin() + count, [](T a) { return a == fullScale<T>; }))
                continue;
            for (const Channel channel : plane.channelSet(ChannelFilter::Color)) {
                getData(*plane.channelReadOnly(channel), band, colors.data(), stride);
                for (std::ptrdiff_t i = 0; i < count; ++i)
                    colors[std::size_t(i)] = change(colors[std::size_t(i)], opacities[std::size_t(i)], channel);
                setData(*plane.channelReadWrite(channel), band, colors.data(), stride);
            }
        }
    });
}

/// The memory of some neighbouring rows.
class RowBand {
public:
    const PixelFormat& format() const { return m_format; }
    std::size_t rowBytes() const { return m_rowBytes; }

protected:
    RowBand(const ISize& size, const PixelFormat& format);

    int bandOf(int y) const { return y / m_rows; }
    bool holds(int y) const { return y >= m_area.top && y < m_area.bottom; }
    void moveTo(int y);
    uchar* address(int y) { return m_bytes.data() + std::size_t(y - m_area.top) * m_rowBytes; }

    ISize m_size;
    PixelFormat m_format;
    std::size_t m_rowBytes;
    int m_rows;
    IRect m_area{};
    std::vector<uchar> m_bytes;
};

/// Rows may be asked for in any order, and are cheapest in turn, up or down.
class RowReader : public RowBand {
public:
    RowReader(const PixelPlane& plane, const PixelFormat& format) : RowBand(plane.size(), format), m_plane(&plane) {}

    /// Valid until the next call.
    const uchar* row(int y);

private:
    const PixelPlane* m_plane;
};

/// Pixels may be written in any number of visits to their row, and then flush() called. Pixels of a band that
/// nobody writes become 0, unless the caller writes every pixel of every band that it visits. flushWritten() puts
/// only the rows visited into the plane, for a writer that stops halfway through a band.
class RowWriter : public RowBand {
public:
    enum class Coverage { Partial, WholeBands };

    RowWriter(PixelPlane& plane, const PixelFormat& format, Coverage coverage = Coverage::Partial);

    PixelPlane& plane() const { return *m_plane; }

    /// Holds what earlier visits wrote. Valid until the next call.
    uchar* row(int y);
    void flush();
    /// Like flush(), but the rows of the band that no visit reached keep what the plane holds.
    void flushWritten();

private:
    PixelPlane* m_plane;
    Coverage m_coverage;
    std::vector<bool> m_visited;     ///< For each band.
    std::vector<bool> m_rowsVisited; ///< For each row of the current band.
};

/// The planes that one pass over a file fills: the picture, a reduced one, or both.
class DecodeTargets {
public:
    struct Request {
        PixelPlane* plane;
        int factor;
    };
    using Requests = std::initializer_list<Request>;

    struct Target {
        RowWriter rows;
        int factor;
        ISize size;
    };

    /// Replaces each plane by a new one with the channels of `format`, and with Alpha in any case.
    DecodeTargets(Requests requests, const ISize& size, const PixelFormat& format);

    auto begin() { return m_targets.begin(); }
    auto end() { return m_targets.end(); }

    /// The first target, which is the finest.
    Target& front() { return m_targets.front(); }

    /// How many rows of the picture, from the first on, it takes to fill them all.
    int rowsNeeded() const;

    /// Puts the rows written so far into the planes, as a read that fails leaves them.
    void keepWritten();
    /// Ends the writing. Where the rows carried no Alpha, the planes become opaque.
    void finish();

private:
    std::vector<Target> m_targets;
};

/// Runs `write`, which puts decoded rows into planes through row writers. Where it fails or is stopped, `keep` first
/// puts the rows written so far into the planes (RowWriter::flushWritten, DecodeTargets::keepWritten), so that a
/// failed read leaves them as read and the rest as it was; the failure then goes on to the caller.
template <class Write, class Keep>
void keepingWrittenRows(Write&& write, Keep&& keep) {
    try {
        write();
    } catch (const FileFormatError&) {
        keep();
        throw;
    }
}

} // namespace Nirax::Document::FileFormat
