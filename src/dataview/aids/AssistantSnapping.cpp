// Snapping. Each point is snapped along each axis by a search of its own, and the nearest find of an axis wins.
#include "dataview/Axes.h"
#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"
#include "dataview/aids/Lines.h"
#include "dataview/aids/RulerScale.h"
#include "gpu/FastViewport.h"

#include <span>

namespace Nirax::DataView {

namespace {

// In screen pixels.
constexpr double snapRadius = 5;
constexpr double pointHighlightReach = 50;

} // namespace

/// Looks for the target nearest to a point along one axis. Its coordinates are oriented so that this axis is x.
class SnapSearch {
public:
    SnapSearch(Qt::Orientation axis, const DPoint& point, double radius)
        : axis(axis), point(oriented(axis, point)), distance(radius) {}

    /// A target at x that reaches from one y to another. Of equally near ones the first wins.
    void Offer(double x, double from, double to) {
        const double away = float(std::abs(x - point.x));
        if (away < distance) {
            distance = away;
            target = x;
            top = from;
            bottom = to;
            isAmbiguous = false;
        } else if (away == distance && target) {
            top = std::min(top, from);
            bottom = std::max(bottom, to);
            isAmbiguous |= std::abs(x - *target) >= 1e-6;
        }
    }

    /// A line without ends.
    void Offer(double x) { Offer(x, point.y, point.y); }

    void Offer(const DRect& imageRect, bool withCentre) {
        const DRect rect = oriented(axis, imageRect);
        Offer(rect.left, rect.top, rect.bottom);
        Offer(rect.right, rect.top, rect.bottom);
        if (withCentre)
            Offer(rect.center().x, rect.top, rect.bottom);
    }

    Qt::Orientation axis;
    DPoint point;
    double distance;
    std::optional<double> target;
    double top = 0;
    double bottom = 0;
    bool isAmbiguous = false; ///< Two different lines are equally near.
};

void Assistant::SetSnapEnabled(bool enabled) {
    if (std::exchange(m_snapEnabled, enabled) != enabled)
        HideSnapHighlight();
}

bool Assistant::CanSnap(SnapModes mode, const GPU::FastViewport* viewport) const {
    const auto wants = [&](eSnapMode kind) { return m_snapEnabled && (mode & m_snapMode).testFlag(kind); };
    return (wants(SnapGrid) && m_gridEnabled) || (wants(SnapImage) && viewport && !viewport->BaseImageSize().isEmpty())
           || (wants(SnapGuides) && m_guidesEnabled && !m_guides.empty())
           || (wants(SnapLayers) && !m_snapLayers.empty()) || (wants(SnapPoints) && !m_snapPoints.empty())
           || (wants(SnapSelection) && viewport && !viewport->AntsBounds().isEmpty());
}

SnapSearch Assistant::Search(Qt::Orientation axis, const DPoint& point, SnapModes mode) const {
    const GPU::FastViewport& master = *m_window->MasterViewport();
    SnapSearch search(axis, point, snapRadius / master.ImageZoom());
    if (mode & (axis == Qt::Horizontal ? SnapNotX : SnapNotY))
        return search;

    const bool centres = mode.testFlag(SnapCentres);
    if (mode & SnapImage)
        search.Offer(DRect(master.BaseImageSize().as<double>()), centres);
    if (mode & SnapGuides && m_guidesEnabled) {
        const Qt::Orientation crossing = axis == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
        for (const Guideline& guide : m_guides) {
            if (guide.orientation == crossing)
                search.Offer(guide.position);
        }
    }
    if (mode & SnapGrid && m_gridEnabled)
        OfferGridLines(search);
    if (const DRect selection = master.AntsBounds(); mode & SnapSelection && !selection.isEmpty())
        search.Offer(selection, centres);
    if (mode & SnapLayers) {
        for (const DRect& layer : m_snapLayers)
            search.Offer(layer, centres);
    }
    if (mode & SnapPoints) {
        for (const DPoint& each : m_snapPoints) {
            const auto [x, y] = oriented(axis, each);
            search.Offer(x, y, y);
        }
    }
    return search;
}

void Assistant::OfferGridLines(SnapSearch& search) const {
    const double extent = oriented(search.axis, m_window->MasterViewport()->BaseImageSize()).width;
    const double unit = GetZoom(1, m_gridScheme.units, oriented(search.axis, m_dpi).x, extent);
    const double step = m_gridScheme.spacing * unit / m_gridScheme.subdivisions;
    if (!(step > 0) || !std::isfinite(step))
        return;
    const double origin = oriented(search.axis, m_origin).x;
    const double before = std::floor((search.point.x - origin) / step);
    search.Offer(before * step + origin);
    search.Offer((before + 1) * step + origin);
}

/// Takes the nearest find of each axis, and highlights it and all that are as near, as far as what is dragged reaches.
DPoint Assistant::Conclude(std::span<const SnapSearch> searches, IPoint& snapped, const DRect* dragged) {
    const auto nearest = [&](Qt::Orientation axis) {
        const SnapSearch* best = nullptr;
        for (const SnapSearch& search : searches) {
            if (search.axis == axis && search.target && (!best || search.distance < best->distance))
                best = &search;
        }
        return best;
    };
    const SnapSearch* alongX = nearest(Qt::Horizontal);
    const SnapSearch* alongY = nearest(Qt::Vertical);
    const auto shiftOf = [](const SnapSearch* search) {
        return search && search->target ? *search->target - search->point.x : 0;
    };
    const DPoint shift{shiftOf(alongX), shiftOf(alongY)};
    snapped = {alongX != nullptr, alongY != nullptr};

    // A dragged rectangle reaches as far as it moves; a point as far as its own snap across the axis takes it, for
    // the searches of a point come in pairs, along x and then along y.
    const auto reachOf = [&](std::size_t index) {
        const SnapSearch& search = searches[index];
        if (dragged)
            return oriented(search.axis, *dragged).translated(oriented(search.axis, shift));
        const SnapSearch& across = searches[index ^ 1];
        return DRect(search.point, {}).translated({shiftOf(&search), shiftOf(&across)});
    };
    const GPU::FastViewport& master = *m_window->MasterViewport();
    std::vector<DPoint> lines;
    for (std::size_t index = 0; index < searches.size(); ++index) {
        const SnapSearch& search = searches[index];
        const SnapSearch* winner = search.axis == Qt::Horizontal ? alongX : alongY;
        if (!search.target || search.distance != winner->distance || search.isAmbiguous)
            continue;
        const DRect reach = reachOf(index);
        const double top = std::min(search.top, reach.top), bottom = std::max(search.bottom, reach.bottom);
        const double zoom = master.ImageZoom();
        // A short find has each end carried past the other, so that a point shows as a line centred on it.
        const double extension = (bottom - top) * zoom < snapRadius ? pointHighlightReach / zoom : 0;
        for (double y : {top + extension, bottom - extension})
            lines.push_back(master.Image2Viewport(oriented(search.axis, DPoint{*search.target, y})));
    }
    ShowLinesIn(m_highlight, linesId, lines, Qt::magenta, LineStyle::Solid);
    m_highlight.SetVisible(true);
    return shift;
}

DPoint Assistant::SnapToGuides(const DPoint& point, IPoint& snapped, SnapModes mode) {
    return SnapToGuides(std::vector{point}, snapped, mode);
}

DPoint Assistant::SnapToGuides(const std::vector<DPoint>& points, IPoint& snapped, SnapModes mode) {
    std::vector<SnapSearch> searches;
    for (const DPoint& point : points) {
        for (Qt::Orientation axis : bothAxes)
            searches.push_back(Search(axis, point, mode));
    }
    return Conclude(searches, snapped, nullptr);
}

DPoint Assistant::SnapToGuides(const DRect& rect, IPoint& snapped, SnapModes mode) {
    const DPoint centre = rect.center();
    const SnapSearch sides[] = {
        Search(Qt::Horizontal, {rect.left, centre.y}, mode), Search(Qt::Vertical, {centre.x, rect.top}, mode),
        Search(Qt::Horizontal, {rect.right, centre.y}, mode), Search(Qt::Vertical, {centre.x, rect.bottom}, mode)};
    return Conclude(sides, snapped, &rect);
}

} // namespace Nirax::DataView
