// The commands that a document editor calls from its menus, panels and tools, each on a workspace: creating
// documents and layers, removing, copying, arranging and showing them, switching their states, merging, selecting,
// the clipboard and pasting, and the view aids. Each command that edits makes one transaction of the workspace and so
// one undoable step; the flag queries tell menus what applies. A class of statics that keeps no state. GUI thread
// only.
#pragma once

#include "document/DocumentData.h"
#include "document/LayerFlags.h"

#include <QPixmap>

#include <functional>

class QMimeData;

namespace Nirax {
class ISettings;
}

namespace Nirax::DataStorage {
class DataChannel;
class PixelPlane;
} // namespace Nirax::DataStorage

namespace Nirax::Document {

class RasterLayer;
class Selection;
class WorkSpace;
class WorkSpaceFilter;

class UserCommands {
public:
    UserCommands() = delete;

    enum eDeleteMode : int { DeleteActive = 0, DeleteLayers = 1, DeleteUngroup = 2, DeleteMask = 3, DeleteEffects = 4 };
    enum eLayerArrange : int { BringToFront = 0, BringForward = 1, SendBackward = 2, SendToBack = 3 };
    enum fLayerMerge : int { MergeGroup = 1, MergeLayers = 2, MergeVisible = 4, MergeAll = 8 };
    enum eSelectionMerge : int { SelectionInclude = 0, SelectionExclude = 1, SelectionIntersect = 2 };
    /// The answers to the question whether a group goes with its contents.
    enum eGroupAnswer : int { AnswerCancel = 0, AnswerGroupAndContents = 1, AnswerGroupOnly = 2 };

    // How the commands speak to the user; the widget side installs them. Without, messages go to the log and a
    // question is answered Cancel.
    using MessageHandler = std::function<void(const QString& title, const QString& text)>;
    using GroupQuestion = std::function<eGroupAnswer(const QString& text)>;
    static void SetMessageHandler(MessageHandler handler);
    static void SetGroupQuestion(GroupQuestion question);
    static void ShowCritical(const QString& title, const QString& text);
    static eGroupAnswer AskGroupQuestion(const QString& text);

    // Documents and pictures.
    static ISize FitDocumentSizeToThumbnailSize(const ISize& size, int side);
    /// Null for an image that is not 32 bits a pixel or does not fit into side x side.
    static QPixmap PlaceThumbnailToCenter(const QImage& image, int side);
    static QPixmap ConstructThumbnail(const QImage& image, int side);
    /// A filter by class name, refused (null) unless it is a workspace filter that can work on the workspace. A name
    /// that the host's plug-in filter manager knows gives the host's wrapper filter for that plug-in instead.
    static SmartPtr<WorkSpaceFilter> CreateFilter(WorkSpace* workspace, const QString& name, ISettings* settings,
                                                  bool silence);
    static RasterLayer* CreateDocument(snapshots_t& snapshots, PlanePtr& plane, const QImage& thumbnail, int dpi);
    static bool CreateDocument(snapshots_t& snapshots, const QMimeData* data);
    static bool CreateDocument(snapshots_t& snapshots, const DocumentData::ptr_t& source, const ActiveLayers& layers,
                               const QString& name);

    // New layers, effects and masks. The ids returned are 0 when nothing was made.
    static bool CreateLayerEffect(WorkSpace* workspace, const ActiveLayers& layers, int kind, int index);
    static unsigned CreateRasterLayer(WorkSpace* workspace, const ActiveLayers& layers, eInsertMode mode);
    static unsigned CreateArtisticLayer(WorkSpace* workspace, const ActiveLayers& layers, eInsertMode mode);
    static unsigned CreateGroupLayer(WorkSpace* workspace, const ActiveLayers& layers, eInsertMode mode,
                                     bool groupActive);
    static unsigned CreateAdjustLayer(WorkSpace* workspace, const ActiveLayers& layers, int kind, eInsertMode mode);
    static void CreateLayerMask(WorkSpace* workspace, const ActiveLayers& layers, bool fromSelection, bool inverted,
                                bool activate);
    static void ApplyLayerMask(WorkSpace* workspace, const ActiveLayers& layers);

    // Removing, copying, arranging, showing.
    static bool CanDelete(const WorkSpace* workspace, const ActiveLayers& layers, eDeleteMode mode);
    static void Delete(WorkSpace* workspace, const ActiveLayers& layers, bool silent, eDeleteMode mode);
    static void Duplicate(WorkSpace* workspace, const DocumentData::ptr_t& source, const ActiveLayers& layers,
                          IPoint offset, const QString& text, const QString& name);
    static int ArrangeLayersFlags(WorkSpace* workspace, const ActiveLayers& layers);
    static void ArrangeLayers(WorkSpace* workspace, const ActiveLayers& layers, eLayerArrange mode);
    static int CommonVisibleFlags(WorkSpace* workspace, const ActiveLayers& layers);
    static void SetLayersCommonVisible(WorkSpace* workspace, const ActiveLayers& layers, bool visible,
                                       const QString& text);

    // State switches: each first tries to reach the state by moving in the history.
    static void SetLayersAllEffectsDisabled(WorkSpace* workspace, const ActiveLayers& layers, bool disable);
    static void SetLayerEffectDisabled(WorkSpace* workspace, const ActiveLayers& layers, bool disable);
    static void SetLayerMaskLinked(WorkSpace* workspace, const ActiveLayers& layers, bool link);
    static void SetLayerMaskDisabled(WorkSpace* workspace, const ActiveLayers& layers, bool disable);
    /// Mode -1 sets the word, 0 removes the bits, anything else adds them.
    static void SetLayerLock(WorkSpace* workspace, const ActiveLayers& layers, LayerLocks locks, int mode);
    static void SetSelectionLocked(WorkSpace* workspace, unsigned selectionId, bool lock);

    // The requested-state tests of the switches: 1 has it, 0 has not, -1 no such object.
    static int IsLayerVisibleAs(const DocumentData::ptr_t& document, unsigned id, const void* value);
    static int IsAllEffectsDisabledAs(const DocumentData::ptr_t& document, unsigned id, const void* value);
    static int IsMaskLinkedAs(const DocumentData::ptr_t& document, unsigned id, const void* value);
    static int IsEffectDisabledAs(const DocumentData::ptr_t& document, unsigned id, const void* value);
    static int IsMaskDisabledAs(const DocumentData::ptr_t& document, unsigned id, const void* value);
    static int IsLayerLocksAs(const DocumentData::ptr_t& document, unsigned id, const void* value);
    static int IsSelectionLockedAs(const DocumentData::ptr_t& document, unsigned id, const void* value);

    // Masks and alpha into the selection, rasterising and merging.
    static void ApplyMaskToSelection(WorkSpace* workspace, const ActiveLayers& layers, eSelectionMerge kind);
    static void ApplyAlphaToSelection(WorkSpace* workspace, const ActiveLayers& layers, eSelectionMerge kind);
    static void RasterizeLayer(WorkSpace* workspace, const ActiveLayers& layers, const QString& text);
    static int MergeFlags(const WorkSpace* workspace, const ActiveLayers& layers);
    static void MergeLayer(WorkSpace* workspace, const ActiveLayers& layers, fLayerMerge kind);

    // Selections.
    static void Duplicate(WorkSpace* workspace, const shared_ptr<Selection>& selection, IPoint offset,
                          const QString& text);
    static void SelectAll(WorkSpace* workspace);
    static void Deselect(WorkSpace* workspace);
    static void Reselect(WorkSpace* workspace);
    static void SelectInverse(WorkSpace* workspace);
    static void DeleteSelection(WorkSpace* workspace, unsigned selectionId);

    // The clipboard.
    static int ClipboardFlags(const WorkSpace* workspace);
    static void CopyToClipboard(WorkSpace* workspace);
    static void CopyMergedToClipboard(WorkSpace* workspace);
    static void CutToClipboard(WorkSpace* workspace);
    static void ClearAtSelection(WorkSpace* workspace, const QString& text);
    static void ClearChannels(WorkSpace* workspace, const DataStorage::ChannelSet& channels, bool white,
                              const QString& text);
    static void PasteFromClipboard(WorkSpace* workspace, const QString& text);
    static void NewLayerByCopy(WorkSpace* workspace);
    static void NewLayerByCut(WorkSpace* workspace);
    /// The clearing of a cut, inside the caller's transaction.
    static void ClearAtSelectionInside(WorkSpace* workspace);
    /// Puts clipboard or drag data, or a plain picture, into the document: as new layers, or, with `intoChannel`,
    /// into the working channel of the active layer or into the active selection. The caller's transaction is
    /// committed on true and rolled back on false, which leaves the document as it was.
    static bool PasteFromMimeData(WorkSpace* workspace, const QMimeData* data, bool intoChannel);

    // The view aids, through the workspace's views; not undoable, and nothing without an image window.
    static void SetRulersEnabled(WorkSpace* workspace, bool enabled);
    static void SetGridEnabled(WorkSpace* workspace, bool enabled);
    static void SetGuidelinesEnabled(WorkSpace* workspace, bool enabled);
    static void SetSnapEnabled(WorkSpace* workspace, bool enabled);
    static void SetGuidelinesLocked(WorkSpace* workspace, bool locked);
    /// The bits of the view's snap modes (image edges, grid, selection, guides, layers, points).
    static void SetSnapMode(WorkSpace* workspace, unsigned modes);
    static void ClearGuidelines(WorkSpace* workspace);

private:
    /// The parent and anchor of a new layer from the first active layer; `enterGroup` puts it into a chosen group.
    static void InsertionPoint(const DocumentData& document, const ActiveLayers& layers, bool enterGroup,
                               unsigned& parent, unsigned& anchor);
    static bool ClearSelectedArea(WorkSpace* workspace);
    static void MergeChannelIntoSelection(DataStorage::DataChannel& raster, const DataStorage::DataChannel& source,
                                          const IRect& rect, IPoint sourceOffset, eSelectionMerge kind);
    static void CombineIntoSelection(WorkSpace* workspace, const ActiveLayers& layers, eSelectionMerge kind, bool mask);
    /// Where a paste lands: the selection's centre, else the visible part's, else the canvas's.
    static IPoint PasteCentre(const WorkSpace* workspace, int mode);
};

} // namespace Nirax::Document
