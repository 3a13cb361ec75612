#include "gpu/gl/DisplayMode.h"

#include <QtGlobal>

#include <tuple>

namespace Nirax::GPU {

bool sDisplayMode::operator==(const sDisplayMode& other) const {
    const auto key = [](const sDisplayMode& m) {
        return std::tie(m.width, m.height, m.colorBits, m.windowed, m.doubleBuffer, m.vsync, m.depthBits,
                        m.stencilBits);
    };
    return key(*this) == key(other);
}

void CheckDepthStencil(sDisplayMode& mode) {
    constexpr int shallowDepth = 16;
    constexpr int deepestStencil = 8;
    const bool trueColor = mode.colorBits >= 24;

    if (mode.depthBits == -1)
        mode.depthBits = trueColor ? 24 : shallowDepth;
    if (mode.stencilBits == -1)
        mode.stencilBits = 0;
    if (mode.depthBits > shallowDepth && !trueColor) {
        qCritical("Change Z-Buffer from %d to %d depth\n", mode.depthBits, shallowDepth);
        mode.depthBits = shallowDepth;
    }
    if (mode.stencilBits > deepestStencil) {
        qCritical("Change S-Buffer from %d to %d depth\n", mode.stencilBits, deepestStencil);
        mode.stencilBits = deepestStencil;
    }
}

} // namespace Nirax::GPU
