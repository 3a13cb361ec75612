// The time that a thread spends on its own: running, or blocked on something it waits for, but not the time it stood
// ready while other programs had the processors. A stall of the window's event loop, or a wait for a service, measured
// in it is the code's doing, however loaded the machine is.
#pragma once

#include <QFile>

#include <chrono>
#include <ctime>
#include <optional>

namespace Nirax::Test {

class ThreadTime {
public:
    using Duration = std::chrono::nanoseconds;

    /// Call on the thread to be measured.
    ThreadTime() { m_readyCounted = readyTime().has_value(); }

    /// Whether the time spent ready to run is known here (the system's scheduler statistics), so that blocking
    /// counts as well; without it only the processor time counts.
    bool countsBlocking() const { return m_readyCounted; }

    /// Since some fixed start, for differences on the same thread.
    Duration now() const {
        if (m_readyCounted)
            if (const std::optional<Duration> ready = readyTime())
                return wall() - *ready;
        return processorTime();
    }

private:
    static Duration wall() { return std::chrono::steady_clock::now().time_since_epoch(); }

    static Duration processorTime() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    /// The second figure of the thread's scheduler statistics: nanoseconds spent ready to run, waiting for a processor.
    static std::optional<Duration> readyTime() {
        QFile file(QStringLiteral("/proc/thread-self/schedstat"));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QList<QByteArray> figures = file.readAll().simplified().split(' ');
        bool ok = false;
        const qlonglong ready = figures.size() >= 2 ? figures[1].toLongLong(&ok) : 0;
        return ok ? std::optional<Duration>(ready) : std::nullopt;
    }

    bool m_readyCounted = false;
};

/// The processor time that every thread of this process has used together: the work done, which other programs on
/// the machine do not stretch.
inline std::chrono::nanoseconds processTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace Nirax::Test
