// The tables that a cLUT computes from transforms: input curves of a device link, soft proof and gamut check.
#include "cmm/WorkingTransform.h"

#include <optional>
#include <span>

namespace Nirax::CMM {

namespace {

using enum icRenderingIntent;
using Space = icColorSpaceSignature;

void SetLabPrelinearization(cLUT& lut) {
    std::array<cGammaTable, 3> curves;
    cGammaTable::CreateLabPrelinearization(curves.data());
    lut.SetLinearTable(eCurveStage::PreLinearization, curves.data());
}

// What a chain makes of the grey ramp, in each of its first channels.
std::vector<cGammaTable> ToneResponse(std::span<const cProcessing* const> chain, int channels) {
    constexpr int samples = 4096;
    std::vector curves(channels, cGammaTable(std::vector<std::uint16_t>(samples)));
    for (int i = 0; i < samples; ++i) {
        WorkingPixel pixel;
        pixel.fill(RampValue(i, samples));
        for (const cProcessing* step : chain)
            step->Do(WorkingPixel(pixel).data(), pixel.data(), 1);
        for (int channel = 0; channel < channels; ++channel)
            curves[channel].Samples()[i] = pixel[channel];
    }
    return curves;
}

// Fixed-point rounding leaves white a few units short, which would disqualify the curve. From linear light that costs
// ten levels in the shadows, so a curve that the first cell of the grid cannot follow is completed.
void CompleteIfSteep(cGammaTable& curve, int gridPoints) {
    constexpr int visibleError = 512;
    constexpr int roundingLoss = 32;
    const std::uint16_t firstNode = RampValue(1, gridPoints);
    const int error = std::abs(curve.Eval(firstNode / 2) - curve.Eval(firstNode) / 2);
    std::uint16_t& white = curve.Samples().back();
    if (error > visibleError && white >= MaxWord - roundingLoss)
        white = MaxWord;
}

bool IsWorthInstalling(const cGammaTable& curve) {
    constexpr int tolerance = 768;
    constexpr int firstTested = 5;
    return !curve.IsLinear(tolerance, firstTested) && curve.IsMonotonic() && curve.HasProperEndpoints();
}

// From Lab into a device's values and back.
class RoundTrip {
public:
    RoundTrip(const cProfile& device, icRenderingIntent intent, const cProfile* lab)
        : m_forward(lab, FormatLab16, &device, DeviceFormatOf(device), intent),
          m_reverse(&device, DeviceFormatOf(device), lab, FormatLab16, RelativeColorimetric) {}

    bool IsValid() const { return m_forward.IsValid() && m_reverse.IsValid(); }

    void operator()(const std::uint16_t* in, std::uint16_t* out) const {
        WorkingPixel inks{};
        m_forward(in, inks.data());
        m_reverse(inks.data(), out);
    }

private:
    cWorkingTransform m_forward;
    cWorkingTransform m_reverse;
};

// A colour in gamut survives the round trip. The second trip starts in gamut, so it shows the profile's own error.
std::uint16_t GamutCheckRoundTrip(const std::uint16_t* color, const RoundTrip& roundTrip, float threshold) {
    constexpr std::uint16_t unreachable = 0xFF00; ///< The error of a colour that comes back as all ones.
    std::array<std::uint16_t, 3> once{}, twice{};
    roundTrip(color, once.data());
    roundTrip(once.data(), twice.data());
    if (std::ranges::min(once) == MaxWord)
        return unreachable;

    const sCIELab printed = sCIELab().SetFromFixed(once.data());
    const float first = sCIELab().SetFromFixed(color).DeltaE(printed);
    const float second = printed.DeltaE(sCIELab().SetFromFixed(twice.data()));
    if (first < threshold && second != threshold)
        return 0;
    if (first > threshold && second < threshold)
        return RoundToWord(first - threshold);
    return RoundToWord((second <= 1e-6f ? first : first / second) - threshold);
}

} // namespace

void cLUT::ComputePrelinearizationTables(std::span<const cProcessing* const> chain) {
    const Space from = chain.front()->XForm().InputColorSpace();
    const Space to = chain.back()->XForm().OutputColorSpace();
    if (from == Space::Lab && to != Space::Lab)
        return SetLabPrelinearization(*this);
    const auto isAdditive = [](Space space) { return space == Space::Gray || space == Space::RGB; };
    if (!isAdditive(from) || !isAdditive(to) || m_outputs < m_inputs)
        return;

    std::vector<cGammaTable> curves = ToneResponse(chain, m_inputs);
    for (cGammaTable& curve : curves)
        CompleteIfSteep(curve, m_gridInterpolator.Points());
    if (!std::ranges::all_of(curves, &IsWorthInstalling))
        return;
    std::ranges::for_each(curves, &cGammaTable::SlopeLimiting);
    SetLinearTable(eCurveStage::PreLinearization, curves.data());
}

void cLUT::ComputeSoftProof(const cProfile* proof, icRenderingIntent intent, const cProfile* lab) {
    *this = cLUT();
    const RoundTrip roundTrip(*proof, intent == AbsoluteColorimetric ? RelativeColorimetric : intent, lab);
    if (!roundTrip.IsValid())
        return;

    Set3DGrid(33, 3, 3, false);
    SetLabPrelinearization(*this);
    const auto print = [&](const std::uint16_t* in, std::uint16_t* out) {
        roundTrip(in, out);
        return true;
    };
    Sample3DGrid(print, OuterSampling());
}

void cLUT::ComputeGamutWithInput(const cProfile* input, const cProfile* gamut, icRenderingIntent intent,
                                 const cProfile* lab) {
    *this = cLUT();
    const RoundTrip roundTrip(*gamut, RelativeColorimetric, lab);
    std::optional<cWorkingTransform> toLab;
    if (input)
        toLab.emplace(input, DeviceFormatOf(*input), lab, FormatLab16, intent);
    if (!roundTrip.IsValid() || (toLab && !toLab->IsValid()))
        return;

    if (input) {
        Set3DGrid(GridPointsFor(input->ColorSpace(), XForm_HighResPrecalc), ChannelsOf(input->ColorSpace()), 1, false);
    } else {
        Set3DGrid(53, 3, 1, false);
        SetLabPrelinearization(*this);
    }

    const bool supported =
        gamut->IsIntentSupported(intent, UsedAsInput) || gamut->IsIntentSupported(intent, UsedAsOutput);
    const auto check = [&](const std::uint16_t* in, std::uint16_t* out) {
        WorkingPixel color{};
        if (toLab)
            (*toLab)(in, color.data());
        out[0] = GamutCheckRoundTrip(toLab ? color.data() : in, roundTrip, supported ? 5 : 1);
        return true;
    };
    Sample3DGrid(check, OuterSampling());
}

} // namespace Nirax::CMM
