// The cursors of the free transform frame: move, move with cut, move the pivot, rotate, and size and skew in four
// directions. Made once from the embedded drawings; GUI thread only.
#pragma once

#include <QCursor>
#include <QPixmap>

#include <array>

namespace Nirax::Document {

class TransformCursors {
public:
    /// The four directions of a handle, in the order of the drawings: horizontal, falling diagonal, vertical and
    /// rising diagonal.
    enum eDirection { Horizontal, ForwardDiagonal, Vertical, BackwardDiagonal };

    static const TransformCursors& Get();

    const QCursor& Move() const { return m_move; }
    const QCursor& MoveCut() const { return m_moveCut; }
    const QCursor& MovePivot() const { return m_movePivot; }
    /// The rotate cursor for a 45-degree sector around the pivot (0 = to the right, counting clockwise).
    QCursor Rotate(int sector) const;
    const QCursor& Size(eDirection direction) const { return m_size[direction]; }
    const QCursor& Skew(eDirection direction) const { return m_skew[direction]; }
    /// The direction whose axis lies nearest to an angle in degrees (0 = to the right, 90 = downwards).
    static eDirection DirectionOf(double degrees);

private:
    TransformCursors();

    QCursor m_move, m_moveCut, m_movePivot;
    QPixmap m_rotatePicture;
    std::array<QCursor, 4> m_size, m_skew;
};

} // namespace Nirax::Document
