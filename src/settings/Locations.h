// The folders in which the product keeps its own files, beside the system's folders. Any thread.
#pragma once

#include "platform/SystemLocations.h"

namespace Nirax::Locations {

/// The product's folder for the user's data, such as preset lists; created on first request.
QString userAppDataFolder();

/// Where the maker's programs keep their run logs.
QString logsFolder();

} // namespace Nirax::Locations
