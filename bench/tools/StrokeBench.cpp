// One stroke with its undo step on 10 megapixels, against the same stroke on 1: the cost must follow the stroke.
#include "support/Pair.h"
#include "support/Planes.h"
#include "tools/brushes/BrushUndoRedo.h"
#include "tools/brushes/DodgeBurnTool.h"

#include <QEventLoop>

namespace Nirax {
namespace {

using namespace DataStorage;
using Node = BrushTool::NodeInfo;

void strokeOn(const ISize& size, benchmark::State& state) {
    PixelPlane picture = Test::seededPlane(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, size, 1);
    BrushUndoRedo undo;
    DodgeBurnTool brush(false);
    brush.targetPlane = &picture;
    brush.undoStore = &undo;
    brush.InitJobContext(&brush, SLOT(SignalFromWorkThread(int, const void*)), true, QThread::LowPriority);

    for (auto _ : state) {
        constexpr int nodes = 50;
        for (int i = 0; i <= nodes; ++i) {
            const Node node{i == 0       ? Node::Begin
                            : i == nodes ? Node::End
                                         : Node::Continue,
                            {100 + 20. * i, 400 + 250 * std::sin(i / 8.)},
                            {},
                            {}};
            brush.FillJobData(&node);
        }
        QEventLoop untilCommitted;
        QObject::connect(&undo, &BrushUndoRedo::UndoRedoChanged, &untilCommitted, &QEventLoop::quit);
        untilCommitted.exec();

        IRegion changed;
        undo.undo(picture, changed);
    }
}

void onTenMegapixels(benchmark::State& state) {
    strokeOn({3873, 2582}, state);
}

void onOneMegapixel(benchmark::State& state) {
    strokeOn({1225, 816}, state);
}

BENCHMARK_PAIR("stroke", onTenMegapixels, onOneMegapixel);

} // namespace
} // namespace Nirax
