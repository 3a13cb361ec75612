#include "Programs.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Nirax::Test {

namespace {

/// What the child needs, prepared before the fork: it may only call what is safe between fork and exec.
struct Command {
    std::vector<std::string> words;
    std::vector<char*> argv;
    std::string output, errors;
};

[[noreturn]] void becomeProgram(Command& command) {
    const int nothing = open("/dev/null", O_RDONLY);
    const int output = open(command.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errors = open(command.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (nothing >= 0 && output >= 0 && errors >= 0 && dup2(nothing, STDIN_FILENO) >= 0
        && dup2(output, STDOUT_FILENO) >= 0 && dup2(errors, STDERR_FILENO) >= 0)
        execvp(command.argv[0], command.argv.data());
    _exit(127);
}

QByteArray contentsOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ProgramRun runProgram(const QString& program, const QStringList& arguments) {
    ProgramRun run;
    const QTemporaryDir folder;
    if (!folder.isValid())
        return run;
    Command command;
    command.words.push_back(program.toStdString());
    for (const QString& argument : arguments)
        command.words.push_back(argument.toStdString());
    for (std::string& word : command.words)
        command.argv.push_back(word.data());
    command.argv.push_back(nullptr);
    command.output = folder.filePath("output").toStdString();
    command.errors = folder.filePath("errors").toStdString();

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
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.started = run.exitCode != 127;
    return run;
}

} // namespace Nirax::Test
