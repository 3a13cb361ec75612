// What a dragged point may snap to.
#pragma once

#include <QFlags>

namespace Nirax::DataView {

enum eSnapMode {
    SnapImage = 0x01,
    SnapGrid = 0x02,
    SnapSelection = 0x04,
    SnapGuides = 0x08,
    SnapLayers = 0x20,
    SnapPoints = 0x40,
    SnapCentres = 0x80, ///< The centre lines of the image, the selection and the layers count as well as their edges.
    SnapEverything = 0xFF,
    SnapNotX = 0x100,
    SnapNotY = 0x200,
};
Q_DECLARE_FLAGS(SnapModes, eSnapMode)
Q_DECLARE_OPERATORS_FOR_FLAGS(SnapModes)

} // namespace Nirax::DataView
