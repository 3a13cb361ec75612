// Turns a demosaiced picture of a diagonal-lattice sensor onto a square grid: pairs of neighbouring sites make rows
// of a square grid of half the stored row pitch, which four-point cubic interpolation resamples by 1 / sqrt 2 in
// both directions, horizontally through tables made once, vertically through a ring of resampled rows.
#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/DemosaicRows.h"

#include <cmath>

namespace Nirax::Document::FileFormat {

using namespace Demosaicing;

namespace {

class Turn {
public:
    Turn(PixelPlane& plane)
        : m_in(plane, rgbChannels()), m_w(plane.width()), m_h(plane.height()),
          m_outW(int(std::lround(float(m_w) * 0.70710677f))), m_outH(int(std::lround(float(m_h) * 1.4142135f))),
          m_result(ChannelSet::standardChannels(ColorSpace::RGB, true), ChannelType::Float, ISize(m_outW, m_outH)),
          m_out(m_result, rgbChannels()), m_stored(2, m_w, 0), m_intermediate(1, m_w, 0), m_ring(6, m_outW, 0),
          m_output(1, m_outW, 0), m_index(std::size_t(m_outW)), m_weights(std::size_t(m_outW)) {
        buildTables();
    }

    void run(PixelPlane& plane, ProgressData* progress);

private:
    void buildTables();
    /// Reads the next stored row and appends its between and within rows, resampled, to the ring.
    void appendStoredRow();
    void appendResampled(const Triple* row);

    PlaneRowAccess m_in;
    int m_w, m_h, m_outW, m_outH;
    PixelPlane m_result;
    PlaneRowAccess m_out;
    RowRing<Triple> m_stored, m_intermediate, m_ring, m_output;
    std::vector<int> m_index;
    std::vector<std::array<float, 4>> m_weights;
    int m_nextStored = 0;
    int m_oldest = -1; ///< the first intermediate row in the ring
    int m_count = 0;
};

void Turn::buildTables() {
    const float step = float(m_outW - 1) / float(m_w - 2);
    for (int j = 0; j < m_outW; ++j) {
        const float f = float(j) / step;
        const int k = int(f);
        const float t = f - float(k);
        const float a = ((t + 1) * (2 - t)) * 0.5f;
        const float b = (t * (1 - t)) / -6.0f;
        m_index[std::size_t(j)] = k;
        m_weights[std::size_t(j)] = {b * (2 - t), a * (1 - t), a * t, b * (t + 1)};
    }
    // The last column takes the last intermediate entry exactly.
    m_index.back() = m_w - 3;
    m_weights.back() = {0, 0, 1, 0};
}

void Turn::appendResampled(const Triple* row) {
    Triple* out = m_ring[m_oldest + m_count];
    ++m_count;
    for (int j = 0; j < m_outW; ++j) {
        const int k = m_index[std::size_t(j)];
        const int before = k <= 1 ? 0 : k - 1;
        const auto& w = m_weights[std::size_t(j)];
        for (std::size_t c = 0; c < 3; ++c)
            out[j][c] = ((row[before][c] * w[0] + row[k][c] * w[1]) + row[k + 1][c] * w[2]) + row[k + 2][c] * w[3];
    }
}

void Turn::appendStoredRow() {
    const int i = m_nextStored++;
    const Triple* previous = m_stored[i + 1]; // the other of the two buffers: row i - 1
    Triple* current = m_stored[i];
    // Past the bottom the buffer keeps the row read two reads before.
    m_in.read(i, current);
    Triple* between = m_intermediate[0];
    for (int u = 0; u <= m_w - 2; ++u)
        for (std::size_t c = 0; c < 3; ++c)
            between[u][c] = (u & 1) == 0 ? (previous[u + 1][c] + current[u][c]) * 0.5f
                                         : (previous[u][c] + current[u + 1][c]) * 0.5f;
    between[m_w - 1] = between[m_w - 2];
    appendResampled(between);
    Triple* within = m_intermediate[0];
    for (int u = 0; u <= m_w - 2; ++u)
        for (std::size_t c = 0; c < 3; ++c)
            within[u][c] = (current[u][c] + current[u + 1][c]) * 0.5f;
    within[m_w - 1] = within[m_w - 2];
    appendResampled(within);
}

void Turn::run(PixelPlane& plane, ProgressData* progress) {
    RowProgress rows(progress, m_outH);
    // The first read of the loop reads row 0 again: intermediate row -1 equals row 0.
    m_in.read(0, m_stored[1]);
    const float pitch = (float(m_outH - 1) / float(m_h - 1)) * 0.5f;
    int reached = -1;
    for (int r = 0; r < m_outH; ++r) {
        const float f = float(r) / pitch;
        const int k = int(f);
        const float t = f - float(k);
        while (reached < k) {
            if (m_count > 0) {
                ++m_oldest;
                --m_count;
            }
            while (m_count < 4)
                appendStoredRow();
            ++reached;
        }
        const float c0 = ((t * (1 - t)) * (2 - t)) / -6.0f;
        const float c1 = (((t + 1) * (1 - t)) * (2 - t)) * 0.5f;
        const float c2 = ((2 - t) * (t * (t + 1))) * 0.5f;
        const float c3 = ((t * (t + 1)) * (1 - t)) / -6.0f;
        const Triple *r0 = m_ring[k - 1], *r1 = m_ring[k], *r2 = m_ring[k + 1], *r3 = m_ring[k + 2];
        Triple* out = m_output[0];
        for (int j = 0; j < m_outW; ++j)
            for (std::size_t c = 0; c < 3; ++c)
                out[j][c] = std::max(0.0f, ((r0[j][c] * c0 + r1[j][c] * c1) + r2[j][c] * c2) + r3[j][c] * c3);
        m_out.write(r, out);
        rows.nextRow();
    }
    m_out.finish();
    plane.swap(m_result);
}

} // namespace

void CameraSensor::Turn45(PixelPlane& plane, ProgressData* progress) {
    // The horizontal tables need three stored columns.
    if (plane.height() < 6 || plane.width() < 3)
        return;
    Turn(plane).run(plane, progress);
}

} // namespace Nirax::Document::FileFormat
