#include "tools/brushes/BrushUndoRedo.h"

#include "datastorage/transfer/PyramidTransfer.h"

namespace Nirax {

using namespace DataStorage;

namespace {

template <class Store>
PixelPlane cutOut(const Store& store, const IRegion& region, const PixelFormat& format) {
    const IRect box = region.BoundsBox();
    PixelPlane pixels(format, box.size());
    copy(pixels, store, format.channels(), region, -box.topLeft());
    return pixels;
}

} // namespace

void BrushUndoRedo::push(const PixelPlane& plane, const IRegion& region) {
    if (region.isEmpty())
        return;
    m_states.resize(m_current);
    m_states.push_back({region, cutOut(plane, region, plane.pixelFormat())});
    ++m_current;
    emit UndoRedoChanged();
}

void BrushUndoRedo::undo(PixelPlane& plane, IRegion& region) {
    if (!canUndo())
        return;
    --m_current;
    swapData(plane);
    region = m_states[m_current].region;
    emit UndoRedoChanged();
}

void BrushUndoRedo::redo(PixelPlane& plane, IRegion& region) {
    if (!canRedo())
        return;
    swapData(plane);
    region = m_states[m_current++].region;
    emit UndoRedoChanged();
}

void BrushUndoRedo::undo(DataPyramid& pyramid) {
    if (!canUndo())
        return;
    --m_current;
    swapData(pyramid);
    emit UndoRedoChanged();
}

void BrushUndoRedo::redo(DataPyramid& pyramid) {
    if (!canRedo())
        return;
    swapData(pyramid);
    ++m_current;
    emit UndoRedoChanged();
}

void BrushUndoRedo::swapData(PixelPlane& plane) {
    exchange(plane);
}

void BrushUndoRedo::swapData(DataPyramid& pyramid) {
    exchange(pyramid);
    if (canRedo())
        pyramid.NotifyChanges();
}

void BrushUndoRedo::clear() {
    if (m_states.empty())
        return;
    m_states.clear();
    m_current = 0;
    emit UndoRedoChanged();
}

template <class Store>
void BrushUndoRedo::exchange(Store& store) {
    if (!canRedo())
        return;
    UndoRedoState& state = m_states[m_current];
    PixelPlane replaced = cutOut(store, state.region, state.pixels.pixelFormat());
    copy(store, state.region, state.pixels, state.pixels.channelSet(), state.region.BoundsBox().topLeft());
    state.pixels.swap(replaced);
}

} // namespace Nirax
