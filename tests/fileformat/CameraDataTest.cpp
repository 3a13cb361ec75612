// The camera's data of a raw file (maker, model, time, exposure) reaches a saved picture, or its save options say that
// it is lost; never neither, nor both.
#include "FormatFixture.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

/// As the window has it: from the picture, or from the metadata alone where the file keeps no picture.
shared_ptr<MetaData> cameraMetaData(const FileFormatManager& manager, const QString& path) {
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    PixelPlane plane;
    if (manager.LoadPlane(path, plane, metaData))
        return metaData;
    metaData = makeShared<MetaData>();
    return manager.LoadMetaInfo(path, metaData) ? metaData : shared_ptr<MetaData>();
}

TEST(CameraData, ReachesTheSavedFileOrIsNamedAsLost) {
    SKIP_WITHOUT_SAMPLES();
    const FileFormatManager manager{true, false, true, true, false};
    const char* const files[] = {
        "raw/canon-eos-d30.crw",
        "raw/canon-eos-6d-lossy.dng",
        "raw/metadata-only/canon-300d.crw",
        "raw/metadata-only/canon-350d.cr2",
        "raw/metadata-only/canon-350d.dng",
        "raw/metadata-only/canon-powershot-s40.crw",
        "raw/metadata-only/fujifilm-s5pro.raf",
        "raw/metadata-only/iphone-12-pro.dng",
        "raw/metadata-only/panasonic-lx3.rw2",
    };
    const PixelPlane picture = noise(ColorSpace::RGB, false);
    for (const char* name : files) {
        SCOPED_TRACE(name);
        const shared_ptr<MetaData> metaData = cameraMetaData(manager, samplePath(name));
        ASSERT_TRUE(metaData);
        const QString make = metaData->GetValue("/TMP/FILTER_Raw", "Make").toString();
        ASSERT_FALSE(make.isEmpty());
        const bool crw = QString(name).endsWith(".crw");
        for (const char* extension : {"jpg", "tif", "png"}) {
            SCOPED_TRACE(extension);
            QBuffer file;
            file.open(QIODevice::ReadWrite);
            const SaveOptionsPtr options = manager.GetNativeSaveOptions(&file, extension, picture, metaData);
            ASSERT_TRUE(options);
            options->OptionsToLostFeatures(); // as the options panel does
            if (QString(extension) != "png") {
                EXPECT_EQ(options->Offers(eBaseCaps::Exif), !crw) << "The Exif / IPTC box";
            }
            ASSERT_TRUE(manager.Save(options));

            file.seek(0);
            shared_ptr<MetaData> saved = makeShared<MetaData>();
            ASSERT_TRUE(manager.LoadMetaInfo(&file, extension, saved));
            const bool carried = saved->GetValue("/TMP/IFD0", "Make").toString().startsWith(make)
                                 && saved->GetValue("/EXIF", "DateTimeOriginal").toDateTime().isValid()
                                 && saved->GetValue("/EXIF", "ExposureTime").toDouble() > 0;
            EXPECT_NE(carried, options->lost.testFlag(eLostFeatures::Exif));
        }
    }

    // A raw file without a camera's name holds no camera data to lose.
    const shared_ptr<MetaData> anonymous = cameraMetaData(manager, samplePath("raw/pidng-bayer-640x480.dng"));
    ASSERT_TRUE(anonymous);
    const SaveOptionsPtr options = manager.GetNativeSaveOptions("a.jpg", picture, anonymous);
    EXPECT_FALSE(options->lost.testFlag(eLostFeatures::Exif));
}

} // namespace
} // namespace Nirax::Test
