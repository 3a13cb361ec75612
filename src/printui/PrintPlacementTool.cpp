#include "printui/PrintPlacementTool.h"

#include "printui/PrintPlacementScaling.h"

#include "base/Region.h"
#include "datastorage/color/QImageBridge.h"
#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"
#include "gpu/FastViewport.h"

#include <QCursor>

#include <cmath>

namespace Nirax::DataView {

using namespace DataStorage;
using GPU::Decoration;
using GPU::FastViewport;

namespace {

// Shapes of a cell, in its image pixels.
constexpr int backgroundId = 1;
constexpr int imageId = 2;
constexpr int firstFrameId = 3; // 3 to 6: top band, left piece, right piece, bottom band.
// Shapes of a cell's overlay, in viewport pixels.
constexpr int labelId = 1;
constexpr int cutLinesId = 2;
/// On screen, in inches: the gap between a sheet's frame and its cut lines, and the tallest page label.
constexpr double screenCutLineGap = 0.03;
constexpr double screenLabelHeight = 0.2;

/// A handle: its place on the grid rectangle as fractions of its size, and the edges its drag moves.
struct HandleRow {
    double x, y;
    int edges;
};
constexpr HandleRow handleTable[8] = {
    {0, 0, PrintPlacementTool::edLeft | PrintPlacementTool::edTop},
    {0.5, 0, PrintPlacementTool::edTop},
    {1, 0, PrintPlacementTool::edRight | PrintPlacementTool::edTop},
    {0, 0.5, PrintPlacementTool::edLeft},
    {1, 0.5, PrintPlacementTool::edRight},
    {0, 1, PrintPlacementTool::edLeft | PrintPlacementTool::edBottom},
    {0.5, 1, PrintPlacementTool::edBottom},
    {1, 1, PrintPlacementTool::edRight | PrintPlacementTool::edBottom},
};

/// A rectangle of a viewport with its right and bottom made inclusive, as clip areas take them.
void setClip(GPU::ClipperItem& clipper, const DRect& area) {
    clipper.BeginConstruct(true);
    clipper.SetArea(area.left, area.top, area.right - 1, area.bottom - 1);
    clipper.EndConstruct();
}

} // namespace

void UpdateFrameForDecoration(Decoration& cell, const tPrintParams& params, const DPoint& pixelsPerInch,
                              const ISize& imageSize) {
    const double w = imageSize.width, h = imageSize.height;
    cell.BeginUpdate();
    const bool background = params.printKind == tPrintParams::pmPoster && params.backgroundColor != QColor(Qt::white);
    if (background) {
        cell.UpdateArea(backgroundId, 0, 0, w, h, true);
        cell.UpdateLineColor(backgroundId, params.backgroundColor);
    }
    cell.UpdateVisible(backgroundId, background);

    const double bx = pixelsPerInch.x * params.frameWidth, by = pixelsPerInch.y * params.frameWidth;
    std::vector<DRect> bands;
    if (params.frameOn && bx > 0 && by > 0) {
        DRegion frame(DRect(-bx, -by, w + bx, h + by));
        frame.Exclude(DRect(0, 0, w, h));
        bands = frame.rects();
    }
    for (int i = 0; i < 4; ++i) {
        const int id = firstFrameId + i;
        const bool shown = i < int(bands.size());
        if (shown) {
            cell.UpdateArea(id, bands[i].left, bands[i].top, bands[i].right, bands[i].bottom, true);
            cell.UpdateLineColor(id, params.frameColor);
        }
        cell.UpdateVisible(id, shown);
    }
    cell.EndUpdate();
}

void UpdateFrameForDecoration(Decoration& cell, const tPrintParams& params, double pixelsPerInch,
                              const ISize& imageSize) {
    UpdateFrameForDecoration(cell, params, DPoint{pixelsPerInch, pixelsPerInch}, imageSize);
}

// ---- Decoration sets

void PrintPlacementTool::DecorationSetItem::Init(const DataPyramid* source) {
    cell.BeginConstruct(DrawEffect::Overlay, 1, true, Decoration::PriorityTitle);
    cell.DrawArea(0, 0, 0, 0, true, false, backgroundId);
    cell.DrawImage(source, source ? IRect(source->size()) : IRect(), {0, 0}, true, imageId);
    for (int id = firstFrameId; id < firstFrameId + 4; ++id)
        cell.DrawArea(0, 0, 0, 0, true, false, id);
    cell.EndConstruct();

    overlay.BeginConstruct(DrawEffect::Overlay, 1, true, Decoration::PriorityTitle);
    overlay.DrawImage(PixelPlane(), {}, {}, false, labelId);
    overlay.SetLineColor(Qt::black);
    overlay.SetOpacity(0.5f);
    overlay.DrawLines({}, false, cutLinesId);
    overlay.EndConstruct();
}

void PrintPlacementTool::DecorationSetItem::Connect(FastViewport* viewport) {
    if (!viewport->IsConnected(&cell))
        viewport->Connect(&cell);
    if (!viewport->IsConnected(&overlay))
        viewport->Connect(&overlay);
}

void PrintPlacementTool::DecorationSetItem::Disconnect(FastViewport* viewport) {
    if (viewport->IsConnected(&overlay))
        viewport->Disconnect(&overlay);
    if (viewport->IsConnected(&cell))
        viewport->Disconnect(&cell);
}

PrintPlacementTool::PrintPlacementTool(QObject* parent) : QObject(parent) {
    for (Decoration& handle : handles) {
        handle.BeginConstruct(DrawEffect::Overlay, 1, true, Decoration::PriorityTool);
        handle.SetLineColor(Qt::white);
        handle.DrawArea(-2.5, -2.5, 2.5, 2.5, true, true, 1);
        handle.SetLineColor(Qt::black);
        handle.DrawArea(-3.5, -3.5, 3.5, 3.5, false, true, 2);
        handle.EndConstruct();
    }
}

PrintPlacementTool::~PrintPlacementTool() {
    // Everything is detached from the views before the clippers and decorations go, connected or not.
    LeaveImageWindow();
    ResetDecorations(imageSet);
    ResetDecorations(navigatorSet);
}

void PrintPlacementTool::ResetDecorations(DecorationSet& set) {
    for (const auto& item : set.items)
        item->cell.SetClipperItem(nullptr);
    set.items.clear();
}

void PrintPlacementTool::UpdateClippers(DecorationSet& set) {
    // A poster sheet is clipped to its own part, copies to the page they share.
    const bool poster = params.printKind == tPrintParams::pmPoster;
    for (const auto& item : set.items)
        item->cell.SetClipperItem(poster ? &item->clipper : &set.clipper);
}

int PrintPlacementTool::NeededItems() const {
    if (params.printKind == tPrintParams::pmPoster)
        return std::clamp(params.posterColumns, 1, maxPosterSheets) * std::clamp(params.posterRows, 1, maxPosterSheets);
    return std::clamp(params.copies, 0, std::max(1, params.columns) * std::max(1, params.rows));
}

void PrintPlacementTool::ResizeDecorationsVector(FastViewport* viewport, DecorationSet& set) {
    const std::size_t needed = std::size_t(NeededItems());
    while (set.items.size() < needed) {
        auto item = std::make_shared<DecorationSetItem>();
        item->Init(image.isEmpty() ? nullptr : &image);
        set.items.push_back(std::move(item));
    }
    if (viewport)
        for (std::size_t i = 0; i < set.items.size(); ++i)
            i < needed ? set.items[i]->Connect(viewport) : set.items[i]->Disconnect(viewport);
    UpdateClippers(set);
}

void PrintPlacementTool::UpdateDecorationsVector(DecorationSet& set) {
    for (const auto& item : set.items) {
        item->cell.BeginUpdate();
        item->cell.UpdateImage(imageId, &image, IRect(image.size()), {0, 0});
        item->cell.EndUpdate();
    }
}

void PrintPlacementTool::ConnectDecorationSet(FastViewport* viewport, DecorationSet& set) {
    ResizeDecorationsVector(viewport, set);
}

void PrintPlacementTool::DisconnectDecorationSet(FastViewport* viewport, DecorationSet& set) {
    for (const auto& item : set.items) {
        item->cell.SetClipperItem(nullptr);
        if (viewport)
            item->Disconnect(viewport);
    }
}

void PrintPlacementTool::SetHandlesConnected(bool connected) {
    handlesShown = connected;
    FastViewport* viewport = ImageWindowMasterViewport();
    if (!viewport)
        return;
    for (Decoration& handle : handles) {
        if (connected && !viewport->IsConnected(&handle))
            viewport->Connect(&handle);
        else if (!connected && viewport->IsConnected(&handle))
            viewport->Disconnect(&handle);
    }
}

// ---- What the panel calls

void PrintPlacementTool::SetParams(const tPrintParams& newParams, bool redraw, bool resize) {
    const bool kindChanged = newParams.printKind != params.printKind;
    params = newParams;
    if (resize) {
        ResizeDecorationsVector(ImageWindowMasterViewport(), imageSet);
        ResizeDecorationsVector(NavigatorViewport(), navigatorSet);
    }
    if (redraw)
        Redraw(true, true, params.printKind == tPrintParams::pmPoster || kindChanged);
}

void PrintPlacementTool::SetMode(tPrintParams::moveMode mode) {
    tPrintParams copy = params;
    copy.placement = mode;
    SetHandlesConnected(mode != tPrintParams::mmFit && copy.printKind == tPrintParams::pmCopies);
    SetParams(copy, true, true);
}

void PrintPlacementTool::SetPrintMode(tPrintParams::printMode mode) {
    if (mode == params.printKind)
        return;
    tPrintParams copy = params;
    copy.printKind = mode;
    SetHandlesConnected(copy.placement != tPrintParams::mmFit && mode == tPrintParams::pmCopies);
    SetParams(copy, true, true);
}

void PrintPlacementTool::SetData(const DataPyramid& source) {
    image = source;
    const std::size_t needed = std::size_t(NeededItems());
    if (imageSet.items.size() < needed || navigatorSet.items.size() < needed) {
        ResizeDecorationsVector(ImageWindowMasterViewport(), imageSet);
        ResizeDecorationsVector(NavigatorViewport(), navigatorSet);
    }
    UpdateDecorationsVector(imageSet);
    UpdateDecorationsVector(navigatorSet);
}

// ---- Drawing

bool PrintPlacementTool::PageIsValid() const {
    return !params.pageRect.isEmpty() && !params.paperRect.isEmpty() && params.resolution > 0;
}

DRect PrintPlacementTool::PageInPreview() const {
    return scaled(params.pageRect, previewDpi.x / params.resolution);
}

void PrintPlacementTool::Redraw(bool inImageWindow, bool inNavigator, bool refreshImages) {
    if (!ImageWindowMasterViewport() || !PageIsValid())
        return;
    const double scale = GetActualScale(params);
    const DSize printed{scale * params.imageSize.width, scale * params.imageSize.height};
    const DSize grid = GetTotalPrintGridSize(params, printed);
    const DPoint origin = CalculateOffset(params, scaled(params.pageRect, 1.0 / params.resolution), grid);

    if (inImageWindow) {
        FastViewport* viewport = ImageWindowMasterViewport();
        UpdateImagePreview(viewport, imageSet, origin, printed, scale, refreshImages);
        if (params.printKind == tPrintParams::pmCopies) {
            gridRect = DRect(origin, grid);
            const DRect onScreen = viewport->Image2Viewport(scaled(gridRect, previewDpi.x));
            const auto toPreview = viewport->Viewport2Image();
            std::vector<DPoint> snapPoints;
            for (std::size_t i = 0; i < handles.size(); ++i) {
                const DPoint point{onScreen.left + handleTable[i].x * onScreen.width(),
                                   onScreen.top + handleTable[i].y * onScreen.height()};
                handles[i].SetTransform(DAffineTransform::translation(point.x, point.y));
                snapPoints.push_back(toPreview.map(point));
            }
            SetSnapPoints(snapPoints);
        }
    }
    if (inNavigator && NavigatorViewport())
        UpdateImagePreview(NavigatorViewport(), navigatorSet, origin, printed, scale, refreshImages);
}

void PrintPlacementTool::PlaceCell(FastViewport* viewport, DecorationSetItem& item, const DPoint& at, double scale) {
    // One image pixel is 1 / imageDpi inch at scale 1; the preview has previewDpi.x pixels to the inch on both axes,
    // so that the image keeps the paper's proportions.
    const double kx = previewDpi.x * scale / imageDpi.x;
    const double ky = previewDpi.x * scale / imageDpi.y;
    item.cell.SetTransform(DAffineTransform::scaling(kx, ky)
                           * DAffineTransform::translation(at.x * previewDpi.x, at.y * previewDpi.x)
                           * viewport->Image2Viewport());
    item.cell.SetMagnificationFiltering(kx * viewport->ImageScale().x < 2);
    const DPoint perInch{imageDpi.x / scale, imageDpi.y / scale};
    UpdateFrameForDecoration(item.cell, params, perInch, image.size());
}

void PrintPlacementTool::UpdateImagePreview(FastViewport* viewport, DecorationSet& set, const DPoint& origin,
                                            const DSize& printed, double scale, bool refreshImages) {
    const bool poster = params.printKind == tPrintParams::pmPoster;
    const DRect page =
        poster ? scaled(DRect(DPoint{0, 0}, CalculatePosterSize(params, true)), previewDpi.x) : PageInPreview();
    setClip(set.clipper, viewport->Image2Viewport(page));
    const int count = std::min(NeededItems(), int(set.items.size()));
    // At a scale of 0 (margins, frames or spacing take the whole page) every cell shrinks to nothing: none shows,
    // rather than keeping the place of an earlier scale. Its frame and sheet share, per inch of nothing, are not
    // computed.
    const bool shown = scale > 0 && !image.isEmpty();
    for (int i = 0; i < count; ++i) {
        set.items[i]->cell.SetVisible(shown);
        set.items[i]->overlay.SetVisible(shown);
    }
    if (!shown)
        return;
    const double fw = params.frameOn ? params.frameWidth : 0.0;
    for (int i = 0; i < count; ++i) {
        DecorationSetItem& item = *set.items[i];
        if (poster) {
            UpdatePosterSheet(viewport, item, i, origin, printed, scale, refreshImages);
            continue;
        }
        // Copies fill the grid row by row.
        const int columns = std::max(1, params.columns);
        const int column = i % columns, row = i / columns;
        const DPoint at{column * (printed.width + params.spacing + 2 * fw) + origin.x + fw,
                        row * (printed.height + params.spacing + 2 * fw) + origin.y + fw};
        if (refreshImages) {
            item.cell.BeginUpdate();
            item.cell.UpdateImage(imageId, &image, IRect(image.size()), {0, 0});
            item.cell.EndUpdate();
        }
        PlaceCell(viewport, item, at, scale);
        item.overlay.BeginUpdate();
        item.overlay.UpdateVisible(labelId, false);
        item.overlay.UpdateVisible(cutLinesId, false);
        item.overlay.EndUpdate();
    }
}

void PrintPlacementTool::UpdatePosterSheet(FastViewport* viewport, DecorationSetItem& item, int index,
                                           const DPoint& origin, const DSize& printed, double scale,
                                           bool refreshImages) {
    const int columns = std::clamp(params.posterColumns, 1, maxPosterSheets);
    const int c = index % columns, r = index / columns;
    const DSize fullPage = GetPosterPageSize(params, false);
    const DSize step = GetPosterPageSize(params, true);
    const double d = 1.0 / params.resolution;
    const DSize paper{params.paperRect.width() * d, params.paperRect.height() * d};
    const double fw = params.frameOn ? params.frameWidth : 0.0;
    const tPosterPageData sheet = GetPosterData(params, c, r, fullPage, step, printed, origin, false);

    if (refreshImages) {
        // The same pixels as the job reads for this sheet.
        const DRect part = GetPosterSourcePart(params, c, r, fullPage, step, printed, origin);
        const DPoint perInch{image.width() / printed.width, image.height() / printed.height};
        const IRect source = GetPosterSourcePixels(part, perInch, image.size());
        item.cell.BeginUpdate();
        item.cell.UpdateImage(imageId, &image, source, {0, 0});
        item.cell.EndUpdate();
    }
    setClip(item.clipper, viewport->Image2Viewport(scaled(sheet.partRect, previewDpi.x)));
    PlaceCell(viewport, item,
              {c * (paper.width - step.width) + origin.x + fw, r * (paper.height - step.height) + origin.y + fw},
              scale);

    const DRect framed = viewport->Image2Viewport(scaled(sheet.framedRect, previewDpi.x)).adjusted(0, 0, -1, -1);
    const DRect bound = viewport->Image2Viewport(scaled(sheet.cutBound, previewDpi.x));
    const DPoint zoom = viewport->ImageScale();
    const DPoint gap{zoom.x * previewDpi.x * screenCutLineGap, zoom.y * previewDpi.x * screenCutLineGap};
    item.overlay.BeginUpdate();
    if (params.cutLines && !framed.isEmpty()) {
        GetCutLines(cutLineBuffer, framed, bound, gap);
        item.overlay.UpdateLines(cutLinesId, cutLineBuffer);
        item.overlay.UpdateOpacity(cutLinesId, 0.5f);
    }
    item.overlay.UpdateVisible(cutLinesId, params.cutLines && !framed.isEmpty());

    bool labelShown = false;
    if (params.pageNumbers && !framed.isEmpty()) {
        const tPageLabelPlace place =
            GetPageLabelPlace(framed, bound, previewDpi.x * zoom.y * screenLabelHeight, gap.y, 1);
        QImage label;
        const DRect screen(0, 0, viewport->width(), viewport->height());
        if (ConstructPageNumberImage(label, place.size, QStringLiteral(" (%1; %2)").arg(c + 1).arg(r + 1), screen,
                                     place.corner)) {
            PixelPlane plane;
            QImage2DataStorage(plane, label.convertToFormat(QImage::Format_RGB32), false, true);
            item.overlay.UpdateImage(labelId, plane, IRect(plane.size()), {-place.corner.x, -place.corner.y});
            labelShown = true;
        }
    }
    item.overlay.UpdateVisible(labelId, labelShown);
    item.overlay.EndUpdate();
}

// ---- Attachment

void PrintPlacementTool::OnConnectImageWindow(ImageWindow* window) {
    AbstractTool::OnConnectImageWindow(window);
    FastViewport* viewport = ImageWindowMasterViewport();
    if (!viewport)
        return;
    ConnectDecorationSet(viewport, imageSet);
    Redraw(true, false, false);
    SetHandlesConnected(params.printKind == tPrintParams::pmCopies && params.placement != tPrintParams::mmFit);
}

void PrintPlacementTool::OnDisconnectImageWindow() {
    pressed = false;
    dragMode = dmNone;
    if (ImageWindow* window = GetImageWindow())
        window->GetAssistantRW()->SetSnapLayers({});
    SetHandlesConnected(false);
    DisconnectDecorationSet(ImageWindowMasterViewport(), imageSet);
    AbstractTool::OnDisconnectImageWindow();
}

void PrintPlacementTool::OnConnectNavigator(Navigator* navigator) {
    AbstractTool::OnConnectNavigator(navigator);
    if (FastViewport* viewport = NavigatorViewport()) {
        ConnectDecorationSet(viewport, navigatorSet);
        Redraw(false, true, false);
    }
}

void PrintPlacementTool::OnDisconnectNavigator() {
    DisconnectDecorationSet(NavigatorViewport(), navigatorSet);
    AbstractTool::OnDisconnectNavigator();
}

} // namespace Nirax::DataView
