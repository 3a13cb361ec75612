// What must hold for JPEG, PNG, BMP and Radiance files alike.
#include "FormatFixture.h"
#include "support/CriticalLog.h"
#include "support/Programs.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

/// Takes so many bytes, and of the write that exceeds them only a part.
class FullDisk : public QBuffer {
public:
    explicit FullDisk(qint64 room) : m_room(room) { open(ReadWrite); }

protected:
    qint64 writeData(const char* bytes, qint64 count) override {
        return QBuffer::writeData(bytes, std::min(count, m_room - pos()));
    }

private:
    qint64 m_room;
};

class FlatFormats : public FormatTest, public testing::WithParamInterface<const char*> {
protected:
    QString write(const char* name, const QByteArray& bytes) const {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return file.fileName();
    }

    /// Either outcome will do, but a failure must say why.
    void expectOrderly(const QByteArray& bytes) {
        QImage preview;
        EXPECT_TRUE(load(bytes, &preview) || (!error().empty() && error() != "Unknown exception")) << error();
    }

    QTemporaryDir folder;
    const PixelPlane picture = noise(ColorSpace::RGB, true);
};

INSTANTIATE_TEST_SUITE_P(, FlatFormats, testing::Values("jpg", "png", "bmp", "hdr"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(FlatFormats, OpensUnderAnotherFormatsNameAndTellsOfItself) {
    const QString path = write(GetParam()[0] == 'j' ? "a.png" : "a.jpg", saved(GetParam(), picture));
    EXPECT_TRUE(manager.LoadPlane(path, loaded, metaData)) << error();
    EXPECT_EQ(loaded.size(), picture.size());

    metaData = makeShared<MetaData>();
    EXPECT_TRUE(manager.LoadMetaInfo(path, metaData));
    EXPECT_EQ(metaData->GetValue("/STD", "Height").toInt(), 67);
    EXPECT_EQ(manager.GetThumbnailSizes(path).front(), picture.size());
    QImage thumbnail;
    EXPECT_TRUE(manager.LoadThumbnail(path, thumbnail, 16));
    EXPECT_EQ(thumbnail.width(), 16);
}

TEST_P(FlatFormats, CancellingStopsLoadsAndLeavesTheOldFile) {
    ProgressData progress;
    progress.stopFlag = true;
    const QByteArray old = saved(GetParam(), noise(ColorSpace::Gray, false));
    const QString path = write(QByteArray("old.").append(GetParam()), old);
    EXPECT_FALSE(manager.Save(manager.GetNativeSaveOptions(path, picture, metaData), &progress));
    EXPECT_EQ(error(), "Canceled by user");
    EXPECT_EQ(contentsOf(path), old);
    EXPECT_FALSE(manager.LoadPlane(path, loaded, metaData, nullptr, &progress));
    EXPECT_EQ(error(), "Canceled by user");
}

QString className(const char* extension) {
    const std::map<QString, QString> names{{"jpg", "Jpeg"}, {"png", "PNG"}, {"bmp", "BMP"}, {"hdr", "HDR"}};
    return "FileFormat" + names.at(extension);
}

TEST_P(FlatFormats, LoadsAndSavesThatFailLogTheirReason) {
    const QByteArray bytes = saved(GetParam(), picture);
    ProgressData progress;
    progress.stopFlag = true;
    const CriticalLog log;
    MemoryDevice file(bytes);
    EXPECT_FALSE(manager.LoadPlane(&file.buffer, GetParam(), loaded, metaData, nullptr, &progress));
    EXPECT_EQ(log.take(), QStringList{className(GetParam()) + "::LoadPlane() : exception caught Canceled by user\n"});
    MemoryDevice target;
    EXPECT_FALSE(manager.Save(manager.GetNativeSaveOptions(&target.buffer, GetParam(), picture, metaData), &progress));
    EXPECT_EQ(log.take(), QStringList{className(GetParam()) + "::Save() : exception caught Canceled by user\n"});

    // A space that the format cannot store is told before anything is written.
    if (GetParam() == std::string_view("jpg") || GetParam() == std::string_view("bmp")) {
        MemoryDevice refused;
        const SaveOptionsPtr options = manager.GetNativeSaveOptions(&refused.buffer, GetParam(), picture, metaData);
        options->plane = noise(ColorSpace::Lab, false);
        EXPECT_FALSE(options->format->Save(options, nullptr));
        EXPECT_EQ(options->format->LastError(), "Unsupported color space!");
        EXPECT_EQ(log.take(), QStringList{className(GetParam()) + "::Save() : Unsupported color space\n"});
        EXPECT_EQ(refused.buffer.size(), 0);
    }
}

TEST_P(FlatFormats, AFullDiskFailsTheSave) {
    const qint64 size = saved(GetParam(), picture).size();
    for (const qint64 room : {qint64(10), size / 2, size - 20, size - 1}) {
        FullDisk disk(room);
        EXPECT_FALSE(manager.Save(manager.GetNativeSaveOptions(&disk, GetParam(), picture, metaData))) << room;
        EXPECT_TRUE(manager.LastError().contains("write error", Qt::CaseInsensitive)) << error();
    }
}

TEST_P(FlatFormats, CutAndMutatedFilesEndInOrder) {
    metaData.rw()->SetValue("/IPTC", "City", "Oslo");
    const QByteArray whole = saved(GetParam(), noise(ColorSpace::RGB, true, ChannelType::UInt8, {19, 9}));
    std::minstd_rand random;
    for (int round = 0; round < 300; ++round) {
        expectOrderly(whole.first(1 + qsizetype(random()) % (whole.size() - 1)));
        QByteArray mutated = whole;
        for (const qsizetype reach : {qsizetype(64), whole.size(), whole.size()})
            mutated[qsizetype(random()) % reach] = char(random());
        expectOrderly(mutated);
    }
}

TEST_F(FlatFormats, IndependentCheckersFindNoError) {
    SKIP_WITHOUT_SAMPLES();
    if (QStandardPaths::findExecutable("pngcheck").isEmpty() || QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "pngcheck or exiftool is not installed.";
    ASSERT_TRUE(load(contentsOf(samplePath("jpeg/cameras/Canon_40D.jpg"))));
    metaData.rw()->SetValue("/IPTC", "City", "Oslo");
    const QString png = write("a.png", saved("png", loaded)), jpeg = write("a.jpg", saved("jpg", loaded));
    EXPECT_EQ(runProgram("pngcheck", {"-q", png}).exitCode, 0);

    const ProgramRun checker = runProgram("exiftool", {"-validate", "-error", "-warning", "-a", png, jpeg});
    ASSERT_TRUE(checker.started);
    const QByteArray& report = checker.output;
    EXPECT_EQ(report.count("Validate"), 2);
    EXPECT_FALSE(report.contains("Error")) << report.constData();
}

} // namespace

// Every format that opens the file says when it cannot; a JPEG probe leaves the text of the last failure, and the
// formats that refuse by name alone open nothing.
TEST(FormatProbes, ADeviceThatCannotBeOpenedIsRefused) {
    using FileFormat::ErrorText;
    const FileFormatManager registry(true, true, true, true, true);
    const std::set<std::string_view> judgedByName{"nef", "orf", "arw", "pef"};
    QTemporaryDir folder;
    for (const auto& format : registry.Formats()) {
        const std::string_view name = format->Extension();
        SCOPED_TRACE(name);
        MemoryDevice notAPicture(QByteArray(64, 'x'));
        EXPECT_FALSE(format->CanLoadFile(&notAPicture.buffer));
        const QString before = format->LastError();
        QFile missing(folder.filePath("missing"));
        EXPECT_FALSE(format->CanLoadFile(&missing));
        const QString expected = name == "jpg"                 ? before
                                 : judgedByName.contains(name) ? FileFormat::errorText(ErrorText::BadFileFormat)
                                                               : FileFormat::errorText(ErrorText::CanNotOpenFile);
        EXPECT_EQ(format->LastError().toStdString(), expected.toStdString());
    }
}

// A file of another format is told as such by every reader of metadata, also without a tree to fill; only the Radiance
// format looks at the tree first.
TEST(FormatProbes, AForeignFileIsRefusedByTheMetadataReaderWithoutATree) {
    const FileFormatManager registry(true, true, true, true, true);
    for (const auto& format : registry.Formats()) {
        const std::string_view name = format->Extension();
        SCOPED_TRACE(name);
        format->ClearLastError();
        MemoryDevice notAPicture(QByteArray(64, 'x'));
        shared_ptr<MetaData> none;
        EXPECT_FALSE(format->LoadMetaInfo(&notAPicture.buffer, none));
        const QString expected =
            name == "hdr" ? QString() : FileFormat::errorText(FileFormat::ErrorText::BadFileFormat);
        EXPECT_EQ(format->LastError().toStdString(), expected.toStdString());
    }
}
