// Drivers for operations that are written point by point and keep their own tile cursors. They run on the caller's
// thread, inside a progress range of their own with one step a tile. An operation provides:
//
//     void prepare(IPoint tile);            // moves its cursors
//     void processPoint(int index);         // index = row * 64 + column in the tile
//     TileVerdict checkTile(IPoint tile);   // optional; asked before prepare
//     bool checkPoint(int index);           // optional; asked in tiles judged SomePoints
//
// and, for the driver with neighbours, in place of processPoint above:
//
//     template <bool onBorder> void processPoint(int index, BorderFlags border);
#pragma once

#include "base/Progress.h"
#include "datastorage/tiles/TileCursors.h"

namespace Nirax::DataStorage {

enum class TileVerdict {
    Skip, // nothing to do, or checkTile has done it
    AllPoints,
    SomePoints,
};

template <class Op>
class BasePointProcessingT {
protected:
    explicit BasePointProcessingT(Op& op) : m_op(op) {}

    /// Calls processPiece(piece, verdict) for every tile that is not skipped. False when stopped.
    template <class ProcessPiece>
    bool processRectImpl(const IRect& rect, ProgressData* progress, ProcessPiece processPiece) {
        const TileRange tiles(rect);
        const ProgressDataIsolation range(progress);
        setEstimate(progress, tiles.count());
        for (const TilePiece& piece : tiles) {
            countStep(progress);
            if (const TileVerdict verdict = switchTileAndCheck(piece.tile); verdict != TileVerdict::Skip)
                processPiece(piece, verdict);
            if (stopRequested(progress))
                return false;
        }
        return true;
    }

    Op& m_op;

private:
    TileVerdict switchTileAndCheck(IPoint tile) {
        TileVerdict verdict = TileVerdict::AllPoints;
        if constexpr (requires { m_op.checkTile(tile); })
            verdict = m_op.checkTile(tile);
        if (verdict != TileVerdict::Skip)
            m_op.prepare(tile);
        return verdict;
    }
};

/// SimplePointProcessingT(op).processRect(rect, progress), with a rectangle inside the operation's channels.
template <class Op>
class SimplePointProcessingT : BasePointProcessingT<Op> {
public:
    explicit SimplePointProcessingT(Op& op) : BasePointProcessingT<Op>(op) {}

    bool processRect(const IRect& rect, ProgressData* progress) {
        return this->processRectImpl(rect, progress, [this](const TilePiece& piece, TileVerdict verdict) {
            for (int y = piece.rect.top; y < piece.rect.bottom; ++y) {
                const int first = sampleIndex(piece.rect.left, y);
                for (int index = first, end = first + piece.rect.width(); index < end; ++index)
                    if (verdict == TileVerdict::AllPoints || wantsPoint(index))
                        this->m_op.processPoint(index);
            }
        });
    }

private:
    bool wantsPoint([[maybe_unused]] int index) {
        if constexpr (requires { this->m_op.checkPoint(index); })
            return this->m_op.checkPoint(index);
        else
            return true;
    }
};

/// The same walk, telling the operation which points lie on the border of their tile's part of the rectangle.
template <class Op>
class PointProcessingWithNeighborsT : BasePointProcessingT<Op> {
public:
    explicit PointProcessingWithNeighborsT(Op& op) : BasePointProcessingT<Op>(op) {}

    bool processRect(const IRect& rect, ProgressData* progress) {
        return this->processRectImpl(rect, progress, [this](const TilePiece& piece, TileVerdict) {
            for (int y = piece.rect.top; y < piece.rect.bottom; ++y)
                processRow(piece.rect, y);
        });
    }

private:
    void processRow(const IRect& part, int y) {
        BorderFlags row;
        row.setFlag(PositionOnBorder::Top, y == part.top).setFlag(PositionOnBorder::Bottom, y == part.bottom - 1);
        const int first = sampleIndex(part.left, y);
        const int last = first + part.width() - 1;
        for (int index = first; index <= last; ++index) {
            BorderFlags border = row;
            border.setFlag(PositionOnBorder::Left, index == first).setFlag(PositionOnBorder::Right, index == last);
            if (border)
                this->m_op.template processPoint<true>(index, border);
            else
                this->m_op.template processPoint<false>(index, BorderFlags());
        }
    }
};

} // namespace Nirax::DataStorage
