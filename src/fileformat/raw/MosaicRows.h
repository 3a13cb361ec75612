// The loop that puts a camera's decoded rows into a mosaic plane, written once for every pattern lookup, and the
// cursor that walks a raw image stored in strips or tiles. Both borrow what they are given and serve one thread.
#pragma once

#include "fileformat/BaseReadWrite.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/raw/CameraSensor.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Nirax::Document::FileFormat {

/// A row of the cells of 2 x 2 sites that a half-size reading makes into pixels, from the cells' two rows of sensor
/// samples: the colours of the two sites that are not green (each at most 2) and the mean of the two greens. Where the
/// cell starts with green, its other green is the last site of the second row.
struct HalfSizeCells {
    /// The cells whose first row is visible row `top`.
    template <class Lookup>
    HalfSizeCells(const Lookup& color, unsigned top)
        : greenFirst(color(0u, top) == 1), colorA(std::min<unsigned>(greenFirst ? color(1u, top) : color(0u, top), 2)),
          colorB(std::min<unsigned>(greenFirst ? color(0u, top + 1) : color(1u, top + 1), 2)) {}

    /// Of the cell whose first site is column `s` of the rows.
    quint16 green(const quint16* first, const quint16* second, unsigned s) const {
        return quint16(greenFirst ? (unsigned(first[s]) + second[s + 1]) / 2
                                  : (unsigned(first[s + 1]) + second[s]) / 2);
    }
    quint16 sampleA(const quint16* first, unsigned s) const { return greenFirst ? first[s + 1] : first[s]; }
    quint16 sampleB(const quint16* second, unsigned s) const { return greenFirst ? second[s] : second[s + 1]; }

    bool greenFirst;
    unsigned colorA, colorB;
};

/// Receives the rows of the whole sensor, margins included, in any order, and writes the visible part: each sample in
/// the channel of its colour (the others stay 0), into a plane of MosaicChannels() of 16-bit or float samples. It
/// counts every integer sample in the sensor's Histograms. With a factor of 2, 4 or 8 it keeps every factor-th site
/// in each direction, block by block, so that a reduced pixel ends with the last sample of each colour seen in its
/// block: for a 2 x 2 pattern that is a whole pixel, and the result needs no demosaicing.
///
/// Coordinates given to the lookup are those of the visible picture (after MovingMosaic, the pattern starts there).
template <class Sample>
class MosaicWriter {
public:
    MosaicWriter(PixelPlane& mosaic, CameraSensor& sensor, int factor = 1);

    /// One row of the sensor: `samples` holds SensorWidth x samplesPerPixel values, or fewer at the end of the data.
    template <class Lookup>
    void putRow(unsigned sensorRow, std::span<const Sample> samples, const Lookup& color, unsigned samplesPerPixel = 1);

    /// The visible pixels of a row: `samples` starts at the first visible column.
    template <class Lookup>
    void putVisibleRow(unsigned visibleRow, std::span<const Sample> samples, const Lookup& color,
                       unsigned samplesPerPixel = 1);

    enum class Black {
        FromFile, ///< BlackLevel stays as the metadata pass left it; missing entries count as 0
        Estimate, ///< a file without black levels: BlackLevel is estimated from the histograms
    };

    /// Writes what is pending; rows never delivered stay black. Then, for integer samples, sets AutoNeutral.
    void finish(Black black = Black::FromFile);
    /// Puts the rows written so far into the plane, as a read that fails or is stopped leaves them.
    void keepWritten() { m_rows.flushWritten(); }

    ISize size() const { return m_size; }

private:
    Sample* outputRow(int y) { return reinterpret_cast<Sample*>(m_rows.row(y)); }

    CameraSensor& m_sensor;
    RowWriter m_rows;
    ISize m_size;
    ISize m_visible;
    int m_factor;
    int m_colors;
    std::vector<quint64> m_counts; ///< samples of each colour
};

template <class Sample>
template <class Lookup>
void MosaicWriter<Sample>::putRow(unsigned sensorRow, std::span<const Sample> samples, const Lookup& color,
                                  unsigned samplesPerPixel) {
    if (sensorRow < m_sensor.MarginTop || sensorRow - m_sensor.MarginTop >= unsigned(m_visible.height))
        return;
    const std::size_t skip = std::size_t(m_sensor.MarginLeft) * samplesPerPixel;
    if (samples.size() > skip)
        putVisibleRow(sensorRow - m_sensor.MarginTop, samples.subspan(skip), color, samplesPerPixel);
}

template <class Sample>
template <class Lookup>
void MosaicWriter<Sample>::putVisibleRow(unsigned visibleRow, std::span<const Sample> samples, const Lookup& color,
                                         unsigned samplesPerPixel) {
    if (visibleRow >= unsigned(m_visible.height) || samplesPerPixel == 0)
        return;
    Sample* row = outputRow(int(visibleRow) / m_factor);
    const unsigned columns = unsigned(std::min<std::size_t>(samples.size() / samplesPerPixel, m_visible.width));
    const Sample* in = samples.data();
    for (unsigned x = 0; x < columns; ++x) {
        Sample* pixel = row + std::size_t(x / unsigned(m_factor)) * unsigned(m_colors);
        for (unsigned s = 0; s < samplesPerPixel; ++s) {
            const Sample value = *in++;
            const unsigned c = color(x, visibleRow, static_cast<unsigned char>(s));
            if (c >= unsigned(m_colors)) [[unlikely]]
                continue;
            pixel[c] = value;
            ++m_counts[c];
            if constexpr (std::is_integral_v<Sample>)
                ++m_sensor.Histograms[c][value];
        }
    }
}

extern template class MosaicWriter<quint16>;
extern template class MosaicWriter<float>;

/// Walks rows stored in pieces (strips, or the rows of a row of tiles): moves the reader to each piece and resets the
/// codec when its first row comes. Offsets and byte counts come from the file and are checked against its size.
class StripCursor {
public:
    /// `rowsPerPiece` 0 means one piece for all rows.
    StripCursor(BaseReadWrite& io, std::vector<quint64> offsets, std::vector<quint64> byteCounts,
                unsigned rowsPerPiece);

    /// Prepares the reader for row y. False when the piece of that row is missing from the file (its rows stay black).
    bool beginRow(unsigned y);

    std::size_t pieces() const { return m_offsets.size(); }

private:
    BaseReadWrite& m_io;
    std::vector<quint64> m_offsets;
    std::vector<quint64> m_byteCounts;
    unsigned m_rowsPerPiece;
    std::ptrdiff_t m_current = -1;
    bool m_present = false;
};

} // namespace Nirax::Document::FileFormat
