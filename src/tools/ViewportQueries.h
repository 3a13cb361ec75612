// What every tool asks of a viewport, of the pointer and of a key. GUI thread only.
#pragma once

#include "base/QtGeometry.h"
#include "gpu/FastViewport.h"

namespace Nirax {

/// The viewport may be null.
inline bool showsImage(const GPU::FastViewport* viewport) {
    return viewport && !viewport->BaseImageSize().isEmpty();
}

inline bool isOnImage(const GPU::FastViewport& viewport, IPoint viewportPoint) {
    return IRect(viewport.BaseImageSize()).contains(viewport.Viewport2Image(viewportPoint));
}

/// Where the pointer is now, in the viewport's pixels.
inline IPoint pointerIn(const GPU::FastViewport& viewport) {
    return fromQt(viewport.mapFromGlobal(QCursor::pos()));
}

inline bool isPointerOver(const GPU::FastViewport& viewport) {
    return fromQt(viewport.rect()).contains(pointerIn(viewport));
}

/// The keys that stand for a right click.
inline bool isMenuKey(unsigned key, Qt::KeyboardModifiers modifiers) {
    return key == Qt::Key_Menu || (key == Qt::Key_F10 && modifiers.testFlag(Qt::ShiftModifier));
}

} // namespace Nirax
