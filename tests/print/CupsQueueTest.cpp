// Printing through a private printing server with a queue that writes what it receives to a file.

#include "CupsServer.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Test;

TEST(CupsQueue, AJobThroughAPrivateServerArrivesAsPdf) {
    CupsServer server;
    if (!server.why().isEmpty())
        GTEST_SKIP() << "No private printing server: " << server.why().toStdString();
    PrintJob job;
    ASSERT_TRUE(Nirax::Test::eventually([&] { return job.SelectPrinter(CupsServer::queue); }))
        << "the queue is not listed";
    EXPECT_FALSE(job.SelectPrinter("No such printer"));
    EXPECT_EQ(job.Printer().printerName(), CupsServer::queue);
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::red);
    job.SetImage(pyramidOf(image), {100, 100});
    ASSERT_TRUE(printAndWait(job));
    ASSERT_TRUE(server.receivedDocument()) << server.log().toStdString();
    QFile file(server.output());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    const QImage page = rasterPage(server.output(), 1, 50);
    ASSERT_FALSE(page.isNull());
    const QRect ink = inkBounds(page);
    EXPECT_NEAR(ink.width(), 60, 3);
    EXPECT_NEAR(ink.height(), 45, 3);
}
