// A frame of scrolling at 100 %: a 100-megapixel picture against a 4-megapixel one.
#include "../../tests/gpu/shared/Scene.h"
#include "support/Pair.h"

#include <QCoreApplication>
#include <QWindow>

namespace Nirax::GPU {
namespace {

void pan(benchmark::State& state, int side) {
    const DataStorage::DataPyramid picture(hugePlane({side, side}));
    FastViewport viewport;
    viewport.resize(1000, 700);
    viewport.Connect(&picture);
    viewport.show();
    while (!viewport.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!viewport.IsValidGPU())
        return state.SkipWithError("There is no OpenGL.");

    // To and fro along the diagonal, as far as the picture goes.
    constexpr int margin = 500;
    int position = margin;
    int step = 40;
    for (auto _ : state) {
        position += step;
        if (position + step > side - margin || position + step < margin)
            step = -step;
        viewport.SetImagePivot(IPoint{position, position}, false);
        benchmark::DoNotOptimize(viewport.GrabFrame());
    }
}

void panLarge(benchmark::State& state) {
    pan(state, 10000);
}

void panSmall(benchmark::State& state) {
    pan(state, 2000);
}

BENCHMARK_PAIR("pan", panLarge, panSmall);

} // namespace
} // namespace Nirax::GPU
