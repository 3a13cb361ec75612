// The workspace's stored selections: names, the active one, the list, and the rasters that selection tools paint.
#include "document/NameNumbers.h"
#include "document/Selection.h"
#include "document/WorkSpace.h"
#include "document/WorkSpaceViews.h"

#include <QCoreApplication>

namespace Nirax::Document {

using DataStorage::ChannelType;
using DataStorage::DataChannel;

namespace {

constexpr unsigned listChanged = WS_SelectionList, activeChanged = WS_ActiveSelection | WS_ActiveSelectionProperties,
                   activeProperties = WS_ActiveSelectionProperties;

shared_ptr<Selection>& emptySelection() {
    static shared_ptr<Selection> handle;
    handle = shared_ptr<Selection>();
    return handle;
}

ChannelPtr emptyRaster(const ISize& size) {
    return ChannelPtr(new DataChannel(size, ChannelType::UInt8));
}

/// The first selection of the document that may be painted, or 0.
unsigned firstUnlocked(const DocumentData& document) {
    for (const shared_ptr<Selection>& each : document.GetSelections())
        if (!each->IsLocked() && each->Id())
            return each->Id();
    return 0;
}

} // namespace

QString WorkSpace::NextSelectionName() const {
    std::vector<QString> names;
    if (m_document)
        for (const shared_ptr<Selection>& selection : m_document->GetSelections())
            names.push_back(selection->Name());
    return QCoreApplication::translate("Document", "Selection %1").arg(MaxNameNumber(names) + 1);
}

QString WorkSpace::SelectionDuplicateName(const QString& name) const {
    std::vector<QString> names;
    if (m_document)
        for (const shared_ptr<Selection>& selection : m_document->GetSelections())
            names.push_back(selection->Name());
    return DuplicateName(name, names);
}

shared_ptr<Selection>& WorkSpace::rwGetSelection(DocumentData::ptr_t& doc, unsigned id, int thumbnailKind) {
    if (!doc || id == 0 || !doc->GetSelection(id, false))
        return emptySelection();
    for (shared_ptr<Selection>& handle : doc.rw()->rwSelections()) {
        if (handle->Id() != id)
            continue;
        const Selection* before = handle.get();
        handle.rw();
        m_sceneGraph->UpdateSelectionPtr(id, handle.get(), handle.get() != before, doc, thumbnailKind);
        return handle;
    }
    return emptySelection();
}

DataChannel* WorkSpace::rwSelectionRaster(unsigned id) {
    shared_ptr<Selection>& selection = rwGetSelection(rwDocument(), id, 0);
    if (!selection || !selection->Raster())
        return nullptr;
    ChannelPtr& raster = selection.rw()->rwRaster();
    selection->SetDirtyOpacityBounds();
    return raster ? raster.exclusiveData() : nullptr;
}

int WorkSpace::sceneGraphSelectionFlags() {
    const shared_ptr<Selection>& selection =
        m_document ? m_document->GetSelection(m_activeSelection, false) : emptySelection();
    return m_sceneGraph->SetActiveSelection(selection.get());
}

void WorkSpace::SetActiveSelection(unsigned id) {
    if (id == m_activeSelection)
        return;
    m_previousSelection = id == 0 ? m_activeSelection : 0;
    m_activeSelection = id;
    unsigned flags = WS_ActiveSelection | WS_ActiveSelectionProperties | WS_DeliverNow;
    if (IsInTransaction() && m_document) {
        m_document.rw()->SetActiveSelection(id);
    } else {
        m_savedDocument.clear();
        flags |= WS_DocumentObject;
    }
    flags |= unsigned(sceneGraphSelectionFlags());
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(flags));
}

unsigned WorkSpace::AddSelection(shared_ptr<Selection>& selection, bool makeActive, unsigned anchor, eInsertMode mode) {
    DocumentData::ptr_t& doc = rwDocument();
    if (!selection || !doc)
        return 0;
    if (selection->Id() == 0)
        selection.rw()->SetId(doc->MakeSelectionId());
    selection->InitValidation(doc.get());
    const unsigned id = doc.rw()->AddSelection(selection, anchor, mode);
    if (selection->GetThumbnailTag().isEmpty() && IsGenerateThumbnail())
        m_sceneGraph->AddThumbnailInfo(eThumbnailType::Selection, doc.get(), id);
    unsigned flags = listChanged;
    if (makeActive) {
        m_previousSelection = 0;
        m_activeSelection = id;
        doc.rw()->SetActiveSelection(id);
        flags = unsigned(sceneGraphSelectionFlags())
                | (WS_SelectionList | WS_ActiveSelection | WS_ActiveSelectionProperties);
    }
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(flags));
    return id;
}

void WorkSpace::RemoveSelection(unsigned id) {
    DocumentData::ptr_t& doc = rwDocument();
    if (!doc || !doc->GetSelection(id, false))
        return;
    doc.rw()->UnlinkSelection(id);
    unsigned flags = listChanged;
    if (id == m_activeSelection) {
        m_activeSelection = 0;
        flags = unsigned(m_sceneGraph->SetActiveSelection(nullptr))
                | (WS_SelectionList | WS_ActiveSelection | WS_ActiveSelectionProperties);
    }
    if (id == m_previousSelection)
        m_previousSelection = 0;
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(flags));
}

void WorkSpace::SetSelectionName(unsigned id, const QString& name) {
    shared_ptr<Selection>& selection = rwGetSelection(rwDocument(), id, 1);
    if (!selection)
        return;
    selection.rw()->SetName(name);
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(id == m_activeSelection ? activeProperties : listChanged));
}

void WorkSpace::SetSelectionLocked(unsigned id, bool locked) {
    shared_ptr<Selection>& selection = rwGetSelection(rwDocument(), id, 1);
    if (!selection)
        return;
    selection.rw()->SetLocked(locked);
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(id == m_activeSelection ? activeProperties : listChanged));
}

void WorkSpace::SetSelectionRaster(unsigned id, const ChannelPtr& raster) {
    shared_ptr<Selection>& selection = rwGetSelection(rwDocument(), id, 0);
    if (!selection)
        return;
    selection.rw()->SetRaster(raster);
    m_sceneGraph->InvalidateSelection(id);
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(id == m_activeSelection ? activeChanged : listChanged));
}

void WorkSpace::TranslateSelection(unsigned id, IPoint delta) {
    shared_ptr<Selection>& selection = rwGetSelection(rwDocument(), id, 0);
    if (!selection)
        return;
    selection.rw()->Translate(delta, m_document->Size(), XFormStrategies());
    if (id == m_activeSelection) {
        m_sceneGraph->InvalidateSelection(id);
        SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(activeChanged));
    }
}

void WorkSpace::InvalidateSelection(unsigned id, bool bounds) {
    dirtySelectionBounds(id, bounds);
    m_sceneGraph->InvalidateSelection(id);
}

void WorkSpace::InvalidateSelection(unsigned id, const IRect& rect, bool bounds) {
    dirtySelectionBounds(id, bounds);
    m_sceneGraph->InvalidateSelection(id, rect);
}

void WorkSpace::InvalidateSelection(unsigned id, const IRegion& region, bool bounds) {
    dirtySelectionBounds(id, bounds);
    m_sceneGraph->InvalidateSelection(id, region);
}

void WorkSpace::dirtySelectionBounds(unsigned id, bool bounds) const {
    if (bounds && m_document)
        if (const shared_ptr<Selection>& selection = m_document->GetSelection(id, false))
            selection->SetDirtyOpacityBounds();
}

DataChannel* WorkSpace::CreateSelectionRaster(Selection*& selection, bool makeActive, bool keepContent) {
    selection = nullptr;
    DocumentData::ptr_t& doc = rwDocument();
    if (!doc)
        return nullptr;
    const unsigned candidateId = activeOrPreviousSelection();
    const shared_ptr<Selection>& candidate = doc->GetSelection(candidateId, false);
    // The new selection becomes the painted one, its raster of its own.
    const auto addPainted = [&](shared_ptr<Selection>& added) -> DataChannel* {
        const unsigned id = AddSelection(added, makeActive, 0, InsertBefore);
        selection = rwGetSelection(rwDocument(), id, 0).rw();
        selection->SetDirtyOpacityBounds();
        return selection->Raster() ? selection->rwRaster().exclusiveData() : nullptr;
    };
    unsigned target = 0;
    if (candidate && candidate->Id() && !candidate->IsLocked()) {
        target = candidate->Id();
    } else if (candidate && candidate->IsLocked() && keepContent && candidateId == m_activeSelection) {
        // A locked selection is never painted: its copy is.
        shared_ptr<Selection> copy(candidate->Clone());
        copy.rw()->SetId(0);
        copy.rw()->SetName(NextSelectionName());
        copy.rw()->SetLocked(false);
        copy->UpdateThumbnail(QImage(), QString());
        if (copy->Raster())
            copy.rw()->rwRaster().exclusiveData();
        return addPainted(copy);
    } else {
        target = firstUnlocked(*doc);
    }

    if (!target) {
        shared_ptr<Selection> fresh(new Selection);
        fresh.rw()->SetName(NextSelectionName());
        fresh.rw()->SetRaster(emptyRaster(doc->Size()));
        return addPainted(fresh);
    }

    shared_ptr<Selection>& handle = rwGetSelection(rwDocument(), target, 0);
    selection = handle.rw();
    if (keepContent && target == m_activeSelection && selection->Raster()) {
        m_sceneGraph->InvalidateSelection(target);
        SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(activeChanged));
    } else {
        selection->SetRaster(emptyRaster(m_document->Size()));
        selection->SetOffset({0, 0});
        if (target == m_activeSelection) {
            m_sceneGraph->InvalidateSelection(target);
            SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(activeChanged));
        } else if (makeActive) {
            m_previousSelection = 0;
            m_activeSelection = target;
            m_document.rw()->SetActiveSelection(target);
            if (IsGenerateThumbnail())
                m_sceneGraph->AddThumbnailInfo(eThumbnailType::Selection, m_document.get(), target);
            SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(unsigned(sceneGraphSelectionFlags()) | activeChanged));
        }
    }
    selection->SetDirtyOpacityBounds();
    return selection->Raster() ? selection->rwRaster().exclusiveData() : nullptr;
}

void WorkSpace::Duplicate(const shared_ptr<Selection>& source, IPoint offset, bool makeActive) {
    DocumentData::ptr_t& doc = rwDocument();
    if (!doc || !source)
        return;
    const IPoint placed{source->Offset().x + offset.x, source->Offset().y + offset.y};
    unsigned target = 0;
    const shared_ptr<Selection>& candidate = doc->GetSelection(activeOrPreviousSelection(), false);
    if (candidate && candidate->Id() && !candidate->IsLocked())
        target = candidate->Id();
    else
        target = firstUnlocked(*doc);

    if (!target) {
        shared_ptr<Selection> fresh(new Selection);
        fresh.rw()->SetName(NextSelectionName());
        fresh.rw()->SetRaster(source->Raster());
        fresh.rw()->SetOffset(placed);
        AddSelection(fresh, makeActive, 0, InsertBefore);
        return;
    }
    shared_ptr<Selection>& handle = rwGetSelection(rwDocument(), target, 0);
    Selection* writable = handle.rw();
    writable->SetRaster(source->Raster());
    writable->SetOffset(placed);
    writable->InitValidation(m_document.get());
    if (IsGenerateThumbnail())
        m_sceneGraph->AddThumbnailInfo(eThumbnailType::Selection, m_document.get(), target);
    if (target == m_activeSelection) {
        m_sceneGraph->InvalidateSelection(target);
        SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(activeChanged));
    } else if (makeActive) {
        m_previousSelection = 0;
        m_activeSelection = target;
        m_document.rw()->SetActiveSelection(target);
        SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(unsigned(sceneGraphSelectionFlags()) | activeChanged));
    }
}

void WorkSpace::SetWorkingChannels(const DataStorage::ChannelSet& channels) {
    if (!m_sceneGraph->SetWorkingChannels(channels))
        return;
    const unsigned word = channels.hasChannel(DataStorage::Channel::Mask) ? 1 : 0;
    if (word == m_activeLayers.maskActive) {
        SendWorkSpaceChanges(WS_WorkingChannels | WS_DeliverNow);
    } else {
        m_activeLayers.maskActive = word;
        SendWorkSpaceChanges(WS_WorkingChannels | WS_ActiveLayer | WS_ActiveLayerProperties | WS_DeliverNow);
    }
}

void WorkSpace::SetDrawExtraMode_Alpha(eDrawExtraMode mode) {
    if (m_sceneGraph->SetDrawExtraMode_Alpha(mode) && m_views)
        m_views->DrawExtraModeChanged();
}

void WorkSpace::SetDrawExtraMode_Mask(eDrawExtraMode mode) {
    if (m_sceneGraph->SetDrawExtraMode_Mask(mode) && m_views)
        m_views->DrawExtraModeChanged();
}

void WorkSpace::SetDrawExtraMode_Selection(eDrawExtraMode mode) {
    if (m_sceneGraph->SetDrawExtraMode_Selection(mode) && m_views)
        m_views->DrawExtraModeChanged();
}

const DataStorage::DataPyramid& WorkSpace::SG_ExtraPyramid() const {
    m_sceneGraph->Validate(true);
    return m_sceneGraph->extraPyramid;
}

const DataStorage::DataPyramid& WorkSpace::SG_SelectionPyramid() const {
    m_sceneGraph->Validate(true);
    return m_sceneGraph->selectionPyramid;
}

const DataStorage::DataPyramid& WorkSpace::SG_ActivePyramid() const {
    m_sceneGraph->Validate(true);
    return m_sceneGraph->DrawMode() == Detail::cSceneGraph::eSGDrawMode::Composite ? m_sceneGraph->compositePyramid
                                                                                   : m_sceneGraph->extraPyramid;
}

} // namespace Nirax::Document
