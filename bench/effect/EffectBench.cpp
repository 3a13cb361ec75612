// The effect with default options and cold caches on a ten-megapixel photograph, against its plain twin; on all cores,
// against one thread; and the peak of resident memory that a run needs.
#include "base/Parallel.h"
#include "effect/Render.h"
#include "effect/shared/Pictures.h"
#include "support/Pair.h"

#include <QFile>

#include <chrono>
#include <future>
#include <thread>

namespace Nirax::Test {
namespace {

using DataStorage::PixelPlane;

constexpr IRect whole(0, 0, 3872, 2592);
constexpr IRect preview(IPoint{1500, 1000}, ISize{600, 600});

const Plain::ByteImage& photo() {
    static const Plain::ByteImage image = madeUpPhoto(whole.size());
    return image;
}

bool render(VirnCache& cache, const VirnOption& option, const IRect& rect, const PixelPlane& source,
            DataStorage::ProgressData& progress, int threads = idealThreadCount()) {
    PixelPlane target = blankPlane(rect.size());
    return VirnFilter::render({&progress, threads}, cache, nullptr, option, rect, source, target);
}

/// The process's resident memory at its peak since the last reset, in MB; 0 where the system does not tell.
double peakMegabytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

/// Lets the peak start again from the memory resident now.
void resetPeak() {
    QFile references("/proc/self/clear_refs");
    if (references.open(QIODevice::WriteOnly))
        references.write("5");
}

/// With the peak of resident memory over the runs, source and target included. Each run has a cache of its own. One
/// run goes before the timed ones: a process's first run also brings in memory that the system has never handed out
/// before, which costs it far more than memory that it takes back and hands out again, and that one slow run would
/// otherwise make up much of a measurement of one or two runs.
template <const IRect& rect, int threads = 0>
void cold(benchmark::State& state) {
    const PixelPlane source = toPlane(photo());
    const auto run = [&] {
        VirnCache cache;
        DataStorage::ProgressData progress;
        render(cache, {}, rect, source, progress, threads > 0 ? threads : idealThreadCount());
    };
    resetPeak();
    run();
    for (auto _ : state)
        run();
    state.counters["peak_MB"] = peakMegabytes();
}

template <const IRect& rect>
void plain(benchmark::State& state) {
    const Plain::ByteImage& source = photo();
    for (auto _ : state)
        benchmark::DoNotOptimize(Plain::render({}, source, rect));
}

void hueShiftOnly(benchmark::State& state) {
    const PixelPlane source = toPlane(photo());
    VirnCache cache;
    VirnOption option;
    DataStorage::ProgressData progress;
    render(cache, option, whole, source, progress);
    for (auto _ : state) {
        option.hueShift = option.hueShift % 180 + 1;
        render(cache, option, whole, source, progress);
    }
}

/// The time from a stop request to the return of the run, at ten places along the progress bar.
void cancel(benchmark::State& state) {
    const PixelPlane source = toPlane(photo());
    int place = 0;
    for (auto _ : state) {
        VirnCache cache;
        DataStorage::ProgressData progress;
        auto run = std::async(std::launch::async, [&] { return render(cache, {}, whole, source, progress); });
        for (const int percent = 10 * place++ + 1; progress.progressBarDone() < percent;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));

        const auto asked = std::chrono::steady_clock::now();
        progress.stopFlag = true;
        run.wait();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
    }
}

BENCHMARK_PAIR("whole", cold<whole>, plain<whole>);
BENCHMARK_PAIR("scaling", cold<whole>, (cold<whole, 1>));
BENCHMARK_PAIR("preview", cold<preview>, plain<preview>);
BENCHMARK_PAIR("hueShift", hueShiftOnly, cold<whole>);
BENCHMARK(cancel)->Name("cancel/ours")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(cold<whole>)->Name("cancel/yardstick")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Nirax::Test
