#include "ToyFormat.h"
#include "cmm/GammaTable.h"
#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/Orientation.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <csignal>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Nirax;
using namespace Nirax::Test;
using DataStorage::standardChannels;
using eAction = FileFormatManager::eAction;

namespace {

class Registry : public testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(name); }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::System); }

    void put(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray contents(const char* name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool save(const char* name, const PixelPlane& plane, ProgressData* progress = nullptr) const {
        return manager.Save(manager.GetNativeSaveOptions(path(name), plane, {}), progress);
    }

    QTemporaryDir folder;
    FileFormatManager manager{toyFormats()};
    const PixelPlane picture = seededPlane(ToyFormat::rgb, ChannelType::UInt8, {70, 40}, 1);
    PixelPlane loaded;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
};

class Reversing : public QTranslator {
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        QString text = source;
        std::reverse(text.begin(), text.end());
        return text;
    }
};

/// Does the work in a process of its own, which is halted before and after each of its system calls for `inspect`.
/// False where the system allows no tracing.
bool stepThrough(const std::function<void()>& work, const std::function<void()>& inspect) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && std::raise(SIGSTOP) == 0)
            work();
        std::raise(SIGKILL);
    }
    bool traced = false;
    for (int status = 0; waitpid(child, &status, 0) == child && WIFSTOPPED(status); traced = true) {
        inspect();
        const bool crashed = WSTOPSIG(status) != SIGSTOP && WSTOPSIG(status) != SIGTRAP;
        crashed ? kill(child, SIGKILL) : ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    }
    return traced;
}

TEST_F(Registry, ChoosesByExtensionActionAndSize) {
    const auto choice = [&](const char* extension, eAction action, unsigned size, bool strict) {
        const FileFormatBase* format = manager.GetCodec(extension, action, size, strict);
        return QString(format ? format->Extension() : "none");
    };
    EXPECT_EQ(choice("xyz", eAction::Open, 0, false), "cam");
    EXPECT_EQ(choice("xyz", eAction::Open, 0, true), "none");
    EXPECT_EQ(choice("cam", eAction::Save, 1, true), "none");
    EXPECT_EQ(choice("two", eAction::Save, 101, false), "one");
    EXPECT_EQ(choice("two", eAction::Save, 1001, false), "none");
    EXPECT_EQ(manager.SupportedExtensions(eAction::Save), (QStringList{"*.one *.uno", "*.two"}));

    EXPECT_EQ(choice("TWO", eAction::Save, 100, true), "two");
    EXPECT_EQ(manager.SupportedExtensions(eAction::Open), (QStringList{"*.two", "*.one *.uno", "*.cam"}));
    EXPECT_TRUE(manager.IsSupportedExtension("UNO", eAction::Save));
    EXPECT_FALSE(manager.IsSupportedExtension("cam", eAction::Save));
}

TEST_F(Registry, AMisnamedFileOpensInAnyLanguage) {
    Reversing translator;
    QCoreApplication::installTranslator(&translator);
    ASSERT_TRUE(save("a.one", picture));
    QFile::rename(path("a.one"), path("a.two"));
    const QDateTime taken({2013, 5, 7}, {14, 30});
    metaData.rw()->SetValue("/EXIF", "DateTimeOriginal", taken);

    ASSERT_TRUE(manager.LoadPlane(path("a.two"), loaded, metaData));
    EXPECT_EQ(difference(loaded, picture), "");
    EXPECT_EQ(metaData->GetValue("/TMP/FileHints", "OriginalFilename"), path("a.two"));
    EXPECT_EQ(metaData->GetValue("/STD", "CreationDate"), taken);
    EXPECT_EQ(metaData->GetValue("/STD", "DateTime"), QFileInfo(path("a.two")).lastModified());
    EXPECT_TRUE(manager.LoadMetaInfo(path("a.two"), metaData));
}

TEST_F(Registry, AFailureTellsItsOwnReason) {
    put("cut.one", QByteArray("one\0\1\0\1x", 8));
    EXPECT_FALSE(manager.LoadPlane(path("cut.one"), loaded, metaData));
    EXPECT_EQ(manager.LastError(), "Read error!");

    // No format has raw data, and none may answer with the text of its previous failure.
    EXPECT_FALSE(manager.LoadRawData(path("cut.one"), loaded, metaData));
    EXPECT_EQ(manager.LastError(), "Not a picture");
    EXPECT_FALSE(manager.LoadPlane(":/png/Warning.png", loaded, metaData));
    EXPECT_EQ(manager.LastError(), "Not a picture");
    EXPECT_FALSE(manager.LoadPlane(path("missing.one"), loaded, metaData));
    EXPECT_EQ(manager.LastError(), qt_error_string(ENOENT));

    // A file that no format takes, and an empty one, whatever is asked of them.
    put("text.one", "Some words, and no picture.");
    put("empty.one", "");
    for (const auto& [name, reason] : {std::pair{"text.one", "Not a picture"}, {"empty.one", "The file is empty."}}) {
        SCOPED_TRACE(name);
        ImageInfoStruct info;
        QImage thumbnail;
        EXPECT_FALSE(manager.LoadPlane(path(name), loaded, metaData));
        EXPECT_EQ(manager.LastError(), reason);
        EXPECT_FALSE(manager.GetImageInfo(path(name), info));
        EXPECT_EQ(manager.LastError(), reason);
        EXPECT_FALSE(manager.LoadMetaInfo(path(name), metaData));
        EXPECT_EQ(manager.LastError(), reason);
        EXPECT_FALSE(manager.LoadThumbnail(path(name), thumbnail, 16));
        EXPECT_EQ(manager.LastError(), reason);
    }
}

TEST_F(Registry, ASaveTouchesNothingButItsTarget) {
    put("a.one", "old");
    put("precious", "precious");
    QFile::link(path("precious"), path("a.one.tmp"));
    QFile::setPermissions(path("a.one"), QFile::ReadOwner | QFile::WriteOwner);

    ASSERT_TRUE(save("a.one", picture));
    EXPECT_TRUE(contents("a.one").startsWith("one"));
    EXPECT_FALSE(QFile::permissions(path("a.one")).testFlag(QFile::ReadOther));
    EXPECT_EQ(contents("precious"), "precious");
    EXPECT_EQ(files(), (QStringList{"a.one", "a.one.tmp", "precious"}));
}

// A link keeps its place and its name, and what it names gets the new picture, beside which the safe save works.
TEST_F(Registry, ASaveOverALinkWritesTheFileThatItNames) {
    QDir(folder.path()).mkdir("other");
    put("other/old.one", "old");
    const std::pair<const char*, QString> links[] = {{"absolute.one", path("other/old.one")},
                                                     {"relative.one", "other/../other/old.one"},
                                                     {"chain.one", "absolute.one"},
                                                     {"dangling.one", "other/new.one"}};
    for (const auto& [name, target] : links)
        ASSERT_TRUE(QFile::link(target, path(name))) << name;
    for (const auto& [name, target] : links) {
        SCOPED_TRACE(name);
        QFile::remove(path("other/old.one"));
        put("other/old.one", "old");
        ASSERT_TRUE(save(name, picture)) << manager.LastError().toStdString();
        const bool dangling = target.contains("new");
        EXPECT_TRUE(QFileInfo(path(name)).isSymLink());
        EXPECT_TRUE(contents(dangling ? "other/new.one" : "other/old.one").startsWith("one"));
        const QStringList others = dangling ? QStringList{"new.one", "old.one"} : QStringList{"old.one"};
        EXPECT_EQ(QDir(path("other")).entryList(QDir::Files), others);
    }
    EXPECT_EQ(contents("other/old.one"), "old");
    EXPECT_EQ(files(), (QStringList{"absolute.one", "chain.one", "dangling.one", "relative.one"}));

    ASSERT_TRUE(QFile::link("round.one", path("round.one")));
    EXPECT_FALSE(save("round.one", picture));
    EXPECT_EQ(manager.LastError(), qt_error_string(ELOOP));
    EXPECT_TRUE(QFileInfo(path("round.one")).isSymLink());
}

TEST_F(Registry, AFailedSaveLeavesTheOldFile) {
    put("a.one", "old");
    ProgressData stopped;
    stopped.stopFlag = true;
    EXPECT_FALSE(save("a.one", picture, &stopped));
    EXPECT_EQ(manager.LastError(), "Canceled by user");

    EXPECT_FALSE(save("a.one", PixelPlane({Channel::Red, Channel::Black}, ChannelType::UInt8, {4, 4})));
    EXPECT_EQ(manager.LastError(), "Unsupported color space!");

    QDir(folder.path()).mkdir("folder.one");
    EXPECT_FALSE(save("folder.one", picture));
    EXPECT_FALSE(save("missing/a.one", picture));
    EXPECT_EQ(contents("a.one"), "old");
    EXPECT_EQ(files(), QStringList{"a.one"});
}

TEST_F(Registry, AFullDiskFailsTheSave) {
    put("a.one", "old");
    // The small picture stays in the file's buffer until the last flush; the large one fails while it is written.
    for (const int side : {40, 400}) {
        const auto options = manager.GetNativeSaveOptions(
            path("a.one"), PixelPlane(ToyFormat::rgb, ChannelType::UInt8, {side, side}), {});
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{1000, usual.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        const bool saved = manager.Save(options);
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);

        EXPECT_FALSE(saved);
        EXPECT_EQ(manager.LastError(), side == 40 ? qt_error_string(EFBIG) : "Write error!");
        EXPECT_EQ(contents("a.one"), "old");
        EXPECT_EQ(files(), QStringList{"a.one"});
    }
}

// Files change only in system calls, so what a halted process has left on the disk is what a killed one would leave.
TEST_F(Registry, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
    const PixelPlane large = seededPlane(ToyFormat::rgb, ChannelType::UInt8, {400, 200}, 1);
    ASSERT_TRUE(save("whole.one", large));
    put("a.one", "old");

    QStringList states;
    const auto look = [&] {
        const QByteArray found = contents("a.one");
        const char* state = found == "old" ? "old" : found == contents("whole.one") ? "new" : "damaged";
        if (states.isEmpty() || states.last() != state)
            states << state;
    };
    if (!stepThrough([&] { save("a.one", large); }, look))
        GTEST_SKIP() << "Processes cannot be traced here";
    EXPECT_EQ(states.join(' ').toStdString(), "old new");
}

TEST_F(Registry, TransparentPicturesAreSavedWhite) {
    for (const ColorSpace space : {ColorSpace::Gray, ColorSpace::RGB, ColorSpace::CMYK, ColorSpace::Lab}) {
        const PixelPlane clear(standardChannels(space, true), ChannelType::UInt16, {3, 2});
        const auto options = manager.GetNativeSaveOptions(path("a.one"), clear, {});
        EXPECT_EQ(options->lost, (eLostFeatures::Alpha | eLostFeatures::BitDepth)
                                     | (space == ColorSpace::RGB ? eLostFeatures::None : eLostFeatures::ColorSpace));
        ASSERT_TRUE(manager.Save(options));
        EXPECT_EQ(contents("a.one").mid(7), QByteArray(18, '\xFF'));
    }
}

TEST_F(Registry, AProfileIsKeptOrItsColoursAreConverted) {
    const CMM::sCIExyY white{0.3127f, 0.3290f, 1};
    const CMM::sCIExyYTriple swapped{{0.30f, 0.60f, 1}, {0.64f, 0.33f, 1}, {0.15f, 0.06f, 1}};
    const auto* curve =
        DataStorage::DefaultProfile(ColorSpace::RGB)->Tag<CMM::cGammaTable>(CMM::icTagSignature::RedCurve);
    const CMM::cGammaTable curves[] = {*curve, *curve, *curve};
    PixelPlane plane(ToyFormat::rgb, ChannelType::UInt16, {1, 1}, cProfile::CreateRGB(&white, &swapped, curves));
    plane.addChannel(Channel::Red, channelOf<quint16>({1, 1}, {65535}));

    for (const bool kept : {true, false}) {
        const auto options = manager.GetNativeSaveOptions(path("a.two"), plane, {});
        options->SetUsedProfile(kept);
        ASSERT_TRUE(manager.Save(options));
        EXPECT_EQ(bool(options->plane.profile()), kept);
        EXPECT_GT(sampleAt<uchar>(options->plane, kept ? Channel::Red : Channel::Green, 0, 0), 250);
        options->SetUsedProfile(true);
    }
}

TEST(Capabilities, FeaturesAreThoseWorthKeeping) {
    const ToyFormat format("one", "", eBaseCaps::Save);
    PixelPlane plane(ToyFormat::rgb, ChannelType::UInt8, {2, 1}, DataStorage::DefaultProfile(ColorSpace::RGB));
    plane.addChannel(Channel::Alpha, channelOf<uchar>({2, 1}, {255, 255}));
    const std::tuple<const char*, const char*, Caps> cases[] = {
        {"GPS", "GPSLatitude", eBaseCaps::Exif},
        {"STD", "Width", {}},
        {"STD", "Author", eBaseCaps::Exif},
        {"XMP", "XMP", eBaseCaps::Exif},
        {"NIRAX", "GuidelinesHorz", eBaseCaps::NiraxSpecific},
    };
    for (const auto& [section, name, expected] : cases) {
        auto metaData = makeShared<MetaData>();
        metaData.rw()->SetValue(section, name, 1);
        const auto options = format.MakeSaveOptions(plane, metaData, false);
        EXPECT_EQ(options->caps, expected) << section;
        EXPECT_EQ(options->lost, lossOf(eBaseCaps(expected.toInt()))) << section;
    }
}

TEST(Capabilities, FlatteningGoesTowardsTheWhiteOfTheSpace) {
    const std::tuple<Channel, uchar, uchar> cases[] = {
        {Channel::Red, 100, 177}, {Channel::Cyan, 100, 50}, {Channel::A, 128, 128}, {Channel::Mask, 100, 100}};
    for (const auto& [channel, before, after] : cases) {
        PixelPlane plane({Channel::Gray}, ChannelType::UInt8, {2, 1});
        plane.addChannel(channel, channelOf<uchar>({2, 1}, {before, before}));
        plane.addChannel(Channel::Alpha, channelOf<uchar>({2, 1}, {128, 255}));
        FileFormatBase::UniteWithWhite(plane);
        EXPECT_EQ(flat<uchar>(plane, channel), (std::vector{after, before}));
        EXPECT_FALSE(plane.hasChannel(Channel::Alpha));
    }
}

TEST(Capabilities, StandardAndUnfitProfilesAreReplaced) {
    const auto standard = DataStorage::DefaultProfile(ColorSpace::RGB);
    for (SmartPtr<cProfile> profile : {cProfile::Create_sRGB(), cProfile::Create_CMYK()}) {
        FileFormatBase::VerificationProfile(profile, ColorSpace::RGB);
        EXPECT_EQ(profile, standard);
    }
    SmartPtr<cProfile> own = cProfile::Create_sRGB();
    own->SetTag(CMM::icTagSignature::Description, QString("My monitor"));
    FileFormatBase::VerificationProfile(own, ColorSpace::RGB);
    EXPECT_NE(own, standard);
}

TEST(Upright, EveryOrientationCodePlacesEverySample) {
    constexpr int w = 130, h = 70;
    const auto value = [](int x, int y) { return y * w + x; };
    for (unsigned short code = 0; code <= 9; ++code) {
        PixelPlane plane({Channel::Gray}, ChannelType::UInt16, {w, h}, DataStorage::DefaultProfile(ColorSpace::Gray));
        plane.addChannel(Channel::Alpha, channelOf<quint16>({w, h}, value));
        Rotate(plane, code);

        const bool flipColumns = code == 2 || code == 3 || code == 7 || code == 8;
        const bool flipRows = code == 3 || code == 4 || code == 6 || code == 7;
        const auto expected = channelOf<quint16>(swapsSides(code) ? ISize{h, w} : ISize{w, h}, [&](int x, int y) {
            if (swapsSides(code))
                std::swap(x, y);
            return value(flipColumns ? w - 1 - x : x, flipRows ? h - 1 - y : y);
        });
        EXPECT_EQ(difference(*plane.channelReadOnly(Channel::Alpha), expected), "") << code;
        EXPECT_EQ(plane.size(), expected.size());
        EXPECT_TRUE(plane.hasChannel(Channel::Gray) && plane.profile());
    }
}

TEST(Upright, StretchingRefusesAbsurdFactors) {
    PixelPlane plane;
    for (const Channel channel : {Channel::Gray, Channel::Mask})
        plane.addChannel(channel, channelOf<uchar>({3, 4}, std::vector<uchar>(12, 90)));
    for (const float factor : {0.0f, -1.0f, 1e30f, std::nanf(""), INFINITY})
        EXPECT_THROW(AdjustToScale(plane, factor, 1), FileFormatError);
    AdjustToScale(plane, 1.5f, 0.5f);
    EXPECT_EQ(plane.size(), (ISize{5, 2}));
    EXPECT_EQ(flat<uchar>(plane, Channel::Gray), std::vector<uchar>(10, 90));
    EXPECT_EQ(flat<uchar>(plane, Channel::Mask), std::vector<uchar>(10, 0));
}

} // namespace
