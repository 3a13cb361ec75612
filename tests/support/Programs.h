// Running another program from a test. The toolkit's processes start with a clone that shares the test's memory until
// the program runs, which the thread sanitizer cannot follow: afterwards it takes the test for a forked child and
// reports races that are none, or stops the test at its next thread. A plain fork keeps it informed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Nirax::Test {

struct ProgramRun {
    bool started = false; ///< False when the program was not found or could not run.
    int exitCode = -1;    ///< The program's exit code; -1 when a signal ended it.
    QByteArray output;    ///< What it wrote to its standard output.
    QByteArray errors;    ///< What it wrote to its standard error.
};

/// Runs a program of the search path to its end, with nothing on its standard input.
ProgramRun runProgram(const QString& program, const QStringList& arguments);

} // namespace Nirax::Test
