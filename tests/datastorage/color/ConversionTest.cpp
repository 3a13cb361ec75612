#include "../shared/WideGamut.h"
#include "datastorage/color/ConversionKernels.h"
#include "datastorage/color/FormatWords.h"
#include "datastorage/color/ProcessingFactory.h"
#include "datastorage/color/ProfileRegistry.h"

#include <gtest/gtest.h>

#include <random>

using namespace Nirax;
using namespace Nirax::CMM;
using namespace Nirax::DataStorage;
using enum Channel;

namespace {

PixelFormat bytes(std::initializer_list<Channel> channels) {
    return {channels, ChannelType::UInt8};
}

std::vector<unsigned> commonWords() {
    std::vector<unsigned> words;
    for (const ColorSpace space : {ColorSpace::Gray, ColorSpace::RGB, ColorSpace::CMYK, ColorSpace::Lab}) {
        for (const ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float}) {
            for (const bool alpha : {false, true})
                words.push_back(PixelFormat2CMM_PF({standardChannels(space, alpha), type}));
        }
    }
    return words;
}

} // namespace

TEST(FormatWords, DescribeTheLayoutsThatTheEngineKnows) {
    const std::pair<PixelFormat, unsigned> cases[] = {
        {bytes({Red, Green, Blue}), 0x60019},
        {bytes({Blue, Green, Red}), 0x60419},
        {bytes({Red, Green, Blue, Alpha}), 0x60099},
        {bytes({Alpha, Red, Green, Blue}), 0x60899},
        {bytes({Alpha, Blue, Green, Red}), 0x60499},
        {qrgbaFormat(), 0x60C99},
        {bytes({Alpha, Gray}), 0x50889},
        {PixelFormat({L, A, B}, ChannelType::Float), 0x40018},
        {PixelFormat({Cyan, Magenta, Yellow, Black, Alpha}, ChannelType::UInt16), 0x800A2},
    };
    for (const auto& [format, word] : cases) {
        EXPECT_EQ(PixelFormat2CMM_PF(format), word);
        EXPECT_TRUE(CMM_PF2PixelFormat(word) == format) << std::hex << word;
    }
}

TEST(FormatWords, RefuseAllOthers) {
    PixelFormat mixed = bytes({Gray});
    mixed.addChannel(Alpha, ChannelType::UInt16);
    const PixelFormat eightExtras =
        bytes({Gray, Alpha, Mask, Selection, Extra, UserType0, UserType1, UserType2, UserType3});
    for (const PixelFormat& format :
         {bytes({Red, Alpha, Green, Blue}), bytes({Green, Red, Blue}), bytes({Indexed}), bytes({Mask, Gray, Alpha}),
          PixelFormat({Gray}, ChannelType::Double), mixed, eightExtras})
        EXPECT_EQ(PixelFormat2CMM_PF(format), 0u);
    for (const unsigned word : {0x62019u, 0x6001Bu, 0x70019u, 0u})
        EXPECT_EQ(CMM_PF2PixelFormat(word).count(), 0) << std::hex << word;
}

TEST(ConversionKernels, EveryCompiledKernelEqualsTheRunTimeProcessor) {
    constexpr int pixels = 50;
    std::mt19937 random(1);
    std::array<float, pixels * 5> input; // As integer samples, these bytes are noise.
    std::ranges::generate(input, [&] { return std::uniform_real_distribution(-0.1f, 1.1f)(random); });

    int kernels = 0;
    for (const unsigned from : commonWords()) {
        for (const unsigned to : commonWords()) {
            const cXForm::ptr_t xform = ManagerCMM_XForm()->Get(DefaultProfile(CMM_PF2ColorSpace(from)), from,
                                                                DefaultProfile(CMM_PF2ColorSpace(to)), to, {},
                                                                DefaultIntent, DefaultIntent, XForm_NoPrecalc);
            ASSERT_TRUE(xform) << std::hex << from << ' ' << to;
            const auto kernel = MakeCompiledProcessing(xform);
            if (!kernel)
                continue;
            ++kernels;
            alignas(float) std::array<std::uint8_t, sizeof input> compiled{}, plain{};
            kernel->Do(input.data(), compiled.data(), pixels);
            cDefCMMProcessing(xform).Do(input.data(), plain.data(), pixels);
            ASSERT_EQ(compiled, plain) << std::hex << from << ' ' << to;
        }
    }
    EXPECT_EQ(kernels, 320);
}

// Between pictures of three colours the kernels interpolate the precalculated grid themselves.
TEST(ConversionKernels, TheInlinedGridEqualsTheTransformsOwnEvaluation) {
    constexpr int pixels = 4096;
    std::mt19937 random(2);
    std::vector<std::uint8_t> input(pixels * 4 * sizeof(std::uint16_t));
    std::ranges::generate(input, [&] { return std::uint8_t(random()); });
    for (const ChannelType type : {ChannelType::UInt8, ChannelType::UInt16}) {
        for (const bool alpha : {false, true}) {
            const unsigned word = PixelFormat2CMM_PF({standardChannels(ColorSpace::RGB, alpha), type});
            const cXForm::ptr_t xform = ManagerCMM_XForm()->Get(Nirax::Test::wideGamutProfile(), word,
                                                                DefaultProfile(ColorSpace::RGB), word, {});
            ASSERT_TRUE(xform && xform->TetrahedralDeviceLink()) << std::hex << word;
            const auto kernel = MakeCompiledProcessing(xform);
            ASSERT_TRUE(kernel) << std::hex << word;
            std::vector<std::uint8_t> compiled(input.size()), plain(input.size());
            kernel->Do(input.data(), compiled.data(), pixels);
            cDefCMMProcessing(xform).Do(input.data(), plain.data(), pixels);
            EXPECT_EQ(compiled, plain) << std::hex << word;
        }
    }
}

// A picture's float sample comes back as its working word times the float nearest to 1/65535, which for some words
// is an ulp off the quotient that the engine's own conversions give.
TEST(ConversionKernels, FloatSamplesArePackedAsTheWordTimesTheReciprocal) {
    std::vector<float> input;
    std::vector<int> words;
    for (int word = 0; word <= MaxWord; ++word)
        if (float(word) * WordToUnit != float(word) / 65535.0f) {
            words.push_back(word);
            input.insert(input.end(), {0.5f, 0.5f, 0.5f, float(word) / 65535.0f});
        }
    ASSERT_FALSE(words.empty());
    const int pixels = int(words.size());
    const unsigned word = PixelFormat2CMM_PF({standardChannels(ColorSpace::RGB, true), ChannelType::Float});
    const cXForm::ptr_t xform =
        ManagerCMM_XForm()->Get(DefaultProfile(ColorSpace::RGB), word, DefaultProfile(ColorSpace::RGB), word, {});
    ASSERT_TRUE(xform);
    const auto kernel = MakeCompiledProcessing(xform);
    ASSERT_TRUE(kernel);
    std::vector<float> compiled(input.size()), plain(input.size());
    kernel->Do(input.data(), compiled.data(), pixels);
    cDefCMMProcessing(xform).Do(input.data(), plain.data(), pixels);
    for (int i = 0; i < pixels; ++i) {
        const float expected = float(words[std::size_t(i)]) * WordToUnit;
        ASSERT_EQ(plain[std::size_t(4 * i + 3)], expected) << words[std::size_t(i)];
        ASSERT_EQ(compiled[std::size_t(4 * i + 3)], expected) << words[std::size_t(i)];
    }
}

TEST(ConversionKernels, LabSamplesSpanTheirWholeType) {
    using Coding = DataStorage::Detail::sLabCoding;
    for (int value = 0; value < 256; ++value) {
        const std::uint16_t word = Coding::Unpack(std::uint8_t(value), 0);
        EXPECT_EQ(Coding::Pack<std::uint8_t>(word, 0), value);
        EXPECT_EQ(Coding::Pack<std::uint16_t>(word, 0), value * 257);
        EXPECT_EQ(Coding::Unpack(Coding::Pack<float>(word, 0), 0), word);
    }
    EXPECT_EQ(Coding::Pack<std::uint8_t>(0xFFFF, 0), 255);
    EXPECT_EQ(Coding::Pack<float>(0xFFFF, 0), 1.0f);
    EXPECT_EQ(Coding::Unpack(-3.0f, 0), 0);
    EXPECT_EQ(Coding::Unpack(NAN, 0), 0);
}

TEST(ProcessingFactory, TellsNeedlessFromImpossible) {
    const PixelFormat rgb = bytes({Red, Green, Blue});
    const auto sRGB = DefaultProfile(ColorSpace::RGB);
    EXPECT_FALSE(GetProcessingCMM(rgb, sRGB, PixelFormat(rgb.channels(), ChannelType::UInt16), {}));
    EXPECT_FALSE(IsColorConversionNeeded(ColorSpace::RGB, sRGB, ColorSpace::RGB, {}));

    const auto gray = DefaultProfile(ColorSpace::Gray);
    EXPECT_FALSE(GetProcessingCMM(rgb, gray, rgb, {}));
    EXPECT_TRUE(IsColorConversionNeeded(ColorSpace::RGB, gray, ColorSpace::RGB, {}));
    EXPECT_FALSE(GetProcessingCMM(bytes({Alpha}), {}, rgb, {}));
}

TEST(ProcessingFactory, SeveralExtraChannelsKeepThePixelSize) {
    const auto processing =
        GetDirectProcessingCMM(bytes({Gray, Alpha, Mask}), {}, bytes({Red, Green, Blue, Alpha}), {});
    ASSERT_TRUE(processing);
    const std::array<std::uint8_t, 6> in{255, 10, 99, 0, 20, 99};
    std::array<std::uint8_t, 8> out{};
    processing->Do(in.data(), out.data(), 2);
    EXPECT_EQ(out, (std::array<std::uint8_t, 8>{255, 255, 255, 10, 0, 0, 0, 20}));
}
