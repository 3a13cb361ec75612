// What a press near the crop frame would do, and the cursor that says so. GUI thread only.
#pragma once

#include "tools/crop/CropFrame.h"

#include <QCursor>

namespace Nirax {

struct CropZone {
    enum class Action { Move, Rotate, Resize };

    Action action = Action::Rotate;
    // For a resize.
    CropHandle handle = {};
    DPoint grabOffset = {}; ///< From the pointer to the nearest edge, in viewport pixels.
};

/// Handles and edges resize, the inside moves, and all else rotates. The point is in the image.
CropZone cropZoneAt(const CropFrame& frame, DPoint point, double viewZoom);

class CropCursors {
public:
    CropCursors();

    const QCursor& forZone(const CropFrame& frame, const CropZone& zone, DPoint point) const;
    /// For drawing a new frame.
    const QCursor& drawing() const { return m_drawing; }

private:
    QCursor m_move = Qt::SizeAllCursor;
    QCursor m_drawing;
    // By direction, in steps of 45 degrees clockwise from the right.
    std::array<QCursor, 4> m_resize{Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor};
    std::array<QCursor, 8> m_rotate;
};

} // namespace Nirax
