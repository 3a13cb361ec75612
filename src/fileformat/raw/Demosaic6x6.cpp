// Demosaicing of sensors whose pattern repeats every six rows and columns. For every site two complete estimates are
// made, along rows (H) and along columns (V), as colour differences against green; per site the estimate whose
// variation over a 3 x 3 neighbourhood is smaller is kept. One pass from top to bottom over a window of rows. Rows
// and columns beyond the picture are those six inward, which have the same pattern phase, and the pass starts far
// enough above the picture that its first rows see the same neighbourhoods as any other.
#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/DemosaicRows.h"

namespace Nirax::Document::FileFormat {

using namespace Demosaicing;

namespace {

constexpr int R = 0, G = 1, B = 2;
enum Direction { H, V };

constexpr int mod6(int value) {
    return ((value % 6) + 6) % 6;
}

class SixBySixDemosaic {
public:
    SixBySixDemosaic(PixelPlane& plane, const QByteArray& pattern)
        : m_rows(plane, rgbChannels()), m_pattern(pattern), m_width(plane.width()), m_height(plane.height()),
          m_raw(8, m_width, 2), m_vectors{RowRing<Triple>(8, m_width, 2), RowRing<Triple>(8, m_width, 2)},
          m_full{RowRing<Triple>(4, m_width, 2), RowRing<Triple>(4, m_width, 2)}, m_maps{RowRing<float>(3, m_width, 2),
                                                                                         RowRing<float>(3, m_width, 2)},
          m_output(1, m_width, 0) {}

    void run(ProgressData* progress);

private:
    /// Rows that the pass starts above the picture: the estimates of a row lean on the rows above it with a weight
    /// that halves with each row, so what lies beyond these rows does not reach the picture.
    static constexpr int lead = 12;
    /// The rows that are finished before the first progress step: a stop leaves them demosaiced.
    static constexpr int firstRows = 6;

    unsigned char code(int x, int y) const { return uchar(m_pattern[6 * mod6(y) + mod6(x)]); }
    bool green(int x, int y) const { return code(x, y) == G; }
    int channel(int x, int y) const { return channelOf(code(x, y)); }
    float S(int x, int y) { return m_raw[y][x][std::size_t(channel(x, y))]; }
    float Gr(int x, int y) { return m_raw[y][x][G]; }
    Triple& vec(Direction d, int x, int y) { return m_vectors[d][y][x]; }
    float D(Direction d, int x, int y) { return m_vectors[d][y][x][G]; }

    /// The row of the picture that stands for row y: beyond its edges, the rows six inward.
    int sourceRow(int y) const {
        while (y < 0)
            y += 6;
        while (y >= m_height)
            y -= 6;
        return y;
    }
    template <class T>
    void borders(T* row) const {
        repeatColumns<6>(row, m_width);
    }
    void greenBorders(Triple* row) const {
        row[-2][G] = row[4][G];
        row[-1][G] = row[5][G];
        row[m_width][G] = row[m_width - 6][G];
        row[m_width + 1][G] = row[m_width - 5][G];
    }
    void load(int y) {
        m_rows.read(sourceRow(y), m_raw[y]);
        borders(m_raw[y]);
    }

    void twoSidedGreens(int y);
    void oneSidedGreens(int y);
    void greensBetweenLikes(int y);
    void otherGreens(int y);
    void fullEstimates(int y);
    void variation(int y);
    void choose(int y);

    PlaneRowAccess m_rows;
    QByteArray m_pattern;
    int m_width, m_height;
    RowRing<Triple> m_raw;
    std::array<RowRing<Triple>, 2> m_vectors;
    std::array<RowRing<Triple>, 2> m_full;
    std::array<RowRing<float>, 2> m_maps;
    RowRing<Triple> m_output;
};

// Stage 1.
void SixBySixDemosaic::twoSidedGreens(int y) {
    for (int x = 0; x < m_width; ++x) {
        vec(H, x, y) = {};
        vec(V, x, y) = {};
        if (green(x, y))
            continue;
        const float s = S(x, y);
        if (green(x - 1, y) && green(x + 1, y))
            vec(H, x, y)[G] = (Gr(x - 1, y) + Gr(x + 1, y)) * -0.5f + s;
        if (green(x, y - 1) && green(x, y + 1))
            vec(V, x, y)[G] = s + (Gr(x, y - 1) + Gr(x, y + 1)) * -0.5f;
    }
    greenBorders(m_vectors[H][y]);
    greenBorders(m_vectors[V][y]);
}

// Stage 2.
void SixBySixDemosaic::oneSidedGreens(int y) {
    for (int x = 0; x < m_width; ++x) {
        if (green(x, y))
            continue;
        const float s = S(x, y);
        const bool left = green(x - 1, y), right = green(x + 1, y);
        if (left && !right)
            vec(H, x, y)[G] = ((Gr(x - 1, y) + Gr(x - 1, y)) + Gr(x + 2, y)) / -3.0f + s;
        else if (right && !left)
            vec(H, x, y)[G] = ((Gr(x - 2, y) + Gr(x + 1, y)) + Gr(x + 1, y)) / -3.0f + s;
        const bool above = green(x, y - 1), below = green(x, y + 1);
        if (above && !below)
            vec(V, x, y)[G] = s + ((Gr(x, y - 1) + Gr(x, y - 1)) + Gr(x, y + 2)) / -3.0f;
        else if (below && !above)
            vec(V, x, y)[G] = s + ((Gr(x, y - 2) + Gr(x, y + 1)) + Gr(x, y + 1)) / -3.0f;
    }
    greenBorders(m_vectors[H][y]);
    greenBorders(m_vectors[V][y]);
}

// Stage 3.
void SixBySixDemosaic::greensBetweenLikes(int y) {
    for (int x = 0; x < m_width; ++x) {
        if (!green(x, y) || code(x - 1, y) != code(x + 1, y))
            continue;
        const float g = Gr(x, y);
        const std::size_t c1 = std::size_t(channel(x - 1, y));
        const std::size_t c2 = std::size_t(channel(x, y - 1));
        vec(H, x, y)[c1] = g - (S(x - 1, y) + S(x + 1, y)) * 0.5f;
        vec(V, x, y)[c1] = (D(V, x + 1, y) + D(V, x - 1, y)) * -0.5f;
        vec(H, x, y)[c2] = (D(H, x, y - 1) + D(H, x, y + 1)) * -0.5f;
        vec(V, x, y)[c2] = g - (S(x, y - 1) + S(x, y + 1)) * 0.5f;
    }
    borders(m_vectors[H][y]);
    borders(m_vectors[V][y]);
}

// Stage 4: the four nearest sites of each colour, weighted 1/8, 1/4, 1/2 and 1.
void SixBySixDemosaic::otherGreens(int y) {
    for (int x = 0; x < m_width; ++x) {
        if (!green(x, y) || code(x - 1, y) == code(x + 1, y))
            continue;
        const bool l = green(x - 1, y), rt = green(x + 1, y), u = green(x, y - 1), dn = green(x, y + 1);
        int sx, sy;
        if ((l || u) && (rt || u)) {
            sy = 1;
            sx = (l || dn) ? 1 : -1;
        } else if (l || u) {
            sx = 1, sy = -1;
        } else {
            sx = -1, sy = -1;
        }
        const std::size_t ch = std::size_t(channel(x + sx, y));
        const std::size_t cv = std::size_t(channel(x, y + sy));
        for (const Direction d : {H, V}) {
            const auto at = [&](int dx, int dy) { return D(d, x + dx, y + dy); };
            Triple& out = vec(d, x, y);
            out[ch] =
                -((((at(0, -2 * sy) * 0.5f + at(-2 * sx, -sy)) * 0.5f + at(-sx, sy)) * 0.5f + at(sx, 0))) / 1.875f;
            out[cv] =
                -((((at(-2 * sx, 0) * 0.5f + at(-sx, -2 * sy)) * 0.5f + at(sx, -sy)) * 0.5f + at(0, sy))) / 1.875f;
        }
    }
    borders(m_vectors[H][y]);
    borders(m_vectors[V][y]);
}

// Stage 5.
void SixBySixDemosaic::fullEstimates(int y) {
    Triple* fh = m_full[H][y];
    Triple* fv = m_full[V][y];
    // Red and blue at green sites are not negative, but in the first rows and those above them.
    const bool clamp = y >= firstRows;
    for (int x = 0; x < m_width; ++x) {
        const float s = S(x, y);
        if (green(x, y)) {
            for (const Direction d : {H, V}) {
                const Triple& v = vec(d, x, y);
                const float red = s - v[R], blue = s - v[B];
                (d == H ? fh : fv)[x] =
                    clamp ? Triple{red < 0 ? 0.0f : red, s, blue < 0 ? 0.0f : blue} : Triple{red, s, blue};
            }
            continue;
        }
        const unsigned char own = code(x, y);
        const std::size_t cc = std::size_t(channelOf(own)), co = std::size_t(otherOf(own));
        vec(H, x, y)[cc] = 0;
        vec(V, x, y)[cc] = 0;
        const auto K = [&](Direction d, int px, int py) {
            const Triple& v = vec(d, px, py);
            return v[co] - v[cc];
        };
        const auto chain = [&](Direction d, int px, int py, int qx, int qy) {
            const Triple& p = vec(d, px, py);
            const Triple& q = vec(d, qx, qy);
            return ((p[co] - p[cc]) + q[co]) - q[cc];
        };
        float eh, ev;
        if (code(x - 1, y) == code(x + 1, y))
            eh = (K(H, x + 1, y) + K(H, x - 1, y)) * 0.5f;
        else if (green(x - 1, y))
            eh = (chain(H, x + 1, y - 1, x + 1, y + 1) * 0.5f + K(H, x - 1, y)) * 0.5f;
        else
            eh = (K(H, x + 1, y) + chain(H, x - 1, y - 1, x - 1, y + 1) * 0.5f) * 0.5f;
        if (code(x, y - 1) == code(x, y + 1))
            ev = (K(V, x, y + 1) + K(V, x, y - 1)) * 0.5f;
        else if (green(x, y - 1))
            ev = (chain(V, x - 1, y + 1, x + 1, y + 1) * 0.5f + K(V, x, y - 1)) * 0.5f;
        else
            ev = (K(V, x, y + 1) + chain(V, x - 1, y - 1, x + 1, y - 1) * 0.5f) * 0.5f;
        for (const Direction d : {H, V}) {
            const float e = d == H ? eh : ev;
            Triple& v = vec(d, x, y);
            v[co] = e;
            Triple& f = (d == H ? fh : fv)[x];
            f[co] = s - e;
            f[cc] = s;
            f[G] = s - v[G];
        }
    }
}

void SixBySixDemosaic::variation(int y) {
    float* mh = m_maps[H][y];
    float* mv = m_maps[V][y];
    const Triple* fh = m_full[H][y];
    const Triple *fvUp = m_full[V][y - 1], *fvDown = m_full[V][y + 1];
    for (int x = 0; x < m_width; ++x) {
        mh[x] = (std::abs(fh[x + 1][R] - fh[x - 1][R]) + std::abs(fh[x + 1][G] - fh[x - 1][G]))
                + std::abs(fh[x + 1][B] - fh[x - 1][B]);
        mv[x] = (std::abs(fvDown[x][R] - fvUp[x][R]) + std::abs(fvDown[x][G] - fvUp[x][G]))
                + std::abs(fvDown[x][B] - fvUp[x][B]);
    }
    borders(mh);
    borders(mv);
}

void SixBySixDemosaic::choose(int n) {
    Triple* out = m_output[0];
    for (int x = 0; x < m_width; ++x) {
        float sums[2] = {0, 0};
        for (const Direction d : {H, V})
            for (int row = n - 1; row <= n + 1; ++row)
                for (int column = x - 1; column <= x + 1; ++column)
                    sums[d] += m_maps[d][row][column];
        out[x] = sums[H] > sums[V] ? m_full[V][n][x] : m_full[H][n][x];
    }
    m_rows.write(n, out);
}

void SixBySixDemosaic::run(ProgressData* progress) {
    const int first = -lead - 6;
    for (int y = first + 1; y <= first + 6; ++y)
        load(y);
    RowProgress rows(progress, m_height);
    m_rows.writing([&] {
        for (int n = first; n < m_height; ++n) {
            load(n + 7);
            twoSidedGreens(n + 6);
            oneSidedGreens(n + 5);
            greensBetweenLikes(n + 4);
            otherGreens(n + 3);
            fullEstimates(n + 2);
            variation(n + 1);
            if (n >= 0)
                choose(n);
            if (n == firstRows - 1) {
                for (int step = 0; step < firstRows; ++step)
                    rows.nextRow();
            } else if (n >= firstRows) {
                rows.nextRow();
            }
        }
    });
}

} // namespace

void CameraSensor::FujiDeMosaic6x6(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress) {
    // Rows and columns beyond the picture come from six inward: smaller planes stay as they are.
    if (plane.height() <= 7 || plane.width() < 6 || pattern.size() < 36)
        return;
    SixBySixDemosaic(plane, pattern).run(progress);
}

} // namespace Nirax::Document::FileFormat
