// The print panel: the printer, its page and margins, where and how large the picture lands on the sheet, copies and
// posters, frame and background. While it is connected the image window and the navigator show the white page with
// the placement tool's preview, and Print hands a copy of everything to the background job. The main window creates
// one and keeps it; it stores nothing between runs. GUI thread only.
#pragma once

#include "datastorage/color/ColorExchange.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "dataview/aids/Schemes.h"
#include "gpu/Decoration.h"
#include "print/PrintJob.h"
#include "printui/PrintPlacementTool.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class Ui_PrintFilterCore;
class QWidget;

namespace Nirax::DataView {
class AbstractTool;
class ImageWindow;
class Navigator;
} // namespace Nirax::DataView

namespace Nirax {

class PrintFilterCore : public QObject {
    Q_OBJECT

public:
    enum unitType { utCm = 0, utMm = 1, utInches = 2 };
    /// The animation shows each of its frames twice.
    static constexpr int animationFrames = 22;

    explicit PrintFilterCore(QObject* parent = nullptr);
    ~PrintFilterCore() override;

    DataView::ImageWindow* ImageWindow() const { return imageWindow; }
    DataView::Navigator* Navigator() const { return navigator; }
    GPU::FastViewport* ImageWindowViewport() const;
    GPU::FastViewport* NavigatorViewport() const;

    /// The panel, built on the first call; the caller parents it.
    QWidget* MakePropertyUI(bool closable, bool showHeader);
    /// Shows every parameter in the panel.
    void ParamsToUI();

    virtual void OnConnectWorkSpace(const DataStorage::DataPyramid& pyramid);
    virtual void OnDisconnectWorkSpace();
    virtual void OnConnectImageWindow(DataView::ImageWindow* window);
    virtual void OnDisconnectImageWindow();
    virtual void OnConnectNavigator(DataView::Navigator* navigator);
    virtual void OnDisconnectNavigator();
    virtual void OnImageZoomed(double) { UpdateFrame(true, false); }
    virtual void OnViewportMoved(const DPoint&) { UpdateFrame(true, false); }
    virtual void OnViewportSized(const ISize&) { UpdateFrame(true, false); }
    virtual void OnNavigatorSized(const ISize&) { UpdateFrame(false, true); }

    // For the window and for tests.
    const tPrintParams& Params() const { return params; }
    PrintJob& Job() { return job; }
    DataView::PrintPlacementTool& PlacementTool() { return placementTool; }
    /// The page's outline and background in the image window.
    const GPU::Decoration& PageFrame() const { return pageFrameImage; }
    unitType Units() const { return units; }
    bool IsPrinting() const { return printing; }
    bool IsAnimationShown() const { return printAnimation.IsVisible(); }
    ISize AnimationFrameSize() const { return animationFrameSize; }
    /// Asks where printing to a file goes; an empty answer prints nothing. A file dialog unless replaced.
    std::function<QString()> pdfFileChooser;
    /// The photo printed: the file dialog proposes its name with ".pdf", in the folder of the last PDF or else in the
    /// photo's own. Empty for a picture of no file.
    QString photoPath;

signals:
    void CloseClicked();
    /// A job has printed every page into this PDF file.
    void PrintedToFile(const QString& path);

public slots:
    void Retranslate();
    void OnPrintClicked();
    void OnPageSetupClicked();
    void OnMarginsResetClicked();
    void OnBgColorChanged(const Nirax::DataStorage::ColorExchange& color);
    void OnUserMove(const Nirax::DPoint& offset);
    void OnScaleChanged(double scale);
    void OnPageChanged(const Nirax::IRect& rect);
    void OnComboPrinterActivated(int index);
    void OnComboResolutionActivated(int index);
    void OnAlbumRadioToggled(bool);
    void OnPortraitRadioToggled(bool);
    void OnComboSizeUnitsActivated(int index);
    void OnSpinBoxScaleChanged(double value);
    void OnSpinBoxWidthChanged(double value);
    void OnSpinBoxHeightChanged(double value);
    void OnFitChecked(int state);
    void OnTabChanged(int index);
    void OnPosterPagesChanged(int pages);
    void OnGlueChecked(int state);
    void OnPosterGlueChanged(double value);
    void OnPageNumbersChecked(int state);
    void OnCutLinesChecked(int state);
    void OnFrameChecked(int state);
    void OnFrameColorChanged(const Nirax::DataStorage::ColorExchange& color);
    void OnFrameSizeChanged(double value);
    void OnSpinBoxCopiesChanged(int copies);
    void OnSpinBoxHorChanged(int columns);
    void OnSpinBoxVertChanged(int rows);
    void OnSpinBoxSpaceChanged(double value);
    void OnSpinPageCopiesChanged(int copies);
    void OnNextAnimationFrame();
    void StopPrintAnimation();
    void on_btnMove_clicked();
    void SetMode(Nirax::tPrintParams::moveMode mode);
    void SetUiMode(Nirax::tPrintParams::moveMode mode);

protected:
    void ConnectControls();
    void GetPrinterParameters();
    void UpdatePrinters();
    void UpdateResolutions();
    void AdjustMargins();
    /// Turns page numbers or cut lines on or off, making room for them in the margins.
    void SetMarginMark(bool tPrintParams::*mark, bool on);
    void SetUnits();
    void UpdatePage(bool keepZoom);
    void StartPrintAnimation();
    void SetScale(double scale, bool setScaleBox, bool setWidthBox, bool setHeightBox);
    void UpdatePosterPages(bool posterOnly, bool keepZoom);
    void UpdateFrame(bool inImageWindow, bool inNavigator);
    void SetFrameDecoration(GPU::FastViewport* viewport, GPU::Decoration& frame, GPU::Decoration& lines);
    void ToTool(bool redraw, bool resize) { placementTool.SetParams(params, redraw, resize); }
    double UnitFactor() const;
    ISize PreviewSize() const;
    QString proposedPdfPath();
    void ShowPagePyramid(GPU::FastViewport* viewport);
    void HidePagePyramid(GPU::FastViewport* viewport);
    void SetPrinting(bool on);
    void NameLeaveButton();
    void TurnPage(bool toLandscape);

    DataView::ImageWindow* imageWindow = nullptr;
    DataView::Navigator* navigator = nullptr;
    std::unique_ptr<Ui_PrintFilterCore> ui;
    QPointer<QWidget> panel;
    DataStorage::DataPyramid imagePyramid;
    DataStorage::DataPyramid pagePyramid;
    GPU::Decoration pageFrameImage, pageFrameNavigator;
    GPU::Decoration posterLinesImage, posterLinesNavigator;
    GPU::Decoration printAnimation;
    int animationStep = 0;
    QTimer animationTimer;
    ISize animationFrameSize;
    unitType units = utCm;
    tPrintParams params;
    /// Owns the printer, and prints from copies of the parameters and the image.
    PrintJob job;
    DPoint previewDpi{72, 72};
    DPoint imageDpi{72, 72};
    std::vector<DataView::Guideline> savedGuidelines;
    DPoint savedPivot;
    double savedZoom = 1;
    DPoint savedRulersDpi{72, 72};
    tPrintParams::moveMode lastPlacement = tPrintParams::mmCenter;
    DataView::AbstractTool* savedTool = nullptr;
    DataView::PrintPlacementTool placementTool;
    bool printing = false;
    /// A job has printed every page since the panel got its picture, so that leaving cancels nothing.
    bool printed = false;
};

} // namespace Nirax
