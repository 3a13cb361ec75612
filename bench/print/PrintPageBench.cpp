// A 24-megapixel result printed on one A4 page to PDF, against the toolkit drawing the same picture scaled onto the
// same page.

#include "datastorage/color/QImageBridge.h"
#include "print/PrintJob.h"
#include "support/Pair.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

using namespace Nirax;

namespace {

QImage photograph() {
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(x / 25, y / 17, (x + y) / 42);
    }
    return image;
}

QString outputFile(const char* name) {
    return QDir::temp().filePath(QString::fromLatin1(name));
}

void preparePrinter(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(file);
}

void printJob(benchmark::State& state) {
    DataStorage::DataPyramid pyramid;
    DataStorage::QImage2DataStorage(pyramid, photograph());
    PrintJob job;
    preparePrinter(job.Printer(), outputFile("print_page_ours.pdf"));
    job.SelectPdfFile(outputFile("print_page_ours.pdf"));
    job.SetImage(pyramid, {300, 300});
    job.params.placement = tPrintParams::mmFit;
    for (auto _ : state) {
        QEventLoop loop;
        bool printed = false;
        QObject::connect(&job, &PrintJob::PrintFinished, &loop, [&](bool ok) {
            printed = ok;
            loop.quit();
        });
        job.StartPrint();
        loop.exec();
        if (!printed)
            state.SkipWithError("the print job failed");
    }
}

void printImage(benchmark::State& state) {
    const QImage image = photograph();
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, outputFile("print_page_yardstick.pdf"));
    for (auto _ : state) {
        QPainter painter(&printer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QSize page = printer.pageRect(QPrinter::DevicePixel).size().toSize();
        const QSize fitted = image.size().scaled(page, Qt::KeepAspectRatio);
        painter.drawImage(
            QRect(QPoint((page.width() - fitted.width()) / 2, (page.height() - fitted.height()) / 2), fitted), image);
    }
}

} // namespace

BENCHMARK_PAIR("print_page", printJob, printImage);
