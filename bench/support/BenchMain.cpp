#include "support/Display.h"
#include "support/Sandbox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

/// Prints the usual table, and then the ratio of ours to the yardstick for each case.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            m_failed |= run.error_occurred;
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            Times& times = m_cases[name.substr(0, name.rfind('/'))];
            (name.ends_with("/ours") ? times.ours : times.yardstick) = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        for (const auto& [name, times] : m_cases)
            if (times.ours > 0 && times.yardstick > 0)
                std::printf("ratio %-16s %7.3f  (%.1f ms against %.1f ms)\n", name.c_str(),
                            times.ours / times.yardstick, times.ours, times.yardstick);
    }

    bool failed() const { return m_failed; }

private:
    struct Times {
        double ours = 0;
        double yardstick = 0;
    };
    std::map<std::string, Times> m_cases;
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const Nirax::Test::Sandbox sandbox;
    Nirax::Test::openDisplay();
    const QApplication application(argc, argv);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
