// Everything that a viewport puts on screen goes through these passes of fixed-function OpenGL, each of which leaves
// the state as it found it. Owned by the viewport and used inside its frames, with its context current.
#pragma once

#include "base/Region.h"
#include "gpu/DrawEffect.h"
#include "gpu/gl/Texture2D.h"

#include <array>
#include <optional>
#include <span>

namespace Nirax::GPU {

using FPoint = PointT<float>;
/// Top left, top right, bottom right, bottom left, in viewport pixels.
using Quad = std::array<FPoint, 4>;

enum class eTilePass { MainPlane, Protected, Overlay, Direct, Direct3Map, Mask, MaskInverted, Ants, Contrast };

/// The pass that draws the tiles of an effect; none for an unknown one.
std::optional<eTilePass> TilePassFor(DataView::DrawEffect effect);

/// A scheme and the repeating texture that is made from it when a frame needs it.
struct sPattern {
    DataView::SpecialScheme scheme;
    void (*generate)(cTexture2D&, int, const QColor&, const QColor&);
    cTexture2D texture{};
};

/// What the passes need to know about the frame that they draw.
struct sFrameState {
    std::uint64_t animationTicks = 0;
    float pixelRatio = 1;
    bool blendSquare = false; ///< The card can multiply the framebuffer by itself.
    int depthBits = 0;
    int stencilBits = 0;
};

class DrawPasses {
public:
    /// Makes the pattern textures that are missing.
    void BeginFrame(const sFrameState& frame);
    void CleanupGPU();

    /// Sets the state for a run of tiles. After false nothing would show, and neither tiles nor Draw_End follow.
    bool Draw_Beg(eTilePass pass, float opacity, eTexFormat format);
    /// `origin` anchors the pattern; `used` is the part of the texture that holds data.
    void Draw_Tile(const Quad& corners, FPoint origin, ISize used, const cTexture2D& texture);
    void Draw_End();

    // With `strip` the points are joined; without, they are pairs.
    void Draw_LineOverlay(std::span<const FPoint> points, bool strip, const QColor& color, DataView::LineStyle style,
                          float width);
    /// A colour other than black or white tints the stripes.
    void Draw_LineAnts(std::span<const FPoint> points, bool strip, const QColor& color);
    void Draw_LineContrast(std::span<const FPoint> points, bool strip, DataView::LineStyle style, float width);
    // Dots are one pixel large.
    void Draw_DotsOverlay(std::span<const FPoint> points, const QColor& color);
    void Draw_DotsContrast(std::span<const FPoint> points);
    void Draw_RectOverlay(std::span<const FPoint, 4> corners, const QColor& color);
    void Draw_PieOverlay(FPoint centre, std::span<const FPoint> rim, const QColor& color);

    /// What is drawn until Draw_Clipper_End becomes a mask in the depth buffer. Later drawing shows only inside it
    /// with `depth` 1, only outside it with `depth` 0.
    void Draw_Clipper_Beg(bool clear, float depth);
    void Draw_Clipper(const IRegion& region);
    void Draw_Clipper_End();
    void Clipper_Stop();

    sPattern ants{{Qt::white, Qt::black, 4}, GenerateDiagonal};
    sPattern protect{{QColor(240, 240, 200), QColor(15, 15, 15), 4}, GenerateChess};
    sPattern transparent{{QColor(214, 214, 214), Qt::white, 8}, GenerateChess};
    /// Fully transparent, it shows the transparency pattern in place of a tint.
    QColor maskColor{255, 0, 0, 128};

private:
    struct sRecipe;

    sRecipe RecipeFor(eTilePass pass, float opacity, eTexFormat format) const;
    void DrawQuad(const Quad& corners, FPoint origin, ISize used, ISize allocated) const;
    void ShiftAnts(bool shifted) const;

    sFrameState m_frame;
    float m_clipDepth = 0; ///< The z of filled shapes.
    eTilePass m_pass = eTilePass::MainPlane;
    const sPattern* m_pattern = nullptr; ///< On unit 0 in this pass, which puts the tile on unit 1.
    bool m_skipsTransparent = false;
};

} // namespace Nirax::GPU
