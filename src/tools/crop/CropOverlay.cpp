#include "tools/crop/CropOverlay.h"

#include "app/NiraxApplication.h"
#include "base/Rounding.h"
#include "settings/AppSettings.h"
#include "tools/ViewportQueries.h"

namespace Nirax {

using DataView::DrawEffect;
using GPU::Decoration;

namespace {

constexpr char enableKey[] = "CropTool/outerEnable";
constexpr char colorKey[] = "CropTool/outerColor";
constexpr char opacityKey[] = "CropTool/outerOpacity";

/// The id of the one shape of all decorations but the handles and outlines.
constexpr int areaId = 1;
/// An outline's dashes, over its line of id areaId.
constexpr int dashesId = 2;

void buildArea(Decoration& decoration, DrawEffect effect, Decoration::ePriority priority, QColor color = Qt::black) {
    decoration.BeginConstruct(effect, 1, true, priority);
    decoration.SetLineColor(color);
    decoration.DrawArea(0, 0, 0, 0, false, true, areaId);
    decoration.EndConstruct();
}

/// Black dashes on a white line, which show on any picture in those two colours alone. A contrast line turns each
/// colour channel black or white on its own, and so leaves coloured specks over the middle tones of a photo.
void buildOutline(Decoration& decoration) {
    decoration.BeginConstruct(DrawEffect::Overlay, 1, true, Decoration::PriorityContrast);
    decoration.SetLineColor(Qt::white);
    decoration.DrawArea(0, 0, 0, 0, false, true, areaId);
    decoration.SetLineColor(Qt::black);
    decoration.SetLineStyle(DataView::LineStyle::Dotted);
    decoration.DrawArea(0, 0, 0, 0, false, true, dashesId);
    decoration.EndConstruct();
}

void setArea(Decoration& decoration, const DRect& rect, bool filled, std::initializer_list<int> ids = {areaId}) {
    decoration.BeginUpdate();
    for (int id : ids)
        decoration.UpdateArea(id, rect.left, rect.top, rect.right - 1, rect.bottom - 1, filled);
    decoration.EndUpdate();
}

void setOutline(Decoration& decoration, const DRect& rect) {
    setArea(decoration, rect, false, {areaId, dashesId});
}

/// A white square of 5 pixels in a black one of 7.
void buildHandle(Decoration& handle) {
    handle.BeginConstruct(DrawEffect::Overlay, 1, true, Decoration::PriorityTool);
    handle.SetLineColor(Qt::white);
    handle.DrawArea(-2.5, -2.5, 1.5, 1.5, true, true, 0);
    handle.SetLineColor(Qt::black);
    handle.DrawArea(-3.5, -3.5, 2.5, 2.5, false, true, 0);
    handle.EndConstruct();
}

void moveOver(Decoration* decoration, GPU::FastViewport* from, GPU::FastViewport* to) {
    if (from && from->IsConnected(decoration))
        from->Disconnect(decoration);
    if (to)
        to->Connect(decoration);
}

} // namespace

CropShading CropShading::load() {
    CropShading shading;
    if (!NiraxApplication::running())
        return shading;
    const QSettings settings = applicationSettings();
    shading.outerEnable = settings.value(enableKey, shading.outerEnable).toBool();
    if (const auto color = settings.value(colorKey).value<QColor>(); color.isValid())
        shading.outerColor = color;
    shading.outerOpacity = settings.value(opacityKey, shading.outerOpacity).toDouble();
    return shading;
}

void CropShading::save() const {
    if (!NiraxApplication::running())
        return;
    QSettings settings = applicationSettings();
    settings.setValue(enableKey, outerEnable);
    settings.setValue(colorKey, outerColor);
    settings.setValue(opacityKey, outerOpacity);
}

CropOverlay::CropOverlay() {
    buildArea(m_shield, DrawEffect::Overlay, Decoration::PriorityShield);
    m_shield.SetClipperItem(&m_clipper);
    buildOutline(m_frameRect);
    std::ranges::for_each(m_handles, buildHandle);
    buildOutline(m_navigatorRect);
    buildArea(m_rubberBand, DrawEffect::Selection, Decoration::PriorityTool, Qt::white);
    m_rubberBand.SetVisible(false);
}

CropOverlay::~CropOverlay() {
    setViewport(nullptr);
    setNavigatorViewport(nullptr);
    m_shield.SetClipperItem(nullptr);
}

std::vector<Decoration*> CropOverlay::frameParts() {
    std::vector parts{&m_shield, &m_frameRect};
    for (Decoration& handle : m_handles)
        parts.push_back(&handle);
    return parts;
}

void CropOverlay::setViewport(GPU::FastViewport* viewport) {
    for (Decoration* part : frameParts())
        moveOver(part, m_viewport, viewport);
    moveOver(&m_rubberBand, m_viewport, viewport);
    m_viewport = viewport;
}

void CropOverlay::setNavigatorViewport(GPU::FastViewport* viewport) {
    moveOver(&m_navigatorRect, m_navigatorViewport, viewport);
    m_navigatorViewport = viewport;
}

void CropOverlay::setShading(const CropShading& shading) {
    m_shield.BeginUpdate();
    m_shield.UpdateLineColor(areaId, shading.outerColor);
    m_shield.UpdateOpacity(areaId, float(shading.outerOpacity));
    m_shield.EndUpdate();
    m_shaded = shading.outerEnable;
    updateVisibility();
}

void CropOverlay::setImageSize(const ISize& size) {
    const DRect image = IRect(size).as<double>();
    setArea(m_shield, image, true);
    setOutline(m_frameRect, image);
    setOutline(m_navigatorRect, image);
    m_clipper.BeginConstruct(false);
    m_clipper.SetArea(0, 0, image.right - 1, image.bottom - 1);
    m_clipper.EndConstruct();
}

void CropOverlay::place(const CropFrame& frame) {
    if (!showsImage(m_viewport))
        return;
    const DAffineTransform toViewport = frame.toImage() * m_viewport->Image2Viewport();
    m_shield.SetTransform(m_viewport->Image2Viewport());
    m_clipper.SetTransform(toViewport);
    m_frameRect.SetTransform(toViewport);
    for (std::size_t i = 0; i < m_handles.size(); ++i) {
        const DPoint centre = toViewport.map(frame.handlePoint(cropHandles[i]));
        m_handles[i].SetTransform(DAffineTransform::translation(centre.x, centre.y));
    }
}

void CropOverlay::placeInNavigator(const CropFrame& frame) {
    if (showsImage(m_navigatorViewport))
        m_navigatorRect.SetTransform(frame.toImage() * m_navigatorViewport->Image2Viewport());
}

void CropOverlay::setDrawing(bool drawing) {
    m_drawing = drawing;
    setBand({});
    updateVisibility();
}

void CropOverlay::setBand(const DRect& band) {
    if (!band.isEmpty())
        setArea(m_rubberBand, band, false);
    m_rubberBand.SetVisible(!band.isEmpty());
}

void CropOverlay::updateVisibility() {
    for (Decoration* part : frameParts())
        part->SetVisible(!m_drawing && (part != &m_shield || m_shaded));
    m_navigatorRect.SetVisible(!m_drawing);
}

} // namespace Nirax
