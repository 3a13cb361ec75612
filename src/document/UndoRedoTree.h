// The undo history of one document: a tree of groups of whole document states, with two complete states side by
// side so that the user can flip between the history before and after its last change. Owned by the workspace and
// used only on its thread; a step costs only what it changed, because entries share copy-on-write documents.
#pragma once

#include "document/UndoRedo.h"

#include <array>

namespace Nirax::Document {

class UndoRedoTree {
public:
    struct sState {
        SmartPtr<UndoRedo> root;
        int groupId = 0;
        int position = -2; // the active group's position saved when the slot stopped being current; -2: none
        QString name;      // marked text of the change leading from the other slot to this one
    };

    UndoRedoTree();
    void swap(UndoRedoTree& other) noexcept;
    /// 0 or less is unlimited.
    void SetMaxSize(int size) { m_maxSize = size <= 0 ? -1 : size; }

    const DocumentData::ptr_t& ActualDocument() const;
    const DocumentData::ptr_t& InitDocument() const { return m_states[0].root->initialDocument; }
    const DocumentData::ptr_t& ActiveInitDocument() const { return ActiveGroup(m_current)->initialDocument; }
    const UndoRedo* ActiveGroup(int slot) const;
    UndoRedo* ActiveGroup(int slot);
    const UndoRedo* ActiveGroup() const { return ActiveGroup(m_current); }
    const UndoRedo* FindGroup(int id) const { return current().root->FindGroup(id); }
    void GetActivePath(std::vector<UndoRedo*>& path) const;
    void GetPathFor(int id, std::vector<UndoRedo*>& path) const;
    UndoRedo* GetParent(const UndoRedo* group, int& index) const;
    const UndoRedo::DataHolder* GroupAsEntry(const UndoRedo* group) const;
    bool GetUndoPosition(int& groupId, int& position) const;
    bool GetRedoPosition(int& groupId, int& position) const;
    /// The scan starts at the given position itself and leaves the stop found in it.
    bool GetUndoPosition(const UndoRedo* group, int& groupId, int& position) const;
    bool GetRedoPosition(const UndoRedo* group, int& groupId, int& position) const;
    bool CanFlipState() const;
    QString ToFlipTextInfo() const;
    bool CanPurge() const;
    /// The checkpoints and the automatic snapshot, and the actual document unless it is one of them.
    void GetSnapshots(snapshots_t& snapshots, bool skipInTransaction) const;
    bool InTransaction() const { return m_inTransaction; }
    /// The document as the open transaction found it; null outside a transaction.
    const DocumentData::ptr_t& TransactionDocument() const { return m_pending.document; }
    const sState& State(int slot) const { return m_states[slot]; }
    int CurrentSlot() const { return m_current; }

    /// Fills a new tree; an empty list leaves it as it is.
    void Init(const snapshots_t& snapshots);
    void BeginTransaction(const UndoRedo::DataHolder& entry);
    void Commit(const DocumentData::ptr_t& document);
    void Rollback(DocumentData::ptr_t& document);
    bool SetPosition(int groupId, int position, bool keepOtherState);
    void FlipState();
    bool CreateSnapshot(const QString& name, bool autoSave);
    bool RenameSnapshot(const QString& name);
    void Purge();
    /// Entries first to last (last below first: to the end) of the active group; an index outside it does nothing.
    void Delete(int first, int last);
    int CreateIsolationGroup(const QString& text, const QString& icon, const char* key,
                             UndoRedo::eIsolationSyncMode mode);
    void EndIsolationGroup(int id, bool accept);
    void CollapseIsolationGroup(int id);

private:
    sState& current() { return m_states[m_current]; }
    const sState& current() const { return m_states[m_current]; }
    sState& other() { return m_states[1 - m_current]; }
    const sState& other() const { return m_states[1 - m_current]; }

    void ExclusiveState_Position();
    void ExclusiveState_Tree(const QString& name);
    void DeleteToEnd(UndoRedo* group, int from);
    void CheckLimitSize(UndoRedo* group);
    void InternalDelete(UndoRedo* group, int first, int last);
    void pathFor(const SmartPtr<UndoRedo>& root, int id, std::vector<UndoRedo*>& path) const;
    void dropTmpSections(DocumentData::ptr_t& document);

    int m_maxSize = -1;
    std::array<sState, 2> m_states;
    int m_current = 0;
    bool m_flipIsUndo = true;
    bool m_inTransaction = false;
    UndoRedo::DataHolder m_pending;
};

} // namespace Nirax::Document
