#include "tools/brushes/StrokeMask.h"

#include "datastorage/transfer/ChannelTransfer.h"
#include "tools/Angles.h"

#include <cmath>
#include <span>

namespace Nirax {

using namespace DataStorage;
using Document::Tool::fullCoverage;
using Document::Tool::s_MaskBuild;

namespace {

/// covered = covered + dab - covered * dab, with the dab interpolated between two rows of its mask.
void uniteRow(std::span<std::uint16_t> covered, const std::uint16_t* row, const std::uint16_t* nextRow,
              const s_MaskBuild::Placement placement) {
    constexpr std::uint32_t unit = s_MaskBuild::Placement::unit;
    const std::uint16_t *beside = row + placement.step.x, *diagonal = nextRow + placement.step.x;
    for (std::size_t i = 0; i < covered.size(); ++i) {
        const std::uint32_t dab = (row[i] * placement.w00 + beside[i] * placement.w10 + nextRow[i] * placement.w01
                                   + diagonal[i] * placement.w11 + unit / 2)
                                  / unit;
        const std::uint32_t before = covered[i];
        covered[i] = std::uint16_t(before + dab - before * dab / fullCoverage);
    }
}

/// Half a pixel along the main axis of the direction.
float smallestStep(StrokeMask::Point direction) {
    const auto angle = float(directionOf(direction.as<double>()));
    return 0.5f / std::max(std::abs(std::cos(angle)), std::abs(std::sin(angle)));
}

} // namespace

void StrokeMask::reset(const ISize& size) {
    m_strokeMask = DataChannel(size, ChannelType::UInt16);
    m_strokeRegion.clear();
    if (size.isEmpty())
        std::vector<std::uint16_t>().swap(m_maskScratch);
}

bool StrokeMask::step1_makeMaskTrack(Point centre) {
    m_spacingRemainder = 0;
    const IRect footprint = m_dab.footprint(centre) & m_strokeMask.rect();
    if (footprint.isEmpty())
        return false;
    load(footprint);
    const bool changed = stamp(centre);
    if (changed)
        store();
    return changed;
}

bool StrokeMask::step1_makeMaskTrack(Point a, Point b, float spacing, const KeepGoing& keepGoing) {
    if (a == b)
        return false;
    const IRect bounds = segmentBounds(a, b);
    if (isMostlyEmpty(bounds)) {
        const Point middle = (a + b) / 2;
        const bool firstHalf = step1_makeMaskTrack(a, middle, spacing, keepGoing);
        return step1_makeMaskTrack(middle, b, spacing, keepGoing) || firstHalf;
    }
    if (!bounds.intersects(m_strokeMask.rect()))
        return false;

    const Point direction = b - a;
    const float length = lengthOf(direction);
    const float step = std::max(smallestStep(direction), spacing);
    const Point lastDab = a - direction * (m_spacingRemainder / length);
    const Point stride = direction / (length / step);
    m_spacingRemainder += length;
    if (m_spacingRemainder < step)
        return false;

    load(bounds & m_strokeMask.rect());
    bool changed = false;
    for (int dab = 1; m_spacingRemainder >= step; ++dab, m_spacingRemainder -= step) {
        if (!keepGoing()) {
            m_spacingRemainder = 0;
            return false;
        }
        changed |= stamp(lastDab + stride * float(dab));
    }
    if (changed)
        store();
    return changed;
}

IRect StrokeMask::segmentBounds(Point a, Point b) const {
    const auto [left, right] = std::minmax(a.x, b.x);
    const auto [top, bottom] = std::minmax(a.y, b.y);
    return IRect(truncateTo(left), truncateTo(top), truncateTo(right) + 1, truncateTo(bottom) + 1)
        .adjusted((m_dab.extent().width + 1) / 2, (m_dab.extent().height + 1) / 2);
}

/// True of a long diagonal, which is cheaper to read and write in halves.
bool StrokeMask::isMostlyEmpty(const IRect& bounds) const {
    constexpr int smallArea = 4 * tileSamples;
    const ISize travel{bounds.width() - m_dab.extent().width, bounds.height() - m_dab.extent().height};
    return bounds.area() > smallArea && travel.area() > bounds.area() / 2;
}

void StrokeMask::load(const IRect& rect) {
    m_scratchRect = rect;
    m_maskScratch.resize(rect.area());
    getData(m_strokeMask, rect, m_maskScratch.data(), rect.width() * sizeof(std::uint16_t));
}

void StrokeMask::store() {
    setData(m_strokeMask, m_scratchRect, m_maskScratch.data(), m_scratchRect.width() * sizeof(std::uint16_t));
}

bool StrokeMask::stamp(Point centre) {
    const IRect footprint = m_dab.footprint(centre) & m_scratchRect;
    if (footprint.isEmpty())
        return false;
    const s_MaskBuild::Placement placement = m_dab.place(centre);

    IRect reached;
    for (int y = footprint.top; y < footprint.bottom; ++y) {
        std::uint16_t* row = &m_maskScratch[std::size_t(y - m_scratchRect.top) * m_scratchRect.width()];
        const auto at = [&](int x) { return row + (x - m_scratchRect.left); };
        int left = footprint.left, right = footprint.right;
        while (left < right && *at(left) == fullCoverage)
            ++left;
        while (left < right && *at(right - 1) == fullCoverage)
            --right;

        const IPoint first = IPoint{left, y} - placement.anchor;
        uniteRow({at(left), at(right)}, m_dab.cell(first), m_dab.cell(first + IPoint{0, placement.step.y}), placement);
        reached |= IRect(left, y, right, y + 1);
    }
    if (reached.isEmpty())
        return false;
    m_strokeRegion.Include(reached.aligned(tileSide) & m_strokeMask.rect());
    return true;
}

} // namespace Nirax
