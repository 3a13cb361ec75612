// Demosaicing of sensors whose neighbouring stored columns share a colour: the colour differences of the Bayer
// method with horizontal neighbours two columns away, the direction chosen from gradient sums over the nine sites of
// a lattice neighbourhood, and each colour the site's sample less the chosen difference. In place, one pass.
#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/DemosaicRows.h"
#include "fileformat/raw/SensorColor.h"

namespace Nirax::Document::FileFormat {

using namespace Demosaicing;

namespace {

constexpr int G = 1;

class ExrDemosaic {
public:
    ExrDemosaic(PixelPlane& plane, const QByteArray& pattern)
        : m_rows(plane, rgbChannels()), m_color(pattern), m_width(plane.width()), m_height(plane.height()),
          m_window(6, m_width, 2), m_dh(8, m_width, 2), m_dv(8, m_width, 2), m_gh(3, m_width, 2), m_gv(3, m_width, 2),
          m_output(1, m_width, 2) {}

    void run(ProgressData* progress);

private:
    // Rows above the image are rows 0 and 1 again, by parity.
    static int above(int y) { return y >= 0 ? y : (y & 1); }
    unsigned char code(int y, int x) const { return m_color(unsigned(x), unsigned(above(y))); }
    const Triple* win(int y) { return m_window[above(y)]; }
    float v(int y, int x) { return win(y)[x][channelOf(code(y, x))]; }

    /// Columns repeat every four.
    void mirror(Triple* row) const { repeatColumns<4>(row, m_width); }
    void readRow(int y) {
        m_rows.read(y, m_window[y]);
        mirror(m_window[y]);
    }

    void greenDifferences(int y);
    void greenSiteDifferences(int y);
    void colorSiteDifferences(int y);
    void gradients(int y);
    void chooseAndWrite(int y);

    PlaneRowAccess m_rows;
    SensorColorEXR m_color;
    int m_width, m_height;
    RowRing<Triple> m_window, m_dh, m_dv;
    RowRing<float> m_gh, m_gv;
    RowRing<Triple> m_output;
};

// Step 1.
void ExrDemosaic::greenDifferences(int y) {
    Triple* dh = m_dh[y];
    Triple* dv = m_dv[y];
    const Triple* row = win(y);
    const Triple* up = win(y - 1);
    const Triple* down = win(y + 1);
    for (int x = 0; x < m_width; ++x) {
        dh[x] = {};
        dv[x] = {};
        if (code(y, x) == G)
            continue;
        const float value = v(y, x);
        dv[x][G] = value - (up[x][G] + down[x][G]) * 0.5f;
        dh[x][G] = value - (row[x - 2][G] + row[x + 2][G]) * 0.5f;
    }
    mirror(dh);
    mirror(dv);
}

// Step 2.
void ExrDemosaic::greenSiteDifferences(int y) {
    Triple* dh = m_dh[y];
    Triple* dv = m_dv[y];
    const Triple *dhUp = m_dh[y - 1], *dhDown = m_dh[y + 1];
    const Triple *dvUp = m_dv[y - 1], *dvDown = m_dv[y + 1];
    for (int x = 0; x < m_width; ++x) {
        if (code(y, x) != G)
            continue;
        const unsigned char right = code(y, x + 2);
        const int a = channelOf(right), b = otherOf(right);
        dh[x][a] = (dh[x + 2][G] + dh[x - 2][G]) * -0.5f;
        dv[x][a] = (dv[x + 2][G] + dv[x - 2][G]) * -0.5f;
        dh[x][b] = (dhDown[x][G] + dhUp[x][G]) * -0.5f;
        dv[x][b] = (dvDown[x][G] + dvUp[x][G]) * -0.5f;
    }
    mirror(dh);
    mirror(dv);
}

// Step 3.
void ExrDemosaic::colorSiteDifferences(int y) {
    Triple* dh = m_dh[y];
    Triple* dv = m_dv[y];
    const Triple *dvUp = m_dv[y - 1], *dvDown = m_dv[y + 1];
    for (int x = 0; x < m_width; ++x) {
        const unsigned char own = code(y, x);
        if (own == G)
            continue;
        const int c = channelOf(own), d = otherOf(own);
        dh[x][c] = 0;
        dv[x][c] = 0;
        dh[x][d] = (((dh[x + 2][d] - dh[x + 2][c]) + dh[x - 2][d]) - dh[x - 2][c]) * 0.5f;
        dv[x][d] = (((dvDown[x][d] - dvDown[x][c]) + dvUp[x][d]) - dvUp[x][c]) * 0.5f;
    }
    mirror(dh);
    mirror(dv);
}

// Step 4.
void ExrDemosaic::gradients(int y) {
    const Triple* dh = m_dh[y];
    const Triple *dvUp = m_dv[y - 1], *dvDown = m_dv[y + 1];
    float* gh = m_gh[y];
    float* gv = m_gv[y];
    for (int x = 0; x < m_width; ++x) {
        gh[x] = std::abs(dh[x + 2][0] - dh[x - 2][0]) + std::abs(dh[x + 2][1] - dh[x - 2][1])
                + std::abs(dh[x + 2][2] - dh[x - 2][2]);
        gv[x] = std::abs(dvDown[x][0] - dvUp[x][0]) + std::abs(dvDown[x][1] - dvUp[x][1])
                + std::abs(dvDown[x][2] - dvUp[x][2]);
    }
}

// Step 5.
void ExrDemosaic::chooseAndWrite(int e) {
    const Triple* dh = m_dh[e];
    const Triple* dv = m_dv[e];
    Triple* out = m_output[0];
    const auto sum = [&](RowRing<float>& g, int x) {
        const float* row = g[e];
        const float* lattice = g[(x & 1) == 0 ? e - 1 : e + 1];
        const float m =
            (((((g[e + 1][x] + g[e - 1][x]) + row[x - 2]) + row[x - 1]) + row[x]) + row[x + 1]) + row[x + 2];
        return (lattice[x + 1] + lattice[x - 1]) + m;
    };
    for (int x = 0; x < m_width; ++x) {
        const Triple& chosen = sum(m_gh, x) > sum(m_gv, x) ? dv[x] : dh[x];
        const float value = v(e, x);
        for (int k = 0; k < 3; ++k) {
            const float result = value - chosen[std::size_t(k)];
            out[x][std::size_t(k)] = result < 0 ? 0.0f : result;
        }
    }
    m_rows.write(e, out);
}

void ExrDemosaic::run(ProgressData* progress) {
    for (int y = 0; y <= 4; ++y)
        readRow(y);
    for (int y = -4; y <= 3; ++y) {
        greenDifferences(y);
        if (y - 1 >= -3)
            greenSiteDifferences(y - 1);
        if (y - 2 >= -2)
            colorSiteDifferences(y - 2);
    }
    gradients(-1);
    gradients(0);

    RowProgress rows(progress, m_height);
    m_rows.writing([&] {
        for (int e = 0; e < m_height; ++e) {
            if (e < m_height - 5)
                readRow(e + 5);
            else
                m_window.copyRow(e + 5, e + 3);
            greenDifferences(e + 4);
            greenSiteDifferences(e + 3);
            colorSiteDifferences(e + 2);
            gradients(e + 1);
            chooseAndWrite(e);
            rows.nextRow();
        }
    });
}

} // namespace

void CameraSensor::FujiDeMosaicEXR(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress) {
    // The columns repeat every four: narrower planes stay as they are, like planes of too few rows.
    if (plane.height() < 6 || plane.width() < 4 || pattern.size() < 16)
        return;
    ExrDemosaic(plane, pattern).run(progress);
}

} // namespace Nirax::Document::FileFormat
