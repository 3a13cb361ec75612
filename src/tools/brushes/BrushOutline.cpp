#include "tools/brushes/BrushOutline.h"

#include "gpu/FastViewport.h"
#include "tools/Angles.h"

namespace Nirax {
namespace {

enum ShapeId { Cross = 1, InnerEllipse, OuterEllipse, InnerRectangle, OuterRectangle };

constexpr double fullTurn = 2 * std::numbers::pi;

// Radii on screen, in pixels.
constexpr double smallestRing = 5;
constexpr double flattestRing = 4;
constexpr double roomForCross = 32;
constexpr double gapBetweenRings = 2;

void beginOutline(GPU::Decoration& decoration) {
    decoration.BeginConstruct(DataView::DrawEffect::Contrast, 1, true, GPU::Decoration::PriorityTool);
}

void setEllipse(GPU::Decoration& decoration, ShapeId id, DPoint radii) {
    decoration.UpdatePie(id, {}, radii.x, radii.y / radii.x, 0, fullTurn, false);
}

void setRectangle(GPU::Decoration& decoration, ShapeId id, DPoint half) {
    decoration.UpdateArea(id, -half.x, -half.y, half.x - 1, half.y - 1, false);
}

} // namespace

BrushOutline::BrushOutline() {
    constexpr DPoint cross[] = {{-3, 0}, {0, 0}, {1, 0}, {4, 0}, {0, -3}, {0, 4}};
    beginOutline(m_crossDecoration);
    m_crossDecoration.DrawLines(cross, true, Cross);
    m_crossDecoration.EndConstruct();

    beginOutline(m_outlineDecoration);
    for (ShapeId id : {InnerEllipse, OuterEllipse})
        m_outlineDecoration.DrawPie({}, 20, 1, 0, fullTurn, false, false, id);
    for (ShapeId id : {InnerRectangle, OuterRectangle})
        m_outlineDecoration.DrawArea(0, 0, 19, 19, false, false, id);
    m_outlineDecoration.EndConstruct();

    setVisible(false);
}

void BrushOutline::connectTo(GPU::FastViewport& viewport) {
    viewport.Connect(&m_crossDecoration);
    viewport.Connect(&m_outlineDecoration);
}

void BrushOutline::disconnectFrom(GPU::FastViewport& viewport) {
    for (GPU::Decoration* decoration : {&m_crossDecoration, &m_outlineDecoration})
        if (viewport.IsConnected(decoration))
            viewport.Disconnect(decoration);
}

void BrushOutline::setShape(const BrushShape& shape, double zoom) {
    const DPoint outer = DPoint{1, shape.aspectY} * (shape.outerRadius() * zoom);
    const DPoint core = DPoint{1, shape.aspectY} * (shape.innerRadius() * zoom);
    const bool withEdge = outer.x > smallestRing;
    const bool withCore = withEdge && showInnerRing && outer.y > flattestRing && core.x > smallestRing;
    const bool withCross = !withEdge
                           || (withCore ? core.x > roomForCross && core.y > flattestRing
                                        : outer.y > flattestRing && (showInnerRing || outer.x > roomForCross));

    m_outlineDecoration.BeginUpdate();
    if (withEdge) {
        const DPoint box{outer.x, std::max(outer.y, 1.5)};
        setEllipse(m_outlineDecoration, OuterEllipse, outer);
        setRectangle(m_outlineDecoration, OuterRectangle, box);
    }
    if (withCore) {
        const double margin = std::max(gapBetweenRings, outer.y - core.y);
        setEllipse(m_outlineDecoration, InnerEllipse, {std::min(outer.x - gapBetweenRings, core.x), outer.y - margin});
        setRectangle(m_outlineDecoration, InnerRectangle, outer - DPoint{margin, margin});
    }
    m_outlineDecoration.UpdateVisible(OuterEllipse, withEdge && shape.isEllipse);
    m_outlineDecoration.UpdateVisible(InnerEllipse, withCore && shape.isEllipse);
    m_outlineDecoration.UpdateVisible(OuterRectangle, withEdge && !shape.isEllipse);
    m_outlineDecoration.UpdateVisible(InnerRectangle, withCore && !shape.isEllipse);
    m_outlineDecoration.EndUpdate();

    m_crossDecoration.BeginUpdate();
    m_crossDecoration.UpdateVisible(Cross, withCross);
    m_crossDecoration.EndUpdate();
}

void BrushOutline::place(IPoint centre, int rotate) {
    const auto toCentre = DAffineTransform::translation(centre.x, centre.y);
    m_crossDecoration.SetTransform(toCentre);
    m_outlineDecoration.SetTransform(DAffineTransform::rotation(toRadians(-rotate)) * toCentre);
}

void BrushOutline::setVisible(bool visible) {
    m_crossDecoration.SetVisible(visible);
    m_outlineDecoration.SetVisible(visible);
}

} // namespace Nirax
