#include "workspaceui/WorkSpaceView.h"

#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "dataview/aids/Assistant.h"
#include "document/DocumentClipboard.h"
#include "document/Selection.h"
#include "document/UserCommands.h"
#include "document/WorkSpace.h"
#include "gpu/FastViewport.h"
#include "workspaceui/WorkSpaceProxies.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

#include <cmath>

namespace Nirax::Document {

using DataStorage::Channel;
using DataStorage::ChannelFilter;
using DataStorage::ChannelSet;
using DataView::DrawEffect;
using DataView::Guideline;
using DrawMode = Detail::cSceneGraph::eSGDrawMode;
using ExtraMode = Detail::cSceneGraph::eDrawExtraMode;

namespace {

constexpr const char* guidesKey[] = {"GuidelinesHorz", "GuidelinesVert"};

/// The look of the extra pyramid for a draw-extra mode.
DrawEffect effectOf(ExtraMode mode) {
    switch (mode) {
    case ExtraMode::Over0:
    case ExtraMode::Over2:
    case ExtraMode::Over3: return DrawEffect::Mask;
    case ExtraMode::Over1: return DrawEffect::MaskInverted;
    case ExtraMode::Instead5: return DrawEffect::Direct3Map;
    case ExtraMode::Instead4: break;
    }
    return DrawEffect::Direct;
}

/// Modes 2 and 3 show the overlay in plain black or white.
bool isPlainOverlay(ExtraMode mode) {
    return mode == ExtraMode::Over2 || mode == ExtraMode::Over3;
}

QColor plainOverlayColour(ExtraMode mode) {
    const int grey = mode == ExtraMode::Over2 ? 0 : 255;
    return {grey, grey, grey, 255};
}

// Filters and tools reach a window through their adapters from the start, whether or not a view shows a workspace.
[[maybe_unused]] const bool windowBindingInstalled = [] {
    WorkSpace::SetImageWindowBinding({
        [](DataView::ImageWindow* window, const WorkSpaceFilter* filter) {
            window->SetFilter(filter ? &Detail::ProxyOf(*filter) : nullptr);
        },
        [](DataView::ImageWindow* window, const WorkSpaceTool* tool) {
            window->SetTool(tool ? &Detail::ProxyOf(*tool) : nullptr);
        },
    });
    return true;
}();

/// The commands speak through message boxes once a window shows a workspace.
void installWidgetHandlers() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    UserCommands::SetMessageHandler([](const QString& title, const QString& text) {
        QMessageBox::critical(nullptr, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    });
    UserCommands::SetGroupQuestion([](const QString& text) {
        QMessageBox box(QMessageBox::Question, QString(), text);
        QPushButton* all =
            box.addButton(QCoreApplication::translate("Document", "Group and Contents"), QMessageBox::YesRole);
        QPushButton* only = box.addButton(QCoreApplication::translate("Document", "Group Only"), QMessageBox::NoRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(all);
        box.exec();
        return box.clickedButton() == all    ? UserCommands::AnswerGroupAndContents
               : box.clickedButton() == only ? UserCommands::AnswerGroupOnly
                                             : UserCommands::AnswerCancel;
    });
}

} // namespace

// ---- the guide tool

DataView::SnapModes GuideToolWS::GetSnapMode() const {
    // The layers' edges, and the bit beside them that names no target of its own.
    return GuideTool::GetSnapMode() | DataView::SnapModes(0x30);
}

void GuideToolWS::BeginTransaction() {
    m_outerTransaction = m_workspace->IsInTransaction();
    if (!m_outerTransaction)
        m_workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "New Guidelines"), QString(), BusyCommand);
}

void GuideToolWS::Commit() {
    if (!m_outerTransaction && m_workspace->IsInTransaction())
        m_workspace->Commit();
    m_outerTransaction = false;
}

void GuideToolWS::Rollback() {
    if (!m_outerTransaction && m_workspace->IsInTransaction())
        m_workspace->Rollback();
    m_outerTransaction = false;
}

void GuideToolWS::SaveGuideline(const Guideline& guide) {
    GuideTool::SaveGuideline(guide);
    MetaDataSection* section = m_workspace->MetaData_rwGetSection("/NIRAX").rw();
    const char* key = guidesKey[guide.orientation == Qt::Vertical ? 1 : 0];
    const QString stored = section->GetValue(key).toString();
    section->SetValue(key, stored + QString::number(guide.position, 'g') + QLatin1Char(';'));
}

// ---- the binding

WorkSpaceView::WorkSpaceView(WorkSpace* workspace, QObject* parent)
    : QObject(parent), m_workspace(workspace), m_guideTool(std::make_unique<GuideToolWS>(workspace)) {
    m_workspace->SetViews(this);
    installWidgetHandlers();
}

WorkSpaceView::~WorkSpaceView() {
    if (m_workspace) {
        SetImageWindow(nullptr);
        SetNavigator(nullptr);
        m_workspace->SetViews(nullptr);
    }
}

Detail::cSceneGraph& WorkSpaceView::sceneGraph() const {
    return m_workspace->SceneGraph();
}

GPU::FastViewport* WorkSpaceView::masterViewport() const {
    return m_window ? m_window->MasterViewport() : nullptr;
}

void WorkSpaceView::WorkSpaceDestroyed(WorkSpace* workspace) {
    if (workspace != m_workspace)
        return;
    // Nothing on the views may go on pointing into the workspace: its pyramids, its guide tool, filter and tool.
    SetImageWindow(nullptr);
    SetNavigator(nullptr);
    m_workspace = nullptr;
}

double NavigatorPlace::ImageZoom() const {
    return viewport ? viewport->ImageZoom() : 1;
}

DRect NavigatorPlace::ImageViewRect() const {
    return viewport ? viewport->ImageViewRect() : DRect();
}

double WorkSpaceView::ImageZoom() const {
    const GPU::FastViewport* viewport = masterViewport();
    return viewport ? viewport->ImageZoom() : 1;
}

DRect WorkSpaceView::ImageViewRect() const {
    const GPU::FastViewport* viewport = masterViewport();
    return viewport ? viewport->ImageViewRect() : DRect();
}

std::optional<DRect> WorkSpaceView::VisibleImageRect() const {
    const GPU::FastViewport* viewport = masterViewport();
    if (!viewport)
        return std::nullopt;
    return viewport->Viewport2Image(DRect(0, 0, viewport->width(), viewport->height()));
}

void WorkSpaceView::SetImageWindow(DataView::ImageWindow* window) {
    if (window == m_window)
        return;
    leaveWindow();
    if (window && m_workspace)
        enterWindow(window);
}

void WorkSpaceView::leaveWindow() {
    if (!m_window)
        return;
    if (m_workspace && (m_workspace->Filter() || m_workspace->Tool())) {
        if (m_workspace->Filter())
            m_workspace->SetFilterToImageWindow(nullptr, m_window);
        else
            m_workspace->SetToolToImageWindow(nullptr, m_window);
    }
    if (m_window->GetAssistantRW()->GetGuideTool() == m_guideTool.get())
        m_window->GetAssistantRW()->SetGuideTool(nullptr);
    for (const QMetaObject::Connection& connection : m_viewportConnections)
        disconnect(connection);
    m_viewportConnections.clear();
    m_extraScheme = ExtraMode::Instead4;
    if (GPU::FastViewport* viewport = m_viewport.data()) {
        if (m_keptLooks) {
            const QSignalBlocker blocker(viewport);
            viewport->SetSchemeMaskColor(m_maskColor);
            viewport->SetSchemeTransparent(m_transparency);
            m_keptLooks = false;
        }
        viewport->removeEventFilter(this);
        if (m_workspace) {
            viewport->Disconnect(&sceneGraph().selectionPyramid);
            viewport->Disconnect(&sceneGraph().extraPyramid);
            viewport->Disconnect(&sceneGraph().compositePyramid);
        }
    }
    if (m_workspace)
        sceneGraph().SetImageViewport(nullptr);
    m_window->SetNavigator(nullptr);
    m_window = nullptr;
    m_viewport = nullptr;
}

void WorkSpaceView::enterWindow(DataView::ImageWindow* window) {
    m_window = window;
    GPU::FastViewport* viewport = window->MasterViewport();
    m_viewport = viewport;
    Detail::cSceneGraph& graph = sceneGraph();
    m_viewportConnections = {
        connect(viewport, &GPU::FastViewport::EffectSchemeChanged, this,
                &WorkSpaceView::ImageWindowEffectSchemeChanged),
        connect(viewport, &GPU::FastViewport::ImageZoomed, this, &WorkSpaceView::ImageWindowZoomed),
        connect(viewport, &GPU::FastViewport::ViewportMoved, this, &WorkSpaceView::ImageWindowMoved),
        connect(viewport, &GPU::FastViewport::ViewportSized, this, &WorkSpaceView::ImageWindowSized),
    };
    m_maskColor = viewport->SchemeMaskColor();
    viewport->GetSchemeTransparent(m_transparency);
    m_keptLooks = true;
    viewport->setAcceptDrops(true);
    viewport->installEventFilter(this);
    graph.SetImageViewport(this);
    graph.Validate(true);
    viewport->Connect(&graph.compositePyramid, DPoint{}, DrawEffect::MainPlane, 1);
    if (m_workspace->Document()) {
        NormalizeVisibleChannels(true);
        viewport->SetChannelsFilter(&graph.compositePyramid, m_visibleChannels);
        initDrawMode();
    }
    if (m_navigator)
        window->SetNavigator(m_navigator);
    // The filter, or else the tool: a tool installed beside a filter joins only the window it was installed in.
    if (const WorkSpaceFilter* filter = m_workspace->Filter())
        m_workspace->SetFilterToImageWindow(filter, window);
    else if (const WorkSpaceTool* tool = m_workspace->Tool())
        m_workspace->SetToolToImageWindow(tool, window);
    window->GetAssistantRW()->SetGuideTool(m_guideTool.get());
    DPI_ToImageWindow();
    GuidesToImageWindow();
    SnapLayersToImageWindow();
}

void WorkSpaceView::SetNavigator(DataView::Navigator* navigator) {
    if (navigator == m_navigator)
        return;
    if (m_navigator && m_workspace) {
        GPU::FastViewport* viewport = m_navigator->Viewport();
        viewport->Disconnect(&m_frozen);
        viewport->Disconnect(&sceneGraph().compositePyramid);
        sceneGraph().SetNavigatorViewport(nullptr);
        if (m_window)
            m_window->SetNavigator(nullptr);
    }
    m_navigator = navigator;
    if (!navigator || !m_workspace)
        return;
    GPU::FastViewport* viewport = navigator->Viewport();
    m_navigatorPlace.viewport = viewport;
    sceneGraph().SetNavigatorViewport(&m_navigatorPlace);
    sceneGraph().Validate(true);
    viewport->Connect(&sceneGraph().compositePyramid, DPoint{}, DrawEffect::MainPlane, 1);
    if (IsNavigatorFrozen()) {
        viewport->Connect(&m_frozen, DPoint{}, DrawEffect::MainPlane, 1);
        viewport->SetVisible(&sceneGraph().compositePyramid, false);
    }
    if (m_window)
        m_window->SetNavigator(navigator);
}

void WorkSpaceView::SetFreezeNavigator(bool freeze) {
    if (freeze == IsNavigatorFrozen() || !m_workspace)
        return;
    Detail::cSceneGraph& graph = sceneGraph();
    if (freeze) {
        graph.Validate(true);
        if (!m_navigator || graph.compositePyramid.isEmpty()) {
            m_frozen = graph.compositePyramid;
        } else {
            // The navigator keeps only the level it draws at its zoom.
            GPU::FastViewport* viewport = m_navigator->Viewport();
            double scale = viewport->ImageZoom();
            m_frozen = graph.compositePyramid.level(graph.compositePyramid.GetLevelForScale(scale));
            viewport->Connect(&m_frozen, DPoint{}, DrawEffect::MainPlane, 1);
            viewport->SetVisible(&graph.compositePyramid, false);
            viewport->SetVisible(&m_frozen, true);
        }
        return;
    }
    if (m_navigator) {
        GPU::FastViewport* viewport = m_navigator->Viewport();
        if (!viewport->IsConnected(&graph.compositePyramid))
            viewport->Connect(&graph.compositePyramid, DPoint{}, DrawEffect::MainPlane, 1);
        viewport->SetVisible(&graph.compositePyramid, true);
        viewport->Disconnect(&m_frozen);
    }
    m_frozen = DataStorage::DataPyramid();
}

void WorkSpaceView::ImageWindowZoomed(double imageZoom) {
    if (m_workspace)
        sceneGraph().ViewportZoomed(imageZoom);
}

void WorkSpaceView::ImageWindowMoved(DPoint) {
    if (m_workspace)
        sceneGraph().ViewportPanned();
}

void WorkSpaceView::ImageWindowSized(ISize) {
    if (m_workspace)
        sceneGraph().ViewportPanned();
}

void WorkSpaceView::ImageWindowEffectSchemeChanged(int effect) {
    // The user changed a look of the window: keep it, unless it is the black or white of an overlay shown now.
    GPU::FastViewport* viewport = masterViewport();
    if (!viewport || !m_workspace)
        return;
    if (effect == 1)
        viewport->GetSchemeTransparent(m_transparency);
    else if (effect == 3)
        m_maskColor = viewport->SchemeMaskColor();
    if (!isPlainOverlay(m_extraScheme))
        return;
    // The overlay's black or white comes back where the change put it: the mask colour over an edited selection, else
    // the chessboard while one colour is edited.
    const QColor plain = plainOverlayColour(m_extraScheme);
    const ChannelSet& working = m_workspace->WorkingChannels();
    const QSignalBlocker blocker(viewport);
    if (working.hasChannel(Channel::Selection)) {
        if (effect == 3)
            viewport->SetSchemeMaskColor(plain);
    } else if (effect == 1 && working.filter(ChannelFilter::Color).count() == 1) {
        viewport->SetSchemeTransparent({plain, plain, 64});
    }
}

void WorkSpaceView::SetVisibleChannels(const ChannelSet& channels) {
    m_visibleChannels = channels;
    NormalizeVisibleChannels(false);
    // While channel changes wait for their delivery, or the draw mode for validation, those apply them.
    const auto waiting = eWorkSpaceChanges(WS_WorkingChannels | WS_SelectionPresence);
    if (!m_window || !m_workspace || (m_workspace->PendingChanges() & waiting)
        || (m_workspace->DeferredWork() & (WorkSpace::DeferDrawMode | WorkSpace::DeferSelectionPyramid)))
        return;
    Detail::cSceneGraph& graph = sceneGraph();
    graph.Validate(true);
    GPU::FastViewport* viewport = masterViewport();
    viewport->SetChannelsFilter(&graph.compositePyramid, m_visibleChannels);
    // The overlay of an edited extra channel shows while it is the one extra channel shown.
    if (graph.DrawMode() != DrawMode::Composite && viewport->IsConnected(&graph.extraPyramid))
        viewport->SetVisible(&graph.extraPyramid, m_visibleChannels.filter(ChannelFilter::Auxiliary).count() == 1);
}

void WorkSpaceView::NormalizeVisibleChannels(bool keepWorking) {
    if (!m_workspace || !m_workspace->Document() || sceneGraph().State() == Detail::cSceneGraph::eState::NoNodes)
        return;
    const ChannelSet working = m_workspace->WorkingChannels();
    ChannelSet color = working.filter(ChannelFilter::Color);
    ChannelSet extra = working.filter(ChannelFilter::Auxiliary);
    const ChannelSet visibleColor = m_visibleChannels.filter(ChannelFilter::Color);
    if (!color.empty()) {
        if (!m_visibleChannels.empty() && !keepWorking
            && color.incompleteColorSpace() == m_visibleChannels.incompleteColorSpace())
            color = visibleColor;
    } else if (const DataStorage::DataPyramid& composite = sceneGraph().compositePyramid;
               composite.levelCount() > 0
               && composite.level(0).channelSet(ChannelFilter::Color).colorSpace()
                      == m_visibleChannels.incompleteColorSpace()) {
        // Editing an extra channel keeps the colours that were shown over it.
        color = visibleColor;
    }
    if (color.empty())
        color = m_workspace->Document()->ChannelSet().filter(ChannelFilter::Color);
    extra.add(Channel::Alpha);
    m_visibleChannels = color | extra;
}

void WorkSpaceView::initDrawMode() {
    m_workspace->ClearDeferredWork(WorkSpace::DeferDrawMode | WorkSpace::DeferSelectionPyramid);
    GPU::FastViewport* viewport = masterViewport();
    if (!viewport)
        return;
    Detail::cSceneGraph& graph = sceneGraph();
    if (graph.DrawMode() == DrawMode::Composite) {
        m_extraScheme = ExtraMode::Instead4;
        if (m_keptLooks) {
            const QSignalBlocker blocker(viewport);
            viewport->SetSchemeMaskColor(m_maskColor);
            viewport->SetSchemeTransparent(m_transparency);
        }
        viewport->SetChannelsFilter(&graph.compositePyramid, m_visibleChannels);
        if (viewport->IsConnected(&graph.extraPyramid))
            viewport->SetVisible(&graph.extraPyramid, false);
    } else {
        connectExtraPyramid();
    }
    connectSelectionPyramid();
}

void WorkSpaceView::connectExtraPyramid() {
    GPU::FastViewport* viewport = masterViewport();
    if (!viewport)
        return;
    Detail::cSceneGraph& graph = sceneGraph();
    const DrawEffect effect = effectOf(graph.DrawExtraMode());
    if (viewport->IsConnected(&graph.extraPyramid))
        viewport->SetDrawEffect(&graph.extraPyramid, effect);
    else
        viewport->Connect(&graph.extraPyramid, DPoint{}, effect, 1);
    const ExtraMode mode = graph.DrawExtraMode();
    m_extraScheme = mode;
    const bool editingSelection = m_workspace->WorkingChannels().hasChannel(Channel::Selection);
    bool shown = true;
    {
        const QSignalBlocker blocker(viewport);
        if (isPlainOverlay(mode)) {
            // The overlay in plain black or white: as the mask colour for a selection, else as the chessboard.
            const QColor plain = plainOverlayColour(mode);
            if (editingSelection) {
                viewport->SetSchemeMaskColor(plain);
            } else {
                viewport->SetSchemeTransparent({plain, plain, 64});
                shown = false;
            }
        } else if (m_keptLooks) {
            viewport->SetSchemeMaskColor(m_maskColor);
            viewport->SetSchemeTransparent(m_transparency);
        }
    }
    viewport->SetVisible(&graph.extraPyramid, shown);
}

void WorkSpaceView::connectSelectionPyramid() {
    m_workspace->ClearDeferredWork(WorkSpace::DeferSelectionPyramid);
    GPU::FastViewport* viewport = masterViewport();
    if (!viewport)
        return;
    Detail::cSceneGraph& graph = sceneGraph();
    // Not while the selection itself is drawn for editing.
    const bool shown = m_workspace->Document()
                       && m_workspace->Document()->GetSelection(m_workspace->ActiveSelection(), false)
                       && graph.DrawMode() != DrawMode::Selection;
    if (shown) {
        if (!viewport->IsConnected(&graph.selectionPyramid))
            viewport->Connect(&graph.selectionPyramid, DPoint{}, DrawEffect::Selection, 1);
        viewport->SetVisible(&graph.selectionPyramid, true);
    } else if (viewport->IsConnected(&graph.selectionPyramid)) {
        viewport->SetVisible(&graph.selectionPyramid, false);
    }
}

void WorkSpaceView::WorkSpaceChanged(unsigned changes) {
    if (!m_window || !m_workspace)
        return;
    // The layers' snapping rectangles after every step of the history.
    if (changes & WS_History)
        SnapLayersToImageWindow();
    ChannelsChanged(changes);
}

void WorkSpaceView::ChannelsChanged(unsigned changes) {
    if (!m_window || !m_workspace || !(changes & (WS_WorkingChannels | WS_SelectionPresence)))
        return;
    // The channels shown follow those edited; a document not yet valid does the rest once it is.
    NormalizeVisibleChannels(true);
    if (sceneGraph().State() != Detail::cSceneGraph::eState::Valid)
        return;
    if (changes & WS_WorkingChannels)
        initDrawMode();
    else
        connectSelectionPyramid();
}

void WorkSpaceView::DrawExtraModeChanged() {
    if (m_workspace && masterViewport())
        connectExtraPyramid();
}

void WorkSpaceView::WorkSpaceValidated() {
    if (m_workspace && m_window) {
        const unsigned deferred = m_workspace->DeferredWork();
        if (deferred & WorkSpace::DeferDrawMode)
            initDrawMode();
        else if (deferred & WorkSpace::DeferSelectionPyramid)
            connectSelectionPyramid();
    }
    emit Validated();
}

void WorkSpaceView::DPI_ToImageWindow() {
    if (!m_window || !m_workspace || !m_workspace->Document())
        return;
    const DPoint dpi = m_workspace->Document()->MetaData_GetDPI();
    DataView::Assistant* assistant = m_window->GetAssistantRW();
    const DPoint shown = assistant->GetRulersDPI();
    if (std::abs(dpi.x - shown.x) > 0.000001 || std::abs(dpi.y - shown.y) > 0.000001)
        assistant->SetRulersDPI(dpi);
}

void WorkSpaceView::InvokeGuides(Qt::Orientation orientation, const QVariant& value,
                                 std::vector<Guideline>& guidelines) {
    if (!value.isValid())
        return;
    for (const QString& part : value.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double position = part.toDouble(&ok);
        if (ok)
            guidelines.push_back({position, orientation});
    }
}

void WorkSpaceView::GuidesToImageWindow() {
    if (!m_window || !m_workspace)
        return;
    std::vector<Guideline> guides;
    if (const DocumentData::ptr_t& document = m_workspace->Document())
        if (const shared_ptr<MetaDataSection>& section = document->MetaData_GetSection("/NIRAX")) {
            InvokeGuides(Qt::Horizontal, section->GetValue(guidesKey[0]), guides);
            InvokeGuides(Qt::Vertical, section->GetValue(guidesKey[1]), guides);
        }
    DataView::Assistant* assistant = m_window->GetAssistantRW();
    if (!guides.empty() || !assistant->GetGuidelines().empty())
        assistant->SetGuidelines(guides);
}

bool WorkSpaceView::HasGuidelines() const {
    return m_window && !m_window->GetAssistant()->GetGuidelines().empty();
}

void WorkSpaceView::ClearGuidelines() {
    if (m_window)
        m_window->GetAssistantRW()->SetGuidelines({});
}

void WorkSpaceView::SetViewAid(eViewAid aid, unsigned value) {
    if (!m_window)
        return;
    DataView::Assistant* assistant = m_window->GetAssistantRW();
    switch (aid) {
    case Rulers: assistant->SetRulersEnabled(value != 0); break;
    case Grid: assistant->SetGridEnabled(value != 0); break;
    case Guidelines: assistant->SetGuidelinesEnabled(value != 0); break;
    case Snap: assistant->SetSnapEnabled(value != 0); break;
    case GuidelinesLocked: assistant->SetGuidelinesLocked(value != 0); break;
    case SnapMode: assistant->SetSnapMode(DataView::SnapModes::fromInt(value)); break;
    }
}

void WorkSpaceView::SnapLayersToImageWindow() {
    SnapLayersToImageWindow(ActiveLayers());
}

void WorkSpaceView::SnapLayersToImageWindow(const ActiveLayers& exclude) {
    if (!m_window || !m_workspace || !m_workspace->Document())
        return;
    const DocumentData& document = *m_workspace->Document();
    std::vector<DRect> edges;
    // A layer's edges are those of its opaque part, cut to its mask's.
    const auto measure = [&](const Layer& layer) {
        IRect bounds = layer.OpacityBounds().translated(layer.Offset());
        if (!bounds.isEmpty() && layer.Mask())
            bounds &= layer.MaskOpacityBounds().translated(layer.MaskOffset());
        if (!bounds.isEmpty())
            edges.push_back(bounds.as<double>());
    };
    const std::function<void(const LayerGroup&)> collect = [&](const LayerGroup& group) {
        for (const Layer::ptr_t& child : group.GetChildren()) {
            if (exclude.ExistLayer(child->Id()) || !child->IsVisible())
                continue;
            measure(*child);
            if (const auto* nested = qobject_cast<const LayerGroup*>(child.get()))
                collect(*nested);
        }
    };
    collect(*document.Root());
    const ISize size = document.Size();
    if (edges.size() == 1 && edges.front() == DRect(0, 0, size.width, size.height))
        edges.clear();
    DataView::Assistant* assistant = m_window->GetAssistantRW();
    if (!edges.empty() || !assistant->GetSnapLayers().empty())
        assistant->SetSnapLayers(edges);
}

void WorkSpaceView::ShowFilter(WorkSpaceFilter* filter) {
    if (m_workspace)
        m_workspace->SetFilterToImageWindow(filter, m_window);
}

void WorkSpaceView::ShowTool(WorkSpaceTool* tool) {
    if (m_workspace)
        m_workspace->SetToolToImageWindow(tool, m_window);
}

bool WorkSpaceView::IsFilterShown(const WorkSpaceFilter* filter) const {
    return m_window && filter && filter->Installation().adapter
           && m_window->Filter()
                  == static_cast<const Detail::ProxyWorkSpaceFilter*>(filter->Installation().adapter.get());
}

bool WorkSpaceView::IsToolShown(const WorkSpaceTool* tool) const {
    return m_window && tool && tool->Installation().adapter
           && m_window->Tool() == static_cast<const Detail::ProxyWorkSpaceTool*>(tool->Installation().adapter.get());
}

bool WorkSpaceView::drop(const QMimeData* data) {
    if (!m_workspace || !m_workspace->Document() || m_workspace->IsInTransaction())
        return false;
    m_workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Paste"), QString(), BusyCommand);
    if (!UserCommands::PasteFromMimeData(m_workspace, data, false)) {
        m_workspace->Rollback();
        return false;
    }
    m_workspace->Commit();
    return true;
}

bool WorkSpaceView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_viewport.data())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        const QMimeData* data = drag->mimeData();
        if (data && (CursorOf(data) || data->hasImage())) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* dropped = static_cast<QDropEvent*>(event);
        if (drop(dropped->mimeData())) {
            dropped->acceptProposedAction();
            return true;
        }
        return false;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Nirax::Document
