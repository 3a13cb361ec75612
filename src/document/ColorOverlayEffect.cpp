// The colour overlay: the colour, its alpha included, over the layer's dirty pixels, widened to whole tiles so that
// they stay single-value tiles.
#include "datastorage/tiles/TileGrid.h"
#include "document/EffectRendering.h"
#include "document/LayerEffects.h"

namespace Nirax::Document {

using namespace DataStorage;

void ColorOverlay::Apply(const ChannelsDirty& dirty, const DataChannel&, float, PixelPlane& result, IRect& area,
                         const std::atomic<int>&, BufferMgr&) const {
    if (dirty.channels().empty())
        return;
    const IRegion region = dirty.TotalDirty() & area;
    if (region.isEmpty())
        return;
    const IRect box = region.BoundsBox();
    constexpr int mask = tileSide - 1;
    const IRect tiles(box.left & ~mask, box.top & ~mask, (box.right + mask) & ~mask, (box.bottom + mask) & ~mask);
    Detail::fillColour(result, IRegion(tiles & result.rect()), params.color, true);
}

} // namespace Nirax::Document
