#include "tools/eyedropper/ColorRing.h"

#include "datastorage/color/QImageBridge.h"
#include "datastorage/planes/PixelPlane.h"

#include <QImage>

#include <numbers>

namespace Nirax {

using namespace DataStorage;
using std::numbers::pi;

namespace {

enum ShapeId { Colors = 1, Frame, Dot, Circle, CrossHair };

constexpr std::array areaSides = {3, 5, 11, 31, 51, 101};
constexpr IPoint neighbours[] = {{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}};

constexpr int ringSide = 125;
constexpr QColor neutralGrey(136, 136, 136);

/// What shows at a pixel of the ring.
struct Place {
    enum Kind { Nothing, Previous, Current, Scale, Neighbour, Area };

    Kind kind = Nothing;
    int sector = 0;      ///< Of a neighbour or an area, clockwise.
    double leftward = 0; ///< On the scale, from 0 to 1.
};

Place placeAt(IPoint fromCentre) {
    constexpr int inner = 34, middle = 48, outer = 60;
    const auto [dx, dy] = fromCentre.as<double>();
    const double squared = dx * dx + dy * dy;
    const double angle = std::atan2(double(-fromCentre.y), dx);
    if (squared <= inner * inner || squared >= outer * outer || angle <= -pi / 2)
        return {};

    const bool innerBand = squared <= middle * middle;
    if (angle < 0)
        return {innerBand ? Place::Neighbour : Place::Area, int(angle / -(pi / 12))};
    if (innerBand)
        return {angle >= pi / 2 ? Place::Previous : Place::Current};
    return {Place::Scale, 0, angle / pi};
}

/// The scale runs from a lighter form of the colour on the right to a darker one on the left.
QColor onScale(const QColor& color, double leftward) {
    constexpr double reach = 0.3;
    const QColor hsl = color.toHsl();
    const double lightest = std::min(1., hsl.lightnessF() + reach), darkest = std::max(0., hsl.lightnessF() - reach);
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(std::lerp(lightest, darkest, leftward))).toRgb();
}

QColor shown(const ColorExchange& color, const QColor& fallback = neutralGrey) {
    return isColor(color) ? color.GetQColor() : fallback;
}

PixelPlane planeOf(const QImage& picture) {
    PixelPlane plane;
    QImage2DataStorage(plane, picture.convertToFormat(QImage::Format_ARGB32));
    return plane;
}

DPoint middleOf(const PixelPlane& plane) {
    return plane.rect().as<double>().center();
}

} // namespace

ColorRing::ColorRing() : m_image(ringSide, ringSide, QImage::Format_ARGB32), m_previousColor(neutralGrey) {
    constexpr DPoint centre[] = {{0, 0}};
    constexpr DPoint crossHair[] = {{-8.5, 0}, {-5.5, 0}, {5.5, 0}, {8.5, 0}, {0, -8.5}, {0, -5.5}, {0, 5.5}, {0, 8.5}};
    const PixelPlane frame = planeOf(QImage(":/cursors/EyeDrop_frame.png"));

    m_ring.BeginConstruct(DataView::DrawEffect::Overlay, 1, true, GPU::Decoration::PriorityTool);
    m_ring.DrawImage(PixelPlane(), {}, {}, true, Colors);
    m_ring.DrawImage(frame, frame.rect(), middleOf(frame), true, Frame);
    m_ring.SetDrawEffect(DataView::DrawEffect::Contrast);
    m_ring.DrawDots(centre, true, Dot);
    m_ring.DrawPie({}, 5.28, 1, 0, 2 * pi, false, true, Circle);
    m_ring.DrawLines(crossHair, true, CrossHair);
    m_ring.EndConstruct();
    m_ring.SetVisible(false);
}

void ColorRing::SetCursorPos(IPoint centre) {
    m_centre = centre;
    m_ring.SetTransform(DAffineTransform::translation(centre.x, centre.y));
}

void ColorRing::MakeCursor(const DataPyramid& picture, IPoint point, int sampleSize) {
    const SampledBlock block(picture, squareAround(point, areaSides.back()), m_scratch);
    if (std::exchange(m_outsideShown, block.isEmpty()) && block.isEmpty())
        return;
    makeColors(block, point, sampleSize);
    DrawCursor();
}

void ColorRing::makeColors(const SampledBlock& block, IPoint point, int sampleSize) {
    const bool onPicture = block.contains(point);
    m_currentColor = block.meanOf(onPicture ? squareAround(point, sampleSize) : IRect());
    m_areaColors = block.meansAround(point, areaSides);
    for (int sector = 0; sector < sectorCount; ++sector)
        m_neighbourColors[sector] = block.pixelAt(point + neighbours[sector]);
}

void ColorRing::showPicked(const ColorExchange& color) {
    m_currentColor = m_previousColor = color;
    DrawCursor();
}

void ColorRing::DrawCursor() {
    const QColor current = shown(m_currentColor), previous = shown(m_previousColor, current);
    std::array<QColor, sectorCount> areas, pixels;
    for (int sector = 0; sector < sectorCount; ++sector) {
        areas[sector] = shown(m_areaColors[sector]);
        pixels[sector] = shown(m_neighbourColors[sector]);
    }
    const auto colorAt = [&](const Place& place) -> QRgb {
        switch (place.kind) {
        case Place::Previous: return previous.rgb();
        case Place::Current: return current.rgb();
        case Place::Scale: return onScale(current, place.leftward).rgb();
        case Place::Neighbour: return pixels[place.sector].rgb();
        case Place::Area: return areas[place.sector].rgb();
        case Place::Nothing: break;
        }
        return qRgba(0, 0, 0, 0);
    };

    for (int y = 0; y < ringSide; ++y)
        for (int x = 0; x < ringSide; ++x)
            m_image.setPixel(x, y, colorAt(placeAt({x - ringSide / 2, y - ringSide / 2})));

    const PixelPlane plane = planeOf(m_image);
    m_ring.BeginUpdate();
    m_ring.UpdateImage(Colors, plane, plane.rect(), middleOf(plane));
    m_ring.EndUpdate();
}

ColorExchange ColorRing::SelectColorByPos(IPoint point) {
    alphaOf(m_currentColor) = 0;
    const Place place = placeAt(point - m_centre);
    switch (place.kind) {
    case Place::Previous: m_currentColor = m_previousColor; break;
    case Place::Current: m_currentColor = m_frozenColor; break;
    case Place::Neighbour: m_currentColor = m_neighbourColors[place.sector]; break;
    case Place::Area: m_currentColor = m_areaColors[place.sector]; break;
    case Place::Nothing: break;
    case Place::Scale:
        if (!isColor(m_frozenColor))
            break;
        if (const QColor scaled = onScale(m_frozenColor.GetQColor(), place.leftward);
            m_currentColor.IsSingleChannel()) {
            m_currentColor.components[0] = scaled.lightnessF();
            alphaOf(m_currentColor) = 1;
        } else {
            ColorExchange(scaled).ConvertTo(m_currentColor);
        }
        break;
    }
    return m_currentColor;
}

void ColorRing::takePick() {
    m_previousColor = m_frozenColor = m_currentColor;
    DrawCursor();
}

} // namespace Nirax
