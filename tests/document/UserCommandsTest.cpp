// The user commands on real workspaces: copy with a selection, paste, merge and undo; switches that walk the history
// instead of adding steps; pastes that yield nothing; the filter factory's refusals; and the menu queries.

#include "document/UserCommands.h"
#include "Fixtures.h"
#include "datastorage/color/ColorTransfer.h"
#include "document/DocumentClipboard.h"
#include "document/LayerCombiner.h"
#include "document/PhotoshopFilterManager.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/WorkSpace.h"
#include "document/WorkSpaceFilter.h"
#include "document/WorkSpaceViews.h"
#include "platform/Pasteboard.h"
#include "support/Planes.h"

#include <QImage>

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace Nirax::Document {

class CountedFilter : public WorkSpaceFilter {
    Q_OBJECT
    Q_CLASSINFO("FilterName", "Counted")

public:
    Q_INVOKABLE CountedFilter() { ++made; }
    static inline int made = 0;
};

class Bystander : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE Bystander() { ++made; }
    static inline int made = 0;
};

/// The wrapper that a host registers for its plug-in filters.
class HostedFilter : public WorkSpaceFilter {
    Q_OBJECT
    Q_CLASSINFO("FilterName", "PhotoshopFilter")

public:
    Q_INVOKABLE HostedFilter() = default;
    Q_INVOKABLE void SetFilterUniqueId(int id) { uniqueId = id; }
    int uniqueId = 0;
};

namespace {

using namespace DataStorage;
using Fixture::rgba;
using Fixture::sampleAt;
using Fixture::seededLayer;

/// A layer's sample at a canvas position: rebuilt rasters sit on the tile grid, not at the pasted corner.
int canvasSample(const RasterLayer& layer, Channel channel, int x, int y) {
    return sampleAt(*layer.Plane(), channel, x - layer.Offset().x, y - layer.Offset().y);
}

/// Two overlapping layers on 100 x 80, layer 1 active; no selection yet.
void install(WorkSpace& workspace) {
    DocumentData::ptr_t doc = Fixture::overlappingLayersDocument();
    doc.rw()->rwActiveLayers().SetSingleActiveLayer(1);
    workspace.SetDocuments(Fixture::single(doc), "commands", true);
    workspace.SetWorkingChannels(rgba);
}

/// Selects the canvas rectangle with a full selection, as one step.
void select(WorkSpace& workspace, const IRect& rect) {
    workspace.BeginTransaction("Select", {}, BusyCommand);
    Selection* selection = nullptr;
    DataChannel* raster = workspace.CreateSelectionRaster(selection, true, false);
    ASSERT_TRUE(raster);
    const std::uint8_t full = 255;
    raster->fillRect(rect, &full);
    workspace.InvalidateSelection(selection->Id(), true);
    workspace.Commit();
}

std::size_t steps(const WorkSpace& workspace) {
    return workspace.History().ActiveGroup()->entries.size();
}

TEST(UserCommands, CopyPasteMergeAndUndoAllGiveTheFirstComposite) {
    WorkSpace workspace;
    install(workspace);
    const PixelPlane first(workspace.SG_DataPyramid());
    select(workspace, {10, 10, 30, 20});

    UserCommands::CopyToClipboard(&workspace);
    ASSERT_TRUE(qobject_cast<const ClipboardMimeData*>(NiraxClipboard()->mimeData()));
    UserCommands::PasteFromClipboard(&workspace, QString());
    const unsigned pasted = workspace.GetActiveLayers().ids.front();
    ASSERT_NE(pasted, 1u);
    const auto layer = workspace.Document()->Get<RasterLayer>(pasted);
    ASSERT_TRUE(layer);
    // Centred on the selection: the 20 x 10 piece lands where it was cut from, and nothing lies beside it.
    const auto source = workspace.Document()->Get<RasterLayer>(1);
    for (const IPoint at : {IPoint{10, 10}, IPoint{29, 19}, IPoint{14, 17}})
        EXPECT_EQ(canvasSample(*layer, Channel::Red, at.x, at.y), canvasSample(*source, Channel::Red, at.x, at.y));
    EXPECT_EQ(canvasSample(*layer, Channel::Alpha, 30, 15), 0);
    EXPECT_EQ(canvasSample(*layer, Channel::Alpha, 15, 9), 0);

    UserCommands::MergeLayer(&workspace, workspace.GetActiveLayers(), UserCommands::MergeAll);
    EXPECT_EQ(workspace.Document()->Root()->GetChildren().size(), 1u);
    while (workspace.CanUndo())
        workspace.Undo();
    EXPECT_EQ(Nirax::Test::difference(PixelPlane(workspace.SG_DataPyramid()), first), "");
    EXPECT_EQ(workspace.Document()->Root()->GetChildren().size(), 2u);
    EXPECT_EQ(workspace.GetActiveLayers().ids, std::vector<unsigned>{1});
    NiraxClipboard()->clear();
}

TEST(UserCommands, HidingThenShowingWalksTheHistoryInsteadOfAddingSteps) {
    WorkSpace workspace;
    install(workspace);
    const DocumentData* opened = workspace.Document().get();
    ActiveLayers one;
    one.SetSingleActiveLayer(2);
    const std::size_t hidden = steps(workspace) + 1; // the opening entry and the one step

    UserCommands::SetLayersCommonVisible(&workspace, one, false, QString());
    ASSERT_EQ(steps(workspace), hidden);
    EXPECT_EQ(workspace.History().ActiveGroup()->entries.back().text, "Hide Layer{UT}2LayerVisible");
    EXPECT_FALSE(workspace.Document()->GetLayer(2)->IsVisible());

    // Back to the opening state, by flipping to the history as it was or by stepping back: no second step.
    UserCommands::SetLayersCommonVisible(&workspace, one, true, QString());
    EXPECT_LE(steps(workspace), hidden);
    EXPECT_EQ(workspace.Document().get(), opened);

    UserCommands::SetLayersCommonVisible(&workspace, one, false, QString());
    EXPECT_EQ(steps(workspace), hidden);
    EXPECT_FALSE(workspace.Document()->GetLayer(2)->IsVisible());
    // Asking for the state the document has makes no step either.
    UserCommands::SetLayersCommonVisible(&workspace, one, false, QString());
    EXPECT_EQ(steps(workspace), hidden);
}

TEST(UserCommands, PasteOfNothingChangesNothing) {
    WorkSpace workspace;
    install(workspace);
    select(workspace, {10, 10, 30, 20});
    ActiveLayers effects = workspace.GetActiveLayers();
    effects.effectsSelected = true;
    const ClipboardMimeData yieldsNothing(&workspace, workspace.Document(), workspace.ActiveSelection(), rgba, effects);
    QMimeData noPicture;
    noPicture.setText("text");
    for (const ChannelSet& working : {rgba, ChannelSet{Channel::Selection}}) {
        workspace.SetWorkingChannels(working);
        for (const QMimeData* data : std::initializer_list<const QMimeData*>{&yieldsNothing, &noPicture}) {
            const DocumentData* before = workspace.Document().get();
            workspace.BeginTransaction("Paste", {}, BusyCommand);
            EXPECT_FALSE(UserCommands::PasteFromMimeData(&workspace, data, true));
            workspace.Rollback();
            EXPECT_EQ(workspace.Document().get(), before);
        }
    }
}

TEST(UserCommands, GrayPastedIntoAChannelReplacesItAtThePasteCentre) {
    // The red of the selected 20 x 10 piece of an opaque layer 1 comes as gray with full coverage. Pasted into the
    // layer's transparency it lands where it was cut from, and becomes the selection; pasted into the selection
    // itself it lands at the canvas's centre, (40, 35) to (60, 45).
    struct Case {
        const char* name;
        Channel working;
        IPoint corner;
    };
    for (const Case& c :
         {Case{"layer alpha", Channel::Alpha, {10, 10}}, Case{"selection", Channel::Selection, {40, 35}}}) {
        WorkSpace workspace;
        install(workspace);
        workspace.BeginTransaction("Opaque", {}, BusyCommand);
        PixelPlane* plane = workspace.rwRasterLayerPlane(1, -1);
        const std::uint8_t full = 255;
        plane->channelReadWrite(Channel::Alpha)->fillRect(plane->rect(), &full);
        workspace.InvalidateLayer(1, ChannelSet{Channel::Alpha}, true);
        workspace.Commit();
        select(workspace, {10, 10, 30, 20});
        const auto before = workspace.Document()->Get<RasterLayer>(1);
        const ClipboardMimeData data(&workspace, workspace.Document(), workspace.ActiveSelection(),
                                     ChannelSet{Channel::Red}, workspace.GetActiveLayers());
        workspace.SetWorkingChannels(ChannelSet{c.working});
        workspace.BeginTransaction("Paste", {}, BusyCommand);
        ASSERT_TRUE(UserCommands::PasteFromMimeData(&workspace, &data, true)) << c.name;
        workspace.Commit();

        const auto layer = workspace.Document()->Get<RasterLayer>(1);
        const shared_ptr<Selection>& selection = workspace.Document()->GetSelection(workspace.ActiveSelection(), false);
        ASSERT_TRUE(selection && selection->Raster()) << c.name;
        const auto selected = [&](int x, int y) {
            return int(Nirax::Test::sampleAt<std::uint8_t>(*selection->Raster(), x - selection->Offset().x,
                                                           y - selection->Offset().y));
        };
        const auto pasted = [&](int x, int y) {
            return c.working == Channel::Alpha ? canvasSample(*layer, Channel::Alpha, x, y) : selected(x, y);
        };
        for (const IPoint from : {IPoint{10, 10}, IPoint{29, 19}, IPoint{14, 17}}) {
            const IPoint to{from.x - 10 + c.corner.x, from.y - 10 + c.corner.y};
            EXPECT_EQ(pasted(to.x, to.y), canvasSample(*before, Channel::Red, from.x, from.y)) << c.name;
        }
        // Beside the piece nothing changed.
        EXPECT_EQ(pasted(c.corner.x + 21, c.corner.y + 5), c.working == Channel::Alpha ? 255 : 0) << c.name;
        if (c.working == Channel::Alpha) {
            EXPECT_EQ(selected(15, 15), 255);
            EXPECT_EQ(selected(31, 15), 0);
        }
    }
}

TEST(UserCommands, APictureFromAnotherProgramBecomesALayerAtThePasteCentre) {
    WorkSpace workspace;
    install(workspace);
    QImage picture(101, 51, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    QMimeData data;
    data.setImageData(picture);
    workspace.SetWorkingChannels(ChannelSet{Channel::Alpha}); // a picture never goes into a channel
    workspace.BeginTransaction("Paste", {}, BusyCommand);
    ASSERT_TRUE(UserCommands::PasteFromMimeData(&workspace, &data, true));
    workspace.Commit();
    const auto layer = workspace.Document()->Get<RasterLayer>(workspace.GetActiveLayers().ids.front());
    ASSERT_TRUE(layer);
    // Centred on (50, 40), the canvas's centre: columns 0 to 100, rows 15 to 65.
    EXPECT_EQ(canvasSample(*layer, Channel::Blue, 0, 15), 30);
    EXPECT_EQ(canvasSample(*layer, Channel::Alpha, 99, 65), 255);
    EXPECT_EQ(canvasSample(*layer, Channel::Alpha, 50, 14), 0);
    EXPECT_EQ(canvasSample(*layer, Channel::Alpha, 50, 66), 0);
}

using Paint = std::initializer_list<std::pair<Channel, std::uint8_t>>;

/// Fills each named channel of the plane with its 8-bit value.
void paint(PixelPlane& plane, Paint values) {
    for (const auto& [channel, value] : values)
        plane.channelReadWrite(channel)->fillRect(plane.rect(), &value);
}

const Paint warmColour{{Channel::Red, 200}, {Channel::Green, 150}, {Channel::Blue, 100}};

/// The gray that the colour conversion makes of the warm colour.
int warmGray() {
    PixelPlane colour(ChannelSet{Channel::Red, Channel::Green, Channel::Blue}, ChannelType::UInt8, {1, 1});
    paint(colour, warmColour);
    PixelPlane gray(ChannelSet{Channel::Gray}, ChannelType::UInt8, {1, 1});
    DataStorage::copy(gray, colour, colour.rect(), IPoint{0, 0});
    return sampleAt(gray, Channel::Gray, 0, 0);
}

TEST(UserCommands, ColoursPastedWhereOnlyGrayFitsAreConvertedToGray) {
    // 200/150/100 copied from an RGB layer into that layer's transparency, and a picture of that colour pasted into
    // a gray document, both give the colour's gray, not the black of a channel that the source lacks.
    const int expected = warmGray();
    ASSERT_GT(expected, 100);
    ASSERT_LT(expected, 200);
    struct Case {
        const char* name;
        bool plainPicture;
        IPoint corner; // where the pasted 20 x 10 piece lands
    };
    for (const Case& c :
         {Case{"clipboard into layer alpha", false, {10, 10}}, Case{"picture into gray document", true, {40, 35}}}) {
        WorkSpace workspace;
        QMimeData picture;
        std::optional<ClipboardMimeData> copied;
        if (c.plainPicture) {
            DataStorage::ChannelSet grayAlpha{Channel::Gray, Channel::Alpha};
            DocumentData::ptr_t doc(new DocumentData);
            doc.rw()->SetSize({100, 80});
            doc.rw()->SetChannelSet(grayAlpha);
            workspace.SetDocuments(Fixture::single(doc), "gray", true);
            QImage image(20, 10, QImage::Format_RGB32);
            image.fill(qRgb(200, 150, 100));
            picture.setImageData(image);
        } else {
            install(workspace);
            workspace.BeginTransaction("Colour", {}, BusyCommand);
            PixelPlane* plane = workspace.rwRasterLayerPlane(1, -1);
            paint(*plane, warmColour);
            paint(*plane, {{Channel::Alpha, 255}});
            workspace.InvalidateLayer(1, rgba, true);
            workspace.Commit();
            select(workspace, {10, 10, 30, 20});
            copied.emplace(&workspace, workspace.Document(), workspace.ActiveSelection(), rgba,
                           workspace.GetActiveLayers());
            workspace.SetWorkingChannels(ChannelSet{Channel::Alpha});
        }
        const QMimeData* data = c.plainPicture ? &picture : static_cast<const QMimeData*>(&*copied);
        workspace.BeginTransaction("Paste", {}, BusyCommand);
        ASSERT_TRUE(UserCommands::PasteFromMimeData(&workspace, data, true)) << c.name;
        workspace.Commit();
        const auto layer = workspace.Document()->Get<RasterLayer>(workspace.GetActiveLayers().ids.front());
        ASSERT_TRUE(layer) << c.name;
        const Channel pasted = c.plainPicture ? Channel::Gray : Channel::Alpha;
        for (const IPoint at : {IPoint{2, 2}, IPoint{18, 8}})
            EXPECT_EQ(canvasSample(*layer, pasted, c.corner.x + at.x, c.corner.y + at.y), expected) << c.name;
        if (c.plainPicture) {
            EXPECT_EQ(canvasSample(*layer, Channel::Alpha, c.corner.x + 5, c.corner.y + 5), 255);
        }
    }
}

/// An image window whose master pane shows `seen`, or that has no master pane.
class SeenViews : public WorkSpaceViews {
public:
    std::optional<DRect> seen;
    bool guides = false;

    void WorkSpaceDestroyed(WorkSpace*) override {}
    void WorkSpaceSwapped(WorkSpace*) override {}
    void WorkSpaceChanged(unsigned) override {}
    void ChannelsChanged(unsigned) override {}
    void WorkSpaceValidated() override {}
    void SetVisibleChannels(const DataStorage::ChannelSet&) override {}
    void DrawExtraModeChanged() override {}
    void ResolutionChanged() override {}
    void GuidelinesChanged() override {}
    bool HasImageWindow() const override { return true; }
    std::optional<DRect> VisibleImageRect() const override { return seen; }
    bool HasGuidelines() const override { return guides; }
    void ClearGuidelines() override { guides = false; }
    void SetViewAid(eViewAid, unsigned) override {}
    void ShowFilter(WorkSpaceFilter*) override {}
    void ShowTool(WorkSpaceTool*) override {}
    bool IsFilterShown(const WorkSpaceFilter*) const override { return false; }
    bool IsToolShown(const WorkSpaceTool*) const override { return false; }
};

TEST(UserCommands, WithoutASelectionThePasteCentreIsTheMiddleOfWhatTheWindowShows) {
    // The canvas is 100 x 80; a pane with no area still shows one point of the picture.
    struct Case {
        std::optional<DRect> seen;
        IPoint centre;
    };
    for (const Case& c : {Case{std::nullopt, {50, 40}}, Case{DRect(10.5, 20.4, 30.5, 40.6), {21, 30}},
                          Case{DRect(30.4, 20.6, 30.4, 20.6), {30, 21}}, Case{DRect(-50, -50, -10, -10), {0, 0}},
                          Case{DRect(150, 100, 170, 120), {99, 79}}}) {
        SeenViews views;
        views.seen = c.seen;
        WorkSpace workspace;
        install(workspace);
        workspace.SetViews(&views);
        QImage dot(1, 1, QImage::Format_RGB32);
        dot.fill(qRgb(10, 20, 30));
        QMimeData data;
        data.setImageData(dot);
        workspace.BeginTransaction("Paste", {}, BusyCommand);
        ASSERT_TRUE(UserCommands::PasteFromMimeData(&workspace, &data, false));
        workspace.Commit();
        workspace.SetViews(nullptr);
        const auto layer = workspace.Document()->Get<RasterLayer>(workspace.GetActiveLayers().ids.front());
        ASSERT_TRUE(layer);
        EXPECT_EQ(canvasSample(*layer, Channel::Alpha, c.centre.x, c.centre.y), 255) << c.centre.x << " " << c.centre.y;
        EXPECT_EQ(canvasSample(*layer, Channel::Blue, c.centre.x, c.centre.y), 30) << c.centre.x << " " << c.centre.y;
    }
}

TEST(UserCommands, ClearingGuidesIsAStepWhenTheDocumentOrTheViewHoldsThem) {
    struct Case {
        const char* stored;
        bool shown;
        bool step;
    };
    for (const Case& c : {Case{nullptr, false, false}, Case{nullptr, true, true}, Case{"GuidelinesVert", false, true},
                          Case{"GuidelinesHorz", true, true}}) {
        DocumentData::ptr_t doc = Fixture::overlappingLayersDocument();
        doc.rw()->SetMetaData(shared_ptr<MetaData>(new MetaData));
        if (c.stored)
            doc.rw()->MetaData_rwGetSection("/NIRAX").rw()->SetValue(c.stored, "10;");
        WorkSpace workspace;
        workspace.SetDocuments(Fixture::single(doc), "guides", true);
        SeenViews views;
        views.guides = c.shown;
        workspace.SetViews(&views);
        const std::size_t before = steps(workspace);

        UserCommands::ClearGuidelines(&workspace);
        workspace.SetViews(nullptr);
        EXPECT_FALSE(views.guides);
        ASSERT_EQ(steps(workspace), before + (c.step ? 1 : 0)) << c.stored << c.shown;
        const shared_ptr<MetaDataSection>& section = workspace.Document()->MetaData_GetSection("/NIRAX");
        EXPECT_EQ(bool(section), c.step) << c.stored << c.shown;
        if (!c.step)
            continue;
        EXPECT_EQ(workspace.History().ActiveGroup()->entries.back().text, "Clear Guidelines");
        EXPECT_FALSE(section->IsExistValue("GuidelinesHorz") || section->IsExistValue("GuidelinesVert"));
    }
}

/// Knows the plug-ins of its table and records every name it is asked for.
class PluginManager : public AdobeIFace::IPhotoshopFilterManager {
public:
    std::map<QString, AdobeIFace::FilterDescriptor> plugins;
    mutable QStringList asked;

    std::optional<AdobeIFace::FilterDescriptor> FindFilter(const QString& name) const override {
        asked << name;
        const auto found = plugins.find(name);
        return found == plugins.end() ? std::nullopt : std::optional(found->second);
    }
};

TEST(UserCommands, TheHostsPluginManagerIsAskedBeforeTheRegisteredTypes) {
    qRegisterMetaType<CountedFilter*>();
    qRegisterMetaType<HostedFilter*>("PhotoshopFilterType");
    WorkSpace workspace;
    install(workspace);
    const QString counted = "Nirax::Document::CountedFilter*";
    SmartPtr<PluginManager> manager = makeSmart<PluginManager>();
    manager->plugins = {{"Blur", {"Plug-in Blur", 42}}, {counted, {"Shadowing", 7}}};
    struct Case {
        bool managed;
        QString name;
        const char* className; // empty: no filter
        QString shownName;
        int uniqueId;
    };
    const Case cases[] = {
        {true, "Blur", "Nirax::Document::HostedFilter", "Plug-in Blur", 42},
        {true, counted, "Nirax::Document::HostedFilter", "Shadowing", 7},
        {true, QString(), "", QString(), 0},
        {false, "Blur", "", QString(), 0},
        {false, counted, "Nirax::Document::CountedFilter", "Counted", 0},
    };
    for (const Case& c : cases) {
        manager->asked.clear();
        AdobeIFace::photoshopFilterManager = c.managed ? SmartPtr<AdobeIFace::IPhotoshopFilterManager>(manager)
                                                       : SmartPtr<AdobeIFace::IPhotoshopFilterManager>();
        const SmartPtr<WorkSpaceFilter> filter = UserCommands::CreateFilter(&workspace, c.name, nullptr, false);
        AdobeIFace::photoshopFilterManager.reset();
        EXPECT_EQ(manager->asked, c.managed ? QStringList{c.name} : QStringList()) << c.name.toStdString();
        ASSERT_EQ(bool(filter), *c.className != 0) << c.name.toStdString();
        if (!filter)
            continue;
        EXPECT_EQ(filter->ClassName(), c.className) << c.name.toStdString();
        EXPECT_EQ(filter->Name(), c.shownName) << c.name.toStdString();
        if (auto* hosted = qobject_cast<HostedFilter*>(filter.get())) {
            EXPECT_EQ(hosted->uniqueId, c.uniqueId) << c.name.toStdString();
        }
    }
}

TEST(UserCommands, TheFilterFactoryMakesOnlyWorkspaceFilters) {
    qRegisterMetaType<CountedFilter*>();
    qRegisterMetaType<Bystander*>();
    QString shown;
    UserCommands::SetMessageHandler([&](const QString&, const QString& text) { shown = text; });
    WorkSpace workspace;
    install(workspace);

    EXPECT_FALSE(UserCommands::CreateFilter(&workspace, "Nirax::Document::Bystander*", nullptr, false));
    EXPECT_EQ(Bystander::made, 0);
    EXPECT_FALSE(UserCommands::CreateFilter(&workspace, "NoSuchType", nullptr, false));
    EXPECT_FALSE(UserCommands::CreateFilter(&workspace, QString(), nullptr, false));

    const SmartPtr<WorkSpaceFilter> filter =
        UserCommands::CreateFilter(&workspace, "Nirax::Document::CountedFilter*", nullptr, true);
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->Silence());
    EXPECT_EQ(filter->FilterName(), "CountedFilter");
    EXPECT_EQ(filter->ClassName(), "Nirax::Document::CountedFilter");

    workspace.BeginTransaction("Busy", {}, BusyCommand);
    EXPECT_FALSE(UserCommands::CreateFilter(&workspace, "Nirax::Document::CountedFilter*", nullptr, false));
    EXPECT_EQ(shown, "Work Space in transaction");
    workspace.Rollback();
    UserCommands::SetMessageHandler(nullptr);
}

// Select All shows the whole canvas selected, whatever was selected before: nothing, a part, or a part deselected.
TEST(UserCommands, SelectAllShowsTheWholeCanvasSelected) {
    const struct {
        const char* before;
        bool part, deselect;
    } cases[] = {{"nothing", false, false}, {"a part", true, false}, {"a deselected part", true, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.before);
        WorkSpace workspace;
        install(workspace);
        if (test.part) {
            select(workspace, {10, 10, 30, 20});
            // Shown before Select All, so that a stale look would stay.
            EXPECT_EQ(sampleAt(PixelPlane(workspace.SG_SelectionPyramid()), Channel::Selection, 90, 70), 0);
        }
        if (test.deselect)
            UserCommands::Deselect(&workspace);
        UserCommands::SelectAll(&workspace);
        const shared_ptr<Selection>& selection = workspace.Document()->GetSelection(workspace.ActiveSelection(), false);
        ASSERT_TRUE(selection);
        EXPECT_EQ(selection->OpacityBounds(), IRect(0, 0, 100, 80));
        const PixelPlane shown(workspace.SG_SelectionPyramid());
        for (const IPoint at : {IPoint{0, 0}, IPoint{15, 15}, IPoint{99, 79}})
            EXPECT_EQ(sampleAt(shown, Channel::Selection, at.x, at.y), 255) << at.x << ", " << at.y;
    }
}

TEST(UserCommands, CommandsWithoutTheirObjectDoNothing) {
    WorkSpace workspace;
    install(workspace);
    const DocumentData* before = workspace.Document().get();
    UserCommands::SelectInverse(&workspace);
    UserCommands::ClearAtSelection(&workspace, QString());
    UserCommands::ApplyMaskToSelection(&workspace, workspace.GetActiveLayers(), UserCommands::SelectionInclude);
    UserCommands::ApplyAlphaToSelection(&workspace, ActiveLayers(), UserCommands::SelectionExclude);
    UserCommands::Delete(&workspace, ActiveLayers(), true, UserCommands::DeleteLayers);
    UserCommands::NewLayerByCut(&workspace);
    ActiveLayers group;
    group.SetSingleActiveLayer(1);
    UserCommands::RasterizeLayer(&workspace, group, QString());
    EXPECT_EQ(workspace.Document()->Root()->GetChildren().size(), 3u); // only the new layer by cut was added
    EXPECT_FALSE(workspace.IsInTransaction());
    EXPECT_EQ(UserCommands::PlaceThumbnailToCenter(QImage(300, 10, QImage::Format_ARGB32), 256).isNull(), true);
    EXPECT_EQ(UserCommands::PlaceThumbnailToCenter(QImage(30, 10, QImage::Format_Grayscale8), 256).isNull(), true);
    EXPECT_EQ(UserCommands::PlaceThumbnailToCenter(QImage(30, 10, QImage::Format_ARGB32), 256).size(), QSize(256, 256));
    EXPECT_NE(workspace.Document().get(), before);
}

TEST(UserCommands, MenusAreToldWhichArrangementsApply) {
    // Children A, B, C, D front first: ids 1, 2, 3, 4; layer 5 lies in group 6 beside them.
    WorkSpace workspace;
    DocumentData::ptr_t doc(new DocumentData);
    doc.rw()->SetSize({20, 20});
    doc.rw()->SetChannelSet(rgba);
    auto* group = new LayerGroup;
    group->SetId(6);
    Layer::ptr_t groupHandle(group);
    doc.rw()->internalAddLayer(groupHandle, 0, 0, InsertBefore);
    Layer::ptr_t inner = seededLayer(5, {0, 0}, {4, 4}, 5);
    doc.rw()->internalAddLayer(inner, 6, 0, InsertBefore);
    for (unsigned id : {4u, 3u, 2u, 1u}) {
        Layer::ptr_t layer = seededLayer(id, {0, 0}, {4, 4}, id);
        doc.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    }
    workspace.SetDocuments(Fixture::single(doc), "arrange", true);
    struct Case {
        std::vector<unsigned> ids;
        int flags;
    };
    // With the group at the back, D is not the last child: {D} may still go back.
    const Case cases[] = {{{1}, 12}, {{2}, 15}, {{2, 3}, 15}, {{1, 3}, 9}, {{6}, 3}, {{1, 5}, 0}, {{1, 2, 3, 4, 6}, 0}};
    for (const Case& c : cases) {
        ActiveLayers record;
        record.ids = c.ids;
        EXPECT_EQ(UserCommands::ArrangeLayersFlags(&workspace, record), c.flags)
            << c.ids.size() << " from " << c.ids[0];
    }
    ActiveLayers front;
    front.SetSingleActiveLayer(1);
    const std::size_t before = steps(workspace);
    UserCommands::ArrangeLayers(&workspace, front, UserCommands::BringForward);
    EXPECT_EQ(steps(workspace), before);
    UserCommands::ArrangeLayers(&workspace, front, UserCommands::SendToBack);
    EXPECT_EQ(workspace.Document()->Root()->GetChildren().back()->Id(), 1u);
}

} // namespace
} // namespace Nirax::Document

#include "UserCommandsTest.moc"
