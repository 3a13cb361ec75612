#include "FormatFixture.h"
#include "document/AdjustLayer.h"
#include "document/LayerCombinerFilter.h"
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/adjustments/ToneAdjustments.h"
#include "fileformat/FileFormatManager.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/psd/FileFormatPSD.h"
#include "fileformat/psd/FileSaveOptionsPSD.h"
#include "fileformat/psd/PsdFileStruct.h"
#include "fileformat/psd/text/TypeTool.h"
#include "psd/PsdResources.h"
#include "psd/PsdSaving.h"
#include "psd/PsdThumbnail.h"
#include "support/StepLog.h"

#include "support/Sandbox.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtEndian>

#include <gtest/gtest.h>

#include <map>
#include <thread>

using namespace Nirax;
using namespace Nirax::Test;
using namespace Nirax::Document;

namespace {

using DataStorage::ChannelSet;

/// A layered document: a locked background, a group with a masked, blend-if layer and a pass-through group inside
/// it that holds a hidden, partly transparent layer. The masked and the hidden layer are active.
struct Sample {
    Sample(ChannelType type, const ISize& size = {40, 30}) {
        DocumentData* data = document.rw();
        const ChannelSet channels = ChannelSet::standardChannels(ColorSpace::RGB, true);
        data->SetChannelSet(channels);
        data->SetChannelType(type);
        data->SetSize(size);
        shared_ptr<MetaData> meta(new MetaData);
        meta.rw()->SetValue("/NIRAX", "GuidelinesHorz", QStringLiteral("10;20.5;"));
        meta.rw()->SetValue("/NIRAX", "GuidelinesVert", QStringLiteral("7;"));
        data->SetMetaData(meta);

        PixelPlane paper = seededPlane(channels, type, size, 1);
        makeOpaque(paper);
        Layer* paperLayer = raster("Background", paper, {});
        paperLayer->SetLayerLocks(eLayerLocks::Position | eLayerLocks::Alpha);
        background = add(paperLayer, 0);

        auto* outer = new LayerGroup;
        outer->SetName("Outer");
        auto* multiply = new LayerCombiner;
        multiply->SetMode(LayerCombiner::eMode::Multiply);
        multiply->SetOpacityCoeff(0.5f);
        outer->SetCombiner(shared_ptr<LayerCombiner>(multiply));
        outer->SetBlendChannels(channels - ChannelSet{Channel::Green});
        group = add(outer, 0);

        PixelPlane inner = seededPlane(channels, type, {20, 12}, 2);
        makeOpaque(inner);
        Layer* masked = raster("Masked", inner, {3, 4});
        masked->SetLayerLocks(eLayerLocks::Color);
        ChannelPtr mask(new DataChannel({16, 10}, ChannelType::UInt8));
        const std::uint8_t on = 200;
        mask.exclusiveData()->fillRect({2, 1, 14, 9}, &on);
        masked->SetMask(mask);
        masked->SetMaskOffset({-4, 6});
        masked->SetBlendChannels(channels | ChannelSet{Channel::Mask});
        auto* filter = new LayerCombinerFilter;
        filter->thisLayer = {10, 20, 255, 255};
        masked->SetCombinerFilter(LayerCombinerFilterPtr(filter));
        maskedId = add(masked, group);

        auto* inside = new LayerGroup;
        inside->SetName("Inside");
        auto* pass = new LayerCombiner;
        pass->SetMode(LayerCombiner::eMode::PassThrough);
        inside->SetCombiner(shared_ptr<LayerCombiner>(pass));
        inside->SetBlendChannels(channels);
        innerGroup = add(inside, group);
        Layer* hiddenLayer = raster("Hidden", seededPlane(channels, type, {10, 9}, 3), {25, 2});
        hiddenLayer->SetCommonVisible(false);
        hidden = add(hiddenLayer, innerGroup);

        ActiveLayers active;
        active.ids = {maskedId, hidden};
        data->rwActiveLayers() = active;
        snapshots.list.push_back({document, QString()});
        snapshots.list.back().SetActiveLayers(active);
        composite = seededPlane(channels, type, size, 9);
    }

    static Layer* raster(const char* name, const PixelPlane& plane, IPoint offset) {
        auto* layer = new RasterLayer;
        layer->SetName(name);
        layer->SetPlane(PlanePtr(new PixelPlane(plane)));
        layer->SetOffset(offset);
        layer->SetBlendChannels(plane.channelSet());
        layer->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
        return layer;
    }
    unsigned add(Layer* layer, unsigned parent) {
        Layer::ptr_t handle(layer);
        return document.rw()->internalAddLayer(handle, parent, 0, InsertBefore);
    }

    DocumentData::ptr_t document{new DocumentData};
    snapshots_t snapshots;
    PixelPlane composite;
    unsigned background = 0, group = 0, maskedId = 0, innerGroup = 0, hidden = 0;
};

/// Loads the file as a document; the format reads text layers, as the tests of layered files ask it to.
bool loadLayered(const FileFormatPSD& format, const QByteArray& bytes, snapshots_t& snapshots,
                 ProgressData* progress = nullptr) {
    MemoryDevice device(bytes);
    return format.LoadData(&device.buffer, snapshots, progress);
}

const Layer* named(const DocumentData& document, const QString& name, const LayerGroup* group = nullptr) {
    for (const Layer::ptr_t& layer : (group ? group : document.Root().get())->GetChildren())
        if (layer->Name() == name)
            return layer.get();
    return nullptr;
}

class PsdLayers : public ::testing::TestWithParam<std::tuple<const char*, ChannelType>> {
protected:
    std::unique_ptr<FileFormatPSD> format() const {
        std::unique_ptr<FileFormatPSD> made(std::string(std::get<0>(GetParam())) == "psb" ? new FileFormatPSB
                                                                                          : new FileFormatPSD);
        made->SetLoadingCapabilities(eLoadCapability::TextLayers);
        return made;
    }
};

TEST_P(PsdLayers, GroupsMasksLocksBlendIfGuidesAndActiveLayersComeBack) {
    const ChannelType type = std::get<1>(GetParam());
    // Floats pass a clamping formula that rounds in the last place.
    const double tolerance = type == ChannelType::Float ? 1e-6 : 0;
    const Sample sample(type);
    const auto psd = format();
    const QByteArray bytes = saveLayered(*psd, sample.snapshots, sample.composite);

    snapshots_t loaded;
    ASSERT_TRUE(loadLayered(*psd, bytes, loaded)) << psd->LastError().toStdString();
    ASSERT_EQ(loaded.list.size(), 1u);
    const DocumentData& document = *loaded.list[0].document;
    EXPECT_EQ(document.Size(), ISize(40, 30));
    EXPECT_EQ(document.Type(), type);
    ASSERT_EQ(document.Root()->GetChildren().size(), 2u);
    EXPECT_EQ(document.Root()->GetChildren()[0]->Name(), "Outer"); // the top first

    const auto* background = qobject_cast<const RasterLayer*>(named(document, "Background"));
    ASSERT_TRUE(background);
    EXPECT_EQ(background->Locks(), eLayerLocks::Position | eLayerLocks::Alpha);
    EXPECT_EQ(
        difference(*background->Plane(), *sample.document->Get<RasterLayer>(sample.background)->Plane(), tolerance),
        "");

    const auto* outer = qobject_cast<const LayerGroup*>(named(document, "Outer"));
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->Combiner()->Mode(), LayerCombiner::eMode::Multiply);
    EXPECT_FLOAT_EQ(outer->Combiner()->OpacityCoeff(), 127 / 255.0f);
    EXPECT_FALSE(outer->BlendChannels().hasChannel(Channel::Green));
    EXPECT_TRUE(outer->BlendChannels().hasChannel(Channel::Red));
    ASSERT_EQ(outer->GetChildren().size(), 2u);
    EXPECT_EQ(outer->GetChildren()[0]->Name(), "Inside");

    const auto* masked = qobject_cast<const RasterLayer*>(named(document, "Masked", outer));
    ASSERT_TRUE(masked);
    const auto original = sample.document->Get<RasterLayer>(sample.maskedId);
    EXPECT_EQ(masked->Offset(), IPoint(3, 4));
    EXPECT_EQ(difference(*masked->Plane(), *original->Plane(), tolerance), "");
    EXPECT_EQ(masked->Locks(), LayerLocks(eLayerLocks::Color));
    EXPECT_TRUE(masked->BlendChannels().hasChannel(Channel::Mask));
    ASSERT_TRUE(masked->CombinerFilter());
    EXPECT_EQ(masked->CombinerFilter()->thisLayer.lowStart, 10);
    EXPECT_EQ(masked->CombinerFilter()->thisLayer.lowEnd, 20);
    EXPECT_TRUE(masked->CombinerFilter()->underlyingLayer.isNeutral());
    // The mask keeps its value at each canvas point: 200 inside its painted part, 0 around it and beyond it.
    ASSERT_TRUE(masked->Mask());
    const auto maskAt = [](const Layer& layer, IPoint canvas) {
        const IPoint at = canvas - layer.MaskOffset();
        if (!layer.Mask()->rect().contains(at))
            return 0;
        return int(flat<uchar>(PixelPlane(*layer.Mask(), Channel::Mask),
                               Channel::Mask)[std::size_t(at.y * layer.Mask()->width() + at.x)]);
    };
    EXPECT_EQ(maskAt(*masked, {-2, 7}), 200);
    for (const IPoint canvas : {IPoint(-2, 7), IPoint(9, 14), IPoint(-3, 7), IPoint(10, 14), IPoint(39, 29)})
        EXPECT_EQ(maskAt(*masked, canvas), maskAt(*original, canvas)) << canvas.x << "," << canvas.y;

    const auto* inside = qobject_cast<const LayerGroup*>(named(document, "Inside", outer));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->Combiner()->Mode(), LayerCombiner::eMode::PassThrough);
    const auto* hidden = qobject_cast<const RasterLayer*>(named(document, "Hidden", inside));
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_EQ(hidden->Offset(), IPoint(25, 2));
    EXPECT_EQ(difference(*hidden->Plane(), *sample.document->Get<RasterLayer>(sample.hidden)->Plane(), tolerance), "");

    std::vector<unsigned> expected{masked->Id(), hidden->Id()};
    std::vector<unsigned> active = loaded.list[0].ActiveLayers().ids;
    std::sort(active.begin(), active.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(active, expected);

    const auto meta = document.GetMetaData();
    EXPECT_EQ(meta->GetValue("/NIRAX", "GuidelinesHorz").toString(), "10;20.5;");
    EXPECT_EQ(meta->GetValue("/NIRAX", "GuidelinesVert").toString(), "7;");

    // The composite of the file is the one given, partly transparent over white.
    const FileFormatPSD flat;
    MemoryDevice device(bytes);
    PixelPlane plane;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> none;
    ASSERT_TRUE(flat.LoadPlane(&device.buffer, plane, profile, none, nullptr, nullptr));
    EXPECT_EQ(differenceOverWhite(plane, sample.composite), "");
}

INSTANTIATE_TEST_SUITE_P(Depths, PsdLayers,
                         ::testing::Values(std::tuple{"psd", ChannelType::UInt8},
                                           std::tuple{"psd", ChannelType::UInt16},
                                           std::tuple{"psb", ChannelType::UInt8},
                                           std::tuple{"psb", ChannelType::Float}));

TEST(PsdLayeredFiles, DepthsAboveEightKeepTheirLayersInTheirOwnBlock) {
    for (const auto& [type, key] : {std::pair{ChannelType::UInt8, ""}, std::pair{ChannelType::UInt16, "Lr16"},
                                    std::pair{ChannelType::Float, "Lr32"}}) {
        const Sample sample(type);
        const QByteArray bytes = saveLayered(FileFormatPSD(), sample.snapshots, sample.composite);
        if (*key) {
            EXPECT_TRUE(bytes.contains(QByteArray("8BIM") + key)) << key;
        }
        EXPECT_EQ(bytes.contains("8BIMLr16") || bytes.contains("8BIMLr32"), *key != '\0') << key;
    }
}

/// The layer and mask section of a saved file, its length field included.
QByteArray layerSection(const QByteArray& bytes, bool large) {
    qint64 at = 26;
    const auto length = [&](int width) {
        quint64 value = 0;
        for (int i = 0; i < width; ++i)
            value = value << 8 | uchar(bytes[at + i]);
        return qint64(value);
    };
    at += 4 + length(4); // colour mode data
    at += 4 + length(4); // image resources
    const int width = large ? 8 : 4;
    return bytes.mid(at, width + length(width));
}

// A document of groups, masks, blend-if ranges, locks, an invert layer and a text layer that keeps its type-tool data
// has a layer section of these very bytes, in each file kind and in the layer block of a deeper file.
TEST(PsdLayeredFiles, TheLayerSectionOfADocumentWithTextMasksAndGroupsKeepsItsBytes) {
    const struct {
        bool large;
        ChannelType type;
        const char* digest; ///< SHA-256 of the section
    } cases[] = {
        {false, ChannelType::UInt8, "ebdb051330baf236a9626846388ff3b7004b24c93e08089551a1b7ab158bc91b"},
        {true, ChannelType::UInt8, "738845ce8f0301d918f711ab6261708daba816e2b55795e546c1535e944c4181"},
        {false, ChannelType::UInt16, "8bf5fd6c8f2d8691627a7e5c42202b10fc0f9e660dbf10cd85bc00f1a57af9cb"},
    };
    for (const auto& [large, type, digest] : cases) {
        SCOPED_TRACE(std::to_string(large) + " " + std::to_string(int(type)));
        Sample sample(type);
        const ChannelSet channels = sample.document->ChannelSet();

        auto* invert = new AdjustLayer;
        invert->SetName("Invert");
        invert->SetAdjustment(shared_ptr<Adjustment>(new Adjustment_Invert));
        invert->SetOffset({10, 20});
        ChannelPtr mask(new DataChannel({8, 6}, ChannelType::UInt8));
        const std::uint8_t half = 128;
        mask.exclusiveData()->fillRect({1, 1, 7, 4}, &half);
        invert->SetMask(mask);
        invert->SetMaskOffset({2, 3});
        invert->SetBlendChannels(channels | ChannelSet{Channel::Mask});
        invert->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
        sample.add(invert, sample.group);

        TextLayer::DataHolderPtr holder(new TextLayer::sDataHolder);
        TextLayer::sDataHolder& content = *holder.exclusiveData();
        content.SetDPI({72, 72});
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(12);
        content.document->setDefaultFont(font);
        QTextCursor cursor(content.document.get());
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("Hi "));
        cursor.insertText(QStringLiteral("there"), bold);
        content.plane = seededPlane(channels, type, sample.document->Size(), 4);
        auto* text = new TextLayer;
        text->SetName("Words");
        text->SetDataHolder(holder);
        text->SetOffset({6, 7});
        text->SetBlendChannels(channels);
        text->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
        text->DoOpacityBounds(nullptr);
        sample.add(text, 0);
        sample.snapshots.list[0].document = sample.document;

        std::unique_ptr<FileFormatPSD> format(large ? new FileFormatPSB : new FileFormatPSD);
        format->SetLoadingCapabilities(eLoadCapability::TextLayers);
        const QByteArray section = layerSection(saveLayered(*format, sample.snapshots, sample.composite), large);
        ASSERT_TRUE(section.contains("8BIMTySh"));
        EXPECT_EQ(QCryptographicHash::hash(section, QCryptographicHash::Sha256).toHex().toStdString(), digest);
    }
}

/// A file in memory that notes the largest read asked of it.
class WatchedBuffer : public QBuffer {
public:
    explicit WatchedBuffer(const QByteArray& bytes) {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
    qint64 largestRead = 0;

protected:
    qint64 readData(char* data, qint64 length) override {
        largestRead = std::max(largestRead, length);
        return QBuffer::readData(data, length);
    }
};

TEST(PsdLayeredFiles, AnActiveGroupComesAfterItsActiveChildren) {
    Sample sample(ChannelType::UInt8);
    ActiveLayers active;
    active.ids = {sample.group, sample.maskedId};
    sample.document.rw()->rwActiveLayers() = active;
    sample.snapshots.list.back().document = sample.document;
    sample.snapshots.list.back().SetActiveLayers(active);
    const FileFormatPSD format;
    snapshots_t loaded;
    ASSERT_TRUE(loadLayered(format, saveLayered(format, sample.snapshots, sample.composite), loaded))
        << format.LastError().toStdString();
    const DocumentData& document = *loaded.list[0].document;
    QStringList names;
    for (const unsigned id : loaded.list[0].ActiveLayers().ids)
        names.append(document.GetLayer(id)->Name());
    EXPECT_EQ(names, (QStringList{"Masked", "Outer"}));
}

TEST(PsdLayeredFiles, LayerChannelsAreDecodedFromTheFileRowByRow) {
    // The background's channels of grain take some 240 kB each; none is read in one piece.
    const Sample sample(ChannelType::UInt8, {600, 400});
    const FileFormatPSD format;
    const QByteArray bytes = saveLayered(format, sample.snapshots, sample.composite);
    ASSERT_GT(bytes.size(), 1'000'000);
    {
        // The layer state names the bottom layer; the selected records name the active ones.
        MemoryDevice stored(bytes);
        PsdFileStruct file(&stored.buffer, 1);
        file.ReadFlat();
        EXPECT_EQ(file.targetLayer, 0);
        EXPECT_FALSE(file.selectedLayerIds.empty());
    }
    WatchedBuffer device(bytes);
    snapshots_t loaded;
    ASSERT_TRUE(format.LoadData(&device, loaded, nullptr)) << format.LastError().toStdString();
    EXPECT_LT(device.largestRead, 100'000);
    const auto* background = dynamic_cast<const RasterLayer*>(named(*loaded.list[0].document, "Background"));
    ASSERT_TRUE(background && background->Plane());
    const shared_ptr<RasterLayer> original = sample.document->Get<RasterLayer>(sample.background);
    ASSERT_TRUE(original);
    EXPECT_EQ(difference(*background->Plane(), *original->Plane()), "");
}

TEST(PsdLayeredFiles, LoadingCountsTheShareOfTheFileThatTheLayersTake) {
    // The layers end where the composite starts, which a document load with layers does not read.
    const Sample sample(ChannelType::UInt8, {200, 150});
    const FileFormatPSD format;
    const QByteArray bytes = saveLayered(format, sample.snapshots, sample.composite);
    const auto at32 = [&](qsizetype at) { return qsizetype(qFromBigEndian<quint32>(bytes.constData() + at)); };
    const qsizetype resources = 26 + 4 + at32(26);
    const qsizetype section = resources + 4 + at32(resources);
    const qsizetype composite = section + 4 + at32(section);
    StepLog log;
    snapshots_t loaded;
    ASSERT_TRUE(loadLayered(format, bytes, loaded, &log)) << format.LastError().toStdString();
    EXPECT_NEAR(log.total, double(composite) * 100 / double(bytes.size()), 1);
    EXPECT_GT(log.calls, 20); // rows apart, not channels

    // A stop ends the load at the next row, also inside a layer's channel.
    StepLog stopping(log.total / 2);
    snapshots_t stopped;
    EXPECT_FALSE(loadLayered(format, bytes, stopped, &stopping));
    EXPECT_EQ(format.LastError().toStdString(), "Canceled by user");
    EXPECT_LT(stopping.total, log.total);
    EXPECT_TRUE(stopped.list.empty());
}

TEST(PsdLayeredFiles, DamagedTruncatedAndCancelledLoadsAppendNothing) {
    const Sample sample(ChannelType::UInt8);
    const FileFormatPSD format;
    const QByteArray bytes = saveLayered(format, sample.snapshots, sample.composite);

    ProgressData progress;
    progress.stopFlag = true;
    snapshots_t loaded;
    EXPECT_FALSE(loadLayered(format, bytes, loaded, &progress));
    EXPECT_EQ(format.LastError().toStdString(), "Canceled by user");
    EXPECT_TRUE(loaded.list.empty());

    // The layers end where the composite starts, which loading does not read.
    const auto at32 = [&](qsizetype at) { return qsizetype(qFromBigEndian<quint32>(bytes.constData() + at)); };
    const qsizetype resources = 26 + 4 + at32(26);
    const qsizetype section = resources + 4 + at32(resources);
    const qsizetype composite = section + 4 + at32(section);
    for (qsizetype length = 0; length < composite; length += 53) {
        snapshots_t cut;
        EXPECT_FALSE(loadLayered(format, bytes.left(length), cut)) << length;
        EXPECT_TRUE(cut.list.empty());
    }
    for (qsizetype at = 0; at < bytes.size(); at += 7) {
        QByteArray flipped = bytes;
        flipped[at] = char(~flipped[at]);
        snapshots_t any;
        if (!loadLayered(format, flipped, any)) {
            EXPECT_TRUE(any.list.empty()) << at;
        }
    }
}

TEST(PsdLayeredFiles, AFileWithoutLayersLoadsAsALockedBackground) {
    PixelPlane picture =
        seededPlane(ChannelSet::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {12, 9}, 4);
    const FileFormatPSD format;
    SaveOptionsPtr options = format.MakeSaveOptions(picture, {}, true);
    format.FinalizeSaveOptions(options, picture, {}, {});
    MemoryDevice file;
    options->device = &file.buffer;
    ASSERT_TRUE(format.Save(options, nullptr));

    snapshots_t loaded;
    ASSERT_TRUE(loadLayered(format, file.buffer.data(), loaded)) << format.LastError().toStdString();
    const DocumentData& document = *loaded.list[0].document;
    ASSERT_EQ(document.Root()->GetChildren().size(), 1u);
    const auto* layer = qobject_cast<const RasterLayer*>(document.Root()->GetChildren()[0].get());
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->Name(), "Background");
    EXPECT_EQ(layer->Locks(), eLayerLocks::Position | eLayerLocks::Alpha);
    PixelPlane expected = picture;
    makeOpaque(expected);
    expected.addChannel(Channel::Alpha, ChannelType::UInt8);
    const std::uint8_t full = 255;
    expected.channelReadWrite(Channel::Alpha)->fillRect(expected.rect(), &full);
    EXPECT_EQ(difference(*layer->Plane(), expected), "");
    EXPECT_EQ(loaded.list[0].ActiveLayers().ids, std::vector<unsigned>{layer->Id()});
}

/// The flat picture of the file, and what its loading warned of.
PixelPlane loadFlat(const QByteArray& bytes, QString* warning = nullptr, QImage* preview = nullptr) {
    const FileFormatPSD format;
    MemoryDevice device(bytes);
    PixelPlane plane;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> none;
    EXPECT_TRUE(format.LoadPlane(&device.buffer, plane, profile, none, preview, nullptr))
        << format.LastError().toStdString();
    if (warning)
        *warning = format.LastWarning();
    return plane;
}

TEST(PsdLayeredFiles, ANegativeLayerCountAloneMarksTheCompositesTransparency) {
    // Other programs mark the transparency so without alpha identifiers; ours does both, and loses them here. At 16
    // bits the count is that of the layer list among the section's closing blocks.
    for (const ChannelType type : {ChannelType::UInt8, ChannelType::UInt16}) {
        SCOPED_TRACE(int(type));
        const Sample sample(type);
        const QByteArray bytes = saveLayered(FileFormatPSD(), sample.snapshots, sample.composite);
        ASSERT_EQ(resourceIds(bytes), (std::vector<quint16>{1005, 1024, 1032, 1035, 1036, 1039, 1053, 1069}));
        const PixelPlane plane = loadFlat(renamedResource(bytes, 1053, 4000));
        EXPECT_EQ(differenceOverWhite(plane, sample.composite), "");
    }
}

TEST(PsdLayeredFiles, ADocumentWithoutLayerRecordsStillSaysItsLayerStateWhereLayersOrTransparencyAreKept) {
    // An empty document, and one of two layers that the file leaves out, which has layers to keep.
    const ChannelSet rgba = ChannelSet::standardChannels(ColorSpace::RGB, true);
    const PixelPlane composite = seededPlane(rgba, ChannelType::UInt8, {12, 9}, 5);
    const auto documentOf = [&](int leftOut) {
        DocumentData::ptr_t document(new DocumentData);
        document.rw()->SetSize(composite.size());
        document.rw()->SetChannelSet(rgba);
        for (int i = 0; i < leftOut; ++i) {
            auto* layer = new AdjustLayer;
            layer->SetAdjustment(shared_ptr<Adjustment>(new Adjustment_Threshold));
            layer->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
            layer->SetBlendChannels(rgba);
            Layer::ptr_t handle(layer);
            document.rw()->internalAddLayer(handle, 0, 0, InsertBefore);
        }
        snapshots_t snapshots;
        snapshots.list.push_back({document, QString()});
        return snapshots;
    };
    const struct {
        int leftOut;
        bool layers, alpha, layerState;
    } cases[] = {{0, true, true, true},
                 {0, false, true, true},
                 {0, true, false, false},
                 {2, true, false, true},
                 {2, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftOut << " layers left out, layers kept " << c.layers << ", alpha kept "
                                        << c.alpha);
        const snapshots_t snapshots = documentOf(c.leftOut);
        const QByteArray bytes = saveLayered(FileFormatPSD(), snapshots, composite, c.layers, c.alpha);
        const std::vector<quint16> ids = resourceIds(bytes);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), quint16(1024)), c.layerState ? 1 : 0);
        // No layer records: an empty layer info and an empty global mask, and the composite reads back.
        EXPECT_EQ(bytes.mid(resourceSpan(bytes).second, 12), QByteArray::fromHex("000000080000000000000000"));
        const PixelPlane read = loadFlat(bytes);
        if (c.alpha) {
            EXPECT_EQ(differenceOverWhite(read, composite), "");
        } else {
            EXPECT_EQ(flat<uchar>(read, Channel::Green), flat<uchar>(composite, Channel::Green));
        }
    }
}

TEST(PsdLayeredFiles, APlaceholderForTheCompositeIsMadeFromTheLayers) {
    // A file saved without its composite marks the picture in its place as a placeholder: here a white one, over the
    // layers of a paper and a patch on it.
    for (const auto& [space, type] : {std::pair{ColorSpace::RGB, ChannelType::UInt8},
                                      {ColorSpace::RGB, ChannelType::UInt16},
                                      {ColorSpace::CMYK, ChannelType::UInt8},
                                      {ColorSpace::Gray, ChannelType::UInt16}}) {
        SCOPED_TRACE(std::to_string(int(space)) + " " + std::to_string(int(type)));
        const ChannelSet channels = ChannelSet::standardChannels(space, true);
        DocumentData::ptr_t document(new DocumentData);
        document.rw()->SetChannelSet(channels);
        document.rw()->SetChannelType(type);
        document.rw()->SetSize({40, 30});
        PixelPlane paper = seededPlane(channels, type, {40, 30}, 5), patch = seededPlane(channels, type, {10, 8}, 6);
        makeOpaque(paper);
        makeOpaque(patch);
        for (Layer* layer : {Sample::raster("Paper", paper, {}), Sample::raster("Patch", patch, {5, 6})}) {
            Layer::ptr_t handle(layer);
            document.rw()->internalAddLayer(handle, 0, 0, InsertBefore);
        }
        snapshots_t snapshots;
        snapshots.list.push_back({document, QString()});
        PixelPlane white = paper;
        for (const Channel channel : channels)
            withSampleType(type, [&]<class T>(T) {
                const T value = DataStorage::fullScale<T>;
                white.channelReadWrite(channel)->fillRect(white.rect(), &value);
            });
        const QByteArray bytes = saveLayered(FileFormatPSD(), snapshots, white);
        EXPECT_EQ(difference(loadFlat(bytes), white), "") << "the composite that the file holds";

        PixelPlane expected = paper;
        DataStorage::copy(expected, patch, channels, patch.rect(), IPoint{5, 6});
        QString warning;
        QImage preview;
        const QByteArray placeholder = renamedResource(bytes, 1005, 1057);
        const PixelPlane plane = loadFlat(placeholder, &warning, &preview);
        EXPECT_EQ(difference(plane, expected), "");
        EXPECT_FALSE(preview.isNull());
        EXPECT_EQ(warning, "");
        // Loads run on workers, which have no event loop.
        PixelPlane onWorker;
        std::thread([&] { onWorker = loadFlat(placeholder); }).join();
        EXPECT_EQ(difference(onWorker, expected), "");
    }

    // Without layers to make it, the placeholder is what there is, and the load says so.
    MemoryDevice flat;
    PsdFileStruct(&flat.buffer, 1)
        .WriteFlat(seededPlane(ChannelSet::standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {8, 8}, 7),
                   false, nullptr);
    QString warning;
    loadFlat(renamedResource(flat.buffer.data(), 1005, 1057), &warning);
    EXPECT_NE(warning, "");
    loadFlat(flat.buffer.data(), &warning);
    EXPECT_EQ(warning, "");
}

} // namespace

namespace {

void put16(QByteArray& bytes, quint32 v) {
    bytes.append(char(v >> 8)).append(char(v));
}
void put32(QByteArray& bytes, quint32 v) {
    put16(bytes, v >> 16);
    put16(bytes, v & 0xffff);
}
QByteArray block(const char* key, const QByteArray& data) {
    QByteArray bytes("8BIM");
    bytes.append(key, 4);
    put32(bytes, quint32(data.size()));
    return bytes + data;
}

/// One layer record of an 8-bit RGB file with its raw channels, for the table below.
struct Record {
    IRect rect;
    std::vector<std::pair<qint16, uchar>> channels; ///< Id, and the value of every sample.
    const char* key = "norm";
    uchar flags = 0;
    QByteArray mask = {}, name = "layer", blocks = {};
    IRect maskRect = {};
    bool emptyBlocks = false; ///< Every channel block is its compression word alone.
    quint16 compression = 0;  ///< The word of every block, whose samples are stored raw.
    qsizetype shortBy = 0;    ///< Samples left out at the end of every block.
};

QByteArray layeredFile(const std::vector<Record>& records, int canvas = 8, const QByteArray& resources = {}) {
    QByteArray info, data;
    put16(info, quint16(records.size()));
    for (const Record& record : records) {
        for (const int v : {record.rect.top, record.rect.left, record.rect.bottom, record.rect.right})
            put32(info, quint32(v));
        put16(info, quint16(record.channels.size()));
        for (const auto& [id, value] : record.channels) {
            const IRect area = id == -2 ? record.maskRect : record.rect;
            const qsizetype samples = record.emptyBlocks ? 0 : qsizetype(area.width()) * area.height() - record.shortBy;
            put16(info, quint16(id));
            put32(info, quint32(2 + samples));
            put16(data, record.compression);
            data.append(samples, char(value));
        }
        info += "8BIM";
        info.append(record.key, 4);
        info.append(char(255)).append('\0').append(char(record.flags)).append('\0');
        QByteArray extra;
        put32(extra, quint32(record.mask.size()));
        extra += record.mask;
        put32(extra, 0);
        extra.append(char(record.name.size())).append(record.name);
        extra.append((4 - (record.name.size() + 1) % 4) % 4, '\0');
        extra += record.blocks;
        put32(info, quint32(extra.size()));
        info += extra;
    }
    info += data;
    QByteArray bytes("8BPS");
    put16(bytes, 1);
    bytes.append(6, '\0');
    put16(bytes, 3);
    put32(bytes, quint32(canvas));
    put32(bytes, quint32(canvas));
    put16(bytes, 8);
    put16(bytes, 3);
    put32(bytes, 0);
    put32(bytes, quint32(resources.size())); // empty by default, which is valid
    bytes += resources;
    QByteArray section;
    put32(section, quint32(info.size()));
    section += info;
    put32(section, 0); // global layer mask
    put32(bytes, quint32(section.size()));
    bytes += section;
    put16(bytes, 0);
    bytes.append(3 * canvas * canvas, char(90));
    return bytes;
}

QByteArray maskData(IRect rect, uchar defaultColor, uchar flags) {
    QByteArray mask;
    for (const int v : {rect.top, rect.left, rect.bottom, rect.right})
        put32(mask, quint32(v));
    mask.append(char(defaultColor)).append(char(flags)).append(2, '\0');
    return mask;
}

QByteArray sectionBlock(quint32 type, const char* key = nullptr, bool subType = false) {
    QByteArray data;
    put32(data, type);
    if (key) {
        data += "8BIM";
        data.append(key, 4);
    }
    if (subType)
        put32(data, 0);
    return block("lsct", data);
}

const std::vector<std::pair<qint16, uchar>> rgba = {{-1, 255}, {0, 10}, {1, 20}, {2, 30}};

TEST(PsdLayeredFiles, HandBuiltRecordsGiveTheirLayers) {
    const FileFormatPSD format;
    const auto load = [&](const std::vector<Record>& records, snapshots_t& snapshots) {
        return loadLayered(format, layeredFile(records), snapshots);
    };
    const auto topGroup = [](const snapshots_t& snapshots) -> const LayerGroup* {
        const auto& top = snapshots.list[0].document->Root()->GetChildren();
        return top.size() == 1 ? qobject_cast<const LayerGroup*>(top[0].get()) : nullptr;
    };

    { // A group's record with a longer section block still gives its pass-through; keys, locks and restrictions.
        QByteArray unicode;
        put32(unicode, 3);
        for (const char16_t unit : u"Fa\u305C")
            if (unit)
                put16(unicode, unit);
        put16(unicode, 0);
        QByteArray locks, restricted;
        put32(locks, 0x80000000u);
        put32(restricted, 1);
        snapshots_t snapshots;
        ASSERT_TRUE(load({{{}, rgba, "norm", 0, {}, "</Layer group>", sectionBlock(3)},
                          {{1, 1, 5, 4},
                           rgba,
                           "lbrn",
                           0x02,
                           {},
                           "plain",
                           block("luni", unicode) + block("lspf", locks) + block("brst", restricted)},
                          {{}, rgba, "norm", 0, {}, "Group", sectionBlock(1, "pass", true)}},
                         snapshots))
            << format.LastError().toStdString();
        const LayerGroup* group = topGroup(snapshots);
        ASSERT_TRUE(group) << "one group at the top";
        EXPECT_EQ(group->Name(), "Group");
        EXPECT_EQ(group->Combiner()->Mode(), LayerCombiner::eMode::PassThrough);
        ASSERT_EQ(group->GetChildren().size(), 1u);
        const auto* layer = qobject_cast<const RasterLayer*>(group->GetChildren()[0].get());
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->Name(), QString::fromUtf16(u"Fa\u305C"));
        EXPECT_EQ(layer->Combiner()->Mode(), LayerCombiner::eMode::ColorBurn);
        EXPECT_FALSE(layer->IsVisible());
        EXPECT_EQ(layer->Locks(), LayerLocks(eLayerLocks::All));
        EXPECT_EQ(layer->Offset(), IPoint(1, 1));
        EXPECT_FALSE(layer->BlendChannels().hasChannel(Channel::Green));
        EXPECT_EQ(flat<uchar>(*layer->Plane(), Channel::Blue), std::vector<uchar>(12, 30));
    }
    { // A section kind the format does not name closes its group as a folder does, and gives it its settings.
        snapshots_t snapshots;
        ASSERT_TRUE(load({{{}, rgba, "norm", 0, {}, "</Layer group>", sectionBlock(3)},
                          {{1, 1, 5, 4}, rgba, "norm", 0, {}, "inside", {}},
                          {{}, rgba, "scrn", 0, {}, "Seven", sectionBlock(7)}},
                         snapshots))
            << format.LastError().toStdString();
        const LayerGroup* group = topGroup(snapshots);
        ASSERT_TRUE(group) << "one group at the top";
        EXPECT_EQ(group->Name(), "Seven");
        EXPECT_EQ(group->Combiner()->Mode(), LayerCombiner::eMode::Screen);
        EXPECT_EQ(group->GetChildren().size(), 1u);
    }
    { // A block of an unknown kind is raw; a short raw one fills each row's rest from the row above, and never
      // reads the next block.
        const struct {
            quint16 compression;
            qsizetype shortBy;
            std::size_t filled; ///< of the 8 samples; the rest stay 0
        } cases[] = {{4, 0, 8}, {0, 1, 8}, {9, 5, 4}};
        for (const auto& [compression, shortBy, filled] : cases) {
            SCOPED_TRACE(compression);
            snapshots_t snapshots;
            Record record{{0, 0, 2, 4}, {{-1, 255}, {0, 10}, {1, 20}, {2, 30}}, "norm", 0, {}, "short"};
            record.compression = compression;
            record.shortBy = shortBy;
            ASSERT_TRUE(load({record}, snapshots)) << format.LastError().toStdString();
            const auto* layer =
                qobject_cast<const RasterLayer*>(snapshots.list[0].document->Root()->GetChildren()[0].get());
            ASSERT_TRUE(layer && layer->Plane());
            std::vector<uchar> red(8, 0), blue(8, 0);
            std::fill_n(red.begin(), filled, uchar(10));
            std::fill_n(blue.begin(), filled, uchar(30));
            EXPECT_EQ(flat<uchar>(*layer->Plane(), Channel::Red), red);
            EXPECT_EQ(flat<uchar>(*layer->Plane(), Channel::Blue), blue);
        }
    }
    { // In a file of 1-bit pictures the layers' samples are bytes still, in a bitmap as in a gray picture.
        for (const quint16 mode : {0, 1}) {
            SCOPED_TRACE(mode);
            QByteArray bytes = layeredFile({{{0, 0, 8, 2}, {{0, 0x40}}, "norm", 0, {}, "bits"}});
            bytes[13] = 1; // channels
            bytes[23] = 1; // depth
            bytes[25] = char(mode);
            snapshots_t snapshots;
            ASSERT_TRUE(loadLayered(format, bytes, snapshots)) << format.LastError().toStdString();
            const auto* layer =
                qobject_cast<const RasterLayer*>(snapshots.list[0].document->Root()->GetChildren()[0].get());
            ASSERT_TRUE(layer && layer->Plane());
            EXPECT_EQ(flat<uchar>(*layer->Plane(), Channel::Gray), std::vector<uchar>(16, 0x40));
        }
    }
    { // A mask that starts left of and above the canvas covers both; a disabled one is not blended.
        snapshots_t snapshots;
        const IRect maskRect(-3, -2, 5, 4);
        Record record{
            {0, 0, 8, 8}, {{-1, 255}, {0, 1}, {1, 2}, {2, 3}, {-2, 77}}, "norm", 0, maskData(maskRect, 255, 0x02),
            "masked"};
        record.maskRect = maskRect;
        ASSERT_TRUE(load({record}, snapshots)) << format.LastError().toStdString();
        const auto* layer =
            qobject_cast<const RasterLayer*>(snapshots.list[0].document->Root()->GetChildren()[0].get());
        ASSERT_TRUE(layer && layer->Mask());
        EXPECT_EQ(layer->MaskOffset(), IPoint(-3, -2));
        EXPECT_EQ(layer->Mask()->size(), ISize(11, 10));
        const std::vector<uchar> mask = flat<uchar>(*layer->Mask());
        EXPECT_EQ(mask[0], 77);                         // canvas (-3, -2): stored
        EXPECT_EQ(mask[std::size_t(9 * 11 + 10)], 255); // canvas (7, 7): the default colour
        EXPECT_EQ(mask[std::size_t(5 * 11 + 7)], 77);   // canvas (4, 3): stored, on the canvas
        EXPECT_FALSE(layer->BlendChannels().hasChannel(Channel::Mask));
    }
    { // Type-tool data of any shape leaves the layer its pixels and the load goes on, with text import or without.
        QByteArray text;
        put16(text, 1);
        text.append(48, '\x01');
        text += "XXXXjunk";
        for (const auto capabilities : {LoadCapabilities(), LoadCapabilities(eLoadCapability::TextLayers)}) {
            FileFormatPSD reader;
            reader.SetLoadingCapabilities(capabilities);
            snapshots_t snapshots;
            ASSERT_TRUE(loadLayered(reader,
                                    layeredFile({{{0, 0, 2, 2}, rgba, "norm", 0, {}, "words", block("TySh", text)},
                                                 {{2, 2, 4, 4}, rgba, "norm", 0, {}, "after"}}),
                                    snapshots))
                << reader.LastError().toStdString();
            const DocumentData& document = *snapshots.list[0].document;
            const auto* words = qobject_cast<const RasterLayer*>(named(document, "words"));
            ASSERT_TRUE(words && words->Plane());
            EXPECT_EQ(flat<uchar>(*words->Plane(), Channel::Red), std::vector<uchar>(4, 10));
            EXPECT_TRUE(named(document, "after"));
        }
    }
    { // A record with text and the invert key is offered as text first, and is the invert only without text import.
        TextLayer words;
        TextLayer::DataHolderPtr holder(new TextLayer::sDataHolder);
        QTextCursor(holder.exclusiveData()->document.get()).insertText(QStringLiteral("Hi"));
        words.SetDataHolder(holder);
        const QByteArray blocks = block("nvrt", {}) + block("TySh", TypeToolFromTextLayer(words, 72));
        for (const bool text : {true, false}) {
            SCOPED_TRACE(text);
            FileFormatPSD reader;
            reader.SetLoadingCapabilities(text ? LoadCapabilities(eLoadCapability::TextLayers) : LoadCapabilities());
            snapshots_t snapshots;
            ASSERT_TRUE(
                loadLayered(reader, layeredFile({{{0, 0, 2, 2}, rgba, "norm", 0, {}, "both", blocks}}), snapshots))
                << reader.LastError().toStdString();
            const Layer* layer = named(*snapshots.list[0].document, "both");
            ASSERT_TRUE(layer);
            if (text)
                EXPECT_TRUE(qobject_cast<const TextLayer*>(layer));
            else
                EXPECT_TRUE(qobject_cast<const AdjustLayer*>(layer));
        }
    }
    { // Records that claim the greatest bounds with blocks that hold nothing allocate nothing for them.
        Record huge{{0, 0, 30000, 30000}, rgba};
        huge.emptyBlocks = true;
        snapshots_t snapshots;
        ASSERT_TRUE(load(std::vector<Record>(400, huge), snapshots)) << format.LastError().toStdString();
        const auto& children = snapshots.list[0].document->Root()->GetChildren();
        ASSERT_EQ(children.size(), 400u);
        EXPECT_FALSE(qobject_cast<const RasterLayer*>(children[0].get())->Plane());
    }
    { // A layer without pixels, such as one of an adjustment the format leaves out, shows an empty canvas.
        snapshots_t snapshots;
        ASSERT_TRUE(load({{{}, rgba, "norm", 0, {}, "levels", block("levl", QByteArray(4, '\0'))}}, snapshots))
            << format.LastError().toStdString();
        const auto* layer = qobject_cast<const RasterLayer*>(named(*snapshots.list[0].document, "levels"));
        ASSERT_TRUE(layer);
        EXPECT_FALSE(layer->Plane());
        QImage thumbnail;
        ASSERT_TRUE(layer->GetThumbnail(thumbnail, false, 256));
        EXPECT_EQ(thumbnail.width(), thumbnail.height()) << "the square canvas";
        EXPECT_EQ(qAlpha(thumbnail.pixel(thumbnail.rect().center())), 0);
    }
    { // A record without transparency is the locked background, whatever its stored name.
        snapshots_t snapshots;
        ASSERT_TRUE(load({{{0, 0, 8, 8}, {{0, 1}, {1, 2}, {2, 3}}, "norm", 0, {}, "paper"}}, snapshots));
        const Layer& layer = *snapshots.list[0].document->Root()->GetChildren()[0];
        EXPECT_EQ(layer.Name(), "Background");
        EXPECT_EQ(layer.Locks(), eLayerLocks::Position | eLayerLocks::Alpha);
    }
    { // A group's closing record outside any group, and groups nested beyond reason, are damage.
        snapshots_t snapshots;
        EXPECT_FALSE(load({{{}, rgba, "norm", 0, {}, "Group", sectionBlock(1)}}, snapshots));
        EXPECT_EQ(format.LastError().toStdString(), "Damaged file!");
        std::vector<Record> deep(100, Record{{}, rgba, "norm", 0, {}, "</Layer group>", sectionBlock(3)});
        EXPECT_FALSE(load(deep, snapshots));
        EXPECT_EQ(format.LastError().toStdString(), "Damaged file!");
        EXPECT_TRUE(snapshots.list.empty());
    }
}

TEST(PsdLayeredFiles, TheLayerCountReadsByItsMagnitudeAndTheLowestCountReadsNone) {
    // One sound record behind each count; the lowest count's magnitude does not fit in 16 bits.
    const struct {
        qint16 count;
        const char* layer; ///< of the document: the record's, or the composite's background without one
    } cases[] = {{1, "layer"}, {-1, "layer"}, {0, "Background"}, {-32768, "Background"}};
    const FileFormatPSD format;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        QByteArray bytes = layeredFile({{{0, 0, 2, 2}, rgba}});
        const qsizetype count = 26 + 4 + 4 + 4 + 4; // after the header, the colour and resource sections, the lengths
        qToBigEndian(quint16(c.count), bytes.data() + count);
        snapshots_t snapshots;
        ASSERT_TRUE(loadLayered(format, bytes, snapshots)) << format.LastError().toStdString();
        const auto& layers = snapshots.list[0].document->Root()->GetChildren();
        ASSERT_EQ(layers.size(), 1u);
        EXPECT_EQ(layers[0]->Name(), c.layer);
        EXPECT_EQ(flat<uchar>(loadFlat(bytes), Channel::Red), std::vector<uchar>(64, 90));
    }
}

// Fill and adjustment layers are not drawn by the document model: a picture made from the layers in place of a
// placeholder warns that part of it may be missing where it leaves such layers out, or where nothing shows in it.
TEST(PsdLayeredFiles, APictureMadeFromLayersThatItLeavesOutWarns) {
    QByteArray placeholder("8BIM");
    put16(placeholder, 1057);
    put16(placeholder, 0);
    put32(placeholder, 5);
    put32(placeholder, 1);
    placeholder.append(2, '\0'); // no real composite, and the padding
    const Record paper{{0, 0, 8, 8}, rgba, "norm", 0, {}, "paper"};
    const Record fill{{}, rgba, "norm", 0, {}, "fill", block("SoCo", QByteArray(16, '\0'))};
    const Record gradient{{}, rgba, "norm", 0, {}, "gradient", block("GdFl", QByteArray(16, '\0'))};
    const Record clear{{0, 0, 8, 8}, {{-1, 0}, {0, 10}, {1, 20}, {2, 30}}, "norm", 0, {}, "clear"};
    Record hiddenFill = fill;
    hiddenFill.flags = 0x02;
    const std::string missing =
        "The file stores no picture of its layers combined, and part of the picture made from its "
        "layers may be missing.";
    struct Case {
        const char* name;
        std::vector<Record> records;
        bool warns;
    };
    const Case cases[] = {
        {"pixels only", {paper}, false},
        {"fill layers only", {fill, gradient}, true},
        {"pixels under a fill layer", {paper, fill}, true},
        {"pixels under a hidden fill layer", {paper, hiddenFill}, false},
        {"pixels that show nothing", {clear}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString warning;
        loadFlat(layeredFile(c.records, 8, placeholder), &warning);
        EXPECT_EQ(warning.toStdString(), c.warns ? missing : "");
    }
}

TEST(PsdLayeredFiles, TheThumbnailResourceBecomesTheDocumentsThumbnailWhenLargeEnough) {
    const FileFormatPSD format;
    const std::vector<Record> records = {{.rect = {0, 0, 8, 8}, .channels = rgba}};
    for (const auto& [size, kept] : {std::pair{ISize(300, 200), true}, {ISize(160, 120), false}}) {
        snapshots_t snapshots;
        ASSERT_TRUE(loadLayered(format, layeredFile(records, 8, thumbnailResource(size, qRgb(0, 0, 255))), snapshots))
            << format.LastError().toStdString();
        const DocumentData& document = *snapshots.list.at(0).document;
        EXPECT_EQ(document.Root()->GetChildren().size(), 1u);
        QImage thumbnail;
        EXPECT_EQ(document.GetThumbnail(eThumbnailType::Content, 0, thumbnail, 256), kept) << size.width;
        if (kept) {
            EXPECT_EQ(thumbnail.width(), 256);
            const QRgb centre = thumbnail.pixel(128, thumbnail.height() / 2);
            EXPECT_TRUE(qBlue(centre) > 200 && qRed(centre) < 60) << std::hex << centre;
        }
    }
}

TEST(PsdLayeredFiles, LongNamesAreCutInTheRecordAndKeptWhole) {
    Sample sample(ChannelType::UInt8);
    const QString name = QString(300, QChar(0x305C));
    {
        auto* layer = new RasterLayer;
        layer->SetName(name);
        layer->SetPlane(PlanePtr(new PixelPlane(
            seededPlane(ChannelSet::standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {4, 4}, 8))));
        layer->SetBlendChannels(ChannelSet::standardChannels(ColorSpace::RGB, true));
        sample.add(layer, 0);
        sample.snapshots.list[0].document = sample.document;
    }
    const FileFormatPSD format;
    const QByteArray bytes = saveLayered(format, sample.snapshots, sample.composite);
    snapshots_t loaded;
    ASSERT_TRUE(loadLayered(format, bytes, loaded)) << format.LastError().toStdString();
    EXPECT_TRUE(named(*loaded.list[0].document, name));
}

} // namespace

namespace {

/// The verdict of the independent checker.
QString checked(const QByteArray& bytes) {
    QTemporaryDir folder;
    QFile file(folder.filePath("checked.psd"));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    QProcess checker;
    checker.start("python3", {sourcePath("tests/fileformat/psd/check_psd.py"), file.fileName()});
    checker.waitForFinished(60000);
    const QString output = QString::fromUtf8(checker.readAllStandardOutput()).trimmed();
    return checker.exitCode() == 0 ? output : "fault " + output;
}

TEST(PsdLayeredFiles, WrittenFilesPassTheIndependentChecker) {
    for (const ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float}) {
        const Sample sample(type);
        const FileFormatPSD psd;
        const FileFormatPSB psb;
        const int depth = type == ChannelType::UInt8 ? 8 : type == ChannelType::UInt16 ? 16 : 32;
        const QString summary = QStringLiteral("layers 7 composite 40x30x4 depth %1").arg(depth);
        for (const FileFormatPSD* format : {&psd, static_cast<const FileFormatPSD*>(&psb)}) {
            const QByteArray bytes = saveLayered(*format, sample.snapshots, sample.composite);
            EXPECT_TRUE(checked(bytes).startsWith(summary)) << checked(bytes).toStdString();
        }
    }
    // The checker finds a length that runs past its part.
    const Sample sample(ChannelType::UInt8);
    QByteArray bytes = saveLayered(FileFormatPSD(), sample.snapshots, sample.composite);
    const qsizetype resources = 26 + 4 + qFromBigEndian<quint32>(bytes.constData() + 26);
    const qsizetype section = resources + 4 + qFromBigEndian<quint32>(bytes.constData() + resources);
    bytes[section + 4 + 4 + 2 + 16 + 2 + 2] = char(0x7f); // the first channel length of the first record
    EXPECT_TRUE(checked(bytes).startsWith("fault")) << checked(bytes).toStdString();
}

} // namespace

namespace {

/// A document of two layers of the space, the lower without Alpha and the upper without a plane, and a third layer
/// of seeded pixels at an offset.
struct Plain {
    Plain(ColorSpace space, ChannelType type) {
        const ChannelSet channels = ChannelSet::standardChannels(space, true);
        DocumentData* data = document.rw();
        data->SetChannelSet(channels);
        data->SetChannelType(type);
        data->SetSize({16, 12});
        const auto add = [&](RasterLayer* layer, const char* name) {
            layer->SetName(name);
            layer->SetBlendChannels(channels);
            Layer::ptr_t handle(layer);
            return data->internalAddLayer(handle, 0, 0, InsertBefore);
        };
        auto* opaque = new RasterLayer;
        opaque->SetPlane(
            PlanePtr(new PixelPlane(seededPlane(ChannelSet::standardChannels(space, false), type, {16, 12}, 5))));
        opaque->SetMask(ChannelPtr(new DataChannel({16, 12}, ChannelType::UInt8))); // hides it wholly
        add(opaque, "No alpha");
        add(new RasterLayer, "No plane");
        auto* seeded = new RasterLayer;
        seeded->SetPlane(PlanePtr(new PixelPlane(seededPlane(channels, type, {7, 5}, 6))));
        seeded->SetOffset({4, 3});
        seededId = add(seeded, "Seeded");
        snapshots.list.push_back({document, QString()});
        composite = seededPlane(channels, type, {16, 12}, 7);
    }
    DocumentData::ptr_t document{new DocumentData};
    snapshots_t snapshots;
    PixelPlane composite;
    unsigned seededId = 0;
};

TEST(PsdLayeredFiles, EveryColourModeKeepsItsLayersAndLayersWithoutPlaneOrAlphaStaySound) {
    for (const ColorSpace space : {ColorSpace::Gray, ColorSpace::CMYK, ColorSpace::Lab})
        for (const ChannelType type : {ChannelType::UInt8, ChannelType::UInt16}) {
            SCOPED_TRACE(std::to_string(int(space)) + " " + std::to_string(int(type)));
            const Plain sample(space, type);
            const FileFormatPSD format;
            const QByteArray bytes = saveLayered(format, sample.snapshots, sample.composite);
            EXPECT_FALSE(checked(bytes).startsWith("fault")) << checked(bytes).toStdString();
            snapshots_t loaded;
            ASSERT_TRUE(loadLayered(format, bytes, loaded)) << format.LastError().toStdString();
            const DocumentData& document = *loaded.list[0].document;
            ASSERT_EQ(document.Root()->GetChildren().size(), 3u);
            const auto* seeded = qobject_cast<const RasterLayer*>(named(document, "Seeded"));
            ASSERT_TRUE(seeded);
            EXPECT_EQ(seeded->Offset(), IPoint(4, 3));
            EXPECT_EQ(difference(*seeded->Plane(), *sample.document->Get<RasterLayer>(sample.seededId)->Plane()), "");
            // The layer without Alpha comes back opaque, the one without a plane without pixels.
            const auto* opaque = qobject_cast<const RasterLayer*>(named(document, "No alpha"));
            ASSERT_TRUE(opaque && opaque->Plane());
            EXPECT_EQ(flat<uchar>(PixelPlane(*opaque->Plane()->channelReadOnly(Channel::Alpha), Channel::Alpha),
                                  Channel::Alpha)
                          .front(),
                      255);
            ASSERT_TRUE(opaque->Mask());
            EXPECT_EQ(flat<uchar>(*opaque->Mask()), std::vector<uchar>(opaque->Mask()->size().area(), 0));
            const auto* empty = qobject_cast<const RasterLayer*>(named(document, "No plane"));
            ASSERT_TRUE(empty);
            EXPECT_FALSE(empty->Plane());
        }
}

TEST(PsdLayeredFiles, LayersOfAnotherDepthThanTheCompositeFailWithAMessage) {
    const Plain sample(ColorSpace::RGB, ChannelType::UInt8);
    const FileFormatPSD format;
    const PixelPlane composite =
        seededPlane(ChannelSet::standardChannels(ColorSpace::RGB, true), ChannelType::UInt16, {16, 12}, 2);
    SaveOptionsPtr options = format.MakeSaveOptions(sample.snapshots, composite, true);
    format.FinalizeSaveOptions(options, sample.snapshots, composite);
    options->SetUsedLayers(true);
    MemoryDevice file;
    options->device = &file.buffer;
    EXPECT_FALSE(format.Save(options, nullptr));
    EXPECT_EQ(format.LastError().toStdString(), "Unsupported bit depth!");
}

} // namespace

namespace {

TEST(PsdLayeredFiles, InvertLayersComeBackWithTheirBlendingAndOtherAdjustmentsAreLeftOut) {
    Plain sample(ColorSpace::RGB, ChannelType::UInt8);
    DocumentData* data = sample.document.rw();
    auto* folder = new LayerGroup;
    folder->SetName("Folder");
    folder->SetOffset({5, 6});
    folder->SetBlendChannels(data->ChannelSet());
    Layer::ptr_t folderHandle(folder);
    const unsigned folderId = data->internalAddLayer(folderHandle, 0, 0, InsertBefore);
    for (const bool invert : {true, false}) {
        auto* layer = new AdjustLayer;
        layer->SetName(invert ? "Invert" : "Threshold");
        layer->SetAdjustment(invert ? shared_ptr<Adjustment>(new Adjustment_Invert)
                                    : shared_ptr<Adjustment>(new Adjustment_Threshold));
        auto* screen = new LayerCombiner;
        screen->SetMode(LayerCombiner::eMode::Screen);
        screen->SetOpacityCoeff(0.6f);
        layer->SetCombiner(shared_ptr<LayerCombiner>(screen));
        layer->SetBlendChannels(data->ChannelSet());
        layer->SetOffset({10, 20});
        Layer::ptr_t handle(layer);
        data->internalAddLayer(handle, folderId, 0, InsertBefore);
    }
    sample.snapshots.list[0].document = sample.document;
    const FileFormatPSD format;
    const QByteArray bytes = saveLayered(format, sample.snapshots, sample.composite);

    // Records without pixels have empty rectangles at their layers' offsets.
    MemoryDevice stored(bytes);
    PsdFileStruct file(&stored.buffer, 1);
    file.ReadFlat();
    file.ReadLayerAndMaskInfo(file.layerMaskPosition, nullptr);
    std::map<QString, IRect> rects;
    for (const PSDLayerStruct& record : file.layers)
        rects[record.name] = record.rect;
    EXPECT_EQ(rects["Folder"], IRect(5, 6, 5, 6));
    EXPECT_EQ(rects["Invert"], IRect(10, 20, 10, 20));
    EXPECT_EQ(rects["</Layer group>"], IRect());

    snapshots_t loaded;
    ASSERT_TRUE(loadLayered(format, bytes, loaded)) << format.LastError().toStdString();
    const DocumentData& document = *loaded.list[0].document;
    const auto* group = qobject_cast<const LayerGroup*>(named(document, "Folder"));
    ASSERT_TRUE(group);
    EXPECT_FALSE(named(document, "Threshold", group));
    const auto* invert = qobject_cast<const AdjustLayer*>(named(document, "Invert", group));
    ASSERT_TRUE(invert);
    EXPECT_EQ(invert->Offset(), IPoint(10, 20));
    ASSERT_TRUE(invert->GetAdjustment());
    EXPECT_EQ(invert->GetAdjustment()->Type(), Adjustment::eType::Invert);
    ASSERT_TRUE(invert->Combiner());
    EXPECT_EQ(invert->Combiner()->Mode(), LayerCombiner::eMode::Screen);
    EXPECT_FLOAT_EQ(invert->Combiner()->OpacityCoeff(), 153 / 255.0f);
    EXPECT_EQ(invert->Locks(), LayerLocks());
}

} // namespace

// A loaded layer's state word is its record's: nothing of a new layer's own marks is left in it, while the marks that
// its content sets still have its bounds found. The native format stores the word, and gives it back.
TEST(PsdLayeredFiles, ALoadedLayerTakesItsRecordsStateWord) {
    Sample sample(ChannelType::UInt8);
    auto* text = new TextLayer;
    TextLayer::DataHolderPtr holder(new TextLayer::sDataHolder);
    holder.exclusiveData()->SetDPI({72, 72});
    QTextCursor(holder.exclusiveData()->document.get()).insertText(QStringLiteral("Hi"));
    PixelPlane rendered(sample.document->ChannelSet(), ChannelType::UInt8, {12, 8});
    makeOpaque(rendered);
    holder.exclusiveData()->plane = rendered;
    text->SetName("Words");
    text->SetDataHolder(holder);
    text->SetOffset({6, 7});
    text->SetBlendChannels(sample.document->ChannelSet());
    text->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    sample.add(text, 0);
    sample.snapshots.list[0].document = sample.document;
    FileFormatPSD psd;
    psd.SetLoadingCapabilities(eLoadCapability::TextLayers);
    snapshots_t loaded;
    ASSERT_TRUE(loadLayered(psd, saveLayered(psd, sample.snapshots, sample.composite), loaded));

    using enum eLayerState;
    const struct {
        const char* name;
        IRect bounds, maskBounds;
        LayerStates state;
    } expected[] = {{"Words", {}, {}, Visible},
                    {"Outer", {}, {}, Visible},
                    {"Inside", {}, {}, Visible},
                    {"Hidden", {0, 0, 10, 9}, {}, {}},
                    {"Masked", {0, 0, 20, 12}, {0, 7, 12, 15}, Visible | MaskLinked},
                    {"Background", {0, 0, 40, 30}, {}, Visible}};
    // A text layer is drawn anew from its text, and comes with its content's marks: its bounds are its drawing's.
    constexpr LayerStates userBits = Visible | MaskLinked | EffectsDisabled;
    const auto check = [&](const DocumentData& document, LayerStates compared) {
        std::map<QString, const Layer*> layers;
        const std::function<void(const LayerGroup&)> walk = [&](const LayerGroup& group) {
            for (const Layer::ptr_t& layer : group.GetChildren()) {
                layers[layer->Name()] = layer.get();
                if (const auto* inner = qobject_cast<const LayerGroup*>(layer.get()))
                    walk(*inner);
            }
        };
        walk(*document.Root());
        for (const auto& [name, bounds, maskBounds, state] : expected) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(layers.count(name));
            const Layer& layer = *layers[name];
            const bool text = qobject_cast<const TextLayer*>(&layer);
            if (text)
                EXPECT_FALSE(layer.OpacityBounds().isEmpty());
            else
                EXPECT_EQ(layer.OpacityBounds(), bounds);
            EXPECT_EQ(layer.MaskOpacityBounds(), maskBounds);
            EXPECT_EQ((layer.State() & (text ? userBits : compared)).toInt(), state.toInt());
        }
    };
    check(*loaded.list[0].document, ~LayerStates());

    FileFormatManager native{true, false, false, false, false};
    MemoryDevice file;
    const SaveOptionsPtr options = native.GetSaveOptions(&file.buffer, "nirax", loaded, sample.composite);
    ASSERT_TRUE(options && native.Save(options)) << native.LastError().toStdString();
    snapshots_t reloaded;
    MemoryDevice stored(file.buffer.data());
    ASSERT_TRUE(native.LoadData(&stored.buffer, "nirax", reloaded, nullptr)) << native.LastError().toStdString();
    // Loading sets the bounds marks anew; what the user set comes back.
    check(*reloaded.list.back().document, userBits);
}
