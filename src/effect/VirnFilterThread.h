// Renders the whole image of a data holder into its work plane, away from the GUI thread, and hands back the last
// result when the option has not changed. While it runs, its owner touches nothing but progress().
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"
#include "effect/VirnOption.h"

#include <QThread>

#include <optional>

namespace Nirax {

struct DataUtils;

class VirnFilterThread : public QThread {
    Q_OBJECT

public:
    enum class Outcome {
        Done, ///< The work plane holds the result.
        Cancelled,
        UnfitImage, ///< It is not 8-bit RGB, or too small.
        Failed,     ///< Memory or swap space ran out; the log has the reason.
    };

    /// `utils` outlives the thread.
    explicit VirnFilterThread(DataUtils* utils, QObject* parent = nullptr);
    /// Stops a run and waits for it.
    ~VirnFilterThread() override;

    /// Forgets the last result, so that the next run renders whatever its option.
    void initOption();
    void setFilterParam(const VirnOption& option);

    /// The owner resets it before each start, shows it, and cancels through its stop flag.
    DataStorage::ProgressData& progress() { return m_progress; }

    /// Of the last run, once it has finished.
    Outcome outcome() const { return m_outcome; }
    bool succeeded() const { return m_outcome == Outcome::Done; }

protected:
    void run() override;

private:
    Outcome render();

    DataUtils* m_utils;
    VirnOption m_option;
    std::optional<VirnOption> m_lastOption; ///< That of m_result.
    bool m_changed = true;                  ///< Whether the option differed from m_lastOption when it was set.
    DataStorage::PixelPlane m_result;
    DataStorage::ProgressData m_progress;
    Outcome m_outcome = Outcome::Failed;
};

} // namespace Nirax
