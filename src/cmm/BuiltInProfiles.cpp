// The profiles that the engine makes itself. Files store their descriptions and readers recognise them by these, so
// the texts must not change.
#include "cmm/Colorimetry.h"
#include "cmm/InkLimit.h"
#include "cmm/XForm.h"

namespace Nirax::CMM {

namespace {

using Space = icColorSpaceSignature;
using Class = icProfileClassSignature;

constexpr char Copyright[] = "Copyright Nirax";

void SetKind(cProfile& profile, Class deviceClass, Space space, Space pcs) {
    profile.SetDeviceClass(deviceClass);
    profile.SetColorSpace(space);
    profile.SetPCS(pcs);
}

void SetTexts(cProfile& profile, const QString& description, const QString& model) {
    profile.SetTag(icTagSignature::Description, description);
    profile.SetTag(icTagSignature::DeviceModel, model);
}

// Puts the white's short name and a space, or nothing, for the %1.
QString WithWhite(const QString& description, const sCIExyY* white) {
    const QString name = white ? ShortIdentifyWhitePoint(*white) : QString();
    return description.arg(name.isEmpty() ? name : name + ' ');
}

cProfile::ptr_t NewDisplayProfile(Space space, const sCIExyY* white) {
    auto profile = makeSmart<cProfile>();
    SetKind(*profile, Class::Display, space, Space::XYZ);
    if (white)
        profile->SetTag(icTagSignature::MediaWhite, sCIEXYZ().Set(*white));
    return profile;
}

// A profile that is one table. That of a printer leads from the connection space to the device.
cProfile::ptr_t NewTableProfile(Class deviceClass, Space space, Space pcs, const cLUT& lut, const QString& description,
                                const QString& model) {
    if (!lut.IsValid())
        return nullptr;
    auto profile = makeSmart<cProfile>();
    SetKind(*profile, deviceClass, space, pcs);
    SetTexts(*profile, description, model);
    profile->SetTag(icTagSignature::MediaWhite, D50);
    profile->SetTag(deviceClass == Class::Output ? icTagSignature::B2A0 : icTagSignature::A2B0, lut);
    return profile;
}

cProfile::ptr_t NewIdentityProfile(Space space, const sCIExyY* white, const QString& description,
                                   const QString& model) {
    const auto profile = cProfile::CreateRGB(white, nullptr, nullptr);
    SetKind(*profile, Class::Abstract, space, space);
    SetTexts(*profile, description, model);
    const cLUT identity(0, 3, 3, false);
    profile->SetTag(icTagSignature::A2B0, identity);
    profile->SetTag(icTagSignature::B2A0, identity);
    return profile;
}

bool IsConnectionSpace(Space space) {
    return space == Space::Lab || space == Space::XYZ;
}

} // namespace

cProfile::ptr_t cProfile::CreateRGB(const sCIExyY* white, const sCIExyYTriple* primaries, const cGammaTable* curves) {
    const ptr_t profile = NewDisplayProfile(Space::RGB, white);
    SetTexts(*profile, WithWhite("RGB %1virtual profile", white), "RGB built-in");
    profile->SetTag(icTagSignature::Copyright, QString(Copyright));
    if (white && primaries) {
        mat33real_t toXYZ;
        if (!BuildRGB2XYZ_TransferMatrix(toXYZ, *white, *primaries) || !AdaptMatrixToD50(toXYZ, *white))
            return nullptr;
        profile->SetTag(icTagSignature::RedColorant, ToXYZ(toXYZ.Column(0)));
        profile->SetTag(icTagSignature::GreenColorant, ToXYZ(toXYZ.Column(1)));
        profile->SetTag(icTagSignature::BlueColorant, ToXYZ(toXYZ.Column(2)));
    }
    if (curves) {
        profile->SetTag(icTagSignature::RedCurve, curves[0]);
        profile->SetTag(icTagSignature::GreenCurve, curves[1]);
        profile->SetTag(icTagSignature::BlueCurve, curves[2]);
    }
    if (primaries)
        profile->SetTag(icTagSignature::Chromaticity, *primaries);
    return profile;
}

cProfile::ptr_t cProfile::Create_sRGB() {
    constexpr sCIExyYTriple primaries{{0.64f, 0.33f, 1}, {0.30f, 0.60f, 1}, {0.15f, 0.06f, 1}};
    constexpr float parameters[] = {2.4f, float(1 / 1.055), float(0.055 / 1.055), float(1 / 12.92), 0.04045f};
    sCIExyY white;
    white.SetWhitePointFromTemp(D65Kelvin);
    std::array<cGammaTable, 3> curves;
    curves.fill(cGammaTable().Build(1024, Curve_LinearToe, parameters));

    const ptr_t profile = CreateRGB(&white, &primaries, curves.data());
    SetTexts(*profile, "sRGB IEC61966-2.1", "sRGB built-in");
    return profile;
}

cProfile::ptr_t cProfile::Create_CMYK() {
    const auto profile = makeSmart<cProfile>();
    if (!profile->Load(QStringLiteral(":/profile/cmyk.icc")))
        return nullptr;
    if (!profile->HasTag(icTagSignature::Description))
        profile->SetTag(icTagSignature::Description, QStringLiteral("CMYK virtual profile"));
    if (!profile->HasTag(icTagSignature::DeviceModel))
        profile->SetTag(icTagSignature::DeviceModel, QStringLiteral("CMYK built-in"));
    return profile;
}

cProfile::ptr_t cProfile::CreateGray(const sCIExyY* white, const cGammaTable* curve) {
    const ptr_t profile = NewDisplayProfile(Space::Gray, white);
    SetTexts(*profile, WithWhite("Gray %1virtual profile", white), "Gray built-in");
    if (curve)
        profile->SetTag(icTagSignature::GrayCurve, *curve);
    return profile;
}

cProfile::ptr_t cProfile::CreateXYZ() {
    const sCIExyY white = sCIExyY().Set(D50);
    const ptr_t profile = NewIdentityProfile(Space::XYZ, &white, "XYZ identity", "XYZ built-in");
    profile->SetTag(icTagSignature::Preview0, cLUT(0, 3, 3, false));
    return profile;
}

cProfile::ptr_t cProfile::CreateLab(const sCIExyY* white) {
    return NewIdentityProfile(Space::Lab, white, WithWhite("Lab %1identity", white), "Lab built-in");
}

cProfile::ptr_t cProfile::CreateLab_V4(const sCIExyY* white) {
    const ptr_t profile =
        NewIdentityProfile(Space::Lab, white, WithWhite("Lab %1identity v4", white), "Lab v4 built-in");
    profile->SetFormatVersion(ProfileVersion4);
    return profile;
}

cProfile::ptr_t cProfile::CreateNULL() {
    const auto profile = makeSmart<cProfile>();
    SetKind(*profile, Class::Output, Space::Gray, Space::Lab);
    const cGammaTable zero({0, 0});
    profile->SetTag(icTagSignature::B2A0, cLUT(0, 3, 1, false).SetLinearTable(eCurveStage::PostLinearization, &zero));
    return profile;
}

cProfile::ptr_t cProfile::CreateLinearizationDeviceLink(icColorSpaceSignature space, const cGammaTable* curves) {
    cLUT lut(0, ChannelsOf(space), ChannelsOf(space), false);
    if (curves)
        lut.SetLinearTable(eCurveStage::PreLinearization, curves);
    return NewTableProfile(Class::Link, space, space, lut, "Linearization device link", "linearization built-in");
}

cProfile::ptr_t cProfile::CreateInkLimitingDeviceLink(icColorSpaceSignature space, float limitPercent) {
    if (space != Space::CMYK)
        qFatal("InkLimiting: Only CMYK currently supported\n");
    if (limitPercent < 0 || limitPercent > 400)
        qCritical("InkLimiting: limit should be between 0..400\n");
    const float limit = std::clamp(limitPercent, 0.0f, 400.0f) * 655.35f;

    cLUT lut(17, 4, 4, false);
    lut.Sample3DGrid([limit](const std::uint16_t* in, std::uint16_t* out) {
        std::copy_n(in, 4, out);
        LimitInk(out, limit);
        return true;
    });
    return NewTableProfile(Class::Link, space, space, lut, "Ink limiting device link", "ink limiting built-in");
}

cProfile::ptr_t cProfile::CreateAbstractBCHSW(float brightness, float contrast, float hue, float saturation,
                                              int sourceTemperature, int targetTemperature) {
    sCIEXYZ sourceWhite, targetWhite;
    // Both whites are set, whether or not the first is known.
    const bool sourceKnown = sourceWhite.SetWhitePointFromTemp(sourceTemperature);
    const bool targetKnown = targetWhite.SetWhitePointFromTemp(targetTemperature);
    const bool whitesKnown = sourceKnown && targetKnown;
    // Equal whites leave the colours where they are; a refused one of two unequal whites would give NaN or black.
    if (!whitesKnown && sourceWhite != targetWhite)
        return nullptr;

    cLUT lut(33, 3, 3, false);
    lut.Sample3DGrid([&](const std::uint16_t* in, std::uint16_t* out) {
        const sCIELCh given = sCIELCh().Set(sCIELab().SetFromFixed(in));
        sCIELab lab = sCIELab().Set(sCIELCh{given.L * contrast + brightness, given.C + saturation, given.h + hue});
        if (sourceWhite != targetWhite)
            lab.Set(sCIEXYZ().Set(lab, sourceWhite), targetWhite);
        lab.ToFixed(out);
        return true;
    });
    return NewTableProfile(Class::Abstract, Space::Lab, Space::Lab, lut, "CMM BCHSW abstract profile",
                           "BCHSW built-in");
}

cProfile::ptr_t cProfile::CreateDeviceLink(const cProfile&, const cProfile*, const cXForm& transform, int flags) {
    cLUT lut = transform.DeviceLink();
    if (!lut.IsValid())
        transform.PrecalculateDeviceLink(lut, XFormFlags::fromInt(flags));

    Class deviceClass = Class::Link;
    Space space = transform.InputColorSpace();
    Space pcs = transform.OutputColorSpace();
    if (flags & XForm_GuessDeviceClass) {
        if (IsConnectionSpace(pcs)) {
            deviceClass = IsConnectionSpace(space) ? Class::Abstract : Class::Input;
        } else if (IsConnectionSpace(space)) {
            deviceClass = Class::Output;
            std::swap(space, pcs);
        }
    }

    const ptr_t profile = NewTableProfile(deviceClass, space, pcs, lut, "Device link", "Device link built-in");
    if (profile)
        profile->SetRenderingIntent(transform.Intent());
    return profile;
}

} // namespace Nirax::CMM
