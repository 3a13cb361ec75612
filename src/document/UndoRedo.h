// One group of the undo history: an ordered list of entries, each a whole document state with its undo text, and
// possibly a nested isolation group recording the sub-task that led to it. Groups are reference counted and shared
// between the two states of a history and the trees saved for leaving a group; they are changed only on the thread
// that owns the workspace.
#pragma once

#include "base/RefCounted.h"
#include "document/DocumentData.h"

#include <QString>

#include <vector>

namespace Nirax::Document {

class UndoRedo : public RefCounted<MultiThreadedLocks> {
public:
    enum eHolderType : int { Step = 0, Open = 1, Checkpoint = 2, AutoSave = 3 };
    enum eIsolationSyncMode : int { IsolationKeep = 0, IsolationFold = 1, IsolationFlatten = 2, IsolationSync = 3 };

    /// One entry: the state after a step, its marked-up undo text, its icon, and an optional nested group.
    struct DataHolder {
        DataHolder() = default;
        DataHolder(const DocumentData::ptr_t& document, const QString& text, const QString& icon, eHolderType type)
            : document(document), text(text), icon(icon), type(type) {}
        DataHolder(const DocumentData::ptr_t& document, const QString& text, const QString& icon,
                   const SmartPtr<UndoRedo>& group)
            : document(document), text(text), icon(icon), group(group) {}
        void swap(DataHolder& other) noexcept { std::swap(*this, other); }

        /// The display part (before the user tag) or the tag itself; a null string where there is none.
        static QString ParseInfoText(const QString& text, bool display);
        void ClearUserTag();

        DocumentData::ptr_t document;
        QString text;
        QString icon;
        SmartPtr<UndoRedo> group;
        eHolderType type = Step;
    };

    UndoRedo() = default;
    UndoRedo(const UndoRedo& other) = default;
    void swap(UndoRedo& other) noexcept;

    /// New group nodes all the way down; documents, texts and saved trees stay shared.
    SmartPtr<UndoRedo> CloneTree() const;
    bool SetPosition(int value);
    const UndoRedo* FindGroup(int groupId) const;
    UndoRedo* FindGroup(int groupId) { return const_cast<UndoRedo*>(std::as_const(*this).FindGroup(groupId)); }
    /// The group one of whose entries holds `group`, with that entry's index; null when it is not below this one.
    UndoRedo* GetParent(const UndoRedo* group, int& index) const;
    int NestedIndex(const UndoRedo* group) const;

    /// The source text and translation context of block `block` (below 1: the main part) of a marked text.
    static bool ParseTranslate(const QString& marked, QString& context, QString& source, int block);
    /// The marked text translated, with block 1 put in for "%1".
    static QString Translate(const QString& marked);

    int id = 0; // 0 the root, positive a named isolation group, negative an unnamed one
    QString name;
    eIsolationSyncMode syncMode = IsolationKeep;
    DocumentData::ptr_t initialDocument;
    std::vector<DataHolder> entries;
    int position = -1; // -1: the initial document is current
    SmartPtr<UndoRedo> savedTree;
    int savedPosition = -1;
};

} // namespace Nirax::Document
