#include "fileformat/EmbeddedProfile.h"

#include "cmm/GammaTable.h"
#include "datastorage/color/FormatWords.h"
#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/FileFormatBase.h"

#include <QBuffer>

namespace Nirax::Document::FileFormat {

using DataStorage::DefaultProfile;

SmartPtr<cProfile> profileFromBytes(QByteArrayView bytes) {
    const auto profile = makeSmart<cProfile>();
    if (bytes.isEmpty() || !profile->Load(reinterpret_cast<const uchar*>(bytes.data()), std::size_t(bytes.size())))
        return {};
    return profile;
}

QByteArray profileBytes(const cProfile& profile) {
    QBuffer buffer;
    return profile.Save(buffer) ? buffer.data() : QByteArray();
}

SmartPtr<cProfile> profileOfPicture(SmartPtr<cProfile> found, ColorSpace space) {
    FileFormatBase::VerificationProfile(found, space);
    return profileOfSpace(found, space);
}

SmartPtr<cProfile> profileOfSpace(const SmartPtr<cProfile>& found, ColorSpace space) {
    return found && DataStorage::ColorSpaceCMM2Nirax(found->ColorSpace()) == space ? found : DefaultProfile(space);
}

SmartPtr<cProfile> profileToEmbed(const FileSaveOptionsBase& options) {
    const PixelPlane& plane = options.plane;
    return plane.profile() && options.Keeps(eBaseCaps::Profile) ? plane.profile()
                                                                : DefaultProfile(plane.channelSet().colorSpace());
}

bool Chromaticities::isNear(const Chromaticities& other) const {
    return std::ranges::equal(values, other.values, [](double a, double b) { return std::abs(a - b) * 1000 < 3; });
}

SmartPtr<cProfile> Chromaticities::profile() const {
    return profile(*DefaultProfile(ColorSpace::RGB)->Tag<CMM::cGammaTable>(CMM::icTagSignature::RedCurve));
}

SmartPtr<cProfile> Chromaticities::profile(const CMM::cGammaTable& curve) const {
    if (!std::ranges::all_of(values, [](float value) { return std::isfinite(value); }))
        return {};
    const auto point = [this](std::size_t i) { return CMM::sCIExyY{values[2 * i], values[2 * i + 1], 1}; };
    const CMM::sCIExyYTriple primaries{point(0), point(1), point(2)};
    const CMM::sCIExyY white = point(3);
    const CMM::cGammaTable curves[] = {curve, curve, curve};
    return cProfile::CreateRGB(&white, &primaries, curves);
}

} // namespace Nirax::Document::FileFormat
