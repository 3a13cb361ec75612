// Speed is a ratio in one run: each case is a pair that does the same work on the same data.
#pragma once

#include <benchmark/benchmark.h>

/// Registers "<name>/ours" and "<name>/yardstick", two functions of a benchmark::State, timed by the wall clock.
#define BENCHMARK_PAIR(name, ours, yardstick)                                                                          \
    BENCHMARK(ours)->Name(name "/ours")->UseRealTime()->Unit(benchmark::kMillisecond);                                 \
    BENCHMARK(yardstick)->Name(name "/yardstick")->UseRealTime()->Unit(benchmark::kMillisecond)
