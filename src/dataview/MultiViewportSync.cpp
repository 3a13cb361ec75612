// How the split view keeps its panes in step, and passes their signals on as those of one view.
#include "dataview/Axes.h"
#include "dataview/MultiViewport.h"
#include "gpu/FastViewport.h"

#include <QScopedValueRollback>

namespace Nirax::DataView {

using GPU::FastViewport;

void MultiViewport::ConnectPane(eSplitIndex index) {
    const FastViewport* pane = Viewport(index);
    connect(pane, &FastViewport::SetBaseImage, this, &MultiViewport::OnSetBaseImage);
    connect(pane, &FastViewport::ImageZoomed, this, &MultiViewport::OnImageZoomed);
    connect(pane, &FastViewport::ViewportMoved, this, &MultiViewport::OnViewportMoved);
    connect(pane, &FastViewport::ViewportSized, this, &MultiViewport::OnViewportSized);
    if (index == SplitIndexMaster)
        connect(pane, &FastViewport::EffectSchemeChanged, this, &MultiViewport::OnEffectSchemeChanged);
}

void MultiViewport::OnImageZoomed(double imageZoom) {
    if (SyncViewportsOnSignals(SendingPane(), Zoomed))
        emit ImageZoomed(imageZoom);
}

void MultiViewport::OnViewportMoved(const DPoint& imagePivot) {
    if (SyncViewportsOnSignals(SendingPane(), Moved))
        emit ViewportMoved(imagePivot);
}

void MultiViewport::OnViewportSized(const ISize& viewportSize) {
    if (SyncViewportsOnSignals(SendingPane(), Sized))
        emit ViewportSized(viewportSize);
}

/// Whether a pane's signal passes at once. With two panes on show, a burst of changes is answered by the timer.
bool MultiViewport::SyncViewportsOnSignals(eSplitIndex sender, eSyncVpSignals kind) {
    const bool isEcho = m_syncSource != SplitIndexNone && m_syncSource != sender;
    if (m_locks > 0 || isEcho)
        return false;
    if (!ShowsTwoPanes(m_mode))
        return true;
    if (kind == BaseImageSet) {
        SyncViewports(sender);
        return true;
    }
    if (m_pendingSource != SplitIndexMaster)
        m_pendingSource = sender;
    if (!(m_pendingSignals & kind) || !m_syncTimer.isActive())
        m_syncTimer.start(0);
    m_pendingSignals |= kind;
    return false;
}

void MultiViewport::OnSetBaseImage() {
    const eSplitIndex sender = SendingPane();
    if (m_locks > 0)
        return;
    if (m_mode == SplitDivided && sender == SplitIndexMaster)
        SetImagePivotScale(m_unitPivot, ImageScale(), true);
    else if (m_mode == SplitDivided)
        SyncViewports(SplitIndexMaster);
    if (SyncViewportsOnSignals(sender, BaseImageSet))
        emit SetBaseImage();
}

void MultiViewport::OnEffectSchemeChanged(int effect) {
    if (m_locks > 0)
        return;
    if (FastViewport* slave = Viewport(SplitIndexSlave); slave && effect == FastViewport::SchemeBackground)
        slave->SetBgrColor(Viewport(SplitIndexMaster)->BgrColor());
    emit EffectSchemeChanged(effect);
}

void MultiViewport::OnSyncSyncViewportsTimer() {
    const FastViewport* source = Viewport(m_pendingSource);
    if (!source)
        return;
    const int pending = m_pendingSignals;
    const ISize size = PaneSize(m_pendingSource);
    SyncViewports(m_pendingSource);
    if (pending & Zoomed)
        emit ImageZoomed(source->ImageZoom());
    if (pending & Moved)
        emit ViewportMoved(source->ImagePivot());
    if (pending & Sized)
        emit ViewportSized(size);
}

void MultiViewport::OnSyncSyncViewportsManual() {
    m_syncTimer.stop();
    OnSyncSyncViewportsTimer();
}

void MultiViewport::SyncViewports(eSplitIndex from) {
    m_pendingSignals = 0;
    m_pendingSource = SplitIndexNone;
    const QScopedValueRollback source(m_syncSource, from);
    InternalSyncViewports(from, SplitIndexNone, false);
}

/// Both panes must have an image.
DPoint MultiViewport::SizeRatio(eSplitIndex of, eSplitIndex to) const {
    const DSize a = Viewport(of)->BaseImageSize().as<double>(), b = Viewport(to)->BaseImageSize().as<double>();
    return {a.width / b.width, a.height / b.height};
}

// The other pane gets the scale at which its image is as large on screen as the source's.
void MultiViewport::InternalSyncViewports(eSplitIndex from, eSplitIndex to, bool deferred) {
    const eSplitIndex other = OtherPane(from);
    if (from == to || !HasImage(from) || !HasImage(other))
        return;
    const FastViewport& source = *Viewport(from);
    const DPoint sourceScale = deferred ? source.DefferedImageScale() : source.ImageScale();
    const DPoint ratio = SizeRatio(from, other);
    const DPoint scale = multiplied(sourceScale, ratio);

    DPoint pivot;
    if (m_mode != SplitDivided)
        pivot = divided(deferred ? source.DefferedImagePivot() : source.ImagePivot(), ratio);
    else if (other == SplitIndexSlave)
        pivot = divided(UnitPivot2Local(other, m_unitPivot, sourceScale), ratio);
    else
        pivot = UnitPivot2Local(other, m_unitPivot, scale);

    if (deferred)
        Viewport(other)->SetDefferedImagePivotScale(pivot, scale);
    else
        Viewport(other)->SetImagePivotScale(pivot, scale, false);
}

void MultiViewport::SetUnitPivot(eSplitIndex reference) {
    if (!Viewport(reference))
        return;
    m_unitPivot = Viewport(reference)->ImagePivot();
    if (reference == SplitIndexSlave && HasImage(SplitIndexSlave) && HasImage(SplitIndexMaster)) {
        constexpr double sameScale = 0.000001;
        const DPoint ratio = SizeRatio(SplitIndexSlave, SplitIndexMaster);
        const DPoint wanted = multiplied(Viewport(reference)->ImageScale(), ratio);
        FastViewport& master = *Viewport(SplitIndexMaster);
        if (std::abs(wanted.x - master.ImageScale().x) > sameScale
            || std::abs(wanted.y - master.ImageScale().y) > sameScale)
            master.SetDefferedImageScale(wanted);
        m_unitPivot = divided(m_unitPivot, ratio);
    }
}

void MultiViewport::ResetUnitPivot() {
    ForEachViewport([](FastViewport& pane) { pane.SetSpecialPivot(FastViewport::FreeNeither); });
    FastViewport* master = Viewport(SplitIndexMaster);
    if (master)
        master->SetDefferedImagePivot(m_unitPivot);
    if (HasImage(SplitIndexMaster) && HasImage(SplitIndexSlave)) {
        const DPoint ratio = SizeRatio(SplitIndexMaster, SplitIndexSlave);
        Viewport(SplitIndexSlave)
            ->SetDefferedImagePivotScale(divided(m_unitPivot, ratio), multiplied(master->ImageScale(), ratio));
    }
}

void MultiViewport::RefreshFutureUnitPivot(eSplitIndex index, const ISize& paneSize, const DRect& unit) {
    FastViewport* pane = Viewport(index);
    if (index == SplitIndexSlave && HasImage(SplitIndexSlave) && HasImage(SplitIndexMaster)) {
        const DPoint scale = Viewport(SplitIndexMaster)->DefferedImageScale();
        const DPoint ratio = SizeRatio(SplitIndexMaster, SplitIndexSlave);
        pane->SetDefferedImagePivotScale(divided(UnitPivot2Local(paneSize, unit, m_unitPivot, scale), ratio),
                                         multiplied(scale, ratio));
    } else if (pane) {
        pane->SetDefferedImagePivot(UnitPivot2Local(paneSize, unit, m_unitPivot, pane->DefferedImageScale()));
    }
}

void MultiViewport::RefreshDefferedImageTransform() {
    ForEachViewport([](FastViewport& pane) {
        if (pane.HasDefferedTransform())
            pane.RefreshImageTransform();
    });
}

} // namespace Nirax::DataView
