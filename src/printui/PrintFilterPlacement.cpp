// The print panel's placement, scale, copies, poster, frame and background, the panel's refresh from the parameters,
// and its attachment to the picture and the views.
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "dataview/aids/Assistant.h"
#include "gpu/FastViewport.h"
#include "printui/PrintFilterCore.h"
#include "printui/PrintPositionButtons.h"
#include "ui_PrintFilterCore.h"

#include <cmath>

namespace Nirax {

using namespace DataStorage;
using GPU::FastViewport;

namespace {

constexpr bool checked(int state) {
    return state == Qt::Checked;
}

/// A value shown in a box, without calling the box's slot.
template <class Box, class Value>
void setQuietly(Box* box, Value value) {
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

} // namespace

// ---- Scale, width and height

void PrintFilterCore::SetScale(double scale, bool setScaleBox, bool setWidthBox, bool setHeightBox) {
    if (!panel)
        return;
    const double f = UnitFactor();
    if (setScaleBox)
        setQuietly(ui->spinBoxScale, 100 * scale);
    if (setWidthBox)
        setQuietly(ui->spinBoxWidth, scale * params.imageSize.width * f);
    if (setHeightBox)
        setQuietly(ui->spinBoxHeight, scale * params.imageSize.height * f);
}

void PrintFilterCore::OnSpinBoxScaleChanged(double value) {
    if (value == 0)
        return;
    params.scale = value / 100;
    SetScale(params.scale, false, true, true);
    UpdatePosterPages(false, true);
}

void PrintFilterCore::OnSpinBoxWidthChanged(double value) {
    // Without a picture a length has no scale.
    if (value == 0 || !(params.imageSize.width > 0))
        return;
    params.scale = value / (params.imageSize.width * UnitFactor());
    SetScale(params.scale, true, false, true);
    UpdatePosterPages(false, true);
}

void PrintFilterCore::OnSpinBoxHeightChanged(double value) {
    if (value == 0 || !(params.imageSize.height > 0))
        return;
    params.scale = value / (params.imageSize.height * UnitFactor());
    SetScale(params.scale, true, true, false);
    UpdatePosterPages(false, true);
}

void PrintFilterCore::OnScaleChanged(double scale) {
    params.scale = scale;
    SetScale(scale, true, true, true);
}

// ---- Placement

void PrintFilterCore::SetMode(tPrintParams::moveMode mode) {
    if (mode == params.placement)
        return;
    params.placement = mode;
    if (mode > tPrintParams::mmFit)
        lastPlacement = mode;
    SetUiMode(mode);
    UpdatePosterPages(false, true);
    placementTool.SetMode(mode);
}

void PrintFilterCore::OnFitChecked(int state) {
    SetMode(checked(state) ? tPrintParams::mmFit : lastPlacement);
    UpdatePosterPages(false, true);
}

void PrintFilterCore::OnUserMove(const DPoint& offset) {
    params.userOffset = offset;
    if (params.placement == tPrintParams::mmUser) {
        placementTool.SetParams(params, false, false);
        return;
    }
    params.placement = tPrintParams::mmUser;
    SetUiMode(tPrintParams::mmUser);
    UpdatePosterPages(false, true);
    placementTool.SetMode(tPrintParams::mmUser);
}

void PrintFilterCore::SetUiMode(tPrintParams::moveMode mode) {
    if (!panel)
        return;
    const bool fit = mode == tPrintParams::mmFit;
    for (QCheckBox* box : {ui->checkFit, ui->checkAllocate}) {
        const QSignalBlocker blocker(box);
        box->setChecked(fit);
    }
    for (QWidget* box : std::initializer_list<QWidget*>{ui->spinBoxScale, ui->spinBoxWidth, ui->spinBoxHeight})
        box->setEnabled(!fit);
    ui->spinBoxPosterPages->setEnabled(fit);
    if (QToolButton* button = positionButton(*ui, mode))
        button->setChecked(true);
}

// ---- Print kind, copies and poster

void PrintFilterCore::OnTabChanged(int index) {
    params.printKind = index == 1 ? tPrintParams::pmPoster : tPrintParams::pmCopies;
    placementTool.SetPrintMode(params.printKind);
    if (params.placement == tPrintParams::mmUser && params.printKind == tPrintParams::pmPoster) {
        // A poster is placed on the whole of its sheets: a free place becomes the fitted one.
        params.placement = tPrintParams::mmFit;
        SetUiMode(tPrintParams::mmFit);
        UpdatePosterPages(false, true);
        placementTool.SetMode(tPrintParams::mmFit);
    }
    UpdatePosterPages(false, false);
}

void PrintFilterCore::OnSpinBoxCopiesChanged(int copies) {
    int columns = ui->spinHor->value();
    int rows = ui->spinVert->value();
    if (columns * rows < copies) {
        // A grid shaped like the page, for pictures shaped like the picture.
        const double page = double(params.pageRect.width()) / std::max(1, params.pageRect.height());
        const double picture = params.imageSize.height > 0 ? params.imageSize.width / params.imageSize.height : 1.0;
        const int across = int(std::lround(std::sqrt(copies / (picture / page))));
        const int oldRows = rows;
        columns = std::max(across, columns);
        rows = (copies - 1) / columns + 1;
        if (oldRows > rows)
            columns = std::max(columns, (copies - 1) / oldRows + 1);
        setQuietly(ui->spinHor, columns);
        setQuietly(ui->spinVert, rows);
    }
    params.rows = rows;
    params.columns = columns;
    params.copies = copies;
    ToTool(true, true);
    ParamsToUI();
}

void PrintFilterCore::OnSpinBoxHorChanged(int columns) {
    const int copies = ui->spinVert->value() * columns;
    setQuietly(ui->spinCopies, copies);
    params.columns = columns;
    params.copies = copies;
    ToTool(true, true);
    ParamsToUI();
}

void PrintFilterCore::OnSpinBoxVertChanged(int rows) {
    const int copies = ui->spinHor->value() * rows;
    setQuietly(ui->spinCopies, copies);
    params.rows = rows;
    params.copies = copies;
    ToTool(true, true);
    ParamsToUI();
}

void PrintFilterCore::OnSpinBoxSpaceChanged(double value) {
    params.spacing = value / UnitFactor();
    ToTool(true, false);
    ParamsToUI();
}

void PrintFilterCore::OnSpinPageCopiesChanged(int copies) {
    job.pageCopies = copies;
}

void PrintFilterCore::OnPosterPagesChanged(int pages) {
    if (pages == params.posterPages)
        return;
    params.posterPages = pages;
    UpdatePosterPages(false, true);
}

void PrintFilterCore::OnGlueChecked(int state) {
    if (checked(state) == params.glueOn)
        return;
    params.glueOn = checked(state);
    UpdatePosterPages(false, true);
}

void PrintFilterCore::OnPosterGlueChanged(double value) {
    const double width = value / UnitFactor();
    if (width == params.glueWidth)
        return;
    params.glueWidth = width;
    UpdatePosterPages(false, true);
}

void PrintFilterCore::OnPageNumbersChecked(int state) {
    SetMarginMark(&tPrintParams::pageNumbers, checked(state));
}

void PrintFilterCore::OnCutLinesChecked(int state) {
    SetMarginMark(&tPrintParams::cutLines, checked(state));
}

void PrintFilterCore::SetMarginMark(bool tPrintParams::*mark, bool on) {
    if (on == params.*mark)
        return;
    params.*mark = on;
    // A mark printed in the margin needs room there.
    if (on)
        AdjustMargins();
    else
        UpdatePosterPages(false, true);
    ToTool(true, false);
}

// ---- Frame and background

void PrintFilterCore::OnFrameChecked(int state) {
    if (checked(state) == params.frameOn)
        return;
    params.frameOn = checked(state);
    ToTool(true, false);
    ParamsToUI();
}

void PrintFilterCore::OnFrameSizeChanged(double value) {
    params.frameWidth = value / UnitFactor();
    UpdatePosterPages(false, true);
}

void PrintFilterCore::OnFrameColorChanged(const ColorExchange& color) {
    params.frameColor = color.GetQColor();
    ToTool(true, false);
}

void PrintFilterCore::OnBgColorChanged(const ColorExchange& color) {
    params.backgroundColor = color.GetQColor();
    UpdateFrame(true, true);
    ToTool(true, false);
}

// ---- The poster grid

void PrintFilterCore::UpdatePosterPages(bool posterOnly, bool keepZoom) {
    bool sameZoom = keepZoom;
    if (params.printKind == tPrintParams::pmPoster || !posterOnly) {
        const int oldColumns = params.posterColumns, oldRows = params.posterRows;
        const double fa = params.frameOn ? 2 * params.frameWidth : 0.0;
        const double sw = params.imageSize.width * params.scale;
        const double sh = params.imageSize.height * params.scale;
        const DSize full = GetPosterPageSize(params, false);
        const DSize next = GetPosterPageSize(params, true);
        if (!(sw > 0) || !(sh > 0) || !(full.width > 0) || !(full.height > 0)) {
            params.posterColumns = params.posterRows = 1;
        } else if (params.placement == tPrintParams::mmFit) {
            // The grid of at most posterPages sheets that shows the picture largest; the fewer columns on a tie.
            const int pages = std::clamp(params.posterPages, 1, maxPosterSheets);
            params.posterColumns = 1;
            double best = 0;
            for (int c = 1; c <= pages; ++c) {
                const int r = pages / c;
                const double sx = ((c - 1) * next.width + full.width - fa) / sw;
                const double sy = ((r - 1) * next.height + full.height - fa) / sh;
                const double s = std::min(sx, sy);
                const double printedWidth = sw * s;
                if (printedWidth > best) {
                    params.posterColumns = c;
                    params.posterRows = r;
                    while (params.posterRows >= 2
                           && ((params.posterRows - 2) * next.height + full.height - fa) / sh > s)
                        --params.posterRows;
                    best = printedWidth;
                }
            }
        } else {
            // Enough sheets for the picture at its scale, within the bound on each axis.
            const double w = sw + fa, h = sh + fa;
            const auto sheets = [](double length, double first, double step) {
                if (first >= length)
                    return 1;
                const double count = std::ceil((length - first) / step) + 1;
                return int(std::min<double>(count, maxPosterSheets));
            };
            params.posterColumns = sheets(w, full.width, next.width);
            params.posterRows = sheets(h, full.height, next.height);
            params.posterPages = params.posterColumns * params.posterRows;
        }
        ParamsToUI();
        sameZoom = keepZoom && oldColumns == params.posterColumns && oldRows == params.posterRows;
    }
    UpdatePage(sameZoom);
    UpdateFrame(true, true);
}

void PrintFilterCore::ParamsToUI() {
    if (!panel)
        return;
    const double f = UnitFactor();
    SetUnits();
    const bool landscape = params.orientation == 1;
    {
        const QSignalBlocker album(ui->radioAlbum), portrait(ui->radioPortrait);
        (landscape ? ui->radioAlbum : ui->radioPortrait)->setChecked(true);
    }
    ui->labelOrient->setChecked(landscape);
    setQuietly(ui->spinCopies, params.copies);
    setQuietly(ui->spinHor, params.columns);
    setQuietly(ui->spinVert, params.rows);
    setQuietly(ui->spinSpace, params.spacing * f);

    // These call their slots, which find the value stored, or store it as the box rounded it.
    ui->colBg->setColor(ColorExchange(params.backgroundColor));
    ui->checkFrame->setChecked(params.frameOn);
    ui->printFrameParams->setEnabled(params.frameOn);
    ui->colFrame->setColor(ColorExchange(params.frameColor));
    ui->spinFrame->setValue(params.frameWidth * f);
    ui->checkPageNumbers->setChecked(params.pageNumbers);
    ui->checkCutLines->setChecked(params.cutLines);
    ui->spinBoxPosterPages->setValue(params.posterPages);
    ui->checkGlue->setChecked(params.glueOn);
    ui->spinBoxGlue->setValue(params.glueWidth * f);
    ui->tabPrintMode->setCurrentIndex(params.printKind);

    SetUiMode(params.placement);
    SetScale(params.placement == tPrintParams::mmFit ? GetActualScale(params) : params.scale, true, true, true);
}

// ---- Attachment

void PrintFilterCore::OnConnectWorkSpace(const DataPyramid& pyramid) {
    imagePyramid = pyramid;
    job.CancelPrint();
    printed = false;
    NameLeaveButton();
}

void PrintFilterCore::OnDisconnectWorkSpace() {
    job.CancelPrint();
    job.WaitForPrint();
    job.ClearImage();
    placementTool.SetData(DataPyramid());
    imagePyramid = DataPyramid();
    pagePyramid = DataPyramid();
}

void PrintFilterCore::OnConnectImageWindow(DataView::ImageWindow* window) {
    imageWindow = window;
    if (!window)
        return;
    savedTool = window->Tool();
    DataView::Assistant& assistant = *window->GetAssistantRW();
    savedRulersDpi = assistant.GetRulersDPI();
    imageDpi = {savedRulersDpi.x >= 1 ? savedRulersDpi.x : double(fallbackResolution),
                savedRulersDpi.y >= 1 ? savedRulersDpi.y : double(fallbackResolution)};

    // The anchor last chosen survives from one visit to the next; the parameters start afresh.
    params = tPrintParams();
    params.imageSize = {imagePyramid.width() / imageDpi.x, imagePyramid.height() / imageDpi.y};
    GetPrinterParameters();

    if (FastViewport* viewport = ImageWindowViewport()) {
        std::swap(savedGuidelines, assistant.GetGuidelinesRW());
        assistant.RefreshGuidelines();
        savedPivot = window->ImagePivot();
        savedZoom = window->ImageZoom();
        pagePyramid = DataPyramid();
        UpdatePage(false);
        viewport->Connect(&pageFrameImage);
        viewport->Connect(&posterLinesImage);
        viewport->Connect(&printAnimation);
        UpdateFrame(true, navigator != nullptr);
    }
    assistant.SetRulersDPI(previewDpi);

    placementTool.SetImageDpi(imageDpi);
    placementTool.SetPreviewDpi(previewDpi);
    ToTool(true, false);
    if (!imagePyramid.isEmpty())
        placementTool.SetData(imagePyramid);

    const ISize picture = imagePyramid.size();
    if ((picture.width * double(params.resolution) > params.pageRect.width() * imageDpi.x
         || picture.height * double(params.resolution) > params.pageRect.height() * imageDpi.y)
        && params.placement != tPrintParams::mmFit) {
        params.placement = tPrintParams::mmFit;
        SetUiMode(tPrintParams::mmFit);
        UpdatePosterPages(false, true);
        placementTool.SetMode(tPrintParams::mmFit);
    }
    window->SetTool(job.Printer().isValid() ? &placementTool : nullptr);
    ParamsToUI();
}

void PrintFilterCore::OnDisconnectImageWindow() {
    DataView::ImageWindow* window = imageWindow;
    if (!window)
        return;
    StopPrintAnimation();
    if (FastViewport* viewport = ImageWindowViewport()) {
        window->SetTool(nullptr);
        HidePagePyramid(viewport);
        for (GPU::Decoration* decoration : {&pageFrameImage, &posterLinesImage, &printAnimation})
            if (viewport->IsConnected(decoration))
                viewport->Disconnect(decoration);
    }
    DataView::Assistant& assistant = *window->GetAssistantRW();
    // The print mode's guides are kept for the next visit.
    std::swap(savedGuidelines, assistant.GetGuidelinesRW());
    assistant.RefreshGuidelines();
    assistant.SetRulersDPI(savedRulersDpi);
    window->SetTool(savedTool);
    // The zoom that the view had, exactly: snapped to the zoom steps, a fitted picture could come back a few pixels
    // wider than the view, and scroll.
    window->SetImagePivotZoom(savedPivot, savedZoom, false);
    savedTool = nullptr;
    imageWindow = nullptr;
}

void PrintFilterCore::OnConnectNavigator(DataView::Navigator* newNavigator) {
    navigator = newNavigator;
    if (FastViewport* viewport = NavigatorViewport()) {
        ShowPagePyramid(viewport);
        viewport->Connect(&pageFrameNavigator);
        viewport->Connect(&posterLinesNavigator);
        UpdateFrame(false, true);
        placementTool.OnNavigatorSize({0, 0});
    }
}

void PrintFilterCore::OnDisconnectNavigator() {
    if (FastViewport* viewport = NavigatorViewport()) {
        HidePagePyramid(viewport);
        for (GPU::Decoration* decoration : {&pageFrameNavigator, &posterLinesNavigator})
            if (viewport->IsConnected(decoration))
                viewport->Disconnect(decoration);
    }
    navigator = nullptr;
}

} // namespace Nirax
