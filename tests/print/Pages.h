// Printing to PDF and reading the pages back as pictures.
#pragma once

#include "datastorage/color/QImageBridge.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "print/PrintJob.h"
#include "support/Programs.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

namespace Nirax::Test {

/// Page `page` (from 1) of a PDF at `dpi`, or a null image when it cannot be read.
inline QImage rasterPage(const QString& pdf, int page, int dpi) {
    const QString prefix = scratchPath(QStringLiteral("page"));
    QFile::remove(prefix + ".png");
    runProgram("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                            "-singlefile", "-png", pdf, prefix});
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

inline DataStorage::DataPyramid pyramidOf(const QImage& image) {
    DataStorage::DataPyramid pyramid;
    DataStorage::QImage2DataStorage(pyramid, image);
    return pyramid;
}

/// The bounding box of the pixels that are far from white.
inline QRect inkBounds(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 600)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

/// Runs one job to its end; true when it printed every page.
inline bool printAndWait(PrintJob& job) {
    QSignalSpy finished(&job, &PrintJob::PrintFinished);
    job.StartPrint();
    if (!eventually([&] { return !finished.isEmpty(); }))
        return false;
    return finished.last().at(0).toBool();
}

/// A job printing to a PDF file at a low resolution, so that pages are quick to read back.
struct PdfJob {
    explicit PdfJob(const QString& name, int dpi = 100) : file(scratchPath(name)) {
        QFile::remove(file);
        job.Printer().setOutputFormat(QPrinter::PdfFormat);
        job.Printer().setResolution(dpi);
        job.Printer().setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        job.SelectPdfFile(file);
    }
    QString file;
    PrintJob job;
};

} // namespace Nirax::Test
