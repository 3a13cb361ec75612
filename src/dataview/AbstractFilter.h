// The base of objects that only follow an image window's view, and get the keys that its tool leaves unhandled.
#pragma once

#include "dataview/ViewClient.h"

namespace Nirax::DataView {

class AbstractFilter : public ViewClient {
public:
    GPU::FastViewport* ImageWindowViewport() const { return ImageWindowMasterViewport(); }
};

} // namespace Nirax::DataView
