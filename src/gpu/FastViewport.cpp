// The viewport's life, its looks and its cursor. Its connections, its transform and its frames have files of their own.
#include "gpu/FastViewport.h"

#include "datastorage/color/ProfileRegistry.h"
#include "gpu/DrawPasses.h"
#include "gpu/RepaintTimer.h"
#include "gpu/ViewportTitle.h"

#include <QEvent>

namespace Nirax::GPU {

using DataStorage::ManagerCMM_Profile;
using DataView::SpecialScheme;

namespace {

bool assign(QColor& color, const QColor& value) {
    return std::exchange(color, value) != value;
}

bool assign(sPattern& pattern, const SpecialScheme& scheme) {
    if (pattern.scheme == scheme)
        return false;
    pattern.scheme = scheme;
    pattern.texture.Release();
    return true;
}

} // namespace

FastViewport::FastViewport(QWidget* parent, Qt::WindowFlags flags)
    : GPUWidget(parent, flags), m_monitorProfile(ScreenProfile()), m_passes(std::make_unique<DrawPasses>()),
      m_timer(std::make_unique<RepaintTimer>(*this)), m_title(std::make_unique<ViewportTitle>(*this)) {
    setObjectName("FastViewport");
    SetDisplayModeGPU({.depthBits = 24}); // The depth buffer carries the clipping.
    CreateSurface();
    connect(ManagerCMM_Profile(), &DataStorage::cManagerCMM_Profile::ProfileChanged, this,
            &FastViewport::MonitorProfileChanged);
}

FastViewport::~FastViewport() {
    if (const CurrentGPU current{*this})
        FastViewport::OnCleanupGPU(false);
    DetachAll();
}

bool FastViewport::event(QEvent* event) {
    const bool handled = GPUWidget::event(event);
    if (event->type() == QEvent::Hide) {
        StopAnimationTimer();
    } else if (event->type() == QEvent::Show) {
        if (m_transformState == TransformState::Pending) {
            m_transformState = TransformState::Live;
            RefreshImageTransform();
            emit SetBaseImage();
        }
        InitializeGPU(); // Now, so that those who hear of the size need not act inside a frame.
        RepaintAll();
    }
    return handled;
}

FastViewport::Profile FastViewport::ScreenProfile() const {
    const auto* registry = ManagerCMM_Profile();
    return registry->Get(registry->ProfileName(this));
}

void FastViewport::Repaint(int deferMS) {
    m_timer->Repaint(deferMS);
}

void FastViewport::RepaintAll() {
    m_fullRepaint = true;
    RepaintSoon();
}

void FastViewport::StartAnimationTimer(int period) {
    m_timer->Start(period);
}

void FastViewport::StopAnimationTimer() {
    m_timer->Stop();
}

bool FastViewport::IsAnimationTimerRunning() const {
    return m_timer->IsRunning();
}

std::uint64_t FastViewport::FramesDrawn() const {
    return m_timer->frames;
}

void FastViewport::SchemeChanged(eScheme scheme) {
    RepaintAll();
    emit EffectSchemeChanged(scheme);
}

void FastViewport::SetBgrColor(const QColor& color) {
    if (assign(m_backgroundColor, color))
        SchemeChanged(SchemeBackground);
}

QColor FastViewport::SchemeMaskColor() const {
    return m_passes->maskColor;
}

void FastViewport::SetSchemeMaskColor(const QColor& color) {
    if (assign(m_passes->maskColor, color))
        SchemeChanged(SchemeMask);
}

void FastViewport::GetSchemeAnts(SpecialScheme& scheme) const {
    scheme = m_passes->ants.scheme;
}

void FastViewport::SetSchemeAnts(const SpecialScheme& scheme) {
    if (assign(m_passes->ants, scheme))
        SchemeChanged(SchemeAnts);
}

void FastViewport::GetSchemeProtect(SpecialScheme& scheme) const {
    scheme = m_passes->protect.scheme;
}

void FastViewport::SetSchemeProtect(const SpecialScheme& scheme) {
    if (assign(m_passes->protect, scheme))
        SchemeChanged(SchemeProtect);
}

void FastViewport::GetSchemeTransparent(SpecialScheme& scheme) const {
    scheme = m_passes->transparent.scheme;
}

void FastViewport::SetSchemeTransparent(const SpecialScheme& scheme) {
    if (assign(m_passes->transparent, scheme))
        SchemeChanged(SchemeTransparent);
}

QString FastViewport::Title() const {
    return m_title->Text();
}

void FastViewport::SetTitle(const QString& text) {
    m_title->SetText(text);
}

void FastViewport::GetTitleScheme(DataView::TitleScheme& scheme) const {
    scheme = m_title->Scheme();
}

void FastViewport::SetTitleScheme(const DataView::TitleScheme& scheme) {
    m_title->SetScheme(scheme);
}

bool FastViewport::IsBlankCursor() const {
    return testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::BlankCursor;
}

void FastViewport::RememberCursor() {
    if (m_cursorNesting++ <= 0)
        m_savedCursor = testAttribute(Qt::WA_SetCursor) ? std::optional(cursor()) : std::nullopt;
}

void FastViewport::RestoreCursor() {
    if (m_cursorNesting-- > 1)
        return;
    if (m_savedCursor)
        setCursor(*m_savedCursor);
    else
        unsetCursor();
}

} // namespace Nirax::GPU
