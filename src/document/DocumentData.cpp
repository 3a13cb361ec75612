#include "document/DocumentData.h"

#include "document/AdjustLayer.h"
#include "document/ArtisticLayer.h"
#include "document/LayerQueries.h"
#include "document/RasterLayer.h"
#include "document/TextLayer.h"

#include <QDebug>

#include <algorithm>

namespace Nirax::Document {

using DataStorage::ChannelFilter;

namespace {

/// The smallest positive id not in the list.
unsigned smallestFree(std::vector<unsigned> ids) {
    std::sort(ids.begin(), ids.end());
    unsigned candidate = 1;
    for (unsigned id : ids) {
        if (candidate < id)
            break;
        candidate = id + 1;
    }
    return candidate;
}

void removeFirst(std::vector<unsigned>& ids, unsigned id) {
    if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end())
        ids.erase(it);
}

const Document::ActiveLayers& noActiveLayers() {
    static const Document::ActiveLayers record;
    return record;
}

} // namespace

// The active-layer record.

void ActiveLayers::Clear() {
    *this = ActiveLayers();
}

bool ActiveLayers::ExistLayer(unsigned id) const {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool ActiveLayers::ExistEffect(unsigned id, int index) const {
    return effectsSelected && ExistLayer(id)
           && std::find(effectIndices.begin(), effectIndices.end(), index) != effectIndices.end();
}

void ActiveLayers::SetSingleActiveLayer(unsigned id) {
    maskActive = 0;
    effectsSelected = false;
    effectIndices.clear();
    ids.clear();
    if (id != 0)
        ids.push_back(id);
}

void ActiveLayers::SetActiveEffect(unsigned id, int index) {
    SetSingleActiveLayer(id);
    if (id == 0)
        return;
    effectsSelected = true;
    if (index >= 0)
        effectIndices = {index};
}

void ActiveLayers::SetActiveEffects(unsigned id, const std::vector<int>& indices) {
    SetSingleActiveLayer(id);
    if (id == 0)
        return;
    effectsSelected = true;
    effectIndices = indices;
}

// The document state.

DocumentData::DocumentData()
    : m_channels(DataStorage::standardChannels(DataStorage::ColorSpace::RGB, true)), m_root(new LayerGroup) {
    setObjectName(QStringLiteral("DocumentData"));
}

DocumentData::DocumentData(const DocumentData& other) = default;
DocumentData::~DocumentData() = default;

DocumentData* DocumentData::Clone() const {
    return new DocumentData(*this);
}

void DocumentData::swap(DocumentData& other) {
    std::swap(m_channels, other.m_channels);
    std::swap(m_type, other.m_type);
    m_profile.swap(other.m_profile);
    std::swap(m_size, other.m_size);
    std::swap(m_metadata, other.m_metadata);
    std::swap(m_root, other.m_root);
    std::swap(m_activeLayers, other.m_activeLayers);
    m_selections.swap(other.m_selections);
    std::swap(m_activeSelection, other.m_activeSelection);
}

void DocumentData::SetChannelSet(const DataStorage::ChannelSet& channels) {
    m_channels = channels.filter(ChannelFilter::ColorAndAuxiliary);
}

const shared_ptr<Selection>& DocumentData::GetSelection(unsigned id, bool nonEmpty) const {
    if (id != 0) {
        for (const shared_ptr<Selection>& selection : m_selections) {
            if (selection->Id() != id)
                continue;
            if (!nonEmpty || (selection->Raster() && !selection->OpacityBounds().isEmpty()))
                return selection;
            break;
        }
    }
    return shared_ptr<Selection>::null();
}

unsigned DocumentData::AddSelection(shared_ptr<Selection>& selection, unsigned anchor, eInsertMode mode) {
    if (!selection)
        return 0;
    if (selection->Id() == 0)
        selection.rw()->SetId(MakeSelectionId());
    const std::size_t index = insertionIndex(m_selections, anchor, mode);
    m_selections.insert(m_selections.begin() + std::ptrdiff_t(index), selection);
    return selection->Id();
}

unsigned DocumentData::MakeSelectionId() const {
    if (m_selections.empty())
        return 1;
    if (m_selections.size() == 1) {
        // Kept as stored files have it: a lone id above 1 gives the id below it.
        const unsigned a = m_selections.front()->Id();
        return a <= 1 ? a + 1 : a - 1;
    }
    std::vector<unsigned> ids;
    for (const shared_ptr<Selection>& selection : m_selections)
        ids.push_back(selection->Id());
    return smallestFree(std::move(ids));
}

void DocumentData::SetActiveSelection(unsigned id) {
    for (const shared_ptr<Selection>& selection : m_selections) {
        if (selection->Id() == id) {
            m_activeSelection = id;
            return;
        }
    }
}

shared_ptr<Selection> DocumentData::UnlinkSelection(unsigned id) {
    for (auto it = m_selections.begin(); it != m_selections.end(); ++it) {
        if ((*it)->Id() == id) {
            shared_ptr<Selection> selection = *it;
            m_selections.erase(it);
            return selection;
        }
    }
    return {};
}

// Metadata.

bool DocumentData::MetaData_IsEmpty() const {
    if (!m_metadata)
        return true;
    const shared_ptr<MetaDataSection>& root = m_metadata->GetSection("/");
    return !root || (root->Values().empty() && root->Sections().empty());
}

void DocumentData::MetaData_FindBySection(const char* name, std::vector<QString>& paths, bool all) const {
    if (m_metadata)
        m_metadata->FindBySection(name, paths, all);
}

void DocumentData::MetaData_FindByValueName(const char* name, std::vector<QString>& paths, bool all) const {
    if (m_metadata)
        m_metadata->FindByValueName(name, paths, all);
}

bool DocumentData::MetaData_IsExistSection(const char* path) const {
    return m_metadata && m_metadata->IsExistSection(path);
}

const shared_ptr<MetaDataSection>& DocumentData::MetaData_GetSection(const char* path) const {
    return m_metadata ? m_metadata->GetSection(path) : shared_ptr<MetaDataSection>::null();
}

shared_ptr<MetaDataSection>& DocumentData::MetaData_rwGetSection(const char* path) {
    if (!m_metadata) {
        shared_ptr<MetaDataSection>::null().reset();
        return shared_ptr<MetaDataSection>::null();
    }
    return m_metadata.rw()->rwGetSection(path);
}

bool DocumentData::MetaData_DeleteSection(const char* path) {
    return m_metadata && m_metadata.rw()->DeleteSection(path);
}

int DocumentData::MetaData_Sections() const {
    if (!m_metadata)
        return 0;
    const shared_ptr<MetaDataSection>& root = m_metadata->GetSection("/");
    return root ? int(root->Sections().size()) : 0;
}

const shared_ptr<MetaDataSection>& DocumentData::MetaData_Section(int index) const {
    if (index < 0 || index >= MetaData_Sections())
        return shared_ptr<MetaDataSection>::null();
    return m_metadata->GetSection("/")->Sections()[std::size_t(index)];
}

DPoint DocumentData::MetaData_GetDPI() const {
    const DPoint fallback{72, 72};
    const shared_ptr<MetaDataSection>& section = MetaData_GetSection("/STD");
    if (!section || !section->IsExistValue("XResolution") || !section->IsExistValue("YResolution")
        || !section->IsExistValue("ResolutionUnit"))
        return fallback;
    const double x = section->GetValue("XResolution").toDouble();
    const double y = section->GetValue("YResolution").toDouble();
    if (!(x > 0 && y > 0))
        return fallback;
    if (section->GetValue("ResolutionUnit").toInt() == 3)
        return {x * 2.54, y * 2.54};
    return {x, y};
}

// The layer tree.

const Layer::ptr_t& DocumentData::GetLayer(unsigned id) const {
    if (id == 0)
        return Layer::ptr_t::null();
    return m_root->GetChild(id);
}

const shared_ptr<LayerGroup>& DocumentData::GetParentGroup(unsigned id) const {
    if (id == 0)
        return shared_ptr<LayerGroup>::null();
    Helpers::FindParentVisitor visitor(id);
    m_root->Accept(&visitor);
    if (!visitor.found || !visitor.parent)
        return shared_ptr<LayerGroup>::null();
    if (visitor.parent->Id() == 0)
        return m_root;
    const Layer::ptr_t& group = m_root->GetChild(visitor.parent->Id());
    // A group's handle viewed as a group handle: both hold the same object.
    return reinterpret_cast<const shared_ptr<LayerGroup>&>(group);
}

namespace {

/// What a path visitor collected on its way to the layer `id`, innermost first unless asked otherwise; nothing when
/// the layer is not in the tree.
template <class Visitor, class Item>
void collectPath(const LayerGroup& root, unsigned id, std::vector<Item> Visitor::*collected, std::vector<Item>& out,
                 bool innermostFirst) {
    out.clear();
    if (id == 0)
        return;
    Visitor visitor(id);
    root.Accept(&visitor);
    if (!visitor.found)
        return;
    out = std::move(visitor.*collected);
    if (!innermostFirst)
        std::reverse(out.begin(), out.end());
}

} // namespace

void DocumentData::GetPathToLayer(unsigned id, std::vector<unsigned>& out, bool innermostFirst) const {
    collectPath(*m_root, id, &Helpers::GetPathToLayerVisitor::ids, out, innermostFirst);
}

void DocumentData::GetParentsToLayer(unsigned id, std::vector<const LayerGroup*>& out, bool innermostFirst) const {
    collectPath(*m_root, id, &Helpers::GetParentsToLayerVisitor::groups, out, innermostFirst);
}

unsigned DocumentData::internalAddLayer(Layer::ptr_t& layer, unsigned parent, unsigned anchor, eInsertMode mode) {
    if (!layer)
        return 0;
    // The parent is checked first, so that a refused layer leaves no id in the active list.
    if (parent != 0 && !Get<LayerGroup>(parent)) {
        qCritical("ParentId(%d) isn't LayerGroup\n", int(parent));
        return 0;
    }
    if (layer->Id() == 0)
        layer.rw()->SetId(MakeLayerId());
    if (m_activeLayers.ids.empty())
        m_activeLayers.ids.push_back(layer->Id());
    LayerGroup* root = m_root.rw();
    if (parent == 0) {
        root->AddChild(layer, anchor, mode);
    } else {
        Layer::ptr_t& group = root->rwGetChild(parent);
        static_cast<LayerGroup*>(group.rw())->AddChild(layer, anchor, mode);
    }
    return layer->Id();
}

unsigned DocumentData::MakeLayerId() const {
    FnMakeLayerId visitor;
    m_root->Accept(&visitor);
    return smallestFree(std::move(visitor.ids));
}

bool DocumentData::IsLayerVisible(unsigned id) const {
    if (id == 0)
        return false;
    Helpers::CalcTotalVisible visitor(id);
    m_root->Accept(&visitor);
    return visitor.found && visitor.visible && !visitor.hidden;
}

LayerLocks DocumentData::TotalLayerLocks(unsigned id) const {
    LayerLocks inherited, own;
    if (!DetailLayerLocks(id, inherited, own))
        return eLayerLocks::All;
    return inherited | own;
}

const LayerGroup* DocumentData::DetailLayerLocks(unsigned id, LayerLocks& inherited, LayerLocks& own) const {
    Helpers::CalcTotalLocks visitor(id);
    if (id != 0)
        m_root->Accept(&visitor);
    if (!visitor.found) {
        inherited = own = eLayerLocks::All;
        return nullptr;
    }
    inherited = visitor.inherited;
    own = visitor.own;
    return visitor.parent;
}

void DocumentData::NormalizeActiveLayers(Document::ActiveLayers& record, unsigned layer) const {
    if (record.ids.empty())
        return;
    std::vector<unsigned> path;
    if (layer != 0) {
        GetPathToLayer(layer, path, true);
        for (unsigned group : path)
            removeFirst(record.ids, group);
    }
    // An id is dropped when any enclosing group is active too: a command on both would act on it twice.
    std::vector<unsigned> drop;
    for (unsigned id : record.ids) {
        GetPathToLayer(id, path, true);
        if (std::any_of(path.begin(), path.end(), [&](unsigned group) { return record.ExistLayer(group); }))
            drop.push_back(id);
    }
    for (unsigned id : drop)
        removeFirst(record.ids, id);
    if (record.ids.size() != 1 && record.effectsSelected) {
        record.effectsSelected = false;
        record.effectIndices.clear();
    }
}

// Thumbnails.

const ThumbnailList* DocumentData::thumbnails(eThumbnailType type, unsigned id) const {
    if (type != eThumbnailType::Content && type != eThumbnailType::Mask)
        return nullptr;
    const Layer* layer = id == 0 ? m_root.get() : m_root->GetChild(id).get();
    return layer ? &layer->Thumbnails(type == eThumbnailType::Mask) : nullptr;
}

QString DocumentData::GetThumbnailTag(eThumbnailType type, unsigned id) const {
    if (type == eThumbnailType::Selection) {
        const shared_ptr<Selection>& selection = GetSelection(id, false);
        return selection ? selection->GetThumbnailTag() : QString();
    }
    const ThumbnailList* list = thumbnails(type, id);
    return list ? list->tag() : QString();
}

bool DocumentData::GetThumbnail(eThumbnailType type, unsigned id, QImage& out, int size) const {
    if (type == eThumbnailType::Selection) {
        const shared_ptr<Selection>& selection = GetSelection(id, false);
        return selection && selection->GetThumbnail(out, size);
    }
    if (type != eThumbnailType::Content && type != eThumbnailType::Mask)
        return false;
    const Layer* layer = id == 0 ? m_root.get() : m_root->GetChild(id).get();
    return layer && layer->GetThumbnail(out, type == eThumbnailType::Mask, size);
}

void DocumentData::UpdateThumbnail(eThumbnailType type, unsigned id, const QImage& image, const QString& tag) const {
    if (type == eThumbnailType::Selection) {
        if (const shared_ptr<Selection>& selection = GetSelection(id, false))
            selection->UpdateThumbnail(image, tag.isEmpty() ? genThumbnailTag(this, selection.get()) : tag);
        return;
    }
    if (type != eThumbnailType::Content && type != eThumbnailType::Mask)
        return;
    if (const Layer* layer = id == 0 ? m_root.get() : m_root->GetChild(id).get())
        layer->UpdateThumbnail(image, type == eThumbnailType::Mask, tag.isEmpty() ? genThumbnailTag(this, layer) : tag);
}

QString genThumbnailTag(const DocumentData* document, const Layer* layer) {
    return QString::asprintf("%p:%p:%x", static_cast<const void*>(document), static_cast<const void*>(layer),
                             layer ? layer->Id() : 0u);
}

QString genThumbnailTag(const DocumentData* document, const Selection* selection) {
    return QString::asprintf("%p:%p:%x", static_cast<const void*>(document), static_cast<const void*>(selection),
                             selection ? selection->Id() : 0u);
}

// Snapshots.

const Document::ActiveLayers& SnapshotInfo::ActiveLayers() const {
    return document ? document->GetActiveLayers() : noActiveLayers();
}

void SnapshotInfo::SetActiveLayers(const Document::ActiveLayers& record) const {
    if (document)
        const_cast<DocumentData*>(document.get())->rwActiveLayers() = record;
}

void snapshots_t::swap(snapshots_t& other) noexcept {
    list.swap(other.list);
    std::swap(active, other.active);
    std::swap(metadata, other.metadata);
}

} // namespace Nirax::Document
