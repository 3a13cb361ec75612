#include "Fixtures.h"
#include "cmm/Colorimetry.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace Nirax::CMM::Test {
namespace {

using Words = std::array<std::uint16_t, 3>;

TEST(Coordinates, EncodingsClampAndRound) {
    const auto encoded = [](const auto& color, auto encode) {
        Words words;
        (color.*encode)(words.data());
        return words;
    };
    EXPECT_EQ(encoded(sCIELab{101, 127.9961f, -128}, &sCIELab::ToFixed), (Words{0xFF00, 0xFFFF, 0}));
    EXPECT_EQ(encoded(sCIELab{100, 0, 127.5f}, &sCIELab::ToFixed_V4), (Words{0xFFFF, 0x8080, 0xFFFF}));
    EXPECT_EQ(encoded(sCIEXYZ{-1, 1, 2}, &sCIEXYZ::ToFixed115), (Words{0, 0x8000, 0xFFFF}));
    EXPECT_EQ(encoded(sCIEXYZ{1, -0.1f, 1}, &sCIEXYZ::ToFixed115), Words{});
    EXPECT_LT(sCIELab().SetFromFixed_V4(Words{0xFFFF, 0x8080, 0}.data()).DeltaE({100, 0, -128}), 1e-3);
    EXPECT_EQ(sCIELab({50, 200, 100}).Clamp(127, -128, 127, -128), (sCIELab{50, 127, 63.5f}));
    EXPECT_EQ(sCIELab({50, 20, -200}).Clamp(127, -128, 127, -100), (sCIELab{50, 10, -100}));
    for (float x = 0.009f; x < 20; x *= 1.07f)
        EXPECT_NEAR(CubeRoot(x) / std::cbrt(x), 1, 3e-7);
}

TEST(Coordinates, DifferencesMatchPublishedPairs) {
    const std::tuple<sCIELab, sCIELab, float> pairs[] = {
        {{50, 2.6772f, -79.7751f}, {50, 0, -82.7485f}, 2.0425f},
        {{50, 2.5f, 0}, {73, 25, -18}, 27.1492f},
        {{50, 2.49f, -0.001f}, {50, -2.49f, 0.0012f}, 7.2195f},
        {{60.2574f, -34.0099f, 36.2677f}, {60.4626f, -34.1751f, 39.4387f}, 1.2644f}};
    for (const auto& [first, second, difference] : pairs)
        EXPECT_NEAR(first.CIE2000DeltaE(second, 1, 1, 1), difference, 2e-4);

    // A step in chroma alone, worked by hand.
    const sCIELab dull{50, 20, 0}, vivid{50, 45, 0};
    EXPECT_NEAR(dull.CIE94DeltaE(vivid), 25 / 2.44, 1e-3);
    EXPECT_NEAR(dull.CMCdeltaE(vivid), 15.160, 1e-2);
    EXPECT_NEAR(vivid.CMCdeltaE(dull), 10.228, 1e-2);
    EXPECT_NEAR(dull.BFDdeltaE(vivid), 16.256, 1e-2);
    EXPECT_EQ(dull.DeltaE({-1, 0, 0}), sCIELab::InvalidDifference);
}

TEST(ColorSpaces, CodesAndChannelCounts) {
    for (unsigned code = 3; code <= 24; ++code)
        EXPECT_EQ(ColorSpace_ICC2CMM(ColorSpace_CMM2ICC(eColorSpace(code))), eColorSpace(code));
    EXPECT_EQ(ColorSpace_CMM2ICC(eColorSpace(19)), Space(Signature("MCHA")));
    EXPECT_EQ(ColorSpace_CMM2ICC(eColorSpace(25)), Space::None);
    EXPECT_EQ(ColorSpace_ICC2CMM(Space(Signature("5CLR"))), eColorSpace::None);
    EXPECT_EQ(ChannelsOf(Space(Signature("FCLR"))), 15);
    EXPECT_EQ(ChannelsOf(Space(Signature("MCH4"))), 3);
    EXPECT_EQ(cColorFormat(eColorSpace::RGB, 3, eSampleCode::UInt8, 1, cColorFormat::OrderBits).Word(), 0x60C99u);
}

TEST(Colorimetry, NamesWhitePoints) {
    EXPECT_EQ(ShortIdentifyWhitePoint(sCIExyY().Set(D50)), "D50");
    EXPECT_EQ(IdentifyWhitePoint({0.3127f, 0.3291f, 1}), "WhitePoint : D65 (daylight)");
    EXPECT_NEAR(ShortIdentifyWhitePoint({1 / 3.0f, 1 / 3.0f, 1}).chopped(1).toInt(), 5455, 3);
    EXPECT_EQ(IdentifyWhitePoint({0.5f, 0.1f, 1}), "Unknown white point (x:0.5, y:0.1, Y:1)");
    Log log;
    EXPECT_FALSE(sCIExyY().SetWhitePointFromTemp(3999));
}

// A pivot of magnitude above 1e-6 is needed for each column. A NaN pivot is none: dividing by it would hand NaNs back
// as an inverse, so the matrix counts as singular, and so do the colours built from it.
TEST(Colorimetry, OnlyPivotsAboveTheLimitInvertAMatrix) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        mat33real_t matrix;
        bool invertible;
    } cases[] = {
        {"rows swapped by the pivots", mat33real_t::FromRows({0, 2, 0}, {1, 0, 0}, {0, 0.5f, 4}), true},
        {"a zero column", mat33real_t::FromRows({1, 0, 2}, {3, 0, 1}, {4, 0, 5}), false},
        {"a pivot of 1e-6", mat33real_t::FromRows({1e-6f, 0, 0}, {0, 1, 0}, {0, 0, 1}), false},
        {"a NaN pivot", mat33real_t::FromRows({nan, 0, 0}, {0, 1, 0}, {0, 0, 1}), false},
        {"a NaN that reaches the last pivot", mat33real_t::FromRows({1, 0, nan}, {0, 1, 0}, {0, 0, 1}), false},
    };
    for (const auto& [name, matrix, invertible] : cases) {
        const mat33real_t untouched = mat33real_t::Diagonal({7, 7, 7});
        mat33real_t inverse = untouched;
        ASSERT_EQ(matrix.InverseTo(inverse), invertible) << name;
        if (invertible)
            EXPECT_TRUE((matrix * inverse).IsIdentity(1e-6f)) << name;
        else
            EXPECT_EQ(inverse.rows, untouched.rows) << name;
    }

    mat33real_t built = mat33real_t::Diagonal({7, 7, 7});
    const sCIExyYTriple withNaN{{nan, 0.33f, 1}, {0.3f, 0.6f, 1}, {0.15f, 0.06f, 1}};
    EXPECT_FALSE(BuildRGB2XYZ_TransferMatrix(built, {0.3127f, 0.3291f, 1}, withNaN));
    EXPECT_EQ(built.rows, mat33real_t::Diagonal({7, 7, 7}).rows);
}

TEST(Conversion, CompensatesBlackUnlessThatHasNoSolution) {
    cConversion::sSide printer, screen;
    printer.black = {0.1f * D50.X, 0.1f, 0.1f * D50.Z};
    cConversion conversion;
    conversion.CalcEvaluator(false, printer, screen, true, 0);
    Words black, white, result;
    printer.black.ToFixed115(black.data());
    D50.ToFixed115(white.data());
    conversion.Eval(black.data(), result.data());
    EXPECT_LE(std::ranges::max(result), 1);
    conversion.Eval(white.data(), result.data());
    EXPECT_NEAR(result[2], white[2], 1);

    printer.black = D50;
    conversion.CalcEvaluator(false, printer, screen, true, 0);
    EXPECT_FALSE(conversion.HasEvaluator());
}

TEST(ToneCurve, EachParametricTypeHasItsInverse) {
    const float parameters[] = {2.4f, 0.9f, 0.1f, 0.16f, 0.1f, 0.005f, 0.005f};
    for (int type = Curve_Gamma; type <= Curve_LinearToeOffset; ++type) {
        cGammaTable curve = cGammaTable().Build(4096, type, parameters);
        const cGammaTable exact = curve.Reverse(0);
        EXPECT_EQ(exact.Type(), -type);
        ++curve.Samples()[2000];
        const cGammaTable searched = curve.Reverse(0);
        EXPECT_EQ(searched.Type(), Curve_Sampled);
        for (int x = 10000; x < 56000; x += 1000) {
            EXPECT_NEAR(exact.Eval(curve.Eval(x)), x, 12) << type;
            EXPECT_NEAR(searched.Eval(curve.Eval(x)), x, 12) << type;
        }
    }
    EXPECT_EQ(gammaCurve(2.2f, 4096).Samples()[2048], 14271);
    EXPECT_EQ(gammaCurve(2.2f, 70000).Size(), 65530);
    EXPECT_NEAR(gammaCurve(2.2f).Estimate(0.01f), 2.2, 1e-4);
    EXPECT_EQ(gammaCurve(2.2f).Estimate(1e-5f), -1);
    // A curve that stops short of white: its point at x = 1 would divide by ln 1 = 0.
    cGammaTable dim = gammaCurve(2.2f);
    dim.Samples().back() = 60000;
    EXPECT_NEAR(dim.Estimate(0.01f), 2.2, 1e-4);
    // One counted point (x = 2/3) and none at all: no spread, so no estimate rather than one point's gamma or 0/0.
    EXPECT_EQ(cGammaTable({0, 0, 30000, MaxWord}).Estimate(0.01f), -1);
    EXPECT_EQ(cGammaTable({0, MaxWord}).Estimate(0.01f), -1);
    EXPECT_EQ(gammaCurve(NAN).Samples()[5], 0);
}

TEST(ToneCurve, ChecksumShiftsTheDataInBitByBit) {
    const cGammaTable curve({0x1234, 0xFEDC});
    std::vector<std::uint8_t> bytes(44);
    bytes.insert(bytes.end(), {2, 0, 0, 0, 0x34, 0x12, 0xDC, 0xFE});
    std::uint32_t expected = ~0u;
    for (const std::uint8_t byte : bytes)
        for (int bit = 7; bit >= 0; --bit)
            expected = (expected << 1 | (byte >> bit & 1)) ^ (expected >> 31 ? 0x04C11DB7 : 0);
    EXPECT_EQ(curve.CalcCrc32(), ~expected);
}

TEST(ToneCurve, JoinsComposeInOppositeOrders) {
    const cGammaTable square = gammaCurve(2), half({0, 0x8000});
    EXPECT_NEAR(cGammaTable().Join(square, half).Eval(0x6000), 2 * 0x2400, 8);
    EXPECT_NEAR(cGammaTable().Join(half, square, 1024).Eval(0x4000), 0x4000, 8);
}

TEST(ToneCurve, SmoothingSolvesItsLeastSquaresProblem) {
    const std::vector<float> y{0, 900, 1100, -1, 3900, 4100, 6500};
    const float lambda = 2;
    cSampledCurve curve(y);
    ASSERT_TRUE(curve.Smooth(lambda));
    const auto z = curve.Values();
    const auto bend = [&](int i) { return i >= 0 && i + 2 < std::ssize(z) ? z[i] - 2 * z[i + 1] + z[i + 2] : 0; };
    for (int i = 0; i < std::ssize(z); ++i)
        EXPECT_NEAR((y[i] < 0 ? 0 : z[i] - y[i]) + lambda * (bend(i) - 2 * bend(i - 1) + bend(i - 2)), 0, 0.05);

    EXPECT_FALSE(gammaCurve(1).Smooth(1));
    EXPECT_FALSE(cGammaTable({0, 60000, 50000, 100, 0, 65535}).Smooth(0.1f));
    EXPECT_TRUE(gammaCurve(1.5f, 16).Smooth(0.1f));
}

TEST(Interpolators, GridsOfEveryInputCountReproduceALinearFunction) {
    std::mt19937 random(1);
    for (const int inputs : {1, 3, 4, 5, 6, 7, 8})
        for (const bool tetrahedral : {false, true}) {
            const auto weighted = [inputs](const std::uint16_t* in) {
                int sum = 0;
                for (int i = 0; i < inputs; ++i)
                    sum += (i + 1) * in[i];
                return 2 * sum / (inputs * (inputs + 1));
            };
            cLUT lut(3, inputs, 2, tetrahedral);
            lut.Sample3DGrid([&](const std::uint16_t* in, std::uint16_t* out) {
                out[0] = weighted(in);
                out[1] = MaxWord - out[0];
                return true;
            });
            for (int trial = 0; trial < 50; ++trial) {
                WorkingPixel in, out;
                std::ranges::generate(in, [&] { return trial == 0 ? MaxWord : std::uint16_t(random()); });
                lut.Eval(in.data(), out.data());
                EXPECT_NEAR(out[0], weighted(in.data()), 3);
                EXPECT_NEAR(out[1], MaxWord - weighted(in.data()), 3);
            }
        }
    for (const auto& [points, inputs] : {std::pair(1, 3), {3, 2}, {3, 9}, {0, 17}, {100, 8}})
        EXPECT_FALSE(cLUT(points, inputs, 3, false).IsValid());
}

TEST(Interpolators, TetrahedraFollowTheLargestFractionFirst) {
    std::array<std::uint16_t, 8> cube{};
    cube[0b101] = MaxWord;
    const std::pair<Words, int> cases[] = {{{50000, 10000, 30000}, 20000},
                                           {{30000, 10000, 50000}, 20000},
                                           {{50000, 30000, 10000}, 0},
                                           {{20000, 20000, 20000}, 0}};
    for (const auto& [in, expected] : cases) {
        std::uint16_t out = 0;
        cIpol3D(2, 3, 1, true).EvalTetrahedral16(in.data(), &out, cube.data());
        EXPECT_NEAR(out, expected, 1);
    }
}

// The loop over pixels of three outputs evaluates all three at once; its quotients must round as the general one's.
TEST(Interpolators, ThreeOutputsAtOnceEqualTheGeneralEvaluation) {
    std::mt19937 random(3);
    const auto word = [&] { return std::uint16_t(random()); };
    for (const int points : {2, 3, 17}) {
        // Grids of extreme and of random values, where the steps between corners are largest.
        std::vector<std::uint16_t> grid(std::size_t(points * points * points * 3));
        std::ranges::generate(grid, [&] { return random() % 2 ? word() : std::uint16_t(random() % 2 * MaxWord); });
        const cIpol3D interpolator(points, 3, 3, true);
        for (int i = 0; i < 300000; ++i) {
            Words in{word(), word(), word()};
            if (i % 16 == 0)
                in[i / 16 % 3] = random() % 2 * MaxWord;
            Words inlined{}, general{};
            interpolator.EvalTetrahedral<3>(in.data(), inlined.data(), grid.data());
            interpolator.EvalTetrahedral<0>(in.data(), general.data(), grid.data());
            ASSERT_EQ(inlined, general) << points << ": " << in[0] << ' ' << in[1] << ' ' << in[2];
        }
    }
}

TEST(Lut, ReverseEvaluationLeavesAFullInk) {
    const auto cmyk = cProfile::Create_CMYK();
    const cLUT& toLab = *cmyk->Tag<cLUT>(icTagSignature::A2B1);
    const WorkingPixel inks{40000, 20000, 10000, 9000};
    WorkingPixel target{}, found{MaxWord, 30000, 20000, 1};
    toLab.Eval(inks.data(), target.data());
    target[3] = inks[3];
    EXPECT_LT(toLab.EvalReverse(target.data(), found.data(), found.data()), 0.05);
    EXPECT_LT(distance8(found, inks), 0.5);
}

// The float forms compare their own elements with the identity within 1e-4, and an offset counts only when exactly 0.
TEST(Lut, AMatrixIsLeftOutOnlyWhereItIsTheIdentity) {
    mat33real_t nearly;
    nearly[0][1] = 0.0000995f;
    mat33real_t beyond;
    beyond[2][0] = -0.00011f;
    const struct {
        eLUT_Flags stage;
        mat33real_t matrix;
        vec3real_t offset;
        bool on;
    } cases[] = {
        {LUT_Matrix, nearly, {}, false},
        {LUT_Matrix, beyond, {}, true},
        {LUT_Matrix, {}, {1, 0, 0}, false},
        {LUT_OutputMatrix, {}, {1e-6f, 0, 0}, true},
        {LUT_OutputMatrix, {}, {-0.0f, 0, 0}, false},
        {LUT_InputMatrix, nearly, {}, false},
        {LUT_InputMatrix, beyond, {}, true},
    };
    for (const auto& each : cases) {
        cLUT lut(2, 3, 3, false);
        lut.SetMatrix(each.stage, each.matrix, each.offset);
        EXPECT_EQ(lut.Flags().testFlag(each.stage), each.on) << &each - cases;
    }
}

TEST(MatrixShaper, ServesCurvesOfUnequalLengthAndDropsStraightOnes) {
    const cGammaTable unequal[] = {gammaCurve(2, 4096), cGammaTable({0, MaxWord}), gammaCurve(0.5f, 257)};
    Words xyz;
    cMatrixShaper({}, unequal, MtxShaper_DeviceInput).Eval(Words{0xC000, 0xC000, 0x9000}.data(), xyz.data());
    EXPECT_LT(distance8({xyz[0], xyz[1], xyz[2]}, {0x4800, 0x6000, 0x6000}), 0.01);

    const cGammaTable straight[] = {gammaCurve(1), gammaCurve(1), gammaCurve(1)};
    const cMatrixShaper plain({}, straight, MtxShaper_DeviceInput);
    EXPECT_EQ(plain.Flags(), MtxShaper_DeviceInput);
    plain.Eval(Words{MaxWord, 0, 0x8000}.data(), xyz.data());
    EXPECT_EQ(xyz, (Words{0x8000, 0, 0x4000}));
}

} // namespace
} // namespace Nirax::CMM::Test
