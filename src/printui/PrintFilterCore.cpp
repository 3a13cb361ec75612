#include "printui/PrintFilterCore.h"

#include "app/NiraxApplication.h"
#include "datastorage/color/QImageBridge.h"
#include "datastorage/transfer/PyramidTransfer.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "dataview/aids/Assistant.h"
#include "formatui/dialog/FileToSave.h"
#include "gpu/FastViewport.h"
#include "platform/SystemLocations.h"
#include "printui/PrintPositionButtons.h"
#include "settings/AppSettings.h"
#include "settings/AppVars.h"
#include "style/Shapes.h"
#include "ui_PrintFilterCore.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Nirax {

using namespace DataStorage;
using GPU::Decoration;
using GPU::FastViewport;

namespace {

// Shapes of the page decorations.
constexpr int backgroundId = 1;
constexpr int outlineId = 2;
constexpr int posterLinesId = 3;

/// The printer box's entry for printing to a PDF file, which every system offers, and the resolution it starts at.
constexpr int pdfEntry = -1;
constexpr int pdfResolution = 300;
/// The last PDF file printed to, where the next choice of a file starts.
constexpr char lastPdfKey[] = "PrintFilter/LastPdfFile";

/// How a unit shows lengths.
struct UnitRow {
    double factor;
    int decimals;
    double step;
    const char* text; ///< Translated in context "PrintFiler".
};
constexpr UnitRow unitTable[3] = {{2.54, 2, 0.1, QT_TRANSLATE_NOOP("PrintFiler", "cm")},
                                  {25.4, 1, 1, QT_TRANSLATE_NOOP("PrintFiler", "mm")},
                                  {1, 2, 0.1, QT_TRANSLATE_NOOP("PrintFiler", "in")}};

/// The unit's row; inches without a suffix for a unit outside the table.
constexpr UnitRow unitRow(int unit) {
    return unit >= PrintFilterCore::utCm && unit <= PrintFilterCore::utInches ? unitTable[unit]
                                                                              : UnitRow{1, 1, 1, nullptr};
}

/// The counts the panel offers: copies of the picture, the copy grid's columns and rows, copies of each page, and
/// poster sheets.
struct CountRange {
    QSpinBox* Ui_PrintFilterCore::*spin;
    int low;
    int high;
};
constexpr CountRange countRanges[] = {
    {&Ui_PrintFilterCore::spinCopies, 1, 400},
    {&Ui_PrintFilterCore::spinHor, 1, 20},
    {&Ui_PrintFilterCore::spinVert, 1, 20},
    {&Ui_PrintFilterCore::spinPageCopies, 1, 50},
    {&Ui_PrintFilterCore::spinBoxPosterPages, 1, maxPosterSheets},
};

void BuildPageDecorations(Decoration& frame, Decoration& lines) {
    frame.BeginConstruct(DataView::DrawEffect::Overlay, 1, true, Decoration::PriorityShield);
    frame.DrawArea(0, 0, -1, -1, false, false, backgroundId);
    frame.SetLineColor(Qt::gray);
    frame.SetLineStyle(DataView::LineStyle::Dashed);
    frame.DrawArea(0, 0, -1, -1, false, true, outlineId);
    frame.EndConstruct();

    lines.BeginConstruct(DataView::DrawEffect::Overlay, 1, true, Decoration::PriorityTool);
    lines.SetLineColor(Qt::gray);
    lines.SetLineStyle(DataView::LineStyle::Dashed);
    lines.DrawLines({}, true, posterLinesId);
    lines.EndConstruct();
}

/// Lists the size units in the panel's language, each with its `unitType` as data.
void FillSizeUnits(QComboBox& combo) {
    static constexpr const char* names[] = {QT_TRANSLATE_NOOP("PrintDlgClass", "cm"),
                                            QT_TRANSLATE_NOOP("PrintDlgClass", "mm"),
                                            QT_TRANSLATE_NOOP("PrintDlgClass", "inches")};
    combo.clear();
    combo.setIconSize({0, 0});
    for (int unit : {PrintFilterCore::utCm, PrintFilterCore::utMm, PrintFilterCore::utInches})
        combo.addItem(QCoreApplication::translate("PrintDlgClass", names[unit]), unit);
}

/// Half away from zero.
int roundAway(double value) {
    return int(std::lround(value));
}

} // namespace

PrintFilterCore::PrintFilterCore(QObject* parent) : QObject(parent), ui(std::make_unique<Ui_PrintFilterCore>()) {
    if (NiraxApplication* application = NiraxApplication::running())
        connect(application, &NiraxApplication::languageChanged, this, &PrintFilterCore::Retranslate);

    // The system's default printer, else its first; printing to a file where there is none.
    QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
    if (chosen.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        chosen = QPrinterInfo::availablePrinters().first();
    if (!chosen.isNull())
        job.SelectPrinter(chosen.printerName());
    if (job.Printer().outputFormat() == QPrinter::PdfFormat)
        job.Printer().setResolution(pdfResolution);
    if (!job.Printer().isValid())
        QMessageBox::warning(nullptr, QCoreApplication::translate("PrintFilter", "Warning"),
                             QCoreApplication::translate("PrintFilter", "No printer found"), QMessageBox::Ok);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        previewDpi = {screen->physicalDotsPerInchX(), screen->physicalDotsPerInchY()};
    if (!(previewDpi.x >= 1) || !(previewDpi.y >= 1))
        previewDpi = {72, 72};

    BuildPageDecorations(pageFrameImage, posterLinesImage);
    BuildPageDecorations(pageFrameNavigator, posterLinesNavigator);

    printAnimation.BeginConstruct(DataView::DrawEffect::Overlay, 1, false, Decoration::PriorityGuides);
    for (int i = 0; i < animationFrames; ++i) {
        const QImage frame(QStringLiteral(":/style/components/Print/Print_%1.png").arg(i, 5, 10, QLatin1Char('0')));
        DataPyramid pyramid;
        QImage2DataStorage(pyramid, frame, false, true);
        printAnimation.DrawImage(pyramid, IRect(pyramid.size()), {0, 0}, false, i + 1);
        animationFrameSize = pyramid.size();
    }
    printAnimation.EndConstruct();

    animationTimer.setSingleShot(false);
    animationTimer.setInterval(50);
    connect(&animationTimer, &QTimer::timeout, this, &PrintFilterCore::OnNextAnimationFrame);
    connect(&job, &PrintJob::PrintStarted, this, [this] { SetPrinting(true); });
    connect(&job, &PrintJob::PrintFinished, this, [this](bool ok) {
        printed = printed || ok;
        SetPrinting(false);
        if (ok && job.Printer().outputFormat() == QPrinter::PdfFormat)
            emit PrintedToFile(job.Printer().outputFileName());
    });

    pdfFileChooser = [this] {
        const QString start = proposedPdfPath();
        const QString chosen = Document::FileFormat::askFileToSave(
            panel, {QCoreApplication::translate("PrintFilter", "Print to File"),
                    QCoreApplication::translate("PrintFilter", "PDF files (*.pdf)"), QStringLiteral("pdf"), start});
        if (!chosen.isEmpty())
            applicationSettings().setValue(lastPdfKey, chosen);
        return chosen;
    };
}

/// As a save proposes its file: the photo's name with ".pdf", in the folder of the last file printed to, in this run or
/// before, else in the photo's folder, else among the user's documents; never the folder that the program was started
/// in. Without a photo the last file itself is proposed.
QString PrintFilterCore::proposedPdfPath() {
    const auto folderOf = [](const QString& path) {
        return path.isEmpty() || !QFileInfo(QFileInfo(path).absolutePath()).isDir() ? QString()
                                                                                    : QFileInfo(path).absolutePath();
    };
    QString last = job.Printer().outputFileName();
    if (last.isEmpty())
        last = applicationSettings().value(lastPdfKey).toString();
    QString folder = folderOf(last);
    if (photoPath.isEmpty())
        return folder.isEmpty() ? Locations::existingOrHome(Locations::userDocumentsFolder()) : last;
    if (folder.isEmpty())
        folder = folderOf(photoPath);
    if (folder.isEmpty())
        folder = Locations::existingOrHome(Locations::userDocumentsFolder());
    return QDir(folder).filePath(QFileInfo(photoPath).completeBaseName() + QStringLiteral(".pdf"));
}

PrintFilterCore::~PrintFilterCore() {
    // The job ends, and every view lets go of the tool and the decorations, before any of them is destroyed.
    job.CancelPrint();
    job.WaitForPrint();
    if (imageWindow || navigator) {
        OnDisconnectNavigator();
        OnDisconnectImageWindow();
    }
    StopPrintAnimation();
    delete panel.data();
}

FastViewport* PrintFilterCore::ImageWindowViewport() const {
    return imageWindow ? imageWindow->VisibleMasterViewport() : nullptr;
}

FastViewport* PrintFilterCore::NavigatorViewport() const {
    return navigator ? navigator->Viewport() : nullptr;
}

double PrintFilterCore::UnitFactor() const {
    return unitRow(units).factor;
}

// ---- The panel

QWidget* PrintFilterCore::MakePropertyUI(bool closable, bool showHeader) {
    if (panel) {
        ParamsToUI();
        return panel;
    }
    panel = new QWidget;
    ui->setupUi(panel);
    Style::setStyleIcon(ui->labelOrient, "components/Print/print_portrait", Style::niraxShapeNone);
    ui->labelOrient->setEnabled(false);
    ui->headerWidget->setVisible(showHeader);
    QFont bold = ui->lbPrintLabel->font();
    bold.setWeight(QFont::Bold);
    ui->lbPrintLabel->setFont(bold);

    UpdatePrinters();
    UpdateResolutions();
    FillSizeUnits(*ui->comboSizeUnits);
    ui->comboSizeUnits->setCurrentIndex(ui->comboSizeUnits->findData(int(units)));

    for (GUI::ColorWidget* swatch : {ui->colFrame, ui->colBg}) {
        swatch->setClickMode(GUI::ColorWidget::ClickMode::OpensDialog);
        swatch->setClearable(false);
    }
    for (const CountRange& count : countRanges)
        ((*ui).*count.spin)->setRange(count.low, count.high);

    if (closable) {
        connect(ui->btnCancel, &QPushButton::clicked, this, &PrintFilterCore::CloseClicked);
        if (QLayoutItem* spacer = ui->horizontalLayout_4->takeAt(ui->horizontalLayout_4->count() - 1))
            delete spacer;
    } else {
        ui->btnCancel->hide();
    }

    ConnectControls();
    if (!job.Printer().isValid()) {
        ui->paramsWidget->setEnabled(false);
        ui->btnPrint->setEnabled(false);
    }
    ParamsToUI();
    return panel;
}

/// Connects the form's controls and the placement tool to their slots, and gives the position buttons their modes.
void PrintFilterCore::ConnectControls() {
    Ui_PrintFilterCore& f = *ui;
    connect(f.cbPrinters, &QComboBox::activated, this, &PrintFilterCore::OnComboPrinterActivated);
    connect(f.cbResolutions, &QComboBox::activated, this, &PrintFilterCore::OnComboResolutionActivated);
    connect(f.radioAlbum, &QRadioButton::clicked, this, &PrintFilterCore::OnAlbumRadioToggled);
    connect(f.radioPortrait, &QRadioButton::clicked, this, &PrintFilterCore::OnPortraitRadioToggled);
    connect(f.btnSetup, &QPushButton::clicked, this, &PrintFilterCore::OnPageSetupClicked);
    connect(f.btnMargins, &QPushButton::clicked, this, &PrintFilterCore::OnMarginsResetClicked);
    connect(f.spinBoxScale, &QDoubleSpinBox::valueChanged, this, &PrintFilterCore::OnSpinBoxScaleChanged);
    connect(f.spinBoxWidth, &QDoubleSpinBox::valueChanged, this, &PrintFilterCore::OnSpinBoxWidthChanged);
    connect(f.spinBoxHeight, &QDoubleSpinBox::valueChanged, this, &PrintFilterCore::OnSpinBoxHeightChanged);
    connect(f.spinCopies, &QSpinBox::valueChanged, this, &PrintFilterCore::OnSpinBoxCopiesChanged);
    connect(f.spinHor, &QSpinBox::valueChanged, this, &PrintFilterCore::OnSpinBoxHorChanged);
    connect(f.spinVert, &QSpinBox::valueChanged, this, &PrintFilterCore::OnSpinBoxVertChanged);
    connect(f.spinSpace, &QDoubleSpinBox::valueChanged, this, &PrintFilterCore::OnSpinBoxSpaceChanged);
    connect(f.comboSizeUnits, &QComboBox::activated, this, &PrintFilterCore::OnComboSizeUnitsActivated);
    connect(f.checkFit, &QCheckBox::stateChanged, this, &PrintFilterCore::OnFitChecked);
    connect(f.tabPrintMode, &QTabWidget::currentChanged, this, &PrintFilterCore::OnTabChanged);
    connect(f.spinBoxPosterPages, &QSpinBox::valueChanged, this, &PrintFilterCore::OnPosterPagesChanged);
    connect(f.checkAllocate, &QCheckBox::stateChanged, this, &PrintFilterCore::OnFitChecked);
    connect(f.spinBoxGlue, &QDoubleSpinBox::valueChanged, this, &PrintFilterCore::OnPosterGlueChanged);
    connect(f.checkGlue, &QCheckBox::stateChanged, this, &PrintFilterCore::OnGlueChecked);
    connect(f.checkFrame, &QCheckBox::stateChanged, this, &PrintFilterCore::OnFrameChecked);
    connect(f.checkPageNumbers, &QCheckBox::stateChanged, this, &PrintFilterCore::OnPageNumbersChecked);
    connect(f.checkCutLines, &QCheckBox::stateChanged, this, &PrintFilterCore::OnCutLinesChecked);
    connect(f.checkFrame, &QCheckBox::toggled, f.printFrameParams, &QWidget::setEnabled);
    connect(f.colFrame, &GUI::ColorWidget::colorChanged, this, &PrintFilterCore::OnFrameColorChanged);
    connect(f.spinFrame, &QDoubleSpinBox::valueChanged, this, &PrintFilterCore::OnFrameSizeChanged);
    connect(f.spinPageCopies, &QSpinBox::valueChanged, this, &PrintFilterCore::OnSpinPageCopiesChanged);

    for (const PositionButton& position : positionButtons) {
        QToolButton* button = f.*position.button;
        button->setProperty("mode", int(position.mode));
        connect(button, &QToolButton::clicked, this, &PrintFilterCore::on_btnMove_clicked);
        if (AppVars::usingNiraxStyle)
            Style::setStyleIcon(button, position.icon, Style::niraxShapeNone);
    }
    connect(&placementTool, &DataView::PrintPlacementTool::UserMove, this, &PrintFilterCore::OnUserMove);
    connect(&placementTool, &DataView::PrintPlacementTool::ScaleChanged, this, &PrintFilterCore::OnScaleChanged);
    connect(&placementTool, &DataView::PrintPlacementTool::PageChanged, this, &PrintFilterCore::OnPageChanged);
    connect(f.colBg, &GUI::ColorWidget::colorChanged, this, &PrintFilterCore::OnBgColorChanged);
    connect(f.btnPrint, &QPushButton::clicked, this, &PrintFilterCore::OnPrintClicked);
}

void PrintFilterCore::Retranslate() {
    if (!panel)
        return;
    const int unitIndex = ui->comboSizeUnits->currentIndex();
    ui->retranslateUi(panel);
    {
        const QSignalBlocker blocker(ui->comboSizeUnits);
        FillSizeUnits(*ui->comboSizeUnits);
        ui->comboSizeUnits->setCurrentIndex(unitIndex);
    }
    UpdatePrinters();
    SetUnits();
    NameLeaveButton();
}

/// Once the picture is printed, nothing is left to cancel: the button that leaves the panel says Close.
void PrintFilterCore::NameLeaveButton() {
    if (panel)
        ui->btnCancel->setText(printed ? QCoreApplication::translate("PrintFilter", "Close")
                                       : QCoreApplication::translate("PrintFilterCore", "Cancel"));
}

void PrintFilterCore::SetPrinting(bool on) {
    printing = on;
    if (!panel)
        return;
    // The job prints from copies, but the printer and its page stay the job's until it ends.
    for (QWidget* control : std::initializer_list<QWidget*>{ui->cbPrinters, ui->cbResolutions, ui->btnSetup,
                                                            ui->btnMargins, ui->radioAlbum, ui->radioPortrait})
        control->setEnabled(!on);
    if (!on)
        UpdateResolutions();
    NameLeaveButton();
}

// ---- Printer and page

void PrintFilterCore::UpdatePrinters() {
    if (!panel)
        return;
    const QSignalBlocker blocker(ui->cbPrinters);
    ui->cbPrinters->setInsertPolicy(QComboBox::InsertAtBottom);
    ui->cbPrinters->clear();
    ui->cbPrinters->setIconSize({0, 0});
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        ui->cbPrinters->addItem(info.printerName(), info.printerName());
    ui->cbPrinters->addItem(QCoreApplication::translate("PrintFilter", "PDF file"), pdfEntry);
    const QPrinter& printer = job.Printer();
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    ui->cbPrinters->setCurrentIndex(toFile ? ui->cbPrinters->findData(pdfEntry)
                                           : ui->cbPrinters->findText(printer.printerName(), Qt::MatchExactly));
}

void PrintFilterCore::UpdateResolutions() {
    if (!panel)
        return;
    QPrinter& printer = job.Printer();
    ui->cbResolutions->clear();
    ui->cbResolutions->setIconSize({0, 0});
    ui->cbResolutions->setInsertPolicy(QComboBox::InsertAtBottom);
    QList<int> offered = printer.supportedResolutions();
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // A file has no resolution of its own: it keeps what it is given, so offer what printers commonly take.
        offered = {72, 150, 300, 600, 1200};
        if (!offered.contains(printer.resolution()))
            offered.append(printer.resolution());
        std::sort(offered.begin(), offered.end());
    }
    for (int resolution : offered)
        if (resolution > 0)
            ui->cbResolutions->addItem(QCoreApplication::translate("PrintFilter", "%1 dpi").arg(resolution),
                                       resolution);
    const int current = ui->cbResolutions->findData(printer.resolution());
    ui->cbResolutions->setCurrentIndex(current >= 0 ? current : 0);
    const bool any = ui->cbResolutions->count() > 0;
    ui->lbResolution->setEnabled(any && !printing);
    ui->cbResolutions->setEnabled(any && !printing);
    ui->lbPageCopies->setEnabled(printer.supportsMultipleCopies());
    ui->spinPageCopies->setEnabled(printer.supportsMultipleCopies());
}

void PrintFilterCore::GetPrinterParameters() {
    tPrintParams read;
    ReadPrinterPage(job.Printer(), read);
    params.orientation = read.orientation;
    params.paperSize = read.paperSize;
    params.paperRect = read.paperRect;
    params.pageRect = read.pageRect;
    params.resolution = read.resolution;
    // The printer's own smallest margins, whatever margins were chosen last: so they never creep.
    params.defaultPageRect = read.defaultPageRect;
}

void PrintFilterCore::SetUnits() {
    if (!panel)
        return;
    const QSignalBlocker blockers[] = {QSignalBlocker(ui->spinBoxScale),  QSignalBlocker(ui->spinBoxWidth),
                                       QSignalBlocker(ui->spinBoxHeight), QSignalBlocker(ui->spinFrame),
                                       QSignalBlocker(ui->spinSpace),     QSignalBlocker(ui->spinBoxGlue)};

    const double r = params.resolution;
    const double w = roundAway(params.defaultPageRect.right / r) - roundAway(params.defaultPageRect.left / r);
    const double h = roundAway(params.defaultPageRect.bottom / r) - roundAway(params.defaultPageRect.top / r);
    const double iw = params.imageSize.width, ih = params.imageSize.height;
    double most = 999;
    if (iw > 0 && ih > 0)
        most = std::ceil(std::min(999.0, 100 * std::min(10 * w / iw, 10 * h / ih)));
    ui->spinBoxScale->setRange(0, most);
    ui->spinBoxScale->setDecimals(1);
    ui->spinBoxScale->setSingleStep(1);

    const UnitRow unit = unitRow(units);
    const QString text = unit.text ? QCoreApplication::translate("PrintFiler", unit.text) : QString();
    for (QDoubleSpinBox* box : {ui->spinBoxWidth, ui->spinBoxHeight}) {
        box->setDecimals(unit.decimals);
        box->setSingleStep(unit.step);
        box->setSuffix({});
    }
    ui->spinBoxWidth->setRange(0, std::ceil(10 * w * unit.factor));
    ui->spinBoxHeight->setRange(0, std::ceil(10 * h * unit.factor));
    for (QDoubleSpinBox* box : {ui->spinFrame, ui->spinSpace, ui->spinBoxGlue}) {
        box->setRange(0, std::ceil(0.95 * std::min(w, h) * unit.factor));
        box->setDecimals(unit.decimals);
        box->setSingleStep(unit.step);
        if (!text.isEmpty())
            box->setSuffix(QStringLiteral(" ") + text);
    }
}

ISize PrintFilterCore::PreviewSize() const {
    const double k = previewDpi.x / std::max(1, params.resolution);
    if (params.printKind == tPrintParams::pmPoster) {
        const DSize poster = CalculatePosterSize(params, true);
        return {int(poster.width * previewDpi.x), int(poster.height * previewDpi.x)};
    }
    return {int(params.paperRect.width() * k), int(params.paperRect.height() * k)};
}

void PrintFilterCore::ShowPagePyramid(FastViewport* viewport) {
    if (!viewport || pagePyramid.isEmpty() || viewport->IsConnected(&pagePyramid))
        return;
    viewport->Connect(&pagePyramid, {0, 0}, DataView::DrawEffect::MainPlane, 1, GPU::InsertAfter);
    viewport->SetVisible(&pagePyramid, true, true);
}

void PrintFilterCore::HidePagePyramid(FastViewport* viewport) {
    if (viewport && viewport->IsConnected(&pagePyramid)) {
        viewport->SetVisible(&pagePyramid, false, true);
        viewport->Disconnect(&pagePyramid);
    }
}

void PrintFilterCore::UpdatePage(bool keepZoom) {
    const ISize size = PreviewSize();
    if (size == pagePyramid.size() && !pagePyramid.isEmpty()) {
        ToTool(true, true);
        return;
    }
    FastViewport* window = ImageWindowViewport();
    double zoom = 1.0;
    if (window && window->IsConnected(&pagePyramid))
        zoom = imageWindow->ImageZoom();
    HidePagePyramid(window);
    HidePagePyramid(NavigatorViewport());

    // White is one shared uniform tile, so that even the preview of a large poster costs little.
    const PixelFormat format(ChannelSet{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha},
                             ChannelType::UInt8);
    const ISize pageSize{std::max(1, size.width), std::max(1, size.height)};
    DataPyramid page(format, pageSize);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    fill(page.level(0), IRect(pageSize), white, format);
    pagePyramid = page;

    ShowPagePyramid(NavigatorViewport());
    if (window) {
        ShowPagePyramid(window);
        // The page's own centre and size, not those of the picture that it has just replaced.
        const DPoint centre{pageSize.width / 2.0, pageSize.height / 2.0};
        if (keepZoom)
            imageWindow->SetImageZoom(zoom, true);
        else if (size.width < window->width() && size.height < window->height())
            imageWindow->SetImagePivotZoom(centre, 1.0, false);
        else
            imageWindow->SetImagePivotZoom(
                centre, std::min(double(window->width()) / pageSize.width, double(window->height()) / pageSize.height),
                false);
    }
    ToTool(true, true);
}

void PrintFilterCore::OnComboPrinterActivated(int index) {
    if (printing || index < 0)
        return;
    const QVariant entry = ui->cbPrinters->itemData(index);
    const bool toFile = entry.typeId() == QMetaType::Int && entry.toInt() == pdfEntry;
    QPrinter& current = job.Printer();
    if (toFile ? current.outputFormat() == QPrinter::PdfFormat
               : current.outputFormat() == QPrinter::NativeFormat && current.printerName() == entry.toString())
        return;
    const QPageLayout::Orientation orientation = current.pageLayout().orientation();
    // By name, not by place: the system's list may have changed since the box was filled.
    const bool chosen = toFile ? job.SelectPdfFile({}) : job.SelectPrinter(entry.toString());
    if (!chosen) {
        UpdatePrinters();
        return;
    }
    if (toFile)
        job.Printer().setResolution(pdfResolution);
    job.Printer().setPageOrientation(orientation);
    GetPrinterParameters();
    UpdateResolutions();
    UpdatePage(true);
    UpdateFrame(true, true);
    if (params.cutLines || params.pageNumbers)
        AdjustMargins();
    ToTool(true, false);
}

void PrintFilterCore::AdjustMargins() {
    const int i = params.resolution / 8;
    const IRect& d = params.defaultPageRect;
    const IRect& p = params.pageRect;
    OnPageChanged(IRect(std::max(p.left, d.left + i), std::max(p.top, d.top + i), std::min(p.right, d.right - i),
                        std::min(p.bottom, d.bottom - i)));
}

void PrintFilterCore::OnComboResolutionActivated(int index) {
    if (printing || index < 0)
        return;
    const IRect page = params.pageRect, paper = params.paperRect;
    const int old = params.resolution;
    job.Printer().setResolution(ui->cbResolutions->itemData(index).toInt());
    GetPrinterParameters();
    // The chosen margins keep their lengths at the new resolution.
    const double k = double(params.resolution) / old;
    SetPrinterMargins(job.Printer(),
                      IRect(int(page.left * k), int(page.top * k),
                            int(paper.right * k - (paper.right - page.right) * k),
                            int(paper.bottom * k - (paper.bottom - page.bottom) * k)),
                      params.paperRect, params.resolution);
    GetPrinterParameters();
    UpdatePage(true);
    UpdateFrame(true, true);
    ToTool(true, false);
}

void PrintFilterCore::OnPageSetupClicked() {
    if (printing)
        return;
    const IRect paper = params.paperRect;
    QPageSetupDialog dialog(&job.Printer(), nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    UpdateResolutions();
    job.Printer().setResolution(params.resolution);
    GetPrinterParameters();
    if (params.paperRect != paper && (params.cutLines || params.pageNumbers))
        AdjustMargins();
    UpdatePosterPages(true, false);
    ParamsToUI();
}

void PrintFilterCore::OnPageChanged(const IRect& rect) {
    if (rect == params.pageRect || printing || rect.isEmpty())
        return;
    SetPrinterMargins(job.Printer(), rect, params.paperRect, params.resolution);
    tPrintParams read;
    ReadPrinterPage(job.Printer(), read);
    params.pageRect = read.pageRect;
    UpdatePosterPages(false, true);
    UpdateFrame(true, true);
}

void PrintFilterCore::OnMarginsResetClicked() {
    OnPageChanged(params.defaultPageRect);
}

void PrintFilterCore::TurnPage(bool toLandscape) {
    if (printing)
        return;
    QPrinter& printer = job.Printer();
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    if (landscape == toLandscape)
        return;
    const IRect p = params.paperRect, page = params.pageRect;
    // The margins turn with the sheet: a quarter turn one way, and back the other.
    const IRect turnedPaper(0, 0, p.height(), p.width());
    const IRect turned =
        toLandscape ? IRect(page.top - p.top, p.right - page.right, page.bottom - p.top, p.right - page.left)
                    : IRect(p.bottom - page.bottom, page.left - p.left, p.bottom - page.top, page.right - p.left);
    printer.setPageOrientation(toLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    SetPrinterMargins(printer, turned, turnedPaper, params.resolution);
    if (panel)
        ui->labelOrient->setChecked(toLandscape);
    GetPrinterParameters();
    UpdatePosterPages(true, false);
    // A fitted picture takes a new size on the turned page; the copies tab skips the refresh above.
    ParamsToUI();
    ToTool(true, false);
    UpdatePage(false);
    UpdateFrame(true, true);
}

void PrintFilterCore::OnAlbumRadioToggled(bool) {
    TurnPage(true);
}

void PrintFilterCore::OnPortraitRadioToggled(bool) {
    TurnPage(false);
}

void PrintFilterCore::OnComboSizeUnitsActivated(int index) {
    const unitType unit = unitType(ui->comboSizeUnits->itemData(index).toInt());
    if (unit == units)
        return;
    units = unit;
    SetUnits();
    SetScale(params.scale, false, true, true);
    const double f = UnitFactor();
    ui->spinFrame->setValue(params.frameWidth * f);
    ui->spinSpace->setValue(params.spacing * f);
    ui->spinBoxGlue->setValue(params.glueWidth * f);
}

void PrintFilterCore::on_btnMove_clicked() {
    if (const QObject* button = sender())
        SetMode(tPrintParams::moveMode(button->property("mode").toInt()));
}

// ---- Printing and its animation

void PrintFilterCore::OnPrintClicked() {
    if (imagePyramid.isEmpty())
        return;
    if (job.Printer().outputFormat() == QPrinter::PdfFormat) {
        const QString file = pdfFileChooser ? pdfFileChooser() : QString();
        if (file.isEmpty())
            return;
        job.SelectPdfFile(file);
    }
    job.params = params;
    job.pageCopies = ui->spinPageCopies->value();
    job.SetImage(imagePyramid, imageDpi);
    job.params.imageSize = params.imageSize;
    job.StartPrint();
    StartPrintAnimation();
}

void PrintFilterCore::StartPrintAnimation() {
    StopPrintAnimation();
    animationStep = 0;
    printAnimation.SetVisible(true);
    animationTimer.start();
    OnNextAnimationFrame();
}

void PrintFilterCore::OnNextAnimationFrame() {
    FastViewport* viewport = ImageWindowViewport();
    if (!viewport || !printAnimation.IsVisible())
        return;
    if (sender() == &animationTimer) {
        if (animationStep++ >= 2 * animationFrames - 1) {
            StopPrintAnimation();
            return;
        }
    }
    printAnimation.SetTransform(DAffineTransform::translation(viewport->width() - animationFrameSize.width,
                                                              viewport->height() - animationFrameSize.height));
    printAnimation.BeginUpdate();
    if (animationStep > 0)
        printAnimation.UpdateVisible((animationStep - 1) % animationFrames + 1, false);
    printAnimation.UpdateVisible(animationStep % animationFrames + 1, true);
    printAnimation.EndUpdate();
}

void PrintFilterCore::StopPrintAnimation() {
    printAnimation.SetVisible(false);
    printAnimation.BeginUpdate();
    for (int id = 1; id <= animationFrames; ++id)
        printAnimation.UpdateVisible(id, false);
    printAnimation.EndUpdate();
    animationTimer.stop();
}

// ---- Page decorations

void PrintFilterCore::UpdateFrame(bool inImageWindow, bool inNavigator) {
    if (inImageWindow && ImageWindowViewport())
        SetFrameDecoration(ImageWindowViewport(), pageFrameImage, posterLinesImage);
    if (inNavigator && NavigatorViewport())
        SetFrameDecoration(NavigatorViewport(), pageFrameNavigator, posterLinesNavigator);
    SetUnits();
    OnNextAnimationFrame();
}

void PrintFilterCore::SetFrameDecoration(FastViewport* viewport, Decoration& frame, Decoration& lines) {
    if (!viewport)
        return;
    const double k = previewDpi.x / std::max(1, params.resolution);
    const IRect& page = params.pageRect;
    const DRect v = viewport->Image2Viewport(DRect(page.left * k, page.top * k, page.right * k, page.bottom * k));
    const bool poster = params.printKind == tPrintParams::pmPoster;
    if (poster) {
        const double pw = params.paperRect.width() * k, ph = params.paperRect.height() * k;
        const int columns = std::clamp(params.posterColumns, 1, maxPosterSheets);
        const int rows = std::clamp(params.posterRows, 1, maxPosterSheets);
        std::vector<DPoint> segments;
        for (int i = 1; i < columns; ++i)
            segments.insert(segments.end(), {viewport->Image2Viewport(DPoint{i * pw, 0}),
                                             viewport->Image2Viewport(DPoint{i * pw, rows * ph})});
        for (int j = 1; j < rows; ++j)
            segments.insert(segments.end(), {viewport->Image2Viewport(DPoint{0, j * ph}),
                                             viewport->Image2Viewport(DPoint{columns * pw, j * ph})});
        lines.BeginUpdate();
        lines.UpdateLines(posterLinesId, segments);
        lines.EndUpdate();
    } else {
        frame.BeginUpdate();
        const bool background = params.backgroundColor != QColor(Qt::white);
        // Areas take both corners inclusive: the page ends on the pixel before its right and bottom edges.
        if (background) {
            frame.UpdateLineColor(backgroundId, params.backgroundColor);
            frame.UpdateArea(backgroundId, v.left, v.top, v.right - 1, v.bottom - 1, true);
        }
        frame.UpdateVisible(backgroundId, background);
        frame.UpdateArea(outlineId, v.left, v.top, v.right - 1, v.bottom - 1, false);
        frame.EndUpdate();
    }
    lines.SetVisible(poster);
    frame.SetVisible(!poster);
}

} // namespace Nirax
