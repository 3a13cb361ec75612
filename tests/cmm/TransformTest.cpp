#include "Fixtures.h"
#include "cmm/BlackPoint.h"
#include "cmm/PixelAdapters.h"
#include "support/Sandbox.h"

#include <QColor>
#include <QColorSpace>
#include <QColorTransform>
#include <QDir>
#include <QRgba64>

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

namespace Nirax::CMM::Test {
namespace {

constexpr WorkingPixel White{MaxWord, MaxWord, MaxWord};

template <class Visit>
void forRgbLattice(int low, int high, int step, Visit visit) {
    for (int red = low; red <= high; red += step)
        for (int green = low; green <= high; green += step)
            for (int blue = low; blue <= high; blue += step)
                visit(rgb8(red, green, blue));
}

TEST(Transform, SrgbGivesThePublishedLabValues) {
    const std::pair<WorkingPixel, sCIELab> cases[] = {{rgb8(255, 0, 0), {54.29f, 80.80f, 69.89f}},
                                                      {rgb8(0, 0, 255), {29.57f, 68.29f, -112.03f}},
                                                      {rgb8(255, 255, 255), {100, 0, 0}},
                                                      {rgb8(128, 128, 128), {53.59f, 0, 0}},
                                                      {rgb8(0, 0, 0), {0, 0, 0}}};
    for (const XFormFlags flags : {XFormFlags(XForm_NoPrecalc), XFormFlags()}) {
        const cXForm xform = transform(cProfile::Create_sRGB(), labProfile(), Perceptual, flags);
        for (const auto& [rgb, lab] : cases)
            EXPECT_LT(labOf(convert(xform, rgb)).DeltaE(lab), 0.15) << lab.L;
    }
}

TEST(Transform, GraySurvivesTheTripThroughLabAndThroughRgb) {
    for (const auto& other : {labProfile(), cProfile::Create_sRGB()}) {
        const cXForm there = transform(grayProfile(), other), back = transform(other, grayProfile());
        for (int gray = 0; gray < 256; ++gray)
            EXPECT_NEAR(WordToByte(convert(back, convert(there, rgb8(gray, 0, 0)))[0]), gray, 1);
    }
    const cXForm precalculated = transform(cProfile::Create_sRGB(), grayProfile(), Perceptual, {});
    EXPECT_EQ(precalculated.DeviceLink().Flags(), LUT_CLUT);
    EXPECT_NEAR(WordToByte(convert(precalculated, rgb8(128, 128, 128))[0]), 118, 1);
}

TEST(Transform, AgreesWithQtOnItsWideGamutProfiles) {
    const auto srgb = cProfile::Create_sRGB();
    const QColorSpace ours = QColorSpace::fromIccProfile(saved(*srgb));
    ASSERT_TRUE(ours.isValid());
    for (const QColorSpace space : {QColorSpace::AdobeRgb, QColorSpace::DisplayP3, QColorSpace::ProPhotoRgb}) {
        const auto wide = loaded(space.iccProfile());
        ASSERT_TRUE(wide);
        const cXForm exact = transform(srgb, wide), precalculated = transform(srgb, wide, Perceptual, {});
        const QColorTransform qt = ours.transformationToColorSpace(space);
        forRgbLattice(30, 255, 25, [&](const WorkingPixel& in) {
            const QRgba64 expected = qt.map(qRgba64(in[0], in[1], in[2], MaxWord));
            EXPECT_LT(distance8(convert(exact, in), {expected.red(), expected.green(), expected.blue()}), 1);
            EXPECT_LT(distance8(convert(precalculated, in), convert(exact, in)), 1);
        });
    }
}

TEST(Transform, PrecalculationKeepsTheShadowsOfLinearLight) {
    const auto linear = loaded(QColorSpace(QColorSpace::SRgbLinear).iccProfile()), srgb = cProfile::Create_sRGB();
    const cXForm exact = transform(linear, srgb), precalculated = transform(linear, srgb, Perceptual, {});
    for (std::uint16_t gray = 0; gray < 4000; gray += 20)
        EXPECT_LT(distance8(convert(precalculated, {gray, gray, gray}), convert(exact, {gray, gray, gray})), 1) << gray;
    EXPECT_LT(distance8(convert(precalculated, White), White), 0.1);
}

TEST(Transform, SampleProfilesLoadAndConvert) {
    SKIP_WITHOUT_SAMPLES();
    const auto srgb = cProfile::Create_sRGB();
    for (const QFileInfo& file : QDir(Nirax::Test::samplePath("icc")).entryInfoList(QDir::Files)) {
        SCOPED_TRACE(file.fileName().toStdString());
        const auto profile = makeSmart<cProfile>();
        ASSERT_TRUE(profile->Load(file.filePath()));
        const cXForm xform = transform(profile, srgb, Perceptual, {});
        const bool inks = profile->ColorSpace() == Space::CMYK;
        EXPECT_EQ(convert(xform, inks ? WorkingPixel{} : White), White);
        const WorkingPixel red = convert(xform, inks ? WorkingPixel{0, MaxWord, MaxWord} : rgb8(219, 0, 0));
        EXPECT_LT(distance8(red, inks ? rgb8(237, 28, 36) : rgb8(255, 0, 0)), inks ? 12 : 3);
        EXPECT_EQ(saved(*loaded(saved(*profile))), saved(*profile));
    }
}

TEST(Transform, WhiteIsPinnedUnlessAbsolute) {
    const auto srgb = cProfile::Create_sRGB(), cmyk = cProfile::Create_CMYK();
    EXPECT_EQ(convert(transform(srgb, cmyk, RelativeColorimetric, {}), White), WorkingPixel{});
    EXPECT_NE(convert(transform(srgb, cmyk, RelativeColorimetric, XForm_NoWhiteFix), White), WorkingPixel{});
    EXPECT_LT(labOf(convert(transform(cmyk, labProfile(), AbsoluteColorimetric), {})).DeltaE({95, 0, -2}), 0.1);
}

TEST(Transform, BlackPointCompensationMapsBlackToBlack) {
    const auto cmyk = cProfile::Create_CMYK(), lab = labProfile();
    sCIEXYZ black;
    ASSERT_TRUE(DetectBlackPoint(black, *cmyk, RelativeColorimetric, true, lab.get()));
    const WorkingPixel inks = convert(transform(cProfile::Create_sRGB(), cmyk), {});
    const float printed = labOf(convert(transform(cmyk, lab, RelativeColorimetric), inks)).L;
    EXPECT_NEAR(sCIELab().Set(black).L, printed, 0.1);
    EXPECT_GT(printed, 5);
    const XFormFlags flags = XForm_NoPrecalc | XForm_BlackPointCompensation;
    EXPECT_LT(labOf(convert(transform(cmyk, lab, RelativeColorimetric, flags), inks)).L, 0.2);

    // A version 4 table has a black of its own, which the perceptual intent removes unasked.
    cProfile version4(*cmyk);
    version4.SetFormatVersion(ProfileVersion4);
    ASSERT_TRUE(DetectBlackPoint(black, version4, Perceptual, true, lab.get()));
    EXPECT_FLOAT_EQ(black.Y, 0.0034731f);
    const WorkingPixel dark{0, 0, 0, MaxWord};
    EXPECT_LT(labOf(convert(transform(makeSmart<cProfile>(version4), lab), dark)).L + 1,
              labOf(convert(transform(cmyk, lab), dark)).L);

    Log log;
    version4.SetTag(icTagSignature::B2A0, cLUT(2, 3, 3, false));
    EXPECT_FALSE(DetectBlackPoint(black, version4, RelativeColorimetric, true, lab.get()));
    EXPECT_EQ(black, sCIEXYZ{});
}

TEST(Transform, UnsuitableProfilesLeaveItInvalid) {
    const auto srgb = cProfile::Create_sRGB(), empty = cProfile::CreateRGB(nullptr, nullptr, nullptr);
    const auto mismatched = makeSmart<cProfile>(*srgb);
    mismatched->SetTag(icTagSignature::A2B0, cLUT(2, 4, 3, false));
    mismatched->SetTag(icTagSignature::B2A0, cLUT(2, 3, 16, false));
    const auto duotone = makeSmart<cProfile>();
    duotone->SetColorSpace(Space(Signature("2CLR")));
    duotone->SetTag(icTagSignature::A2B0, cLUT(0, 2, 3, false));

    Log log;
    const auto complaint = [&](const cXForm& xform) { return xform.IsValid() ? "valid" : log.take(); };
    EXPECT_EQ(complaint(transform(mismatched, srgb)), "Profile is unsuitable for input");
    EXPECT_EQ(complaint(transform(srgb, mismatched)), "Profile is unsuitable for output");
    EXPECT_EQ(complaint(transform(mismatched, mismatched, Saturation, XForm_MatrixInput | XForm_MatrixOutput)),
              "valid");
    EXPECT_EQ(complaint(transform(empty, srgb)), "Unable to smelt shaper-matrix, required tags missing");
    EXPECT_EQ(complaint(transform(duotone, srgb, Perceptual, {})), "Cannot precalculate 2->3 channels transform!\n");
    EXPECT_EQ(complaint(cXForm(srgb.get(), FormatCMYK16, srgb.get(), 0, Perceptual)),
              "Input profile is operating on wrong colorspace\n");
}

TEST(Transform, ProofingShowsAndFlagsWhatThePressMisses) {
    const auto srgb = cProfile::Create_sRGB(), cmyk = cProfile::Create_CMYK();
    const WorkingPixel green = rgb8(0, 255, 0), skin = rgb8(200, 150, 130);
    const WorkingPixel printed = convert(transform(cmyk, srgb, RelativeColorimetric),
                                         convert(transform(srgb, cmyk, RelativeColorimetric), green));
    for (const XFormFlags flags : {XFormFlags(XForm_NoPrecalc), XFormFlags()}) {
        const cXForm proof = transform(srgb, srgb, RelativeColorimetric, flags | XForm_SoftProofing, cmyk);
        EXPECT_LT(distance8(convert(proof, green), printed), 4);
        EXPECT_LT(distance8(convert(proof, skin), skin), 2);

        const cXForm check = transform(srgb, srgb, RelativeColorimetric, flags | XForm_GamutCheck, cmyk);
        EXPECT_EQ(convert(check, green), (WorkingPixel{0x8FFF, 0x8FFF, 0x8FFF}));
        EXPECT_LT(distance8(convert(check, skin), skin), 1);

        // A press of another channel count is proofed in its own channels: a grey one shows colours without colour.
        const cXForm grayPress = transform(srgb, srgb, RelativeColorimetric, flags | XForm_SoftProofing, grayProfile());
        const WorkingPixel shown = convert(grayPress, skin);
        EXPECT_GT(distance8(shown, skin), 10);
        EXPECT_NEAR(shown[0], shown[2], 3 * 257);
    }
    QColor alarm;
    cXForm::GetAlarmCodes(alarm);
    EXPECT_EQ(alarm, QColor(143, 143, 143));

    Log log;
    const cXForm unproofed = transform(srgb, srgb, Perceptual, XForm_SoftProofing, cProfile::CreateNULL());
    EXPECT_LT(distance8(convert(unproofed, green), green), 1);
    EXPECT_NE(log.take().find("has not previewing capabilities"), std::string::npos);
}

TEST(Transform, BlackInkCanBePreserved) {
    const auto cmyk = cProfile::Create_CMYK();
    const cXForm toLab = transform(cmyk, labProfile(), RelativeColorimetric);
    const WorkingPixel text{0, 0, 0, 0xC000}, mixed{0x4000, 0x8000, 0x2000, 0x8000};
    const WorkingPixel plain = convert(transform(cmyk, cmyk, RelativeColorimetric), mixed);
    EXPECT_GT(distance8(plain, mixed), 20);

    for (const auto strategy : {cXForm::PreserveBlackChannel, cXForm::PreserveBlackOnly}) {
        cXForm::SetCMYKPreservationStrategy(strategy);
        const cXForm xform = transform(cmyk, cmyk, RelativeColorimetric, XForm_PreserveBlack);
        EXPECT_LT(distance8(convert(xform, text), text), 0.5);
        const WorkingPixel result = convert(xform, mixed);
        EXPECT_LT(distance8(result, strategy == cXForm::PreserveBlackOnly ? plain : mixed), 1);
        EXPECT_LT(labOf(convert(toLab, result)).DeltaE(labOf(convert(toLab, mixed))), 1.5);
    }
}

TEST(Transform, DeviceLinksRepeatTheirTransform) {
    const auto srgb = cProfile::Create_sRGB(), cmyk = cProfile::Create_CMYK();
    const auto run = [](const cProfile::ptr_t& link, const WorkingPixel& in) {
        return convert(cXForm(link.get(), FormatDevice16(ChannelsOf(link->ColorSpace())), nullptr,
                              FormatDevice16(ChannelsOf(link->PCS())), Perceptual),
                       in);
    };
    const cXForm xform = transform(srgb, cmyk);
    const WorkingPixel color = rgb8(180, 120, 90);
    EXPECT_LT(distance8(run(loaded(saved(*cProfile::CreateDeviceLink(*srgb, cmyk.get(), xform, 0))), color),
                        convert(xform, color)),
              1);

    const auto printer =
        cProfile::CreateDeviceLink(*labProfile(), cmyk.get(), transform(labProfile(), cmyk), XForm_GuessDeviceClass);
    EXPECT_EQ(printer->DeviceClass(), icProfileClassSignature::Output);
    EXPECT_LT(distance8(convert(transform(srgb, printer), color), convert(xform, color)), 2);
    EXPECT_FALSE(cProfile::CreateDeviceLink(*srgb, nullptr, cXForm(), 0));

    const auto limiter = cProfile::CreateInkLimitingDeviceLink(Space::CMYK, 300);
    EXPECT_EQ(run(limiter, {MaxWord, MaxWord, MaxWord, MaxWord}), (WorkingPixel{43690, 43690, 43690, MaxWord}));
    // The cap applies where the total is above the limit, and no total is above a limit that is not a number.
    const auto unlimited = cProfile::CreateInkLimitingDeviceLink(Space::CMYK, NAN);
    EXPECT_EQ(run(unlimited, {MaxWord, MaxWord, MaxWord, MaxWord}), (WorkingPixel{MaxWord, MaxWord, MaxWord, MaxWord}));
    const cGammaTable square = gammaCurve(2);
    EXPECT_NEAR(run(cProfile::CreateLinearizationDeviceLink(Space::Gray, &square), {0x8000})[0], 0x4000, 1);
}

TEST(Transform, AbstractAndNullProfilesServeAsOutput) {
    const auto brighter = cProfile::CreateAbstractBCHSW(10, 1, 180, 0, 5000, 5000);
    WorkingPixel color{};
    sCIELab{50, 20, -10}.ToFixed(color.data());
    EXPECT_LT(labOf(convert(transform(labProfile(), brighter), color)).DeltaE({60, -20, 10}), 0.1);
    EXPECT_EQ(convert(transform(labProfile(), cProfile::CreateNULL()), color), WorkingPixel{});

    // Temperatures outside the daylight locus are refused, which matters only where the two whites differ.
    Log log;
    const auto unknownButEqual = cProfile::CreateAbstractBCHSW(10, 1, 180, 0, 0, 0);
    ASSERT_TRUE(unknownButEqual);
    EXPECT_LT(labOf(convert(transform(labProfile(), unknownButEqual), color)).DeltaE({60, -20, 10}), 0.1);
    EXPECT_FALSE(cProfile::CreateAbstractBCHSW(10, 1, 180, 0, 0, 5000));
}

// Without a perceptual table from the connection space, an abstract profile is entered through its A2B0, also where it
// has the table of another intent.
TEST(Transform, AnAbstractOutputWithoutB2A0IsEnteredThroughA2B0) {
    WorkingPixel color{};
    sCIELab{50, 20, -10}.ToFixed(color.data());
    const sCIELab brighter{60, -20, 10};
    const struct {
        icTagSignature other;
        icRenderingIntent intent;
    } cases[] = {
        {icTagSignature::B2A1, RelativeColorimetric},
        {icTagSignature::B2A2, Saturation},
        {icTagSignature::B2A1, AbsoluteColorimetric},
        {icTagSignature::B2A2, Perceptual},
    };
    for (const auto& test : cases) {
        const auto abstract = cProfile::CreateAbstractBCHSW(10, 1, 180, 0, 5000, 5000);
        abstract->SetTag(test.other, cLUT(0, 3, 3, false)); // leaves colours as they are
        for (const XFormFlags flags : {XFormFlags(XForm_NoPrecalc), XFormFlags()})
            EXPECT_LT(labOf(convert(transform(labProfile(), abstract, test.intent, flags), color)).DeltaE(brighter),
                      0.1)
                << int(test.other) << ' ' << int(test.intent);
    }
}

TEST(BuiltInCmyk, SeparatesAndPrintsFaithfully) {
    const auto cmyk = cProfile::Create_CMYK(), srgb = cProfile::Create_sRGB(), lab = labProfile();
    ASSERT_TRUE(cmyk);
    EXPECT_EQ(cmyk->DisplayName(), "CMYK virtual profile");
    const cXForm separate = transform(srgb, cmyk), print = transform(cmyk, lab), original = transform(srgb, lab);
    const auto error = [&](const WorkingPixel& rgb) {
        return labOf(convert(print, convert(separate, rgb))).DeltaE(labOf(convert(original, rgb)));
    };
    forRgbLattice(100, 160, 15, [&](const WorkingPixel& rgb) { EXPECT_LT(error(rgb), 2.5); });

    int black = MaxWord;
    for (int gray = 0; gray < 256; ++gray) {
        EXPECT_LT(error(rgb8(gray, gray, gray)), 1.5) << gray;
        const WorkingPixel inks = convert(separate, rgb8(gray, gray, gray));
        EXPECT_LE(inks[3], black + 16) << gray;
        EXPECT_LE(inks[0] + inks[1] + inks[2] + inks[3], 3.201 * MaxWord);
        black = inks[3];
    }
}

TEST(PixelAdapters, LayoutsAndSampleTypesReachTheSameWorkingPixel) {
    using enum eSampleCode;
    const std::pair<unsigned, std::array<std::uint8_t, 4>> orders[] = {{0, {1, 2, 3, 4}},
                                                                       {cColorFormat::SwapFirstBit, {4, 1, 2, 3}},
                                                                       {cColorFormat::ReverseBit, {4, 3, 2, 1}},
                                                                       {cColorFormat::OrderBits, {3, 2, 1, 4}}};
    for (const auto& [order, stored] : orders) {
        const Detail::sInputConv converter(cColorFormat(eColorSpace::RGB, 3, UInt8, 1, order).Word());
        WorkingPixel working{};
        EXPECT_EQ(converter.Unpack(stored.data(), working.data()), stored.data() + 4);
        EXPECT_EQ(working, (WorkingPixel{257, 514, 771, 1028}));
        std::array<std::uint8_t, 4> packed{};
        converter.Pack(working.data(), packed.data());
        EXPECT_EQ(packed, stored);
    }

    // A float sample is the word divided by 65535, to the last bit.
    for (int word = 0; word <= MaxWord; ++word)
        ASSERT_EQ(sPlainCoding::Pack<float>(std::uint16_t(word)), float(word) / 65535.0f) << word;

    WorkingPixel working{};
    const float lab[] = {50, 10, -20, 120, -200, NAN};
    const Detail::sInputConv labConverter(FormatLabFloat);
    labConverter.Unpack(labConverter.Unpack(lab, working.data()), working.data() + 3);
    EXPECT_EQ(working, (WorkingPixel{32640, 35328, 27648, 65280, 0, 0}));

    // The alpha of a grey pixel travels, and an extra that the input lacks is opaque.
    const auto gray = grayProfile();
    const cXForm xform(gray.get(), cColorFormat(eColorSpace::Gray, 1, UInt8, 1).Word(), gray.get(),
                       cColorFormat(eColorSpace::Gray, 1, UInt8, 2).Word(), Perceptual, XForm_NoPrecalc);
    const std::uint8_t in[] = {100, 7, 200, 9};
    std::array<std::uint8_t, 6> out{};
    cInternalProcessing(xform).Do(in, out.data(), 2);
    EXPECT_EQ(out, (std::array<std::uint8_t, 6>{100, 7, 255, 200, 9, 255}));
}

/// (v + offset) · numerator / denominator rounded half up, in whole numbers: v is m / 2^k. A float too small for 2^100
/// counts as 0.
long exactlyRounded(float v, long offset, long numerator, long denominator) {
    int exponent = 0;
    const float mantissa = std::frexp(v, &exponent);
    const int k = 24 - exponent;
    const bool tiny = v == 0 || k > 100;
    const __int128 m = tiny ? 0 : __int128(std::ldexp(mantissa, 24)), whole = __int128(1) << (tiny ? 0 : k);
    const __int128 twice = 2 * (m + offset * whole) * numerator + whole * denominator, below = 2 * whole * denominator;
    return long(twice >= 0 ? twice / below : -((below - 1 - twice) / below));
}

// Float samples unpack as their exact values round, also those within a float's last bit of a half step.
TEST(PixelAdapters, FloatSamplesRoundAsTheirExactValuesDo) {
    const Detail::sInputConv unit(cColorFormat(eColorSpace::Gray, 1, eSampleCode::Float).Word());
    const Detail::sInputConv lab(FormatLabFloat);
    const auto unpacked = [](const Detail::sInputConv& converter, std::array<float, 3> samples) {
        WorkingPixel working{};
        converter.Unpack(samples.data(), working.data());
        return std::array{working[0], working[1], working[2]};
    };
    using Words = std::array<std::uint16_t, 3>;
    const std::pair<std::array<float, 3>, Words> labCases[] = {
        {{0.000765931327f, 0.00194549561f, std::nextafter(-0.001953125f, -1.0f)}, {0, 32768, 32767}}, // below a half
        {{0.0390625f, 0.001953125f, -0.001953125f}, {26, 32769, 32768}}, // 25.5, 32768.5 and 32767.5
        {{100, 127.9961f, -128}, {65280, 65535, 0}},
    };
    for (const auto& [samples, words] : labCases)
        EXPECT_EQ(unpacked(lab, samples), words) << samples[0];
    EXPECT_EQ(unpacked(unit, {7.62951095e-06f}), (Words{0, 0, 0}));
    EXPECT_EQ(unpacked(unit, {0.5f}), (Words{32768, 32768, 32768}));
    // The conversions of pictures keep to single precision.
    EXPECT_EQ(sScaledPlainCoding::Unpack(7.62951095e-06f), 1);

    struct Encoding {
        const Detail::sInputConv& converter;
        int slot;
        long offset, numerator, denominator, top;
        float low, high;
    };
    const Encoding encodings[] = {{unit, 0, 0, 65535, 1, 65535, -0.5f, 1.5f},
                                  {lab, 0, 0, 6528, 10, 65280, -1, 101},
                                  {lab, 1, 128, 256, 1, 65535, -129, 129}};
    for (const Encoding& e : encodings) {
        const auto agrees = [&](float v) {
            std::array<float, 3> samples{};
            samples[std::size_t(e.slot)] = v;
            const long word = unpacked(e.converter, samples)[std::size_t(e.slot)];
            const long expected = std::clamp(exactlyRounded(v, e.offset, e.numerator, e.denominator), 0L, e.top);
            EXPECT_EQ(word, expected) << std::setprecision(9) << v << " times " << e.numerator;
            return word == expected;
        };
        // The floats around every half step, and a wide sweep.
        for (long word = 0; word < e.top; ++word) {
            float v = float((double(word) + 0.5) * double(e.denominator) / double(e.numerator) - double(e.offset));
            for (int i = 0; i < 3; ++i)
                v = std::nextafter(v, -INFINITY);
            for (int i = 0; i < 7; ++i, v = std::nextafter(v, INFINITY))
                if (!agrees(v))
                    return;
        }
        for (float v = e.low; v <= e.high; v = std::nextafter(v + std::max(std::fabs(v) * 1e-4f, 1e-8f), INFINITY))
            if (!agrees(v))
                return;
    }
}

} // namespace
} // namespace Nirax::CMM::Test
