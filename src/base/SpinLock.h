// A lock for sections of a few instructions. It is not recursive; hold it with std::lock_guard or std::scoped_lock.
#pragma once

#include <atomic>
#include <thread>

namespace Nirax {

class SpinLock {
public:
    void lock() noexcept {
        while (!try_lock())
            std::this_thread::yield();
    }

    bool try_lock() noexcept {
        return !m_held.load(std::memory_order_relaxed) && !m_held.exchange(true, std::memory_order_acquire);
    }

    void unlock() noexcept { m_held.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_held = false;
};

} // namespace Nirax
