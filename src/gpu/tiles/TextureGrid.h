// Keeps the visible part of one pyramid level on the card, as tiles of 128 x 128 texels. When there are more tiles to
// make than fit into a frame, it spreads them over several. Owned by the item or shape that shows the pyramid; GUI
// thread only, with the context current.
#pragma once

#include "base/AffineTransform.h"
#include "datastorage/planes/PixelPlane.h"
#include "gpu/DrawPasses.h"

#include <chrono>
#include <memory>
#include <vector>

namespace Nirax::GPU {

class sCacheEntry;

class cTextureGrid {
public:
    static constexpr int tileSide = 128;

    /// What is to be shown, in level-0 pixels.
    struct sView {
        DRect area; ///< Not empty, and inside the image.
        DAffineTransform toScreen;
        double zoom;                      ///< In device pixels, so that a dense screen gets a finer level.
        bool smoothMagnification = false; ///< Even if the pyramid does not ask for it.
        bool shareMonotones = false;      ///< Worth the test for sources that are mostly uniform.
    };

    /// Finds the source of texels, if the grid is new or wholly dirty. Colour channels that do not fit the pyramid
    /// stand for all of its own. False when the pyramid cannot be shown.
    bool InitCache(const DataStorage::DataPyramid* pyramid, const DataStorage::ChannelSet& channels,
                   const DataStorage::ProfilePtr& monitor);
    /// Chooses level, tiles and filters, and makes textures. Returns the number of tiles left for later frames.
    int UpdateTextures(const sView& view);
    /// Adds the tiles that have not been drawn at their present place.
    void AddDirtyBackground(IRegion& region, const IRect& clip) const;
    void Paint(DrawPasses& passes, DataView::DrawEffect effect, float opacity, const IRegion& region);

    /// A stamp of 0 says that the pyramid itself is unchanged.
    void MarkFullDirty(int stamp);
    /// To be called while the pyramid still holds its changed region.
    void MarkPartialDirty(int stamp);
    void CleanupGPU();
    /// Lets go of the source of texels, which goes when no other grid shares it; the next InitCache finds one anew.
    void ResetCacheEntry();

    bool IsResourcesGPU() const;
    bool IsValidCache() const;
    /// Whether no monitor profile could change the texels.
    bool DirectCopy() const;
    eTexFormat TextureFmt() const;

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Dirty, Filled, Drawn };

    struct sNodeInfo {
        State state = State::Dirty;
        cTexture2D texture;
        IRect pixels; ///< Of the level.
        Quad corners;
        IRect screenBounds;
    };

    sNodeInfo& NodeAt(IPoint tile);
    int DirtyCount() const;
    void MoveGrid(const IRect& tiles, int level);
    void UpdateScreenCoord();
    void CreateQueue(IPoint direction);
    int FillQueued(int& budget, bool shareMonotones);
    void FillAll(bool shareMonotones);
    void FillNodeTexture(sNodeInfo& node, bool shareMonotones);

    std::shared_ptr<sCacheEntry> m_entry;
    bool m_fullDirty = true;
    bool m_sourceChanged = false; ///< Since the entry was last looked up.

    int m_level = -1;
    IRect m_levelRect;
    IRect m_tiles;               ///< Columns and rows.
    DAffineTransform m_toScreen; ///< From level pixels.
    eTexFilter m_min = eTexFilter::Unset;
    eTexFilter m_mag = eTexFilter::Nearest;
    std::vector<sNodeInfo> m_nodes; ///< Row by row.
    std::vector<int> m_queue;       ///< Nodes to fill, the most urgent first.
    std::optional<int> m_budget;    ///< Tiles a frame; none until a frame has taken too long.
};

} // namespace Nirax::GPU
