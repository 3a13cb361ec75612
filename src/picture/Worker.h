// A thread that does one job at each start, with progress and cancel. While it runs, its owner touches nothing but
// progress(); a derived class calls stop() in its destructor.
#pragma once

#include "base/Progress.h"

#include <QThread>

namespace Nirax {

class Worker : public QThread {
    Q_OBJECT

public:
    /// The owner resets it before each start.
    DataStorage::ProgressData& progress() { return m_progress; }

    /// Cancels the job and waits for its end.
    void stop();

    // Of the last job, once it has finished.
    bool succeeded() const { return m_succeeded; }
    const QString& error() const { return m_error; }

protected:
    /// May throw.
    virtual bool work() = 0;

    /// Stores the reason and returns false.
    bool fail(const QString& reason);

    /// What the user is told of an exception.
    static QString reasonOf(const std::exception& error);

private:
    void run() final;

    DataStorage::ProgressData m_progress;
    bool m_succeeded = false;
    QString m_error;
};

} // namespace Nirax
