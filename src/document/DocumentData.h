// One state of a layered document: canvas, channels, sample type, profile, metadata, the layer tree, the active
// layers and the stored selections. A copy-on-write object: the undo history keeps one handle per state, the workspace
// edits a current one, layered formats build them. Copying shares everything but the two small id records. Thumbnail
// operations write caches inside shared layers, so only one thread at a time may call them on a document.
#pragma once

#include "base/Samples.h"
#include "datastorage/planes/Channels.h"
#include "datastorage/planes/PixelPlane.h"
#include "document/LayerFlags.h"
#include "document/LayerGroup.h"
#include "document/Selection.h"
#include "metadata/MetaData.h"

#include <QList>

#include <vector>

namespace Nirax::Document {

struct ActiveLayers {
    std::vector<unsigned> ids;
    unsigned maskActive = 0; // the mask of the single active layer is the edit target
    bool effectsSelected = false;
    std::vector<int> effectIndices;

    void Clear();
    bool ExistLayer(unsigned id) const;
    bool ExistEffect(unsigned id, int index) const;
    bool operator==(const ActiveLayers&) const = default;
    void SetActiveLayers(const ActiveLayers& other) { *this = other; }
    void SetSingleActiveLayer(unsigned id);
    void SetActiveEffect(unsigned id, int index);
    void SetActiveEffects(unsigned id, const std::vector<int>& indices);
};

class DocumentData : public Scriptable {
    Q_OBJECT

public:
    using ptr_t = shared_ptr<DocumentData>;
    using Selections = std::vector<shared_ptr<Selection>>;

    DocumentData();
    DocumentData(const DocumentData& other);
    ~DocumentData() override;
    DocumentData* Clone() const override;
    void swap(DocumentData& other);

    const DataStorage::ChannelSet& ChannelSet() const { return m_channels; }
    DataStorage::ChannelType Type() const { return m_type; }
    const DataStorage::ProfilePtr& Profile() const { return m_profile; }
    const ISize& Size() const { return m_size; }
    const shared_ptr<MetaData>& GetMetaData() const { return m_metadata; }
    const shared_ptr<LayerGroup>& Root() const { return m_root; }
    shared_ptr<LayerGroup>& rwRoot() { return m_root; }
    const Document::ActiveLayers& GetActiveLayers() const { return m_activeLayers; }
    Document::ActiveLayers& rwActiveLayers() { return m_activeLayers; }
    const Selections& GetSelections() const { return m_selections; }
    Selections& rwSelections() { return m_selections; }
    unsigned ActiveSelection() const { return m_activeSelection; }

    /// Keeps colour channels and Alpha, Mask, Selection and Extra; drops user channels.
    void SetChannelSet(const DataStorage::ChannelSet& channels);
    void SetChannelType(DataStorage::ChannelType type) { m_type = type; }
    void SetSize(const ISize& size) { m_size = size; }
    void SetProfile(const DataStorage::ProfilePtr& profile) { m_profile = profile; }
    void SetMetaData(const shared_ptr<MetaData>& metadata) { m_metadata = metadata; }

    // Selections.
    const shared_ptr<Selection>& GetSelection(unsigned id, bool nonEmpty) const;
    unsigned AddSelection(shared_ptr<Selection>& selection, unsigned anchor, eInsertMode mode);
    unsigned MakeSelectionId() const;
    void SetActiveSelection(unsigned id);
    shared_ptr<Selection> UnlinkSelection(unsigned id);

    // Metadata, forwarded; without a metadata record nothing is found and nothing is created.
    bool MetaData_IsEmpty() const;
    void MetaData_FindBySection(const char* name, std::vector<QString>& paths, bool all) const;
    void MetaData_FindByValueName(const char* name, std::vector<QString>& paths, bool all) const;
    bool MetaData_IsExistSection(const char* path) const;
    const shared_ptr<MetaDataSection>& MetaData_GetSection(const char* path) const;
    shared_ptr<MetaDataSection>& MetaData_rwGetSection(const char* path);
    bool MetaData_DeleteSection(const char* path);
    int MetaData_Sections() const;
    /// The null handle for an index out of range.
    const shared_ptr<MetaDataSection>& MetaData_Section(int index) const;
    DPoint MetaData_GetDPI() const;

    // The layer tree.
    const Layer::ptr_t& GetLayer(unsigned id) const;
    template <class T>
    shared_ptr<T> Get(unsigned id) const;
    const shared_ptr<LayerGroup>& GetParentGroup(unsigned id) const;
    void GetPathToLayer(unsigned id, std::vector<unsigned>& out, bool innermostFirst) const;
    void GetParentsToLayer(unsigned id, std::vector<const LayerGroup*>& out, bool innermostFirst) const;
    /// The layer's id, or 0 when the parent is not a group of the tree (nothing is changed then).
    unsigned internalAddLayer(Layer::ptr_t& layer, unsigned parent, unsigned anchor, eInsertMode mode);
    unsigned MakeLayerId() const;
    bool IsLayerVisible(unsigned id) const;
    LayerLocks TotalLayerLocks(unsigned id) const;
    const LayerGroup* DetailLayerLocks(unsigned id, LayerLocks& inherited, LayerLocks& own) const;
    /// Drops ids that are not in the tree and every id with an active ancestor.
    void NormalizeActiveLayers(Document::ActiveLayers& record, unsigned layer) const;

    // Thumbnails: caches, changed by const operations.
    QString GetThumbnailTag(eThumbnailType type, unsigned id) const;
    bool GetThumbnail(eThumbnailType type, unsigned id, QImage& out, int size) const;
    void UpdateThumbnail(eThumbnailType type, unsigned id, const QImage& image, const QString& tag) const;

private:
    const ThumbnailList* thumbnails(eThumbnailType type, unsigned id) const;

    DataStorage::ChannelSet m_channels;
    DataStorage::ChannelType m_type = DataStorage::ChannelType::UInt8;
    DataStorage::ProfilePtr m_profile;
    ISize m_size;
    shared_ptr<MetaData> m_metadata;
    shared_ptr<LayerGroup> m_root;
    Document::ActiveLayers m_activeLayers;
    Selections m_selections;
    unsigned m_activeSelection = 0;
};

template <class T>
shared_ptr<T> DocumentData::Get(unsigned id) const {
    const Layer::ptr_t& layer = GetLayer(id);
    if (!layer || !qobject_cast<const T*>(layer.get()))
        return shared_ptr<T>();
    return shared_ptr<T>(const_cast<T*>(static_cast<const T*>(layer.get())));
}

QString genThumbnailTag(const DocumentData* document, const Layer* layer);
QString genThumbnailTag(const DocumentData* document, const Selection* selection);

/// A named document state, as layered formats load and save them.
struct SnapshotInfo {
    DocumentData::ptr_t document;
    QString name;

    /// The state's active layers; an empty record that lives for the process without a state.
    const Document::ActiveLayers& ActiveLayers() const;
    /// Written into the state in place, without copy-on-write: for readers, on a state they have just built.
    void SetActiveLayers(const Document::ActiveLayers& record) const;
};

struct snapshots_t {
    std::vector<SnapshotInfo> list;
    int active = -1;               // negative: the last
    shared_ptr<MetaData> metadata; // the document-level metadata of a layered file

    void swap(snapshots_t& other) noexcept;
};

} // namespace Nirax::Document
