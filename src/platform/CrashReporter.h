// Loads a crash-report library if one is installed beside the program, which runs unchanged without it. Lives on
// main()'s stack, outside the application object, and so reports to standard error only. Main thread.
#pragma once

#include <QString>

namespace Nirax {

class CrashReporter {
public:
    /// The library is "lib/virn/libBreakpad.so" in the given installation, by default the running one. It is told the
    /// log folder, so that a report can carry the run's log, unless the user has no home folder. Only the first
    /// reporter of a process loads it.
    explicit CrashReporter(const QString& logsFolder, const char* bundlePath = nullptr);
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;
    ~CrashReporter();

    bool isActive() const { return m_reporter != nullptr; }

private:
    void load(const QString& bundle, const QString& logsFolder);

    static inline int mInstances = 0;
    void* m_reporter = nullptr;
    void* m_library = nullptr;
};

} // namespace Nirax
