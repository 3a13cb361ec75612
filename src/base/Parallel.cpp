#include "base/Parallel.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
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
    std::atomic<int> helping = 0;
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
        m_openCount.store(int(m_open.size()), std::memory_order_relaxed);
        // Helpers that still spin find the loop themselves. Of those asleep, only as many wake as the loop can use:
        // waking the rest costs each a trip through the mutex for nothing.
        const int waking = std::min(loop.threads - 1, m_sleeping);
        lock.unlock();
        for (int i = 0; i < waking; ++i)
            m_opened.notify_one();

        loop.run(0);

        lock.lock();
        std::erase(m_open, &loop);
        m_openCount.store(int(m_open.size()), std::memory_order_relaxed);
        lock.unlock();
        // A helper's last piece often ends moments after the caller's: waiting for it awake spares a sleep.
        if (!spinUntil([&] { return loop.helping.load(std::memory_order_acquire) == 0; })) {
            lock.lock();
            m_left.wait(lock, [&] { return loop.helping.load(std::memory_order_acquire) == 0; });
        }
    }

private:
    /// Spins a short while for the condition; false if it did not come.
    template <class Condition>
    static bool spinUntil(const Condition& condition) {
        const auto until = std::chrono::steady_clock::now() + spinTime;
        do {
            for (int i = 0; i < 64; ++i) {
                if (condition())
                    return true;
                pause();
            }
        } while (std::chrono::steady_clock::now() < until);
        return condition();
    }

    static void pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }

    /// Takes the mutex, spinning a little first: it is held only for moments, and a helper that sleeps on it costs a
    /// wake-up.
    static void lockSoon(std::unique_lock<std::mutex>& lock) {
        for (int i = 0; i < 256; ++i) {
            if (lock.try_lock())
                return;
            pause();
        }
        lock.lock();
    }

    void serve(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_open.empty()) {
                // Loops tend to come one after the other: a helper that stays awake a little joins the next at once.
                lock.unlock();
                spinUntil([&] { return m_openCount.load(std::memory_order_relaxed) > 0 || stop.stop_requested(); });
                lockSoon(lock);
                ++m_sleeping;
                const bool opened = m_opened.wait(lock, stop, [this] { return !m_open.empty(); });
                --m_sleeping;
                if (!opened)
                    return;
            }
            Loop& loop = *m_open.back();
            if (loop.next.load(std::memory_order_relaxed) >= loop.count) {
                // Every piece is handed out already; the caller finishes without this helper.
                m_open.pop_back();
                m_openCount.store(int(m_open.size()), std::memory_order_relaxed);
                continue;
            }
            const int worker = loop.joined++;
            if (loop.joined == loop.threads)
                m_open.pop_back();
            ++loop.helping;

            lock.unlock();
            loop.run(worker);
            lockSoon(lock);

            std::erase(m_open, &loop);
            m_openCount.store(int(m_open.size()), std::memory_order_relaxed);
            // The loop may end as soon as this count reaches 0; only the pool's members are touched after it.
            if (loop.helping.fetch_sub(1, std::memory_order_acq_rel) == 1)
                m_left.notify_all();
        }
    }

    static constexpr std::chrono::microseconds spinTime{200};

    std::mutex m_mutex;
    std::condition_variable_any m_opened;
    std::condition_variable m_left;
    std::vector<Loop*> m_open;
    std::atomic<int> m_openCount = 0; ///< The size of m_open, for helpers that look without the mutex.
    int m_sleeping = 0;               ///< Helpers waiting for m_opened.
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
