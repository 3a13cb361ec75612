// The commands that remove, copy, arrange, show and hide the selected layers, and the menu queries for them.
#include "document/UserCommands.h"
#include "document/WorkSpace.h"

#include <QCoreApplication>

namespace Nirax::Document {

namespace {

bool allLocked(const DocumentData& document, unsigned id) {
    return document.TotalLayerLocks(id).testFlag(eLayerLocks::All);
}

/// Whether the layer, or any layer or group inside it, is all-locked by its own locks.
bool holdsAllLocked(const Layer& layer) {
    if (layer.Locks().testFlag(eLayerLocks::All))
        return true;
    if (const auto* group = qobject_cast<const LayerGroup*>(&layer))
        for (const Layer::ptr_t& child : group->GetChildren())
            if (holdsAllLocked(*child))
                return true;
    return false;
}

bool historyBusy(const WorkSpace& workspace) {
    const UndoRedo* group = workspace.History().ActiveGroup();
    return workspace.IsInTransaction() || (group && group->id > 0);
}

unsigned onlyId(const ActiveLayers& layers) {
    return layers.ids.size() == 1 ? layers.ids.front() : 0;
}

unsigned firstId(const ActiveLayers& layers) {
    return layers.ids.empty() ? 0 : layers.ids.front();
}

QString pick(bool one, const char* singular, const char* plural) {
    return QString::fromLatin1(one ? singular : plural);
}

} // namespace

bool UserCommands::CanDelete(const WorkSpace* workspace, const ActiveLayers& layers, eDeleteMode mode) {
    if (!workspace || !workspace->Document() || layers.ids.empty() || historyBusy(*workspace))
        return false;
    const DocumentData& document = *workspace->Document();
    const auto unlockedLayer = [&](unsigned id) { return document.GetLayer(id) && !allLocked(document, id); };
    if (mode == DeleteMask || mode == DeleteEffects) {
        const Layer::ptr_t& layer = document.GetLayer(onlyId(layers));
        if (!layer || (mode == DeleteEffects ? layer->EffectsCount(3) == 0 : !layer->Mask()))
            return false;
        return !allLocked(document, layer->Id());
    }
    if (mode == DeleteUngroup) {
        const Layer::ptr_t& layer = document.GetLayer(onlyId(layers));
        return layer && layer->LayerType() == eLayerType::Group && !allLocked(document, layer->Id());
    }
    if (mode == DeleteActive && (layers.effectsSelected || layers.maskActive))
        return unlockedLayer(onlyId(layers));

    const LayerGroup* root = document.Root().get();
    std::size_t topLevel = 0;
    for (std::size_t index = 0; index < layers.ids.size(); ++index) {
        const unsigned id = layers.ids[index];
        const Layer::ptr_t& layer = document.GetLayer(id);
        const shared_ptr<LayerGroup>& parent = document.GetParentGroup(id);
        if (!layer || !parent)
            continue;
        if (parent.get() == root) {
            if (index == 0 && root->GetChildren().size() == 1)
                return false;
            ++topLevel;
        }
        if (allLocked(document, id) || holdsAllLocked(*layer))
            return false;
    }
    // A delete never empties the root.
    return root && topLevel != root->GetChildren().size();
}

void UserCommands::Delete(WorkSpace* workspace, const ActiveLayers& layers, bool silent, eDeleteMode mode) {
    if (!workspace || !workspace->Document())
        return;
    const DocumentData& document = *workspace->Document();
    const Layer::ptr_t layer = document.GetLayer(firstId(layers));
    if (!layer)
        return;
    if (layers.ids.size() != 1) {
        if (mode == DeleteUngroup || mode == DeleteMask || mode == DeleteEffects)
            return;
        workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Remove Layers"), QString(), BusyCommand);
        workspace->RemoveLayer(layers);
        workspace->Commit();
        return;
    }
    const unsigned id = layer->Id();
    if (mode == DeleteMask || (mode == DeleteActive && layers.maskActive)) {
        workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Remove Layer Mask"), QString(), BusyCommand);
        workspace->SetLayerMask(id, ChannelPtr(), {0, 0}, false);
        workspace->Commit();
        return;
    }
    if (mode == DeleteEffects || (mode == DeleteActive && layers.effectsSelected)) {
        workspace->BeginTransaction(pick(layers.effectIndices.size() == 1,
                                         QT_TRANSLATE_NOOP("UndoRedo", "Remove Layer Effect"),
                                         QT_TRANSLATE_NOOP("UndoRedo", "Remove Layer Effects")),
                                    QString(), BusyCommand);
        workspace->RemoveLayerEffects(layers);
        workspace->Commit();
        return;
    }
    const auto* group = qobject_cast<const LayerGroup*>(layer.get());
    const bool fullGroup = group && !group->GetChildren().empty();
    bool withContents = false;
    if (!fullGroup) {
        if (mode == DeleteUngroup)
            return;
    } else if (mode != DeleteUngroup) {
        if (silent) {
            withContents = true;
        } else {
            const QString question =
                QCoreApplication::translate("Document",
                                            " Delete the group '%1' and its contents or delete only the group ?")
                    .arg(layer->Name());
            const eGroupAnswer answer = AskGroupQuestion(question);
            if (answer == AnswerCancel)
                return;
            withContents = answer == AnswerGroupAndContents;
        }
    }
    workspace->BeginTransaction(mode == DeleteUngroup ? QT_TRANSLATE_NOOP("UndoRedo", "Ungroup Layers")
                                                      : QT_TRANSLATE_NOOP("UndoRedo", "Remove Layer"),
                                QString(), BusyCommand);
    workspace->RemoveLayer(id, withContents);
    workspace->Commit();
}

void UserCommands::Duplicate(WorkSpace* workspace, const DocumentData::ptr_t& source, const ActiveLayers& layers,
                             IPoint offset, const QString& text, const QString& name) {
    if (!workspace || !source || !workspace->Document() || layers.ids.empty() || historyBusy(*workspace))
        return;
    const bool same = source.get() == workspace->Document().get();
    const unsigned active = onlyId(workspace->GetActiveLayers());
    if (layers.effectsSelected) {
        // Copying selected effects records an empty step: what they should become on the target is not settled.
        if (!active || (same && onlyId(layers) == active))
            return;
        const bool one = layers.effectIndices.size() == 1;
        const QString undo = !text.isEmpty() ? text
                             : same          ? pick(one, QT_TRANSLATE_NOOP("UndoRedo", "Duplicate Layer Effect"),
                                                    QT_TRANSLATE_NOOP("UndoRedo", "Duplicate Layer Effects"))
                                             : pick(one, QT_TRANSLATE_NOOP("UndoRedo", "Copy Layer Effect"),
                                                    QT_TRANSLATE_NOOP("UndoRedo", "Copy Layer Effects"));
        workspace->BeginTransaction(undo, QString(), BusyCommand);
        workspace->Commit();
        return;
    }
    if (layers.maskActive) {
        const unsigned from = onlyId(layers);
        if (!from || !active || (same && from == active))
            return;
        const Layer::ptr_t& layer = source->GetLayer(from);
        if (!layer)
            return;
        workspace->BeginTransaction(text.isEmpty() ? QT_TRANSLATE_NOOP("UndoRedo", "Copy Layer Mask") : text, QString(),
                                    BusyCommand);
        workspace->SetLayerMask(active, layer->Mask(), offset, false);
        workspace->Commit();
        return;
    }
    const bool one = layers.ids.size() == 1;
    const QString undo =
        !text.isEmpty() ? text
        : same          ? pick(one, QT_TRANSLATE_NOOP("UndoRedo", "Duplicate Layer"),
                               QT_TRANSLATE_NOOP("UndoRedo", "Duplicate Layers"))
               : pick(one, QT_TRANSLATE_NOOP("UndoRedo", "Copy Layer"), QT_TRANSLATE_NOOP("UndoRedo", "Copy Layers"));
    workspace->BeginTransaction(undo, QString(), same ? BusyCommand : BusyLongOperation);
    workspace->Duplicate(source, layers, offset);
    const unsigned copied = onlyId(workspace->GetActiveLayers());
    if (!name.isEmpty() && copied)
        workspace->SetLayerName(copied, name);
    workspace->Commit();
}

int UserCommands::ArrangeLayersFlags(WorkSpace* workspace, const ActiveLayers& layers) {
    if (!workspace || !workspace->Document())
        return 0;
    const DocumentData& document = *workspace->Document();
    const unsigned first = firstId(layers);
    if (!document.GetLayer(first))
        return 0;
    const shared_ptr<LayerGroup>& parent = document.GetParentGroup(first);
    if (!parent)
        return 0;
    const LayerGroup::Children& children = parent->GetChildren();
    const std::size_t n = children.size(), k = layers.ids.size();
    if (k == n)
        return 0;
    const auto indexOf = [&](unsigned id) {
        for (std::size_t i = 0; i < n; ++i)
            if (children[i]->Id() == id)
                return i;
        return n;
    };
    if (k >= 2) {
        for (std::size_t i = 1; i < k; ++i)
            if (indexOf(layers.ids[i]) == n)
                return 0;
        const std::size_t b = indexOf(first);
        for (std::size_t i = 1; i < k; ++i)
            if (b + i >= n || children[b + i]->Id() != layers.ids[i])
                return 9;
    }
    return (children.front()->Id() != first ? 3 : 0) | (children.back()->Id() != layers.ids.back() ? 12 : 0);
}

void UserCommands::ArrangeLayers(WorkSpace* workspace, const ActiveLayers& layers, eLayerArrange mode) {
    if (!workspace || !workspace->Document() || int(mode) > 3 || int(mode) < 0)
        return;
    const DocumentData& document = *workspace->Document();
    const unsigned first = firstId(layers);
    if (!document.GetLayer(first))
        return;
    const shared_ptr<LayerGroup>& parent = document.GetParentGroup(first);
    if (!parent)
        return;
    const LayerGroup::Children& children = parent->GetChildren();
    unsigned anchor = 0;
    eInsertMode insert = InsertBefore;
    switch (mode) {
    case BringToFront: anchor = children.front()->Id(); break;
    case BringForward:
        if (children.size() < 2 || children.front()->Id() == first)
            return;
        for (std::size_t i = 1; i < children.size(); ++i)
            if (children[i]->Id() == first) {
                anchor = children[i - 1]->Id();
                break;
            }
        break;
    case SendBackward:
        if (children.back()->Id() == layers.ids.back())
            return;
        for (std::size_t i = 0; i + 1 < children.size(); ++i)
            if (children[i]->Id() == layers.ids.back()) {
                anchor = children[i + 1]->Id();
                break;
            }
        insert = InsertAfter;
        break;
    case SendToBack:
        anchor = children.back()->Id();
        insert = InsertAfter;
        break;
    }
    if (!anchor)
        return;
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("UndoRedo", "Bring To Front"), QT_TRANSLATE_NOOP("UndoRedo", "Bring Forward"),
        QT_TRANSLATE_NOOP("UndoRedo", "Send Backward"), QT_TRANSLATE_NOOP("UndoRedo", "Send To Back")};
    workspace->BeginTransaction(QString::fromLatin1(texts[mode]), QString(), BusyCommand);
    workspace->MoveLayer(layers, parent->Id(), anchor, insert);
    workspace->Commit();
}

int UserCommands::CommonVisibleFlags(WorkSpace* workspace, const ActiveLayers& layers) {
    if (!workspace || !workspace->Document() || layers.ids.empty())
        return 0;
    int visible = 0, hidden = 0;
    for (unsigned id : layers.ids)
        if (const Layer::ptr_t& layer = workspace->Document()->GetLayer(id))
            ++(layer->State().testFlag(eLayerState::Visible) ? visible : hidden);
    return (visible > 0 ? 2 : 0) | (hidden > 0 ? 1 : 0);
}

int UserCommands::IsLayerVisibleAs(const DocumentData::ptr_t& document, unsigned id, const void* value) {
    const Layer::ptr_t& layer = document ? document->GetLayer(id) : Layer::ptr_t();
    if (!layer)
        return -1;
    return layer->State().testFlag(eLayerState::Visible) == *static_cast<const bool*>(value) ? 1 : 0;
}

void UserCommands::SetLayersCommonVisible(WorkSpace* workspace, const ActiveLayers& layers, bool visible,
                                          const QString& text) {
    if (!workspace || !workspace->Document() || !workspace->Document()->GetLayer(firstId(layers)))
        return;
    if (layers.ids.size() != 1) {
        workspace->BeginTransaction(!text.isEmpty() ? text
                                    : visible       ? QT_TRANSLATE_NOOP("UndoRedo", "Show Layers")
                                                    : QT_TRANSLATE_NOOP("UndoRedo", "Hide Layers"),
                                    QString(), BusyCommand);
        workspace->SetLayerCommonVisible(layers, visible);
        workspace->Commit();
        return;
    }
    const unsigned id = layers.ids.front();
    const QString display = !text.isEmpty() ? text
                            : visible       ? QT_TRANSLATE_NOOP("UndoRedo", "Show Layer")
                                            : QT_TRANSLATE_NOOP("UndoRedo", "Hide Layer");
    const QString tag = QStringLiteral("%1LayerVisible").arg(id, 0, 16);
    if (workspace->SmartRestoreDocumentState(tag, id, &visible, IsLayerVisibleAs,
                                             eWorkSpaceChanges(WS_ActiveLayer | WS_ActiveLayerProperties)))
        return;
    workspace->BeginTransaction(display + QStringLiteral("{UT}") + tag, QString(), BusyCommand);
    workspace->SetLayerCommonVisible(id, visible);
    workspace->Commit();
}

} // namespace Nirax::Document
