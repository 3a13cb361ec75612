// What the demosaicing steps share: rows of a plane as interleaved float pixels, a ring of such rows with border
// columns on both sides that advances without copying, and the edge weight of the directional interpolations. They
// serve the one thread that develops a file.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "fileformat/FormatTypes.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/ProgressHelper.h"

#include <array>
#include <cstring>
#include <vector>

namespace Nirax::Document::FileFormat::Demosaicing {

using Triple = std::array<float, 3>;
using Quad = std::array<float, 4>;

/// Fills the two border columns on each side of a row of `width` entries with the columns one pattern period
/// inward, so that a sensor pattern repeating every `period` columns carries on across the edges.
template <int period, class T>
void repeatColumns(T* row, int width) {
    row[-2] = row[period - 2];
    row[-1] = row[period - 1];
    row[width] = row[width - period];
    row[width + 1] = row[width - period + 1];
}

/// Rows of `count` entries of T, each with `border` extra entries before column 0 and after the last column. Row y
/// of the picture lives in slot y mod rows, so a window over the picture moves by counting, not by copying.
template <class T>
class RowRing {
public:
    RowRing(int rows, int width, int border)
        : m_rows(rows), m_stride(width + 2 * border), m_border(border), m_entries(std::size_t(rows) * m_stride) {}

    /// Column 0 of row y; columns -border to width + border - 1 are valid.
    T* operator[](int y) {
        const int slot = ((y % m_rows) + m_rows) % m_rows;
        return m_entries.data() + std::size_t(slot) * m_stride + m_border;
    }
    void copyRow(int to, int from) {
        if (to != from)
            std::copy_n((*this)[from] - m_border, m_stride, (*this)[to] - m_border);
    }

private:
    int m_rows;
    std::size_t m_stride;
    int m_border;
    std::vector<T> m_entries;
};

/// Reads and writes whole rows of a plane's colour channels as interleaved floats, through bands of a tile's
/// height, so that each tile is opened once a band and not once a row. Reading ahead of the rows written makes it
/// safe in place. Call finish() once the last row is written, or write the rows within writing().
class PlaneRowAccess {
public:
    PlaneRowAccess(PixelPlane& plane, const ChannelSet& channels) : PlaneRowAccess(plane, plane, channels) {}
    /// Reads from one plane and writes into another of the same size. With WholeBands, the caller writes every row of
    /// each band of a tile's height that it writes in.
    PlaneRowAccess(const PixelPlane& source, PixelPlane& target, const ChannelSet& channels,
                   RowWriter::Coverage coverage = RowWriter::Coverage::Partial)
        : m_height(source.height()), m_reader(source, PixelFormat(channels, ChannelType::Float)),
          m_writer(target, PixelFormat(channels, ChannelType::Float), coverage) {}

    /// A row outside the plane leaves the buffer as it was.
    template <class T>
    void read(int y, T* row) {
        if (y >= 0 && y < m_height)
            std::memcpy(static_cast<void*>(row), m_reader.row(y), m_reader.rowBytes());
    }
    template <class T>
    void write(int y, const T* row) {
        std::memcpy(m_writer.row(y), static_cast<const void*>(row), m_writer.rowBytes());
    }
    void finish() { m_writer.flush(); }
    /// Calls `writeRows` and then finish(). Should it throw, as a stop does, the rows that it wrote until then reach
    /// the plane all the same, and every other row keeps what it held.
    template <class Rows>
    void writing(Rows&& writeRows) {
        try {
            writeRows();
        } catch (...) {
            m_writer.flushWritten();
            throw;
        }
        finish();
    }

private:
    using PixelFormat = DataStorage::PixelFormat;

    int m_height;
    RowReader m_reader;
    RowWriter m_writer;
};

inline ChannelSet rgbChannels() {
    return DataStorage::ChannelSet::standardChannels(ColorSpace::RGB, false);
}

/// 1 / (1 + 127.5 (|a - b| + g)): the bracket in double, rounded to float, the reciprocal in float.
inline float edgeWeight(float a, float b, float g) {
    const float difference = std::abs(a - b);
    const double bracket = (double(difference) + double(g)) * 255.0 * 0.5 + 1.0;
    return 1.0f / float(bracket);
}

/// Values that are not above 0 (NaN included) become 0.
inline float positive(float value) {
    return value > 0 ? value : 0.0f;
}

/// The channel of a colour code: red 0, green 1, and every code above as blue.
inline int channelOf(unsigned char code) {
    return code < 2 ? code : 2;
}

/// The channel of the other of red and blue, for a colour code: 2 - code, and blue for codes above 2.
inline int otherOf(unsigned char code) {
    return code <= 2 ? 2 - code : 2;
}

/// One progress step for each output row, in a range of its own.
class RowProgress {
public:
    RowProgress(ProgressData* progress, int rows) : m_range(progress), m_steps(progress) { m_steps.setEstimate(rows); }
    /// Throws "Canceled by user" once the stop flag is set.
    void nextRow() { m_steps.NextStep(); }

private:
    DataStorage::ProgressDataIsolation m_range;
    ProgressHelper m_steps;
};

/// Bayer demosaicing in bands of `bandRows` rows (a multiple of 64) on all cores, each band with enough rows of its
/// neighbours that it comes out as the single pass would make it; 0 makes that single pass. The samples are white
/// balanced as they are read.
void bayerInBands(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress, int bandRows,
                  const Balance& balance = {});

} // namespace Nirax::Document::FileFormat::Demosaicing
