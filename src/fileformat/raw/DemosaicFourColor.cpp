// Demosaicing of green, cyan, magenta and yellow sensors: each row completes its own two colours by colour
// differences along the row, takes the other two from the rows above and below, and the four become luminance and
// two smoothed colour differences, from which red, green and blue follow. One pass into a new plane.
#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/DemosaicRows.h"
#include "fileformat/raw/SensorColor.h"

namespace Nirax::Document::FileFormat {

using namespace Demosaicing;

namespace {

class FourColorDemosaic {
public:
    FourColorDemosaic(PixelPlane& plane, const QByteArray& pattern)
        : m_in(plane, ChannelSet{Channel::Green, Channel::Cyan, Channel::Magenta, Channel::Yellow}),
          m_result(ChannelSet::standardChannels(ColorSpace::RGB, true), ChannelType::Float, plane.size()),
          m_out(m_result, rgbChannels()), m_color(pattern), m_width(plane.width()), m_height(plane.height()),
          m_mosaic(4, m_width, 1), m_differences(1, m_width, 1), m_pixels(1, m_width, 1), m_luma(3, m_width, 1),
          m_d1(3, m_width, 1), m_d2(3, m_width, 1), m_output(1, m_width, 1) {}

    void run(PixelPlane& plane, ProgressData* progress);

private:
    // Rows above the image are read with the pattern of row 1.
    int first(int y) const { return m_color(0, unsigned(y < 0 ? 1 : y)) & 3; }
    int second(int y) const { return m_color(1, unsigned(y < 0 ? 1 : y)) & 3; }

    void mirror(Quad* row) const {
        row[-1] = row[1];
        row[m_width] = row[m_width - 2];
    }
    void readRow(int y);
    /// The four colours of row y: its own two completed, the other two the mean of `above` and `below`.
    void fourColors(int y, int colorsOf, const Quad* above, const Quad* below);
    void lumaAndDifferences(int y, bool smooth);
    void outputRow(int y);

    PlaneRowAccess m_in;
    PixelPlane m_result;
    PlaneRowAccess m_out;
    SensorColor m_color;
    int m_width, m_height;
    RowRing<Quad> m_mosaic;
    RowRing<float> m_differences;
    RowRing<Quad> m_pixels;
    RowRing<float> m_luma, m_d1, m_d2;
    RowRing<Triple> m_output;
};

void FourColorDemosaic::readRow(int y) {
    Quad* p = m_mosaic[y];
    std::fill_n(p - 1, m_width + 2, Quad{});
    m_in.read(y, p);
    mirror(p);
    const int c0 = first(y), c1 = second(y);
    float* d = m_differences[0];
    for (int x = 0; x < m_width; ++x)
        d[x] = (x & 1) == 0 ? (p[x - 1][c1] + p[x + 1][c1]) * 0.5f - p[x][c0]
                            : (p[x - 1][c0] + p[x + 1][c0]) * 0.5f - p[x][c1];
    d[m_width] = d[m_width - 2];
    d[-1] = d[1];
    for (int x = 0; x < m_width; ++x) {
        if ((x & 1) == 0)
            p[x][c1] = p[x][c0] - (d[x - 1] + d[x + 1]) * 0.5f;
        else
            p[x][c0] = p[x][c1] - (d[x - 1] + d[x + 1]) * 0.5f;
    }
    mirror(p);
}

void FourColorDemosaic::fourColors(int y, int colorsOf, const Quad* above, const Quad* below) {
    const Quad* own = m_mosaic[y < 0 ? 1 : y];
    Quad* pixels = m_pixels[0];
    const int a = first(colorsOf), b = second(colorsOf);
    for (int x = -1; x <= m_width; ++x) {
        pixels[x] = own[x];
        pixels[x][a] = (above[x][a] + below[x][a]) * 0.5f;
        pixels[x][b] = (above[x][b] + below[x][b]) * 0.5f;
    }
}

void FourColorDemosaic::lumaAndDifferences(int y, bool smooth) {
    const Quad* pixels = m_pixels[0];
    float* luma = m_luma[y];
    float* d1 = m_d1[y];
    float* d2 = m_d2[y];
    for (int x = -1; x <= m_width; ++x) {
        const float g = pixels[x][0], c = pixels[x][1], m = pixels[x][2], yellow = pixels[x][3];
        luma[x] = ((c + (m + yellow)) + g) * 0.25f;
        d1[x] = (c + m) - (yellow + g);
        d2[x] = (m + yellow) - (g + c);
    }
    if (!smooth)
        return;
    for (float* d : {d1, d2}) {
        float before = d[-1];
        for (int x = 0; x < m_width; ++x) {
            const float here = d[x];
            d[x] = ((before + here) + d[x + 1]) / 3.0f;
            before = here;
        }
    }
}

void FourColorDemosaic::outputRow(int y) {
    const float* luma = m_luma[y];
    const float *d1Up = m_d1[y - 1], *d1 = m_d1[y], *d1Down = m_d1[y + 1];
    const float *d2Up = m_d2[y - 1], *d2 = m_d2[y], *d2Down = m_d2[y + 1];
    Triple* out = m_output[0];
    const auto clamp = [](float value) { return value < 0 ? 0.0f : value; };
    for (int x = 0; x < m_width; ++x) {
        const float cb = ((d1Up[x] + d1[x]) + d1Down[x]) / 3.0f;
        const float cr = ((d2Up[x] + d2[x]) + d2Down[x]) / 3.0f;
        out[x] = {clamp(cr * 1.40234375f + luma[x]), clamp(cb * -0.34375f + (cr * -0.7138671875f + luma[x])),
                  clamp(cb * 1.772461f + luma[x])};
    }
    m_out.write(y, out);
}

void FourColorDemosaic::run(PixelPlane& plane, ProgressData* progress) {
    readRow(0);
    readRow(1);
    fourColors(0, 1, m_mosaic[1], m_mosaic[1]);
    lumaAndDifferences(0, false);
    // Row -1 is row 1 again, completed with the colours of row 0 alone.
    fourColors(-1, 0, m_mosaic[0], m_mosaic[0]);
    lumaAndDifferences(-1, false);

    RowProgress rows(progress, m_height);
    for (int y = 0; y < m_height; ++y) {
        if (y + 2 < m_height) {
            readRow(y + 2);
            fourColors(y + 1, y + 2, m_mosaic[y], m_mosaic[y + 2]);
            lumaAndDifferences(y + 1, true);
        } else if (y + 2 == m_height) {
            fourColors(y + 1, y + 2, m_mosaic[y], m_mosaic[y]);
            lumaAndDifferences(y + 1, true);
        } else {
            m_luma.copyRow(y + 1, y - 1);
            m_d1.copyRow(y + 1, y - 1);
            m_d2.copyRow(y + 1, y - 1);
        }
        outputRow(y);
        rows.nextRow();
    }
    m_out.finish();
    plane.swap(m_result);
}

} // namespace

void CameraSensor::GCMYDeMosaic(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress) {
    if (plane.width() < 2 || plane.height() < 1 || pattern.size() < 16)
        return;
    FourColorDemosaic(plane, pattern).run(plane, progress);
}

} // namespace Nirax::Document::FileFormat
