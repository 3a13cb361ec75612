#include "gpu/tiles/TextureGrid.h"

#include "base/GeometryRounding.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "gpu/shapes/ScreenGeometry.h"
#include "gpu/tiles/CacheEntry.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace Nirax::GPU {

using namespace DataStorage;

namespace {

constexpr std::chrono::duration<double> frameTime(1.0 / 30);

/// How many tiles fit into a frame, if `count` took `spent`.
int budgetFrom(int count, std::chrono::duration<double> spent) {
    return std::clamp(truncateTo(count * (frameTime / spent)), 5, 500);
}

/// The columns and rows of a level's tiles under an area of level 0.
IRect tilesUnder(const DRect& area, int level) {
    const double side = double(cTextureGrid::tileSide << level);
    return enclosing(DRect(area.left / side, area.top / side, area.right / side, area.bottom / side));
}

template <class Visit>
void forEachTile(const IRect& tiles, Visit visit) {
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column)
            visit(IPoint{column, row});
    }
}

eTexFilter filterFor(bool smooth) {
    return smooth ? eTexFilter::Linear : eTexFilter::Nearest;
}

/// Repeats the last column and row of an edge tile, so that filtering meets no foreign texels and a uniform tile stays
/// uniform.
void padTile(const sTexLockInfo& lock, ISize used, int texelSize) {
    std::uint8_t* const texels = lock.data.get();
    if (const int missing = lock.pitch / texelSize - used.width; missing > 0) {
        for (int y = 0; y < used.height; ++y) {
            std::uint8_t* end = texels + y * lock.pitch + used.width * texelSize;
            fillBySample(end, end - texelSize, texelSize, missing);
        }
    }
    for (int y = used.height; y < lock.rows; ++y)
        std::memcpy(texels + y * lock.pitch, texels + (used.height - 1) * lock.pitch, lock.pitch);
}

} // namespace

bool cTextureGrid::InitCache(const DataPyramid* pyramid, const ChannelSet& channels, const ProfilePtr& monitor) {
    if (m_entry && m_entry->Monitor() != monitor && !DirectCopy())
        MarkFullDirty(0);
    if (std::exchange(m_fullDirty, false)) {
        m_entry = sCacheEntry::Get(pyramid, channels, monitor);
        if (std::exchange(m_sourceChanged, false))
            m_entry->SourceFullDirty();
    }
    m_entry->Prepare();
    return IsValidCache();
}

int cTextureGrid::UpdateTextures(const sView& view) {
    const DataPyramid& pyramid = m_entry->Pyramid();
    double residualScale = view.zoom;
    const int level = pyramid.GetLevelForScale(residualScale);

    const int smooth = pyramid.isSmooth();
    m_min = filterFor(residualScale < 1 && smooth && (!pyramid.palette() || pyramid.palette()->smooth()));
    m_mag = filterFor(view.smoothMagnification || smooth & DataPyramid::SmoothMagnification);

    const IRect tiles = tilesUnder(view.area, level);
    const IRect levelRect = pyramid.level(level).rect();
    const DAffineTransform toScreen = DAffineTransform::scaling(1 << level, 1 << level) * view.toScreen;
    const bool newTiles = tiles != m_tiles || level != m_level;
    if (newTiles)
        MoveGrid(tiles, level);
    if (newTiles || levelRect != m_levelRect || toScreen != m_toScreen) {
        m_levelRect = levelRect;
        m_toScreen = toScreen;
        UpdateScreenCoord();
    }

    if (m_budget && !m_queue.empty())
        return FillQueued(*m_budget, view.shareMonotones);
    FillAll(view.shareMonotones);
    return 0;
}

cTextureGrid::sNodeInfo& cTextureGrid::NodeAt(IPoint tile) {
    return m_nodes[(tile.y - m_tiles.top) * m_tiles.width() + tile.x - m_tiles.left];
}

int cTextureGrid::DirtyCount() const {
    return int(std::ranges::count(m_nodes, State::Dirty, &sNodeInfo::state));
}

/// Tiles that stay in view keep their textures; those that leave it hand theirs to the newcomers.
void cTextureGrid::MoveGrid(const IRect& tiles, int level) {
    const IRect kept = level == m_level ? tiles & m_tiles : IRect();
    const IPoint direction = kept.isEmpty() ? IPoint() : m_tiles.topLeft() - tiles.topLeft();

    std::vector<cTexture2D> spare;
    forEachTile(m_tiles, [&](IPoint tile) {
        if (cTexture2D& texture = NodeAt(tile).texture; !kept.contains(tile) && texture.HasObject())
            spare.push_back(std::move(texture));
    });

    std::vector<sNodeInfo> nodes;
    nodes.reserve(tiles.area());
    forEachTile(tiles, [&](IPoint tile) {
        sNodeInfo& node = nodes.emplace_back(kept.contains(tile) ? std::move(NodeAt(tile)) : sNodeInfo());
        if (node.state == State::Dirty && !node.texture.HasObject() && !spare.empty()) {
            node.texture = std::move(spare.back());
            spare.pop_back();
        }
    });

    m_nodes = std::move(nodes);
    m_tiles = tiles;
    m_level = level;
    CreateQueue(direction);
}

void cTextureGrid::UpdateScreenCoord() {
    forEachTile(m_tiles, [&](IPoint tile) {
        sNodeInfo& node = NodeAt(tile);
        node.state = std::min(node.state, State::Filled);
        node.pixels = IRect(tile * tileSide, {tileSide, tileSide}) & m_levelRect;
        node.corners = ToPixels(m_toScreen, node.pixels.as<double>());
        node.screenBounds = rounded(m_toScreen.mapBounds(node.pixels.as<double>()));
    });
}

/// Work starts at the side that came into view, or else at the centre.
void cTextureGrid::CreateQueue(IPoint direction) {
    m_queue.clear();
    if (!m_budget || DirtyCount() <= *m_budget)
        return;
    for (int i = 0; i < std::ssize(m_nodes); ++i) {
        if (m_nodes[i].state == State::Dirty)
            m_queue.push_back(i);
    }

    const int columns = m_tiles.width();
    const auto startOn = [](int shift, int count) { return shift < 0 ? count - 1 : shift > 0 ? 0 : count / 2; };
    const IPoint start{startOn(direction.x, columns), startOn(direction.y, m_tiles.height())};
    std::ranges::stable_sort(m_queue, {}, [&](int node) {
        const IPoint away = IPoint{node % columns, node / columns} - start;
        return away.x * away.x + away.y * away.y;
    });
}

int cTextureGrid::FillQueued(int& budget, bool shareMonotones) {
    const int count = std::min(int(m_queue.size()), budget);
    const Clock::time_point start = Clock::now();
    for (int node : std::span(m_queue).first(count))
        FillNodeTexture(m_nodes[node], shareMonotones);
    m_queue.erase(m_queue.begin(), m_queue.begin() + count);

    if (count == budget) {
        // A frame that took more than twice as long as planned was disturbed, and teaches nothing.
        const int estimate = budgetFrom(count, Clock::now() - start);
        if (estimate >= budget / 2)
            budget = std::max(estimate, (budget + estimate) / 2);
    }
    const int left = DirtyCount();
    if (std::ssize(m_queue) <= budget && left > budget * 3 / 2)
        CreateQueue({});
    return left;
}

void cTextureGrid::FillAll(bool shareMonotones) {
    const int count = DirtyCount();
    const Clock::time_point start = Clock::now();
    for (sNodeInfo& node : m_nodes) {
        if (node.state == State::Dirty)
            FillNodeTexture(node, shareMonotones);
    }
    if (const auto spent = Clock::now() - start; !m_budget && spent > frameTime)
        m_budget = budgetFrom(count, spent);
}

void cTextureGrid::FillNodeTexture(sNodeInfo& node, bool shareMonotones) {
    node.state = State::Filled;
    cTexture2D& texture = node.texture;
    if (node.pixels.isEmpty())
        return texture.Release();

    const eTexCheck check = shareMonotones ? eTexCheck::Monotone : eTexCheck::Upload;
    texture.Init(tileSide, tileSide, TextureFmt(), eTexAddr::Clamp, false, m_min, m_mag);
    const bool inPlace = texture.HasObject() && texture.MonotoneState() == eMonotone::No;
    sTexLockInfo lock;
    if (!(inPlace ? texture.Lock(lock, IRect(texture.Shape().size), check) : texture.Lock(lock, check)))
        return;
    if (!m_entry->GetData(m_level, node.pixels, lock.data.get(), lock.pitch))
        lock.check = eTexCheck::Zeros;
    else
        padTile(lock, node.pixels.size(), TexPixelSize(TextureFmt()));
    texture.Unlock(lock);
}

void cTextureGrid::AddDirtyBackground(IRegion& region, const IRect& clip) const {
    for (const sNodeInfo& node : m_nodes) {
        if (node.state != State::Drawn)
            region.Include(node.screenBounds & clip);
    }
}

void cTextureGrid::Paint(DrawPasses& passes, DataView::DrawEffect effect, float opacity, const IRegion& region) {
    const std::optional<eTilePass> pass = TilePassFor(effect);
    if (!pass || !passes.Draw_Beg(*pass, opacity, TextureFmt()))
        return;
    const FPoint origin = ToPixel(m_toScreen, {});
    for (sNodeInfo& node : m_nodes) {
        if (node.state == State::Dirty || !node.texture.HasObject() || !region.intersects(node.screenBounds))
            continue;
        node.state = State::Drawn;
        node.texture.SetFilterMin(m_min);
        node.texture.SetFilterMag(m_mag);
        passes.Draw_Tile(node.corners, origin, node.pixels.size(), node.texture);
    }
    passes.Draw_End();
}

void cTextureGrid::MarkFullDirty(int stamp) {
    m_fullDirty = true;
    m_queue.clear();
    for (sNodeInfo& node : m_nodes)
        node.state = State::Dirty;
    if (stamp == 0)
        return;
    m_sourceChanged = true;
    if (m_entry)
        m_entry->SourceFullDirty(); // Another grid may come to use it first.
}

void cTextureGrid::MarkPartialDirty(int stamp) {
    // Nothing is shown from an entry that cannot be, and a wholly dirty grid looks its entry up again: both only
    // keep the change for that look-up.
    const bool valid = IsValidCache();
    if (!valid || m_fullDirty) {
        m_fullDirty = true;
        m_sourceChanged |= stamp != 0;
        if (!valid)
            return;
    } else {
        m_entry->SourcePartialDirty(stamp);
    }
    if (m_nodes.empty())
        return;
    for (const IRect& changed : m_entry->Pyramid().changedRegion())
        forEachTile(tilesUnder(changed.as<double>(), m_level) & m_tiles,
                    [&](IPoint tile) { NodeAt(tile).state = State::Dirty; });
}

void cTextureGrid::CleanupGPU() {
    m_queue.clear();
    for (sNodeInfo& node : m_nodes) {
        node.state = State::Dirty;
        node.texture.Release();
    }
}

bool cTextureGrid::IsResourcesGPU() const {
    return std::ranges::any_of(m_nodes, &cTexture2D::HasObject, &sNodeInfo::texture);
}

void cTextureGrid::ResetCacheEntry() {
    m_entry.reset();
    m_fullDirty = true;
}

bool cTextureGrid::IsValidCache() const {
    return TextureFmt() != eTexFormat::None;
}

bool cTextureGrid::DirectCopy() const {
    return IsValidCache() && !m_entry->IsColorManaged();
}

eTexFormat cTextureGrid::TextureFmt() const {
    return m_entry ? m_entry->TextureFormat() : eTexFormat::None;
}

} // namespace Nirax::GPU
