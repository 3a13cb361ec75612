#include "BatchFolders.h"
#include "datastorage/color/ProfileRegistry.h"
#include "picture/WorkingImage.h"
#include "picture/batch/VirnBatchThread.h"
#include "settings/AppSettings.h"
#include "support/Planes.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using namespace DataStorage;

BatchReport runBatch(const BatchSettings& settings) {
    VirnBatchThread thread;
    thread.settings = settings;
    thread.start();
    thread.wait();
    return thread.report();
}

// An 8-bit RGB picture without profile keeps its channels and stays untagged; any other becomes 8-bit sRGB with an
// opaque Alpha, which it keeps.
TEST(BatchImage, ComesBackAtItsSizeAsRgb) {
    ChannelSet withMask = standardChannels(ColorSpace::RGB, false);
    withMask.add(Channel::Mask);
    for (const auto& [channels, type] : {std::pair{standardChannels(ColorSpace::RGB, false), ChannelType::UInt8},
                                         {withMask, ChannelType::UInt8},
                                         {standardChannels(ColorSpace::RGB, false), ChannelType::UInt16},
                                         {standardChannels(ColorSpace::Gray, false), ChannelType::UInt8},
                                         {standardChannels(ColorSpace::CMYK, false), ChannelType::UInt8}}) {
        VirnBatchThread thread;
        thread.megaPixelLimit = 0.01;
        PixelPlane plane = seededPlane(channels, type, {201, 99}, 1);
        ProgressData progress;
        QString error;
        ASSERT_TRUE(thread.makeImage(plane, progress, error)) << error.toStdString();
        EXPECT_EQ(plane.size(), ISize(201, 99));
        EXPECT_EQ(plane.colorChannelType(), ChannelType::UInt8);
        const bool converted = channels.colorSpace() != ColorSpace::RGB || type != ChannelType::UInt8;
        EXPECT_EQ(plane.channelSet(), converted ? standardChannels(ColorSpace::RGB, true) : channels);
        EXPECT_EQ(plane.profile(), converted ? DefaultProfile(ColorSpace::RGB) : ProfilePtr());
        if (converted) {
            EXPECT_TRUE(plane.channelReadOnly(Channel::Alpha)->isMonotone());
        }
        EXPECT_EQ(progress.progressBarDone(), 100);
    }
}

/// Where the bar stands after each count.
class BarMarks : public ProgressData {
public:
    BarMarks() { setBarRange(0, 120'000); }

    void addStep(int count) override {
        ProgressData::addStep(count);
        marks.push_back(progressBarDone());
    }

    std::vector<int> marks;
};

// Shrinking and enlarging take a twelfth of the bar each as soon as the picture exceeds the limit, also where the
// reduced size rounds back to its own; the effect then runs from the end of the first twelfth to the start of the last.
TEST(BatchImage, ResamplingHasItsShareOfTheBarAboveTheLimit) {
    const ISize size(201, 99);
    const double megaPixels = size.area() / double(1 << 20);
    for (const double limit : {megaPixels, megaPixels * 0.996}) {
        ASSERT_EQ(workingSize(size, limit), size);
        VirnBatchThread thread;
        thread.megaPixelLimit = limit;
        PixelPlane plane = seededPlane(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, size, 1);
        BarMarks progress;
        QString error;
        ASSERT_TRUE(thread.makeImage(plane, progress, error)) << error.toStdString();
        ASSERT_GT(progress.marks.size(), 3u);
        const bool reduced = limit < megaPixels;
        EXPECT_EQ(progress.marks.front() == 10'000, reduced) << limit;
        EXPECT_EQ(progress.marks.end()[-2] == 110'000, reduced) << limit;
        EXPECT_EQ(progress.progressBarDone(), 120'000);
    }
}

TEST(Batch, NeverOverwritesASourceOrItsOwnResults) {
    const Folders folders;
    for (const char* name : {"in/a.bmp", "in/a.png", "in/a-virn.png", "in/B.PNG"})
        writeFile(testPicture({40, 30}), name);
    const QByteArray original = folders.bytesOf("in/a.png");
    const QString alias = scratchPath("out/alias");
    ASSERT_TRUE(QFile::link(folders.in.path(), alias));

    EXPECT_EQ(runBatch({{folders.in.path(), alias}, alias, "png", true}).written, 4);
    EXPECT_EQ(folders.in.entryList({"*virn*"}, QDir::Files, QDir::Name),
              QStringList({"B-virn.png", "a-virn-2.png", "a-virn-3.png", "a-virn-virn.png", "a-virn.png"}));
    for (const char* name : {"in/a.png", "in/a-virn.png", "in/B.PNG"})
        EXPECT_EQ(folders.bytesOf(name), original) << name;
}

TEST(Batch, FramesEachPictureAndSkipsThoseThatItCannot) {
    const Folders folders;
    for (const char* name : {"in/a.png", "in/b.png"})
        writeFile(testPicture({100, 80}), name);
    const auto run = [&](const QString& texture) {
        VirnBatchThread thread;
        thread.settings = folders.settings();
        thread.postOption.frame.isApply = true;
        thread.postOption.frame.classic.texture = texture;
        thread.start();
        thread.wait();
        return thread.report();
    };
    EXPECT_EQ(run("zipframe://1-Classic/gone.png").skipped.size(), 2);
    EXPECT_EQ(folders.results(), QStringList());

    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(Qt::green);
    EXPECT_EQ(run("osfile://" + writeFile(green, "green.png")).written, 2);
    EXPECT_EQ(QImage(folders.out.filePath("b.png")).pixel(50, 3), qRgb(0, 255, 0));
}

TEST(Batch, SkipsWhatCannotBeSavedAndEndsAtWhatCannotBeRendered) {
    const Folders folders;
    for (const char* name : {"in/a.png", "in/b.png", "in/d.png"})
        writeFile(testPicture({40, 30}), name);
    const QString tiny = writeFile(testPicture({40, 9}), "in/c.png");
    folders.out.mkpath("a.png/occupied");
    BatchSettings settings = folders.settings();
    settings.replaceExisting = true;

    const BatchReport report = runBatch(settings);
    EXPECT_EQ(folders.results(), QStringList{"b.png"});
    ASSERT_EQ(report.skipped.size(), 1);
    EXPECT_TRUE(report.skipped[0].reason.contains("cannot be saved"));
    ASSERT_TRUE(report.fatal);
    EXPECT_EQ(report.fatal->path, tiny);
    EXPECT_TRUE(report.fatal->reason.contains("10"));

    settings.targetFolder = tiny;
    EXPECT_EQ(runBatch(settings).fatal.value().path, tiny);
}

TEST(Batch, NamesWhatItWroteFromAPictureReadOnlyInPart) {
    const Folders folders;
    writeFile(testPicture({60, 40}), "in/whole.png");
    writeFile(testPicture({200, 160}), "in/cut.jpg");
    const QByteArray jpeg = folders.bytesOf("in/cut.jpg");
    folders.add("in/cut.jpg", jpeg.left(jpeg.size() / 2));

    const BatchReport report = runBatch(folders.settings());
    EXPECT_EQ(report.written, 2);
    EXPECT_TRUE(report.skipped.isEmpty());
    ASSERT_EQ(report.warnings.size(), 1);
    EXPECT_EQ(report.warnings[0].path, folders.out.filePath("cut.png"));
    EXPECT_FALSE(report.warnings[0].reason.isEmpty());
}

TEST(Batch, RunsWithoutAnyWindow) {
    const Folders folders;
    for (const char* name : {"in/a.png", "in/b.bmp"})
        writeFile(testPicture({60, 40}), name);
    const BatchReport report = runBatch(folders.settings());
    EXPECT_EQ(std::tuple(report.pictures, report.written, report.skipped.size()), std::tuple(2, 2, 0));
    EXPECT_EQ(folders.results(), QStringList({"a.png", "b.png"}));
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// The user's save options belong to the program's own application object, and these tests run under a plain one.
TEST(Batch, NeitherReadsNorStoresTheUsersSaveOptionsUnderAnotherApplication) {
    const Folders folders;
    writeFile(testPicture({40, 30}), "in/a.png");
    applicationSettings().setValue("FileOptions/PNG/Interlaced", true);

    EXPECT_EQ(runBatch(folders.settings()).written, 1);
    EXPECT_EQ(folders.bytesOf("out/a.png").at(28), 0) << "not interlaced, as by default";
    QSettings stored = applicationSettings();
    EXPECT_TRUE(stored.value("FileOptions/PNG/Interlaced").toBool());
    EXPECT_FALSE(stored.contains("FileOptions/PNG/Compression"));
    stored.remove("FileOptions");
}

} // namespace
} // namespace Nirax::Test
