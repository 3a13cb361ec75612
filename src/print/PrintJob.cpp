#include "print/PrintJob.h"

#include "datastorage/color/QImageBridge.h"
#include "datastorage/transfer/PyramidTransfer.h"
#include "fileformat/ReplacementFile.h"

#include <QLoggingCategory>
#include <QPageLayout>
#include <QPrinterInfo>

#include <cmath>

namespace Nirax {

namespace {

Q_LOGGING_CATEGORY(printLog, "virn.print")

enum eSignal { sJobStarts = -1, sCommand = 1, sJobFinished = -2, sJobFailed = -3 };

IRect ToDots(const QRectF& rect) {
    return {int(std::lround(rect.left())), int(std::lround(rect.top())), int(std::lround(rect.right())),
            int(std::lround(rect.bottom()))};
}

/// Inches on a sheet to device pixels of its smallest-margin page area.
DRect SheetToDevice(const DRect& rect, const tPrintParams& params, int resolution) {
    if (rect.isEmpty())
        return rect;
    const DPoint corner = params.defaultPageRect.topLeft().as<double>();
    DRect device(rect.left * resolution - corner.x, rect.top * resolution - corner.y,
                 rect.right * resolution - corner.x, rect.bottom * resolution - corner.y);
    const DSize page = params.defaultPageRect.size().as<double>();
    return device & DRect(1, 1, page.width - 1, page.height - 1);
}

// On a poster sheet, in inches: how far cut lines keep from the framed picture, the greatest height of the page label
// and its margin, which is never below two dots.
constexpr double cutLineGap = 0.04;
constexpr double labelHeight = 0.2;
constexpr double labelMargin = 0.002;
constexpr double labelMarginDots = 2.0;

IRect Truncated(const DRect& rect) {
    return {int(rect.left), int(rect.top), int(rect.right), int(rect.bottom)};
}

} // namespace

void ReadPrinterPage(const QPrinter& printer, tPrintParams& params) {
    params.resolution = EffectiveResolution(printer.resolution());
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    params.paperRect = ToDots(QRectF(0, 0, paper.width(), paper.height()));
    params.pageRect = ToDots(printer.pageRect(QPrinter::DevicePixel));
    // The printer's smallest margins, not the ones last chosen, or the margins would creep from visit to visit.
    const double toDots = params.resolution / 72.0;
    QPageLayout inPoints = printer.pageLayout();
    inPoints.setUnits(QPageLayout::Point);
    const QMarginsF minimumPoints = inPoints.minimumMargins();
    params.defaultPageRect =
        IRect(int(std::lround(minimumPoints.left() * toDots)), int(std::lround(minimumPoints.top() * toDots)),
              params.paperRect.right - int(std::lround(minimumPoints.right() * toDots)),
              params.paperRect.bottom - int(std::lround(minimumPoints.bottom() * toDots)));
    params.paperSize = printer.pageLayout().pageSize().id();
    params.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

void SetPrinterMargins(QPrinter& printer, const IRect& page, const IRect& paper, int resolution) {
    const double toPoints = 72.0 / EffectiveResolution(resolution);
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF minimum = layout.minimumMargins();
    const QMarginsF wanted(std::max(minimum.left(), (page.left - paper.left) * toPoints),
                           std::max(minimum.top(), (page.top - paper.top) * toPoints),
                           std::max(minimum.right(), (paper.right - page.right) * toPoints),
                           std::max(minimum.bottom(), (paper.bottom - page.bottom) * toPoints));
    printer.setPageMargins(wanted, QPageLayout::Point);
}

PrintJob::PrintJob(QObject* parent) : QObject(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setPageOrientation(QPageLayout::Portrait);
    ReadPrinterPage(*m_printer, params);
}

PrintJob::~PrintJob() {
    CancelPrint();
    StopJobContext();
}

bool PrintJob::SelectPrinter(const QString& name) {
    if (JobInProcessing() || painter.isActive())
        return false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        return false;
    m_printer = std::move(printer);
    ReadPrinterPage(*m_printer, params);
    return true;
}

bool PrintJob::SelectPdfFile(const QString& fileName) {
    if (JobInProcessing() || painter.isActive())
        return false;
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    // No name yet only chooses the output; the name comes when printing.
    if (!fileName.isEmpty())
        m_printer->setOutputFileName(fileName);
    ReadPrinterPage(*m_printer, params);
    return true;
}

void PrintJob::SetImage(const DataStorage::DataPyramid& image, const DPoint& imageDpi) {
    m_image = image;
    // A file without a resolution, or with a nonsensical one, is taken at the fallback.
    m_imageDpi = {imageDpi.x >= 1 ? imageDpi.x : double(fallbackResolution),
                  imageDpi.y >= 1 ? imageDpi.y : double(fallbackResolution)};
    params.imageSize = {m_image.width() / m_imageDpi.x, m_image.height() / m_imageDpi.y};
}

void PrintJob::ClearImage() {
    CancelPrint();
    WaitForPrint();
    m_image = DataStorage::DataPyramid();
    params.imageSize = {0, 0};
}

void PrintJob::EnsureContext() {
    InitJobContext(this, SLOT(SignalFromWorkThread(int, const void*)), false, QThread::LowPriority);
}

void PrintJob::StartPrint() {
    EnsureContext();
    if (JobInProcessing() || painter.isActive()) {
        progress.stopFlag = true;
        SetEnableJobContext(false);
    }
    WaitForPrint();
    FillJobData(nullptr);
}

void PrintJob::CancelPrint() {
    if (JobInProcessing() || m_jobPending)
        progress.stopFlag = true;
}

void PrintJob::WaitForPrint() {
    if (JobInProcessing() || m_jobPending)
        WaitEndProcessing();
}

void PrintJob::DoFillJobData(const void*) {
    // The job works on copies, so that the panel may change parameters and image while it runs.
    m_jobParams = params;
    m_jobParams.resolution = EffectiveResolution(m_jobParams.resolution);
    m_jobImage = m_image;
    m_jobDpi = m_imageDpi;
    m_jobPending = m_jobImage.levelCount() > 0;
    progress.reset();
    progress.stopFlag = false;
    SetEnableJobContext(true);
}

bool PrintJob::PrepareJobData() {
    return m_jobPending;
}

void PrintJob::EvalJob() {
    SendSignalToGUI(sJobStarts, nullptr);
    const bool ok = Print(&progress);
    SendSignalToGUI(ok ? sJobFinished : sJobFailed, nullptr);
    m_jobPending = false;
    SetEnableJobContext(false);
}

bool PrintJob::Print(DataStorage::ProgressData* record) {
    if (!m_printer->isValid())
        return false;
    DataStorage::ProgressDataIsolation isolation(record);
    if (DataStorage::stopRequested(record))
        return false;
    const tPrintParams& p = m_jobParams;
    const double scale = GetActualScale(p);
    const DSize printed{scale * p.imageSize.width, scale * p.imageSize.height};
    const DSize grid = GetTotalPrintGridSize(p, printed);
    const double d = 1.0 / p.resolution;
    const DRect area(p.pageRect.left * d, p.pageRect.top * d, p.pageRect.right * d, p.pageRect.bottom * d);
    const DPoint origin = CalculateOffset(p, area, grid);
    if (p.printKind == tPrintParams::pmPoster)
        return PrintPoster(record, printed, origin);
    return PrintCopies(record, printed, origin);
}

void PrintJob::SendCommand(eCommand command) {
    const std::int32_t code = command;
    SendSignalToGUI(sCommand, &code);
}

void PrintJob::ReadPiece(const DataStorage::PyramidLevel& level, const IRect& tile) {
    const DataStorage::ChannelSet channels = level.channelSet(DataStorage::ChannelFilter::ColorAndAuxiliary);
    DataStorage::PixelPlane plane(channels, level.colorChannelType(), tile.size(), level.profile());
    DataStorage::copy(plane, level, channels, tile, IPoint{0, 0});
    DataStorage::DataStorage2QImage(pieceImage, plane, true);
}

bool PrintJob::PrintPoster(DataStorage::ProgressData* record, const DSize& printed, const DPoint& origin) {
    const tPrintParams& p = m_jobParams;
    if (printed.width <= 0 || printed.height <= 0)
        return false;
    const int columns = std::clamp(p.posterColumns, 1, maxPosterSheets);
    const int rows = std::clamp(p.posterRows, 1, maxPosterSheets);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (r != 0 || c != 0) {
                SendCommand(pcNewPage);
                if (DataStorage::stopRequested(record))
                    return false;
            }
            printPosterSheet(c, r, printed, origin);
        }
    }
    return true;
}

void PrintJob::printPosterSheet(int c, int r, const DSize& printed, const DPoint& origin) {
    const tPrintParams& p = m_jobParams;
    const int resolution = p.resolution;
    const DSize fullPage = GetPosterPageSize(p, false);
    const DSize step = GetPosterPageSize(p, true);
    const tPosterPageData sheet = GetPosterData(p, c, r, fullPage, step, printed, origin, true);
    const DRect imageRect = SheetToDevice(sheet.imageRect, p, resolution);
    const DRect framedRect = SheetToDevice(sheet.framedRect, p, resolution);
    const DRect cutBound = SheetToDevice(sheet.cutBound, p, resolution);
    const DPoint gap{resolution * cutLineGap, resolution * cutLineGap};

    if (p.backgroundColor != QColor(Qt::white) && !imageRect.isEmpty()) {
        fillRegion = IRegion(Truncated(imageRect));
        fillColor = p.backgroundColor;
        if (!fillRegion.rects().empty())
            SendCommand(pcFillRegion);
    }
    drawPosterPart(c, r, printed, origin);
    if (p.frameOn && !framedRect.isEmpty()) {
        fillRegion = IRegion(Truncated(framedRect));
        if (!imageRect.isEmpty())
            fillRegion.Exclude(Truncated(imageRect));
        fillColor = p.frameColor;
        if (!fillRegion.rects().empty())
            SendCommand(pcFillRegion);
    }
    if (p.cutLines) {
        GetCutLines(cutLineSegments, framedRect, cutBound, gap);
        if (!cutLineSegments.empty())
            SendCommand(pcDrawCutLines);
    }
    if (p.pageNumbers && !framedRect.isEmpty())
        drawPageLabel(framedRect, cutBound, gap.y, QStringLiteral(" (%1; %2)").arg(c + 1).arg(r + 1));
}

void PrintJob::drawPosterPart(int c, int r, const DSize& printed, const DPoint& origin) {
    const tPrintParams& p = m_jobParams;
    const int resolution = p.resolution;
    const double fw = p.frameOn ? p.frameWidth : 0.0;
    const DSize fullPage = GetPosterPageSize(p, false);
    const DSize step = GetPosterPageSize(p, true);
    const DataStorage::PyramidLevel& level = m_jobImage.level(0);
    // Level pixels per printed inch, on each axis of its own.
    const DPoint perInch{level.width() / printed.width, level.height() / printed.height};
    const DRect part = GetPosterSourcePart(p, c, r, fullPage, step, printed, origin);
    const IRect source = GetPosterSourcePixels(part, perInch, level.size());
    if (part.isEmpty() || source.isEmpty())
        return;

    const DRect partPixels(part.left * perInch.x, part.top * perInch.y, part.right * perInch.x,
                           part.bottom * perInch.y);
    const double x0 = origin.x + fw - double(p.pageRect.left) / resolution;
    const double y0 = origin.y + fw - double(p.pageRect.top) / resolution;
    drawWindow = DRect(0, 0, level.width(), level.height());
    const double left = int((x0 - c * step.width) * resolution + p.pageRect.left - p.defaultPageRect.left);
    const double top = int((y0 - r * step.height) * resolution + p.pageRect.top - p.defaultPageRect.top);
    drawViewport = DRect(left, top, left + int(printed.width * resolution), top + int(printed.height * resolution));
    drawClip = QRectF(partPixels.left, partPixels.top, partPixels.width(), partPixels.height());
    // A sheet once begun is finished: a stop counts at the start of the next one.
    for (int ty = source.top; ty < source.bottom; ty += pieceSide) {
        for (int tx = source.left; tx < source.right; tx += pieceSide) {
            const IRect tile =
                IRect(tx, ty, std::min(tx + pieceSide, source.right), std::min(ty + pieceSide, source.bottom));
            if (tile.isEmpty())
                continue;
            ReadPiece(level, tile);
            drawPosition = QPoint(tile.left, tile.top);
            SendCommand(pcDrawImage);
        }
    }
}

void PrintJob::drawPageLabel(const DRect& framedRect, const DRect& cutBound, double gap, const QString& text) {
    const int resolution = m_jobParams.resolution;
    const double margin = std::max(labelMarginDots, std::round(resolution * labelMargin));
    const tPageLabelPlace place = GetPageLabelPlace(framedRect, cutBound, resolution * labelHeight, gap, margin);
    if (!ConstructPageNumberImage(pieceImage, place.size, text, DRect(), place.corner))
        return;
    drawWindow = DRect(0, 0, pieceImage.width(), pieceImage.height());
    drawViewport = DRect(place.corner, DSize{double(pieceImage.width()), double(pieceImage.height())});
    drawPosition = QPoint(0, 0);
    drawClip = QRectF();
    SendCommand(pcDrawImage);
}

bool PrintJob::PrintCopies(DataStorage::ProgressData* record, const DSize& printed, const DPoint& origin) {
    const tPrintParams& p = m_jobParams;
    const int resolution = p.resolution;
    const double fw = p.frameOn ? p.frameWidth : 0.0;
    const int columns = std::max(1, p.columns);
    const int count = std::clamp(p.copies, 0, columns * std::max(1, p.rows));
    const ISize page = p.pageRect.size();

    if (p.backgroundColor != QColor(Qt::white))
        SendCommand(pcFillPage);

    const double stepX = printed.width + p.spacing + 2 * fw;
    const double stepY = printed.height + p.spacing + 2 * fw;
    std::vector<IRect> cells;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        const double gx = (column * stepX + origin.x + fw) * resolution;
        const double gy = (row * stepY + origin.y + fw) * resolution;
        cells.push_back(IRect(int(gx - p.pageRect.left), int(gy - p.pageRect.top),
                              int(gx + printed.width * resolution) - p.pageRect.left,
                              int(gy + printed.height * resolution) - p.pageRect.top));
        if (p.frameOn) {
            const double e = resolution * fw;
            const IRect framed(int(gx - e) - p.pageRect.left, int(gy - e) - p.pageRect.top,
                               int(gx - e + (printed.width + 2 * fw) * resolution) - p.pageRect.left,
                               int(gy - e + (printed.height + 2 * fw) * resolution) - p.pageRect.top);
            fillRegion = IRegion(framed);
            fillRegion.Exclude(cells.back());
            fillRegion = fillRegion & IRect(page);
            fillColor = p.frameColor;
            if (!fillRegion.rects().empty())
                SendCommand(pcFillRegion);
        }
    }

    const int w = int(printed.width * resolution);
    const int h = int(printed.height * resolution);
    if (w < 1 || h < 1)
        return false;
    int chosen = 0;
    for (int index = m_jobImage.levelCount() - 1; index >= 0; --index) {
        const DataStorage::PyramidLevel& candidate = m_jobImage.level(index);
        if (candidate.width() >= w || candidate.height() >= h) {
            chosen = index;
            break;
        }
    }
    const DataStorage::PyramidLevel& level = m_jobImage.level(chosen);
    if (level.height() == 0)
        return false;

    drawWindow = DRect(0, 0, level.width(), level.height());
    for (int ty = 0; ty < level.height(); ty += pieceSide) {
        for (int tx = 0; tx < level.width(); tx += pieceSide) {
            const IRect tile(tx, ty, std::min(tx + pieceSide, level.width()), std::min(ty + pieceSide, level.height()));
            ReadPiece(level, tile);
            drawPosition = QPoint(tx, ty);
            for (const IRect& cell : cells) {
                drawViewport = cell.as<double>();
                const double k = level.width() / drawViewport.width();
                drawClip = QRectF(-cell.left * k, -cell.top * k, page.width * k, page.height * k);
                if (DataStorage::stopRequested(record))
                    return false;
                SendCommand(pcDrawImage);
            }
        }
    }
    return true;
}

void PrintJob::SignalFromWorkThread(int kind, const void* data) {
    const bool poster = m_jobParams.printKind == tPrintParams::pmPoster;
    switch (kind) {
    case sJobStarts:
        m_failed = false;
        if (poster)
            SetPrinterMargins(*m_printer, m_jobParams.defaultPageRect, m_jobParams.paperRect, m_jobParams.resolution);
        m_printer->setCopyCount(std::max(1, pageCopies));
        if (BeginPdfFile() && painter.begin(m_printer.get())) {
            painter.setPen(Qt::NoPen);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            emit PrintStarted();
        } else {
            qCWarning(printLog) << "The printer could not start the job";
            progress.stopFlag = true;
        }
        break;
    case sJobFinished:
    case sJobFailed: {
        bool ok = kind == sJobFinished && painter.isActive();
        if (painter.isActive()) {
            if (!ok) {
                // A failed or cancelled job must not reach the printing system half done.
                qCWarning(printLog) << "Print job cancelled or failed; discarding its pages";
                m_printer->abort();
                painter.end();
            } else {
                painter.end();
            }
        }
        ok = CommitPdfFile(ok);
        if (poster)
            SetPrinterMargins(*m_printer, m_jobParams.pageRect, m_jobParams.paperRect, m_jobParams.resolution);
        emit PrintFinished(ok);
        break;
    }
    case sCommand:
        if (data && painter.isActive())
            ExecuteCommand(eCommand(*static_cast<const std::int32_t*>(data)));
        break;
    default: break;
    }
}

bool PrintJob::BeginPdfFile() {
    m_pdfFile.reset();
    m_pdfTarget.clear();
    if (m_printer->outputFormat() != QPrinter::PdfFormat || m_printer->outputFileName().isEmpty())
        return true;
    m_pdfTarget = m_printer->outputFileName();
    m_pdfFile = std::make_unique<Document::FileFormat::ReplacementFile>(m_pdfTarget);
    if (!m_pdfFile->open()) {
        qCWarning(printLog) << "The PDF file cannot be written beside" << m_pdfTarget << ':' << m_pdfFile->error();
        m_pdfFile.reset();
        return false;
    }
    m_printer->setOutputFileName(m_pdfFile->fileName());
    return true;
}

bool PrintJob::CommitPdfFile(bool printed) {
    if (!m_pdfFile)
        return printed;
    // Painting has ended, so the printer may take its file's name back. Dropping an uncommitted file removes it.
    m_printer->setOutputFileName(m_pdfTarget);
    bool committed = false;
    if (printed) {
        committed = m_pdfFile->commit();
        if (!committed)
            qCWarning(printLog) << "The PDF file" << m_pdfTarget << "cannot be replaced:" << m_pdfFile->error();
    }
    m_pdfFile.reset();
    return committed;
}

void PrintJob::ExecuteCommand(eCommand command) {
    const QRect device(0, 0, m_jobParams.defaultPageRect.width(), m_jobParams.defaultPageRect.height());
    const QRect pageDevice = m_jobParams.printKind == tPrintParams::pmPoster
                                 ? device
                                 : QRect(0, 0, m_jobParams.pageRect.width(), m_jobParams.pageRect.height());
    switch (command) {
    case pcDrawImage:
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        painter.setWindow(int(drawWindow.left), int(drawWindow.top), int(drawWindow.width()), int(drawWindow.height()));
        painter.setViewport(int(drawViewport.left), int(drawViewport.top), int(drawViewport.width()),
                            int(drawViewport.height()));
        if (drawClip.width() > 0 && drawClip.height() > 0)
            painter.setClipRect(drawClip, Qt::ReplaceClip);
        else
            painter.setClipping(false);
        painter.drawImage(drawPosition, pieceImage);
        break;
    case pcFillRegion:
        painter.setWindow(pageDevice);
        painter.setViewport(pageDevice);
        painter.setClipping(false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        for (const IRect& rect : fillRegion.rects())
            painter.fillRect(QRect(rect.left, rect.top, rect.width(), rect.height()), fillColor);
        break;
    case pcFillPage:
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        painter.setClipping(false);
        painter.fillRect(painter.viewport(), m_jobParams.backgroundColor);
        break;
    case pcDrawCutLines:
        painter.setWindow(pageDevice);
        painter.setViewport(pageDevice);
        painter.setClipping(false);
        painter.setPen(QPen());
        painter.setBrush(Qt::NoBrush);
        for (std::size_t i = 0; i + 1 < cutLineSegments.size(); i += 2)
            painter.drawLine(int(cutLineSegments[i].x), int(cutLineSegments[i].y), int(cutLineSegments[i + 1].x),
                             int(cutLineSegments[i + 1].y));
        break;
    case pcNewPage:
        if (!m_printer->newPage())
            progress.stopFlag = true;
        break;
    }
}

} // namespace Nirax
