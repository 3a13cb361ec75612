#include "dataview/PreviewRectTool.h"

#include "base/GeometryRounding.h"
#include "base/QtGeometry.h"
#include "datastorage/color/Cursors.h"
#include "dataview/Axes.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "gpu/FastViewport.h"

#include <QApplication>

namespace Nirax::DataView {

using namespace DataStorage;
using GPU::Decoration;
using GPU::FastViewport;

namespace {

constexpr int frameId = 1;
constexpr int previewId = 2;
constexpr int scrollIntervalMS = 25;
constexpr double mostScrollPixels = 6;

/// The start of a stretch that has been pushed into the image. One that is too long ends flush with the far edge.
int startInside(int start, int length, int image) {
    return std::min(std::max(start, 0), image - length);
}

/// How far to scroll along x towards a mouse that has left the visible part, in image pixels.
int scrollStep(double mouse, const DRect& visible, int image) {
    if (mouse < visible.left && visible.left > 0)
        return -int(std::min(visible.left, mostScrollPixels));
    if (mouse > visible.right && visible.right < image - 1)
        return int(std::min(image - 1 - visible.right, mostScrollPixels));
    return 0;
}

void replaceAntsSize(FastViewport& viewport, int from, int to) {
    SpecialScheme ants;
    viewport.GetSchemeAnts(ants);
    if (std::exchange(ants.size, to) == from)
        viewport.SetSchemeAnts(ants);
}

} // namespace

PreviewRectTool::PreviewRectTool(bool slave, QObject* parent)
    : QObject(parent), m_slave(slave), m_moveCursor(LoadResourceCursor("move_select_16x16.png", 1, 1)),
      m_mask(ChannelType::UInt8, {64, 64}) {
    m_decoration.BeginConstruct(DrawEffect::Overlay, 1, false, Decoration::PriorityGuides);
    m_decoration.SetLineColor(Qt::white);
    m_decoration.DrawImage(PixelPlane(), {}, {}, false, previewId);
    m_decoration.SetDrawEffect(DrawEffect::Selection);
    m_decoration.DrawArea(0, 0, 0, 0, false, true, frameId);
    m_decoration.EndConstruct();

    m_navigatorDecoration.BeginConstruct(DrawEffect::Overlay, 1, false, Decoration::PriorityGuides);
    m_navigatorDecoration.SetLineColor(Qt::white);
    m_navigatorDecoration.SetLineStyle(LineStyle::Dotted);
    m_navigatorDecoration.DrawArea(0, 0, 0, 0, false, true, frameId);
    m_navigatorDecoration.EndConstruct();

    m_scrollTimer.setInterval(scrollIntervalMS);
    connect(&m_scrollTimer, &QTimer::timeout, this, &PreviewRectTool::defferedScroll);
}

PreviewRectTool::~PreviewRectTool() {
    LeaveImageWindow();
}

FastViewport* PreviewRectTool::supportViewport() const {
    if (!GetImageWindow())
        return nullptr;
    return m_slave ? GetImageWindow()->SlaveViewport() : GetImageWindow()->MasterViewport();
}

bool PreviewRectTool::isOperable() const {
    const FastViewport* viewport = supportViewport();
    return m_enabled && !m_rect.isEmpty() && viewport && !viewport->BaseImageSize().isEmpty();
}

void PreviewRectTool::setEffectRect(const IRect& rect, bool showEffect) {
    if (rect.isEmpty())
        return;
    m_rect = m_reportedRect = rect;
    for (Decoration* decoration : {&m_decoration, &m_navigatorDecoration}) {
        decoration->BeginUpdate();
        decoration->UpdateArea(frameId, 0, 0, rect.width() - 1, rect.height() - 1, false);
        decoration->EndUpdate();
    }
    rebuildMask();
    showPreview(showEffect);
    updateDecorations();
}

void PreviewRectTool::setEffectImage(const PixelPlane& image) {
    const bool hadPreview = std::exchange(m_hasPreview, !image.size().isEmpty());
    if (!hadPreview && !m_hasPreview)
        return;
    m_decoration.BeginUpdate();
    m_decoration.UpdateImage(previewId, image, image.rect(), {});
    m_decoration.EndUpdate();
    if (m_hasPreview)
        rebuildMask();
    showPreview(m_drag == Drag::None);
}

void PreviewRectTool::setEnabled(bool enabled, bool resetRect) {
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    if (!enabled) {
        cancelDrag();
        if (resetRect)
            m_rect = {};
    }
    UpdateCursor(CursorRefresh);
    if (enabled) {
        // A pane that came after the tool, as a slave pane made by a later split, gets the frame now.
        if (FastViewport* viewport = supportViewport())
            attachDecoration(*viewport, m_decoration);
        if (FastViewport* viewport = NavigatorViewport())
            attachDecoration(*viewport, m_navigatorDecoration);
    }
    updateDecorations();
}

/// Connects the decoration unless it is, and lets it follow the viewport's base image.
void PreviewRectTool::attachDecoration(FastViewport& viewport, Decoration& decoration) {
    if (!viewport.IsConnected(&decoration))
        viewport.Connect(&decoration);
    connect(&viewport, &FastViewport::SetBaseImage, this, &PreviewRectTool::updateDecorations, Qt::UniqueConnection);
}

void PreviewRectTool::showPreview(bool shown) {
    m_decoration.BeginUpdate();
    m_decoration.UpdateVisible(previewId, shown && m_hasPreview);
    m_decoration.EndUpdate();
    m_maskShown = shown;
    updateMaskVisibility();
}

/// The mask lies beneath the preview, and goes with it.
void PreviewRectTool::updateMaskVisibility() {
    if (FastViewport* viewport = supportViewport(); viewport && viewport->IsConnected(&m_mask)) {
        viewport->SetVisible(&m_mask,
                             m_maskOn && m_maskShown && m_decoration.IsVisible() && m_decoration.IsVisible(previewId));
    }
}

void PreviewRectTool::rebuildMask() {
    const ISize size = m_maskOn && supportViewport() ? supportViewport()->BaseImageSize() : ISize();
    if (size.isEmpty())
        return;
    m_mask.resize(size);
    constexpr std::uint8_t outside = 255, inside = 0;
    DataChannel& alpha = *m_mask.channelReadWrite(Channel::Alpha);
    alpha.fillRect(IRect(size), &outside);
    alpha.fillRect(m_rect, &inside);
    m_mask.NotifyChanges();
}

void PreviewRectTool::updateDecorations() {
    placeDecoration(m_decoration, supportViewport(), {1, 1});
    if (NavigatorViewport())
        placeDecoration(m_navigatorDecoration, NavigatorViewport(), GetNavigator()->SyncViewportScale());
    updateMaskVisibility();
}

/// `reduction` is how much smaller than the real one the viewport's image is.
void PreviewRectTool::placeDecoration(Decoration& decoration, const FastViewport* viewport, const DPoint& reduction) {
    decoration.SetVisible(isOperable() && !viewport->BaseImageSize().isEmpty());
    if (decoration.IsVisible())
        decoration.SetTransform(DAffineTransform::translation(m_rect.left, m_rect.top)
                                * DAffineTransform::scaling(1 / reduction.x, 1 / reduction.y)
                                * viewport->Image2Viewport());
}

void PreviewRectTool::OnConnectImageWindow(ImageWindow* window) {
    AbstractTool::OnConnectImageWindow(window);
    FastViewport* viewport = supportViewport();
    if (!viewport)
        return;
    if (m_maskOn) {
        // A transparent mask colour draws the chessboard where the mask is clear. It waits for the next preview.
        m_maskShown = false;
        rebuildMask();
        viewport->Connect(&m_mask, {}, DrawEffect::Mask);
        m_savedMaskColor = viewport->SchemeMaskColor();
        viewport->SetSchemeMaskColor(Qt::transparent);
    }
    attachDecoration(*viewport, m_decoration);
    updateDecorations();
    UpdateCursor(CursorRefresh);
}

void PreviewRectTool::OnDisconnectImageWindow() {
    cancelDrag();
    if (FastViewport* viewport = supportViewport()) {
        viewport->disconnect(this);
        viewport->Disconnect(&m_decoration);
        if (viewport->IsConnected(&m_mask)) {
            viewport->SetSchemeMaskColor(m_savedMaskColor);
            viewport->Disconnect(&m_mask);
        }
    }
    AbstractTool::OnDisconnectImageWindow();
}

void PreviewRectTool::OnConnectNavigator(Navigator* navigator) {
    AbstractTool::OnConnectNavigator(navigator);
    FastViewport& viewport = *NavigatorViewport();
    SpecialScheme ants;
    viewport.GetSchemeAnts(ants);
    m_navigatorAntsSize = ants.size;
    replaceAntsSize(viewport, ants.size, ants.size / 2);
    attachDecoration(viewport, m_navigatorDecoration);
    updateDecorations();
}

void PreviewRectTool::OnDisconnectNavigator() {
    if (FastViewport* viewport = NavigatorViewport()) {
        viewport->disconnect(this);
        viewport->Disconnect(&m_navigatorDecoration);
        replaceAntsSize(*viewport, m_navigatorAntsSize / 2, m_navigatorAntsSize);
    }
    AbstractTool::OnDisconnectNavigator();
}

void PreviewRectTool::OnSplitTabbedIndexChanged(eSplitIndex) {
    cancelDrag();
    updateDecorations();
}

void PreviewRectTool::UpdateCursor(eCursorUpdateMode mode) {
    ApplyCursor(supportViewport(), mode, m_drag != Drag::None ? m_moveCursor : QCursor(Qt::ArrowCursor));
}

void PreviewRectTool::OnMousePress(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton button,
                                   bool& handled, unsigned long, const TabletInfo*) {
    if (!isOperable())
        return;
    m_pressed = true;
    if (!m_rect.contains(supportViewport()->Viewport2Image(pos)))
        return;
    handled = true;
    if (button == Qt::LeftButton || button == Qt::RightButton)
        showPreview(false);
    if (button == Qt::LeftButton) {
        beginDrag(pos, m_rect, Drag::Pressed);
        UpdateCursor(CursorRefresh);
    }
}

void PreviewRectTool::OnMouseMove(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers, bool& handled,
                                  unsigned long, const TabletInfo*) {
    if (!isOperable() || m_drag == Drag::None)
        return;
    handled = true;
    recalculateEffect(pos);
    decideScrolling(pos);
}

void PreviewRectTool::OnMouseRelease(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton,
                                     bool& handled, unsigned long, const TabletInfo*) {
    if (!isOperable() || !std::exchange(m_pressed, false))
        return;
    handled |= m_drag != Drag::None || m_hasPreview;
    if (m_drag != Drag::None && finishDrag(pos))
        return;
    showPreview(true);
}

void PreviewRectTool::OnMouseDblClick(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers,
                                      Qt::MouseButton button, bool& handled, unsigned long, const TabletInfo*) {
    if (!isOperable())
        return;
    m_pressed = true;
    if (button != Qt::LeftButton || m_drag != Drag::None)
        return;
    handled = true;
    const IPoint point = supportViewport()->Viewport2Image(pos);
    if (!IRect(supportViewport()->BaseImageSize()).contains(point) || m_rect.contains(point))
        return;
    beginDrag(pos, {point - IRect(m_rect.size()).center(), m_rect.size()}, Drag::Moving);
    finishDrag(pos);
}

void PreviewRectTool::beginDrag(const IPoint& pos, const IRect& from, Drag state) {
    m_drag = state;
    m_pressPoint = pos;
    m_pressImagePoint = supportViewport()->Viewport2Image(pos);
    m_rectAtPress = from;
}

/// Says whether the rectangle has moved, and tells the owner if so.
bool PreviewRectTool::finishDrag(const IPoint& pos) {
    m_scrollTimer.stop();
    recalculateEffect(pos);
    m_drag = Drag::None;
    UpdateCursor(CursorRefresh);
    if (std::exchange(m_reportedRect, m_rect) == m_rect)
        return false;
    setEffectImage(PixelPlane());
    emit effectRectChanged(toQt(m_rect));
    return true;
}

/// The rectangle goes back to where the owner believes it is, so that the owner's next preview fits it. A preview
/// that the press hid stays away until it is shown again.
void PreviewRectTool::cancelDrag() {
    m_scrollTimer.stop();
    m_pressed = false;
    if (std::exchange(m_drag, Drag::None) != Drag::None)
        m_rect = m_reportedRect;
}

void PreviewRectTool::recalculateEffect(const IPoint& pos) {
    if (m_drag == Drag::Pressed && toQt(pos - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    m_drag = Drag::Moving;
    const ISize image = supportViewport()->BaseImageSize();
    const IRect moved = m_rectAtPress.translated(supportViewport()->Viewport2Image(pos) - m_pressImagePoint);
    const IPoint corner{startInside(moved.left, moved.width(), image.width),
                        startInside(moved.top, moved.height(), image.height)};
    if (const IRect rect(corner, moved.size()); std::exchange(m_rect, rect) != rect)
        updateDecorations();
}

void PreviewRectTool::decideScrolling(const IPoint& pos) {
    const FastViewport& viewport = *supportViewport();
    const DRect visible = viewport.ImageViewRect(nullptr, true);
    const DPoint mouse = viewport.Viewport2Image(pos.as<double>());
    const ISize image = viewport.BaseImageSize();
    m_scrollPoint = pos;
    m_scrollStep = {};
    if (!truncated(visible).contains(m_rect))
        m_scrollStep = {scrollStep(mouse.x, visible, image.width),
                        scrollStep(mouse.y, oriented(Qt::Vertical, visible), image.height)};
    if (m_scrollStep == IPoint())
        m_scrollTimer.stop();
    else if (!m_scrollTimer.isActive())
        m_scrollTimer.start();
}

void PreviewRectTool::defferedScroll() {
    if (!isOperable())
        return m_scrollTimer.stop();
    GetImageWindow()->SetImagePivot(GetImageWindow()->ImagePivot() + m_scrollStep.as<double>(), true);
    recalculateEffect(m_scrollPoint);
}

} // namespace Nirax::DataView
