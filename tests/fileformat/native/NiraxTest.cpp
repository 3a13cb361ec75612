#include "../FormatFixture.h"
#include "datastorage/color/ProfileRegistry.h"
#include "document/AdjustLayer.h"
#include "document/ArtisticLayer.h"
#include "document/LayerCombiner.h"
#include "document/LayerCombinerFilter.h"
#include "document/LayerEffects.h"
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/SceneGraph.h"
#include "document/Selection.h"
#include "document/TextLayer.h"
#include "document/adjustments/HueSaturation.h"
#include "document/adjustments/LevelsCurves.h"
#include "document/adjustments/ToneAdjustments.h"
#include "fileformat/jpeg/FileFormatJpeg.h"
#include "fileformat/native/FileFormatNirax.h"
#include "fileformat/native/FileSaveOptionsNirax.h"
#include "fileformat/native/NiraxFileStruct.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

const ChannelSet rgba{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha};
const ChannelSet rgb{Channel::Red, Channel::Green, Channel::Blue};
constexpr ISize canvas{130, 70};

template <class T>
T* adopt(T* layer, DocumentData& document, unsigned parent, const QString& name) {
    layer->SetName(name);
    Layer::ptr_t handle(layer);
    document.internalAddLayer(handle, parent, 0, InsertBefore);
    return layer;
}

ChannelPtr channel(ISize size, unsigned seed) {
    return ChannelPtr(new DataChannel(seededChannel(size, ChannelType::UInt8, seed)));
}

shared_ptr<LayerCombiner> combiner(LayerCombiner::eMode mode, float opacity) {
    auto* made = new LayerCombiner;
    made->SetMode(mode);
    made->SetOpacityCoeff(opacity);
    return shared_ptr<LayerCombiner>(made);
}

/// A document of no layers.
DocumentData::ptr_t blankDocument(const ChannelSet& channels, ChannelType type, ISize size) {
    DocumentData::ptr_t handle(new DocumentData);
    DocumentData& document = *handle.rw();
    document.SetChannelSet(channels);
    document.SetChannelType(type);
    document.SetSize(size);
    return handle;
}

/// A document with every kind of layer that the format stores, masks, effects, two selections and metadata.
DocumentData::ptr_t richDocument(ChannelType type,
                                 const QString& html = QStringLiteral("<p>Hello <b>bold</b> world</p>")) {
    DocumentData::ptr_t handle = blankDocument(rgba, type, canvas);
    DocumentData& document = *handle.rw();

    shared_ptr<MetaData> metaData(new MetaData);
    MetaData& values = *metaData.rw();
    values.SetValue("/NIRAX", "Int", -5);
    values.SetValue("/NIRAX", "UInt", 4000000000u);
    values.SetValue("/NIRAX", "Float", 0.25f);
    values.SetValue("/NIRAX", "Doubles", QVariantList{1.5, 2.5, 3.5});
    values.SetValue("/NIRAX", "Text", QStringLiteral("Grüße"));
    values.SetValue("/NIRAX", "Bytes", QByteArray("ab\0cd", 5));
    values.SetValue("/NIRAX", "Colour", QColor(10, 20, 30, 128));
    values.SetValue("/NIRAX/Inner", "Flag", true);
    values.SetValue("/NIRAX", "Channel", QVariant::fromValue(channel({70, 10}, 8)));
    values.SetValue("/EXIF", "Make", QStringLiteral("Maker"));
    values.SetValue("/STD", "XResolution", 300.0);
    values.SetValue("/STD", "YResolution", 300.0);
    values.SetValue("/STD", "ResolutionUnit", 2);
    values.SetValue("/STD", "Author", QStringLiteral("Someone"));
    document.SetMetaData(metaData);

    auto* base = adopt(new RasterLayer, document, 0, "Base");
    base->SetPlane(PlanePtr(new PixelPlane(seededPlane(rgba, type, {90, 50}, 3))));
    base->SetOffset({7, 5});
    base->SetMask(channel({40, 30}, 4));
    base->SetMaskOffset({3, 2});
    base->SetCombiner(combiner(LayerCombiner::eMode::Multiply, 0.75f));
    auto* filter = new LayerCombinerFilter;
    filter->thisLayer = {10, 20, 200, 250};
    base->SetCombinerFilter(LayerCombinerFilterPtr(filter));
    base->SetBlendChannels(rgba | ChannelSet{Channel::Mask});
    auto* shadow = new DropShadow;
    shadow->params.distance = 12;
    shadow->params.color = QColor(200, 10, 10);
    base->AddEffect(shared_ptr<LayerEffect>(shadow), -1);
    auto* stroke = new ColorStroke;
    stroke->params.position = 2;
    stroke->SetDisabled(true);
    base->AddEffect(shared_ptr<LayerEffect>(stroke), -1);

    auto* group = adopt(new LayerGroup, document, 0, "Group");
    group->SetCombiner(combiner(LayerCombiner::eMode::Screen, 0.5f));
    group->SetMask(channel({20, 20}, 5));
    auto* emboss = new Emboss;
    emboss->params.altitude = 33;
    emboss->params.position = 2;
    group->AddEffect(shared_ptr<LayerEffect>(emboss), -1);
    auto* satin = new Satin;
    satin->params.invert = true;
    group->AddEffect(shared_ptr<LayerEffect>(satin), -1);
    adopt(new RasterLayer, document, group->Id(), "Inner")
        ->SetPlane(PlanePtr(new PixelPlane(seededPlane(rgba, type, {64, 64}, 6, Texture::Patchy))));
    adopt(new LayerGroup, document, group->Id(), "Empty group");

    auto* text = adopt(new TextLayer, document, 0, "Text");
    TextLayer::DataHolderPtr content(new TextLayer::sDataHolder);
    TextLayer::sDataHolder& words = *content.exclusiveData();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    font.setWeight(QFont::Bold);
    font.setUnderline(true);
    words.document->setDefaultFont(font);
    words.document->setHtml(html);
    words.antialias = false;
    words.fixedBounds = {300, 200};
    words.angle = 12;
    words.scale = {1.5, 0.5};
    words.SetDPI({144, 144});
    text->SetDataHolder(content);

    auto* adjust = adopt(new AdjustLayer, document, 0, "Adjust");
    adjust->SetMask(channel({16, 8}, 7));

    auto* artistic = adopt(new ArtisticLayer, document, 0, "Art");
    ArtisticLayer::DataHolderPtr paint(new ArtisticLayer::sDataHolder);
    ArtisticLayer::sDataHolder& art = *paint.exclusiveData();
    art.flags = ArtisticLayer::sDataHolder::TextureOn;
    art.textureScale = 2;
    art.textureRelief = 0.3f;
    art.backgroundOpacity = 0.8f;
    art.transition = 0.25f;
    art.color1 = QColor(10, 20, 30);
    art.paint = PlanePtr(new PixelPlane(seededPlane(rgba, ChannelType::UInt8, {40, 30}, 9)));
    art.paintHeight = channel({40, 30}, 10);
    art.paintExtra = channel({40, 30}, 11);
    art.texture = channel({16, 16}, 12);
    art.raster = PixelPlane(rgba, ChannelType::UInt8, {40, 30});
    artistic->SetDataHolder(paint);

    unsigned previous = 0;
    for (const char* name : {"First", "Second", "Third"}) {
        shared_ptr<Selection> selection(new Selection);
        selection.rw()->SetName(name);
        selection.rw()->SetRaster(channel({50, 40}, 13));
        selection.rw()->SetOffset({5, 6});
        selection.rw()->SetLocked(std::string_view(name) == "Second");
        previous = document.AddSelection(selection, previous, previous ? InsertAfter : InsertBefore);
    }
    document.SetActiveSelection(document.GetSelections()[1]->Id());
    document.rwActiveLayers().SetSingleActiveLayer(base->Id());
    return handle;
}

const Layer* child(const DocumentData& document, const LayerGroup& group, const QString& name) {
    for (const Layer::ptr_t& layer : group.GetChildren())
        if (layer->Name() == name)
            return layer.get();
    ADD_FAILURE() << "no layer " << name.toStdString();
    return nullptr;
    (void)document;
}

QStringList names(const LayerGroup& group) {
    QStringList list;
    for (const Layer::ptr_t& layer : group.GetChildren())
        list << layer->Name();
    return list;
}

class NiraxFormat : public FormatTest {
protected:
    QByteArray save(const snapshots_t& snapshots, const PixelPlane& composite,
                    std::function<void(FileSaveOptionsNirax&)> adjust = {}) {
        MemoryDevice file;
        const SaveOptionsPtr options = native.GetSaveOptions(&file.buffer, "nirax", snapshots, composite);
        EXPECT_TRUE(options);
        if (!options)
            return {};
        if (adjust)
            adjust(dynamic_cast<FileSaveOptionsNirax&>(*options));
        keptExif = options->Keeps(eBaseCaps::Exif);
        EXPECT_TRUE(native.Save(options)) << native.LastError().toStdString();
        return file.buffer.data();
    }

    QByteArray saveFlat(const PixelPlane& plane, const shared_ptr<MetaData>& meta = {}) {
        MemoryDevice file;
        const SaveOptionsPtr options = native.GetNativeSaveOptions(&file.buffer, "nirax", plane, meta);
        EXPECT_TRUE(native.Save(options)) << native.LastError().toStdString();
        return file.buffer.data();
    }

    bool loadData(const QByteArray& bytes, snapshots_t& snapshots) {
        MemoryDevice file(bytes);
        return native.LoadData(&file.buffer, "nirax", snapshots, nullptr);
    }

    bool loadFlat(const QByteArray& bytes, PixelPlane& plane, shared_ptr<MetaData>& meta) {
        MemoryDevice file(bytes);
        return native.LoadPlane(&file.buffer, "nirax", plane, meta, nullptr);
    }

    /// The verdict of the independent checker.
    QString checked(const QByteArray& bytes) {
        QTemporaryDir folder;
        QFile file(folder.filePath("checked.nirax"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        QProcess checker;
        checker.start("python3", {sourcePath("tests/fileformat/native/check_nirax.py"), file.fileName()});
        checker.waitForFinished(60000);
        const QString output = QString::fromUtf8(checker.readAllStandardOutput()).trimmed();
        return checker.exitCode() == 0 ? output : "fault " + output;
    }

    FileFormatManager native{true, false, false, false, false};
    bool keptExif = false;
};

class NiraxDepths : public NiraxFormat, public testing::WithParamInterface<ChannelType> {};

TEST_P(NiraxDepths, TwoSnapshotsOfEveryLayerKindComeBack) {
    const ChannelType type = GetParam();
    const DocumentData::ptr_t first = richDocument(type);
    DocumentData::ptr_t second(new DocumentData(*first));
    second.rw()->SetSize({120, 60});
    snapshots_t snapshots;
    snapshots.list.push_back({first, "Before"});
    snapshots.list.push_back({second, "After"});
    snapshots.active = 0;
    snapshots.metadata = shared_ptr<MetaData>(new MetaData);
    snapshots.metadata.rw()->SetValue("/NIRAX", "Document", QStringLiteral("whole"));
    const PixelPlane composite = seededPlane(rgba, type, canvas, 20);

    const QByteArray bytes = save(snapshots, composite);
    EXPECT_TRUE(checked(bytes).startsWith("snapshots 2")) << checked(bytes).toStdString();

    snapshots_t loaded;
    ASSERT_TRUE(loadData(bytes, loaded)) << native.LastError().toStdString();
    ASSERT_EQ(loaded.list.size(), 2u);
    EXPECT_EQ(loaded.active, 0);
    EXPECT_EQ(loaded.list[0].name, "Before");
    EXPECT_EQ(loaded.list[1].name, "After");
    EXPECT_EQ(loaded.list[1].document->Size(), ISize(120, 60));
    ASSERT_TRUE(loaded.metadata);
    EXPECT_EQ(loaded.metadata->GetValue("/NIRAX", "Document").toString(), "whole");

    const DocumentData& document = *loaded.list[0].document;
    const DocumentData& original = *first;
    EXPECT_EQ(document.Type(), type);
    EXPECT_EQ(document.ChannelSet(), rgba);
    const LayerGroup& root = *document.Root();
    EXPECT_EQ(names(root), names(*original.Root()));

    const auto* base = dynamic_cast<const RasterLayer*>(child(document, root, "Base"));
    const auto* source = dynamic_cast<const RasterLayer*>(child(original, *original.Root(), "Base"));
    ASSERT_TRUE(base && source);
    EXPECT_EQ(difference(*base->Plane(), *source->Plane()), "");
    EXPECT_EQ(base->Offset(), IPoint(7, 5));
    EXPECT_EQ(base->MaskOffset(), IPoint(3, 2));
    ASSERT_TRUE(base->Mask());
    EXPECT_EQ(difference(*base->Mask(), *source->Mask()), "");
    EXPECT_EQ(base->Combiner()->Mode(), LayerCombiner::eMode::Multiply);
    EXPECT_FLOAT_EQ(base->Combiner()->OpacityCoeff(), 0.75f);
    ASSERT_TRUE(base->CombinerFilter());
    EXPECT_EQ(base->CombinerFilter()->thisLayer, (LayerCombinerFilter::sParam{10, 20, 200, 250}));
    EXPECT_EQ(base->BlendChannels(), source->BlendChannels());
    ASSERT_EQ(base->GetEffects().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(base->GetEffects()[i]->GetLayerEffectType(), source->GetEffects()[i]->GetLayerEffectType());
        EXPECT_TRUE(base->GetEffects()[i]->IsEqualParameters(source->GetEffects()[i].get())) << i;
        EXPECT_EQ(base->GetEffects()[i]->IsDisabled(), source->GetEffects()[i]->IsDisabled());
    }
    // The stroke blends through its own combiner, which also moves the layer's alpha under the stroke.
    EXPECT_TRUE(dynamic_cast<const ColorStroke::StrokeCombiner*>(base->GetEffects()[1]->ResultCombiner().get()));
    EXPECT_EQ(document.GetActiveLayers().ids, std::vector<unsigned>{base->Id()});

    const auto* group = dynamic_cast<const LayerGroup*>(child(document, root, "Group"));
    ASSERT_TRUE(group);
    EXPECT_EQ(names(*group), QStringList({"Empty group", "Inner"}));
    EXPECT_EQ(group->Combiner()->Mode(), LayerCombiner::eMode::Screen);
    EXPECT_FALSE(group->CombinerFilter());
    ASSERT_EQ(group->GetEffects().size(), 2u);
    const auto& relief = dynamic_cast<const Emboss&>(*group->GetEffects()[0]);
    EXPECT_EQ(relief.params.altitude, 33);
    EXPECT_EQ(relief.params.position, 2);
    EXPECT_TRUE(dynamic_cast<const Satin&>(*group->GetEffects()[1]).params.invert);
    const auto* inner = dynamic_cast<const RasterLayer*>(child(document, *group, "Inner"));
    const auto* innerSource = dynamic_cast<const RasterLayer*>(child(original, *original.Get<LayerGroup>(2), "Inner"));
    ASSERT_TRUE(inner && innerSource);
    EXPECT_EQ(difference(*inner->Plane(), *innerSource->Plane()), "");

    const auto* text = dynamic_cast<const TextLayer*>(child(document, root, "Text"));
    ASSERT_TRUE(text && text->DataHolder());
    const TextLayer::sDataHolder& words = *text->DataHolder();
    EXPECT_EQ(words.document->toPlainText(), "Hello bold world");
    EXPECT_DOUBLE_EQ(words.document->defaultFont().pointSizeF(), 10.5);
    EXPECT_EQ(words.document->defaultFont().weight(), QFont::Bold);
    EXPECT_TRUE(words.document->defaultFont().underline());
    EXPECT_FALSE(words.antialias);
    EXPECT_EQ(words.document->defaultFont().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    EXPECT_EQ(words.fixedBounds, ISize(300, 200));
    EXPECT_FLOAT_EQ(words.angle, 12);
    EXPECT_EQ(words.scale, DPoint(1.5, 0.5));
    EXPECT_EQ(words.dpi, DPoint(144, 144));

    const auto* adjust = dynamic_cast<const AdjustLayer*>(child(document, root, "Adjust"));
    ASSERT_TRUE(adjust && adjust->Mask());
    EXPECT_FALSE(adjust->GetAdjustment());

    const auto* artistic = dynamic_cast<const ArtisticLayer*>(child(document, root, "Art"));
    const auto* artSource = dynamic_cast<const ArtisticLayer*>(child(original, *original.Root(), "Art"));
    ASSERT_TRUE(artistic && artistic->DataHolder() && artSource);
    const ArtisticLayer::sDataHolder& art = *artistic->DataHolder();
    const ArtisticLayer::sDataHolder& artOriginal = *artSource->DataHolder();
    EXPECT_EQ(art.flags, artOriginal.flags);
    EXPECT_FLOAT_EQ(art.textureScale, 2);
    EXPECT_FLOAT_EQ(art.textureRelief, 0.3f);
    EXPECT_FLOAT_EQ(art.backgroundOpacity, 0.8f);
    EXPECT_FLOAT_EQ(art.transition, 0.25f);
    EXPECT_EQ(art.color1.GetQColor(), QColor(10, 20, 30));
    EXPECT_EQ(difference(*art.paint, *artOriginal.paint), "");
    EXPECT_EQ(difference(*art.paintHeight, *artOriginal.paintHeight), "");
    EXPECT_EQ(difference(*art.paintExtra, *artOriginal.paintExtra), "");
    ASSERT_TRUE(art.texture);
    EXPECT_EQ(difference(*art.texture, *artOriginal.texture), "");
    EXPECT_EQ(art.raster.size(), ISize(40, 30));
    // Rendered again in the document's own format.
    EXPECT_EQ(art.raster.channelType(), type);
    EXPECT_EQ(art.raster.channelSet(), rgba);
    EXPECT_EQ(art.raster.profile(), document.Profile());

    ASSERT_EQ(document.GetSelections().size(), 3u);
    const Selection& active = *document.GetSelection(document.ActiveSelection(), false);
    EXPECT_EQ(active.Name(), "Second");
    EXPECT_TRUE(active.IsLocked());
    EXPECT_EQ(active.Offset(), IPoint(5, 6));
    EXPECT_EQ(difference(*active.Raster(), *original.GetSelections()[1]->Raster()), "");

    const shared_ptr<MetaData>& meta = document.GetMetaData();
    EXPECT_EQ(meta->GetValue("/NIRAX", "Int"), QVariant(-5));
    EXPECT_EQ(meta->GetValue("/NIRAX", "UInt"), QVariant(4000000000u));
    EXPECT_EQ(meta->GetValue("/NIRAX", "Float"), QVariant(0.25f));
    EXPECT_EQ(meta->GetValue("/NIRAX", "Doubles").toList(), (QVariantList{1.5, 2.5, 3.5}));
    EXPECT_EQ(meta->GetValue("/NIRAX", "Text").toString(), "Grüße");
    EXPECT_EQ(meta->GetValue("/NIRAX", "Bytes").toByteArray(), "ab"); // an array ends at its first zero byte
    EXPECT_EQ(meta->GetValue("/NIRAX", "Colour").value<QColor>(), QColor(10, 20, 30, 128));
    EXPECT_EQ(meta->GetValue("/NIRAX/Inner", "Flag"), QVariant(true));
    const QVariant stored = meta->GetValue("/NIRAX", "Channel");
    ASSERT_EQ(stored.typeId(), channelValueType());
    EXPECT_EQ(difference(*stored.value<ChannelPtr>(),
                         *original.GetMetaData()->GetValue("/NIRAX", "Channel").value<ChannelPtr>()),
              "");
    // The resolution that the document had survives, and so does what else the standard section holds.
    EXPECT_EQ(meta->GetValue("/STD", "XResolution").toDouble(), 300.0);
    EXPECT_TRUE(keptExif);
    EXPECT_EQ(meta->GetValue("/STD", "Author").isValid(), keptExif);
    EXPECT_EQ(meta->GetValue("/EXIF", "Make").isValid(), keptExif);
    EXPECT_EQ(meta->GetValue("/TMP/FileHints", "FileFormat").toString(), "Nirax");
}

INSTANTIATE_TEST_SUITE_P(Depths, NiraxDepths,
                         testing::Values(ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float));

/// The number of tile records in the store of a file.
int tileRecords(const QByteArray& bytes) {
    MemoryDevice file(bytes);
    NiraxFileStruct stream(&file.buffer);
    BlockFileStruct top(stream, 8, stream.Size() - 8);
    const Table table = top.ReadTable();
    const TableElement* store = findEntry(table, NiraxTag::Tiles);
    if (!store)
        return 0;
    BlockFileStruct window = top.Open(*store, 2);
    int records = 0;
    qint64 next = 1;
    while (window.Seek(next)) {
        next += 2 + window.ReadWord();
        ++records;
    }
    return records;
}

TEST_F(NiraxFormat, SnapshotsThatShareTilesStoreThemOnceAndShareThemAgain) {
    const DocumentData::ptr_t first = richDocument(ChannelType::UInt8);
    const PixelPlane composite = seededPlane(rgba, ChannelType::UInt8, canvas, 20);
    snapshots_t one;
    one.list.push_back({first, "One"});
    snapshots_t two = one;
    two.list.push_back({DocumentData::ptr_t(new DocumentData(*first)), "Two"});
    const QByteArray single = save(one, composite), twice = save(two, composite);
    ASSERT_GT(tileRecords(single), 10);
    EXPECT_EQ(tileRecords(twice), tileRecords(single));

    snapshots_t loaded;
    ASSERT_TRUE(loadData(twice, loaded));
    ASSERT_EQ(loaded.list.size(), 2u);
    const auto base = [&](int snapshot) {
        const DocumentData& document = *loaded.list[std::size_t(snapshot)].document;
        return dynamic_cast<const RasterLayer*>(child(document, *document.Root(), "Base"));
    };
    const DataChannel& red0 = *base(0)->Plane()->channelReadOnly(Channel::Red);
    const DataChannel& red1 = *base(1)->Plane()->channelReadOnly(Channel::Red);
    for (int tile = 0; tile < red0.tileCount(); ++tile)
        EXPECT_EQ(red0.pointer_by_number(tile), red1.pointer_by_number(tile)) << tile;
}

TEST_F(NiraxFormat, AFileWithoutDocumentMetadataLeavesTheListsOwn) {
    snapshots_t saved;
    saved.list.push_back({richDocument(ChannelType::UInt8), "One"});
    const QByteArray bytes = save(saved, seededPlane(rgba, ChannelType::UInt8, canvas, 20));
    snapshots_t loaded;
    loaded.metadata = shared_ptr<MetaData>(new MetaData);
    loaded.metadata.rw()->SetValue("/NIRAX", "Document", QStringLiteral("the list's own"));
    ASSERT_TRUE(loadData(bytes, loaded));
    ASSERT_TRUE(loaded.metadata);
    EXPECT_EQ(loaded.metadata->GetValue("/NIRAX", "Document").toString(), "the list's own");

    // A block that holds nothing readable still is the file's document metadata: an empty tree.
    saved.metadata = shared_ptr<MetaData>(new MetaData);
    saved.metadata.rw()->SetValue("/NIRAX", "When", QDateTime::currentDateTime());
    ASSERT_TRUE(loadData(save(saved, seededPlane(rgba, ChannelType::UInt8, canvas, 20)), loaded));
    ASSERT_TRUE(loaded.metadata);
    EXPECT_FALSE(loaded.metadata->GetValue("/NIRAX", "Document").isValid());
}

TEST_F(NiraxFormat, SnapshotsAddedToAListKeepTheFilesCurrentOneAndLeaveTheOthersAlone) {
    snapshots_t saved;
    saved.list.push_back({blankDocument(rgba, ChannelType::UInt8, canvas), "One"});
    saved.list.push_back({blankDocument(rgba, ChannelType::UInt8, canvas), "Two"});
    saved.active = 0;
    const QByteArray bytes = save(saved, seededPlane(rgba, ChannelType::UInt8, canvas, 20));
    snapshots_t loaded;
    loaded.list.push_back({blankDocument(rgb, ChannelType::UInt16, {10, 10}), "Already open"});
    ASSERT_TRUE(loadData(bytes, loaded));
    ASSERT_EQ(loaded.list.size(), 3u);
    EXPECT_EQ(loaded.active, 1);
    QImage thumbnail;
    EXPECT_TRUE(loaded.list[1].document->GetThumbnail(eThumbnailType::Content, 0, thumbnail, -1));
    EXPECT_FALSE(loaded.list[0].document->GetThumbnail(eThumbnailType::Content, 0, thumbnail, -1));
    const shared_ptr<MetaData>& before = loaded.list[0].document->GetMetaData();
    EXPECT_FALSE(before && before->GetValue("/TMP/FileHints", "FileFormat").isValid());
}

TEST_F(NiraxFormat, AStreamIsKnownByItsSignature) {
    snapshots_t saved;
    saved.list.push_back({blankDocument(rgba, ChannelType::UInt8, canvas), "One"});
    const QByteArray bytes = save(saved, seededPlane(rgba, ChannelType::UInt8, canvas, 20));
    const FileFormatNirax format;
    StreamDevice stream(bytes);
    EXPECT_TRUE(format.CanLoadFile(&stream)) << format.LastError().toStdString();
    EXPECT_EQ(stream.pos(), 0);
    // Its blocks are found from the table at its end, which a stream cannot reach.
    snapshots_t snapshots;
    EXPECT_FALSE(format.LoadData(&stream, snapshots, nullptr));
    EXPECT_FALSE(format.LastError().isEmpty());
    EXPECT_TRUE(snapshots.list.empty());
    QByteArray foreign = bytes;
    foreign[7] = 1;
    StreamDevice other(foreign);
    EXPECT_FALSE(format.CanLoadFile(&other));
    EXPECT_EQ(format.LastError(), "Bad File Format");
}

TEST_F(NiraxFormat, AFlatPictureLoadsAsStoredAndItsLayerOpaqueWithItsResolutionAndFacts) {
    const PixelPlane picture = seededPlane(rgb, ChannelType::UInt16, {300, 150}, 2);
    shared_ptr<MetaData> meta(new MetaData);
    meta.rw()->SetValue("/STD", "XResolution", 300.0);
    meta.rw()->SetValue("/STD", "YResolution", 300.0);
    meta.rw()->SetValue("/STD", "ResolutionUnit", 2);
    meta.rw()->SetValue("/NIRAX", "Note", QStringLiteral("the picture's own"));
    const QByteArray bytes = saveFlat(picture, meta);
    EXPECT_TRUE(checked(bytes).startsWith("snapshots 1")) << checked(bytes).toStdString();
    QByteArray broken = bytes;
    broken[broken.size() - 10] = char(broken[broken.size() - 10] ^ 1);
    EXPECT_TRUE(checked(broken).startsWith("fault")); // the checker does look

    PixelPlane plane;
    shared_ptr<MetaData> read(new MetaData);
    ASSERT_TRUE(loadFlat(bytes, plane, read)) << native.LastError().toStdString();
    // The flat plane is the composite as stored; only the document's layer gains an opaque Alpha.
    EXPECT_FALSE(plane.hasChannel(Channel::Alpha));
    EXPECT_EQ(plane.channelSet(ChannelFilter::All), rgb);
    EXPECT_EQ(difference(plane, picture), "");
    EXPECT_EQ(read->GetValue("/STD", "XResolution").toDouble(), 300.0);
    EXPECT_EQ(read->GetValue("/STD", "Width").toUInt(), 300u);

    EXPECT_EQ(read->GetValue("/NIRAX", "Note").toString(), "the picture's own");

    // The picture's metadata is its snapshot's; the file has none of its own.
    snapshots_t document;
    ASSERT_TRUE(loadData(bytes, document));
    EXPECT_FALSE(document.metadata);
    ASSERT_EQ(document.list.size(), 1u);
    EXPECT_EQ(document.list[0].document->GetMetaData()->GetValue("/NIRAX", "Note").toString(), "the picture's own");
    ASSERT_EQ(document.list[0].document->Root()->GetChildren().size(), 1u);
    const auto* layer = dynamic_cast<const RasterLayer*>(document.list[0].document->Root()->GetChildren()[0].get());
    ASSERT_TRUE(layer && layer->Plane());
    EXPECT_EQ(sampleAt<quint16>(*layer->Plane(), Channel::Alpha, 299, 149), 65535); // shown, not invisible

    const FileFormatNirax format;
    MemoryDevice file(bytes);
    ImageInfoStruct info;
    ASSERT_TRUE(format.GetImageInfo(&file.buffer, info));
    EXPECT_EQ(info.width, 300);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_EQ(info.colorSpace, ColorSpace::RGB);
    EXPECT_EQ(format.GetThumbnailSizes(&file.buffer), (std::list<ISize>{{300, 150}, {256, 128}}));
    QImage image;
    ASSERT_TRUE(format.LoadThumbnail(&file.buffer, image, 256, nullptr));
    EXPECT_EQ(image.size(), QSize(256, 128));
    ASSERT_TRUE(format.LoadThumbnail(&file.buffer, image, 300, nullptr));
    EXPECT_EQ(image.size(), QSize(300, 150));
    shared_ptr<MetaData> facts(new MetaData);
    EXPECT_TRUE(format.LoadMetaInfo(&file.buffer, facts));
    EXPECT_EQ(facts->GetValue("/STD", "Height").toUInt(), 150u);
}

TEST_F(NiraxFormat, TextLoadsNoImagesAndAuthorsStayWithTheStandardMetadata) {
    QTemporaryDir folder;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = folder.filePath("local.png");
    ASSERT_TRUE(picture.save(path));

    DocumentData::ptr_t handle = richDocument(
        ChannelType::UInt8, QStringLiteral("<p>Picture <img src=\"%1\" width=8 height=8> here</p>").arg(path));
    ASSERT_TRUE(handle->Get<TextLayer>(5)->DataHolder()->document->toHtml().contains("<img"));
    const QChar character('A');
    DocumentData* document = handle.rw();
    shared_ptr<MetaData> meta = document->GetMetaData();
    meta.rw()->SetValue("/NIRAX", "Character", character);
    meta.rw()->SetValue("/NIRAX", "Long", QVariant::fromValue(QVariantList(70000, 1)));
    document->SetMetaData(meta);

    snapshots_t snapshots;
    snapshots.list.push_back({handle, {}});
    const QByteArray bytes =
        save(snapshots, seededPlane(rgba, ChannelType::UInt8, canvas, 1), [](auto& o) { o.SetUsedExif(false); });
    snapshots_t loaded;
    ASSERT_TRUE(loadData(bytes, loaded)) << native.LastError().toStdString();
    const DocumentData& read = *loaded.list[0].document;
    const auto* loadedText = dynamic_cast<const TextLayer*>(child(read, *read.Root(), "Text"));
    ASSERT_TRUE(loadedText);
    const QString html = loadedText->DataHolder()->document->toHtml();
    EXPECT_FALSE(html.contains("<img")) << html.toStdString();
    EXPECT_FALSE(html.contains(path)) << html.toStdString();
    EXPECT_TRUE(loadedText->DataHolder()->document->toPlainText().startsWith("Picture"));

    const shared_ptr<MetaData>& values = read.GetMetaData();
    EXPECT_EQ(values->GetValue("/NIRAX", "Character"), QVariant(65));
    EXPECT_EQ(values->GetValue("/NIRAX", "Long").toList().size(), 65535);
    EXPECT_EQ(values->GetValue("/STD", "XResolution").toDouble(), 300.0);
    EXPECT_FALSE(values->GetValue("/STD", "Author").isValid());
    EXPECT_FALSE(values->GetValue("/EXIF", "Make").isValid());
}

TEST_F(NiraxFormat, ContentThatReadersWouldRefuseIsStoredEmptyOrRefused) {
    DocumentData::ptr_t handle = blankDocument(rgba, ChannelType::UInt8, {32, 32});
    DocumentData& document = *handle.rw();
    adopt(new RasterLayer, document, 0, "Without pixels");
    auto* art = adopt(new ArtisticLayer, document, 0, "New art");
    ArtisticLayer::DataHolderPtr fresh(new ArtisticLayer::sDataHolder);
    fresh.exclusiveData()->raster = PixelPlane(rgba, ChannelType::UInt8, {20, 10});
    art->SetDataHolder(fresh);
    snapshots_t snapshots;
    snapshots.list.push_back({handle, {}});
    const PixelPlane composite = seededPlane(rgba, ChannelType::UInt8, {32, 32}, 1);
    snapshots_t loaded;
    ASSERT_TRUE(loadData(save(snapshots, composite), loaded)) << native.LastError().toStdString();
    const DocumentData& read = *loaded.list[0].document;
    const auto* empty = dynamic_cast<const RasterLayer*>(child(read, *read.Root(), "Without pixels"));
    ASSERT_TRUE(empty && empty->Plane());
    EXPECT_EQ(sampleAt<uchar>(*empty->Plane(), Channel::Alpha, 0, 0), 0);
    const auto* newArt = dynamic_cast<const ArtisticLayer*>(child(read, *read.Root(), "New art"));
    ASSERT_TRUE(newArt && newArt->DataHolder()->paint);
    EXPECT_EQ(newArt->DataHolder()->paint->size(), ISize(20, 10));
    EXPECT_EQ(sampleAt<uchar>(*newArt->DataHolder()->paint, Channel::Alpha, 3, 3), 0);

    // A colour in a space that no reader takes fails the save instead of writing a file that does not load.
    auto* overlay = new ColorOverlay;
    overlay->params.color.colorSpace = ColorSpace::Indexed;
    adopt(new RasterLayer, document, 0, "Overlaid")->AddEffect(shared_ptr<LayerEffect>(overlay), -1);
    MemoryDevice file;
    const SaveOptionsPtr options = native.GetSaveOptions(&file.buffer, "nirax", snapshots, composite);
    EXPECT_FALSE(native.Save(options));
    EXPECT_EQ(native.LastError(), errorText(ErrorText::UnsupportedColorSpace));
}

TEST_F(NiraxFormat, AStopEndsLoadingAndSavingWithoutAResult) {
    snapshots_t snapshots;
    snapshots.list.push_back({richDocument(ChannelType::UInt8), {}});
    const PixelPlane composite = seededPlane(rgba, ChannelType::UInt8, canvas, 1);
    const QByteArray bytes = save(snapshots, composite);
    ProgressData stopped;
    stopped.stopFlag = true;

    MemoryDevice file(bytes);
    snapshots_t loaded;
    EXPECT_FALSE(native.LoadData(&file.buffer, "nirax", loaded, &stopped));
    EXPECT_EQ(native.LastError(), errorText(ErrorText::Canceled));
    EXPECT_TRUE(loaded.list.empty());

    MemoryDevice target;
    const SaveOptionsPtr options = native.GetSaveOptions(&target.buffer, "nirax", snapshots, composite);
    EXPECT_FALSE(native.Save(options, &stopped));
    EXPECT_EQ(native.LastError(), errorText(ErrorText::Canceled));
}

/// The markers of the JPEG stream that starts at `from`, up to its first scan, each with its segment's payload.
std::vector<std::pair<int, QByteArray>> jpegSegments(const QByteArray& bytes, qsizetype from) {
    std::vector<std::pair<int, QByteArray>> segments;
    qsizetype at = from + 2;
    while (at + 4 <= bytes.size() && uchar(bytes[at]) == 0xFF) {
        const int marker = uchar(bytes[at + 1]);
        const int length = uchar(bytes[at + 2]) << 8 | uchar(bytes[at + 3]);
        segments.emplace_back(marker, bytes.mid(at + 4, length - 2));
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return segments;
}

TEST_F(NiraxFormat, TheThumbnailIsAPlainJfifStreamAt72Dpi) {
    const QByteArray bytes = saveFlat(seededPlane(rgba, ChannelType::UInt8, {300, 120}, 4));
    const qsizetype start = bytes.indexOf(QByteArray::fromHex("ffd8ffe0"));
    ASSERT_GE(start, 0);
    const auto segments = jpegSegments(bytes, start);
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(segments.back().first, 0xDA);
    ASSERT_EQ(segments.front().first, 0xE0);
    const QByteArray& jfif = segments.front().second;
    ASSERT_GE(jfif.size(), 12);
    EXPECT_EQ(jfif.left(5), QByteArray("JFIF", 5));
    EXPECT_EQ(jfif.mid(7, 5), QByteArray::fromHex("0100480048")); // per inch, 72 by 72
    for (const auto& [marker, payload] : segments)
        EXPECT_NE(marker, 0xEE) << "an Adobe segment";
    // Three components, none subsampled.
    const auto frame = std::ranges::find_if(segments, [](const auto& segment) { return segment.first == 0xC0; });
    ASSERT_NE(frame, segments.end());
    ASSERT_EQ(frame->second.size(), 6 + 3 * 3);
    EXPECT_EQ(frame->second[5], 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(uchar(frame->second[6 + 3 * c + 1]), 0x11) << c;
    MemoryDevice file(bytes);
    EXPECT_EQ(FileFormatNirax().GetThumbnailSizes(&file.buffer), (std::list<ISize>{{300, 120}, {256, 102}}));
}

TEST_F(NiraxFormat, ANestedRecordOfIdZeroPutsItsChildrenUnderTheRoot) {
    // Root, a group of id 5, inside it a group record of id 0 holding one raster: the raster belongs to the root.
    const PixelPlane picture = seededPlane(rgba, ChannelType::UInt8, {40, 30}, 5);
    MemoryDevice file;
    const SaveOptionsPtr options = native.GetNativeSaveOptions(&file.buffer, "nirax", picture, {});
    ASSERT_TRUE(options);
    FileSaveOptionsNirax& own = dynamic_cast<FileSaveOptionsNirax&>(*options);
    ASSERT_EQ(own.snapshots.size(), 1u);
    PNiraxLayerStruct root = own.snapshots[0].root;
    ASSERT_TRUE(root && root->children.size() == 1);
    PNiraxLayerStruct raster = root->children[0];
    raster->name = "R";
    auto group = std::make_shared<NiraxLayerStruct>(*root);
    group->id = 5;
    group->name = "G";
    auto standIn = std::make_shared<NiraxLayerStruct>(*root);
    standIn->name = "root again";
    standIn->children = {raster};
    group->children = {standIn};
    root->children = {group};
    ASSERT_TRUE(native.Save(options)) << native.LastError().toStdString();

    snapshots_t loaded;
    ASSERT_TRUE(loadData(file.buffer.data(), loaded)) << native.LastError().toStdString();
    const DocumentData& document = *loaded.list[0].document;
    EXPECT_EQ(names(*document.Root()), QStringList({"R", "G"}));
    const auto* made = dynamic_cast<const LayerGroup*>(child(document, *document.Root(), "G"));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->GetChildren().empty());
    EXPECT_TRUE(dynamic_cast<const RasterLayer*>(child(document, *document.Root(), "R")));
}

TEST(NiraxJpegImage, APlaneIsWrittenAsAWholeJpegFileWithoutItsProfile) {
    PixelPlane plane =
        seededPlane(ChannelSet::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {40, 30}, 5);
    plane.setProfile(DataStorage::ManagerCMM_Profile()->Get("*sRGB"));
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    Document::FileFormat::NiraxFileStruct file(&device);
    const qint64 size = file.WriteJpegImage(plane);
    const QByteArray bytes = device.data();
    ASSERT_GT(size, 0);
    EXPECT_EQ(size, bytes.size());
    EXPECT_TRUE(bytes.startsWith("\xff\xd8") && bytes.endsWith("\xff\xd9"));
    EXPECT_FALSE(bytes.contains("ICC_PROFILE"));
    MemoryDevice stored(bytes);
    PixelPlane read;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> none;
    ASSERT_TRUE(
        Document::FileFormat::FileFormatJpeg().LoadPlane(&stored.buffer, read, profile, none, nullptr, nullptr));
    EXPECT_EQ(read.size(), plane.size());
    EXPECT_EQ(file.WriteJpegImage(PixelPlane()), 0);
}

TEST(NiraxMetaDataBlock, ASectionIsWrittenWhenItHoldsAnythingEvenWhatTheFormatCannotKeep) {
    const auto size = [](const std::function<void(MetaData&)>& fill) {
        shared_ptr<MetaData> meta(new MetaData);
        fill(*meta.rw());
        QBuffer device;
        device.open(QIODevice::WriteOnly);
        Document::FileFormat::NiraxFileStruct file(&device);
        return file.WriteMetaData(meta, true);
    };
    // "/" with its table, the section's name with its table: nothing of the date is kept, but the section is there.
    EXPECT_GT(size([](MetaData& m) { m.SetValue("/NIRAX", "When", QDateTime::currentDateTime()); }), 0);
    EXPECT_GT(size([](MetaData& m) { m.SetValue("/NIRAX/Inner", "When", QDateTime::currentDateTime()); }), 0);
    EXPECT_EQ(size([](MetaData& m) { m.SetValue("/TMP", "Kept", 1); }), 0) << "a section never chosen";
    EXPECT_EQ(size([](MetaData&) {}), 0);
}

TEST_F(NiraxFormat, ThumbnailCanBeLeftOut) {
    const DocumentData::ptr_t document = richDocument(ChannelType::UInt8);
    snapshots_t snapshots;
    snapshots.list.push_back({document, {}});
    const QByteArray bytes =
        save(snapshots, seededPlane(rgba, ChannelType::UInt8, canvas, 1), [](auto& o) { o.writeThumbnail = false; });
    MemoryDevice file(bytes);
    EXPECT_EQ(FileFormatNirax().GetThumbnailSizes(&file.buffer), std::list<ISize>{canvas});
}

TEST_F(NiraxFormat, EveryTileCodecRoundTrips) {
    for (const eCodecType codec : {eCodecType::Stored, eCodecType::Zip, eCodecType::ZipPred, eCodecType::Lossy}) {
        const DocumentData::ptr_t document = richDocument(ChannelType::UInt8);
        snapshots_t snapshots;
        snapshots.list.push_back({document, {}});
        // A smooth picture of whole tiles, which the lossy codec keeps within a few levels.
        const ISize whole{128, 64};
        PixelPlane composite(rgba, ChannelType::UInt8, whole);
        for (const Channel id : rgba)
            composite.addChannel(id, channelOf<uchar>(whole, [&](int x, int y) { return uchar(x + y + int(id)); }));
        const QByteArray bytes = save(snapshots, composite, [&](auto& o) { o.tileCodec = codec; });
        PixelPlane plane;
        shared_ptr<MetaData> meta(new MetaData);
        ASSERT_TRUE(loadFlat(bytes, plane, meta)) << int(codec);
        EXPECT_EQ(difference(plane, composite, codec == eCodecType::Lossy ? 4 / 255.0 : 0.0), "") << int(codec);
        EXPECT_EQ(codec == eCodecType::Lossy, !difference(plane, composite).empty()) << int(codec);
    }
}

} // namespace

namespace {

/// One adjustment of each kind, none with its default parameters (invert has none).
std::vector<Adjustment*> adjustedKinds() {
    auto* levels = new Adjustment_Levels;
    levels->SetParams({{Channel::Red, {0.1f, 0.8f, 1.4f, 0.05f, 0.9f}}, {Channel::Blue, {0, 0.5f, 0.7f, 0.2f, 1}}});
    auto* curves = new Adjustment_Curves;
    DataStorage::CurvesParam spline;
    spline.points = {{0, 0.1f}, {0.4f, 0.7f}, {1, 0.9f}};
    DataStorage::CurvesParam freehand;
    freehand.splineMode = false;
    for (int i = 0; i < 256; ++i)
        freehand.curve.push_back(float(255 - i) / 255);
    curves->SetParams({{Channel::Green, spline}, {Channel::Red, freehand}});
    auto* brightness = new Adjustment_BrightnessContrast;
    brightness->SetParams({-40, 65});
    auto* hue = new Adjustment_HueSaturation;
    Adjustment_HueSaturation::sParams hues;
    hues.ranges[0].hue = 0.5f;
    hues.ranges[0].saturation = -0.3f;
    hues.ranges[4].lightness = -0.2f;
    hues.ranges[4].bounds[1] += 0.1f;
    hue->SetParams(hues);
    auto* threshold = new Adjustment_Threshold;
    threshold->SetParams({37});
    auto* posterize = new Adjustment_Posterize;
    posterize->SetParams({20, 3});
    return {levels, curves, brightness, hue, new Adjustment_Invert, threshold, posterize};
}

DocumentData::ptr_t adjustedDocument(Adjustment* adjustment) {
    DocumentData::ptr_t handle = blankDocument(rgba, ChannelType::UInt8, canvas);
    DocumentData& document = *handle.rw();
    auto* raster = adopt(new RasterLayer, document, 0, "Picture");
    raster->SetPlane(PlanePtr(new PixelPlane(seededPlane(rgba, ChannelType::UInt8, canvas, 3))));
    raster->SetBlendChannels(rgba);
    raster->SetCombiner(combiner(LayerCombiner::eMode(2), 1));
    auto* adjust = adopt(new AdjustLayer, document, 0, "Adjust");
    adjust->SetBlendChannels(rgba);
    adjust->SetCombiner(combiner(LayerCombiner::eMode(2), 1));
    adjust->SetAdjustment(shared_ptr<Adjustment>(adjustment));
    return handle;
}

PixelPlane compositeOf(const DocumentData::ptr_t& document) {
    Document::Detail::cSceneGraph graph;
    graph.BuildTree(document, 0, {}, Document::Detail::cSceneGraph::Rebuild);
    graph.Validate(false);
    return graph.CompositeCache().level(0).plane();
}

} // namespace

TEST_F(NiraxFormat, EveryAdjustmentKindKeepsItsParameters) {
    for (Adjustment* made : adjustedKinds()) {
        const DocumentData::ptr_t document = adjustedDocument(made);
        const Adjustment& original =
            *dynamic_cast<const AdjustLayer*>(child(*document, *document->Root(), "Adjust"))->GetAdjustment();
        const std::string kind = std::to_string(int(original.Type()));
        snapshots_t snapshots;
        snapshots.list.push_back({document, {}});
        snapshots_t loaded;
        ASSERT_TRUE(loadData(save(snapshots, seededPlane(rgba, ChannelType::UInt8, canvas, 1)), loaded)) << kind;
        EXPECT_TRUE(native.LastWarning().isEmpty()) << kind << native.LastWarning().toStdString();
        const DocumentData::ptr_t read = loaded.list[0].document;
        const auto* adjust = dynamic_cast<const AdjustLayer*>(child(*read, *read->Root(), "Adjust"));
        ASSERT_TRUE(adjust && adjust->GetAdjustment()) << kind;
        EXPECT_EQ(adjust->GetAdjustment()->Type(), original.Type());
        EXPECT_TRUE(original.IsEqualParameters(adjust->GetAdjustment().get())) << kind;
        EXPECT_EQ(difference(compositeOf(document), compositeOf(read)), "") << kind;
    }
}

namespace {

/// Notes where the bar stands after each counted step.
class BarRecorder : public ProgressData {
public:
    void addStep(int count) override {
        ProgressData::addStep(count);
        bars.push_back(progressBarDone());
    }
    std::vector<int> bars;
};

DocumentData::ptr_t groupOfOne(bool withEffect) {
    DocumentData::ptr_t handle = blankDocument(rgba, ChannelType::UInt8, {256, 256});
    DocumentData& document = *handle.rw();
    auto* group = adopt(new LayerGroup, document, 0, "Group");
    if (withEffect)
        group->AddEffect(shared_ptr<LayerEffect>(new Satin), -1);
    adopt(new RasterLayer, document, group->Id(), "Inner")
        ->SetPlane(PlanePtr(new PixelPlane(seededPlane(rgba, ChannelType::UInt8, {256, 256}, 6, Texture::Patchy))));
    return handle;
}

} // namespace

TEST_F(NiraxFormat, AGroupsEffectsTakeTheirShareOfItsProgress) {
    // The group is the document's only record; its child's tiles are the load's last steps. With effects the group
    // has two entries, and the child covers half of the group's range.
    for (const auto& [effect, last] : {std::pair{false, 100}, {true, 50}}) {
        snapshots_t snapshots;
        snapshots.list.push_back({groupOfOne(effect), {}});
        MemoryDevice file(save(snapshots, seededPlane(rgba, ChannelType::UInt8, {256, 256}, 1)));
        snapshots_t loaded;
        BarRecorder progress;
        ASSERT_TRUE(native.LoadData(&file.buffer, "nirax", loaded, &progress)) << native.LastError().toStdString();
        ASSERT_FALSE(progress.bars.empty());
        EXPECT_EQ(progress.bars.back(), last) << effect;
    }
}

TEST(NiraxTextValues, AZeroUnitEndsAPlainTextButNotACountedBlock) {
    const QString text = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    Document::FileFormat::NiraxFileStruct file(&device);
    const qint64 plain = file.WriteText(text);
    const qint64 block = file.WriteTextBlock(text);
    Document::FileFormat::BlockFileStruct window(file, 0, plain + block);
    ASSERT_TRUE(window.Seek(0));
    EXPECT_EQ(window.ReadText(), QStringLiteral("ab"));
    ASSERT_TRUE(window.Seek(plain));
    EXPECT_EQ(window.ReadTextBlock(), text);
}

TEST(NiraxFontRecord, AFamilyThatIsNotInstalledReadsBackAsTheApplicationFontWithTheStoredStyle) {
    const QStringList installed = QFontDatabase::families();
    ASSERT_FALSE(installed.isEmpty());
    const QFont application = QGuiApplication::font();
    const struct {
        QString family;
        bool installed;
    } cases[] = {{installed.front(), true}, {QStringLiteral("NoSuchFamilyQwerty"), false}};
    for (const auto& test : cases) {
        QFont font(test.family);
        font.setPointSizeF(application.pointSizeF() + 1.5);
        font.setCapitalization(QFont::AllUppercase);
        font.setUnderline(true);
        font.setStrikeOut(true);
        font.setStyleStrategy(QFont::PreferAntialias);
        QBuffer device;
        device.open(QIODevice::ReadWrite);
        Document::FileFormat::NiraxFileStruct file(&device);
        const qint64 size = file.WriteFont(font);
        Document::FileFormat::BlockFileStruct window(file, 0, size);
        ASSERT_TRUE(window.Seek(0));
        const QFont read = window.ReadFont();
        const QFont& expected = test.installed ? font : application;
        EXPECT_EQ(read.family().toStdString(), expected.family().toStdString());
        EXPECT_DOUBLE_EQ(read.pointSizeF(), expected.pointSizeF()) << test.family.toStdString();
        EXPECT_EQ(read.capitalization(), QFont::AllUppercase) << test.family.toStdString();
        EXPECT_TRUE(read.underline() && read.strikeOut()) << test.family.toStdString();
        EXPECT_EQ(read.styleStrategy(), QFont::PreferAntialias | QFont::PreferQuality) << test.family.toStdString();
    }
}

TEST_F(NiraxFormat, AnArtisticLayerOfAGrayDocumentIsRenderedInGrayOfItsDepth) {
    const ChannelSet grayAlpha{Channel::Gray, Channel::Alpha};
    DocumentData::ptr_t handle = blankDocument(grayAlpha, ChannelType::Float, {40, 30});
    DocumentData& document = *handle.rw();
    auto* artistic = adopt(new ArtisticLayer, document, 0, "Art");
    ArtisticLayer::DataHolderPtr content(new ArtisticLayer::sDataHolder);
    ArtisticLayer::sDataHolder& art = *content.exclusiveData();
    art.flags = ArtisticLayer::sDataHolder::BackgroundOn;
    art.backgroundOpacity = 1;
    art.color1 = QColor(Qt::white);
    art.color2 = QColor(Qt::white);
    art.paint = PlanePtr(new PixelPlane(rgba, ChannelType::UInt8, {40, 30}));
    art.paintHeight = channel({40, 30}, 10);
    art.paintExtra = channel({40, 30}, 11);
    art.raster = PixelPlane(rgba, ChannelType::UInt8, {40, 30});
    artistic->SetDataHolder(content);
    // One that shows nothing is cleared in the document's format too.
    auto* clear = adopt(new ArtisticLayer, document, 0, "Clear");
    ArtisticLayer::DataHolderPtr nothing(new ArtisticLayer::sDataHolder(art));
    nothing.exclusiveData()->flags = 0;
    clear->SetDataHolder(nothing);
    snapshots_t snapshots;
    snapshots.list.push_back({handle, "Only"});
    snapshots.active = 0;

    snapshots_t loaded;
    ASSERT_TRUE(loadData(save(snapshots, PixelPlane(grayAlpha, ChannelType::Float, {40, 30})), loaded))
        << native.LastError().toStdString();
    ASSERT_EQ(loaded.list.size(), 1u);
    const DocumentData& read = *loaded.list[0].document;
    const auto* layer = dynamic_cast<const ArtisticLayer*>(child(read, *read.Root(), "Art"));
    ASSERT_TRUE(layer && layer->DataHolder());
    const PixelPlane& raster = layer->DataHolder()->raster;
    EXPECT_EQ(raster.channelSet(), grayAlpha);
    EXPECT_EQ(raster.channelType(), ChannelType::Float);
    float pixel[2] = {};
    DataStorage::getData(raster, IRect(10, 10, 11, 11), pixel, 8, PixelFormat(grayAlpha, ChannelType::Float));
    EXPECT_GT(pixel[0], 0.95f) << "the white background in gray";
    EXPECT_EQ(pixel[1], 1.0f);
    const auto* cleared = dynamic_cast<const ArtisticLayer*>(child(read, *read.Root(), "Clear"));
    ASSERT_TRUE(cleared && cleared->DataHolder());
    DataStorage::getData(cleared->DataHolder()->raster, IRect(10, 10, 11, 11), pixel, 8,
                         PixelFormat(grayAlpha, ChannelType::Float));
    EXPECT_EQ(pixel[1], 0);
}

TEST(NiraxSnapshotInfo, TheSidesAreTheHeadersAsStored) {
    for (const quint32 width : {400000u, 0xFFFFFFFFu}) {
        QBuffer device;
        device.open(QIODevice::ReadWrite);
        Document::FileFormat::NiraxFileStruct file(&device);
        qint64 size = file.WriteText(QStringLiteral("Snapshot")) + file.WriteLong(width) + file.WriteLong(7);
        size += file.WriteChannelSet(rgba) + file.WriteValue(quint8(qint8(ChannelType::UInt16))) + file.WriteLong(0);
        Document::FileFormat::BlockFileStruct window(file, 0, size);
        ImageInfoStruct info;
        ASSERT_TRUE(window.ReadSnapshotInfo(info));
        EXPECT_EQ(info.width, width == 400000u ? 400000 : std::numeric_limits<int>::max());
        EXPECT_EQ(info.height, 7);
        EXPECT_EQ(info.bitsPerSample, 16);
    }
}

TEST(NiraxPixelRecords, AnImageIsWrittenAsAPixelPlane) {
    const PixelPlane plane = seededPlane(rgba, ChannelType::UInt8, {70, 20}, 3);
    QByteArray written[2];
    for (int way = 0; way < 2; ++way) {
        QBuffer device;
        device.open(QIODevice::WriteOnly);
        Document::FileFormat::NiraxFileStruct file(&device);
        EXPECT_GT(way == 0 ? file.WriteImage(plane) : file.WritePixelPlane(plane), 0);
        written[way] = device.data();
    }
    EXPECT_EQ(written[0], written[1]);
}
