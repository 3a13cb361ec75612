// Running another program from a test. The toolkit's processes start with a clone that shares the test's memory until
// the program runs, which the thread sanitizer cannot follow: afterwards it takes the test for a forked child and
// reports races that are none, or stops the test at its next thread. A plain fork keeps it informed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

#include <sys/types.h>

namespace Nirax::Test {

struct ProgramRun {
    bool started = false; ///< False when the program was not found or could not run.
    int exitCode = -1;    ///< The program's exit code; -1 when a signal ended it.
    QByteArray output;    ///< What it wrote to its standard output.
    QByteArray errors;    ///< What it wrote to its standard error.
};

/// Runs a program of the search path to its end, with nothing on its standard input.
ProgramRun runProgram(const QString& program, const QStringList& arguments);

/// A program that runs beside the test, with nothing on its standard input and its output kept in files. Waiting
/// keeps the test's events going, so that the program may talk to the test meanwhile. It is stopped, at the latest,
/// when this ends.
class RunningProgram {
public:
    RunningProgram() = default;
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    /// Starts a program of the search path, or one named by its path; false when it cannot start.
    bool start(const QString& program, const QStringList& arguments);
    /// Whether it still runs; once it has ended, its exit code is known.
    bool running();
    /// Waits until it has written a whole line that has not been read yet.
    bool waitForLine(int milliseconds);
    /// The next line of its output, without its end; empty when there is none yet.
    QByteArray readLine();
    /// Waits until it ends by itself.
    bool waitForEnd(int milliseconds);
    /// Asks it to end, and ends it after the grace time if it has not; the test's events wait meanwhile.
    void stop(int graceMilliseconds = 5000);

    QByteArray output() const;                  ///< All that it has written to its standard output so far.
    QByteArray errors() const;                  ///< All that it has written to its standard error so far.
    int exitCode() const { return m_exitCode; } ///< -1 while it runs, when a signal ended it or it never ran.

private:
    QTemporaryDir m_folder;
    std::string m_output, m_errors;
    pid_t m_pid = -1;
    int m_exitCode = -1;
    qsizetype m_read = 0;
};

} // namespace Nirax::Test
