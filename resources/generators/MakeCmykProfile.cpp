// Writes the built-in CMYK profile: a model of offset printing on coated paper, sampled into ICC tables.
// Usage: make_cmyk_profile <file>
#include "cmm/Colorimetry.h"
#include "cmm/InkLimit.h"
#include "cmm/Lut.h"
#include "cmm/Profile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

using namespace Nirax;
using namespace Nirax::CMM;

namespace {

using Inks = std::array<float, 4>; // C, M, Y and K, each 0..1

constexpr int K = 3;
constexpr float InkLimit = 3.2f;
constexpr float DotGain = 0.2f;
constexpr sCIELab Paper{95, 0, -2};

// Relative to the paper. Bit 0 of the index is cyan, bit 1 magenta, bit 2 yellow.
constexpr sCIELab Solids[] = {{100, 0, 0},  {58, -39, -50}, {51, 77, -1}, {26, 23, -46},
                              {94, -5, 99}, {53, -68, 30},  {50, 71, 52}, {25, 0, 1}};
constexpr float BlackInkReflectance = 0.024f;
constexpr float SurfaceReflectance = 0.007f; // what no amount of ink absorbs

// Neugebauer's model: a halftone is a mix of the 16 overprints by area. Light spreads in the paper, so it is the square
// roots of their reflectances that mix.
class Press {
public:
    Press() {
        const vec3real_t white = ToVector(D50);
        for (std::size_t i = 0; i < std::size(Solids); ++i) {
            const vec3real_t solid = ToVector(sCIEXYZ().Set(Solids[i]));
            for (int k = 0; k < 3; ++k) {
                m_roots[i][k] = std::sqrt(solid[k]);
                m_roots[i | 1 << K][k] =
                    std::sqrt(SurfaceReflectance * white[k] + (BlackInkReflectance - SurfaceReflectance) * solid[k]);
            }
        }
    }

    sCIELab Print(const Inks& inks) const {
        auto mix = m_roots;
        for (int ink = K; ink >= 0; --ink) {
            const float area = inks[ink] + DotGain * inks[ink] * (1 - inks[ink]);
            for (int i = 0; i < 1 << ink; ++i)
                for (int k = 0; k < 3; ++k)
                    mix[i][k] += area * (mix[i | 1 << ink][k] - mix[i][k]);
        }
        const auto [x, y, z] = mix[0];
        return sCIELab().Set(sCIEXYZ{x * x, y * y, z * z});
    }

private:
    std::array<vec3real_t, 16> m_roots;
};

// Finds the inks for a colour: the least squares of its miss, of the distance from the black that the colour should
// get, and of any ink above the limit.
class Separator {
public:
    explicit Separator(const Press& press) : m_press(press) {}

    Inks Separate(const sCIELab& target) const {
        Inks inks{0.5f, 0.5f, 0.5f, PreferredBlack(target)};
        for (int iteration = 0; iteration < 24; ++iteration)
            Improve(inks, target);
        return inks;
    }

private:
    using Residuals = std::array<float, 5>;

    // None in light or vivid colours, rising to all of it in the deepest shadows.
    static float PreferredBlack(const sCIELab& color) {
        const float darkness = clampUnit((70 - color.L) / 62);
        return darkness * darkness * clampUnit(1 - std::hypot(color.a, color.b) / 70);
    }

    static float Dot(const Residuals& a, const Residuals& b) {
        return std::inner_product(a.begin(), a.end(), b.begin(), 0.0f);
    }

    // Lightness weighs most, so that colours out of gamut keep their place in the picture's tones.
    Residuals Miss(const Inks& inks, const sCIELab& target) const {
        const sCIELab printed = m_press.Print(inks);
        const float excess = std::max(inks[0] + inks[1] + inks[2] + inks[K] - InkLimit, 0.0f);
        return {1.5f * (printed.L - target.L), printed.a - target.a, printed.b - target.b,
                12 * (inks[K] - PreferredBlack(target)), 40 * excess};
    }

    // A damped Gauss-Newton step; its linear problem is solved ink by ink, which keeps each within 0..1.
    void Improve(Inks& inks, const sCIELab& target) const {
        constexpr float probe = 0.002f;
        constexpr float damping = 0.5f;
        Residuals miss = Miss(inks, target);
        std::array<Residuals, 4> slopes;
        for (int ink = 0; ink <= K; ++ink) {
            Inks moved = inks;
            moved[ink] += probe;
            std::ranges::transform(Miss(moved, target), miss, slopes[ink].begin(),
                                   [](float there, float here) { return (there - here) / probe; });
        }

        Inks solved = inks;
        for (int sweep = 0; sweep < 12; ++sweep)
            for (int ink = 0; ink <= K; ++ink) {
                const Residuals& slope = slopes[ink];
                const float amount = clampUnit(solved[ink] - Dot(slope, miss) / (Dot(slope, slope) + 1));
                for (std::size_t i = 0; i < miss.size(); ++i)
                    miss[i] += slope[i] * (amount - solved[ink]);
                solved[ink] = amount;
            }
        for (int ink = 0; ink <= K; ++ink)
            inks[ink] += damping * (solved[ink] - inks[ink]);
    }

    const Press& m_press;
};

// Scales colours towards white so that the luminance `from` becomes `to`.
sCIELab MoveBlack(const sCIELab& color, float from, float to) {
    vec3real_t xyz = ToVector(sCIEXYZ().Set(color));
    const vec3real_t white = ToVector(D50);
    for (int k = 0; k < 3; ++k)
        xyz[k] = white[k] - (white[k] - xyz[k]) * (1 - to) / (1 - from);
    return sCIELab().Set(ToXYZ(xyz));
}

// In both tables the printed luminance `black` stands for the black of the connection space.
cLUT InksToLab(const Press& press, float black) {
    cLUT lut(9, 4, 3, false);
    lut.Sample3DGrid([&](const std::uint16_t* in, std::uint16_t* out) {
        const Inks inks{in[0] * WordToUnit, in[1] * WordToUnit, in[2] * WordToUnit, in[K] * WordToUnit};
        MoveBlack(press.Print(inks), black, 0).ToFixed(out);
        return true;
    });
    return lut;
}

cLUT LabToInks(const Separator& separator, float black) {
    // The nodes lie closer near neutral, where the gamut is.
    std::array<cGammaTable, 3> curves;
    cGammaTable::CreateLabPrelinearization(curves.data());
    for (cGammaTable* opponent : {&curves[1], &curves[2]})
        for (std::uint16_t& sample : opponent->Samples()) {
            const float t = 2 * sample * WordToUnit - 1;
            sample = RoundToWord((t * (1.6f - 0.6f * std::abs(t)) + 1) * 32767.5f);
        }

    cLUT lut(25, 3, 4, false);
    lut.SetLinearTable(eCurveStage::PreLinearization, curves.data());
    const auto separate = [&](const std::uint16_t* in, std::uint16_t* out) {
        const sCIELab color = sCIELab().SetFromFixed(in);
        const bool paper = color.DeltaE({100, 0, 0}) < 0.1f;
        const Inks inks = paper ? Inks{} : separator.Separate(MoveBlack(color, 0, black));
        std::ranges::transform(inks, out, [](float ink) { return RoundToWord(ink * MaxWord); });
        LimitInk(out, InkLimit * MaxWord);
        return true;
    };
    lut.Sample3DGrid(separate, lut.OuterSampling());
    return lut;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: make_cmyk_profile <file>\n", stderr);
        return EXIT_FAILURE;
    }
    const Press press;
    const Separator separator(press);
    const float darkest = sCIEXYZ().Set(press.Print(separator.Separate({0, 0, 0}))).Y;

    // It has no description, so that it gets the built-in one; the date is fixed, so that builds are alike.
    cProfile profile;
    profile.SetDeviceClass(icProfileClassSignature::Output);
    profile.SetColorSpace(icColorSpaceSignature::CMYK);
    profile.SetPCS(icColorSpaceSignature::Lab);
    profile.SetCreated(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));

    using enum icTagSignature;
    profile.SetTag(MediaWhite, sCIEXYZ().Set(Paper));
    profile.SetTag(A2B0, InksToLab(press, darkest));
    profile.SetTag(A2B1, InksToLab(press, 0));
    profile.SetTag(A2B2, *profile.Tag<cLUT>(A2B0));
    profile.SetTag(B2A0, LabToInks(separator, darkest));
    profile.SetTag(B2A1, LabToInks(separator, 0));
    profile.SetTag(B2A2, *profile.Tag<cLUT>(B2A0));
    return profile.Save(QString::fromLocal8Bit(argv[1])) ? EXIT_SUCCESS : EXIT_FAILURE;
}
