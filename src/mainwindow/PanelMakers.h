// The makers of the property panels of layer effects, layer combiners and adjustments, installed once by the window
// so that any of these objects that it is asked about opens its panel. GUI thread only.
#pragma once

namespace Nirax {

void InstallPropertyPanels();

} // namespace Nirax
