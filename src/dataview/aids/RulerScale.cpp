#include "dataview/aids/RulerScale.h"

#include "base/QtGeometry.h"
#include "base/Rounding.h"
#include "dataview/Axes.h"
#include "gpu/FastViewport.h"
#include "style/StyleManager.h"

#include <QApplication>
#include <QPainter>

#include <span>

namespace Nirax::DataView {

namespace {

constexpr double mostStepPixels = 70;
constexpr double leastMinorPixels = 3.5;

constexpr RulerSteps pointSteps[] = {{3, 3, 1},   {6, 2, 3},   {12, 2, 2},  {36, 3, 4},  {72, 2, 3},
                                     {144, 2, 2}, {360, 5, 2}, {720, 2, 5}, {1440, 2, 5}};
constexpr RulerSteps picaSteps[] = {{3, 3, 4}, {6, 2, 3}, {12, 2, 2}, {30, 5, 2}, {60, 2, 5}, {120, 2, 5}};
constexpr RulerSteps decimalSteps[] = {{2, 2, 1}, {5, 5, 1}, {10, 2, 5}, {20, 2, 5}, {50, 5, 2}};

std::span<const RulerSteps> longerStepsOf(eRulerUnits unit) {
    if (unit == UnitPoints)
        return pointSteps;
    return unit == UnitPicas ? std::span<const RulerSteps>(picaSteps) : decimalSteps;
}

RulerSteps singleStepOf(eRulerUnits unit) {
    switch (unit) {
    case UnitInches: return {1, 4, 4};
    case UnitCentimeters:
    case UnitMillimeters: return {1, 2, 5};
    case UnitPicas: return {1, 4, 3};
    default: return {};
    }
}

class TickPainter {
public:
    TickPainter(QPainter& painter, const RulerScale& scale) : m_painter(painter), m_scale(scale) {
        QFont font = QApplication::font();
        font.setPixelSize(m_fontSize);
        painter.setFont(font);
        painter.setPen(Qt::black);
    }

    /// A numbered tick, and the smaller ones up to the next.
    void PaintStep(int at, double length, const RulerSteps& steps, std::int64_t number) {
        PaintTick(at, m_scale.thickness);
        PaintNumber(at, QString::number(std::abs(number)));
        const double medium = length / steps.mediumParts;
        const double minor = medium / steps.minorParts;
        for (int i = 0; i < steps.mediumParts; ++i) {
            if (i > 0)
                PaintTick(placeOf(at + i * medium), int(4 * m_interfaceScale));
            for (int j = 1; minor > leastMinorPixels && j < steps.minorParts; ++j)
                PaintTick(placeOf(at + i * medium + j * minor), int(3 * m_interfaceScale));
        }
    }

    /// The pixel of a numbered tick: its place's fraction is dropped.
    static int stepPlaceOf(double position) { return truncateTo(withinReach(position)); }

    /// The pixel of a smaller tick: its place plus a half, with the fraction dropped, so that a place just before the
    /// ruler's start still marks its first pixel.
    static int placeOf(double position) { return truncateTo(withinReach(position) + 0.5); }

private:
    /// Steps of any length may put ticks far beyond the ruler, where they are only clipped: they are kept within a
    /// range in which the painter's sums cannot overflow.
    static double withinReach(double position) {
        constexpr double farOff = 1 << 24;
        return std::clamp(position, -farOff, farOff);
    }

    void PaintTick(int at, int length) {
        m_painter.drawLine(toQt(oriented(m_scale.axis, IPoint{at, m_scale.thickness - length})),
                           toQt(oriented(m_scale.axis, IPoint{at, m_scale.thickness - 1})));
    }

    void PaintNumber(int at, const QString& text) {
        constexpr double gap = 2.5;
        const double baseline = m_fontSize - 2 * m_interfaceScale;
        if (m_scale.axis == Qt::Horizontal)
            return m_painter.drawText(int(at + gap), int(baseline), text);
        m_painter.save();
        m_painter.translate(baseline, at + m_painter.fontMetrics().horizontalAdvance(text) + gap);
        m_painter.rotate(270);
        m_painter.drawText(0, 0, text);
        m_painter.restore();
    }

    QPainter& m_painter;
    const RulerScale& m_scale;
    const double m_interfaceScale = Style::StyleManager::StyleScale();
    const int m_fontSize = int(10 * m_interfaceScale);
};

} // namespace

double GetZoom(double zoom, eRulerUnits unit, double dpi, double extent) {
    switch (unit) {
    case UnitPixels: return zoom;
    case UnitInches: return zoom * dpi;
    case UnitCentimeters: return zoom * dpi / 2.54;
    case UnitMillimeters: return zoom * dpi / 25.4;
    case UnitPoints: return zoom * dpi / 72;
    case UnitPicas: return zoom * dpi / 6;
    case UnitPercent: return std::abs(extent) <= 1e-6 ? 1 : extent * 0.01;
    }
    return 1;
}

RulerSteps GetSteps(eRulerUnits unit, double pixelsPerUnit) {
    const std::span<const RulerSteps> table = longerStepsOf(unit);
    const std::int64_t limit = 10 * table[table.size() - 3].step;
    int units = truncateTo(mostStepPixels / pixelsPerUnit);
    std::int64_t factor = 1;
    for (; units > limit; units /= 10)
        factor *= 10;

    RulerSteps steps = singleStepOf(unit);
    for (const RulerSteps& row : table) {
        if (row.step <= units)
            steps = row;
    }
    steps.step *= factor;
    return steps;
}

void PaintRulerScale(QPainter& painter, const RulerScale& scale, const GPU::FastViewport& pane, int offset) {
    const DRect paneRect = fromQt(pane.rect()).as<double>();
    const bool hasImage = !pane.BaseImageSize().isEmpty();
    const double zoom = hasImage ? pane.ImageZoom() : 1;
    const DRect image =
        oriented(scale.axis, hasImage ? pane.Image2Viewport(DRect(pane.BaseImageSize().as<double>())) : paneRect);
    const int length = int(oriented(scale.axis, paneRect).width());

    const double unit = GetZoom(zoom, scale.unit, scale.dpi, image.width());
    const RulerSteps steps = GetSteps(scale.unit, unit / Style::StyleManager::StyleScale());
    const double major = unit * double(steps.step);
    // Below a pixel a step the scale would take more ticks than the ruler has pixels: only a senseless resolution
    // gets here.
    if (!(major >= 1 && std::isfinite(major)))
        return;

    painter.setClipRect(toQt(oriented(scale.axis, IRect(offset, 0, offset + length + 1, scale.thickness))));
    TickPainter ticks(painter, scale);
    // From the step before the one at or before the ruler's start; ticks stand one pixel after their place.
    const double base = zoom * scale.origin + image.left;
    const auto at = [&](std::int64_t index) { return base + double(index) * major + 1; };
    for (auto index = -(truncateTo<std::int64_t>(base / major) + 1); at(index) < length + 1; ++index)
        ticks.PaintStep(TickPainter::stepPlaceOf(offset + at(index)), major, steps, index * steps.step);
    painter.setClipping(false);
}

} // namespace Nirax::DataView
