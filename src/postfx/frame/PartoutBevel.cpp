#include "postfx/frame/PartoutBevel.h"

#include "base/QtGeometry.h"
#include "base/Rounding.h"
#include "datastorage/planes/Rotation.h"
#include "datastorage/transfer/Transfer.h"
#include "postfx/frame/FrameTiles.h"

#include <QtMath>

#include <numbers>

namespace Nirax {

using namespace DataStorage;

namespace {

/// The height above the picture: 0 in the opening.
using Height = std::uint16_t;
constexpr Height flatMat = fullScale<Height>;

Height heightOf(float share) {
    return roundTo<Height>(share * flatMat);
}

/// The least height that the shape of a corner gives each point. Points count from the opening's upper left corner, and
/// are negative on the straight bands beside it.
class CornerRelief {
public:
    CornerRelief(const s_FramePartout& partout, ISize corner, int bevel)
        : m_rounded(partout.cornerRounded), m_notched(partout.cornerFully), m_corner(corner), m_bevel(bevel),
          m_a(float(corner.width) - 0.5f), m_b(float(corner.height) - 0.5f), m_aspect(m_a / m_b) {}

    Height at(int x, int y) const {
        const PointT<float> centre{float(x) + 0.5f, float(y) + 0.5f};
        if (!m_notched)
            return m_rounded ? rounding(centre) : chamfer(centre);
        return m_rounded && x >= 0 && y >= 0 ? roundNotch(centre) : squareNotch(x, y);
    }

private:
    static float ellipse(PointT<float> point, float a, float b) {
        return (point.x / a) * (point.x / a) + (point.y / b) * (point.y / b);
    }

    /// The point in an ellipse with these semi-axes, and in the two of the corner's own shape that share one of them.
    std::array<float, 3> ellipses(PointT<float> point, float a, float b) const {
        return {ellipse(point, a, b), ellipse(point, b * m_aspect, b), ellipse(point, a, a / m_aspect)};
    }

    /// The distance from the centre once the corner's ellipse is stretched into a circle.
    float radius(PointT<float> point) const {
        return std::sqrt(point.x * point.x + (m_aspect * point.y) * (m_aspect * point.y));
    }

    /// The radius at which the bevel meets the flat mat: it passes smoothly from `a` along x to `b` along y.
    float rimRadius(PointT<float> point, float a, float b) const {
        const float turn = smoothStep(std::acos(point.x / radius(point)) / (std::numbers::pi_v<float> / 2));
        return turn * b * m_aspect + (1 - turn) * a;
    }

    Height chamfer(PointT<float> point) const {
        if (m_corner.isEmpty())
            return 0;
        const auto [rx, ry] = m_corner.as<float>();
        const float distance = -(ry * point.x + rx * (point.y - ry)) / std::sqrt(rx * rx + ry * ry);
        return distance >= float(m_bevel) + 0.5f ? flatMat : roundTo<Height>(distance * flatMat / float(m_bevel + 1));
    }

    Height squareNotch(int x, int y) const {
        const std::int64_t distance = std::min(m_corner.width - 1 - x, m_corner.height - 1 - y);
        return distance > m_bevel ? flatMat : Height((distance * flatMat + m_bevel / 2) / (m_bevel + 1));
    }

    Height rounding(PointT<float> point) const {
        const PointT<float> offset{float(m_corner.width) - point.x, float(m_corner.height) - point.y};
        if (ellipse(offset, m_a, m_b) <= 1)
            return 0;
        const float a = float(m_corner.width + m_bevel) + 0.5f;
        const float b = float(m_corner.height + m_bevel) + 0.5f;
        if (std::ranges::min(ellipses(offset, a, b)) > 1)
            return flatMat;
        return heightOf((radius(offset) - m_a) / (rimRadius(offset, a, b) - m_a));
    }

    Height roundNotch(PointT<float> point) const {
        if (ellipse(point, m_a, m_b) >= 1)
            return 0;
        const float a = std::max(0.f, float(m_corner.width - 1 - m_bevel) - 0.5f);
        const float b = std::max(0.f, float(m_corner.height - 1 - m_bevel) - 0.5f);
        const float depth = m_a - radius(point);
        if (a <= 0 || b <= 0) // The notch is too small to have a flat top.
            return heightOf(depth * (float(m_corner.width - 1) / (float(m_bevel) + 0.5f)) / (m_a - a));
        if (std::ranges::max(ellipses(point, a, b)) <= 1)
            return flatMat;
        return heightOf(depth / (m_a - rimRadius(point, a, b)));
    }

    bool m_rounded;
    bool m_notched;
    ISize m_corner;
    int m_bevel;
    float m_a; ///< The semi-axes of a rounded corner.
    float m_b;
    float m_aspect;
};

/// The bands fall evenly from the rim to the opening, and meet in mitres.
void slopeBands(DataChannel& heights, const IRect& rim, int bevel) {
    const auto slope = [&](int x, int y, Height& height) {
        const int step = std::min({x - rim.left + 1, rim.right - x, y - rim.top + 1, rim.bottom - y});
        height = heightOf(1 - float(step) / float(bevel + 1));
    };
    for (const IRect& band : borderBands(rim, bevel))
        forEachTilePiece(band, nullptr, [&](const TilePiece& piece) { editSamples<Height>(heights, piece, slope); });
}

/// Shapes the upper left corner and mirrors it into the others; the stop flag is read before each corner.
bool raiseCorners(DataChannel& heights, const CornerRelief& relief, const MatCut& cut, int bevel,
                  const ProgressData* progress) {
    const IPoint origin = cut.opening.topLeft();
    const IRect box = IRect(origin, cut.corner).adjusted(-bevel, -bevel, 0, 0);
    const auto raise = [&](int x, int y, Height& height) {
        height = std::max(height, relief.at(x - origin.x, y - origin.y));
    };
    if (stopRequested(progress))
        return false;
    forEachTilePiece(box, nullptr, [&](const TilePiece& piece) { editSamples<Height>(heights, piece, raise); });

    const DataChannel first = heights;
    const IPoint far{heights.width() - box.right, heights.height() - box.bottom};
    const std::pair<IPoint, FlipModes> mirrors[] = {{{far.x, box.top}, eFlipMode::Horizontal},
                                                    {far, eFlipMode::Horizontal | eFlipMode::Vertical},
                                                    {{box.left, far.y}, eFlipMode::Vertical}};
    for (const auto& [at, flip] : mirrors) {
        if (stopRequested(progress))
            return false;
        flipCopy(heights, first, box, at, flip);
    }
    return true;
}

/// Colours the mat wherever its height changes.
class BevelShader {
public:
    BevelShader(const s_FramePartout& partout, const DataChannel& heights, const IRect& area, int bevel)
        : m_heights(heights), m_innerTiles(TileRange(area).tiles().adjusted(-1, -1)),
          m_sun(fromQt(partout.getSunPoint()).as<float>()),
          m_sunHeight(std::sin(float(qDegreesToRadians(double(partout.sunAltitude))))),
          m_flatness(1 / float(bevel + 1)), m_strength(float(partout.shadowPlay) / 100),
          m_matColor(partout.frameColor.rgb()),
          m_bevelColor(partout.shearColor.alpha() != 0 ? partout.shearColor.rgb() : m_matColor) {}

    void draw(const TilePiece& piece, PixelPlane& mat) const {
        const IRect window = piece.rect.adjusted(1, 1);
        if (m_heights.isMonotone(window))
            return;
        std::array<Height, windowSide * windowSide> heights;
        heights.fill(flatMat);
        getData(m_heights, window, heights.data(), windowSide * sizeof(Height));

        const PixelFormat colors = qrgbaFormat().skipped({Channel::Alpha});
        std::array<QRgb, tileSamples> pixels;
        pixels.fill(m_matColor);
        const IRect own(piece.rect.size());
        const IRect withDiagonals = m_innerTiles.contains(piece.tile) ? own : own.adjusted(-1, -1);
        for (int y = 0; y < own.bottom; ++y)
            for (int x = 0; x < own.right; ++x)
                shade(&heights[y * windowSide + x], withDiagonals.contains(IPoint{x, y}), pixels[y * tileSide + x]);
        setData(mat, piece.rect, pixels.data(), tileSide * sizeof(QRgb), colors);
    }

private:
    static constexpr int windowSide = tileSide + 2;

    static QRgb mix(QRgb from, QRgb to, float share) {
        const auto weight = roundTo<uchar>(share * fullScale<uchar>);
        const auto component = [&](int (*of)(QRgb)) { return composeOver<uchar>(of(from), of(to), weight); };
        return qRgb(component(qRed), component(qGreen), component(qBlue));
    }

    /// `first` is the upper left of the nine heights around the pixel.
    void shade(const Height* first, bool useDiagonals, QRgb& pixel) const {
        std::array<int, 9> around;
        for (int i = 0; i < 9; ++i)
            around[i] = first[i / 3 * windowSide + i % 3];
        const auto [lowest, highest] = std::ranges::minmax(around);
        if (highest == 0 || lowest == flatMat)
            return;

        const auto [nw, up, ne, left, centre, right, sw, down, se] = around;
        IPoint gradient{left - right, up - down};
        if (useDiagonals && centre == 0 && gradient == IPoint{})
            gradient = nw != se ? IPoint{nw - se, nw - se} : IPoint{sw - ne, ne - sw};
        pixel = colorOfSlope(gradient.as<float>() / float(flatMat), highest == flatMat);
    }

    QRgb colorOfSlope(PointT<float> slope, bool touchesMat) const {
        const float steepness = slope.x * slope.x + slope.y * slope.y;
        const float z = std::sqrt(std::max(0.f, 1 - steepness)) * 0.25f * m_flatness;
        const float length = std::sqrt(z * z + steepness);
        const float light = (m_sunHeight * z + m_sun.x * slope.x + m_sun.y * slope.y) / length;

        const QRgb extreme = light < 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        const QRgb lit = mix(m_bevelColor, extreme, std::abs(light) * m_strength);
        return touchesMat ? mix(m_matColor, lit, 1 - z / length) : lit;
    }

    const DataChannel& m_heights;
    IRect m_innerTiles; ///< The edge pixels of all other tiles take no slope from their diagonal neighbours.
    PointT<float> m_sun;
    float m_sunHeight;
    float m_flatness;
    float m_strength;
    QRgb m_matColor;
    QRgb m_bevelColor;
};

} // namespace

bool drawBevel(const s_FramePartout& partout, const MatCut& cut, PixelPlane& mat, ProgressData* progress) {
    const int matWidth = cut.opening.left;
    const int bevel = std::max(1, roundTo(float(matWidth - 1) * float(partout.shearWidth) / 100));
    const IRect rim = cut.opening.adjusted(bevel, bevel);

    DataChannel heights(mat.size(), ChannelType::UInt16);
    heights.fillRect(heights.rect(), &flatMat);
    heights.fillRect(rim, nullptr);
    slopeBands(heights, rim, bevel);
    if (stopRequested(progress))
        return false;
    if (partout.cornerSize > 0
        && !raiseCorners(heights, CornerRelief(partout, cut.corner, bevel), cut, bevel, progress))
        return false;

    // The shading counts no steps and is not stopped.
    const IRect area = rim.adjusted(1, 1);
    const BevelShader shader(partout, heights, area, bevel);
    forEachTilePiece(area, nullptr, [&](const TilePiece& piece) { shader.draw(piece, mat); });
    return true;
}

} // namespace Nirax
