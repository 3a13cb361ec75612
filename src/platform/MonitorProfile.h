// The monitor's ICC profile, as the desktop publishes it. Any thread.
#pragma once

#include <QByteArray>

namespace Nirax::Platform {

/// The bytes of the main monitor's profile, unchecked; empty where the desktop names none.
QByteArray monitorProfileData();

} // namespace Nirax::Platform
