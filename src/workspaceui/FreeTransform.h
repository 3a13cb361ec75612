// The base of the interactive free-transform tools: a frame with eight handles and a pivot over the image window's
// master viewport, the choice of what a drag at a point will do (move, scale by a handle or an edge, rotate, shear,
// move the pivot), the drag turned into changes of a transform record, snapping, auto-scroll, matching cursors, and
// numeric commands. A concrete tool receives the viewport's events through its event filter, sets the press state,
// and decides how a state is applied to the document and how local undo items are kept. GUI thread only.
#pragma once

#include "dataview/aids/GuideSnapping.h"
#include "document/DocumentData.h"
#include "gpu/Decoration.h"
#include "gpu/XFormState.h"

#include <QBasicTimer>
#include <QCursor>
#include <QObject>
#include <QTextDocument>

#include <array>

namespace Nirax::DataView {
class ImageWindow;
}

namespace Nirax::Document {
class WorkSpace;
}

namespace Nirax::Document::XFormUtils {

/// The operation in the low byte, and which handle or edge is dragged in the position bits.
enum eXFormMode : unsigned {
    XFormNone = 0,
    XFormMove = 0x01,
    XFormRotate = 0x02,
    XFormScale = 0x04,
    XFormShear = 0x08,
    XFormLeft = 0x100,
    XFormCentre = 0x200,
    XFormRight = 0x400,
    XFormTop = 0x800,
    XFormMiddle = 0x1000,
    XFormBottom = 0x2000,
    XFormPivot = 0x4000,
    XFormCut = 0x8000,
};

/// Construction parameters, and a command.
struct sXFromLParam {
    unsigned mode = 0; ///< In a command the operation; at construction the restriction mode.
    DPoint value;
    bool flag1 = false;
    int number = 2;
    bool flag2 = false;
};

class Transform;

/// A local undo record of the transform tool.
class XFormUndoItem : public QAbstractUndoItem {
public:
    /// A change of the pivot.
    static constexpr int PivotMoved = 4;

    explicit XFormUndoItem(Transform* tool) : tool(tool) {}
    XFormUndoItem(const XFormUndoItem&) = default;
    XFormUndoItem& operator=(const XFormUndoItem&) = default;

    void undo() override;
    void redo() override;

    Transform* tool;
    int kind = 0;
    int second = 0;
    DPoint points[4] = {{1, 1}, {0, 0}, {0, 0}, {0, 0}}; ///< The fourth holds the pivot offset before the change.
    bool flag = false;
    unsigned words[2] = {0, 0};
};

class Transform : public QObject {
    Q_OBJECT

public:
    /// Below this, a length, factor or angle counts as zero or unchanged.
    static constexpr double tolerance = 9.999999974752427e-07;
    /// The handles by index: corners and edge middles clockwise from the top left, then the pivot.
    static constexpr std::array<unsigned, 9> handleBits = {0x900,  0xA00,  0xC00,  0x1400, 0x2400,
                                                           0x2200, 0x2100, 0x1100, 0x4000};

    Transform(WorkSpace* workspace, shared_ptr<DocumentData>& document, const sXFromLParam& restriction,
              bool cornerMarks);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform() override;

    bool eventFilter(QObject* watched, QEvent* event) override = 0;

    /// Shows the frame on the window's master viewport; null takes it off.
    virtual void InitContentViewport(DataView::ImageWindow* window);
    virtual void Cleanup(bool accept) { Q_UNUSED(accept); }
    virtual void ChangeRestrictMode(unsigned mode);
    /// Chooses the mode for a mouse at `pos` (viewport pixels) and sets the cursor.
    virtual void UpdateTransformModeByMouse(const IPoint& pos);
    virtual void UpdateDecorations();
    virtual void UpdatePivotDecorations();
    virtual bool CanCutMode(const IPoint& pos) const {
        Q_UNUSED(pos);
        return false;
    }
    /// Applies the current state to the content: not final from the update timer, final after a command.
    virtual void ApplyXForm(bool final) = 0;
    virtual void ApplyUndoItem(const XFormUndoItem* item, bool undo) = 0;
    /// Takes ownership of a new local undo item.
    virtual void PushUndoItem(XFormUndoItem* item) = 0;
    virtual void PrepareCommand(bool final) = 0;
    virtual bool CanSnap() const;
    /// Image edges, grid, guides and layers.
    virtual DataView::SnapModes GetSnapMode() const {
        return DataView::SnapImage | DataView::SnapGrid | DataView::SnapGuides | DataView::SnapLayers;
    }

    void UpdateContentRect(const DRect& rect);
    void UpdateTransformModeByMouse();
    void UpdateShapeByMouse();
    /// Changes the state by the drag from the press to `pos` (viewport pixels), by the current mode.
    void UpdateShapeByMouse(const IPoint& pos);
    void UpdateShape(const DPoint& value);
    void RunCommand(const sXFromLParam& command, bool flag);
    void ResetPivot();
    void LocalCommit();
    void SetUpdateXFormTimer(bool on);
    void RestartUpdateXFormTimer();
    void SetAutoScrollTimer(bool on);
    void ForceRefreshPressPos();
    void HandlesToSnapPoints();

    // Snapping with the tool's own drag state.
    DPoint SnapToGuides(const DPoint& point);
    DPoint SnapToGuides(const DRect& rect);
    DPoint SnapToGuides(const std::vector<DPoint>& points);
    void BeginSnapping() { m_snapping.Reset(); }
    void ResetSnapShift() { m_snapping.Reset(); }
    void EndSnapping();
    void SetSnapPoints(const std::vector<DPoint>& points);
    void CreateSnapShift(int delta, bool preferX) { m_snapping.CreateShift(delta, preferX); }

    unsigned Mode() const { return m_mode; }
    const sXFromState& State() const { return m_state; }
    const DRect& ContentRect() const { return m_contentRect; }
    const DPoint& PivotOffset() const { return m_pivotOffset; }
    const DPoint& HandlePoint(int index) const { return m_handlePoints[std::size_t(index)]; }
    /// The identifier of the cursor last set: the mode's, or -1 for the default.
    int CursorId() const { return m_cursorId; }
    /// The contents-to-viewport transform of the frame.
    DAffineTransform FrameTransform() const;

signals:
    void MenuActionStateChanged(int state);

protected:
    void timerEvent(QTimerEvent* event) override;
    void TransformModeCursor(const IPoint& pos);

    WorkSpace* m_workSpace;
    shared_ptr<DocumentData>& m_document;
    sXFromLParam m_restriction;
    DataView::ImageWindow* m_imageWindow = nullptr;
    GPU::FastViewport* m_viewport = nullptr;
    bool m_inCommand = false;
    bool m_freeTransform = true;
    bool m_rotateBySteps = false;
    bool m_keepProportions = false;
    unsigned m_mode = 0;
    bool m_cornerMarks;
    bool m_showFrame = true;
    DRect m_contentRect{0, 0, 0, 0};
    DPoint m_pivotOffset;
    sXFromState m_state;
    int m_updateInterval = 0;
    QBasicTimer m_updateTimer, m_scrollTimer;
    DPoint m_scrollStep;
    IPoint m_lastMouse;
    IPoint m_scrollAnchor;
    GPU::Decoration m_frame;
    std::array<GPU::Decoration, 8> m_handleMarks;
    GPU::Decoration m_pivotMark;
    sXFromState m_appliedState;
    sXFromState m_pressState;
    IPoint m_pressPos;
    IPoint m_pressOrigin;
    XFormUndoItem m_pendingUndo;
    std::array<DPoint, 9> m_handlePoints{};
    int m_cursorId = -1;
    int m_rotateSector = -1;

private:
    void buildDecorations();
    void setCursor(int id, const QCursor& cursor);
    void pushPending();
    void dragPivot(const IPoint& pos);
    void dragMove(const IPoint& pos);
    void dragRotate(const IPoint& pos);
    void dragScale(const IPoint& pos);
    void dragShear(const IPoint& pos);
    /// The viewport the press was made in, else the current one.
    const GPU::FastViewport* pressViewport() const;
    /// A viewport point in the contents as they were at the press, from the current pivot.
    DPoint fromPivotAtPress(const GPU::FastViewport& view, const IPoint& pos) const;
    /// The dragged handle from the position bits of the mode; 8 when none.
    int draggedHandle() const;
    /// The handles' image points under another state.
    std::vector<DPoint> handlesInImage(const sDocXForm& transform, std::initializer_list<int> indices) const;
    void commitState(const sDocXForm& changed);

    QCursor m_defaultCursor;
    /// Made again only when the mouse enters another sector around the pivot.
    QCursor m_rotateCursor;
    DataView::GuideSnapping m_snapping;
};

} // namespace Nirax::Document::XFormUtils
