#include "Programs.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Nirax::Test {

namespace {

/// What the child needs, prepared before the fork: it may only call what is safe between fork and exec.
struct Command {
    std::string path;
    std::vector<std::string> words;
    std::vector<char*> argv;
    std::string output, errors;
};

Command commandFor(const QString& program, const QStringList& arguments, const QTemporaryDir& folder) {
    Command command;
    const QString found = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    command.path = (found.isEmpty() ? program : found).toStdString();
    command.words.push_back(program.toStdString());
    for (const QString& argument : arguments)
        command.words.push_back(argument.toStdString());
    for (std::string& word : command.words)
        command.argv.push_back(word.data());
    command.argv.push_back(nullptr);
    command.output = folder.filePath("output").toStdString();
    command.errors = folder.filePath("errors").toStdString();
    return command;
}

[[noreturn]] void becomeProgram(const Command& command) {
    const int nothing = open("/dev/null", O_RDONLY);
    const int output = open(command.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errors = open(command.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (nothing >= 0 && output >= 0 && errors >= 0 && dup2(nothing, STDIN_FILENO) >= 0
        && dup2(output, STDOUT_FILENO) >= 0 && dup2(errors, STDERR_FILENO) >= 0) {
        // The test's own descriptors (its display, sockets and pipes) are none of the program's business.
        close_range(STDERR_FILENO + 1, ~0U, 0);
        execv(command.path.c_str(), command.argv.data());
    }
    _exit(127);
}

QByteArray contentsOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The exit code of a status that waitpid gave.
int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

ProgramRun runProgram(const QString& program, const QStringList& arguments) {
    ProgramRun run;
    const QTemporaryDir folder;
    if (!folder.isValid())
        return run;
    const Command command = commandFor(program, arguments, folder);
    const pid_t child = fork();
    if (child < 0)
        return run;
    if (child == 0)
        becomeProgram(command);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return run;
    run.output = contentsOf(command.output);
    run.errors = contentsOf(command.errors);
    run.exitCode = exitCodeOf(status);
    run.started = run.exitCode != 127;
    return run;
}

RunningProgram::~RunningProgram() {
    stop();
}

bool RunningProgram::start(const QString& program, const QStringList& arguments) {
    stop();
    if (!m_folder.isValid())
        return false;
    const Command command = commandFor(program, arguments, m_folder);
    m_output = command.output;
    m_errors = command.errors;
    m_read = 0;
    m_exitCode = -1;
    m_pid = fork();
    if (m_pid == 0)
        becomeProgram(command);
    return m_pid > 0;
}

bool RunningProgram::running() {
    if (m_pid <= 0)
        return false;
    int status = 0;
    pid_t ended = waitpid(m_pid, &status, WNOHANG);
    while (ended < 0 && errno == EINTR)
        ended = waitpid(m_pid, &status, WNOHANG);
    if (ended == 0)
        return true;
    m_exitCode = ended == m_pid ? exitCodeOf(status) : -1;
    m_pid = -1;
    return false;
}

bool RunningProgram::waitForLine(int milliseconds) {
    const auto hasLine = [&] { return output().indexOf('\n', m_read) >= 0; };
    return QTest::qWaitFor([&] { return hasLine() || !running(); }, milliseconds) && hasLine();
}

QByteArray RunningProgram::readLine() {
    const QByteArray all = output();
    const qsizetype end = all.indexOf('\n', m_read);
    if (end < 0)
        return {};
    const QByteArray line = all.mid(m_read, end - m_read);
    m_read = end + 1;
    return line;
}

bool RunningProgram::waitForEnd(int milliseconds) {
    return QTest::qWaitFor([&] { return !running(); }, milliseconds);
}

void RunningProgram::stop(int graceMilliseconds) {
    if (!running())
        return;
    kill(m_pid, SIGTERM);
    for (int waited = 0; waited < graceMilliseconds; waited += 10) {
        usleep(10'000);
        if (!running())
            return;
    }
    kill(m_pid, SIGKILL);
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
}

QByteArray RunningProgram::output() const {
    return contentsOf(m_output);
}

QByteArray RunningProgram::errors() const {
    return contentsOf(m_errors);
}

} // namespace Nirax::Test
