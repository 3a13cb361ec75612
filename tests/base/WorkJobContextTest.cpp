#include "base/WorkJobContext.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using Nirax::Document::WorkJobContext;

namespace {

/// Adds up the numbers that it is given, and reports each through the blocking signal.
class Adder : public QObject, public WorkJobContext {
    Q_OBJECT

public:
    ~Adder() override { StopJobContext(); }

    void start(bool enable) { InitJobContext(this, SLOT(receive(int, const void*)), enable, QThread::LowPriority); }
    void add(int number) { FillJobData(&number); }

    std::function<void()> whileFilling = [] {};
    std::function<void()> whilePreparing = [] {};
    std::function<void()> afterJob = [] {};
    int sum = 0;

public slots:
    void receive(int number, const void*) { sum += number; }

private:
    void DoFillJobData(const void* data) override {
        whileFilling();
        m_filled.push_back(*static_cast<const int*>(data));
    }
    bool PrepareJobData() override {
        whilePreparing();
        m_taken = std::exchange(m_filled, {});
        return !m_taken.empty();
    }
    void EvalJob() override {
        for (const int number : m_taken)
            SendSignalToGUI(number, nullptr);
        afterJob();
    }

    std::vector<int> m_filled;
    std::vector<int> m_taken;
};

} // namespace

TEST(WorkJobContext, NeitherHangsNorLosesAJob) {
    for (int round = 0; round < 100; ++round) {
        Adder adder;
        adder.add(1000); // There is no worker yet.
        adder.start(false);
        adder.add(1);
        adder.WaitEndProcessing();
        ASSERT_EQ(adder.sum, 0);

        // A job that the worker has taken is dropped when the context is disabled before it runs, so each
        // disabling here comes after the jobs that must be run have ended.
        adder.SetEnableJobContext(true);
        adder.add(2);
        adder.WaitEndProcessing();
        ASSERT_EQ(adder.sum, 3);
        adder.SetEnableJobContext(false);
        adder.add(4);
        adder.WaitEndProcessing();
        ASSERT_EQ(adder.sum, 3);
        adder.SetEnableJobContext(true);
        adder.WaitEndProcessing();
        ASSERT_EQ(adder.sum, 7);

        adder.SetEnableJobContext(false);
        adder.add(8); // kept through the stop and taken by the restarted worker
        adder.StopJobContext();
        ASSERT_FALSE(adder.JobInProcessing());
        adder.start(true);
        adder.WaitEndProcessing();
        ASSERT_EQ(adder.sum, 15);
        adder.add(16); // Destroyed with this one under way.
    }
}

TEST(WorkJobContext, AFillerCanSupersedeARunningJob) {
    Adder adder;
    std::atomic<int> begun = 0;
    adder.afterJob = [&] {
        ++begun;
        while (!adder.progress.stopFlag)
            QThread::yieldCurrentThread();
        adder.SetEnableJobContext(false);
    };
    adder.whileFilling = [&] {
        adder.add(1000); // A nested call is ignored.
        adder.progress.stopFlag = true;
        adder.WaitEndProcessing();
        adder.SetEnableJobContext(true);
    };
    adder.start(false);
    for (int job = 1; job <= 20; ++job) {
        adder.add(1);
        while (begun < job)
            QCoreApplication::processEvents();
        ASSERT_TRUE(adder.JobInProcessing());
        ASSERT_FALSE(adder.progress.stopFlag);
    }
    adder.progress.stopFlag = true;
    EXPECT_EQ(adder.sum, 20);
}

// The worker itself may disable its context while it takes a job, as the GUI thread may at that moment: the job that
// it took is then not run, and its progress record is left as it was. The next job that runs starts it afresh.
TEST(WorkJobContext, AJobTakenWhileTheContextIsDisabledIsNotRun) {
    Adder adder;
    adder.start(true);
    adder.WaitEndProcessing(); // parked, having found nothing to take
    adder.whilePreparing = [&] {
        adder.progress.stopFlag = true;
        adder.SetEnableJobContext(false);
    };
    adder.add(1);
    adder.WaitEndProcessing();
    EXPECT_EQ(adder.sum, 0);
    EXPECT_FALSE(adder.IsEnabledJobContext());
    EXPECT_TRUE(adder.progress.stopFlag);

    adder.whilePreparing = [] {};
    adder.add(2);
    adder.SetEnableJobContext(true);
    adder.WaitEndProcessing();
    EXPECT_EQ(adder.sum, 2);
    EXPECT_FALSE(adder.progress.stopFlag);
}

#include "WorkJobContextTest.moc"
