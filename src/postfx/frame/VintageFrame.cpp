#include "base/Rounding.h"
#include "datastorage/planes/Rotation.h"
#include "postfx/frame/FrameMakers.h"
#include "postfx/frame/FrameTiles.h"

namespace Nirax {

using namespace DataStorage;

namespace {

constexpr std::uint16_t clear = 0;
constexpr std::uint16_t covered = fullScale<std::uint16_t>;

/// The vignette along one axis. Powers are doubles: the tenth power of a large image's radius overflows a float.
struct Axis {
    Axis(float middle, float radius, float feather, float exponent, int length)
        : centre(floorTo(middle)), radius(radius), inner(std::min((1 - feather) * radius, radius - 1)),
          outer(std::max((1 + feather) * radius, radius + 1)), innerPower(std::pow(inner, exponent)),
          outerPower(std::pow(outer, exponent)), powers(length) {
        for (int i = 0; i < length; ++i)
            powers[i] = std::pow(double(std::abs(truncateTo(float(i) + 0.5f - middle))), exponent);
    }

    /// How far a distance lies between the two radii.
    double transition(double distance) const { return clampUnit((distance - inner) / (outer - inner)); }

    int centre;
    double radius;
    double inner;
    double outer;
    double innerPower;
    double outerPower;
    std::vector<double> powers; ///< Of each pixel's distance from the centre.
};

/// Clear inside one superellipse, covered outside another, and a smooth step between them.
class Vignette {
public:
    Vignette(Axis across, Axis down, float exponent)
        : m_x(std::move(across)), m_y(std::move(down)), m_root(1 / double(exponent)),
          m_aspectPower(std::pow(m_x.radius / m_y.radius, exponent)) {}

    /// The mask starts covered.
    void draw(const TilePiece& piece, DataChannel& mask) const {
        const IRect last = piece.rect.adjusted(0, 0, -1, -1);
        if (isCovered(std::clamp(m_x.centre, last.left, last.right), std::clamp(m_y.centre, last.top, last.bottom)))
            return;
        if (isClear(last.left, last.top) && isClear(last.right, last.top) && isClear(last.left, last.bottom)
            && isClear(last.right, last.bottom))
            mask.tileFill(mask.tileIndex(piece.tile), &clear);
        else
            editSamples<std::uint16_t>(mask, piece, [&](int x, int y, std::uint16_t& value) { value = at(x, y); });
    }

private:
    /// At full feather the inner radii are 0, and the division makes this false everywhere.
    bool isClear(int x, int y) const { return m_x.powers[x] / m_x.innerPower + m_y.powers[y] / m_y.innerPower <= 1; }
    bool isCovered(int x, int y) const { return m_x.powers[x] / m_x.outerPower + m_y.powers[y] / m_y.outerPower >= 1; }

    std::uint16_t at(int x, int y) const {
        if (isCovered(x, y))
            return covered;
        if (isClear(x, y))
            return clear;
        const bool nearerToXAxis = std::abs(x - m_x.centre) * m_y.radius >= std::abs(y - m_y.centre) * m_x.radius;
        const double t = nearerToXAxis
                             ? m_x.transition(std::pow(m_x.powers[x] + m_y.powers[y] * m_aspectPower, m_root))
                             : m_y.transition(std::pow(m_y.powers[y] + m_x.powers[x] / m_aspectPower, m_root));
        return roundTo<std::uint16_t>(smoothStep(t) * covered);
    }

    Axis m_x;
    Axis m_y;
    double m_root;
    double m_aspectPower;
};

Vignette makeVignette(const s_FrameVintage& vintage, ISize size) {
    const auto fraction = [](int percent) { return float(percent) / 100; };
    const float halfWidth = float(size.width) / 2;
    const float halfHeight = float(size.height) / 2;

    // Below 0 the shape nears a rectangle, above 0 a circle.
    const float roundness = fraction(vintage.roundness);
    const float exponent = 2 - 8 * std::min(roundness, 0.f);
    const float evening = std::max(roundness, 0.f) * (halfWidth - halfHeight) * 0.5f;
    const float scale = (0.5f - fraction(vintage.midpoint)) * 0.5f + 1;
    const float feather = fraction(vintage.feather);

    return {Axis(halfWidth + fraction(vintage.shiftX) * halfWidth, (halfWidth - evening) * scale, feather, exponent,
                 size.width),
            Axis(halfHeight - fraction(vintage.shiftY) * halfHeight, (halfHeight + evening) * scale, feather, exponent,
                 size.height),
            exponent};
}

/// Fills the mask from its upper left quarter, which holds the middle row and column: a fifth of the work, a step for
/// each of the two copies.
bool mirrorQuarter(DataChannel& mask, ISize quarter, ProgressData* progress) {
    const auto [width, height] = mask.size();
    const ProgressDataIsolation range(progress);
    setEstimate(progress, 2);
    flipCopy(mask, DataChannel(mask), {0, 0, width / 2, quarter.height}, {quarter.width, 0}, eFlipMode::Horizontal);
    if (!countStep(progress))
        return false;
    flipCopy(mask, DataChannel(mask), {0, 0, width, height / 2}, {0, quarter.height}, eFlipMode::Vertical);
    return countStep(progress);
}

} // namespace

bool Vintage_makeFrame(const s_FrameVintage& vintage, ISize size, DataChannel& mask, ProgressData* progress) {
    if (size.isEmpty())
        return false;
    mask = DataChannel(size, ChannelType::UInt16);
    if (vintage.amount == 0)
        return !stopRequested(progress);

    const bool mirrored =
        vintage.shiftX == 0 && vintage.shiftY == 0 && std::min(size.width, size.height) > 2 * tileSide;
    const ISize computed = mirrored ? ISize{(size.width + 1) / 2, (size.height + 1) / 2} : size;
    const Vignette vignette = makeVignette(vintage, size);

    mask.fillRect(mask.rect(), &covered);
    const ProgressDataIsolation range(mirrored ? progress : nullptr);
    if (mirrored)
        nextStep(progress, 0.8);
    if (!forEachTilePiece(IRect(computed), progress, [&](const TilePiece& piece) { vignette.draw(piece, mask); }))
        return false;
    if (mirrored) {
        nextStep(progress, 0.2);
        return mirrorQuarter(mask, computed, progress);
    }
    return !stopRequested(progress);
}

} // namespace Nirax
