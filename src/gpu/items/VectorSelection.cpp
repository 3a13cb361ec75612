#include "gpu/items/VectorSelection.h"

#include "base/GeometryRounding.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "gpu/shapes/ScreenGeometry.h"

#include <algorithm>
#include <span>

namespace Nirax::GPU {

using namespace DataStorage;

namespace {

constexpr std::uint8_t threshold = 127;
constexpr double simplifiedBelowScale = 0.5;
constexpr std::size_t maxShapes = 50;

Channel selectionChannel(const ChannelSet& channels) {
    const ChannelSet auxiliary = channels.filter(ChannelFilter::Auxiliary);
    return !channels.hasChannel(Channel::Gray) && auxiliary.count() > 1 ? auxiliary.first() : channels.first();
}

/// Vertices lie on border pixels. Zoomed in, those of right and bottom borders move to their pixel's last screen pixel.
std::vector<FPoint> toScreen(std::span<const Vectorizer::sPolyPoint> points, const DAffineTransform& transform,
                             double scale) {
    const double shift = 1 - 1 / scale;
    std::vector<FPoint> result;
    result.reserve(points.size());
    bool afterRight = false;
    bool afterBottom = false;
    for (const Vectorizer::sPolyPoint& point : points) {
        const int side = point.code & Vectorizer::North;
        const bool right = side == Vectorizer::West;
        const bool bottom = side == Vectorizer::North;
        const DPoint move = shift > 0 ? DPoint{right || afterRight ? shift : 0, bottom || afterBottom ? shift : 0}
                                      : DPoint{shift / 2, shift / 2};
        result.push_back(ToPixel(transform, IPoint{point.x, point.y}.as<double>() + move));
        afterRight = right;
        afterBottom = bottom;
    }
    return result;
}

} // namespace

bool cVectorSelection::Init(const DataPyramid& pyramid) {
    if (!m_dirty)
        return true;
    const Channel channel = selectionChannel(pyramid.channelSet());
    return Init(channel == Channel::None ? nullptr : pyramid.level(0).channelReadOnly(pyramid.rect(), channel));
}

bool cVectorSelection::Init(const PixelPlane* plane) {
    if (!m_dirty)
        return true;
    const Channel channel = plane ? selectionChannel(plane->channelSet()) : Channel::None;
    return Init(channel == Channel::None ? nullptr : plane->channelReadOnly(channel));
}

bool cVectorSelection::Init(const DataChannel* channel) {
    if (!m_dirty)
        return true;
    ClearPolyGroups();
    m_dirty = false;
    if (!channel)
        return true;
    std::vector<Vectorizer::sSegment> segments;
    Vectorizer::Make(DataChannel(*channel, ChannelType::UInt8), channel->rect(), threshold, segments);
    if (segments.empty())
        return false;
    m_polylineCount = Vectorizer::PolylineSegments(segments, m_points);
    FillGroups(m_points, m_polylineCount);
    return !m_groups.empty();
}

void cVectorSelection::MarkFullDirty(int) {
    m_dirty = true;
    ClearPolyGroups();
}

void cVectorSelection::MarkPartialDirty(int stamp, const DataPyramid*) {
    MarkFullDirty(stamp);
}

void cVectorSelection::ClearPolyGroups() {
    for (const sShape& shape : m_shapes) {
        if (!shape.bounds.isEmpty())
            m_lastDirty.Include(shape.bounds);
    }
    m_shownRect = {};
    m_shapes = {};
    m_groups = {};
    m_points = {};
    m_simplified = {};
    m_simplifiedInUse = false;
    m_polylineCount = m_simplifiedCount = 0;
}

// Each header's y is the index of the next one. A list that ends early leaves the groups past it empty.
void cVectorSelection::FillGroups(const std::vector<PolyPoint>& points, int count) {
    m_groups.assign(std::max(count, 0), {});
    const auto size = std::ptrdiff_t(points.size());
    std::ptrdiff_t header = 0;
    for (sGroup& group : m_groups) {
        if (header >= size)
            break;
        const std::ptrdiff_t next = std::clamp<std::ptrdiff_t>(points[header].y, header + 1, size);
        group.first = int(header + 1);
        group.count = int(next - header - 1);
        for (std::ptrdiff_t i = header + 1; i < next; ++i)
            group.bounds |= IRect({points[i].x, points[i].y}, {1, 1});
        header = next;
    }
    m_shapes = {};
}

void cVectorSelection::UseSimplified(bool simplified) {
    if (std::exchange(m_simplifiedInUse, simplified) == simplified)
        return;
    if (simplified && m_simplifiedCount == 0) {
        m_simplified.clear();
        m_simplifiedCount = Vectorizer::Simplify(m_simplified, m_points, m_polylineCount);
    }
    if (simplified)
        FillGroups(m_simplified, m_simplifiedCount);
    else
        FillGroups(m_points, m_polylineCount);
}

// A move by less than half a pixel keeps the shapes: their points are whole pixels anyway.
bool cVectorSelection::ShowsView(const IRect& imageRect, const DAffineTransform& toViewport) {
    constexpr double sameScale = 0.000001;
    const DPoint origin = toViewport.map(DPoint{0, 0});
    const IPoint rounded{roundTo(origin.x), roundTo(origin.y)};
    const DPoint unitX = toViewport.map(DPoint{1, 0}) - origin, unitY = toViewport.map(DPoint{0, 1}) - origin;
    const DPoint scale{std::hypot(unitX.x, unitX.y), std::hypot(unitY.x, unitY.y)};
    if (imageRect == m_shownRect && std::abs(scale.x - m_shownScale.x) <= sameScale
        && std::abs(scale.y - m_shownScale.y) <= sameScale && rounded == m_shownOrigin)
        return true;
    m_shownRect = imageRect;
    m_shownScale = scale;
    m_shownOrigin = rounded;
    return false;
}

void cVectorSelection::Transform(const IRect& imageRect, const DAffineTransform& toViewport) {
    if (ShowsView(imageRect, toViewport))
        return;
    const double scale = LargestScale(toViewport);
    UseSimplified(scale < simplifiedBelowScale);
    const std::span<const PolyPoint> inUse(m_simplifiedInUse ? m_simplified : m_points);

    // Many small outlines are batched, so that the dirty region and the number of draw calls stay small.
    const bool batched = m_groups.size() >= maxShapes;
    const std::size_t groupsPerShape = divideRoundingUp(m_groups.size(), maxShapes);
    m_shapes.assign(std::min(m_groups.size(), maxShapes), {{}, !batched, {}});
    if (batched) {
        for (sShape& shape : m_shapes)
            shape.points.reserve(30 * groupsPerShape);
    }
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        const sGroup& group = m_groups[i];
        const IRect visible = group.bounds & imageRect;
        if (group.count < 2 || visible.isEmpty() || std::size_t(group.first) + group.count > inUse.size())
            continue;
        sShape& shape = m_shapes[i / groupsPerShape];
        shape.bounds |= enclosing(toViewport.mapBounds(visible.as<double>()));
        std::vector<FPoint> line = toScreen(inUse.subspan(group.first, group.count), toViewport, scale);
        if (!batched)
            shape.points.swap(line);
        for (std::size_t k = 1; k < line.size(); ++k)
            shape.points.insert(shape.points.end(), {line[k - 1], line[k]});
    }
}

bool cVectorSelection::AddLastDirtyBackground(IRegion& region, const IRect& clip) {
    const IRegion last = std::exchange(m_lastDirty, {}) & clip;
    region |= last;
    return !last.isEmpty();
}

bool cVectorSelection::AddDirtyBackground(IRegion& region, const IRect& clip) {
    bool added = AddLastDirtyBackground(region, clip);
    for (const sShape& shape : m_shapes) {
        region.Include(shape.bounds & clip);
        added |= shape.bounds.intersects(clip);
    }
    return added;
}

void cVectorSelection::Paint(DrawPasses& passes, const IRegion& region) const {
    for (const sShape& shape : m_shapes) {
        if (region.intersects(shape.bounds))
            passes.Draw_LineAnts(shape.points, shape.strip, Qt::white);
    }
}

DRect cVectorSelection::GroupsBounds() const {
    if (m_dirty)
        return {};
    IRect bounds;
    for (const sGroup& group : m_groups) {
        if (group.count > 1)
            bounds |= group.bounds;
    }
    return bounds.as<double>();
}

} // namespace Nirax::GPU
