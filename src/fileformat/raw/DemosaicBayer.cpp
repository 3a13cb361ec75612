// Bayer demosaicing by directional colour differences: greens estimated along rows and columns, the direction chosen
// per site from gradient sums of the differences, and each missing colour interpolated along it with edge weights.
// One pass from top to bottom over a window of rows; rows are read ahead of the row written, so it works in place.
#include "fileformat/raw/CameraSensor.h"

#include "base/Parallel.h"
#include "datastorage/tiles/TileGrid.h"
#include "datastorage/transfer/Transfer.h"
#include "fileformat/raw/DemosaicRows.h"
#include "fileformat/raw/SensorColor.h"

namespace Nirax::Document::FileFormat {

using namespace Demosaicing;

namespace {

constexpr int G = 1;

class BayerDemosaic {
public:
    /// Works on the rows [first, first + rows) of `source` as a picture of its own, and writes those of them in
    /// [writeFrom, writeTo) into `target`: every row of whole rows of tiles, or of the rest of the picture.
    /// The rows outside [writeFrom, writeTo) come from `context`, interleaved floats row after row from `first` on
    /// and then from writeTo on, when it is given: other bands may have written them meanwhile.
    /// Each sample read is multiplied by the `balance` factor of its channel, as SetWhiteBalance() would have done.
    BayerDemosaic(const PixelPlane& source, PixelPlane& target, const QByteArray& pattern, int first, int rows,
                  int writeFrom, int writeTo, const float* context = nullptr, const Balance& balance = {})
        : m_rows(source, target, rgbChannels(), RowWriter::Coverage::WholeBands), m_color(pattern), m_first(first),
          m_writeFrom(writeFrom), m_writeTo(writeTo), m_context(context), m_balance(balance), m_width(source.width()),
          m_height(rows), m_window(10, m_width, 2), m_dh(8, m_width, 2), m_dv(8, m_width, 2), m_gh(1, m_width, 2),
          m_gv(1, m_width, 2), m_sh(3, m_width, 2), m_sv(3, m_width, 2), m_flags(3, m_width, 2) {}

    /// With a progress record, one step a row; `stop` alone is only asked whether to stop.
    /// Counts a step for each row in a range of its own on `progress`; a band of a larger pass counts instead each
    /// row that it writes on `shared`, whose range the pass has opened, and stops once that is stopped.
    void run(ProgressData* progress, ProgressData* shared = nullptr);

private:
    // Rows above the image are rows 0 and 1 again, by parity.
    static int above(int y) { return y >= 0 ? y : (y & 1); }
    unsigned char code(int y, int x) const { return m_color(unsigned(x), unsigned(above(y))); }
    bool isGreen(int y, int x) const { return code(y, x) == G; }
    int parity(int y) const { return isGreen(y, 0) ? 0 : 1; }
    int ownColor(int y) const { return channelOf(code(y, 1 - parity(y))); }
    int partnerColor(int y) const { return channelOf(code(y + 1, parity(y))); }

    /// The window row of picture row y; rows -3 and above stand for -1 and -2.
    Triple* win(int y) { return m_window[y >= -2 ? y : (y & 1) ? -1 : -2]; }
    /// Window row y, to be written, and the rows one and two above and below it.
    struct Around {
        Triple* row;
        const Triple *up, *down, *up2, *down2;
    };
    Around around(int y) { return {win(y), win(y - 1), win(y + 1), win(y - 2), win(y + 2)}; }

    void readRow(int y) {
        Triple* row = m_window[y];
        const int at = m_first + y;
        if (m_context && (at < m_writeFrom || at >= m_writeTo)) {
            const int saved = at < m_writeFrom ? at - m_first : m_writeFrom - m_first + at - m_writeTo;
            std::copy_n(m_context + std::size_t(saved) * std::size_t(m_width) * 3, std::size_t(m_width) * 3,
                        row->data());
        } else {
            m_rows.read(at, row);
        }
        balance(row);
        mirror(row);
    }
    /// All three channels in one pass, which the compiler turns into vector products; v * 1 is v.
    void balance(Triple* row) const {
        if (!m_balanced)
            return;
        const auto [r, g, b] = m_balance.factors;
        float* samples = row->data();
        for (int x = 0; x < 3 * m_width; x += 3) {
            samples[x] *= r;
            samples[x + 1] *= g;
            samples[x + 2] *= b;
        }
    }
    /// Columns -2, -1, W and W + 1 repeat the columns two inward.
    void mirror(Triple* row) const { repeatColumns<2>(row, m_width); }
    void mirrorInner(Triple* row) const {
        row[-1] = row[1];
        row[m_width] = row[m_width - 2];
    }

    /// Calls f(x, code) for the green sites of row y, or for the others. A row of one green and one other colour is
    /// walked two columns at a time, without asking each site for its colour; any other row site by site. Either way
    /// the sites come from left to right.
    template <class F>
    void forSites(int y, bool greens, F f) const {
        const unsigned char even = code(y, 0), odd = code(y, 1);
        if ((even == G) != (odd == G)) {
            const int first = (even == G) == greens ? 0 : 1;
            const unsigned char own = first ? odd : even;
            for (int x = first; x < m_width; x += 2)
                f(x, own);
            return;
        }
        for (int x = 0; x < m_width; ++x)
            if (const unsigned char own = code(y, x); (own == G) == greens)
                f(x, own);
    }

    void greenDifferences(int y);
    void greenSiteDifferences(int y);
    void colorSiteDifferences(int y);
    void gradientSums(int y);
    void directions(int y);
    void greenAtColorSites(int y);
    void otherAtColorSites(int y);
    void colorsAtGreenSites(int y);

    PlaneRowAccess m_rows;
    SensorColor m_color;
    int m_first, m_writeFrom, m_writeTo;
    const float* m_context;
    Balance m_balance;
    bool m_balanced = m_balance.factors != Balance().factors;
    int m_width, m_height;
    RowRing<Triple> m_window, m_dh, m_dv;
    RowRing<float> m_gh, m_gv, m_sh, m_sv;
    RowRing<unsigned char> m_flags;
};

// Step 1.
void BayerDemosaic::greenDifferences(int y) {
    Triple* dh = m_dh[y];
    Triple* dv = m_dv[y];
    const Triple* row = win(y);
    const Triple* up = win(y - 1);
    const Triple* down = win(y + 1);
    const int greens = parity(y);
    for (int x = 0; x < m_width; ++x) {
        if ((x & 1) == greens) {
            dh[x] = {};
            dv[x] = {};
            continue;
        }
        const float value = row[x][channelOf(code(y, x))];
        dh[x][G] = value - (row[x + 1][G] + row[x - 1][G]) * 0.5f;
        dv[x][G] = value - (up[x][G] + down[x][G]) * 0.5f;
    }
    for (Triple* d : {dh, dv}) {
        d[-1][G] = d[1][G];
        d[m_width][G] = d[m_width - 2][G];
    }
}

// Step 2.
void BayerDemosaic::greenSiteDifferences(int y) {
    Triple* dh = m_dh[y];
    Triple* dv = m_dv[y];
    const Triple* dhUp = m_dh[y - 1];
    const Triple* dhDown = m_dh[y + 1];
    const Triple* dvUp = m_dv[y - 1];
    const Triple* dvDown = m_dv[y + 1];
    const int a = ownColor(y), b = partnerColor(y);
    for (int x = parity(y); x < m_width; x += 2) {
        dh[x][a] = (dh[x + 1][G] + dh[x - 1][G]) * -0.5f;
        dv[x][a] = (dv[x + 1][G] + dv[x - 1][G]) * -0.5f;
        dh[x][b] = (dhUp[x][G] + dhDown[x][G]) * -0.5f;
        dv[x][b] = (dvUp[x][G] + dvDown[x][G]) * -0.5f;
    }
    mirrorInner(dh);
    mirrorInner(dv);
}

// Step 3.
void BayerDemosaic::colorSiteDifferences(int y) {
    Triple* dh = m_dh[y];
    Triple* dv = m_dv[y];
    const Triple* dvUp = m_dv[y - 1];
    const Triple* dvDown = m_dv[y + 1];
    const int d = partnerColor(y);
    for (int x = 1 - parity(y); x < m_width; x += 2) {
        const int c = channelOf(code(y, x));
        dh[x][c] = 0;
        dv[x][c] = 0;
        dh[x][d] = (dh[x + 1][d] - dh[x + 1][c] + dh[x - 1][d] - dh[x - 1][c]) * 0.5f;
        dv[x][d] = (dvDown[x][d] - dvDown[x][c] + dvUp[x][d] - dvUp[x][c]) * 0.5f;
    }
    mirrorInner(dh);
    mirrorInner(dv);
}

// Step 4.
void BayerDemosaic::gradientSums(int y) {
    const Triple* dh = m_dh[y];
    const Triple* dvUp = m_dv[y - 1];
    const Triple* dvDown = m_dv[y + 1];
    float* gh = m_gh[0];
    float* gv = m_gv[0];
    for (int x = 0; x < m_width; ++x) {
        gh[x] = std::abs(dh[x + 1][0] - dh[x - 1][0]) + std::abs(dh[x + 1][1] - dh[x - 1][1])
                + std::abs(dh[x + 1][2] - dh[x - 1][2]);
        gv[x] = std::abs(dvDown[x][0] - dvUp[x][0]) + std::abs(dvDown[x][1] - dvUp[x][1])
                + std::abs(dvDown[x][2] - dvUp[x][2]);
    }
    for (float* g : {gh, gv}) {
        g[-1] = g[1];
        g[m_width] = g[m_width - 2];
    }
    float* sh = m_sh[y];
    float* sv = m_sv[y];
    for (int x = 0; x < m_width; ++x) {
        sh[x] = gh[x - 1] + gh[x] + gh[x + 1];
        sv[x] = gv[x - 1] + gv[x] + gv[x + 1];
    }
}

// Step 5: along the row where the column varies more.
void BayerDemosaic::directions(int y) {
    unsigned char* flags = m_flags[y];
    const float *shUp = m_sh[y - 1], *sh = m_sh[y], *shDown = m_sh[y + 1];
    const float *svUp = m_sv[y - 1], *sv = m_sv[y], *svDown = m_sv[y + 1];
    for (int x = 0; x < m_width; ++x)
        flags[x] = (svUp[x] + sv[x] + svDown[x]) > (shUp[x] + sh[x] + shDown[x]);
}

// Step 6. The direction picks the neighbours to read, not the code that runs, so that a noisy picture's flags cost
// no mispredicted branches.
void BayerDemosaic::greenAtColorSites(int y) {
    const auto [row, up, down, up2, down2] = around(y);
    const unsigned char* flags = m_flags[y];
    const bool clampGreen = y > 1;
    forSites(y, false, [&](int x, unsigned char own) {
        const int c = channelOf(own);
        const float value = row[x][c];
        const bool along = flags[x];
        const Triple& n1 = along ? row[x - 1] : up[x];
        const Triple& n2 = along ? row[x + 1] : down[x];
        const Triple& m1 = along ? row[x - 2] : up2[x];
        const Triple& m2 = along ? row[x + 2] : down2[x];
        const float g1 = n1[G], g2 = n2[G], c1 = m1[c], c2 = m2[c];
        const float k = std::abs(g1 - g2);
        const float w1 = edgeWeight(c1, value, k);
        const float w2 = edgeWeight(c2, value, k);
        const float e1 = g1 - (value + c1) * 0.5f;
        const float e2 = g2 - (value + c2) * 0.5f;
        const float green = (e2 * w2 + e1 * w1) / (w2 + w1) + value;
        row[x][G] = clampGreen ? positive(green) : green;
    });
    mirror(row);
}

// Step 7: from the four diagonal neighbours, which carry the other colour.
void BayerDemosaic::otherAtColorSites(int y) {
    const auto [row, up, down, up2, down2] = around(y);
    forSites(y, false, [&](int x, unsigned char own) {
        const int c = channelOf(own);
        const int d = otherOf(own);
        const float value = row[x][c];
        const float m = std::abs(up[x - 1][d] - down[x + 1][d]);
        const float n = std::abs(down[x - 1][d] - up[x + 1][d]);
        const float wul = edgeWeight(up2[x - 2][c], value, m);
        const float wdr = edgeWeight(down2[x + 2][c], value, m);
        const float wdl = edgeWeight(down2[x - 2][c], value, n);
        const float wur = edgeWeight(up2[x + 2][c], value, n);
        const float eul = up[x - 1][d] - up[x - 1][G];
        const float edr = down[x + 1][d] - down[x + 1][G];
        const float edl = down[x - 1][d] - down[x - 1][G];
        const float eur = up[x + 1][d] - up[x + 1][G];
        const float other =
            (((eur * wur + edl * wdl) + eul * wul) + edr * wdr) / (((wur + wdl) + wul) + wdr) + row[x][G];
        row[x][d] = y == 0 ? other : positive(other);
    });
    mirror(row);
}

// Step 8. As in step 6, the direction only picks the neighbours: along the row, the colour of the site on the left
// sets the weights; across it, the other colour.
void BayerDemosaic::colorsAtGreenSites(int y) {
    const auto [row, up, down, up2, down2] = around(y);
    const unsigned char* flags = m_flags[y];
    forSites(y, true, [&](int x, unsigned char) {
        const float green = row[x][G];
        const unsigned char left = code(y, x - 1);
        const int a = channelOf(left);
        const int b = otherOf(left);
        const bool along = flags[x];
        const Triple& n1 = along ? row[x - 1] : up[x];
        const Triple& n2 = along ? row[x + 1] : down[x];
        const Triple& m1 = along ? row[x - 2] : up2[x];
        const Triple& m2 = along ? row[x + 2] : down2[x];
        const int weighed = along ? a : b;
        const float k = std::abs(n1[weighed] - n2[weighed]);
        const float w1 = edgeWeight(m1[G], green, k);
        const float w2 = edgeWeight(m2[G], green, k);
        for (const int channel : {a, b})
            row[x][channel] = positive(((n2[channel] - n2[G]) * w2 + (n1[channel] - n1[G]) * w1) / (w1 + w2) + green);
    });
    mirror(row);
}

void BayerDemosaic::run(ProgressData* progress, ProgressData* shared) {
    for (int y = 0; y <= 6; ++y)
        readRow(y);
    m_window.copyRow(-2, 0);
    m_window.copyRow(-1, 1);

    // The difference steps run three rows apart, so that each finds the rows it reads complete.
    for (int y = -4; y <= 5; ++y) {
        greenDifferences(y);
        if (y - 1 >= -3)
            greenSiteDifferences(y - 1);
        if (y - 2 >= -2)
            colorSiteDifferences(y - 2);
    }

    for (const int y : {-1, 0, 1})
        gradientSums(y);
    directions(0);
    greenAtColorSites(0);
    gradientSums(2);
    directions(1);
    greenAtColorSites(1);
    m_window.copyRow(-1, 1);
    otherAtColorSites(0);

    RowProgress rows(progress, m_height);
    m_rows.writing([&] {
        for (int e = 0; e < m_height; ++e) {
            if (e < m_height - 7) {
                readRow(e + 7);
            } else {
                m_window.copyRow(e + 7, e + 5);
            }
            greenDifferences(e + 6);
            greenSiteDifferences(e + 5);
            colorSiteDifferences(e + 4);
            gradientSums(e + 3);
            directions(e + 2);
            greenAtColorSites(e + 2);
            otherAtColorSites(e + 1);
            if (e == 0)
                m_window.copyRow(-1, 1);
            colorsAtGreenSites(e);
            if (const int y = m_first + e; y >= m_writeFrom && y < m_writeTo) {
                m_rows.write(y, m_window[e]);
                DataStorage::countStep(shared);
            }
            rows.nextRow();
            require(!DataStorage::stopRequested(shared), ErrorText::Canceled);
        }
    });
}

} // namespace

namespace Demosaicing {

void bayerInBands(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress, int bandRows,
                  const Balance& balance) {
    const int height = plane.height();
    if (bandRows <= 0 || bandRows >= height) {
        BayerDemosaic(plane, plane, pattern, 0, height, 0, height, nullptr, balance).run(progress);
        return;
    }
    // A row depends on the samples of at most seven rows on either side, and on nothing that the band's own edges
    // change beyond them; a band works on eight more on each side, the pattern's eight rows, and its writes fill
    // whole rows of tiles of its own.
    constexpr int context = 8;
    // The bands work in place: the rows of its neighbours that a band reads are taken first, before any is written.
    for (const Channel channel : rgbChannels())
        plane.channelReadWrite(channel);
    const int bands = (height + bandRows - 1) / bandRows;
    const int width = plane.width();
    const std::size_t rowFloats = std::size_t(width) * 3;
    const DataStorage::PixelFormat format(rgbChannels(), DataStorage::ChannelType::Float);
    std::vector<std::vector<float>> saved(static_cast<std::size_t>(bands));
    parallelFor(bands, [&](int band) {
        const int top = band * bandRows, bottom = std::min(height, top + bandRows);
        const int first = std::max(0, top - context), last = std::min(height, bottom + context);
        std::vector<float>& rows = saved[std::size_t(band)];
        rows.resize(std::size_t((top - first) + (last - bottom)) * rowFloats);
        const auto stride = std::ptrdiff_t(rowFloats * sizeof(float));
        if (top > first)
            DataStorage::getData(plane, IRect(0, first, width, top), rows.data(), stride, format);
        if (last > bottom)
            DataStorage::getData(plane, IRect(0, bottom, width, last),
                                 rows.data() + std::size_t(top - first) * rowFloats, stride, format);
    });
    // One step for each row written, as the single pass counts them, whichever band writes it.
    const DataStorage::ProgressDataIsolation range(progress);
    DataStorage::setEstimate(progress, height);
    parallelFor(bands, [&](int band) {
        const int top = band * bandRows, bottom = std::min(height, top + bandRows);
        const int first = std::max(0, top - context), last = std::min(height, bottom + context);
        BayerDemosaic(plane, plane, pattern, first, last - first, top, bottom, saved[std::size_t(band)].data(), balance)
            .run(nullptr, progress);
    });
}

} // namespace Demosaicing

bool CameraSensor::DeMosaicWorksOn(const PixelPlane& plane, const QByteArray& pattern) {
    // Too few rows or columns for the window: the plane stays as it is.
    return plane.height() >= 8 && plane.width() >= 2 && pattern.size() >= 16;
}

void CameraSensor::DeMosaic(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress) {
    DeMosaic(plane, pattern, progress, {});
}

void CameraSensor::DeMosaic(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress,
                            const Demosaicing::Balance& balance) {
    if (!DeMosaicWorksOn(plane, pattern))
        return;
    // One band a thread, in whole rows of tiles: a band of 256 rows left 16 bands for 15 cores, so that one core
    // ran two while the others waited. Below two rows of tiles a band's context would outweigh its rows.
    const int tileRows = (plane.height() + DataStorage::tileSide - 1) / DataStorage::tileSide;
    const int bandTiles = (tileRows + idealThreadCount() - 1) / idealThreadCount();
    const int bandRows = std::max(bandTiles, 2) * DataStorage::tileSide;
    bayerInBands(plane, pattern, progress, plane.height() >= 2 * bandRows ? bandRows : 0, balance);
}

} // namespace Nirax::Document::FileFormat
