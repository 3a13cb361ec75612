// A viewport's frames. Each redraws only what its items report as changed, on top of the frame before.
#include "base/GeometryRounding.h"
#include "base/QtGeometry.h"
#include "gpu/ClipperItem.h"
#include "gpu/DrawPasses.h"
#include "gpu/FastViewport.h"
#include "gpu/RepaintTimer.h"
#include "gpu/ViewportTitle.h"
#include "gpu/gl/Combiner.h"
#include "gpu/gl/Requirements.h"

#include <QGuiApplication>
#include <QScreen>

namespace Nirax::GPU {

class FastViewport::Frame {
public:
    explicit Frame(FastViewport& viewport);
    /// False when the scene could not begin, which leaves animations as they are.
    bool Paint();

private:
    struct sDrawItem {
        DrawItemGPU* item;
        GPU::ClipperItem* clipper;
        IRect clipRect;
    };
    using PaintList = std::vector<sDrawItem>;

    bool HasImage() const { return !m_image.isEmpty(); }
    bool HasMargin() const { return HasImage() && m_image != m_whole; }
    bool NeedsFullRepaint() const;

    void fillDrawItems(PaintList& list, DrawItemGPU& item, const IRect& bounds);
    void paintDrawItems(const PaintList& list);
    void UseClipper(const sDrawItem& entry);

    IRect ToDevice(const IRect& rect) const;
    void SetProjection() const;
    void Scissor(const IRect& rect) const;
    void ClearBackground() const;
    void DrawImageFrame() const;

    FastViewport& m_viewport;
    DrawPasses& m_passes;
    const IRect m_whole;
    const IRect m_image; ///< Where the base image shows.
    const bool m_full;
    IRegion m_dirty;
    PaintList m_imageList;
    PaintList m_decorationList;
    /// What the depth buffer holds: nothing yet, a clipper's shapes, or for null the dirty region.
    std::optional<const GPU::ClipperItem*> m_mask;
};

FastViewport::Frame::Frame(FastViewport& viewport)
    : m_viewport(viewport), m_passes(viewport.Passes()), m_whole(fromQt(viewport.rect())),
      m_image(viewport.Image2Viewport(IRect(viewport.BaseImageSize())) & m_whole), m_full(NeedsFullRepaint()) {
    if (m_full)
        m_dirty = m_whole;
    if (HasImage()) {
        for (const auto& item : viewport.m_drawItems)
            fillDrawItems(m_imageList, *item, m_image);
    }
    for (Decoration* decoration : viewport.m_decorations)
        fillDrawItems(m_decorationList, *decoration, m_whole);
}

bool FastViewport::Frame::NeedsFullRepaint() const {
    const bool imageIsSmall = 9 * m_image.area() <= m_whole.area();
    return m_viewport.m_fullRepaint || imageIsSmall || m_viewport.IsNavigator();
}

void FastViewport::Frame::fillDrawItems(PaintList& list, DrawItemGPU& item, const IRect& bounds) {
    RepaintTimer& timer = *m_viewport.m_timer;
    IRegion changed;
    if (!item.AddDirtyBackgroundGPU(&m_viewport, changed, bounds, timer.animationTick, timer.animationRequests))
        return;

    sDrawItem entry{&item, item.ClipperItem(), {}};
    if (entry.clipper && entry.clipper->LocalBounds().isEmpty())
        entry.clipper = nullptr;
    if (entry.clipper) {
        entry.clipper->GetDirtyBackground(entry.clipRect, bounds);
        if (!entry.clipper->KeepsInside()) // It matters only where the item changed.
            entry.clipRect &= changed.BoundsBox();
        if (!entry.clipRect.intersects(changed.BoundsBox())) {
            if (entry.clipper->KeepsInside())
                return;
            entry.clipper = nullptr;
        }
    }
    m_dirty |= changed;
    list.push_back(entry);
}

bool FastViewport::Frame::Paint() {
    if (m_dirty.isEmpty())
        return true;
    if (!m_viewport.BeginScene())
        return false;
    SetProjection();
    ClearBackground();
    if (HasMargin()) {
        DrawImageFrame();
        Scissor(m_image);
    }
    paintDrawItems(m_imageList);
    if (HasMargin()) {
        glDisable(GL_SCISSOR_TEST);
        m_mask.reset(); // It was laid only inside the image.
    }
    paintDrawItems(m_decorationList);
    m_passes.Clipper_Stop();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m_viewport.EndScene();
    return true;
}

void FastViewport::Frame::paintDrawItems(const PaintList& list) {
    for (const sDrawItem& entry : list) {
        if (entry.item->CanPaintGPU(m_dirty)) {
            UseClipper(entry);
            entry.item->PaintGPU(&m_viewport, m_dirty);
        }
    }
}

/// An item without a clipper is held to the dirty region. One with a clipper lies within that region anyway.
void FastViewport::Frame::UseClipper(const sDrawItem& entry) {
    if (std::exchange(m_mask, entry.clipper) == entry.clipper)
        return;
    if (entry.clipper) {
        m_passes.Draw_Clipper_Beg(true, entry.clipper->KeepsInside() ? 1 : 0);
        entry.clipper->PaintGPU(&m_viewport, entry.clipRect);
        m_passes.Draw_Clipper_End();
    } else if (m_dirty.area() < m_whole.area()) {
        m_passes.Draw_Clipper_Beg(true, 1);
        m_passes.Draw_Clipper(m_dirty);
        m_passes.Draw_Clipper_End();
    } else {
        m_passes.Clipper_Stop();
    }
}

/// In device pixels, counted from the bottom.
IRect FastViewport::Frame::ToDevice(const IRect& rect) const {
    const double ratio = m_viewport.devicePixelRatioF();
    const int height = m_whole.height();
    return rounded(
        DRect(rect.left * ratio, (height - rect.bottom) * ratio, rect.right * ratio, (height - rect.top) * ratio));
}

void FastViewport::Frame::SetProjection() const {
    const IRect device = ToDevice(m_whole);
    glViewport(0, 0, device.width(), device.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, m_whole.width(), m_whole.height(), 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void FastViewport::Frame::Scissor(const IRect& rect) const {
    const IRect device = ToDevice(rect);
    glEnable(GL_SCISSOR_TEST);
    glScissor(device.left, device.top, device.width(), device.height());
}

/// Clearing makes the framebuffer opaque, and no pass may change that.
void FastViewport::Frame::ClearBackground() const {
    const auto [red, green, blue, alpha] = OGL::Components(m_viewport.m_backgroundColor);
    glClearColor(red, green, blue, 1);
    for (const IRect& rect : m_full ? IRegion(m_whole) : IRegion(m_whole) ^ m_image) {
        Scissor(rect);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

void FastViewport::Frame::DrawImageFrame() const {
    const auto [left, top, right, bottom] = m_image.adjusted(-1, -1, 0, 0).as<float>();
    const FPoint outline[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    m_passes.Draw_LineOverlay(outline, true, Qt::black, DataView::LineStyle::Solid, 1);
}

bool FastViewport::DoTestDrawCaps() {
    tGPUCaps& caps = *getGPUCaps();
    if (caps.testState != tGPUCaps::NotTested)
        return caps.testState == tGPUCaps::Passed;
    caps.Init(viewportExtensions);
    return MeetsViewportRequirements(caps);
}

void FastViewport::OnInitializeGPU(bool reset) {
    GPUWidget::OnInitializeGPU(reset);
    glAlphaFunc(GL_GREATER, 0); // Wherever a pass tests alpha, fully transparent fragments are discarded.
    m_fullRepaint = true;
}

void FastViewport::OnCleanupGPU(bool reset) {
    if (!reset) {
        for (const auto& item : m_drawItems)
            item->CleanupGPU(this);
        for (Decoration* decoration : m_decorations)
            decoration->CleanupGPU(this);
        m_passes->CleanupGPU();
    }
    GPUWidget::OnCleanupGPU(reset);
}

void FastViewport::OnResizeGPU(int width, int height) {
    m_fullRepaint = true;
    MonitorProfileChanged(ScreenProfile(), m_monitorProfile);
    m_title->AlignTitleDecoration();
    if (m_transformState == TransformState::Live) {
        RefreshImageTransform();
        emit ViewportSized({width, height});
    }
}

void FastViewport::OnPaintGPU() {
    m_timer->SyncAnimationTicks();
    m_fullRepaint |= TakeFrameLost();
    FollowScreens();

    const sDisplayMode mode = DisplayModeGPU();
    m_passes->BeginFrame({m_timer->animationTicks, float(devicePixelRatioF()),
                          getGPUCaps()->extensions.testFlag(OGL::NV_blend_square), mode.depthBits, mode.stencilBits});
    Frame frame(*this);
    m_fullRepaint = false;
    if (frame.Paint())
        m_timer->TestAndRunAnimations();
}

/// A viewport that has moved across screens, or on several, is redrawn whole.
void FastViewport::FollowScreens() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        return;
    const QRect frame(mapToGlobal(QPoint()), size());
    if (std::exchange(m_lastFramePos, frame.topLeft()) == frame.topLeft())
        return;
    const int spanned =
        int(std::ranges::count_if(screens, [&](QScreen* each) { return each->geometry().intersects(frame); }));
    m_fullRepaint |= std::exchange(m_screensSpanned, spanned) != spanned || spanned > 1;
}

} // namespace Nirax::GPU
