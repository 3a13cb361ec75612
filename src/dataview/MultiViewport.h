// The split view: makes the one or two panes of an image window behave as one view. The window owns it, and its
// layout sets the modes. GUI thread only.
#pragma once

#include "base/Geometry.h"
#include "dataview/SplitModes.h"

#include <QPointer>
#include <QTimer>

#include <array>

namespace Nirax::GPU {
class FastViewport;
}

namespace Nirax::DataView {

/// Questions and changes go to the "view pane": the shown tab, or else the master. The "unit" is the area of both
/// panes of the divided mode taken together, without the divider.
class MultiViewport : public QObject {
    Q_OBJECT

public:
    MultiViewport();
    ~MultiViewport() override;

    /// Takes the pane over.
    void SetViewport(eSplitIndex index, GPU::FastViewport* viewport);
    GPU::FastViewport* Viewport(eSplitIndex index) const;
    GPU::FastViewport* ActiveViewport() const { return Viewport(m_active); }
    eSplitIndex FindIndexByObject(const QObject* object) const;
    GPU::FastViewport* ViewportByMouse(const IPoint& global) const;

    /// Calls `action` with each pane that exists, the master first.
    template <class Action>
    void ForEachViewport(Action action) const {
        for (eSplitIndex index : splitIndices) {
            if (GPU::FastViewport* viewport = Viewport(index))
                action(*viewport);
        }
    }

    eSplitMode SplitMode() const { return m_mode; }
    void SetSplitMode(eSplitMode mode) { m_mode = mode; }
    eSplitDirection SplitDirection() const { return m_direction; }
    void SetSplitDirection(eSplitDirection direction) { m_direction = direction; }
    bool SplitSwapped() const { return m_swapped; }
    void SetSplitSwapped(bool swapped) { m_swapped = swapped; }
    eSplitIndex ActiveIndex() const { return m_active; }
    void SetActiveIndex(eSplitIndex index) { m_active = index; }
    /// The master's share, kept for each direction.
    double DivideFactor() const { return m_divideFactors[IsStacked()]; }
    void SetDivideFactor(double factor) { m_divideFactors[IsStacked()] = factor; }
    bool IsStacked() const { return m_direction != SplitHorizontal; }
    /// The pane on the left, or at the top.
    eSplitIndex FirstIndex() const { return m_swapped ? SplitIndexMaster : SplitIndexSlave; }

    eSplitIndex VisibleMasterIndex() const { return m_mode == SplitTabbed ? m_active : SplitIndexMaster; }
    eSplitIndex ActiveNotEmptyIndex() const;
    bool BaseImageExist() const { return ActiveNotEmptyIndex() != SplitIndexNone; }

    bool hasMouseTracking() const;
    void setMouseTracking(bool tracking);
    void UpdateGPU();

    /// While locked, the panes' signals are ignored. Locks nest.
    void LockSignalPropagation() { ++m_locks; }
    void UnlockSignalPropagation() { --m_locks; }
    void emitSetBaseImage() { emit SetBaseImage(); }
    void emitViewportMoved() { emit ViewportMoved(ImagePivot()); }

    DPoint ImageScale() const;
    double ImageZoom() const;
    DPoint ImagePivot() const;
    ISize BaseImageSize() const;
    IRect BaseImageRect() const { return IRect(BaseImageSize()); }
    DSize VirtImageSize() const;
    DRect VirtImageRect() const { return DRect(VirtImageSize()); }
    DRect ImageViewRect(bool clamp) const;
    /// Of the unit in the divided mode, otherwise of the view pane.
    ISize size() const;

    // With `relative`, screen coordinates are those of the active pane; without, those of the unit.
    DPoint Image2Viewport(const DPoint& point, bool relative) const;
    DRect Image2Viewport(const DRect& rect, bool relative) const;
    DPoint Viewport2Image(const DPoint& point, bool relative) const;
    DRect Viewport2Image(const DRect& rect, bool relative) const;
    DPoint Active2Viewport(const DPoint& point, eSplitIndex index) const;
    DPoint Viewport2Active(const DPoint& point, eSplitIndex index) const;

    /// Negative on the split axis for the pane that lies at its far end.
    DPoint CalcUnitSplitFactor(eSplitIndex index) const;
    /// The unit in a pane's coordinates.
    DRect vmrect(eSplitIndex index) const;
    DRect vmrect(eSplitIndex index, const ISize& paneSize, const ISize& unitSize) const;
    /// Between the image points at the centre of the unit and at the centre of a pane.
    DPoint UnitPivot2Local(const ISize& paneSize, const DRect& unit, const DPoint& pivot, const DPoint& scale) const;
    DPoint UnitPivot2Local(eSplitIndex index, const DPoint& pivot, const DPoint& scale) const;
    static DPoint LocalPivot2Unit(const ISize& paneSize, const DRect& unit, const DPoint& pivot, const DPoint& scale);
    DPoint LocalPivot2Unit(eSplitIndex index, const DPoint& pivot, const DPoint& scale) const;

    // For the layout. SplitIndexNone as a target means every other pane.
    void SyncViewports(eSplitIndex from);
    void DefferedSyncViewports(eSplitIndex from, eSplitIndex to) { InternalSyncViewports(from, to, true); }
    /// On entering the divided mode, on leaving it, and before a pane changes its size in it.
    void SetUnitPivot(eSplitIndex reference);
    void ResetUnitPivot();
    void RefreshFutureUnitPivot(eSplitIndex index, const ISize& paneSize, const DRect& unit);
    void RefreshDefferedImageTransform();
    /// Does now what would be done once the event loop has run.
    void OnSyncSyncViewportsManual();

public slots:
    // With `testZoomRange` the zoom is kept within the zoom ladder's ends and rounded to 0.1 %.
    void Reset();
    void FitRect2Viewport(const Nirax::IRect& imageRect, bool testZoomRange = true);
    void Fit2Viewport(bool testZoomRange = false);
    void FitWidth2Viewport(bool testZoomRange = false);
    void FitHeight2Viewport(bool testZoomRange = false);
    void FitFilled2Viewport(bool testZoomRange = false);
    void SetImagePivot(const Nirax::DPoint& imagePivot, bool testPivotChange = true);
    void SetImageZoom(double imageZoom, bool testZoomRange = true);
    void SetImagePivotZoom(const Nirax::DPoint& imagePivot, double imageZoom, bool testZoomRange = true);
    void SetImageScale(const Nirax::DPoint& imageScale, bool testZoomRange = true);
    void SetImagePivotScale(const Nirax::DPoint& imagePivot, const Nirax::DPoint& imageScale,
                            bool testZoomRange = true);
    void EmitDefferedUpdate(bool clickOperation);
    void Repaint(int deferMS = 0);

signals:
    void SetBaseImage();
    void ImageZoomed(double imageZoom);
    void ViewportMoved(Nirax::DPoint imagePivot);
    void ViewportSized(Nirax::ISize viewportSize);
    void EffectSchemeChanged(int effect);

protected slots:
    // The panes' signals, passed on as the view's own once the other pane is in step.
    void OnSetBaseImage();
    void OnImageZoomed(double imageZoom);
    void OnViewportMoved(const Nirax::DPoint& imagePivot);
    void OnViewportSized(const Nirax::ISize& viewportSize);
    void OnEffectSchemeChanged(int effect);
    void OnSyncSyncViewportsTimer();

private:
    enum eSyncVpSignals { BaseImageSet = 1, Zoomed = 2, Moved = 4, Sized = 8 };

    GPU::FastViewport* ViewPane() const { return Viewport(VisibleMasterIndex()); }
    bool HasImage(eSplitIndex index) const;
    ISize PaneSize(eSplitIndex index) const;
    DPoint UnitOffset(bool relative) const;
    DPoint SizeRatio(eSplitIndex of, eSplitIndex to) const;
    void FitAround(const DRect& rect, double zoom, bool testZoomRange);
    DPoint TakeUnitPivot(const DPoint& pivot, const DPoint& scale);

    void ConnectPane(eSplitIndex index);
    /// The index of the pane whose signal is being delivered; SplitIndexNone for any other sender.
    eSplitIndex SendingPane() const { return FindIndexByObject(sender()); }
    bool SyncViewportsOnSignals(eSplitIndex sender, eSyncVpSignals kind);
    void InternalSyncViewports(eSplitIndex from, eSplitIndex to, bool deferred);

    std::array<QPointer<GPU::FastViewport>, 2> m_panes;
    eSplitMode m_mode = SplitSingle;
    eSplitDirection m_direction = SplitHorizontal;
    bool m_swapped = false;
    eSplitIndex m_active = SplitIndexMaster;
    std::array<double, 2> m_divideFactors{0.5, 0.5};
    DPoint m_unitPivot; ///< In pixels of the master's image.

    int m_locks = 0;
    eSplitIndex m_syncSource = SplitIndexNone; ///< The pane whose change is being applied.
    eSplitIndex m_pendingSource = SplitIndexNone;
    int m_pendingSignals = 0;
    QTimer m_syncTimer;
};

} // namespace Nirax::DataView
