// The colour profiles that files carry, as bytes or as chromaticities. Shared profiles are never changed. Any thread.
#pragma once

#include "cmm/Profile.h"
#include "fileformat/FormatTypes.h"

namespace Nirax::Document::FileFormat {

class FileSaveOptionsBase;

/// Null when the bytes are no profile.
SmartPtr<cProfile> profileFromBytes(QByteArrayView bytes);

/// Empty when the profile cannot be written.
QByteArray profileBytes(const cProfile& profile);

/// The profile for a picture of the space whose file gave this one, or none: verified, and never null.
SmartPtr<cProfile> profileOfPicture(SmartPtr<cProfile> found, ColorSpace space);
/// The profile found, as it is, where it describes the space; else the default one of the space. Never null.
SmartPtr<cProfile> profileOfSpace(const SmartPtr<cProfile>& found, ColorSpace space);

/// The picture's own profile where the user keeps it, else the default one of its colour space.
SmartPtr<cProfile> profileToEmbed(const FileSaveOptionsBase& options);

/// An RGB space as the x and y of red, green, blue and white.
struct Chromaticities {
    std::array<float, 8> values;

    /// Whether all differ by less than 0.003.
    bool isNear(const Chromaticities& other) const;

    /// Both are null where the values span no space. Without a curve it is that of sRGB.
    SmartPtr<cProfile> profile() const;
    SmartPtr<cProfile> profile(const CMM::cGammaTable& curve) const;

    static constexpr std::size_t curveSamples = 1024;
};

} // namespace Nirax::Document::FileFormat
