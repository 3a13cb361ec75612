#include "gpu/DrawPasses.h"

#include "base/Rounding.h"
#include "gpu/gl/Combiner.h"
#include "gpu/gl/Extensions.h"

#include <cmath>

namespace Nirax::GPU {

using DataView::LineStyle;
using namespace OGL;

namespace {

constexpr float faintest = 0.00001f;   // A lower opacity draws nothing.
constexpr float texelOffset = -0.033f; // Keeps samples off the borders between texels.
constexpr float vertexOffset = 0.375f; // Puts lines and dots inside their pixels on every card.
constexpr int stripOrder[] = {0, 1, 3, 2};

enum class Blending { Opaque, Cutout, Translucent };

void setBlending(Blending blending) {
    (blending != Blending::Opaque ? glEnable : glDisable)(GL_ALPHA_TEST);
    if (blending == Blending::Translucent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ZERO);
    }
}

template <class Draw>
void inColor(const QColor& color, Draw draw) {
    if (color.alpha() == 0)
        return;
    glColor4fv(Components(color).data());
    setBlending(color.alpha() < 255 ? Blending::Translucent : Blending::Opaque);
    draw();
    setBlending(Blending::Opaque);
}

/// With blending on, turns the background d under a grey source m into m (1 - min(1, (1 + m) d)^256): a full source
/// gives black on bright and white on dark. A card that cannot square gives the plain inverse, m (1 - d).
template <class Draw>
void contrasted(bool blendSquare, Draw draw) {
    if (blendSquare) {
        glBlendFunc(GL_DST_COLOR, GL_ONE);
        draw();
        glBlendFunc(GL_ZERO, GL_DST_COLOR);
        for (int squaring = 0; squaring < 8; ++squaring)
            draw();
    }
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    draw();
}

template <class Draw>
void inContrast(bool blendSquare, Draw draw) {
    glColor4f(1, 1, 1, 1);
    glEnable(GL_BLEND);
    contrasted(blendSquare, draw);
    setBlending(Blending::Opaque);
}

template <class Draw>
void stroked(LineStyle style, float width, float pixelRatio, Draw draw) {
    const std::uint16_t pattern = StipplePattern(style);
    if (pattern == 0)
        return;
    if (pattern != StipplePattern(LineStyle::Solid)) {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(StippleFactor(style) * roundTo(pixelRatio), pattern);
    }
    glLineWidth(width * pixelRatio);
    draw();
    glLineWidth(pixelRatio);
    glDisable(GL_LINE_STIPPLE);
}

GLenum lineMode(bool strip) {
    return strip ? GL_LINE_STRIP : GL_LINES;
}

void drawPoints(GLenum mode, std::span<const FPoint> points) {
    glBegin(mode);
    for (const FPoint point : points)
        glVertex2f(point.x + vertexOffset, point.y + vertexOffset);
    glEnd();
}

void fillQuad(std::span<const FPoint, 4> corners, float z) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int corner : stripOrder)
        glVertex3f(corners[corner].x, corners[corner].y, z);
    glEnd();
}

Quad cornersOf(const RectT<float>& rect) {
    return {{{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}}};
}

/// The texture coordinates of a rectangle of texels.
Quad texelCorners(FPoint first, FPoint extent, ISize allocated) {
    const SizeT<float> whole = allocated.as<float>();
    const FPoint start{(first.x + texelOffset) / whole.width, (first.y + texelOffset) / whole.height};
    return cornersOf({start, {extent.x / whole.width, extent.y / whole.height}});
}

} // namespace

std::optional<eTilePass> TilePassFor(DataView::DrawEffect effect) {
    using enum eTilePass;
    constexpr eTilePass passes[] = {MainPlane, Protected,    Overlay, Direct,       Direct3Map,
                                    Mask,      MaskInverted, Overlay, MaskInverted, Contrast};
    return unsigned(effect) < std::size(passes) ? std::optional(passes[int(effect)]) : std::nullopt;
}

/// How a pass combines a tile with the pattern under it, if any, and with the framebuffer.
struct DrawPasses::sRecipe {
    const sPattern* pattern;
    sCombiner rgb;
    sCombiner alpha;
    Blending blending;
    bool skipsTransparent;
    QColor constantColor = Qt::white;
};

DrawPasses::sRecipe DrawPasses::RecipeFor(eTilePass pass, float opacity, eTexFormat format) const {
    using enum Blending;
    const QColor faded(255, 255, 255, roundTo(opacity * 255));
    constexpr sCombiner coverage = Replace(textureAlpha);
    constexpr sCombiner fadedCoverage = Modulate(textureAlpha, constant);

    switch (pass) {
    case eTilePass::MainPlane:
        return {&transparent, Interpolate(textureColor, previous, textureAlpha), Replace(previous), Opaque, false};
    case eTilePass::Protected: return {&protect, Replace(previous), fadedCoverage, Translucent, true, faded};
    case eTilePass::Overlay:
        return {nullptr,
                Replace(textureColor),
                HasTextureAlpha(format) ? fadedCoverage : Replace(constant),
                Translucent,
                true,
                faded};
    case eTilePass::Direct: return {nullptr, Replace(textureAlpha), Replace(constant), Opaque, false};
    case eTilePass::Direct3Map: return {nullptr, Replace(constant), coverage, Cutout, false};
    case eTilePass::Ants: return {&ants, Replace(previous), coverage, Cutout, true};
    case eTilePass::Contrast: return {nullptr, Replace(textureAlpha), coverage, Translucent, true};
    case eTilePass::Mask:
    case eTilePass::MaskInverted: break;
    }
    const sArgument weight = pass == eTilePass::Mask ? invertedTextureAlpha : textureAlpha;
    if (maskColor.alpha() == 0)
        return {&transparent, Replace(previous), Replace(weight), Translucent, false};
    return {nullptr, Replace(constant), Modulate(weight, constant), Translucent, false, maskColor};
}

void DrawPasses::BeginFrame(const sFrameState& frame) {
    m_frame = frame;
    glLineWidth(frame.pixelRatio);
    glPointSize(frame.pixelRatio);
    for (sPattern* pattern : {&ants, &protect, &transparent}) {
        const DataView::SpecialScheme& scheme = pattern->scheme;
        if (!pattern->texture.HasObject())
            pattern->generate(pattern->texture, scheme.size, scheme.firstColor, scheme.secondColor);
    }
}

void DrawPasses::CleanupGPU() {
    for (sPattern* pattern : {&ants, &protect, &transparent})
        pattern->texture.Release();
}

bool DrawPasses::Draw_Beg(eTilePass pass, float opacity, eTexFormat format) {
    const bool fades = pass == eTilePass::Overlay || pass == eTilePass::Protected;
    if (fades && !(opacity >= faintest))
        return false;

    const sRecipe recipe = RecipeFor(pass, fades ? std::min(opacity, 1.f) : 1.f, format);
    m_pass = pass;
    m_pattern = recipe.pattern;
    m_skipsTransparent = recipe.skipsTransparent;
    if (m_pattern) {
        EnableUnit(0, Replace(textureColor), Replace(textureAlpha));
        m_pattern->texture.Bind();
        if (pass == eTilePass::Ants)
            ShiftAnts(true);
    }
    EnableUnit(m_pattern ? 1 : 0, recipe.rgb, recipe.alpha);
    SetConstantColor(recipe.constantColor);
    setBlending(recipe.blending);
    return true;
}

void DrawPasses::Draw_Tile(const Quad& corners, FPoint origin, ISize used, const cTexture2D& texture) {
    if (m_skipsTransparent && texture.IsTransparent())
        return;
    texture.Bind();
    const auto draw = [&] { DrawQuad(corners, origin, used, texture.Shape().size); };
    const auto drawLevel = [&](const QColor& color, GLenum test, float level) {
        SetConstantColor(color);
        glAlphaFunc(test, level);
        draw();
    };

    if (m_pass == eTilePass::Direct3Map) {
        drawLevel(Qt::darkGray, GL_ALWAYS, 0);
        drawLevel(Qt::black, GL_EQUAL, 0);
        drawLevel(Qt::white, GL_EQUAL, 1);
    } else if (m_pass == eTilePass::Contrast) {
        contrasted(m_frame.blendSquare, draw);
    } else {
        draw();
    }
}

void DrawPasses::DrawQuad(const Quad& corners, FPoint origin, ISize used, ISize allocated) const {
    const Quad tile = texelCorners({}, {float(used.width), float(used.height)}, allocated);
    Quad pattern;
    if (m_pattern) {
        const ISize period = m_pattern->texture.Shape().size;
        const FPoint offset = corners[0] - origin;
        const FPoint phase{std::fmod(offset.x, float(period.width)), std::fmod(offset.y, float(period.height))};
        pattern = texelCorners(phase, corners[2] - corners[0], period);
    }

    glBegin(GL_TRIANGLE_STRIP);
    for (int i : stripOrder) {
        if (m_pattern)
            OGL::glMultiTexCoord2fARB(GL_TEXTURE0, pattern[i].x, pattern[i].y);
        OGL::glMultiTexCoord2fARB(m_pattern ? GL_TEXTURE1 : GL_TEXTURE0, tile[i].x, tile[i].y);
        glVertex2f(corners[i].x, corners[i].y);
    }
    glEnd();
}

void DrawPasses::Draw_End() {
    if (m_pattern)
        DisableUnit(1);
    DisableUnit(0);
    if (m_pass == eTilePass::Ants)
        ShiftAnts(false);
    glAlphaFunc(GL_GREATER, 0);
    setBlending(Blending::Opaque);
}

/// The stripes slide by one width of their texture every four seconds.
void DrawPasses::ShiftAnts(bool shifted) const {
    constexpr std::uint64_t ticksPerWidth = 125;
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    if (shifted)
        glTranslatef(-float(m_frame.animationTicks % ticksPerWidth) / ticksPerWidth, 0, 0);
    glMatrixMode(GL_MODELVIEW);
}

void DrawPasses::Draw_LineOverlay(std::span<const FPoint> points, bool strip, const QColor& color, LineStyle style,
                                  float width) {
    stroked(style, width, m_frame.pixelRatio, [&] { inColor(color, [&] { drawPoints(lineMode(strip), points); }); });
}

void DrawPasses::Draw_LineAnts(std::span<const FPoint> points, bool strip, const QColor& color) {
    const QRgb rgb = color.rgb() & RGB_MASK;
    const bool plain = rgb == 0 || rgb == RGB_MASK;
    EnableUnit(0, plain ? Replace(textureColor) : Modulate(textureColor, constant), Replace(textureAlpha));
    SetConstantColor(color);
    ants.texture.Bind();
    ShiftAnts(true);

    const SizeT<float> period = ants.texture.Shape().size.as<float>();
    glBegin(lineMode(strip));
    for (const FPoint point : points) {
        glTexCoord2f(point.x / period.width, point.y / period.height);
        glVertex2f(point.x + vertexOffset, point.y + vertexOffset);
    }
    glEnd();

    ShiftAnts(false);
    DisableUnit(0);
}

void DrawPasses::Draw_LineContrast(std::span<const FPoint> points, bool strip, LineStyle style, float width) {
    stroked(style, width, m_frame.pixelRatio,
            [&] { inContrast(m_frame.blendSquare, [&] { drawPoints(lineMode(strip), points); }); });
}

void DrawPasses::Draw_DotsOverlay(std::span<const FPoint> points, const QColor& color) {
    inColor(color, [&] { drawPoints(GL_POINTS, points); });
}

void DrawPasses::Draw_DotsContrast(std::span<const FPoint> points) {
    inContrast(m_frame.blendSquare, [&] { drawPoints(GL_POINTS, points); });
}

void DrawPasses::Draw_RectOverlay(std::span<const FPoint, 4> corners, const QColor& color) {
    inColor(color, [&] { fillQuad(corners, m_clipDepth); });
}

void DrawPasses::Draw_PieOverlay(FPoint centre, std::span<const FPoint> rim, const QColor& color) {
    inColor(color, [&] {
        glBegin(GL_TRIANGLE_FAN);
        glVertex3f(centre.x, centre.y, m_clipDepth);
        for (const FPoint point : rim)
            glVertex3f(point.x, point.y, m_clipDepth);
        glEnd();
    });
}

// The projection gives z = 0 the depth 0 and z = -1 the depth 1. Ordinary drawing lies at z = 0.
void DrawPasses::Draw_Clipper_Beg(bool clear, float depth) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (m_frame.depthBits == 0)
        return;
    glDepthMask(GL_TRUE);
    if (clear) {
        glClearDepth(depth);
        glClear(GL_DEPTH_BUFFER_BIT | (m_frame.stencilBits > 0 ? GL_STENCIL_BUFFER_BIT : 0));
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_NOTEQUAL);
    m_clipDepth = depth == 0 ? -1 : 0;
}

void DrawPasses::Draw_Clipper(const IRegion& region) {
    for (const IRect& rect : region)
        fillQuad(cornersOf(rect.as<float>()), 0);
}

void DrawPasses::Draw_Clipper_End() {
    glDepthFunc(GL_EQUAL);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE); // The framebuffer stays opaque.
    m_clipDepth = 0;
}

void DrawPasses::Clipper_Stop() {
    glDisable(GL_DEPTH_TEST);
}

} // namespace Nirax::GPU
