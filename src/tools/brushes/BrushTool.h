// The base of the retouching brushes. It turns the pointer's way into nodes, has a worker of its own draw them into a
// private copy of the picture, publishes what changed after each batch, and records each stroke as one undo step.
//
// The worker runs DrawOne, DrawPair and Apply. Everything else runs on the GUI thread, the four transaction steps
// while the worker waits for them: so the planes, the regions and the mask need no lock.
#pragma once

#include "base/WorkJobContext.h"
#include "datastorage/planes/PixelPlane.h"
#include "dataview/AbstractTool.h"
#include "tools/brushes/BrushOutline.h"
#include "tools/brushes/BrushPopup.h"
#include "tools/brushes/MaskBuild.h"

#include <QPointer>
#include <QVariant>

namespace Nirax {

class BrushUndoRedo;

namespace GUI::PostFilter {
class BasePostFilter;
}

/// The destructor of each concrete brush calls shutDown().
class BrushTool : public QObject, public DataView::AbstractTool, public Document::WorkJobContext {
    Q_OBJECT

public:
    /// The record that FillJobData takes.
    struct NodeInfo {
        enum Kind { None, Begin, Continue, End };

        Kind kind = None;
        DPoint point;                         ///< In image pixels.
        Qt::KeyboardModifiers modifiers = {}; ///< Of the event that gave the node.
        QVariant data;                        ///< Free for a brush's own use.
    };

    /// The tags with which the worker asks for a step of the transaction.
    enum Request { BeginRequest = -1, CommitRequest = -2, RollbackRequest = -3, PublishRequest = -4 };

    static constexpr int minSize = 1;
    const int maxSize;

    // Set by the owner, and not owned. Each may stay null.
    DataStorage::PixelPlane* targetPlane = nullptr;
    GUI::PostFilter::BasePostFilter* postFilter = nullptr;
    BrushUndoRedo* undoStore = nullptr;

    ~BrushTool() override;

    const BrushShape& shape() const { return m_shape; }
    /// From 0.01 to 1. Any thread.
    float strength() const { return float(m_strengthPercent) / 100; }

    /// The target holds a part of a stroke, which is no undo step yet.
    bool strokeOpen() const { return m_strokeOpen; }
    /// Ends the stroke in hand, if any, and returns when all that was drawn is committed.
    void finishStroke();

    void OnConnectImageWindow(DataView::ImageWindow* window) override;
    void OnDisconnectImageWindow() override;
    void OnImageZoom(double zoom) override;
    void UpdateCursor(DataView::eCursorUpdateMode mode) override;

    void OnEnterEvent(const IPoint& pos) override;
    void OnLeaveEvent(const IPoint& pos) override;
    void OnMousePress(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, unsigned long, const DataView::TabletInfo*) override;
    void OnMouseMove(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, bool& handled, unsigned long,
                     const DataView::TabletInfo*) override;
    void OnMouseRelease(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, Qt::MouseButton button,
                        bool& handled, unsigned long, const DataView::TabletInfo*) override;
    void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool, bool& handled, unsigned long) override;
    void OnKeyRelease(unsigned key, Qt::KeyboardModifiers, bool, bool&, unsigned long) override;

public slots:
    // A new shape takes effect with the next stroke.
    void setIsEllipse(bool isEllipse);
    void setBrushSize(int size);
    void setInnerSize(int percent);
    void SetAspectY(float aspectY);
    void setAspect(int percent);
    void SetRotate(int degrees);
    void setStrength(int percent);

    /// Opens the popup with the brush's settings.
    void ExecContextUI();
    /// Closes the open popup, if any; unless `accepted`, the settings it opened with come back.
    void AcceptContextUI(bool accepted);
    /// Follows the application's language signal; a brush sets its popup's texts.
    virtual void Retranslate() {}
    void SignalFromWorkThread(int tag, const void*);

protected:
    BrushTool(int maxSize, int strengthPercent);

    /// Leaves the image window and ends the worker, while all that the worker uses still exists.
    void shutDown();

    // The drawing. Whatever these add to `dirtyRegion` is copied from `workPlane` to the target.
    virtual void DrawOne(const NodeInfo& node) = 0;
    virtual void DrawPair(const NodeInfo& previous, const NodeInfo& node) = 0;
    /// After each batch of nodes, and after the last one of a stroke, which is `final`.
    virtual void Apply(bool final) { Q_UNUSED(final) }
    /// An override calls this first.
    virtual void TransactionBegin();

    virtual BrushPopup* MakeContextUI() = 0;
    /// Sets the texts of the popup again, if one is open.
    void RetranslatePopup();
    // The rows that all popups have.
    BrushSetting sizeSetting();
    BrushSetting hardnessSetting(int repeatTime);
    BrushSetting strengthSetting(BrushText caption, BrushText hint);
    /// After a change of settings that the open popup did not make.
    void showSettings();
    /// From its making until it is left.
    bool hasPopup() const { return m_contextPopup; }

    /// The distance between dabs for the shape of this moment. Any thread.
    float spacing() const { return m_spacing; }

    static constexpr int sliderRepeatTime = 200;

    DataStorage::PixelPlane sourcePlane; ///< The target as it was when the stroke began.
    DataStorage::PixelPlane workPlane;
    IRegion dirtyRegion;
    Document::Tool::s_MaskBuild maskBuilder;

private:
    enum class AxisLock { None, Horizontal, Vertical };

    void DoFillJobData(const void* node) override;
    bool PrepareJobData() override;
    void EvalJob() override;
    void evaluate(const NodeInfo& node);

    void TransactionCommit();
    void TransactionRollback();
    void InvalidateLayer();
    void publish(const DataStorage::PixelPlane& plane, const IRegion& region);

    void send(NodeInfo::Kind kind, DPoint point, Qt::KeyboardModifiers modifiers);
    void beginStroke(DPoint point, bool fromLastPoint, Qt::KeyboardModifiers modifiers);
    void endStroke(Qt::KeyboardModifiers modifiers);
    DPoint lockedToAxis(DPoint point) const;
    DPoint toImage(IPoint pos) const;
    void queueContextUI();
    bool isPopupOpen() const { return m_contextPopup && m_contextPopup->isVisible(); }

    void applyShape();
    void MakeCursor();
    void SetCursorPos(IPoint pos) { m_outline.place(pos, m_shape.rotate); }

    BrushShape m_shape;
    std::atomic<float> m_spacing = m_shape.spacing();
    std::atomic<int> m_strengthPercent;
    BrushOutline m_outline;
    QPointer<BrushPopup> m_contextPopup;

    bool m_pressed = false;
    bool m_hasLastPoint = false; ///< A stroke has ended since the brush was connected.
    DPoint m_lastPoint;
    DPoint m_anchorPoint; ///< Where the button went down.
    AxisLock m_axisLock = AxisLock::None;
    IPoint m_trackedPoint; ///< Of the last move that counted, in viewport pixels.

    std::vector<NodeInfo> m_pendingNodes; ///< Under the job mutex.
    std::vector<NodeInfo> m_workingNodes;
    NodeInfo m_lastNode;
    IRegion m_transactionRegion; ///< All that this stroke has published.
    std::atomic<bool> m_strokeOpen = false;
};

} // namespace Nirax
