// Spreads independent pieces of work over the cores. Any thread may call it, also from inside a piece.
#pragma once

#include <functional>

namespace Nirax {

/// The number of threads that can usefully work at once.
int idealThreadCount();

/// Calls `work(i)` for each i in [0, count) on at most `threads` threads (0: all cores), the caller's among them,
/// and returns when all are done. After an exception no further piece starts, and the caller gets that exception.
void parallelFor(int count, const std::function<void(int index)>& work, int threads = 0);

/// The same, for work that keeps scratch memory for each thread: `worker` is below `threads` (or below
/// idealThreadCount()), and no two pieces run with the same `worker` at once.
void parallelForWorkers(int count, const std::function<void(int index, int worker)>& work, int threads = 0);

/// While it lives, the loops that this thread starts use at most `threads` threads: for measuring and checking work
/// on fewer cores than the machine has. Limits nest; the innermost holds.
class ThreadLimit {
public:
    explicit ThreadLimit(int threads);
    ~ThreadLimit();
    ThreadLimit(const ThreadLimit&) = delete;
    ThreadLimit& operator=(const ThreadLimit&) = delete;

private:
    int m_outer;
};

} // namespace Nirax
