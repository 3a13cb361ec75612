// The print panel's tool: over the white page that the panel shows in the image window and the navigator, it draws
// what the printer will receive (every copy or poster sheet with its frame, background, cut lines and labels), and in
// copies mode lets the user move and scale the grid of copies, drag the page's margins and drag guides. Its geometry
// is the print job's own (print/PrintParams.h). The panel owns it as a member; GUI thread only.
#pragma once

#include "datastorage/pyramids/DataPyramid.h"
#include "dataview/AbstractTool.h"
#include "gpu/ClipperItem.h"
#include "gpu/Decoration.h"
#include "print/PrintParams.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

namespace Nirax::DataView {

/// The frame band of a cell and the poster's background under it, in the cell's image pixels.
void UpdateFrameForDecoration(GPU::Decoration& cell, const tPrintParams& params, double pixelsPerInch,
                              const ISize& imageSize);
/// The same with image pixels to an inch on each axis of its own.
void UpdateFrameForDecoration(GPU::Decoration& cell, const tPrintParams& params, const DPoint& pixelsPerInch,
                              const ISize& imageSize);
/// Which side drives an aspect-kept scale after snapping: the axis that snapped, or the height when both did and the
/// x offset is at least the y offset.
void setToNearest(const DPoint& snapOffset, const IPoint& snapped, bool& byHeight);

class PrintPlacementTool : public QObject, public AbstractTool {
    Q_OBJECT

public:
    /// What a drag does: the kind in the low four bits, the edges it moves above them.
    enum eDrag { dmNone = 0, dmMove = 1, dmScale = 2, dmPage = 3, dmGuide = 4, dmKind = 0x0F };
    enum eEdge { edLeft = 0x10, edRight = 0x20, edTop = 0x40, edBottom = 0x80, edHorizontal = 0x30, edVertical = 0xC0 };

    explicit PrintPlacementTool(QObject* parent = nullptr);
    ~PrintPlacementTool() override;

    void SetParams(const tPrintParams& params, bool redraw, bool resize);
    void SetMode(tPrintParams::moveMode mode);
    void SetPrintMode(tPrintParams::printMode mode);
    /// The image is shared with the tool's decorations, and kept until the next one.
    void SetData(const DataStorage::DataPyramid& image);
    void SetImageDpi(const DPoint& dpi) { imageDpi = dpi; }
    void SetPreviewDpi(const DPoint& dpi) { previewDpi = dpi; }

    const tPrintParams& Params() const { return params; }
    /// The grid of copies as last drawn, in inches.
    const DRect& GridRect() const { return gridRect; }
    const DPoint& PreviewDpi() const { return previewDpi; }
    int DragMode() const { return dragMode; }
    bool HandlesShown() const { return handlesShown; }

    void OnConnectImageWindow(ImageWindow* window) override;
    void OnDisconnectImageWindow() override;
    void OnConnectNavigator(Navigator* navigator) override;
    void OnDisconnectNavigator() override;
    void UpdateCursor(eCursorUpdateMode) override {}
    void OnImageZoom(double) override { Redraw(true, false, false); }
    void OnViewportMove(const DPoint&) override { Redraw(true, false, false); }
    void OnViewportSize(const ISize&) override { Redraw(true, false, false); }
    void OnNavigatorSize(const ISize&) override { Redraw(false, true, false); }
    void OnMousePress(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;
    void OnMouseRelease(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                        Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;
    void OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                     unsigned long time, const TabletInfo* tablet) override;
    void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    unsigned long time) override;
    void OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                      unsigned long time) override;
    SnapModes GetSnapMode() const override;

signals:
    /// The grid's new top-left corner, in inches.
    void UserMove(const Nirax::DPoint& offset);
    void ScaleChanged(double scale);
    /// A new page area, in printer dots.
    void PageChanged(const Nirax::IRect& pageRect);

private:
    /// One copy or one poster sheet: the image with background and frame in image pixels, and its label and cut lines
    /// in viewport pixels.
    struct DecorationSetItem {
        GPU::Decoration cell;
        GPU::ClipperItem clipper;
        GPU::Decoration overlay;

        void Init(const DataStorage::DataPyramid* image);
        void Connect(GPU::FastViewport* viewport);
        void Disconnect(GPU::FastViewport* viewport);
    };
    struct DecorationSet {
        std::vector<std::shared_ptr<DecorationSetItem>> items; ///< Only grows; the unused rest stays disconnected.
        GPU::ClipperItem clipper;                              ///< Shared by the copies.
    };

    int NeededItems() const;
    void ResizeDecorationsVector(GPU::FastViewport* viewport, DecorationSet& set);
    /// Releases every item of the set, each detached from its clipper first.
    void ResetDecorations(DecorationSet& set);
    /// Attaches each cell to its clipper: its own in a poster, the set's shared one for copies.
    void UpdateClippers(DecorationSet& set);
    void UpdateDecorationsVector(DecorationSet& set);
    void ConnectDecorationSet(GPU::FastViewport* viewport, DecorationSet& set);
    void DisconnectDecorationSet(GPU::FastViewport* viewport, DecorationSet& set);
    void SetHandlesConnected(bool connected);

    void Redraw(bool inImageWindow, bool inNavigator, bool refreshImages);
    void UpdateImagePreview(GPU::FastViewport* viewport, DecorationSet& set, const DPoint& gridOrigin,
                            const DSize& printed, double scale, bool refreshImages);
    void UpdatePosterSheet(GPU::FastViewport* viewport, DecorationSetItem& item, int index, const DPoint& gridOrigin,
                           const DSize& printed, double scale, bool refreshImages);
    void PlaceCell(GPU::FastViewport* viewport, DecorationSetItem& item, const DPoint& at, double scale);
    bool PageIsValid() const;
    DRect PageInPreview() const;

    int CheckMode(const IPoint& point);
    void ApplyMode(const IPoint& point, Qt::KeyboardModifiers modifiers);
    DRect MouseScaleRect(const DPoint& point, bool keepAspect, bool snap);
    DPoint ScaleWithAspect(const DRect& start, const DPoint& delta, int signX, int signY, bool keepAspect,
                           bool byHeight) const;
    int DragEdges(const DRect& rect, const IPoint& point) const;
    void ApplyDragCursor(int mode);

    tPrintParams params;
    DRect gridRect;
    bool pressed = false;
    DPoint pressPoint;
    IPoint lastPoint;
    DRect startRect;
    int dragMode = dmNone;
    int guideIndex = -1;
    int guideOrientation = 0;
    DataStorage::DataPyramid image;
    DPoint imageDpi{72, 72};
    DPoint previewDpi{72, 72};
    std::array<GPU::Decoration, 8> handles;
    bool handlesShown = false;
    DecorationSet imageSet;
    DecorationSet navigatorSet;
    std::vector<DPoint> cutLineBuffer;
};

} // namespace Nirax::DataView
