// ICC profiles: loaded, saved, and used on either side of a transform, which is then run.
#include "cmm/GammaTable.h"
#include "cmm/InternalProcessing.h"
#include "fileformat/EmbeddedProfile.h"
#include "support/Files.h"
#include "support/Target.h"

namespace Nirax::Fuzz {
namespace {

using namespace CMM;
using Document::FileFormat::profileBytes;
using Document::FileFormat::profileFromBytes;

unsigned formatOf(icColorSpaceSignature space) {
    return FormatDevice16(ChannelsOf(space));
}

void run(const cXForm& xform) {
    if (!xform.IsValid())
        return;
    const cInternalProcessing processing(xform);
    for (const int step : {0, 1, 0x3039, 0x8000, 0xffff}) {
        WorkingPixel in{}, out{};
        for (std::size_t channel = 0; channel < in.size(); ++channel)
            in[channel] = std::uint16_t(step == 0xffff ? step : step * (channel + 1));
        processing.Do(in.data(), out.data(), 1);
    }
}

/// The header's fields of flags and attributes mean nothing to the engine: here they let the fuzzer choose the options.
void useInTransforms(const cProfile& profile, bool withTables) {
    static const cProfile::ptr_t sRGB = cProfile::Create_sRGB();
    const auto intent = icRenderingIntent(profile.DeviceAttributes() % 4);
    XFormFlags flags = XFormFlags::fromInt(int(profile.HeaderFlags()) & ~XForm_HighResPrecalc) | XForm_LowResPrecalc;
    if (!withTables)
        flags = (flags & ~(XForm_SoftProofing | XForm_GamutCheck)) | XForm_NoPrecalc;

    const unsigned own = formatOf(profile.ColorSpace()), rgb = formatOf(sRGB->ColorSpace());
    run({&profile, own, sRGB.get(), rgb, intent, flags});
    run({sRGB.get(), rgb, &profile, own, intent, flags});
    run({&profile, own, &profile, own, intent, flags});
    if (profile.DeviceClass() == icProfileClassSignature::Link)
        run({&profile, own, nullptr, formatOf(profile.PCS()), intent, flags});
    if (flags.testAnyFlags(XForm_SoftProofing | XForm_GamutCheck))
        run({sRGB.get(), rgb, sRGB.get(), rgb, intent, flags, &profile});
}

/// A printer's profile with the smallest of tables.
cProfile::ptr_t tableProfile(icColorSpaceSignature space, icTagTypeSignature encoding) {
    const auto table = [&](int inputs, int outputs) {
        cLUT lut(2, inputs, outputs, false);
        lut.SetEncoding(encoding);
        return lut;
    };
    const cProfile::ptr_t profile = cProfile::CreateNULL();
    profile->SetColorSpace(space);
    profile->SetTag(icTagSignature::A2B0, table(ChannelsOf(space), 3));
    profile->SetTag(icTagSignature::B2A0, table(3, ChannelsOf(space)));
    return profile;
}

} // namespace

QByteArrayList seeds() {
    const float gamma = 2.2f;
    const cGammaTable curve = cGammaTable().Build(16, Curve_Gamma, &gamma);
    const cGammaTable curves[] = {curve, curve, curve, curve};
    const sCIExyY white = sCIExyY().Set(D50);

    QByteArrayList files;
    for (const cProfile::ptr_t& profile :
         {cProfile::Create_sRGB(), cProfile::CreateGray(&white, &curve), cProfile::CreateXYZ(),
          cProfile::CreateLab(&white), cProfile::CreateLab_V4(&white), cProfile::CreateNULL(),
          cProfile::CreateLinearizationDeviceLink(icColorSpaceSignature::CMYK, curves)}) {
        files.append(profileBytes(*profile));
        profile->SetFormatVersion(ProfileVersion4);
        profile->SetHeaderFlags(XForm_BlackPointCompensation);
        files.append(profileBytes(*profile));
    }
    using enum icColorSpaceSignature;
    for (const icColorSpaceSignature space : {Gray, RGB, CMYK, ColorSpace_CMM2ICC(eColorSpace::SixColors)})
        for (const icTagTypeSignature encoding : {icTagTypeSignature::Lut8, icTagTypeSignature::Lut16})
            files.append(profileBytes(*tableProfile(space, encoding)));
    return files;
}

QByteArrayList samples() {
    return samplesIn("icc", "*.icc");
}

bool attack(const QByteArray& bytes) {
    const cProfile::ptr_t profile = profileFromBytes(bytes);
    if (!profile)
        return false;
    profile->DisplayName();
    profileFromBytes(profileBytes(cProfile(*profile)));
    constexpr std::size_t rarely = 32; // Building a table takes a thousand times as long as the rest.
    useInTransforms(*profile, qHash(bytes) % rarely == 0);
    return true;
}

} // namespace Nirax::Fuzz
