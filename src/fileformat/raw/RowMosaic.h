// The image pass of the raw readers that deliver their mosaic one row at a time: the plane with one colour a site,
// the per-colour histograms it counts, the estimates drawn from them at the end, and the walk over a raw image stored
// in strips at a list of offsets. One reader, one thread.
#pragma once

#include "datastorage/planes/PixelFormat.h"
#include "fileformat/BaseReadWrite.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/MosaicRows.h"

#include <vector>

namespace Nirax::Document::FileFormat {

/// A plane of Red, Green, Blue and, unless left out, Alpha 16-bit samples, filled row by row: each site holds its
/// sample in the channel of its colour (codes above 2 go to Blue) and 0 in the others; Alpha stays 0. Every sample
/// placed is counted in the sensor's three Histograms. Progress runs in one nested range of `steps` rows; a mosaic
/// that counted fewer marks the sensor's picture as cut short.
class RowMosaic {
public:
    RowMosaic(PixelPlane& plane, CameraSensor& sensor, ISize size, ProgressData* progress, int steps,
              bool alpha = true);
    ~RowMosaic();
    RowMosaic(const RowMosaic&) = delete;
    RowMosaic& operator=(const RowMosaic&) = delete;

    int width() const { return m_size.width; }
    int height() const { return m_size.height; }

    /// Starts a new output row with every colour 0.
    void clear();
    /// Starts from what row y of the plane already holds.
    void load(int y);
    void set(unsigned x, unsigned colour, quint16 value) {
        colour = std::min(colour, 2u);
        std::fill_n(&m_row[std::size_t(x) * 3], 3, quint16(0));
        m_row[std::size_t(x) * 3 + colour] = value;
        ++m_sensor.Histograms[colour][value];
    }
    /// Sets one colour of pixel x, leaving its others, and counts the value.
    void add(unsigned x, unsigned colour, quint16 value) {
        colour = std::min(colour, 2u);
        m_row[std::size_t(x) * 3 + colour] = value;
        ++m_sensor.Histograms[colour][value];
    }
    /// Writes the output row at row y and, with `step`, counts one step: throws "Canceled by user" once a stop is
    /// asked for.
    void write(int y, bool step = true);

    /// Black levels, when the file gave none, from `sites` samples (a quarter red, half green, a quarter blue), then
    /// the automatic neutral.
    void finish(quint64 sites);

private:
    PixelPlane& m_plane;
    CameraSensor& m_sensor;
    ISize m_size;
    DataStorage::PixelFormat m_format;
    std::vector<quint16> m_row;
    DataStorage::ProgressDataIsolation m_range;
    ProgressHelper m_steps;
    int m_stepsLeft;
};

/// Raw rows stored in strips: a row read first moves to the next strip when the one before has given `rowsPerStrip`
/// rows; with a count of 0, only the first row moves, to the first strip, and every later row follows it there. A
/// strip that the list lacks, or that starts beyond the data, fails the row.
struct StripWalk {
    std::vector<quint64> offsets;
    unsigned rowsPerStrip = 0;
    std::size_t next = 0; ///< the strip to move to
    unsigned row = 0;     ///< rows read from the current strip

    /// Ready for the first row of the first strip.
    void rewind() {
        next = 0;
        row = rowsPerStrip;
    }
    /// Decodes `count` samples of the next stored row through the reader's codec; false when fewer came.
    bool read(BaseReadWrite& io, quint16* samples, unsigned count);
};

/// The plain layout: stored rows of SensorWidth samples, MarginTop of them above the picture and MarginLeft samples
/// of each left of it. A row that cannot be read ends the pass (what was read stays); one in the top margin skips the
/// estimates too.
template <class Lookup>
void readPlainRows(BaseReadWrite& io, StripWalk& strips, CameraSensor& sensor, PixelPlane& plane, ISize size,
                   const Lookup& color, ProgressData* progress) {
    RowMosaic mosaic(plane, sensor, size, progress, size.height);
    std::vector<quint16> raw(sensor.SensorWidth);
    for (unsigned row = 0; row < sensor.MarginTop; ++row)
        if (!strips.read(io, raw.data(), sensor.SensorWidth))
            return;
    const unsigned columns = std::min<unsigned>(unsigned(size.width), sensor.SensorWidth - sensor.MarginLeft);
    for (int y = 0; y < size.height; ++y) {
        if (!strips.read(io, raw.data(), sensor.SensorWidth))
            break;
        mosaic.clear();
        for (unsigned x = 0; x < columns; ++x)
            mosaic.set(x, color(x, unsigned(y)), raw[sensor.MarginLeft + x]);
        mosaic.write(y);
    }
    mosaic.finish(quint64(size.width) * unsigned(size.height));
}

/// The plain layout at half size: each cell of 2 x 2 sites becomes one pixel of its two other colours and the mean of
/// its two greens, each value counted once in the histogram of its colour. The last row or column of an odd size is
/// not used; the estimates take the shares of the whole picture, as the full read does.
template <class Lookup>
void readPlainCells(BaseReadWrite& io, StripWalk& strips, CameraSensor& sensor, PixelPlane& plane, ISize size,
                    const Lookup& color, ProgressData* progress) {
    const unsigned columns = std::min<unsigned>(unsigned(size.width), sensor.SensorWidth - sensor.MarginLeft) / 2;
    // Its pixels hold every colour: a picture of its colours alone.
    RowMosaic mosaic(plane, sensor, ISize(size.width / 2, size.height / 2), progress, size.height / 2, false);
    std::vector<quint16> first(sensor.SensorWidth), second(sensor.SensorWidth);
    for (unsigned row = 0; row < sensor.MarginTop; ++row)
        if (!strips.read(io, first.data(), sensor.SensorWidth))
            return;
    for (int y = 0; y < mosaic.height(); ++y) {
        if (!strips.read(io, first.data(), sensor.SensorWidth) || !strips.read(io, second.data(), sensor.SensorWidth))
            break;
        const HalfSizeCells cells(color, unsigned(2 * y));
        mosaic.clear();
        for (unsigned x = 0; x < columns; ++x) {
            const unsigned s = sensor.MarginLeft + 2 * x;
            mosaic.add(x, 1, cells.green(first.data(), second.data(), s));
            mosaic.add(x, cells.colorA, cells.sampleA(first.data(), s));
            mosaic.add(x, cells.colorB, cells.sampleB(second.data(), s));
        }
        mosaic.write(y);
    }
    mosaic.finish(quint64(size.width) * unsigned(size.height));
}

} // namespace Nirax::Document::FileFormat
