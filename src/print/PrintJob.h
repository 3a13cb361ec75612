// Printing in the background. The work thread computes every page from a copy of the parameters and of the image,
// and hands each drawing step to the GUI thread, which alone paints on the printer.
#pragma once

#include "base/Region.h"
#include "base/WorkJobContext.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "print/PrintParams.h"

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPrinter>

#include <memory>

namespace Nirax {

namespace Document::FileFormat {
class ReplacementFile;
}

/// The printer's page and paper in dots, with the printer's smallest margins as the default page, into `params`.
/// A printer reporting no resolution is taken at the fallback resolution.
void ReadPrinterPage(const QPrinter& printer, tPrintParams& params);
/// Sets the printer's margins to those of `page` inside `paper` (dots), clamped to what the printer allows.
void SetPrinterMargins(QPrinter& printer, const IRect& page, const IRect& paper, int resolution);

class PrintJob : public QObject, public Document::WorkJobContext {
    Q_OBJECT

public:
    enum eCommand : std::int32_t { pcDrawImage = 0, pcFillRegion, pcFillPage, pcDrawCutLines, pcNewPage };
    /// Tiles of the image are read and converted at most this large.
    static constexpr int pieceSide = 3072;

    explicit PrintJob(QObject* parent = nullptr);
    ~PrintJob() override;

    /// The printer is the job's own. Choosing another while a job runs is refused.
    QPrinter& Printer() { return *m_printer; }
    /// Chooses the system printer of that name; false (keeping the present one) when there is none or a job runs.
    bool SelectPrinter(const QString& name);
    /// Prints to a PDF file instead; an empty name keeps the last one.
    bool SelectPdfFile(const QString& fileName);

    /// The image to print and its own dots per inch; a resolution of 0 stands for the fallback.
    void SetImage(const DataStorage::DataPyramid& image, const DPoint& imageDpi);
    void ClearImage();
    /// What the next job prints. A running job keeps the copy it took when it started.
    tPrintParams params;
    /// Copies of the whole document.
    int pageCopies = 1;

    /// Starts a job. A job still running is cancelled first, and waited for.
    void StartPrint();
    /// Cancels the running job, whose pages are then not handed to the printing system.
    void CancelPrint();
    /// Runs the event loop until no job runs.
    void WaitForPrint();

signals:
    void PrintStarted();
    /// After the printer has been released: true when every page was printed.
    void PrintFinished(bool ok);

protected:
    void DoFillJobData(const void* data) override;
    bool PrepareJobData() override;
    void EvalJob() override;
    /// Computes and sends every page; true when all of them were.
    bool Print(DataStorage::ProgressData* progress);

private slots:
    void SignalFromWorkThread(int kind, const void* data);

private:
    bool PrintPoster(DataStorage::ProgressData* progress, const DSize& printed, const DPoint& origin);
    /// One sheet of a poster: background, its part of the picture, frame, cut lines and label.
    void printPosterSheet(int column, int row, const DSize& printed, const DPoint& origin);
    void drawPosterPart(int column, int row, const DSize& printed, const DPoint& origin);
    void drawPageLabel(const DRect& framedRect, const DRect& cutBound, double gap, const QString& text);
    bool PrintCopies(DataStorage::ProgressData* progress, const DSize& printed, const DPoint& origin);
    void SendCommand(eCommand command);
    /// Reads one tile of a level into pieceImage.
    void ReadPiece(const DataStorage::PyramidLevel& level, const IRect& tile);
    void ExecuteCommand(eCommand command);
    void EnsureContext();
    /// A PDF is painted beside the chosen file, which it replaces only once every page is in it: a cancelled, failed or
    /// killed job leaves the file that was there whole.
    bool BeginPdfFile();
    /// Gives `printed` when no PDF file was begun; else whether the printed file took its name.
    bool CommitPdfFile(bool printed);

    std::unique_ptr<QPrinter> m_printer;
    DataStorage::DataPyramid m_image;
    DPoint m_imageDpi{72, 72};

    // The job's own copies, taken when it starts.
    tPrintParams m_jobParams;
    DataStorage::DataPyramid m_jobImage;
    DPoint m_jobDpi{72, 72};
    bool m_jobPending = false;
    bool m_failed = false;
    std::unique_ptr<Document::FileFormat::ReplacementFile> m_pdfFile;
    QString m_pdfTarget;

    // Written by the work thread only while the GUI thread waits for a command, read by it only then.
    QPainter painter;
    QColor fillColor;
    IRegion fillRegion;
    DRect drawViewport;
    DRect drawWindow;
    QPoint drawPosition;
    QRectF drawClip;
    std::vector<DPoint> cutLineSegments;
    QImage pieceImage;
};

} // namespace Nirax
