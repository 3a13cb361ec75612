// The controls' name for the themed icons.
#pragma once

#include "style/Icons.h"

namespace Nirax::GUI {

using Style::iconByPrefix;

} // namespace Nirax::GUI
