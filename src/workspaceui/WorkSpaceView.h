// What binds a workspace to an image window and a navigator: the scene graph's pyramids go to the viewports with
// their draw effects, the view tells the scene graph where it looks (so the visible part is composed first), the
// workspace's filter, tool and guide tool go on the window, the document's resolution, guides and layer edges feed
// the window's view aids, and pictures dropped on the view become layers. One binding a workspace; it registers
// itself as the workspace's views and is told when the workspace goes. GUI thread only.
#pragma once

#include "datastorage/planes/Channels.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "dataview/aids/GuideTool.h"
#include "document/SceneGraph.h"
#include "document/WorkSpace.h"
#include "document/WorkSpaceViews.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QMimeData;

namespace Nirax::GPU {
class FastViewport;
}

namespace Nirax::Document {

class WorkSpace;
class WorkSpaceView;

/// The guide tool of a workspace: a guide dragged out of a ruler is stored in the document as one step.
class GuideToolWS : public DataView::GuideTool {
public:
    explicit GuideToolWS(WorkSpace* workspace) : m_workspace(workspace) {}
    void SetWorkSpace(WorkSpace* workspace) { m_workspace = workspace; }
    DataView::SnapModes GetSnapMode() const override;

protected:
    void SaveGuideline(const DataView::Guideline& guide) override;
    void BeginTransaction() override;
    void Commit() override;
    void Rollback() override;

private:
    WorkSpace* m_workspace;
    bool m_outerTransaction = false;
};

/// Where the navigator looks, as the scene graph asks it.
class NavigatorPlace : public SceneViewport {
public:
    QPointer<GPU::FastViewport> viewport;
    double ImageZoom() const override;
    DRect ImageViewRect() const override;
};

class WorkSpaceView : public QObject, public WorkSpaceViews, public SceneViewport {
    Q_OBJECT

    using ExtraModeScheme = Detail::cSceneGraph::eDrawExtraMode;

public:
    explicit WorkSpaceView(WorkSpace* workspace, QObject* parent = nullptr);
    ~WorkSpaceView() override;

    WorkSpace* Workspace() const { return m_workspace; }
    DataView::ImageWindow* ImageWindow() const { return m_window; }
    DataView::Navigator* Navigator() const { return m_navigator; }

    void SetImageWindow(DataView::ImageWindow* window);
    void SetNavigator(DataView::Navigator* navigator);
    void SetFreezeNavigator(bool freeze);
    bool IsNavigatorFrozen() const { return !m_frozen.isEmpty(); }

    const DataStorage::ChannelSet& VisibleChannels() const { return m_visibleChannels; }
    void SetVisibleChannels(const DataStorage::ChannelSet& channels) override;
    void NormalizeVisibleChannels(bool keepWorking);

    void DPI_ToImageWindow();
    void GuidesToImageWindow();
    void SnapLayersToImageWindow();
    void SnapLayersToImageWindow(const ActiveLayers& exclude);

    // The workspace's side.
    void WorkSpaceDestroyed(WorkSpace* workspace) override;
    void WorkSpaceSwapped(WorkSpace* workspace) override {
        m_workspace = workspace;
        m_guideTool->SetWorkSpace(workspace);
    }
    void WorkSpaceChanged(unsigned changes) override;
    void ChannelsChanged(unsigned changes) override;
    void WorkSpaceValidated() override;
    void DrawExtraModeChanged() override;
    void ResolutionChanged() override { DPI_ToImageWindow(); }
    void GuidelinesChanged() override { GuidesToImageWindow(); }
    bool HasImageWindow() const override { return m_window; }
    std::optional<DRect> VisibleImageRect() const override;
    bool HasGuidelines() const override;
    void ClearGuidelines() override;
    void SetViewAid(eViewAid aid, unsigned value) override;
    void ShowFilter(WorkSpaceFilter* filter) override;
    void ShowTool(WorkSpaceTool* tool) override;
    bool IsFilterShown(const WorkSpaceFilter* filter) const override;
    bool IsToolShown(const WorkSpaceTool* tool) const override;

    // The scene graph's side: where the master pane looks.
    double ImageZoom() const override;
    DRect ImageViewRect() const override;

    /// The guide lines of a stored text of positions, each followed by ";"; parts that are no number are skipped.
    static void InvokeGuides(Qt::Orientation orientation, const QVariant& value,
                             std::vector<DataView::Guideline>& guidelines);

signals:
    /// The scene graph reports the document valid: the coalesced answer to any number of edits.
    void Validated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // The master pane's signals: the scene graph hears where the view looks, and a look the user gives the window is
    // kept.
    void ImageWindowEffectSchemeChanged(int effect);
    void ImageWindowZoomed(double imageZoom);
    void ImageWindowMoved(Nirax::DPoint imagePivot);
    void ImageWindowSized(Nirax::ISize viewportSize);

private:
    GPU::FastViewport* masterViewport() const;
    Detail::cSceneGraph& sceneGraph() const;
    void leaveWindow();
    void enterWindow(DataView::ImageWindow* window);
    void connectSelectionPyramid();
    void connectExtraPyramid();
    void initDrawMode();
    bool drop(const QMimeData* data);

    WorkSpace* m_workspace;
    QPointer<DataView::ImageWindow> m_window;
    QPointer<DataView::Navigator> m_navigator;
    NavigatorPlace m_navigatorPlace;
    QPointer<GPU::FastViewport> m_viewport;
    DataStorage::DataPyramid m_frozen;
    DataStorage::ChannelSet m_visibleChannels;
    // The user's looks of the window, kept to be restored: the overlays in black or white replace them for a while.
    QColor m_maskColor;
    DataView::SpecialScheme m_transparency;
    bool m_keptLooks = false;
    // The draw-extra mode whose scheme the master pane shows; Instead4 while no overlay is shown.
    ExtraModeScheme m_extraScheme = ExtraModeScheme::Instead4;
    std::unique_ptr<GuideToolWS> m_guideTool;
    std::vector<QMetaObject::Connection> m_viewportConnections;
};

} // namespace Nirax::Document
