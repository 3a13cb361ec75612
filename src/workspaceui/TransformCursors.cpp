#include "workspaceui/TransformCursors.h"

#include "base/Geometry.h"
#include "datastorage/color/Cursors.h"

#include <QTransform>

#include <cmath>

namespace Nirax::Document {

namespace {

using DataStorage::LoadResourceCursor;

constexpr int side = 24, centre = side / 2;
// The three move cursors point with the centre of their cross.
constexpr IPoint moveHotSpot{6, 5};
constexpr const char* directionNames[] = {"hor", "fdiag", "ver", "bdiag"};

QCursor centred(const QString& name) {
    return LoadResourceCursor(name.toLatin1().constData(), centre, centre);
}

} // namespace

TransformCursors::TransformCursors()
    : m_move(LoadResourceCursor("move_cursor.png", moveHotSpot.x, moveHotSpot.y)),
      m_moveCut(LoadResourceCursor("move_cursor_cut.png", moveHotSpot.x, moveHotSpot.y)),
      m_movePivot(LoadResourceCursor("move_pivot_cursor.png", moveHotSpot.x, moveHotSpot.y)),
      m_rotatePicture(":/cursors/rotate_cursor.png") {
    for (int direction = 0; direction < 4; ++direction) {
        m_size[direction] = centred(QString("size_%1_cursor.png").arg(directionNames[direction]));
        m_skew[direction] = centred(QString("skew_%1_cursor.png").arg(directionNames[direction]));
    }
}

const TransformCursors& TransformCursors::Get() {
    static const TransformCursors cursors;
    return cursors;
}

QCursor TransformCursors::Rotate(int sector) const {
    // The picture is an arch over a handle above the pivot: turned so that it faces away from the pivot.
    if (m_rotatePicture.isNull())
        return QCursor(Qt::CrossCursor);
    return QCursor(m_rotatePicture.transformed(QTransform().rotate(sector * 45 + 90), Qt::SmoothTransformation));
}

TransformCursors::eDirection TransformCursors::DirectionOf(double degrees) {
    // An axis has no sense of direction: fold into [0, 180) and take the nearest multiple of 45.
    double folded = std::fmod(degrees, 180.0);
    if (folded < 0)
        folded += 180.0;
    return eDirection(int(std::lround(folded / 45.0)) % 4);
}

} // namespace Nirax::Document
