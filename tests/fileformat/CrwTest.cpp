// CRW files written by the test writer in each coding and layout, hostile heaps, and the real files of the samples.
#include "fileformat/FormatFixture.h"
#include "fileformat/raw/canon/CanonTables.h"
#include "fileformat/raw/canon/CrwFileStruct.h"
#include "fileformat/raw/canon/FileFormatCrw.h"
#include "fileformat/shared/RawWriter.h"

#include <QBuffer>

namespace Nirax::Test {
namespace {

using namespace DataStorage;

double mean(const PixelPlane& plane, Channel channel) {
    double sum = 0;
    for (int y = 0; y < plane.height(); ++y)
        for (int x = 0; x < plane.width(); ++x)
            sum += sampleAt<double>(plane, channel, x, y);
    return sum / (double(plane.width()) * plane.height());
}

TEST(Crw, RealFilesOfTheSamples) {
    SKIP_WITHOUT_SAMPLES();
    FileFormatManager manager{false, false, true, true, false};
    manager.SetSilentMode(true);
    PixelPlane plane;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    QImage preview;
    ASSERT_TRUE(manager.LoadPlane(samplePath("raw/canon-eos-d30.crw"), plane, metaData, &preview))
        << manager.LastError().toStdString();
    EXPECT_EQ(plane.size(), ISize(2176, 1448));
    EXPECT_EQ(plane.channelType(Channel::Red), ChannelType::UInt16);
    const double red = mean(plane, Channel::Red), green = mean(plane, Channel::Green),
                 blue = mean(plane, Channel::Blue);
    EXPECT_GT(green, 0.05);
    EXPECT_LT(green, 0.95);
    // A tree under lamplight: warm, but no channel lost or swapped (red, green, blue fall in that order).
    EXPECT_GT(red, green);
    EXPECT_GT(green, blue);
    EXPECT_LT(red / blue, 4.0) << red << " " << green << " " << blue;
    if (const QByteArray out = qgetenv("VIRN_CRW_PICTURES"); !out.isEmpty()) {
        QImage image;
        renderThumbnail(image, plane, {}, 2200);
        image.save(QString(out) + "/canon-eos-d30.png");
        preview.save(QString(out) + "/canon-eos-d30-preview.png");
    }

    for (const QFileInfo& file : samplesIn("raw/metadata-only", "*.crw")) {
        SCOPED_TRACE(file.fileName().toStdString());
        shared_ptr<MetaData> meta = makeShared<MetaData>();
        PixelPlane picture;
        if (!manager.LoadPlane(file.absoluteFilePath(), picture, meta)) {
            EXPECT_FALSE(manager.LastError().isEmpty());
        }
        QImage thumbnail;
        manager.LoadThumbnail(file.absoluteFilePath(), thumbnail, 160);
    }
}

} // namespace
} // namespace Nirax::Test
