// Guides, units, and the looks of rulers, grid and guides: plain values.
#pragma once

#include "gpu/DrawEffect.h"

namespace Nirax::DataView {

enum eRulerUnits { UnitPixels, UnitInches, UnitCentimeters, UnitMillimeters, UnitPoints, UnitPicas, UnitPercent };

struct Guideline {
    double position = 0; ///< In image pixels: y for a horizontal guide, x for a vertical one.
    Qt::Orientation orientation = Qt::Horizontal;

    bool operator==(const Guideline&) const = default;
};

struct RulersScheme {
    QColor background = Qt::white;
    QColor lineColor = Qt::black;
    QColor markerColor = Qt::darkGray;
    eRulerUnits units = UnitPixels;
};

struct GridScheme {
    QColor color = Qt::gray;
    double spacing = 100; ///< Between major lines, in `units`.
    int subdivisions = 1;
    eRulerUnits units = UnitPixels;
    LineStyle lineStyle = LineStyle::Dashed;
    LineStyle subLineStyle = LineStyle::Alternating;
};

struct GuidelinesScheme {
    QColor color = Qt::cyan;
    LineStyle lineStyle = LineStyle::Solid;
};

} // namespace Nirax::DataView
