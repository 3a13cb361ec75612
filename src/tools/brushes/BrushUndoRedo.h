// The history of brush strokes, without a limit. Each step keeps the pixels that are not in the picture just now, so
// undo and redo are the same exchange. All brushes share the one that their owner keeps. GUI thread only.
#pragma once

#include "datastorage/planes/PixelPlane.h"

#include <QObject>

namespace Nirax {

/// Every call must be given the picture from which the steps were taken.
class BrushUndoRedo : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool canUndo() const { return m_current > 0; }
    bool canRedo() const { return m_current < m_states.size(); }

    /// Records what the region looked like before a stroke, in place of all steps that could be redone.
    void push(const DataStorage::PixelPlane& plane, const IRegion& region);

    /// `region` becomes what has changed; it stays as it is when there is no step to take.
    void undo(DataStorage::PixelPlane& plane, IRegion& region);
    void redo(DataStorage::PixelPlane& plane, IRegion& region);
    void undo(DataStorage::DataPyramid& pyramid);
    void redo(DataStorage::DataPyramid& pyramid);

    /// Exchanges the pixels of the step that the next redo takes with the picture's, if there is one. Emits nothing.
    void swapData(DataStorage::PixelPlane& plane);
    /// The same on the full size, which it then announces.
    void swapData(DataStorage::DataPyramid& pyramid);

    void clear();

signals:
    void UndoRedoChanged();

private:
    struct UndoRedoState {
        IRegion region;
        DataStorage::PixelPlane pixels; ///< Of the region's bounding box.
    };

    template <class Store>
    void exchange(Store& store);

    std::vector<UndoRedoState> m_states;
    std::size_t m_current = 0; ///< The step that the next redo takes.
};

} // namespace Nirax
