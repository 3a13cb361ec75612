#include "cmm/BlackPoint.h"

#include "cmm/Colorimetry.h"
#include "cmm/WorkingTransform.h"

namespace Nirax::CMM {

namespace {

using enum icRenderingIntent;
using FloatLab = std::array<float, 3>;

// What the perceptual tables of every version 4 profile take for black.
constexpr sCIEXYZ PerceptualReferenceBlack{0.00336f, 0.0034731f, 0.00287f};

sCIEXYZ ForMedia(sCIEXYZ black, const cProfile& profile, bool adaptedToD50) {
    if (!adaptedToD50)
        AdaptToIlluminant(black, D50, profile.MediaWhitePoint(), black);
    return black;
}

// The neutral colour as light as `inks`, but no lighter than middle grey.
bool MeasureBlack(sCIEXYZ& black, const std::uint16_t* inks, const cProfile& profile, icRenderingIntent intent,
                  bool adaptedToD50, const cProfile* lab) {
    const cWorkingTransform toLab(&profile, DeviceFormatOf(profile), lab, FormatLabFloat, intent);
    if (!toLab.IsValid())
        return false;
    FloatLab measured{};
    toLab(inks, measured.data());
    black = ForMedia(sCIEXYZ().Set(sCIELab{std::min(measured[0], 50.0f), 0, 0}), profile, adaptedToD50);
    return true;
}

// A press cannot take all of its inks at once; its perceptual table knows the darkest mix that it can.
bool BlackPointWithinInkLimit(sCIEXYZ& black, const cProfile& profile, bool adaptedToD50, const cProfile* lab) {
    if (!profile.IsIntentSupported(Perceptual, UsedAsInput))
        return false;
    const cWorkingTransform toInks(lab, FormatLabFloat, &profile, FormatCMYK16, Perceptual);
    if (!toInks.IsValid())
        return false;
    WorkingPixel inks{};
    toInks(FloatLab{}.data(), inks.data());
    return MeasureBlack(black, inks.data(), profile, RelativeColorimetric, adaptedToD50, lab);
}

} // namespace

bool DetectBlackPoint(sCIEXYZ& black, const cProfile& profile, icRenderingIntent intent, bool adaptedToD50,
                      const cProfile* lab) {
    black = {};
    if (profile.IsVersion4() && (intent == Perceptual || intent == Saturation)) {
        if (profile.IsMatrixShaper())
            return BlackPointFromDeviceBlack(black, profile, RelativeColorimetric, adaptedToD50, lab);
        black = ForMedia(PerceptualReferenceBlack, profile, adaptedToD50);
        return true;
    }
    if (intent == RelativeColorimetric && profile.DeviceClass() == icProfileClassSignature::Output
        && profile.ColorSpace() == icColorSpaceSignature::CMYK)
        return BlackPointWithinInkLimit(black, profile, adaptedToD50, lab);
    return BlackPointFromDeviceBlack(black, profile, intent, adaptedToD50, lab);
}

bool BlackPointFromDeviceBlack(sCIEXYZ& black, const cProfile& profile, icRenderingIntent intent, bool adaptedToD50,
                               const cProfile* lab) {
    black = {};
    const std::uint16_t* inks = nullptr;
    return profile.IsIntentSupported(intent, UsedAsInput) && WhiteAndBlackOf(profile.ColorSpace(), nullptr, &inks)
           && MeasureBlack(black, inks, profile, intent, adaptedToD50 || intent == AbsoluteColorimetric, lab);
}

} // namespace Nirax::CMM
