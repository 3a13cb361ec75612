#include "document/UndoRedoTree.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>

#include <atomic>

namespace Nirax::Document {

namespace {

using Entry = UndoRedo::DataHolder;

const QString checkpointIcon = QStringLiteral("components/checkpoint");

// Undo texts are stored untranslated and translated when shown.
const char* const openText = QT_TRANSLATE_NOOP("UndoRedo", "Open");
const char* const autoSaveText = QT_TRANSLATE_NOOP("UndoRedo", "Auto Save");
const char* const positionText = QT_TRANSLATE_NOOP("UndoRedo", "Position State");
const char* const deleteText = QT_TRANSLATE_NOOP("UndoRedo", "Delete States");
const char* const endGroupText = QT_TRANSLATE_NOOP("UndoRedo", "End Group");
const char* const autoSaveName = "$AUTO_SAVE$";

// Isolation group ids are never reused, also not across trees.
std::atomic<int> namedGroups = 0;
std::atomic<int> unnamedGroups = 0;

bool isStep(const Entry& entry) {
    return entry.type == UndoRedo::Step;
}

bool isSnapshot(const Entry& entry) {
    return entry.type == UndoRedo::Checkpoint || entry.type == UndoRedo::AutoSave;
}

/// Undo and redo stop only at steps and at the opening entry, and skip empty nested groups.
bool stopsUndo(const Entry& entry) {
    return (entry.type == UndoRedo::Step || entry.type == UndoRedo::Open)
           && (!entry.group || !entry.group->entries.empty());
}

int lastIndex(const UndoRedo* group) {
    return int(group->entries.size()) - 1;
}

/// The last stop at or before `from`; without one, a nested group's initial document (-1) and, at the top, none.
bool undoStopFrom(const UndoRedo* group, int from, int& groupId, int& position) {
    groupId = group->id;
    for (int i = std::min(from, lastIndex(group)); i >= 0; --i) {
        if (stopsUndo(group->entries[std::size_t(i)])) {
            position = i;
            return true;
        }
    }
    position = -1;
    if (group->id != 0)
        return true;
    groupId = 0;
    return false;
}

/// The first stop at or after `from`, if any.
bool redoStopFrom(const UndoRedo* group, int from, int& groupId, int& position) {
    groupId = group->id;
    for (int i = std::max(from, 0); i <= lastIndex(group); ++i) {
        if (stopsUndo(group->entries[std::size_t(i)])) {
            position = i;
            return true;
        }
    }
    groupId = 0;
    position = -1;
    return false;
}

} // namespace

UndoRedoTree::UndoRedoTree() {
    const SmartPtr<UndoRedo> root = makeSmart<UndoRedo>();
    m_states[0].root = root;
    m_states[1].root = root;
}

void UndoRedoTree::swap(UndoRedoTree& other) noexcept {
    std::swap(m_maxSize, other.m_maxSize);
    std::swap(m_states, other.m_states);
    std::swap(m_current, other.m_current);
    std::swap(m_flipIsUndo, other.m_flipIsUndo);
    std::swap(m_inTransaction, other.m_inTransaction);
    std::swap(m_pending, other.m_pending);
}

// Reading.

const UndoRedo* UndoRedoTree::ActiveGroup(int slot) const {
    const sState& state = m_states[slot];
    const UndoRedo* group = state.root.get();
    while (group->id != state.groupId) {
        if (group->position < 0 || group->position > lastIndex(group))
            break;
        const SmartPtr<UndoRedo>& nested = group->entries[std::size_t(group->position)].group;
        if (!nested)
            break;
        group = nested.get();
    }
    return group;
}

UndoRedo* UndoRedoTree::ActiveGroup(int slot) {
    return const_cast<UndoRedo*>(std::as_const(*this).ActiveGroup(slot));
}

const DocumentData::ptr_t& UndoRedoTree::ActualDocument() const {
    const UndoRedo* group = ActiveGroup(m_current);
    if (group->position < 0 || group->position > lastIndex(group))
        return group->initialDocument;
    return group->entries[std::size_t(group->position)].document;
}

void UndoRedoTree::GetActivePath(std::vector<UndoRedo*>& path) const {
    path.clear();
    const sState& state = current();
    UndoRedo* group = state.root.get();
    path.push_back(group);
    while (group->id != state.groupId && group->position >= 0 && group->position <= lastIndex(group)) {
        UndoRedo* nested = group->entries[std::size_t(group->position)].group.get();
        if (!nested)
            break;
        group = nested;
        path.push_back(group);
    }
}

void UndoRedoTree::pathFor(const SmartPtr<UndoRedo>& root, int id, std::vector<UndoRedo*>& path) const {
    path.clear();
    UndoRedo* group = root.get();
    path.push_back(group);
    while (group->id != id) {
        UndoRedo* next = nullptr;
        for (Entry& entry : group->entries) {
            if (entry.group && entry.group->FindGroup(id)) {
                next = entry.group.get();
                break;
            }
        }
        if (!next)
            break;
        group = next;
        path.push_back(group);
    }
}

void UndoRedoTree::GetPathFor(int id, std::vector<UndoRedo*>& path) const {
    pathFor(current().root, id, path);
}

UndoRedo* UndoRedoTree::GetParent(const UndoRedo* group, int& index) const {
    index = -1;
    std::vector<UndoRedo*> path;
    GetActivePath(path);
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (path[i] == group) {
            index = path[i - 1]->NestedIndex(group);
            return path[i - 1];
        }
    }
    return current().root->GetParent(group, index);
}

const UndoRedo::DataHolder* UndoRedoTree::GroupAsEntry(const UndoRedo* group) const {
    int index = -1;
    const UndoRedo* parent = GetParent(group, index);
    return parent && index >= 0 ? &parent->entries[std::size_t(index)] : nullptr;
}

bool UndoRedoTree::GetUndoPosition(const UndoRedo* group, int& groupId, int& position) const {
    return undoStopFrom(group, position, groupId, position);
}

bool UndoRedoTree::GetRedoPosition(const UndoRedo* group, int& groupId, int& position) const {
    return redoStopFrom(group, position, groupId, position);
}

bool UndoRedoTree::GetUndoPosition(int& groupId, int& position) const {
    const UndoRedo* group = ActiveGroup(m_current);
    return undoStopFrom(group, group->position - 1, groupId, position);
}

bool UndoRedoTree::GetRedoPosition(int& groupId, int& position) const {
    const UndoRedo* group = ActiveGroup(m_current);
    return redoStopFrom(group, group->position + 1, groupId, position);
}

bool UndoRedoTree::CanFlipState() const {
    if (m_inTransaction)
        return false;
    const sState& a = m_states[0];
    const sState& b = m_states[1];
    return a.root != b.root || a.groupId != b.groupId || a.position != b.position;
}

QString UndoRedoTree::ToFlipTextInfo() const {
    if (!CanFlipState())
        return QCoreApplication::translate("UndoRedo", "Flip State");
    const QString format = m_flipIsUndo ? QCoreApplication::translate("UndoRedo", "Undo %1")
                                        : QCoreApplication::translate("UndoRedo", "Redo %1");
    const QString marked = Entry::ParseInfoText(m_flipIsUndo ? current().name : other().name, true);
    return format.arg(QStringLiteral("- ") + UndoRedo::Translate(marked));
}

bool UndoRedoTree::CanPurge() const {
    if (m_inTransaction || ActiveGroup(m_current)->id != 0)
        return false;
    const UndoRedo* root = current().root.get();
    for (int i = 0; i <= lastIndex(root); ++i)
        if (i != root->position && isStep(root->entries[std::size_t(i)]))
            return true;
    for (const Entry& entry : other().root->entries) {
        if (entry.type == UndoRedo::Open)
            continue;
        const bool counterpart = std::any_of(root->entries.begin(), root->entries.end(), [&](const Entry& mine) {
            return mine.document == entry.document && mine.type == entry.type;
        });
        if (!counterpart)
            return true;
    }
    return false;
}

void UndoRedoTree::GetSnapshots(snapshots_t& snapshots, bool skipInTransaction) const {
    snapshots.list.clear();
    snapshots.active = -1;
    if (skipInTransaction && m_inTransaction)
        return;
    const DocumentData::ptr_t& actual = ActualDocument();
    for (const Entry& entry : current().root->entries) {
        if (!isSnapshot(entry))
            continue;
        if (entry.document == actual)
            snapshots.active = int(snapshots.list.size());
        snapshots.list.push_back({entry.document, entry.text});
    }
    if (snapshots.active < 0)
        snapshots.list.push_back({actual, QString()});
}

// Changing.

void UndoRedoTree::Init(const snapshots_t& snapshots) {
    if (snapshots.list.empty())
        return;
    UndoRedo* root = current().root.get();
    std::size_t active = snapshots.active < 0 || std::size_t(snapshots.active) >= snapshots.list.size()
                             ? snapshots.list.size() - 1
                             : std::size_t(snapshots.active);
    for (std::size_t i = 0; i < snapshots.list.size(); ++i) {
        const SnapshotInfo& snapshot = snapshots.list[i];
        if (i + 1 == snapshots.list.size() && snapshot.name.isEmpty()) {
            active = i;
            break;
        }
        if (snapshot.name == QLatin1String(autoSaveName))
            root->entries.emplace_back(snapshot.document, QString::fromLatin1(autoSaveText), checkpointIcon,
                                       UndoRedo::AutoSave);
        else
            root->entries.emplace_back(snapshot.document, snapshot.name, checkpointIcon, UndoRedo::Checkpoint);
    }
    root->initialDocument = snapshots.list[active].document;
    root->entries.emplace_back(root->initialDocument, QString::fromLatin1(openText), QString(), UndoRedo::Open);
    root->position = lastIndex(root);
    m_states[0].groupId = 0;
    m_states[0].name = QString::fromLatin1(openText);
    m_states[0].position = -2;
    m_states[1] = m_states[0];
    m_current = 0;
    m_flipIsUndo = true;
}

void UndoRedoTree::BeginTransaction(const UndoRedo::DataHolder& entry) {
    m_inTransaction = true;
    m_pending = entry;
}

void UndoRedoTree::Commit(const DocumentData::ptr_t& document) {
    if (!(document == m_pending.document)) {
        m_pending.document = document;
        ExclusiveState_Tree(m_pending.text);
        UndoRedo* group = ActiveGroup(m_current);
        DeleteToEnd(group, group->position + 1);
        CheckLimitSize(group);
        group->entries.push_back(m_pending);
        group->position = lastIndex(group);
    }
    m_pending = {};
    m_inTransaction = false;
}

void UndoRedoTree::Rollback(DocumentData::ptr_t& document) {
    document = m_pending.document;
    m_pending = {};
    m_inTransaction = false;
}

void UndoRedoTree::ExclusiveState_Position() {
    m_flipIsUndo = true;
    other() = {current().root, current().groupId, ActiveGroup(m_current)->position, current().name};
    current().name = QString::fromLatin1(positionText);
}

void UndoRedoTree::ExclusiveState_Tree(const QString& name) {
    m_flipIsUndo = true;
    other() = {current().root, current().groupId, ActiveGroup(m_current)->position, current().name};
    current().root = current().root->CloneTree();
    current().name = name;
}

bool UndoRedoTree::SetPosition(int groupId, int position, bool keepOtherState) {
    if (keepOtherState)
        ExclusiveState_Position();
    std::vector<UndoRedo*> active;
    GetActivePath(active);
    if (groupId == current().groupId) {
        UndoRedo* group = active.back();
        for (UndoRedo* member : active)
            if (member->id == groupId)
                group = member;
        if (position != group->position && (position < -1 || position > lastIndex(group))) {
            qCritical("UndoRedoTree::SetPosition: Invalid position( %d[%d] )\n", groupId, position);
            return false;
        }
        group->position = position;
        current().position = -2;
        return true;
    }
    if (!current().root->FindGroup(groupId)) {
        qCritical("UndoRedoTree::SetPosition: Invalid position( %d[%d] )\n", groupId, position);
        return false;
    }
    std::vector<UndoRedo*> target;
    GetPathFor(groupId, target);
    std::size_t shared = 0;
    while (shared + 1 < active.size() && shared + 1 < target.size() && active[shared + 1] == target[shared + 1])
        ++shared;

    // Leaving a group discards what was done inside it since it was entered: the tree saved then comes back.
    if (active.size() > shared + 1) {
        UndoRedo* left = active[shared + 1];
        const int parentId = active[shared]->id;
        if (left->savedTree) {
            const int savedPosition = left->savedPosition;
            const SmartPtr<UndoRedo> restored = left->savedTree;
            left->savedTree = nullptr;
            left->savedPosition = -1;
            current().root = restored;
            if (UndoRedo* parent = restored->FindGroup(parentId))
                parent->position = std::clamp(savedPosition, -1, lastIndex(parent));
        }
        current().groupId = parentId;
        GetPathFor(groupId, target);
    }
    for (std::size_t i = shared; i + 1 < target.size(); ++i) {
        UndoRedo* parent = target[i];
        UndoRedo* child = target[i + 1];
        parent->position = parent->NestedIndex(child);
        child->savedPosition = parent->position;
        child->savedTree = current().root->CloneTree();
    }
    UndoRedo* group = target.back();
    if (position != group->position && (position < -1 || position > lastIndex(group)))
        qFatal("UndoRedoTree::SetPosition: Invalid position( %d[%d] )\n", group->id, position);
    group->position = position;
    current().groupId = group->id;
    current().position = -2;
    return true;
}

void UndoRedoTree::FlipState() {
    if (!CanFlipState())
        return;
    m_flipIsUndo = !m_flipIsUndo;
    current().position = ActiveGroup(m_current)->position;
    m_current = 1 - m_current;
    if (current().position != -2)
        SetPosition(current().groupId, current().position, false);
}

bool UndoRedoTree::CreateSnapshot(const QString& name, bool autoSave) {
    UndoRedo* root = current().root.get();
    const int a = root->position;
    if (a < 0 || a > lastIndex(root) || isSnapshot(root->entries[std::size_t(a)]))
        return false;
    DocumentData::ptr_t document = root->entries[std::size_t(a)].document;
    shared_ptr<MetaData> metadata = document ? document->GetMetaData() : shared_ptr<MetaData>();
    if (metadata && metadata->IsExistSection("/TMP"))
        metadata.rw()->DeleteSection("/TMP");
    else if (!metadata)
        metadata = shared_ptr<MetaData>(new MetaData);
    metadata.rw()->SetValue("/STD", "CreationDate", QDateTime::currentDateTime());
    if (!document)
        document = DocumentData::ptr_t(new DocumentData);
    document.rw()->SetMetaData(metadata);

    if (autoSave) {
        if (!root->entries.empty() && root->entries.front().type == UndoRedo::AutoSave) {
            root->entries.front().document = document;
        } else {
            root->entries.insert(root->entries.begin(),
                                 Entry(document, QString::fromLatin1(autoSaveText), QString(), UndoRedo::AutoSave));
            root->position += 1;
        }
    } else {
        root->entries.insert(root->entries.begin() + a + 1,
                             Entry(document, name, checkpointIcon, UndoRedo::Checkpoint));
        root->position = a + 1;
    }
    return true;
}

bool UndoRedoTree::RenameSnapshot(const QString& name) {
    UndoRedo* group = ActiveGroup(m_current);
    if (group->position < 0 || group->position > lastIndex(group))
        return false;
    Entry& entry = group->entries[std::size_t(group->position)];
    if (entry.type != UndoRedo::Checkpoint || entry.text == name)
        return false;
    entry.text = name;
    return true;
}

void UndoRedoTree::Purge() {
    const UndoRedo* old = current().root.get();
    std::vector<Entry> kept;
    int position = -1;
    const Entry* open = nullptr;
    for (int i = 0; i <= lastIndex(old); ++i) {
        const Entry& entry = old->entries[std::size_t(i)];
        if (isSnapshot(entry)) {
            // The workspace keeps showing the current entry, so a current checkpoint stays current.
            if (i == old->position)
                position = int(kept.size());
            kept.push_back(entry);
        } else if (entry.type == UndoRedo::Open) {
            open = &entry;
        }
    }
    if (open)
        kept.push_back(*open);
    const bool currentStep =
        old->position >= 0 && old->position <= lastIndex(old) && isStep(old->entries[std::size_t(old->position)]);
    if (currentStep)
        kept.push_back(old->entries[std::size_t(old->position)]);
    SmartPtr<UndoRedo> root = makeSmart<UndoRedo>(*old);
    root->entries = std::move(kept);
    root->position = position >= 0 && !currentStep ? position : lastIndex(root.get());
    current().root = root;
    current().name.clear();
    other() = current();
    m_flipIsUndo = true;
}

void UndoRedoTree::Delete(int first, int last) {
    const UndoRedo* group = ActiveGroup(m_current);
    if (first < 0 || first > lastIndex(group))
        return;
    if (group->id == 0 && group->entries[std::size_t(first)].type == UndoRedo::Open)
        return;
    ExclusiveState_Tree(QString::fromLatin1(deleteText));
    UndoRedo* copy = ActiveGroup(m_current);
    if (copy->id == 0 && isSnapshot(copy->entries[std::size_t(first)])) {
        copy->entries.erase(copy->entries.begin() + first);
        copy->position = std::min(first, lastIndex(copy));
    } else {
        InternalDelete(copy, first, last < first ? lastIndex(copy) : last);
    }
    current().position = -2;
}

void UndoRedoTree::InternalDelete(UndoRedo* group, int first, int last) {
    const int count = int(group->entries.size());
    if (first < 0 || first >= count)
        return;
    last = std::min(last, count - 1);
    auto& entries = group->entries;
    if (group->id != 0) {
        entries.erase(entries.begin() + first, entries.begin() + last + 1);
        group->position = std::min(first, lastIndex(group));
        return;
    }
    // In the root only steps go; checkpoints and the opening entry in the range move before the opening entry.
    int s = first;
    while (s < count && !isStep(entries[std::size_t(s)]))
        ++s;
    if (s > last)
        return;
    std::vector<Entry> moved;
    for (int i = s + 1; i <= last; ++i)
        if (!isStep(entries[std::size_t(i)]))
            moved.push_back(entries[std::size_t(i)]);
    if (s == last || !isStep(entries[std::size_t(last)])) {
        while (last + 1 < count && !isStep(entries[std::size_t(last) + 1]))
            moved.push_back(entries[std::size_t(++last)]);
    }
    entries.erase(entries.begin() + s, entries.begin() + last + 1);
    int at = s;
    for (int i = 0; i < s && i < int(entries.size()); ++i) {
        if (entries[std::size_t(i)].type == UndoRedo::Open) {
            at = i;
            break;
        }
    }
    entries.insert(entries.begin() + at, moved.begin(), moved.end());
    group->position = std::min(s, lastIndex(group));
}

void UndoRedoTree::DeleteToEnd(UndoRedo* group, int from) {
    while (group) {
        if (from < int(group->entries.size()))
            InternalDelete(group, from, lastIndex(group));
        if (group == current().root.get())
            return;
        int index = -1;
        UndoRedo* parent = GetParent(group, index);
        if (!parent || index < 0)
            return;
        group = parent;
        from = index + 1;
    }
}

void UndoRedoTree::CheckLimitSize(UndoRedo* group) {
    const int count = int(group->entries.size());
    if (m_maxSize == -1 || count < m_maxSize)
        return;
    int k = count - m_maxSize + 1;
    int s = 0;
    if (group->id == 0) {
        while (s < count && !isStep(group->entries[std::size_t(s)])) {
            --k;
            ++s;
        }
        for (int i = s; i < count && k > 0; ++i)
            if (!isStep(group->entries[std::size_t(i)]))
                --k;
    }
    if (k > 0)
        InternalDelete(group, s, s + k - 1);
}

int UndoRedoTree::CreateIsolationGroup(const QString& text, const QString& icon, const char* key,
                                       UndoRedo::eIsolationSyncMode mode) {
    SmartPtr<UndoRedo> group = makeSmart<UndoRedo>();
    group->name = QString::fromLatin1(key ? key : "");
    group->id = group->name.isEmpty() ? --unnamedGroups : ++namedGroups;
    group->syncMode = mode;
    group->initialDocument = ActualDocument();
    group->savedPosition = ActiveGroup(m_current)->position;
    group->savedTree = current().root->CloneTree();

    ExclusiveState_Tree(text);
    UndoRedo* active = ActiveGroup(m_current);
    DeleteToEnd(active, active->position + 1);
    CheckLimitSize(active);
    active->entries.emplace_back(group->initialDocument, text, icon, group);
    active->position = lastIndex(active);
    current().groupId = group->id;
    current().position = -2;
    if (mode == UndoRedo::IsolationSync)
        other() = current();
    return group->id;
}

void UndoRedoTree::dropTmpSections(DocumentData::ptr_t& document) {
    if (!document)
        return;
    const shared_ptr<MetaDataSection>& tmp = document->MetaData_GetSection("/TMP");
    if (!tmp)
        return;
    std::vector<QByteArray> names;
    for (const shared_ptr<MetaDataSection>& section : tmp->Sections())
        if (section->Name().startsWith("TOOL_") || section->Name().startsWith("FILTER_"))
            names.push_back(section->Name());
    for (const QByteArray& name : names)
        document.rw()->MetaData_DeleteSection(("/TMP/" + name).constData());
}

void UndoRedoTree::EndIsolationGroup(int id, bool accept) {
    ExclusiveState_Tree(QString::fromLatin1(endGroupText));
    std::vector<UndoRedo*> path;
    GetActivePath(path);
    std::size_t k = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i]->id == id)
            k = i;
    if (k == 0)
        qFatal("Attempt ending not active isolation group: %d\n", id);
    current().position = -2;
    const UndoRedo::eIsolationSyncMode mode = path[k]->syncMode;

    if (accept) {
        for (std::size_t i = path.size() - 1; i >= k; --i) {
            UndoRedo* child = path[i];
            UndoRedo* parent = path[i - 1];
            current().groupId = parent->id;
            if (child->position == -1) {
                DeleteToEnd(parent, parent->position);
                continue;
            }
            child->savedTree = nullptr;
            child->savedPosition = -1;
            const int index = parent->NestedIndex(child);
            if (index < 0)
                continue;
            parent->entries[std::size_t(index)].document = child->entries[std::size_t(child->position)].document;
            DeleteToEnd(child, child->syncMode == UndoRedo::IsolationKeep ? child->position + 1 : child->position);
            Entry& entry = parent->entries[std::size_t(index)];
            if (child->entries.empty() || child->syncMode == UndoRedo::IsolationFlatten)
                entry.group = nullptr;
            dropTmpSections(entry.document);
        }
        UndoRedo* root = current().root.get();
        if (mode == UndoRedo::IsolationSync && current().groupId == 0) {
            if (root->entries.size() == 2 && root->entries.front().type == UndoRedo::Open) {
                root->entries.front().document = root->entries.back().document;
                root->entries.pop_back();
                root->initialDocument = root->entries.front().document;
                root->position = 0;
            }
            other() = current();
        }
        return;
    }

    UndoRedo* left = path[k];
    const int parentId = path[k - 1]->id;
    const int savedPosition = left->savedPosition;
    // The group leaves with the tree that holds it: drop its saved tree before the root that owns it.
    if (SmartPtr<UndoRedo> restored = std::exchange(left->savedTree, nullptr))
        current().root = std::move(restored);
    current().groupId = parentId;
    if (UndoRedo* parent = current().root->FindGroup(parentId)) {
        if (savedPosition < -1 || savedPosition > lastIndex(parent))
            qFatal("UndoRedoTree::EndIsolationGroup: Invalid position( %d[%d] )\n", parentId, savedPosition);
        parent->position = savedPosition;
    }
    if (mode == UndoRedo::IsolationSync)
        other() = current();
}

void UndoRedoTree::CollapseIsolationGroup(int id) {
    const UndoRedo* group = current().root->FindGroup(id);
    if (!group || group->id == 0)
        return;
    int index = -1;
    if (!GetParent(group, index) || index < 0)
        return;
    ExclusiveState_Tree(QString::fromLatin1(deleteText));
    group = current().root->FindGroup(id);
    UndoRedo* parent = group ? GetParent(group, index) : nullptr;
    if (!parent || index < 0)
        return;
    parent->entries[std::size_t(index)].group = nullptr;
    SetPosition(parent->id, index, false);
}

} // namespace Nirax::Document
