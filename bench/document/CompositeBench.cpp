// A 24-megapixel document of 20 layers: compositing it again after one layer changed one tile, against compositing
// it from scratch.

#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/SceneGraph.h"
#include "support/Pair.h"
#include "support/Planes.h"

#include <random>

using namespace Nirax;
using namespace Nirax::Document;
using namespace Nirax::DataStorage;

namespace {

using SceneGraph = Nirax::Document::Detail::cSceneGraph;

const ChannelSet rgba{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha};
constexpr ISize canvas{6000, 4000};
constexpr int layerCount = 20;
constexpr unsigned editedLayer = 8; // in the middle of the stack

/// Layers of 1500 x 1000 pixels spread over the canvas, in a few blend modes.
DocumentData::ptr_t document() {
    DocumentData::ptr_t document(new DocumentData);
    DocumentData* data = document.rw();
    data->SetSize(canvas);
    data->SetChannelSet(rgba);
    data->SetChannelType(ChannelType::UInt8);
    std::minstd_rand random(5);
    constexpr LayerCombiner::eMode modes[] = {LayerCombiner::eMode::Normal, LayerCombiner::eMode::Multiply,
                                              LayerCombiner::eMode::Screen, LayerCombiner::eMode::Overlay};
    for (unsigned id = 1; id <= layerCount; ++id) {
        auto* layer = new RasterLayer;
        layer->SetId(id);
        layer->SetBlendChannels(rgba);
        layer->SetPlane(PlanePtr(new PixelPlane(Test::seededPlane(rgba, ChannelType::UInt8, {1500, 1000}, id))));
        layer->SetOffset({int(random() % 4500), int(random() % 3000)});
        auto* combiner = new LayerCombiner;
        combiner->SetMode(modes[id % std::size(modes)]);
        layer->SetCombiner(shared_ptr<LayerCombiner>(combiner));
        Layer::ptr_t handle(layer);
        data->internalAddLayer(handle, 0, 0, InsertBefore);
    }
    return document;
}

/// One tile of the edited layer, painted as an edit does. The caller keeps the document before, as the undo history
/// holds it: the scene graph compares the layers with their previous states.
DocumentData::ptr_t paintOneTile(const DocumentData::ptr_t& before, std::uint8_t value) {
    DocumentData::ptr_t after = before;
    auto* layer = static_cast<RasterLayer*>(after.rw()->rwRoot().rw()->rwGetChild(editedLayer).rw());
    PixelPlane* plane = layer->rwPlane().exclusiveData();
    for (Channel channel : rgba)
        plane->channelReadWrite(channel)->fillRect({640, 320, 704, 384}, &value);
    return after;
}

void recomposite(benchmark::State& state) {
    DocumentData::ptr_t current = document();
    SceneGraph graph;
    graph.BuildTree(current, 0, {}, SceneGraph::Rebuild);
    graph.Validate(false);
    std::uint8_t value = 0;
    for (auto _ : state) {
        const DocumentData::ptr_t before = current;
        current = paintOneTile(before, ++value);
        graph.BuildTree(current, 0, {}, SceneGraph::Rebuild);
        graph.Validate(false);
    }
}

void compositeFromScratch(benchmark::State& state) {
    DocumentData::ptr_t current = document();
    std::uint8_t value = 0;
    for (auto _ : state) {
        const DocumentData::ptr_t before = current;
        current = paintOneTile(before, ++value);
        SceneGraph graph;
        graph.BuildTree(current, 0, {}, SceneGraph::Rebuild);
        graph.Validate(false);
    }
}

} // namespace

BENCHMARK_PAIR("composite", recomposite, compositeFromScratch);
