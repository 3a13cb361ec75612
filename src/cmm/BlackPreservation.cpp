// The device link from CMYK to CMYK that keeps black ink as black ink, in place of rebuilding it from all four.
#include "cmm/InkLimit.h"
#include "cmm/WorkingTransform.h"

#include <numeric>

namespace Nirax::CMM {

namespace {

constexpr int K = 3;

// How darkness rises with black ink alone; empty where the profile cannot tell.
cGammaTable DarknessOfBlack(const cProfile& profile, const cProfile& lab, icRenderingIntent intent, XFormFlags flags,
                            int samples) {
    const cWorkingTransform toLab(&profile, FormatCMYK16, &lab, FormatLab16, intent, flags);
    std::vector<std::uint16_t> darkness(toLab.IsValid() ? samples : 0);
    for (int i = 0; i < std::ssize(darkness); ++i) {
        const WorkingPixel inks{0, 0, 0, RampValue(i, samples)};
        WorkingPixel color{};
        toLab(inks.data(), color.data());
        darkness[i] = MaxWord - color[0];
    }
    return cGammaTable(std::move(darkness));
}

// The most ink that a profile lays down for any node of the grid.
int MaximumTotalInk(cLUT& grid, const cWorkingTransform& roundTrip) {
    int maximum = 0;
    const auto weigh = [&](const std::uint16_t* in, std::uint16_t* out) {
        roundTrip(in, out);
        maximum = std::max(maximum, std::accumulate(out, out + 4, 0));
        return true;
    };
    grid.Sample3DGrid(weigh, Sampler_Inspect);
    return maximum;
}

} // namespace

// Leaves the curve empty where the two blacks cannot be matched.
void cXForm::BuildKToneCurve(cGammaTable& curve, const sSetup& setup, int samples) const {
    const cGammaTable from = DarknessOfBlack(setup.input, setup.lab, m_intent, m_flags, samples);
    const cGammaTable to = DarknessOfBlack(setup.output, setup.lab, m_intent, m_flags, samples);
    if (from.Size() == 0 || to.Size() == 0 || !curve.Join(from, to).IsMonotonic())
        curve = {};
}

// Leaves the table unusable where the profiles do not allow it.
void cXForm::PrecalculateBlackPreservingDeviceLink(cLUT& lut, const sSetup& setup) const {
    const cLUT* outputToLab = setup.output.Tag<cLUT>(TableTagFor(m_intent, UsedAsInput));
    if (!outputToLab || !outputToLab->Maps(4, 3))
        return;
    cGammaTable tone;
    BuildKToneCurve(tone, setup, 256);
    const XFormFlags flags = m_flags & XForm_BlackPointCompensation;
    const cWorkingTransform colorimetric(&setup.input, FormatCMYK16, &setup.output, FormatCMYK16, m_intent, flags);
    const cWorkingTransform inputToLab(&setup.input, FormatCMYK16, &setup.lab, FormatLab16, m_intent, flags);
    const cWorkingTransform roundTrip(&setup.output, FormatCMYK16, &setup.output, FormatCMYK16, m_intent);
    if (tone.Size() == 0 || !colorimetric.IsValid() || !inputToLab.IsValid() || !roundTrip.IsValid())
        return;

    lut = cLUT(GridPointsFor(m_inputSpace, m_flags), 4, 4, false);
    const bool wholeChannel = CMYKPreservationStrategy() != PreserveBlackOnly;
    const int inkLimit = wholeChannel ? MaximumTotalInk(lut, roundTrip) : 0;
    lut.Sample3DGrid([&](const std::uint16_t* in, std::uint16_t* out) {
        const std::uint16_t black = tone.Eval(in[K]);
        if (in[0] == 0 && in[1] == 0 && in[2] == 0) {
            std::fill_n(out, K, 0);
            out[K] = black;
            return true;
        }
        colorimetric(in, out);
        if (wholeChannel && out[K] != black) {
            WorkingPixel target{};
            inputToLab(in, target.data());
            target[K] = black;
            outputToLab->EvalReverse(target.data(), out, out);
            LimitInk(out, float(inkLimit));
        }
        return true;
    });
}

} // namespace Nirax::CMM
