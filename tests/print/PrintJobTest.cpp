#include "Pages.h"
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

constexpr int dpi = 100;

QImage solid(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// Red rises to the right and green downwards, so that every part of the picture tells where it came from.
QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / (width - 1), y * 255 / (height - 1), 128));
    return image;
}

/// Gives the job a picture and a grid that take long enough to print for a test to act while the job runs.
void makeLong(PrintJob& job) {
    job.SetImage(pyramidOf(gradient(4000, 3000)), {300, 300});
    job.params.columns = 4;
    job.params.rows = 8;
    job.params.copies = 32;
    job.params.scale = 0.15;
}

} // namespace

TEST(PrintJob, EachPlacementPutsTheImageWhereTheGeometrySays) {
    PdfJob pdf("placement.pdf");
    pdf.job.SetImage(pyramidOf(solid(150, 80, Qt::red)), {100, 100});
    ASSERT_EQ(pdf.job.params.resolution, dpi);
    for (const auto placement : {tPrintParams::mmTopLeft, tPrintParams::mmTop, tPrintParams::mmTopRight,
                                 tPrintParams::mmLeft, tPrintParams::mmCenter, tPrintParams::mmRight,
                                 tPrintParams::mmBottomLeft, tPrintParams::mmBottom, tPrintParams::mmBottomRight}) {
        SCOPED_TRACE(int(placement));
        pdf.job.params.placement = placement;
        ASSERT_TRUE(printAndWait(pdf.job));
        const QImage page = rasterPage(pdf.file, 1, dpi);
        ASSERT_FALSE(page.isNull());
        const tPrintParams& p = pdf.job.params;
        const DRect area = p.pageRect.as<double>();
        const DPoint origin =
            CalculateOffset(p, DRect(area.left / dpi, area.top / dpi, area.right / dpi, area.bottom / dpi),
                            GetTotalPrintGridSize(p, p.imageSize));
        const QRect ink = inkBounds(page);
        EXPECT_NEAR(ink.left(), origin.x * dpi, 2);
        EXPECT_NEAR(ink.top(), origin.y * dpi, 2);
        EXPECT_NEAR(ink.width(), 150, 2);
        EXPECT_NEAR(ink.height(), 80, 2);
    }
    // The far edges are those of the page area, inside the margins.
    EXPECT_NEAR(inkBounds(rasterPage(pdf.file, 1, dpi)).right() + 1, pdf.job.params.pageRect.right, 2);
}

TEST(PrintJob, CopiesFillTheGridRowByRowWithFramesAndLeaveTheRestEmpty) {
    PdfJob pdf("copies.pdf");
    pdf.job.SetImage(pyramidOf(solid(100, 60, Qt::blue)), {100, 100});
    tPrintParams& p = pdf.job.params;
    p.placement = tPrintParams::mmTopLeft;
    p.columns = 3;
    p.rows = 2;
    p.copies = 5;
    p.spacing = 0.3;
    p.frameOn = true;
    p.frameWidth = 0.1;
    p.frameColor = Qt::green;
    ASSERT_TRUE(printAndWait(pdf.job));
    const QImage page = rasterPage(pdf.file, 1, dpi);
    ASSERT_FALSE(page.isNull());
    const double stepX = (1.0 + 0.3 + 0.2) * dpi;
    const double stepY = (0.6 + 0.3 + 0.2) * dpi;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int left = p.pageRect.left + int((i % 3) * stepX);
        const int top = p.pageRect.top + int((i / 3) * stepY);
        const QRgb centre = page.pixel(left + 10 + 50, top + 10 + 30);
        const QRgb frame = page.pixel(left + 5, top + 40);
        if (i < 5) {
            EXPECT_GT(qBlue(centre), 200);
            EXPECT_LT(qRed(centre), 50);
            EXPECT_GT(qGreen(frame), 200);
            EXPECT_LT(qBlue(frame), 50);
        } else {
            EXPECT_EQ(centre, qRgb(255, 255, 255));
            EXPECT_EQ(frame, qRgb(255, 255, 255));
        }
    }
}

TEST(PrintJob, ATwoByTwoPosterWithGlueReassemblesToThePicture) {
    PdfJob pdf("poster.pdf", 50);
    const QImage picture = gradient(400, 600);
    // Unequal resolutions: the rows of each sheet must follow the vertical one.
    pdf.job.SetImage(pyramidOf(picture), {50, 100});
    tPrintParams& p = pdf.job.params;
    p.printKind = tPrintParams::pmPoster;
    p.placement = tPrintParams::mmFit;
    p.posterColumns = 2;
    p.posterRows = 2;
    p.glueOn = true;
    p.cutLines = true;
    p.pageNumbers = true;
    p.pageRect = p.defaultPageRect.adjusted(20, 20, -20, -20);
    ASSERT_TRUE(printAndWait(pdf.job));

    const int res = p.resolution;
    const double scale = GetActualScale(p);
    const DSize printed{scale * p.imageSize.width, scale * p.imageSize.height};
    const DSize step = GetPosterPageSize(p, true);
    const DSize full = GetPosterPageSize(p, false);
    const DRect area(p.pageRect.left / double(res), p.pageRect.top / double(res), p.pageRect.right / double(res),
                     p.pageRect.bottom / double(res));
    const DPoint origin = CalculateOffset(p, area, GetTotalPrintGridSize(p, printed));
    int checked = 0;
    for (int sheet = 0; sheet < 4; ++sheet) {
        SCOPED_TRACE(sheet);
        const int c = sheet % 2;
        const int r = sheet / 2;
        const QImage page = rasterPage(pdf.file, sheet + 1, res);
        ASSERT_FALSE(page.isNull());
        const tPosterPageData data = GetPosterData(p, c, r, full, step, printed, origin, true);
        ASSERT_FALSE(data.imageRect.isEmpty());
        // Sample a grid of points of this sheet's share and find them in the picture.
        for (int j = 1; j < 4; ++j)
            for (int i = 1; i < 4; ++i) {
                const double x = data.imageRect.left + data.imageRect.width() * i / 4;
                const double y = data.imageRect.top + data.imageRect.height() * j / 4;
                const double u = (x - origin.x + c * step.width) / printed.width * picture.width();
                const double v = (y - origin.y + r * step.height) / printed.height * picture.height();
                const QRgb want = picture.pixel(int(u), int(v));
                const QRgb got = page.pixel(int(x * res - p.paperRect.left), int(y * res - p.paperRect.top));
                EXPECT_NEAR(qRed(got), qRed(want), 8) << x << ' ' << y;
                EXPECT_NEAR(qGreen(got), qGreen(want), 8) << x << ' ' << y;
                ++checked;
            }
        // The glue strip of a sheet that is not the last of its row carries nothing of the picture.
        if (c == 0) {
            const int glueX = int((data.partRect.right + 0.05) * res);
            const int midY = int((data.imageRect.top + data.imageRect.height() / 2) * res);
            const QRgb glue = page.pixel(glueX, midY);
            EXPECT_GT(qRed(glue) + qGreen(glue) + qBlue(glue), 700);
        }
        // Labels and cut lines are dark grey and black marks outside the picture.
        int marks = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb pixel = page.pixel(x, y);
                const bool dark = qRed(pixel) < 200 && qAbs(qRed(pixel) - qBlue(pixel)) < 20
                                  && qAbs(qGreen(pixel) - qBlue(pixel)) < 20;
                const bool outside = !QRectF(data.framedRect.left * res, data.framedRect.top * res,
                                             data.framedRect.width() * res, data.framedRect.height() * res)
                                          .adjusted(-1, -1, 1, 1)
                                          .contains(x, y);
                marks += dark && outside;
            }
        EXPECT_GT(marks, 10);
    }
    EXPECT_EQ(checked, 36);
}

TEST(PrintJob, PrintingAgainCancelsTheRunningJobAndACancelledJobLeavesNoFile) {
    PdfJob pdf("twice.pdf", 300);
    makeLong(pdf.job);
    QSignalSpy started(&pdf.job, &PrintJob::PrintStarted);
    QSignalSpy finished(&pdf.job, &PrintJob::PrintFinished);
    pdf.job.StartPrint();
    ASSERT_TRUE(eventually([&] { return !started.isEmpty(); }));
    pdf.job.params.copies = 1;
    pdf.job.params.columns = 1;
    pdf.job.params.rows = 1;
    pdf.job.StartPrint();
    ASSERT_TRUE(eventually([&] { return finished.size() == 2; }));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_TRUE(finished.at(1).at(0).toBool());
    EXPECT_FALSE(rasterPage(pdf.file, 1, 20).isNull());

    QFile::remove(pdf.file);
    pdf.job.params.copies = 32;
    pdf.job.params.columns = 4;
    pdf.job.params.rows = 8;
    pdf.job.StartPrint();
    ASSERT_TRUE(eventually([&] { return started.size() == 3; }));
    // The printer being painted on stays while the job runs.
    EXPECT_FALSE(pdf.job.SelectPdfFile(scratchPath("elsewhere.pdf")));
    pdf.job.CancelPrint();
    ASSERT_TRUE(eventually([&] { return finished.size() == 3; }));
    EXPECT_FALSE(finished.at(2).at(0).toBool());
    EXPECT_EQ(pdf.job.Printer().outputFileName(), pdf.file);
    EXPECT_FALSE(QFile::exists(pdf.file));
}

namespace {

/// Cancels the job when the worker hands over its n-th command or signal.
class CancelAt : public QObject {
public:
    CancelAt(PrintJob& job, int n) : job(job), left(n) { job.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MetaCall && --left == 0)
            job.CancelPrint();
        return false;
    }

private:
    PrintJob& job;
    int left;
};

} // namespace

// A poster sheet, once begun, is finished: a cancel counts at the start of the next sheet. The picture is three
// pieces wide, and the cancel comes with the first of them.
TEST(PrintJob, ACancelDuringAPosterSheetEndsTheJobAtTheNextSheet) {
    for (const int columns : {1, 2}) {
        SCOPED_TRACE(columns);
        PdfJob pdf("sheet.pdf", 50);
        pdf.job.SetImage(pyramidOf(gradient(3 * PrintJob::pieceSide - 100, 400)), {300, 300});
        tPrintParams& p = pdf.job.params;
        p.printKind = tPrintParams::pmPoster;
        p.placement = tPrintParams::mmFit;
        p.posterColumns = columns;
        p.posterRows = 1;
        QSignalSpy finished(&pdf.job, &PrintJob::PrintFinished);
        const CancelAt cancel(pdf.job, 2); // the job's start, then the first piece
        pdf.job.StartPrint();
        ASSERT_TRUE(eventually([&] { return !finished.isEmpty(); }));
        EXPECT_EQ(finished.at(0).at(0).toBool(), columns == 1);
    }
}

TEST(PrintJob, APdfTakesTheChosenNameOnlyOnceEveryPageIsInIt) {
    PdfJob pdf("kept.pdf", 300);
    const QByteArray old = "an earlier file of that name";
    const auto contents = [&] {
        QFile file(pdf.file);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto others = [&] { return QDir(scratchPath("")).entryList({"kept.pdf?*"}, QDir::Files); };
    {
        QFile file(pdf.file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    makeLong(pdf.job);
    QSignalSpy started(&pdf.job, &PrintJob::PrintStarted);
    QSignalSpy finished(&pdf.job, &PrintJob::PrintFinished);
    pdf.job.StartPrint();
    ASSERT_TRUE(eventually([&] { return !started.isEmpty(); }));
    EXPECT_EQ(contents(), old);
    pdf.job.CancelPrint();
    ASSERT_TRUE(eventually([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(contents(), old);
    EXPECT_EQ(others(), QStringList());

    pdf.job.params.copies = 1;
    ASSERT_TRUE(printAndWait(pdf.job));
    EXPECT_TRUE(contents().startsWith("%PDF"));
    EXPECT_FALSE(rasterPage(pdf.file, 1, 20).isNull());
    EXPECT_EQ(others(), QStringList());
}

TEST(PrintJob, AnImageWithoutAResolutionIsTakenAtTheFallback) {
    PrintJob job;
    job.SetImage(pyramidOf(solid(144, 36, Qt::red)), {0, 0.001});
    EXPECT_EQ(job.params.imageSize, (DSize{2, 0.5}));
    job.SetImage(pyramidOf(solid(144, 36, Qt::red)), {288, 72});
    EXPECT_EQ(job.params.imageSize, (DSize{0.5, 0.5}));
}
