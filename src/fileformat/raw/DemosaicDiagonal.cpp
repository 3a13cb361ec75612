// Demosaicing of sensors whose sites lie on a diagonal lattice, stored two physical lines a row: even columns come
// from one line, odd columns from the next. For each diagonal axis a complete set of colour differences is built;
// the axis along which they vary less over a lattice neighbourhood gives the colours. In place, one pass, three rows
// read ahead of the row written.
#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/DemosaicRows.h"
#include "fileformat/raw/SensorColor.h"

namespace Nirax::Document::FileFormat {

using namespace Demosaicing;

namespace {

constexpr int G = 1;

enum Axis { A, B }; // north-west to south-east, north-east to south-west

class DiagonalDemosaic {
public:
    DiagonalDemosaic(PixelPlane& plane, const QByteArray& pattern)
        : m_rows(plane, rgbChannels()), m_color(pattern), m_width(plane.width()), m_height(plane.height()),
          m_greenEven(pattern[0] == G),
          m_raw(4, m_width, 2), m_vectors{RowRing<Triple>(4, m_width, 2), RowRing<Triple>(4, m_width, 2)},
          m_maps{RowRing<float>(3, m_width, 2), RowRing<float>(3, m_width, 2)}, m_output(1, m_width, 2) {}

    void run(ProgressData* progress);

private:
    unsigned char code(int x, int y) const { return m_color(unsigned(x), unsigned(y)); }
    bool isGreen(int x) const { return ((x & 1) == 0) == m_greenEven; }
    // Rows of a site's upper and lower diagonal neighbours.
    static int up(int x, int y) { return (x & 1) == 0 ? y - 1 : y; }
    static int down(int x, int y) { return (x & 1) == 0 ? y : y + 1; }

    float rawGreen(int x, int y) { return m_raw[y][x][G]; }
    float value(int x, int y) { return m_raw[y][x][channelOf(code(x, y))]; }
    Triple& vec(Axis d, int x, int y) { return m_vectors[d][y][x]; }

    /// The four border columns of a row, copied with the same colour phase. An odd width takes its right border
    /// from four columns inward, where colour and lattice row match.
    template <class T>
    void borders(T* row) const {
        const bool odd = (m_width & 1) != 0;
        if (m_greenEven) {
            row[-2] = row[0];
            row[-1] = row[3];
            row[m_width] = odd ? row[m_width - 4] : row[m_width - 2];
            row[m_width + 1] = row[m_width - 3];
        } else {
            row[-2] = row[2];
            row[-1] = row[1];
            row[m_width] = row[m_width - 4];
            row[m_width + 1] = odd ? row[m_width - 3] : row[m_width - 1];
        }
    }

    void readRow(int y) {
        m_rows.read(y, m_raw[y]);
        borders(m_raw[y]);
    }
    void greenDifferences(int y);
    void greenSites(int y);
    void otherColors(int y);
    void variation(int y);
    void chooseAndWrite(int y);

    PlaneRowAccess m_rows;
    SensorColor2 m_color;
    int m_width, m_height;
    bool m_greenEven;
    RowRing<Triple> m_raw;
    std::array<RowRing<Triple>, 2> m_vectors;
    std::array<RowRing<float>, 2> m_maps;
    RowRing<Triple> m_output;
};

// Pass 1.
void DiagonalDemosaic::greenDifferences(int y) {
    for (int x = 0; x < m_width; ++x) {
        vec(A, x, y) = {};
        vec(B, x, y) = {};
        if (isGreen(x))
            continue;
        const float v = value(x, y);
        const int u = up(x, y), d = down(x, y);
        if (y == 0 && u < 0) {
            // The first row has no neighbours above: both axes take the two beside it.
            const float both = v - (rawGreen(x - 1, 0) + rawGreen(x + 1, 0)) * 0.5f;
            vec(A, x, y)[G] = both;
            vec(B, x, y)[G] = both;
            continue;
        }
        vec(A, x, y)[G] = v - (rawGreen(x - 1, u) + rawGreen(x + 1, d)) * 0.5f;
        vec(B, x, y)[G] = v - (rawGreen(x + 1, u) + rawGreen(x - 1, d)) * 0.5f;
    }
    borders(m_vectors[A][y]);
    borders(m_vectors[B][y]);
}

// Pass 2.
void DiagonalDemosaic::greenSites(int y) {
    for (int x = 0; x < m_width; ++x) {
        if (!isGreen(x))
            continue;
        const bool even = (x & 1) == 0;
        const int u = up(x, y), d = down(x, y);
        // The neighbours in this stored row: SE and SW for even x, NW and NE for odd x.
        const int sameA = channelOf(even ? code(x + 1, d) : code(x - 1, u));
        const int sameB = channelOf(even ? code(x - 1, d) : code(x + 1, u));
        for (const Axis axis : {A, B}) {
            Triple& out = vec(axis, x, y);
            if (y == 0 && u < 0) {
                out[std::size_t(sameA)] = -vec(axis, x + 1, d)[G];
                out[std::size_t(sameB)] = -vec(axis, x - 1, d)[G];
            } else {
                out[std::size_t(sameA)] = -(vec(axis, x - 1, u)[G] + vec(axis, x + 1, d)[G]) * 0.5f;
                out[std::size_t(sameB)] = -(vec(axis, x + 1, u)[G] + vec(axis, x - 1, d)[G]) * 0.5f;
            }
        }
    }
    // All four columns again: the greens among them are complete only now, and the row above reads them before
    // its last pass.
    borders(m_vectors[A][y]);
    borders(m_vectors[B][y]);
}

// Pass 3.
void DiagonalDemosaic::otherColors(int y) {
    for (int x = 0; x < m_width; ++x) {
        if (isGreen(x))
            continue;
        const std::size_t ca = std::size_t(channelOf(code(x, y)));
        const std::size_t cb = std::size_t(channelOf(code(x + 2, y)));
        const int u = up(x, y), d = down(x, y);
        const bool firstRow = y == 0 && u < 0;
        for (const Axis axis : {A, B}) {
            // Lower and upper neighbour along the axis.
            int px, py, qx, qy;
            if (firstRow) {
                px = axis == A ? x + 1 : x - 1, py = 0;
                qx = axis == A ? x - 1 : x + 1, qy = 0;
            } else if (axis == A) {
                px = x + 1, py = d, qx = x - 1, qy = u;
            } else {
                px = x - 1, py = d, qx = x + 1, qy = u;
            }
            const Triple& p = vec(axis, px, py);
            const Triple& q = vec(axis, qx, qy);
            Triple& out = vec(axis, x, y);
            out[ca] = 0;
            out[cb] = (((p[cb] - p[ca]) + q[cb]) - q[ca]) * 0.5f;
        }
    }
    borders(m_vectors[A][y]);
    borders(m_vectors[B][y]);
}

// Pass 4.
void DiagonalDemosaic::variation(int y) {
    for (const Axis axis : {A, B}) {
        float* map = m_maps[axis][y];
        map[-2] = 0;
        map[m_width + 1] = 0;
        for (int x = -1; x <= m_width; ++x) {
            const int u = up(x, y), d = down(x, y);
            const Triple& p = axis == A ? vec(axis, x - 1, u) : vec(axis, x + 1, u);
            const Triple& q = axis == A ? vec(axis, x + 1, d) : vec(axis, x - 1, d);
            map[x] = (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1])) + std::abs(p[2] - q[2]);
        }
    }
}

// Pass 5.
void DiagonalDemosaic::chooseAndWrite(int y) {
    Triple* out = m_output[0];
    for (int x = 0; x < m_width; ++x) {
        float sums[2];
        for (const Axis axis : {A, B}) {
            RowRing<float>& h = m_maps[axis];
            const float* row = h[y];
            const float* lattice = h[(x & 1) == 0 ? y - 1 : y + 1];
            const float m =
                (((((h[y + 1][x] + h[y - 1][x]) + row[x - 2]) + row[x - 1]) + row[x]) + row[x + 1]) + row[x + 2];
            sums[axis] = m + (lattice[x + 1] + lattice[x - 1]);
        }
        const Triple& chosen = sums[A] > sums[B] ? vec(B, x, y) : vec(A, x, y);
        const float v = value(x, y);
        for (std::size_t k = 0; k < 3; ++k)
            out[x][k] = std::max(0.0f, v - chosen[k]);
    }
    m_rows.write(y, out);
}

void DiagonalDemosaic::run(ProgressData* progress) {
    for (int y = 0; y <= 2; ++y)
        readRow(y);
    if (m_greenEven) {
        greenDifferences(0);
        greenDifferences(1);
        greenSites(0);
        greenSites(1);
        otherColors(0);
    } else {
        greenDifferences(0);
        greenDifferences(1);
        greenDifferences(2);
        greenSites(0);
        greenSites(1);
        otherColors(0);
        otherColors(1);
    }

    RowProgress rows(progress, m_height);
    m_rows.writing([&] {
        for (int y = 0; y < m_height; ++y) {
            if (y < m_height - 3)
                readRow(y + 3);
            else
                m_raw.copyRow(y + 3, y + 1);
            if (m_greenEven) {
                greenDifferences(y + 2);
                greenSites(y + 2);
                otherColors(y + 1);
            } else {
                greenDifferences(y + 3);
                greenSites(y + 2);
                otherColors(y + 2);
            }
            variation(y + 1);
            chooseAndWrite(y);
            rows.nextRow();
        }
    });
}

} // namespace

void CameraSensor::FujiDeMosaic(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress) {
    // The border columns come from four columns inward: narrower planes stay as they are.
    if (plane.height() < 6 || plane.width() < 4 || pattern.size() < 16)
        return;
    DiagonalDemosaic(plane, pattern).run(progress);
}

} // namespace Nirax::Document::FileFormat
