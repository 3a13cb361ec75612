// The workspace's moves through its undo history.
#include "document/WorkSpace.h"

#include <cmath>

namespace Nirax::Document {

bool WorkSpace::CanUndo() const {
    int group = 0, position = 0;
    return m_history.GetUndoPosition(group, position);
}

bool WorkSpace::CanRedo() const {
    int group = 0, position = 0;
    return m_history.GetRedoPosition(group, position);
}

void WorkSpace::stepHistory(bool (UndoRedoTree::*findStop)(int&, int&) const) {
    EmitWorkSpaceBusy(true, BusyCommand);
    int group = 0, position = 0;
    if ((m_history.*findStop)(group, position) && m_history.SetPosition(group, position, true))
        UseUndoPosition();
    else
        SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(0x4001));
    EmitWorkSpaceBusy(false, BusyNone);
}

void WorkSpace::Undo() {
    stepHistory(&UndoRedoTree::GetUndoPosition);
}

void WorkSpace::Redo() {
    stepHistory(&UndoRedoTree::GetRedoPosition);
}

void WorkSpace::SetUndoPosition(int group, int index) {
    if (m_history.SetPosition(group, index, true))
        UseUndoPosition();
    else
        SendWorkSpaceChanges(WS_History);
}

void WorkSpace::FlipUndoRedoState() {
    if (!m_history.CanFlipState())
        return;
    m_history.FlipState();
    UseUndoPosition();
}

void WorkSpace::UseUndoPosition() {
    const DocumentData::ptr_t& target = m_history.ActualDocument();
    unsigned flags = 0x4010;
    if (!(target == m_document)) {
        if (target && m_document) {
            const DPoint a = target->MetaData_GetDPI(), b = m_document->MetaData_GetDPI();
            if (std::abs(a.x - b.x) > 0.000001 || std::abs(a.y - b.y) > 0.000001)
                flags |= WS_Resolution;
            if (target->MetaData_GetSection("/NIRAX").get() != m_document->MetaData_GetSection("/NIRAX").get())
                flags |= WS_Guidelines;
        }
        const unsigned oldWord = m_activeLayers.maskActive;
        m_document = target;
        m_activeLayers = m_document ? m_document->GetActiveLayers() : ActiveLayers();
        m_activeSelection = m_document ? m_document->ActiveSelection() : 0;
        m_previousSelection = 0;
        flags |= oldWord == m_activeLayers.maskActive ? 0x1u : 0xC5u;
    }
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(flags));
}

void WorkSpace::UndoDelete(int first, int last) {
    m_history.Delete(first, last);
    UseUndoPosition();
}

void WorkSpace::PurgeUndoRedo() {
    if (!m_history.CanPurge())
        return;
    m_history.Purge();
    SendWorkSpaceChanges(WS_History);
}

int WorkSpace::CreateIsolationGroup(const QString& text, const QString& info, const char* key,
                                    UndoRedo::eIsolationSyncMode mode) {
    const int id = m_history.CreateIsolationGroup(text, info, key, mode);
    SendWorkSpaceChanges(WS_History);
    return id;
}

void WorkSpace::CollapseIsolationGroup(int group) {
    m_history.CollapseIsolationGroup(group);
    SendWorkSpaceChanges(WS_History);
}

bool WorkSpace::CreateSnapshot(const QString& name, bool autoSave) {
    EmitWorkSpaceBusy(true, BusyLongOperation);
    const bool made = m_history.CreateSnapshot(name, autoSave);
    EmitWorkSpaceBusy(false, BusyNone);
    if (made) {
        // The checkpoint is a state of its own, with its creation date: the workspace edits it from now on.
        m_document = m_history.ActualDocument();
        m_savedDocument.clear();
        SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(0x24000));
    }
    return made;
}

bool WorkSpace::RenameSnapshot(const QString& name) {
    if (!m_history.RenameSnapshot(name))
        return false;
    m_savedDocument.clear();
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(0x120000));
    return true;
}

} // namespace Nirax::Document
