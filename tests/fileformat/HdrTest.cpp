#include "FormatFixture.h"
#include "fileformat/hdr/FileFormatHDR.h"
#include "fileformat/hdr/HdrCodecs.h"
#include "fileformat/hdr/Rgbe.h"
#include "fileformat/hdr/ToneMapping.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <numeric>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

using Hdr = FormatTest;

/// With flat scanlines of grey pixels.
QByteArray hdrOf(const char* header, const std::vector<int>& mantissas) {
    QByteArray bytes = QByteArray("#?RADIANCE\n") + header + '\n';
    for (const int mantissa : mantissas)
        bytes.append(3, char(mantissa)).append(char(128));
    return bytes;
}

TEST_F(Hdr, SamplesOpenWithinRange) {
    SKIP_WITHOUT_SAMPLES();
    for (const char* name : {"hdr/image1.hdr", "hdr/rgbr4x4.hdr", "hdr/scale.hdr"}) {
        QImage preview;
        ASSERT_TRUE(load(contentsOf(samplePath(name)), &preview)) << name << error();
        const auto [darkest, lightest] = std::ranges::minmax(flat<float>(loaded, Channel::Red));
        EXPECT_TRUE(darkest >= 0 && darkest < lightest && lightest <= 1) << name;
        EXPECT_FALSE(preview.isNull());
    }
}

TEST_F(Hdr, EveryPairOfAxesGivesTheSamePicture) {
    const std::pair<const char*, std::vector<int>> stored[] = {
        {"\n-Y 2 +X 3", {0, 1, 2, 3, 4, 5}}, {"\n-Y 2 -X 3", {2, 1, 0, 5, 4, 3}}, {"\n+Y 2 -X 3", {5, 4, 3, 2, 1, 0}},
        {"\n+Y 2 +X 3", {3, 4, 5, 0, 1, 2}}, {"\n+X 3 -Y 2", {0, 3, 1, 4, 2, 5}}, {"\n+X 3 +Y 2", {3, 0, 4, 1, 5, 2}},
        {"\n-X 3 +Y 2", {5, 2, 4, 1, 3, 0}}, {"\n-X 3 -Y 2", {2, 5, 1, 4, 0, 3}},
    };
    for (const auto& [axes, mantissas] : stored) {
        ASSERT_TRUE(load(hdrOf(axes, mantissas))) << axes;
        EXPECT_EQ(loaded.size(), ISize(3, 2)) << axes;
        EXPECT_EQ(samples(Channel::Green), (std::vector{0, 51, 102, 153, 204, 255})) << axes;
    }
    for (const char* bad : {"\n-Y 2  +X 3", "\n-Y 2 +X", "\n-Y -2 +X 3", "\n-Y 60000 +X 60000", "\n-Y 3 +X 3"}) {
        EXPECT_FALSE(load(hdrOf(bad, stored[0].second))) << bad;
        EXPECT_EQ(error(), "Read error!");
    }
}

// The facts come from the header and the resolution line alone; loading also wants the first line.
TEST_F(Hdr, FactsComeFromTheHeaderAlone) {
    const std::tuple<QByteArray, std::list<ISize>, bool> files[] = {
        {hdrOf("\n+X 3 -Y 2", {0, 1, 2, 3, 4, 5}), {{3, 2}}, true},
        {"#?RGBE\nXXX\n\n-Y 2 +X 3\n", {{3, 2}}, false},
        {hdrOf("\n-Y 2  +X 3", {0, 1, 2, 3, 4, 5}), {}, false},
    };
    const FileFormatHDR format;
    for (const auto& [bytes, sizes, loads] : files) {
        QBuffer buffer;
        buffer.setData(bytes);
        EXPECT_EQ(format.GetThumbnailSizes(&buffer), sizes) << bytes.left(20).toStdString();
        ImageInfoStruct info;
        const bool known = format.GetImageInfo(&buffer, info);
        EXPECT_EQ(known, !sizes.empty());
        if (known) {
            EXPECT_EQ(std::tuple(info.width, info.height, info.colorSpace), std::tuple(3, 2, ColorSpace::RGB));
        }
        EXPECT_EQ(load(bytes), loads);
    }
    // Without the first line, a header that fails is left to the other formats.
    QBuffer text;
    text.setData("hello\nworld\n");
    EXPECT_TRUE(format.GetThumbnailSizes(&text).empty());
    EXPECT_EQ(format.LastError().toStdString(), "Bad File Format");
}

TEST_F(Hdr, HeaderGivesMetadataAndProfile) {
    ASSERT_TRUE(load(hdrOf("EXPOSURE=2.5\nPRIMARIES=0.6419 0.33 0.29 0.6 0.15 0.06 0.333 0.333\n\n-Y 1 +X 1", {9})));
    EXPECT_EQ(metaData->GetValue("/IFD0", "Exposure"), 2.5);
    EXPECT_FALSE(loaded.profile());
    ASSERT_TRUE(load(hdrOf("PRIMARIES=0.7 0.3 0.29 0.6 0.15 0.06 0.333 0.333\n\n-Y 1 +X 1", {9})));
    EXPECT_TRUE(loaded.profile());
    EXPECT_TRUE(metaData->GetValue("/IFD0", "Primaries").isValid());
    // Every part must be a number, also one after the eighth.
    ASSERT_TRUE(load(hdrOf("PRIMARIES=0.7 0.3 0.29 0.6 0.15 0.06 0.333 0.333 abc\n\n-Y 1 +X 1", {9})));
    EXPECT_FALSE(loaded.profile());
    EXPECT_FALSE(metaData->GetValue("/IFD0", "Primaries").isValid());

    // A value is standard while the whole thousandths by which it differs, in double, lie in -2..2.
    const std::pair<const char*, bool> borders[] = {{"0.64 0.333 0.29 0.6 0.15 0.06 0.333 0.333", true},
                                                    {"0.64 0.33 0.29 0.597 0.15 0.06 0.333 0.333", false},
                                                    {"0.64 0.3329 0.29 0.6 0.15 0.06 0.333 0.333", false},
                                                    {"0.64 0.33 0.29 0.6 0.15 0.06 0.3301 0.3359", false},
                                                    {"0.64 0.33 0.29 0.6 0.15 0.06 0.3301 0.3361", true}};
    for (const auto& [primaries, profiled] : borders) {
        ASSERT_TRUE(load(hdrOf(("PRIMARIES=" + std::string(primaries) + "\n\n-Y 1 +X 1").c_str(), {9})));
        EXPECT_EQ(bool(loaded.profile()), profiled) << primaries;
    }
}

TEST_F(Hdr, ToneMappingCentresTheMiddleAndSparesNearlyUniformPictures) {
    PixelPlane plane(channelOf<float>({3, 1}, {0.05f, 0.4f, 3.0f}), Channel::Gray);
    Correction(plane, {0.1f, 0.4f, 1.0f});
    EXPECT_EQ(difference(plane, PixelPlane(channelOf<float>({3, 1}, {0.0f, 0.5f, 1.0f}), Channel::Gray), 1e-6), "");

    std::vector<int> mantissas(400, 127);
    mantissas[1] = 255;
    ASSERT_TRUE(load(hdrOf("\n-Y 20 +X 20", mantissas)));
    EXPECT_EQ(sampleAt<float>(loaded, Channel::Red, 0, 0), 127.5f / 256);
}

// A reduced read counts a step for each row that it makes, not for each scanline that it passes over.
TEST_F(Hdr, AReducedReadStepsByTheRowsThatItMakes) {
    std::vector<int> mantissas(20 * 20);
    std::iota(mantissas.begin(), mantissas.end(), 0);
    const QByteArray bytes = hdrOf("\n-Y 20 +X 20", mantissas);
    MemoryDevice file(bytes);
    QImage image;
    CountingProgress progress;
    ASSERT_TRUE(manager.LoadThumbnail(&file.buffer, "hdr", image, 2, &progress)) << error();
    EXPECT_EQ(progress.estimate, 3);
    EXPECT_EQ(progress.steps, 3);
}

// A read that fails, or is stopped, leaves every row read before it in the plane as read, and the rest black.
TEST_F(Hdr, AFileCutInsideAScanlineKeepsEveryRowReadBeforeTheCut) {
    struct Case {
        int height, cut, stopAfter;
    };
    for (const auto& [height, cut, stopAfter] : {Case{200, 100, -1}, Case{20, 10, -1}, Case{200, 200, 70}}) {
        SCOPED_TRACE(testing::Message() << height << " rows, cut in " << cut << ", stop after " << stopAfter);
        constexpr int width = 20;
        std::vector<int> mantissas;
        for (int y = 0; y < height; ++y)
            mantissas.insert(mantissas.end(), width, 1 + y);
        QByteArray bytes = hdrOf(("\n-Y " + std::to_string(height) + " +X 20").c_str(), mantissas);
        if (cut < height)
            bytes.chop((height - cut) * width * 4 - 6);
        MemoryDevice file(bytes);
        CountingProgress progress;
        progress.stopAfter = stopAfter;
        PixelPlane plane;
        SmartPtr<cProfile> profile;
        auto data = makeShared<MetaData>();
        ASSERT_FALSE(FileFormatHDR().LoadPlane(&file.buffer, plane, profile, data, nullptr, &progress));
        ASSERT_EQ(plane.size(), ISize(width, height));
        // A stop is seen at the step of the row after the last one counted, which has been read by then.
        const int kept = stopAfter < 0 ? cut : stopAfter + 1;
        EXPECT_EQ(progress.steps, stopAfter < 0 ? cut : stopAfter);
        const std::vector<float> red = flat<float>(plane, Channel::Red);
        for (int y = 0; y < height; ++y) {
            const float expected = y < kept ? (1 + y + 0.5f) / 256 : 0.0f;
            ASSERT_EQ(red[std::size_t(y) * width + width - 1], expected) << "row " << y;
            ASSERT_EQ(red[std::size_t(y) * width], expected) << "row " << y;
        }
    }
}

TEST_F(Hdr, WritesRunsOfClampedPixels) {
    constexpr float infinite = std::numeric_limits<float>::infinity();
    PixelPlane plane(standardChannels(ColorSpace::RGB, false), ChannelType::Float, {4, 1});
    const float pixels[] = {0.75f, 0.25f, 0.1f, infinite, std::nanf(""), -1, 1, 0.5f, 0, 1, 0.5f, 0};
    setData(plane, plane.rect(), pixels, 0, plane.pixelFormat());
    EXPECT_EQ(saved("hdr", plane).split('\n').mid(2),
              (QByteArrayList{"FORMAT=32-bit_rle_rgbe", "", "-Y 1 +X 4",
                              hex("02020004 02bfff827f 023f00823f 01198300 0280ff8281")}));

    ASSERT_TRUE(load(saved("hdr", noise(ColorSpace::Lab, false, ChannelType::UInt16, {300, 5}))));
    EXPECT_FALSE(loaded.channelReadOnly(Channel::Red)->isMonotone()) << "Lab is converted";
}

// The largest channel gets a mantissa from 127 to 255 up to the largest exponent; beyond it, it stays there.
TEST(HdrPixelsTest, TheLargestChannelFillsItsMantissaUpToTheTopExponent) {
    const std::tuple<float, uchar, uchar> cases[] = {
        {0x1p-1f, 127, 128},         {0x1.FEp126f, 254, 255}, {0x1.FFp126f, 255, 255},
        {0x1.FFFFFEp126f, 255, 255}, {0x1p127f, 255, 255},    {std::numeric_limits<float>::max(), 255, 255},
    };
    for (const auto& [top, mantissa, exponent] : cases) {
        const Rgbe pixel = Rgbe::of({0, top, 0});
        EXPECT_EQ(pixel.mantissas, (std::array<uchar, 3>{0, mantissa, 0})) << top;
        EXPECT_EQ(pixel.exponent, exponent) << top;
    }
}

TEST(HdrCodecsTest, LongCodesRoundTripAndOverrunsAreShort) {
    std::vector<uchar> row(4 * 400), back(row.size());
    std::generate(row.begin() + 800, row.end(), std::minstd_rand());
    MemoryReadWrite file(bigEndian);
    Codecs::NewRleCodec codec(&file);
    codec.EncodeRow(row.data(), 1600);
    EXPECT_EQ(file.Bytes().mid(4, 4), hex("ff00 c900"));
    file.Seek(0);
    EXPECT_EQ(codec.DecodeRow(back.data(), 1600), 1600);
    EXPECT_EQ(back, row);
    file.Seek(0);
    EXPECT_EQ(codec.DecodeRow(back.data(), 200), 50);
}

// A run that would pass the end of the row places nothing; one that passes only its component is cut there.
TEST(HdrCodecsTest, ARunPastTheRowEndsItBeforeItsSamples) {
    const std::tuple<const char*, int, std::vector<uchar>> cases[] = {
        {"02020002 820a 8214 851e", 4, {10, 20, 0, 0, 10, 20, 0, 0}},
        {"02020002 820a 8214 841e", 6, {10, 20, 30, 0, 10, 20, 30, 0}},
        {"02020002 830a", 2, {10, 0, 0, 0, 10, 0, 0, 0}},
    };
    for (const auto& [codes, result, samples] : cases) {
        MemoryReadWrite file(bigEndian, hex(codes));
        std::vector<uchar> row(8);
        EXPECT_EQ(Codecs::NewRleCodec(&file).DecodeRow(row.data(), 8), result) << codes;
        EXPECT_EQ(row, samples) << codes;
    }
}

} // namespace
