#include "base/Parallel.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Nirax {
namespace {

/// One call of parallelFor. It lives on the caller's stack; the pool's mutex guards the counters of its helpers.
struct Loop {
    const std::function<void(int, int)>& work;
    const int count;
    const int threads;
    std::atomic<int> next = 0;
    int joined = 1;
    int helping = 0;
    std::once_flag failed = {};
    std::exception_ptr failure = {};

    void run(int worker) noexcept {
        try {
            for (int index = next++; index < count; index = next++)
                work(index, worker);
        } catch (...) {
            next = count;
            std::call_once(failed, [this] { failure = std::current_exception(); });
        }
    }
};

/// Threads that help whichever loops are running. A caller never waits for a helper that has not begun, so loops can
/// nest and a busy pool only makes them slower.
class Pool {
public:
    Pool() {
        for (int i = 1; i < idealThreadCount(); ++i)
            m_threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }

    void run(Loop& loop) {
        std::unique_lock lock(m_mutex);
        m_open.push_back(&loop);
        lock.unlock();
        m_opened.notify_all();

        loop.run(0);

        lock.lock();
        std::erase(m_open, &loop);
        m_left.wait(lock, [&] { return loop.helping == 0; });
    }

private:
    void serve(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        while (m_opened.wait(lock, stop, [this] { return !m_open.empty(); })) {
            Loop& loop = *m_open.back();
            const int worker = loop.joined++;
            if (loop.joined == loop.threads)
                m_open.pop_back();
            ++loop.helping;

            lock.unlock();
            loop.run(worker);
            lock.lock();

            std::erase(m_open, &loop);
            if (--loop.helping == 0)
                m_left.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_opened;
    std::condition_variable m_left;
    std::vector<Loop*> m_open;
    std::vector<std::jthread> m_threads;
};

/// Of this thread's loops, from the innermost ThreadLimit; 0 for none.
thread_local int threadLimit = 0;

} // namespace

ThreadLimit::ThreadLimit(int threads) : m_outer(threadLimit) {
    threadLimit = std::max(threads, 1);
}

ThreadLimit::~ThreadLimit() {
    threadLimit = m_outer;
}

int idealThreadCount() {
    static const int count = std::max(1, QThread::idealThreadCount());
    return count;
}

void parallelForWorkers(int count, const std::function<void(int, int)>& work, int threads) {
    threads = threads > 0 ? threads : idealThreadCount();
    Loop loop{work, count, std::min({count, threads, threadLimit > 0 ? threadLimit : threads})};
    if (loop.threads > 1) {
        static Pool pool;
        pool.run(loop);
    } else {
        loop.run(0);
    }
    if (loop.failure)
        std::rethrow_exception(loop.failure);
}

void parallelFor(int count, const std::function<void(int)>& work, int threads) {
    const auto piece = [&](int index, int) { work(index); };
    parallelForWorkers(count, piece, threads);
}

} // namespace Nirax
