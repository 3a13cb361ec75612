// A wide-gamut RGB profile as the toolkit writes it, so that the toolkit's own conversion can serve as a witness.
#pragma once

#include "cmm/Profile.h"

#include <QColorSpace>

namespace Nirax::Test {

inline QColorSpace wideGamutSpace() {
    return QColorSpace::DisplayP3;
}

/// A new object on every call.
inline CMM::cProfile::ptr_t wideGamutProfile() {
    const QByteArray data = wideGamutSpace().iccProfile();
    const auto profile = makeSmart<CMM::cProfile>();
    return profile->Load(reinterpret_cast<const unsigned char*>(data.constData()), data.size()) ? profile : nullptr;
}

} // namespace Nirax::Test
