// A workspace shown in a real image window: the copied picture reaches another process, a dropped picture becomes a
// layer, the visible part of a large document is composed first, edits coalesce into one validation and leave
// other tiles shared, guides survive a merge and its undo, and the workspace's end leaves nothing in the views.

#include "workspaceui/WorkSpaceView.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "dataview/aids/Assistant.h"
#include "document/DocumentClipboard.h"
#include "document/LayerCombiner.h"
#include "document/RasterLayer.h"
#include "document/UserCommands.h"
#include "document/WorkSpace.h"
#include "document/WorkSpaceFilter.h"
#include "gpu/FastViewport.h"
#include "platform/Pasteboard.h"
#include "support/Planes.h"
#include "support/Programs.h"
#include "support/Waiting.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Nirax::Document {

/// Records what a workspace tells its tool.
class RecordingTool : public WorkSpaceTool {
    Q_OBJECT

public:
    void UpdateCursor(int mode) override { cursorModes.push_back(mode); }
    void OnWorkSpaceChanges(int changes) override { heard |= changes; }
    std::vector<int> cursorModes;
    int heard = 0;
};

class RecordingFilter : public WorkSpaceFilter {
    Q_OBJECT

public:
    void OnConnectWorkSpace() override { events.push_back("connect"); }
    void OnDisconnectWorkSpace() override { events.push_back("disconnect"); }
    void OnConnectImageWindow() override { events.push_back("window"); }
    void OnDisconnectImageWindow() override { events.push_back("no window"); }
    std::vector<std::string> events;
};

namespace {

using namespace DataStorage;
using Nirax::Test::eventually;
using Nirax::Test::RunningProgram;

const ChannelSet rgba{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha};

int sampleAt(const PixelPlane& plane, Channel channel, int x, int y) {
    return Nirax::Test::sampleAt<std::uint8_t>(plane, channel, x, y);
}

Layer::ptr_t filledLayer(unsigned id, const ISize& size, std::uint8_t red) {
    auto* layer = new RasterLayer;
    layer->SetId(id);
    layer->SetName(QStringLiteral("Layer %1").arg(id));
    auto* plane = new PixelPlane(rgba, ChannelType::UInt8, size);
    const std::uint8_t full = 255, half = 128;
    plane->channelReadWrite(Channel::Red)->fillRect(plane->rect(), &red);
    plane->channelReadWrite(Channel::Green)->fillRect(plane->rect(), &half);
    plane->channelReadWrite(Channel::Alpha)->fillRect(plane->rect(), &full);
    layer->SetPlane(PlanePtr(plane));
    layer->SetBlendChannels(rgba);
    layer->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    return Layer::ptr_t(layer);
}

/// A shown window and navigator over a workspace of one opaque layer of `size`.
class Shown : public testing::Test {
protected:
    void show(const ISize& size) {
        DocumentData::ptr_t document(new DocumentData);
        document.rw()->SetSize(size);
        document.rw()->SetChannelSet(rgba);
        Layer::ptr_t layer = filledLayer(1, size, 40);
        document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
        document.rw()->rwActiveLayers().SetSingleActiveLayer(1);
        snapshots_t snapshots;
        snapshots.list.push_back({document, QString()});
        workspace->SetDocuments(snapshots, "shown", true);
        workspace->SetWorkingChannels(rgba);

        auto* row = new QHBoxLayout(top.get());
        row->addWidget(window, 1);
        row->addWidget(navigator);
        navigator->setFixedWidth(200);
        top->setGeometry(0, 0, 800, 500);
        top->show();
        ASSERT_TRUE(Nirax::Test::comesOnScreen(top.get()));
        view->SetImageWindow(window);
        view->SetNavigator(navigator);
        ASSERT_TRUE(eventually([&] { return validNow(); }));
    }

    /// Gives layer 1 `mask` (none removes it) at `offset` in a step of its own.
    void setMask(DataChannel* mask, IPoint offset, bool activate) {
        workspace->BeginTransaction("Mask", {}, BusyCommand);
        workspace->SetLayerMask(1, ChannelPtr(mask), offset, activate);
        workspace->Commit();
    }

    bool validNow() const { return workspace->SceneGraph().State() == Detail::cSceneGraph::eState::Valid; }

    PixelPlane shown() const { return PixelPlane(workspace->SceneGraph().compositePyramid); }

    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    DataView::ImageWindow* window = new DataView::ImageWindow(top.get());
    DataView::Navigator* navigator = new DataView::Navigator(top.get());
    std::unique_ptr<WorkSpace> workspace = std::make_unique<WorkSpace>();
    std::unique_ptr<WorkSpaceView> view = std::make_unique<WorkSpaceView>(workspace.get());
};

TEST_F(Shown, AnotherProcessReceivesTheCopiedPicture) {
    show({300, 200});
    workspace->BeginTransaction("Select", {}, BusyCommand);
    Selection* selection = nullptr;
    DataChannel* raster = workspace->CreateSelectionRaster(selection, true, false);
    ASSERT_TRUE(raster);
    const std::uint8_t full = 255;
    raster->fillRect({10, 10, 30, 20}, &full);
    workspace->Commit();

    UserCommands::CopyToClipboard(workspace.get());
    RunningProgram other;
    ASSERT_TRUE(other.start(QCoreApplication::applicationDirPath() + "/paste_picture", {}));
    ASSERT_TRUE(eventually([&] { return !other.running(); }));
    // 20 x 10, and its last pixel is the layer's colour: red 40, green 128, blue 0, opaque.
    EXPECT_EQ(other.output().toStdString(), "20x10 ff288000") << other.errors().constData();
    // Copied data outlives its workspace: it holds its own state, and forgets the workspace that made it.
    const auto* data = qobject_cast<const ClipboardMimeData*>(NiraxClipboard()->mimeData());
    ASSERT_TRUE(data);
    view.reset();
    workspace.reset();
    EXPECT_EQ(data->workspace, nullptr);
    NiraxClipboard()->clear();
}

TEST_F(Shown, ADroppedPictureBecomesALayer) {
    show({300, 200});
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 10, 20, 255));
    QMimeData data;
    data.setImageData(picture);
    GPU::FastViewport* viewport = window->MasterViewport();
    const QPointF middle(viewport->width() / 2.0, viewport->height() / 2.0);
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());

    ASSERT_EQ(workspace->Document()->Root()->GetChildren().size(), 2u);
    const auto layer = workspace->Document()->Get<RasterLayer>(workspace->GetActiveLayers().ids.front());
    ASSERT_TRUE(layer);
    EXPECT_EQ(workspace->History().ActiveGroup()->entries.back().text, "Paste");
    ASSERT_TRUE(eventually([&] { return validNow(); }));
    // Dropped at the middle of what the view shows, which here is the whole picture.
    EXPECT_EQ(sampleAt(shown(), Channel::Red, 150, 100), 200);
    EXPECT_EQ(sampleAt(shown(), Channel::Red, 5, 5), 40);
}

TEST_F(Shown, ZoomedInTheVisiblePartComesFirstAndEditsCoalesce) {
    show({2048, 1536});
    window->SetImagePivotZoom(DPoint{200, 150}, 4.0, false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(eventually([&] { return validNow(); }));
    const DRect seen = view->VisibleImageRect().value_or(DRect());
    ASSERT_LT(seen.right - seen.left, 400);
    const IPoint visible{int(seen.left + seen.right) / 2, int(seen.top + seen.bottom) / 2}, far{1900, 1400};

    // Repaint the whole layer; the first update that reaches the window covers what it shows, not the far corner.
    QSignalSpy validated(view.get(), &WorkSpaceView::Validated);
    std::vector<std::pair<int, int>> firstUpdate;
    const DataPyramid& pyramid = workspace->SceneGraph().compositePyramid;
    QObject::connect(&pyramid, &DataPyramid::Updated, view.get(), [&] {
        if (firstUpdate.empty()) {
            const PixelPlane now(pyramid);
            firstUpdate = {
                {sampleAt(now, Channel::Red, visible.x, visible.y), sampleAt(now, Channel::Red, far.x, far.y)}};
        }
    });
    workspace->BeginTransaction("Paint", {}, BusyCommand);
    for (int i = 0; i < 10; ++i) {
        PixelPlane* plane = workspace->rwRasterLayerPlane(1, -1);
        const std::uint8_t red = 99;
        plane->channelReadWrite(Channel::Red)->fillRect(plane->rect(), &red);
        workspace->InvalidateLayer(1, ChannelSet{Channel::Red}, true);
    }
    workspace->Commit();
    ASSERT_TRUE(eventually([&] { return validNow() && validated.count() > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(validated.count(), 1);
    ASSERT_FALSE(firstUpdate.empty());
    EXPECT_EQ(firstUpdate.front().first, 99);
    EXPECT_EQ(firstUpdate.front().second, 40);
    EXPECT_EQ(sampleAt(shown(), Channel::Red, far.x, far.y), 99);

    // A small edit leaves the composite's other tiles shared with the picture before it.
    const PixelPlane before = shown();
    workspace->BeginTransaction("Dab", {}, BusyCommand);
    const std::uint8_t dab = 7;
    workspace->rwRasterLayerPlane(1, -1)->channelReadWrite(Channel::Red)->fillRect({130, 130, 140, 140}, &dab);
    workspace->InvalidateLayer(1, ChannelSet{Channel::Red}, IRect(130, 130, 140, 140), true);
    workspace->Commit();
    ASSERT_TRUE(eventually([&] { return validNow() && sampleAt(shown(), Channel::Red, 135, 135) == 7; }));
    IRegion changed;
    shown().fastDifferent(before, changed);
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(IRect(128, 128, 192, 192).contains(changed.BoundsBox())) << changed.BoundsBox().left;
}

TEST_F(Shown, MergingKeepsThePictureAndUndoBringsBackLayersAndGuides) {
    show({300, 200});
    Layer::ptr_t second = filledLayer(2, {60, 40}, 220);
    workspace->BeginTransaction("Add", {}, BusyCommand);
    workspace->internalAddLayer(second, true, 0, 0, InsertBefore);
    workspace->Commit();
    workspace->BeginTransaction("Guides", {}, BusyCommand);
    workspace->MetaData_rwGetSection("/NIRAX").rw()->SetValue("GuidelinesHorz", "10;x;20;");
    workspace->Commit();
    view->GuidesToImageWindow();
    ASSERT_EQ(window->GetAssistant()->GetGuidelines().size(), 2u);
    ASSERT_TRUE(eventually([&] { return validNow(); }));
    const PixelPlane first = shown();
    const ActiveLayers active = workspace->GetActiveLayers();

    UserCommands::MergeLayer(workspace.get(), active, UserCommands::MergeAll);
    ASSERT_EQ(workspace->Document()->Root()->GetChildren().size(), 1u);
    ASSERT_TRUE(eventually([&] { return validNow(); }));
    EXPECT_EQ(Nirax::Test::difference(shown(), first), "");

    UserCommands::ClearGuidelines(workspace.get());
    EXPECT_TRUE(window->GetAssistant()->GetGuidelines().empty());
    workspace->Undo();
    workspace->Undo();
    ASSERT_TRUE(eventually([&] { return validNow(); }));
    EXPECT_EQ(workspace->Document()->Root()->GetChildren().size(), 2u);
    EXPECT_EQ(workspace->GetActiveLayers(), active);
    EXPECT_EQ(Nirax::Test::difference(shown(), first), "");
    EXPECT_EQ(window->GetAssistant()->GetGuidelines(),
              (std::vector<DataView::Guideline>{{10, Qt::Horizontal}, {20, Qt::Horizontal}}));
}

TEST_F(Shown, AResolutionOrGuidesChangeAloneReachesTheWindowAndEmitsNothing) {
    show({300, 200});
    QSignalSpy emitted(workspace.get(), &WorkSpace::WorkSpaceChanges);
    // Written behind the workspace's back, as a restored state brings them.
    auto* document = const_cast<DocumentData*>(workspace->Document().get());
    MetaDataSection* standard = document->MetaData_rwGetSection("/STD").rw();
    standard->SetValue("XResolution", 300.0);
    standard->SetValue("YResolution", 150.0);
    standard->SetValue("ResolutionUnit", 2);
    document->MetaData_rwGetSection("/NIRAX").rw()->SetValue("GuidelinesVert", "30;");
    workspace->SendWorkSpaceChanges(WS_Resolution);
    EXPECT_EQ(window->GetAssistant()->GetRulersDPI(), DPoint(300, 150));
    EXPECT_TRUE(window->GetAssistant()->GetGuidelines().empty());
    workspace->SendWorkSpaceChanges(WS_Guidelines);
    EXPECT_EQ(window->GetAssistant()->GetGuidelines(), (std::vector<DataView::Guideline>{{30, Qt::Vertical}}));
    EXPECT_EQ(emitted.count(), 0);

    // Another document brings its own guides and resolution.
    DocumentData::ptr_t next(new DocumentData(*workspace->Document()));
    next.rw()->MetaData_rwGetSection("/NIRAX").rw()->SetValue("GuidelinesVert", "40;");
    next.rw()->MetaData_rwGetSection("/STD").rw()->SetValue("XResolution", 200.0);
    snapshots_t snapshots;
    snapshots.list.push_back({next, QString()});
    workspace->SetDocuments(snapshots, "next", true);
    EXPECT_EQ(window->GetAssistant()->GetGuidelines(), (std::vector<DataView::Guideline>{{40, Qt::Vertical}}));
    EXPECT_EQ(window->GetAssistant()->GetRulersDPI(), DPoint(200, 150));

    // A cancelled edit of both brings the window back to the state before it.
    workspace->BeginTransaction("Step", {}, BusyCommand);
    DocumentData* edited = workspace->rwDocument().rw();
    edited->MetaData_rwGetSection("/NIRAX").rw()->SetValue("GuidelinesVert", "50;");
    edited->MetaData_rwGetSection("/STD").rw()->SetValue("XResolution", 100.0);
    workspace->SendWorkSpaceChanges(WS_Resolution | WS_Guidelines);
    EXPECT_EQ(window->GetAssistant()->GetRulersDPI(), DPoint(100, 150));
    workspace->Rollback();
    EXPECT_EQ(window->GetAssistant()->GetGuidelines(), (std::vector<DataView::Guideline>{{40, Qt::Vertical}}));
    EXPECT_EQ(window->GetAssistant()->GetRulersDPI(), DPoint(200, 150));

    // Likewise one left open when a tool's group ends; listeners hear of both.
    const int group = workspace->CreateIsolationGroup("Tool", {}, "TOOL_test", UndoRedo::IsolationKeep);
    workspace->BeginTransaction("Step", {}, BusyCommand);
    edited = workspace->rwDocument().rw();
    edited->MetaData_rwGetSection("/NIRAX").rw()->SetValue("GuidelinesVert", "60;");
    edited->MetaData_rwGetSection("/STD").rw()->SetValue("XResolution", 120.0);
    workspace->SendWorkSpaceChanges(WS_Resolution | WS_Guidelines);
    EXPECT_EQ(window->GetAssistant()->GetRulersDPI(), DPoint(120, 150));
    emitted.clear();
    workspace->EndIsolationGroup(group, false);
    EXPECT_EQ(window->GetAssistant()->GetGuidelines(), (std::vector<DataView::Guideline>{{40, Qt::Vertical}}));
    EXPECT_EQ(window->GetAssistant()->GetRulersDPI(), DPoint(200, 150));
    ASSERT_EQ(emitted.count(), 1);
    EXPECT_EQ(emitted.front().front().toUInt() & unsigned(WS_Resolution | WS_Guidelines),
              unsigned(WS_Resolution | WS_Guidelines));
}

TEST_F(Shown, AFilterTakesTheToolsPlaceAndTheWorkspacesEndClearsTheViews) {
    show({300, 200});
    const SmartPtr<RecordingTool> tool(new RecordingTool);
    workspace->SetTool(tool);
    EXPECT_TRUE(view->IsToolShown(tool.get()));
    ASSERT_NE(window->Tool(), nullptr);
    // Entering the window shows the tool's cursor, leaving it hides it.
    window->Tool()->OnEnterEvent({5, 5});
    window->Tool()->OnLeaveEvent({5, 5});
    EXPECT_EQ(tool->cursorModes, (std::vector<int>{WorkSpaceTool::CursorRefresh, WorkSpaceTool::CursorHide}));
    workspace->BeginTransaction("Step", {}, BusyCommand);
    workspace->rwDocument();
    workspace->SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(0x40 | 0x100000));
    workspace->Rollback();
    EXPECT_TRUE(tool->heard & 0x40);

    // Another workspace's filter moves over: it leaves the other one first.
    WorkSpace other;
    const SmartPtr<RecordingFilter> filter(new RecordingFilter);
    other.SetFilter(filter);
    workspace->SetFilter(filter);
    EXPECT_EQ(other.Filter(), nullptr);
    EXPECT_EQ(workspace->Tool(), nullptr);
    EXPECT_EQ(tool->WorkSpace(), nullptr);
    EXPECT_EQ(filter->events, (std::vector<std::string>{"connect", "disconnect", "connect", "window"}));
    EXPECT_EQ(window->Tool(), nullptr);
    EXPECT_TRUE(view->IsFilterShown(filter.get()));
    workspace->SetFilter(filter); // the one it holds: nothing happens
    EXPECT_EQ(filter->events.size(), 4u);
    EXPECT_EQ(filter->ImageWindow(), window);
    EXPECT_EQ(filter->Navigator(), navigator);
    EXPECT_EQ(filter->ImageWindowViewport(), window->MasterViewport());
    EXPECT_EQ(filter->NavigatorViewport(), navigator->Viewport());
    EXPECT_EQ(tool->ImageWindow(), nullptr) << "a tool taken off shows nowhere";
    // A tool installed now sits beside the filter; a window that comes back gets the filter alone.
    const SmartPtr<RecordingTool> beside(new RecordingTool);
    workspace->SetTool(beside);
    EXPECT_TRUE(view->IsToolShown(beside.get()));
    EXPECT_TRUE(view->IsFilterShown(filter.get()));
    EXPECT_EQ(beside->ImageWindow(), window);
    EXPECT_EQ(beside->ImageWindowMasterViewport(), window->MasterViewport());
    EXPECT_EQ(beside->ImageWindowActiveViewport(), window->ActiveViewport());
    view->SetImageWindow(nullptr);
    EXPECT_EQ(beside->ImageWindow(), nullptr);
    EXPECT_EQ(beside->ImageWindowMasterViewport(), nullptr);
    view->SetImageWindow(window);
    EXPECT_FALSE(view->IsToolShown(beside.get()));
    EXPECT_EQ(beside->ImageWindow(), nullptr);
    EXPECT_TRUE(view->IsFilterShown(filter.get()));
    workspace->SetTool(nullptr);

    GPU::FastViewport* viewport = window->MasterViewport();
    ASSERT_TRUE(viewport->BaseImage());
    view->SetImageWindow(nullptr);
    EXPECT_EQ(viewport->BaseImage(), nullptr);
    EXPECT_EQ(filter->events.back(), "no window");
    view->SetImageWindow(window);
    EXPECT_TRUE(viewport->BaseImage());
    workspace.reset();
    EXPECT_EQ(viewport->BaseImage(), nullptr);
    EXPECT_EQ(window->Filter(), nullptr);
    EXPECT_EQ(window->GetAssistant()->GetGuideTool(), nullptr);
    EXPECT_EQ(filter->WorkSpace(), nullptr);
}

TEST_F(Shown, AFilterOrToolTakenOffLeavesEveryWindowThatShowsIt) {
    show({300, 200});
    auto* elsewhere = new DataView::ImageWindow(top.get());
    for (const bool alsoHere : {false, true}) {
        SCOPED_TRACE(alsoHere ? "shown in the views' window too" : "shown only in another window");
        view->SetImageWindow(alsoHere ? window : nullptr);
        const SmartPtr<RecordingFilter> filter(new RecordingFilter);
        workspace->SetFilter(filter);
        workspace->SetFilterToImageWindow(filter.get(), elsewhere);
        ASSERT_EQ(filter->ImageWindow(), elsewhere);
        workspace->SetFilter(SmartPtr<RecordingFilter>(new RecordingFilter));
        EXPECT_EQ(elsewhere->Filter(), nullptr);
        EXPECT_EQ(filter->ImageWindow(), nullptr);
        EXPECT_FALSE(view->IsFilterShown(filter.get()));
        ASSERT_GE(filter->events.size(), 2u);
        EXPECT_EQ(filter->events[filter->events.size() - 2], "no window");
        EXPECT_EQ(filter->events.back(), "disconnect");

        // A tool beside the new filter, taken off with null.
        const SmartPtr<RecordingTool> tool(new RecordingTool);
        workspace->SetTool(tool);
        workspace->SetToolToImageWindow(tool.get(), elsewhere);
        ASSERT_EQ(tool->ImageWindow(), elsewhere);
        workspace->SetTool(nullptr);
        EXPECT_EQ(elsewhere->Tool(), nullptr);
        EXPECT_EQ(tool->ImageWindow(), nullptr);
        EXPECT_FALSE(view->IsToolShown(tool.get()));
        workspace->SetFilter(nullptr);
    }
}

TEST_F(Shown, TheSelectionShowsAsAntsUnlessItIsBeingEdited) {
    show({300, 200});
    workspace->BeginTransaction("Select", {}, BusyCommand);
    Selection* selection = nullptr;
    DataChannel* raster = workspace->CreateSelectionRaster(selection, true, false);
    const std::uint8_t full = 255;
    raster->fillRect({10, 10, 60, 40}, &full);
    workspace->Commit();
    GPU::FastViewport* viewport = window->MasterViewport();
    const DataPyramid* ants = &workspace->SceneGraph().selectionPyramid;
    ASSERT_TRUE(eventually([&] { return validNow() && viewport->IsConnected(ants) && viewport->IsVisible(ants); }));
    EXPECT_EQ(viewport->DrawEffect(ants), DataView::DrawEffect::Selection);

    workspace->SetWorkingChannels(ChannelSet{Channel::Selection});
    EXPECT_TRUE(eventually([&] { return validNow() && !viewport->IsVisible(ants); }));
    const DataPyramid* extra = &workspace->SceneGraph().extraPyramid;
    EXPECT_TRUE(viewport->IsConnected(extra));
    workspace->SetWorkingChannels(rgba);
    EXPECT_TRUE(eventually([&] { return validNow() && viewport->IsVisible(ants); }));
    // Edited beside the colours, the selection is not what the window draws: its ants stay.
    workspace->SetWorkingChannels(rgba | ChannelSet{Channel::Selection});
    EXPECT_TRUE(eventually([&] { return validNow() && viewport->IsVisible(ants); }));
    EXPECT_NE(workspace->SceneGraph().DrawMode(), Detail::cSceneGraph::eSGDrawMode::Selection);
}

TEST_F(Shown, TheChannelsShownFollowThoseEdited) {
    show({300, 200});
    const ChannelSet redShown{Channel::Red, Channel::Alpha};
    // Editing one colour shows it alone; editing all of them again shows all.
    workspace->SetWorkingChannels(ChannelSet{Channel::Red});
    EXPECT_EQ(view->VisibleChannels(), redShown);
    workspace->SetWorkingChannels(rgba);
    EXPECT_EQ(view->VisibleChannels(), rgba);

    // The user shows red alone; editing the selection keeps the colours shown over it.
    workspace->BeginTransaction("Select", {}, BusyCommand);
    Selection* selection = nullptr;
    const std::uint8_t full = 255;
    workspace->CreateSelectionRaster(selection, true, false)->fillRect({10, 10, 60, 40}, &full);
    workspace->Commit();
    view->SetVisibleChannels(redShown);
    EXPECT_EQ(view->VisibleChannels(), redShown);
    workspace->SetWorkingChannels(ChannelSet{Channel::Selection});
    EXPECT_EQ(view->VisibleChannels(), (ChannelSet{Channel::Red, Channel::Alpha, Channel::Selection}));
}

TEST_F(Shown, AStateThatEditsTheMaskShowsAllColoursOverIt) {
    show({300, 200});
    // A step gives the layer a mask and edits it; the user then shows red alone over the mask.
    setMask(new DataChannel({300, 200}, ChannelType::UInt8), {}, true);
    workspace->Undo();
    const ChannelSet redShown{Channel::Red, Channel::Alpha};
    view->SetVisibleChannels(redShown);
    ASSERT_EQ(view->VisibleChannels(), redShown);
    // Back in the state that edits the mask, all of the document's colours are shown over it.
    workspace->Redo();
    ASSERT_EQ(workspace->WorkingChannels(), ChannelSet{Channel::Mask});
    EXPECT_EQ(view->VisibleChannels(),
              (ChannelSet{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha, Channel::Mask}));
}

TEST_F(Shown, EditingAMaskShowsEveryColourUnderIt) {
    // The user shows red alone; a mask taken up for editing shows the whole picture under it.
    const ChannelSet maskShown{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha, Channel::Mask};
    show({300, 200});
    for (const bool activatedApart : {false, true}) {
        view->SetVisibleChannels(ChannelSet{Channel::Red, Channel::Alpha});
        setMask(new DataChannel({300, 200}, ChannelType::UInt8), {}, !activatedApart);
        if (activatedApart)
            workspace->SetMaskActivated(1);
        EXPECT_EQ(workspace->WorkingChannels(), ChannelSet{Channel::Mask}) << activatedApart;
        EXPECT_EQ(view->VisibleChannels(), maskShown) << activatedApart;
        workspace->SetMaskActivated(0);
        EXPECT_EQ(view->VisibleChannels(), rgba) << activatedApart;
        setMask(nullptr, {}, false);
    }
}

TEST_F(Shown, ANewLookOfTheEditedMaskReachesTheWindowAlsoWhileAValidationIsDue) {
    show({300, 200});
    setMask(new DataChannel({300, 200}, ChannelType::UInt8), {}, true);
    GPU::FastViewport* viewport = window->MasterViewport();
    const DataPyramid* extra = &workspace->SceneGraph().extraPyramid;
    ASSERT_TRUE(eventually([&] { return validNow() && viewport->IsConnected(extra); }));
    EXPECT_EQ(viewport->DrawEffect(extra), DataView::DrawEffect::Mask);
    workspace->InvalidateLayer(1, ChannelSet{Channel::Mask}, true);
    ASSERT_FALSE(validNow());
    workspace->SetDrawExtraMode_Mask(Detail::cSceneGraph::eDrawExtraMode::Over1);
    EXPECT_EQ(viewport->DrawEffect(extra), DataView::DrawEffect::MaskInverted);
    ASSERT_TRUE(eventually([&] { return validNow(); }));
    EXPECT_EQ(viewport->DrawEffect(extra), DataView::DrawEffect::MaskInverted);
}

TEST_F(Shown, LayerEdgesToSnapToAreCutToTheMasks) {
    show({300, 200});
    struct Case {
        IRect opaque; // of a 100 x 100 mask
        IPoint maskOffset;
        std::vector<DRect> edges;
    };
    const Case cases[] = {
        {{10, 10, 60, 40}, {}, {DRect(10, 10, 60, 40)}},
        {{0, 0, 50, 50}, {20, 30}, {DRect(20, 30, 70, 80)}},
        {{0, 0, 100, 100}, {250, 150}, {DRect(250, 150, 300, 200)}}, // a mask past the layer's edge
        {{}, {}, {}},                                                // a mask that hides all drops the layer
    };
    for (const Case& c : cases) {
        auto* mask = new DataChannel({100, 100}, ChannelType::UInt8);
        const std::uint8_t full = 255;
        if (!c.opaque.isEmpty())
            mask->fillRect(c.opaque, &full);
        setMask(mask, c.maskOffset, false);
        view->SnapLayersToImageWindow();
        EXPECT_EQ(window->GetAssistant()->GetSnapLayers(), c.edges) << c.maskOffset.x;
    }
}

TEST_F(Shown, TheEditedChannelsOverlayShowsWhileItIsTheOneExtraChannelShown) {
    show({300, 200});
    setMask(new DataChannel({300, 200}, ChannelType::UInt8), {}, false);
    GPU::FastViewport* viewport = window->MasterViewport();
    const DataPyramid* extra = &workspace->SceneGraph().extraPyramid;
    struct Case {
        ChannelSet working;
        bool shown; // the alpha channel is always shown beside the one edited
    };
    for (const Case& c : {Case{ChannelSet{Channel::Alpha}, true}, Case{ChannelSet{Channel::Mask}, false}}) {
        workspace->SetWorkingChannels(c.working);
        ASSERT_TRUE(
            eventually([&] { return validNow() && viewport->IsConnected(extra) && viewport->IsVisible(extra); }));
        view->SetVisibleChannels(ChannelSet{Channel::Red});
        EXPECT_EQ(viewport->IsVisible(extra), c.shown) << c.shown;
    }
}

TEST_F(Shown, ALiveUpdateOfTheWorkingChannelsShowsThemBeforeAnyDelivery) {
    show({300, 200});
    const ChannelSet redShown{Channel::Red, Channel::Alpha};
    view->SetVisibleChannels(redShown);
    int delivered = 0;
    QObject::connect(workspace.get(), &WorkSpace::WorkSpaceChanges, [&](int) { ++delivered; });
    workspace->SendWorkSpaceChanges(eWorkSpaceChanges(WS_WorkingChannels | WS_LiveUpdate));
    EXPECT_EQ(view->VisibleChannels(), rgba) << "the channels edited are shown again";
    EXPECT_EQ(delivered, 0);
}

TEST_F(Shown, AFrozenNavigatorKeepsItsPicture) {
    show({300, 200});
    GPU::FastViewport* reduced = navigator->Viewport();
    const DataPyramid* live = &workspace->SceneGraph().compositePyramid;
    view->SetFreezeNavigator(true);
    view->SetFreezeNavigator(true);
    ASSERT_TRUE(view->IsNavigatorFrozen());
    EXPECT_FALSE(reduced->IsVisible(live));

    workspace->BeginTransaction("Paint", {}, BusyCommand);
    const std::uint8_t red = 250;
    workspace->rwRasterLayerPlane(1, -1)->channelReadWrite(Channel::Red)->fillRect({0, 0, 300, 200}, &red);
    workspace->InvalidateLayer(1, ChannelSet{Channel::Red}, true);
    workspace->Commit();
    ASSERT_TRUE(eventually([&] { return validNow() && sampleAt(shown(), Channel::Red, 5, 5) == 250; }));
    // The frozen picture is the one from before the edit.
    const auto* frozen = reduced->BaseImage();
    ASSERT_TRUE(frozen);
    EXPECT_NE(frozen, live);
    EXPECT_EQ(sampleAt(PixelPlane(*frozen), Channel::Red, 5, 5), 40);

    view->SetFreezeNavigator(false);
    EXPECT_FALSE(view->IsNavigatorFrozen());
    EXPECT_TRUE(reduced->IsVisible(live));
    view->SetFreezeNavigator(false); // not frozen: nothing
    EXPECT_TRUE(reduced->IsVisible(live));
}

TEST_F(Shown, AFrozenNavigatorKeepsTheLevelItDrawsAtItsZoom) {
    show({1600, 1200});
    GPU::FastViewport* reduced = navigator->Viewport();
    const DataPyramid& live = workspace->SceneGraph().compositePyramid;
    double scale = reduced->ImageZoom();
    const int level = live.GetLevelForScale(scale);
    ASSERT_GT(level, 0);
    view->SetFreezeNavigator(true);
    ASSERT_TRUE(reduced->BaseImage());
    EXPECT_EQ(reduced->BaseImage()->size(), live.level(level).size());
    EXPECT_EQ(sampleAt(PixelPlane(*reduced->BaseImage()), Channel::Red, 5, 5), 40);
    // The scene graph knows where the navigator looks for as long as it shows the workspace.
    const SceneViewport* place = workspace->SceneGraph().NavigatorViewport();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->ImageZoom(), reduced->ImageZoom());
    view->SetNavigator(nullptr);
    EXPECT_EQ(workspace->SceneGraph().NavigatorViewport(), nullptr);
}

TEST_F(Shown, TheOverlaysBlackComesBackOnlyWhereTheWindowsNewLookWouldHideIt) {
    show({300, 200});
    setMask(new DataChannel({300, 200}, ChannelType::UInt8), {}, false);
    workspace->BeginTransaction("Select", {}, BusyCommand);
    Selection* selection = nullptr;
    const std::uint8_t full = 255;
    workspace->CreateSelectionRaster(selection, true, false)->fillRect({10, 10, 60, 40}, &full);
    workspace->Commit();
    workspace->SetDrawExtraMode_Mask(Detail::cSceneGraph::eDrawExtraMode::Over2);
    workspace->SetDrawExtraMode_Selection(Detail::cSceneGraph::eDrawExtraMode::Over2);
    GPU::FastViewport* viewport = window->MasterViewport();
    const QColor black(0, 0, 0, 255), usersMask(0, 128, 255, 200);
    const DataView::SpecialScheme blackBoard{black, black, 64}, usersBoard{QColor(10, 200, 30), QColor(220, 20, 90), 8};
    struct Case {
        const char* what;
        ChannelSet working;
        bool transparency; // else the mask colour is changed
        bool backToBlack;
    };
    const Case cases[] = {
        {"the chessboard over an edited mask", ChannelSet{Channel::Mask}, true, false},
        {"the mask colour over an edited selection", ChannelSet{Channel::Selection}, false, true},
        {"the chessboard over an edited selection", ChannelSet{Channel::Selection}, true, false},
        {"the chessboard over the colours, once the overlay is gone", rgba, true, false},
    };
    for (const Case& c : cases) {
        workspace->SetWorkingChannels(c.working);
        ASSERT_TRUE(eventually([&] { return validNow(); })) << c.what;
        if (c.transparency) {
            viewport->SetSchemeTransparent(usersBoard);
            DataView::SpecialScheme shownBoard;
            viewport->GetSchemeTransparent(shownBoard);
            EXPECT_EQ(shownBoard, c.backToBlack ? blackBoard : usersBoard) << c.what;
        } else {
            viewport->SetSchemeMaskColor(usersMask);
            EXPECT_EQ(viewport->SchemeMaskColor(), c.backToBlack ? black : usersMask) << c.what;
        }
    }
}

TEST_F(Shown, ViewAidSwitchesReachTheWindowOnly) {
    show({300, 200});
    const DataView::Assistant& aids = *window->GetAssistant();
    for (const bool on : {true, false}) {
        UserCommands::SetRulersEnabled(workspace.get(), on);
        UserCommands::SetGridEnabled(workspace.get(), on);
        UserCommands::SetGuidelinesEnabled(workspace.get(), on);
        UserCommands::SetGuidelinesLocked(workspace.get(), on);
        EXPECT_EQ(aids.IsRulersEnabled(), on);
        EXPECT_EQ(aids.IsGridEnabled(), on);
        EXPECT_EQ(aids.IsGuidelinesEnabled(), on);
        EXPECT_EQ(aids.IsGuidelinesLocked(), on);
    }
    UserCommands::SetSnapMode(workspace.get(), 0x09);
    EXPECT_EQ(aids.GetSnapMode().toInt(), 0x09u);
    // The workspace's guide tool adds the layers' edges and the bit beside them.
    EXPECT_EQ(aids.GetGuideTool()->GetSnapMode().toInt() & 0x30u, 0x30u);
    const std::size_t steps = workspace->History().ActiveGroup()->entries.size();
    view->SetImageWindow(nullptr);
    UserCommands::SetGridEnabled(workspace.get(), true); // no window: nothing
    EXPECT_FALSE(aids.IsGridEnabled());
    EXPECT_EQ(workspace->History().ActiveGroup()->entries.size(), steps);
}

// Run alone, before any view of a workspace has been made in the process.
TEST(WorkSpaceWindows, AFilterOrToolReachesAWindowThatNoViewShows) {
    WorkSpace workspace;
    DataView::ImageWindow window;
    const SmartPtr<RecordingFilter> filter(new RecordingFilter);
    const SmartPtr<RecordingTool> tool(new RecordingTool);
    workspace.SetFilterToImageWindow(filter.get(), &window);
    EXPECT_EQ(filter->ImageWindow(), &window);
    EXPECT_NE(window.Filter(), nullptr);
    workspace.SetFilterToImageWindow(nullptr, &window);
    EXPECT_EQ(window.Filter(), nullptr);
    workspace.SetToolToImageWindow(tool.get(), &window);
    EXPECT_EQ(tool->ImageWindow(), &window);
    EXPECT_NE(window.Tool(), nullptr);
    workspace.SetToolToImageWindow(nullptr, &window);
    EXPECT_EQ(window.Tool(), nullptr);
}

TEST(WorkSpaceGuides, StoredTextsGiveTheirReadableParts) {
    std::vector<DataView::Guideline> guides;
    WorkSpaceView::InvokeGuides(Qt::Horizontal, QVariant("10;nothing;20;"), guides);
    WorkSpaceView::InvokeGuides(Qt::Vertical, QVariant(), guides);
    WorkSpaceView::InvokeGuides(Qt::Vertical, QVariant("340.5;"), guides);
    EXPECT_EQ(guides,
              (std::vector<DataView::Guideline>{{10, Qt::Horizontal}, {20, Qt::Horizontal}, {340.5, Qt::Vertical}}));
}

} // namespace
} // namespace Nirax::Document

#include "WorkSpaceViewTest.moc"
