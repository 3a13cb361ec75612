// The scene graph: an incremental composite after random edits equals a fresh build, and its work job survives being
// filled, disabled, refilled and stopped.

#include "document/SceneGraph.h"
#include "Fixtures.h"
#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"
#include "document/AdjustLayer.h"
#include "document/ArtisticLayer.h"
#include "document/LayerEffects.h"
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "support/Planes.h"
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <mutex>
#include <random>
#include <utility>

namespace Nirax::Document {

/// Inverts the colours beneath it, for the adjustment nodes.
class TestInvert : public Adjustment {
    Q_OBJECT

public:
    TestInvert() = default;
    TestInvert(const TestInvert& other) : Adjustment(other) {}
    TestInvert* Clone() const override { return new TestInvert(*this); }
    eType Type() const override { return eType::Invert; }
    void Apply(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
               const DataStorage::ChannelsDirty& dirty, int, DataStorage::ProgressData*, BufferMgr&) const override {
        using namespace DataStorage;
        for (Channel channel : dirty.channels()) {
            if (!isColorChannel(channel) || !destination.hasChannel(channel))
                continue;
            const DataChannel* in = source.channelReadOnly(channel);
            DataChannel* out = destination.channelReadWrite(channel);
            const KernelPtr kernel = GetDataProcessing_invert(out->type(), in->type());
            DataProcessing(*kernel, {out, dirty[channel]}, {in}, nullptr);
        }
    }
};

/// The same in float samples, through the adjustment node's working copy.
class TestInvertInFloat : public TestInvert {
    Q_OBJECT

public:
    TestInvertInFloat() = default;
    TestInvertInFloat(const TestInvertInFloat& other) : TestInvert(other) {}
    TestInvertInFloat* Clone() const override { return new TestInvertInFloat(*this); }
    void MakeOriginDataFormat(DataStorage::ChannelSet&, DataStorage::ChannelType& type,
                              DataStorage::ProfilePtr&) const override {
        type = DataStorage::ChannelType::Float;
    }
};

namespace {

using namespace DataStorage;
using Detail::cSceneGraph;
using eMode = LayerCombiner::eMode;

using Fixture::rgba;
constexpr ISize canvasSize{300, 220};

shared_ptr<LayerCombiner> combinerOf(eMode mode, float opacity) {
    auto* combiner = new LayerCombiner;
    combiner->SetMode(mode);
    combiner->SetOpacityCoeff(opacity);
    return shared_ptr<LayerCombiner>(combiner);
}

/// Builds and edits a random document through its copy-on-write handles.
class RandomDocument {
public:
    RandomDocument(ChannelType type, unsigned seed) : m_type(type), m_random(seed), m_effectRandom(seed + 1000) {
        DocumentData* data = document.rw();
        data->SetSize(canvasSize);
        data->SetChannelSet(rgba);
        data->SetChannelType(type);
        add(raster(), 0);
        add(raster(), 0);
        const unsigned isolated = add(group(eMode::Normal), 0);
        add(raster(), isolated);
        add(raster(), isolated);
        const unsigned passThrough = add(group(eMode::PassThrough), 0);
        add(raster(), passThrough);
        add(adjustment(), passThrough);
        add(artistic(), 0);
        add(adjustment(), 0);
        add(raster(), 0);
    }

    void edit() {
        const unsigned id = m_ids[pick(m_ids.size())];
        Layer* layer = writable(id);
        const std::size_t kind = pick(10);
        lastEdit = "kind " + std::to_string(kind) + " of layer " + std::to_string(id);
        switch (kind) {
        case 0: paint(*layer); break;
        case 1: layer->SetOffset({int(pick(160)) - 60, int(pick(120)) - 40}); break;
        case 2: layer->SetCommonVisible(!layer->State().testFlag(eLayerState::Visible)); break;
        case 3: layer->SetCombiner(combinerOf(randomMode(layer), float(pick(5)) / 4)); break;
        case 4: layer->SetCombinerFilter(randomFilter()); break;
        case 5: layer->SetMask(pick(3) ? randomMask() : ChannelPtr()); break;
        case 6: layer->SetMaskOffset({int(pick(100)) - 50, int(pick(100)) - 50}); break;
        case 7: {
            ChannelSet channels = layer->BlendChannels();
            channels.hasChannel(Channel::Mask) ? channels.remove(Channel::Mask) : channels.add(Channel::Mask);
            layer->SetBlendChannels(channels);
            break;
        }
        case 8: moveUp(id); break;
        default: layer->SetBlendChannels(pick(2) ? rgba : ChannelSet{Channel::Red, Channel::Alpha}); break;
        }
        // Effects come from a generator of their own, so that the edits above stay those of the seed. Their blurs
        // round differently over a part than over the whole in 16-bit and float samples, so only 8-bit documents,
        // whose composites must be equal to the last unit, take them.
        if (m_type == ChannelType::UInt8 && m_effectRandom() % 4 == 0) {
            setEffects(*writable(id));
            lastEdit += " with new effects";
        }
    }

    DocumentData::ptr_t document{new DocumentData};
    std::string lastEdit;

    /// None, or one to three effects of random types and sizes, one of them perhaps disabled.
    void setEffects(Layer& layer) {
        if (layer.LayerType() == eLayerType::Adjust)
            return;
        const auto pick = [this](std::size_t count) { return std::size_t(m_effectRandom() % count); };
        Layer::Effects effects;
        std::vector<bool> used(10);
        for (std::size_t n = pick(4); n > 0; --n) {
            const int type = int(pick(10));
            if (used[std::size_t(type)])
                continue;
            used[std::size_t(type)] = true;
            shared_ptr<LayerEffect> effect = CreateLayerEffect(type);
            LayerEffect* e = effect.rw();
            e->RescaleParameters(float(pick(3)) * 0.5f + 0.25f);
            e->SetDisabled(pick(5) == 0);
            effects.push_back(effect);
        }
        layer.rwEffects() = effects;
    }

    std::string describe() const {
        std::string text;
        for (unsigned id : m_ids) {
            const Layer* l = document->GetLayer(id).get();
            if (!l)
                continue;
            const LayerCombinerFilter* f = l->CombinerFilter().get();
            text += std::to_string(id) + ": type " + std::to_string(int(l->LayerType())) + " parent "
                    + std::to_string(document->GetParentGroup(id)->Id()) + " offset " + std::to_string(l->Offset().x)
                    + "," + std::to_string(l->Offset().y) + " mode "
                    + std::to_string(l->Combiner() ? int(l->Combiner()->Mode()) : -1) + " vis "
                    + std::to_string(l->State().testFlag(eLayerState::Visible)) + " mask "
                    + std::to_string(bool(l->Mask())) + " inuse "
                    + std::to_string(l->BlendChannels().hasChannel(Channel::Mask)) + " blendif "
                    + std::to_string(f && !f->isNeutral()) + " bounds " + std::to_string(l->OpacityBounds().left) + ","
                    + std::to_string(l->OpacityBounds().top) + "," + std::to_string(l->OpacityBounds().right) + ","
                    + std::to_string(l->OpacityBounds().bottom) + " effects";
            for (const shared_ptr<LayerEffect>& effect : l->GetEffects())
                text += " " + std::to_string(int(effect->GetLayerEffectType())) + (effect->IsDisabled() ? "-" : "");
            text += "\n";
        }
        return text;
    }

private:
    std::size_t pick(std::size_t count) { return std::size_t(m_random() % count); }

    unsigned add(Layer::ptr_t layer, unsigned parent) {
        layer.rw()->SetId(m_next++);
        const unsigned id = document.rw()->internalAddLayer(layer, parent, 0, InsertBefore);
        m_ids.push_back(id);
        return id;
    }

    Layer::ptr_t raster() {
        auto* layer = new RasterLayer;
        const ISize size{int(pick(200)) + 40, int(pick(150)) + 40};
        PixelPlane plane = Test::seededPlane(rgba, m_type, size, unsigned(m_random()), Test::Texture::Patchy);
        layer->SetPlane(PlanePtr(new PixelPlane(plane)));
        layer->SetOffset({int(pick(200)) - 50, int(pick(150)) - 40});
        layer->SetBlendChannels(rgba);
        layer->SetCombiner(combinerOf(eMode::Normal, 1));
        return Layer::ptr_t(layer);
    }

    Layer::ptr_t group(eMode mode) {
        auto* layer = new LayerGroup;
        layer->SetBlendChannels(rgba);
        layer->SetCombiner(combinerOf(mode, 1));
        return Layer::ptr_t(layer);
    }

    Layer::ptr_t adjustment() {
        auto* layer = new AdjustLayer;
        layer->SetBlendChannels(rgba);
        layer->SetCombiner(combinerOf(eMode::Normal, 0.75f));
        layer->SetAdjustment(shared_ptr<Adjustment>(new TestInvert));
        return Layer::ptr_t(layer);
    }

    Layer::ptr_t artistic() {
        auto* layer = new ArtisticLayer;
        auto* holder = new ArtisticLayer::sDataHolder;
        holder->raster = Test::seededPlane(rgba, ChannelType::UInt8, {120, 90}, unsigned(m_random()));
        layer->SetDataHolder(ArtisticLayer::DataHolderPtr(holder));
        layer->SetOffset({40, 30});
        layer->SetBlendChannels(rgba);
        layer->SetCombiner(combinerOf(eMode::Screen, 1));
        return Layer::ptr_t(layer);
    }

    Layer* writable(unsigned id) { return document.rw()->rwRoot().rw()->rwGetChild(id).rw(); }

    void paint(Layer& layer) {
        PixelPlane* plane = nullptr;
        if (auto* raster = qobject_cast<RasterLayer*>(&layer); raster && raster->Plane())
            plane = raster->rwPlane().exclusiveData();
        else if (auto* art = qobject_cast<ArtisticLayer*>(&layer); art && art->DataHolder())
            plane = &art->rwDataHolder().exclusiveData()->raster;
        if (!plane)
            return;
        const IRect rect(int(pick(plane->width())), int(pick(plane->height())), plane->width(), plane->height());
        for (Channel channel : plane->channelSet()) {
            const double value = double(pick(256)) / 255;
            SampleValue sample;
            convertMemory(&sample, &value, plane->channelType(channel), ChannelType::Double, 1);
            plane->channelReadWrite(channel)->fillRect(
                rect & IRect(0, 0, 64 + int(pick(80)), 50 + int(pick(80))).translated(rect.topLeft()), &sample);
        }
    }

    eMode randomMode(const Layer* layer) {
        static constexpr eMode modes[] = {eMode::Normal,    eMode::Multiply,  eMode::Screen,     eMode::Overlay,
                                          eMode::Darken,    eMode::Lighten,   eMode::Difference, eMode::Exclusion,
                                          eMode::ColorBurn, eMode::SoftLight, eMode::Subtract,   eMode::LinearDodge};
        if (layer->LayerType() == eLayerType::Group && pick(2))
            return eMode::PassThrough;
        return modes[pick(std::size(modes))];
    }

    LayerCombinerFilterPtr randomFilter() {
        auto* filter = new LayerCombinerFilter;
        const auto group = [this] {
            const std::uint8_t a = std::uint8_t(pick(100)), b = std::uint8_t(a + pick(60));
            const std::uint8_t c = std::uint8_t(150 + pick(50)), d = std::uint8_t(c + pick(55));
            return LayerCombinerFilter::sParam{a, b, c, d};
        };
        filter->thisLayer = pick(2) ? group() : LayerCombinerFilter::sParam();
        filter->underlyingLayer = pick(2) ? group() : LayerCombinerFilter::sParam();
        return LayerCombinerFilterPtr(filter);
    }

    ChannelPtr randomMask() {
        const ISize size{int(pick(200)) + 30, int(pick(200)) + 30};
        return ChannelPtr(new DataChannel(
            Test::seededChannel(size, ChannelType::UInt8, unsigned(m_random()), Test::Texture::Patchy)));
    }

    void moveUp(unsigned id) {
        DocumentData* data = document.rw();
        const shared_ptr<LayerGroup>& parent = data->GetParentGroup(id);
        if (!parent)
            return;
        const LayerGroup::Children& children = parent->GetChildren();
        std::size_t index = 0;
        while (index < children.size() && children[index]->Id() != id)
            ++index;
        if (index == 0 || index >= children.size())
            return;
        const unsigned anchor = children[index - 1]->Id();
        const unsigned parentId = parent->Id();
        LayerGroup* writableParent = parentId == 0 ? data->rwRoot().rw() : static_cast<LayerGroup*>(writable(parentId));
        Layer::ptr_t layer = writableParent->UnlinkChild(id);
        writableParent->AddChild(layer, anchor, InsertBefore);
    }

    ChannelType m_type;
    std::mt19937 m_random;
    std::mt19937 m_effectRandom;
    unsigned m_next = 1;
    std::vector<unsigned> m_ids;
};

/// The level-0 composite of a scene graph, validated at once on this thread.
const PixelPlane& composite(cSceneGraph& graph) {
    graph.Validate(false);
    return graph.CompositeCache().level(0).plane();
}

/// The same picture: equal alphas, and equal colours wherever something is seen. The colour under a zero alpha is no
/// part of the picture (the Normal kernel keeps the source's there on a transparent tile), and the kernels may round
/// one step apart in two kinds of tile.
void expectSamePicture(const PixelPlane& incremental, const PixelPlane& fresh, const std::string& step) {
    const double stepSize = fresh.channelType(Channel::Alpha) == ChannelType::UInt8    ? 1.0 / 255
                            : fresh.channelType(Channel::Alpha) == ChannelType::UInt16 ? 1.0 / 65535
                                                                                       : 1e-6;
    const std::vector<double> alpha = Test::flat<double>(fresh, Channel::Alpha);
    for (Channel channel : fresh.channelSet()) {
        const std::vector<double> a = Test::flat<double>(incremental, channel), b = Test::flat<double>(fresh, channel);
        ASSERT_EQ(a.size(), b.size());
        std::size_t first = 0;
        const auto same = [&](std::size_t i) {
            return std::abs(a[i] - b[i]) <= stepSize * 1.01 || (channel != Channel::Alpha && alpha[i] == 0);
        };
        while (first < a.size() && same(first))
            ++first;
        ASSERT_EQ(first, a.size()) << "edit " << step << ", " << channelName(channel) << " differs at "
                                   << first % std::size_t(fresh.width()) << "," << first / std::size_t(fresh.width())
                                   << ": " << a[first] << " instead of " << b[first];
    }
}

class IncrementalComposite : public testing::TestWithParam<ChannelType> {};

/// A setting from the environment, for longer runs by hand.
unsigned environmentNumber(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text && *text ? unsigned(std::strtoul(text, nullptr, 10)) : fallback;
}

/// Builds the random document of a seed and follows `edits` edits, comparing after each.
void replayEdits(ChannelType type, unsigned seed, int edits) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomDocument random(type, seed);
    cSceneGraph incremental;
    incremental.BuildTree(random.document, 0, {}, cSceneGraph::Rebuild);
    composite(incremental);
    for (int step = 0; step < edits; ++step) {
        const DocumentData::ptr_t before = random.document; // as the undo history holds it
        random.edit();
        incremental.BuildTree(random.document, 0, {}, cSceneGraph::Rebuild);
        cSceneGraph fresh;
        fresh.BuildTree(random.document, 0, {}, cSceneGraph::Rebuild);
        ASSERT_EQ(incremental.State(), fresh.State());
        if (fresh.State() == cSceneGraph::eState::NoNodes)
            continue;
        expectSamePicture(composite(incremental), composite(fresh),
                          std::to_string(step) + " (" + random.lastEdit + ")");
        if (testing::Test::HasFatalFailure()) {
            std::cout << "The layers after the edit:\n" << random.describe();
            return;
        }
    }
}

/// Under the thread sanitizer, which makes the composites some twenty times slower, a few seeds walk the same paths of
/// the parallel loops that all twenty do, and the test ends well within its time.
#ifdef __SANITIZE_THREAD__
constexpr unsigned defaultSeeds = 3;
#else
constexpr unsigned defaultSeeds = 20;
#endif

TEST_P(IncrementalComposite, EqualsAFreshBuildAfterRandomEdits) {
    // VIRN_SCENE_SEED and VIRN_SCENE_SEEDS choose the first seed and how many follow.
    const unsigned first = environmentNumber("VIRN_SCENE_SEED", 1);
    const unsigned count = environmentNumber("VIRN_SCENE_SEEDS", defaultSeeds);
    for (unsigned seed = first; seed < first + count && !HasFatalFailure(); ++seed)
        replayEdits(GetParam(), seed, 40);
}

INSTANTIATE_TEST_SUITE_P(Types, IncrementalComposite,
                         testing::Values(ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float));

// ---- small documents, each with one edit that the incremental composite once got wrong

Layer* writableLayer(DocumentData::ptr_t& document, unsigned id) {
    return document.rw()->rwRoot().rw()->rwGetChild(id).rw();
}

Layer::ptr_t seededRaster(unsigned id, ChannelType type, IRect rect, unsigned seed) {
    auto* layer = new RasterLayer;
    layer->SetId(id);
    layer->SetPlane(PlanePtr(new PixelPlane(Test::seededPlane(rgba, type, rect.size(), seed, Test::Texture::Patchy))));
    layer->SetOffset(rect.topLeft());
    layer->SetBlendChannels(rgba);
    layer->SetCombiner(combinerOf(eMode::Normal, 1));
    return Layer::ptr_t(layer);
}

Layer::ptr_t isolatedGroup(unsigned id) {
    auto* group = new LayerGroup;
    group->SetId(id);
    group->SetBlendChannels(rgba);
    group->SetCombiner(combinerOf(eMode::Normal, 1));
    return Layer::ptr_t(group);
}

/// Adds a layer on top of the parent's stack.
void addOnTop(DocumentData::ptr_t& document, Layer::ptr_t layer, unsigned parent = 0) {
    document.rw()->internalAddLayer(layer, parent, 0, InsertBefore);
}

void fillLayer(DocumentData::ptr_t& document, unsigned id, const IRect& rect, double value) {
    auto* raster = static_cast<RasterLayer*>(writableLayer(document, id));
    PixelPlane* plane = raster->rwPlane().exclusiveData();
    for (Channel channel : plane->channelSet()) {
        SampleValue sample;
        convertMemory(&sample, &value, plane->channelType(channel), ChannelType::Double, 1);
        plane->channelReadWrite(channel)->fillRect(rect & plane->rect(), &sample);
    }
}

void toggleMaskInUse(DocumentData::ptr_t& document, unsigned id) {
    Layer* layer = writableLayer(document, id);
    ChannelSet channels = layer->BlendChannels();
    channels.hasChannel(Channel::Mask) ? channels.remove(Channel::Mask) : channels.add(Channel::Mask);
    layer->SetBlendChannels(channels);
}

struct EditCase {
    const char* name;
    ChannelType type;
    std::function<void(DocumentData::ptr_t&)> build;
    std::function<void(DocumentData::ptr_t&)> edit;
};

/// Equal samples everywhere something is seen.
void expectIdentical(const PixelPlane& actual, const PixelPlane& expected, const std::string& name) {
    const std::vector<double> alpha = Test::flat<double>(expected, Channel::Alpha);
    for (Channel channel : expected.channelSet()) {
        const std::vector<double> a = Test::flat<double>(actual, channel), b = Test::flat<double>(expected, channel);
        std::size_t first = 0;
        while (first < a.size() && (a[first] == b[first] || (channel != Channel::Alpha && alpha[first] == 0)))
            ++first;
        ASSERT_EQ(first, a.size()) << name << ", " << channelName(channel) << " differs at "
                                   << first % std::size_t(expected.width()) << ","
                                   << first / std::size_t(expected.width()) << ": " << a[first] << " instead of "
                                   << b[first];
    }
}

const EditCase editCases[] = {
    {"an isolated group's blend-if sees a change beneath", ChannelType::UInt16,
     [](DocumentData::ptr_t& d) {
         addOnTop(d, seededRaster(1, ChannelType::UInt16, {0, 0, 220, 160}, 11));
         Layer::ptr_t group = isolatedGroup(9);
         auto* filter = new LayerCombinerFilter;
         filter->underlyingLayer = {60, 120, 200, 255};
         group.rw()->SetCombinerFilter(LayerCombinerFilterPtr(filter));
         addOnTop(d, group);
         addOnTop(d, seededRaster(2, ChannelType::UInt16, {40, 30, 200, 150}, 12), 9);
     },
     [](DocumentData::ptr_t& d) {
         fillLayer(d, 1, {50, 40, 130, 110}, 0.1);
     }},
    {"the stroke reads the alpha from before it", ChannelType::UInt8,
     [](DocumentData::ptr_t& d) {
         Layer::ptr_t layer = seededRaster(1, ChannelType::UInt8, {30, 20, 230, 180}, 21);
         layer.rw()->rwEffects().push_back(CreateLayerEffect(int(LayerEffect::eType::ColorStroke)));
         addOnTop(d, layer);
     },
     [](DocumentData::ptr_t& d) {
         fillLayer(d, 1, {60, 50, 100, 90}, 0);
     }},
    {"a group's own effect over every channel it rebuilds", ChannelType::UInt8,
     [](DocumentData::ptr_t& d) {
         addOnTop(d, seededRaster(1, ChannelType::UInt8, {0, 0, 300, 220}, 61));
         Layer::ptr_t group = isolatedGroup(9);
         group.rw()->rwEffects().push_back(CreateLayerEffect(int(LayerEffect::eType::ColorOverlay)));
         addOnTop(d, group);
         addOnTop(d, seededRaster(2, ChannelType::UInt8, {30, 20, 250, 200}, 62), 9);
         Layer::ptr_t red = seededRaster(3, ChannelType::UInt8, {40, 30, 240, 190}, 63);
         red.rw()->SetBlendChannels({Channel::Red, Channel::Alpha});
         addOnTop(d, red, 9);
     },
     [](DocumentData::ptr_t& d) { toggleMaskInUse(d, 3); }},
    {"a mask that turns wholly transparent hides its layer to the last pixel", ChannelType::UInt8,
     [](DocumentData::ptr_t& d) {
         Layer::ptr_t layer = seededRaster(1, ChannelType::UInt8, {0, 0, 300, 220}, 71);
         const std::uint8_t full = 255;
         auto* mask = new DataChannel(canvasSize, ChannelType::UInt8);
         mask->fillRect(IRect(canvasSize), &full);
         layer.rw()->SetMask(ChannelPtr(mask));
         addOnTop(d, layer);
         toggleMaskInUse(d, 1);
     },
     [](DocumentData::ptr_t& d) {
         const std::uint8_t none = 0;
         auto* mask = new DataChannel(canvasSize, ChannelType::UInt8);
         mask->fillRect(IRect(canvasSize), &none);
         writableLayer(d, 1)->SetMask(ChannelPtr(mask));
     }},
    {"a layer moved up in a group that got an equal copy of its mask", ChannelType::UInt8,
     [](DocumentData::ptr_t& d) {
         Layer::ptr_t group = isolatedGroup(9);
         group.rw()->SetBlendChannels(rgba | ChannelSet{Channel::Mask});
         group.rw()->SetMask(ChannelPtr(
             new DataChannel(Test::seededChannel({200, 150}, ChannelType::UInt8, 83, Test::Texture::Patchy))));
         addOnTop(d, group);
         addOnTop(d, seededRaster(1, ChannelType::UInt8, {0, 0, 300, 220}, 81), 9);
         addOnTop(d, seededRaster(2, ChannelType::UInt8, {40, 30, 260, 190}, 82), 9);
     },
     [](DocumentData::ptr_t& d) {
         auto* group = static_cast<LayerGroup*>(writableLayer(d, 9));
         Layer::ptr_t lower = group->UnlinkChild(1);
         group->AddChild(lower, 2, InsertBefore);
         group->SetMask(ChannelPtr(new DataChannel(*group->Mask())));
     }},
};

TEST(IncrementalComposite, FollowsEditsThatOnceWentWrong) {
    for (const EditCase& edit : editCases) {
        DocumentData::ptr_t document(new DocumentData);
        document.rw()->SetSize(canvasSize);
        document.rw()->SetChannelSet(rgba);
        document.rw()->SetChannelType(edit.type);
        edit.build(document);
        cSceneGraph incremental;
        incremental.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
        composite(incremental);
        const DocumentData::ptr_t before = document; // as the undo history holds it
        edit.edit(document);
        incremental.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
        cSceneGraph fresh;
        fresh.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
        expectSamePicture(composite(incremental), composite(fresh), edit.name);
    }
}

/// Random documents whose edits went wrong for causes that small documents do not show: the kernels round a step
/// apart on uniform and on mixed tiles, so what a node leaves in the rest of a tile, or where it composites
/// transparent pixels, matters. Each is followed up to the edit that went wrong.
struct RecordedSeed {
    const char* cause;
    ChannelType type;
    unsigned seed;
    int edits;
};

constexpr RecordedSeed recordedSeeds[] = {
    {"blend-if over a transparent pixel beneath, whose colour the kernels leave as it comes", ChannelType::UInt8, 110,
     33},
    {"an isolated group that composites over less, though nothing in it changed there", ChannelType::UInt16, 144, 32},
    {"an adjustment's cache beyond its mask", ChannelType::UInt16, 133, 40},
};

TEST(IncrementalComposite, FollowsTheRecordedSeeds) {
    for (const RecordedSeed& recorded : recordedSeeds) {
        SCOPED_TRACE(recorded.cause);
        replayEdits(recorded.type, recorded.seed, recorded.edits);
    }
}

/// A viewport that shows the whole picture at full size, or a corner of it.
class FixedViewport : public SceneViewport {
public:
    double ImageZoom() const override { return 1; }
    DRect ImageViewRect() const override {
        return corner ? DRect(0, 0, 64, 64) : DRect(0, 0, canvasSize.width, canvasSize.height);
    }
    bool corner = false;
};

bool waitForValid(cSceneGraph& graph) {
    return QTest::qWaitFor([&] { return graph.State() == cSceneGraph::eState::Valid; }, Nirax::Test::patienceMs);
}

/// Paints a rectangle of one layer, as an edit inside a transaction would, and tells the graph.
void paintLayer(RandomDocument& random, cSceneGraph& graph, unsigned id, int step) {
    Layer* layer = random.document.rw()->rwRoot().rw()->rwGetChild(id).rw();
    auto* raster = qobject_cast<RasterLayer*>(layer);
    if (!raster || !raster->Plane())
        return;
    PixelPlane* plane = raster->rwPlane().exclusiveData();
    const std::uint8_t value = std::uint8_t(step * 37);
    const IRect rect(step % 30, step % 20, step % 30 + 40, step % 20 + 40);
    for (Channel channel : plane->channelSet())
        plane->channelReadWrite(channel)->fillRect(rect & plane->rect(), &value);
    graph.BuildTree(random.document, 0, {}, cSceneGraph::Rebuild);
}

TEST(SceneGraphJob, SurvivesFillDisableRefillStopAndDestroy) {
    RandomDocument random(ChannelType::UInt8, 7);
    std::vector<DocumentData::ptr_t> history;
    FixedViewport viewport;
    for (int round = 0; round < 30; ++round) {
        auto graph = std::make_unique<cSceneGraph>();
        graph->SetImageViewport(&viewport);
        graph->BuildTree(random.document, 0, {}, cSceneGraph::Rebuild);
        graph->Validate(false);           // the composite pyramid now matches the cache: later validations are jobs
        viewport.corner = round % 2 == 1; // two stages: the visible corner first
        history.push_back(random.document);
        paintLayer(random, *graph, 1, round);
        switch (round % 3) {
        case 0: // fill, and let it finish
            graph->Validate(true);
            ASSERT_TRUE(waitForValid(*graph)) << round;
            break;
        case 1: // fill, disable at once, refill
            graph->Validate(true);
            graph->SetEnableJobContext(false);
            history.push_back(random.document);
            paintLayer(random, *graph, 2, round);
            graph->Validate(true);
            ASSERT_TRUE(waitForValid(*graph)) << round;
            break;
        default: // fill, and stop and destroy while it may run
            graph->Validate(true);
            graph->StopJobContext();
            graph.reset();
            continue;
        }
        // Nothing was lost: the picture equals one composited from scratch.
        cSceneGraph fresh;
        fresh.BuildTree(random.document, 0, {}, cSceneGraph::Rebuild);
        expectSamePicture(graph->CompositeCache().level(0).plane(), composite(fresh), std::to_string(round));
        const PixelPlane shown(graph->compositePyramid);
        expectSamePicture(shown, fresh.CompositeCache().level(0).plane(), "shown " + std::to_string(round));
    }
}

Layer::ptr_t plainRaster(unsigned id, IPoint offset, unsigned seed) {
    auto* layer = new RasterLayer;
    layer->SetId(id);
    layer->SetPlane(PlanePtr(new PixelPlane(Test::seededPlane(rgba, ChannelType::UInt8, {120, 90}, seed))));
    layer->SetOffset(offset);
    layer->SetBlendChannels(rgba);
    layer->SetCombiner(combinerOf(eMode::Multiply, 0.8f));
    return Layer::ptr_t(layer);
}

DocumentData::ptr_t plainDocument() {
    DocumentData::ptr_t document(new DocumentData);
    document.rw()->SetSize(canvasSize);
    document.rw()->SetChannelSet(rgba);
    document.rw()->SetChannelType(ChannelType::UInt8);
    return document;
}

/// A scene graph whose first job on its worker, once it has started, waits until let go, and notes whether the nodes'
/// blend settings changed meanwhile. A disabling lets it go a moment later, from the event loop: at once when the
/// disabling waits for the job, and only after the caller's next steps when it does not.
class HeldGraph : public cSceneGraph {
public:
    void EvalJob() override {
        if (QThread::currentThread() != thread() && std::exchange(holdNext, false)) {
            const LayerCombiner* before = Nodes().front()->combiner.get();
            std::unique_lock lock(mutex);
            held = true;
            woken.notify_all();
            woken.wait_for(lock, std::chrono::milliseconds(Test::patienceMs), [this] { return released; });
            changedWhileHeld = Nodes().front()->combiner.get() != before;
        }
        cSceneGraph::EvalJob();
    }
    void SetEnableJobContext(bool enable) override {
        if (!enable && isHeld())
            letGoSoon(std::chrono::milliseconds(1));
        cSceneGraph::SetEnableJobContext(enable);
    }
    bool waitUntilHeld() {
        std::unique_lock lock(mutex);
        return woken.wait_for(lock, std::chrono::milliseconds(Test::patienceMs), [this] { return held; });
    }
    void letGoSoon(std::chrono::milliseconds delay) {
        QTimer::singleShot(delay, this, [this] {
            const std::lock_guard lock(mutex);
            released = true;
            woken.notify_all();
        });
    }

    std::atomic<bool> changedWhileHeld{false};

private:
    bool isHeld() {
        const std::lock_guard lock(mutex);
        return held && !released;
    }

    bool holdNext = true; // the worker's
    std::mutex mutex;
    std::condition_variable woken;
    bool held = false, released = false;
};

TEST(SceneGraphJob, StoppingEndsTheValidationsAskedForBeforeTheyChangeTheNodesUnderTheJob) {
    DocumentData::ptr_t document = plainDocument();
    Layer::ptr_t layer = plainRaster(1, {10, 10}, 3);
    document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    FixedViewport viewport;
    HeldGraph graph;
    graph.SetImageViewport(&viewport);
    graph.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
    graph.Validate(false);
    // An edit asks for a validation on the next turn, but a job starts before it.
    graph.InvalidateLayer(1, rgba, IRect(0, 0, 64, 64));
    graph.Validate(true);
    ASSERT_TRUE(graph.waitUntilHeld());
    // The window goes and the graph stops, delivering events until the job has ended.
    graph.SetImageViewport(nullptr);
    QSignalSpy validated(&graph, &cSceneGraph::Validated);
    graph.letGoSoon(std::chrono::milliseconds(100));
    graph.StopWork();
    EXPECT_FALSE(graph.changedWhileHeld);
    EXPECT_EQ(validated.count(), 0);
}

TEST(SceneGraph, PassThroughGroupCompositesAsIfUngrouped) {
    DocumentData::ptr_t flat = plainDocument(), grouped = plainDocument();
    for (unsigned id = 1; id <= 3; ++id) {
        Layer::ptr_t layer = plainRaster(id, {int(id) * 40, int(id) * 25}, id);
        flat.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    }
    Layer::ptr_t bottom = plainRaster(1, {40, 25}, 1);
    grouped.rw()->internalAddLayer(bottom, 0, 0, InsertBefore);
    auto* group = new LayerGroup;
    group->SetId(9);
    group->SetBlendChannels(rgba);
    group->SetCombiner(combinerOf(eMode::PassThrough, 0.3f)); // its opacity plays no part
    Layer::ptr_t groupHandle(group);
    grouped.rw()->internalAddLayer(groupHandle, 0, 0, InsertBefore);
    for (unsigned id = 2; id <= 3; ++id) {
        Layer::ptr_t layer = plainRaster(id, {int(id) * 40, int(id) * 25}, id);
        grouped.rw()->internalAddLayer(layer, 9, 0, InsertBefore);
    }
    cSceneGraph a, b;
    a.BuildTree(flat, 0, {}, cSceneGraph::Rebuild);
    b.BuildTree(grouped, 0, {}, cSceneGraph::Rebuild);
    expectSamePicture(composite(b), composite(a), "grouped");
}

// The dissolve pattern is the same for every layer: it depends on the tile and the place alone.
TEST(SceneGraph, DissolvingLayersShareOnePattern) {
    const auto dissolving = [](unsigned id) {
        DocumentData::ptr_t document = plainDocument();
        Layer::ptr_t layer = plainRaster(id, {30, 20}, 5);
        layer.rw()->SetCombiner(combinerOf(eMode::Dissolve, 0.5f));
        document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
        cSceneGraph graph;
        graph.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
        return composite(graph);
    };
    expectSamePicture(dissolving(7), dissolving(1), "ids 1 and 7");
}

TEST(SceneGraph, ManyInvalidationsValidateOnceAndTheLastLayerGoneLeavesNothing) {
    DocumentData::ptr_t document = plainDocument();
    Layer::ptr_t layer = plainRaster(1, {10, 10}, 4);
    document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    cSceneGraph graph;
    QSignalSpy validated(&graph, &cSceneGraph::Validated);
    graph.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
    for (int i = 0; i < 10; ++i)
        graph.InvalidateLayer(1, rgba, IRect(i * 10, 0, i * 10 + 10, 10));
    ASSERT_TRUE(waitForValid(graph));
    QCoreApplication::processEvents();
    EXPECT_EQ(validated.count(), 1);
    EXPECT_FALSE(graph.compositePyramid.isEmpty());

    // Without a composited layer the tree is empty, and the old picture is not shown any more.
    const DocumentData::ptr_t before = document;
    document.rw()->rwRoot().rw()->UnlinkChild(1);
    graph.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
    EXPECT_EQ(graph.State(), cSceneGraph::eState::NoNodes);
    const PixelPlane shown(graph.compositePyramid);
    for (Channel channel : rgba)
        EXPECT_TRUE(shown.channelReadOnly(channel)->isMonotone()) << channelName(channel);
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(shown, Channel::Alpha, 20, 20), 0);
}

/// Adds a selection of 30 x 20 at (10, 10) in a 50 x 40 raster placed at `offset`; gives its id.
unsigned addSelection(DocumentData::ptr_t& document, IPoint offset) {
    auto* selection = new Selection;
    const std::uint8_t full = 255;
    DataChannel raster(ISize{50, 40}, ChannelType::UInt8);
    raster.fillRect({10, 10, 30, 20}, &full);
    selection->SetRaster(ChannelPtr(new DataChannel(raster)));
    selection->SetOffset(offset);
    shared_ptr<Selection> handle(selection);
    return document.rw()->AddSelection(handle, 0, InsertBefore);
}

TEST(SceneGraph, ActiveSelectionAndWorkingChannels) {
    DocumentData::ptr_t document = plainDocument();
    Layer::ptr_t layer = plainRaster(1, {10, 10}, 4);
    document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    const unsigned selectionId = addSelection(document, {64, 64});

    cSceneGraph graph;
    // A selection appeared, and the working channels went from none to the document's.
    EXPECT_EQ(graph.BuildTree(document, selectionId, {}, cSceneGraph::Rebuild),
              cSceneGraph::SelectionPresenceChanged | cSceneGraph::WorkingChannelsChanged);
    composite(graph);
    const PixelPlane shown(graph.selectionPyramid);
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(shown, Channel::Selection, 80, 80), 255);
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(shown, Channel::Selection, 70, 70), 0);

    // Two extra channels, none, or colours of another model are refused; the selection alone is drawn on its own.
    EXPECT_FALSE(graph.SetWorkingChannels({Channel::Alpha, Channel::Mask}));
    EXPECT_FALSE(graph.SetWorkingChannels({Channel::Cyan}));
    EXPECT_EQ(graph.WorkingChannels(), rgba);
    EXPECT_TRUE(graph.SetWorkingChannels({Channel::Selection}));
    EXPECT_EQ(graph.DrawExtraMode(), cSceneGraph::eDrawExtraMode::Over1);
    composite(graph);
    const PixelPlane extra(graph.extraPyramid);
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(extra, Channel::Alpha, 80, 80), 255);
    EXPECT_TRUE(graph.SetWorkingChannels(rgba));
}

TEST(SceneGraph, AnotherShownChannelLeavesNothingOfTheLastOneOutsideItsBounds) {
    DocumentData::ptr_t document = plainDocument();
    Layer::ptr_t layer = plainRaster(1, {10, 10}, 4); // 10..130 x 10..100
    document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    // Selected: 210..230 x 160..170, outside the layer.
    const unsigned selectionId = addSelection(document, {200, 150});

    cSceneGraph graph;
    graph.BuildTree(document, selectionId, {}, cSceneGraph::Rebuild);
    composite(graph);
    ASSERT_TRUE(graph.SetWorkingChannels({Channel::Selection}));
    composite(graph);
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(PixelPlane(graph.extraPyramid), Channel::Alpha, 215, 165), 255);

    graph.SetActiveLayer(layer.get(), 0);
    ASSERT_TRUE(graph.SetWorkingChannels({Channel::Alpha}));
    ASSERT_EQ(graph.DrawMode(), cSceneGraph::eSGDrawMode::LayerChannel);
    composite(graph);
    const PixelPlane extra(graph.extraPyramid);
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(extra, Channel::Alpha, 215, 165), 0) << "the selection is gone";
    EXPECT_EQ(
        Nirax::Test::sampleAt<std::uint8_t>(extra, Channel::Alpha, 50, 50),
        Nirax::Test::sampleAt<std::uint8_t>(*static_cast<const RasterLayer&>(*layer).Plane(), Channel::Alpha, 40, 40));
}

TEST(SceneGraph, ThumbnailRequestsComeWithTheDocumentsAndOnce) {
    DocumentData::ptr_t document = plainDocument();
    cSceneGraph graph;
    graph.AddThumbnailInfo(eThumbnailType::Content, document.get(), 5);
    graph.AddThumbnailInfo(eThumbnailType::Content, document.get(), 5);
    graph.AddThumbnailInfo(eThumbnailType::Mask, document.get(), 5);
    ASSERT_EQ(graph.thumbnailRequests.size(), 3u);
    EXPECT_EQ(graph.thumbnailRequests[0].id, 0u); // the document's composite comes first
    EXPECT_EQ(graph.thumbnailRequests[1].id, 5u);
    EXPECT_EQ(graph.thumbnailRequests[2].type, eThumbnailType::Mask);
}

TEST(SceneGraph, AnAdjustmentInAnotherFormatWorksOnAConvertedCopy) {
    const auto build = [](Adjustment* adjustment) {
        DocumentData::ptr_t document = plainDocument();
        Layer::ptr_t layer = plainRaster(1, {10, 10}, 4);
        document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
        auto* adjust = new AdjustLayer;
        adjust->SetId(2);
        adjust->SetBlendChannels(rgba);
        adjust->SetCombiner(combinerOf(eMode::Normal, 1));
        adjust->SetAdjustment(shared_ptr<Adjustment>(adjustment));
        Layer::ptr_t handle(adjust);
        document.rw()->internalAddLayer(handle, 0, 0, InsertBefore);
        return document;
    };
    DocumentData::ptr_t inPlace = build(new TestInvert), converted = build(new TestInvertInFloat);
    cSceneGraph a, b;
    a.BuildTree(inPlace, 0, {}, cSceneGraph::Rebuild);
    b.BuildTree(converted, 0, {}, cSceneGraph::Rebuild);
    expectSamePicture(composite(b), composite(a), "converted");

    // A change beneath shows through the working copy at the next build.
    const DocumentData::ptr_t before = converted;
    auto* raster = static_cast<RasterLayer*>(converted.rw()->rwRoot().rw()->rwGetChild(1).rw());
    const std::uint8_t value = 200;
    for (Channel channel : rgba)
        raster->rwPlane().exclusiveData()->channelReadWrite(channel)->fillRect({0, 0, 30, 30}, &value);
    b.BuildTree(converted, 0, {}, cSceneGraph::Rebuild);
    cSceneGraph fresh;
    fresh.BuildTree(converted, 0, {}, cSceneGraph::Rebuild);
    expectSamePicture(composite(b), composite(fresh), "after an edit beneath");
}

TEST(SceneGraph, AVirtualLayerShowsAboveItsLayerUntilCleared) {
    DocumentData::ptr_t document = plainDocument();
    Layer::ptr_t layer = plainRaster(1, {10, 10}, 4);
    document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    cSceneGraph graph;
    graph.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
    cSceneGraph plain;
    plain.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
    const PixelPlane before = composite(plain);

    const Layer::ptr_t floating = plainRaster(77, {40, 30}, 9);
    const auto* raster = static_cast<const RasterLayer*>(floating.get());
    graph.PlaceVirtualLayer(1, raster);
    ASSERT_TRUE(graph.LayerNode(77));
    const PixelPlane shown = composite(graph);
    EXPECT_NE(Nirax::Test::flat<double>(shown, Channel::Red), Nirax::Test::flat<double>(before, Channel::Red));

    graph.ClearVirtualLayer(raster);
    EXPECT_FALSE(graph.LayerNode(77));
    expectSamePicture(composite(graph), before, "cleared");
}

TEST(SceneGraph, ZoomingInAsksForTheFinerLevel) {
    DocumentData::ptr_t document(new DocumentData);
    document.rw()->SetSize({1500, 1100});
    document.rw()->SetChannelSet(rgba);
    document.rw()->SetChannelType(ChannelType::UInt8);
    Layer::ptr_t layer = plainRaster(1, {100, 100}, 4);
    document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);

    class Zoomed : public SceneViewport {
    public:
        double ImageZoom() const override { return zoom; }
        DRect ImageViewRect() const override { return DRect(0, 0, 1500, 1100); }
        double zoom = 0.25;
    } viewport;
    cSceneGraph graph;
    graph.SetImageViewport(&viewport);
    graph.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
    ASSERT_GE(graph.CompositeCache().levelCount(), 3);
    graph.Validate(false); // level 0 at once; the pyramid now matches the cache

    const DocumentData::ptr_t before = document;
    document.rw()->rwRoot().rw()->rwGetChild(1).rw()->SetOffset({300, 200});
    graph.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
    ASSERT_TRUE(waitForValid(graph));
    EXPECT_EQ(graph.compositePyramid.baseLevel(), 2); // the job built the level of the zoom only

    viewport.zoom = 1;
    graph.ViewportZoomed(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return graph.compositePyramid.baseLevel() == 0; }, Nirax::Test::patienceMs));
    ASSERT_TRUE(waitForValid(graph));
    cSceneGraph fresh;
    fresh.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
    expectSamePicture(PixelPlane(graph.compositePyramid), composite(fresh), "zoomed in");
}

} // namespace
} // namespace Nirax::Document

#include "SceneGraphTest.moc"

namespace Nirax::Document {
namespace {

TEST(SceneGraph, ADropShadowShowsBeneathItsLayer) {
    DocumentData::ptr_t document = plainDocument();
    auto* raster = new RasterLayer;
    raster->SetId(1);
    auto* plane = new PixelPlane(rgba, ChannelType::UInt8, {40, 30});
    const std::uint8_t red[] = {255, 0, 0, 255};
    fill(*plane, plane->rect(), red, PixelFormat(rgba, ChannelType::UInt8));
    raster->SetPlane(PlanePtr(plane));
    raster->SetOffset({50, 40});
    raster->SetBlendChannels(rgba);
    raster->SetCombiner(combinerOf(eMode::Normal, 1.0f));
    raster->rwEffects().push_back(shared_ptr<LayerEffect>(new DropShadow));
    Layer::ptr_t layer(raster);
    document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    cSceneGraph graph;
    graph.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
    const PixelPlane& picture = composite(graph);
    const auto pixel = [&](int x, int y) {
        std::array<std::uint8_t, 4> value{};
        getData(picture, IRect(x, y, x + 1, y + 1), value.data(), 4, PixelFormat(rgba, ChannelType::UInt8));
        return value;
    };
    EXPECT_EQ(pixel(52, 42), (std::array<std::uint8_t, 4>{255, 0, 0, 255})) << "the layer";
    EXPECT_EQ(pixel(93, 73), (std::array<std::uint8_t, 4>{0, 0, 0, 255})) << "its shadow, 7 pixels right and down";
    EXPECT_EQ(pixel(96, 76)[3], 255);
    EXPECT_EQ(pixel(97, 77)[3], 0);
    EXPECT_EQ(pixel(45, 35)[3], 0);
}

TEST(SceneGraph, BlendIfSeesNoColourUnderATransparentBeneath) {
    // Two layers beneath that are wholly transparent, with and without colour under the zero alpha.
    const auto picture = [](double hiddenColour) {
        DocumentData::ptr_t document = plainDocument();
        auto* clear = new RasterLayer;
        clear->SetId(1);
        auto* plane = new PixelPlane(rgba, ChannelType::UInt8, {200, 150});
        // An opaque frame, so that the layer composites over all of it, around a transparent middle.
        const std::uint8_t frame[] = {128, 128, 128, 255};
        fill(*plane, plane->rect(), frame, PixelFormat(rgba, ChannelType::UInt8));
        const std::uint8_t colour[] = {std::uint8_t(hiddenColour), std::uint8_t(hiddenColour),
                                       std::uint8_t(hiddenColour), 0};
        fill(*plane, plane->rect().adjusted(8, 8, -8, -8), colour, PixelFormat(rgba, ChannelType::UInt8));
        clear->SetPlane(PlanePtr(plane));
        clear->SetBlendChannels(rgba);
        clear->SetCombiner(combinerOf(eMode::Normal, 1));
        addOnTop(document, Layer::ptr_t(clear));
        Layer::ptr_t top = seededRaster(2, ChannelType::UInt8, {0, 0, 200, 150}, 7);
        auto* filter = new LayerCombinerFilter;
        filter->underlyingLayer = {1, 1, 255, 255}; // hidden over black
        top.rw()->SetCombinerFilter(LayerCombinerFilterPtr(filter));
        addOnTop(document, top);
        cSceneGraph graph;
        graph.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
        return PixelPlane(composite(graph));
    };
    const PixelPlane black = picture(0), white = picture(255);
    expectIdentical(white, black, "coloured beneath");
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(black, Channel::Alpha, 100, 75), 0); // hidden over the middle
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(black, Channel::Alpha, 3, 3), 255);  // shown over the frame
}

} // namespace
} // namespace Nirax::Document
