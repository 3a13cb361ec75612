#include "app/NiraxLogger.h"

#include "platform/SystemLog.h"
#include "settings/AppVars.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace {

constexpr std::size_t maxLogs = 50;
constexpr qint64 unknownRun = -1;

// Nothing here has a destructor to run, so messages are safe until the process is gone.
constinit std::atomic<int> logMask = NiraxLogger::LogWarning | NiraxLogger::LogCritical | NiraxLogger::LogFatal;
constinit std::mutex fileMutex;
constinit std::array<char, PATH_MAX> filePath{};
constinit bool headerWritten = false;

/// The run number of a log's name: the prefix, a number as strtol reads it (white space and a sign may lead), then
/// four characters such as ".log". Any entry of the folder counts, also a folder.
std::optional<int> runNumber(const QString& name) {
    if (name.size() < 11)
        return {};
    const QByteArray bytes = QFile::encodeName(name);
    const char* start = nullptr;
    for (const char* prefix : {"Nirax_", "NiraxRPC_"})
        if (bytes.startsWith(prefix))
            start = bytes.constData() + std::strlen(prefix);
    if (!start)
        return {};
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || number < INT_MIN || number > INT_MAX || QFile::decodeName(end).size() != 4)
        return {};
    return int(number);
}

/// The logs of this program and of the maker's helper processes, by run number.
std::set<std::pair<int, QString>> numberedLogs(const QDir& folder) {
    std::set<std::pair<int, QString>> logs;
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (const std::optional<int> number = runNumber(name))
            logs.emplace(*number, name);
    return logs;
}

/// Returns this run's number.
qint64 rotateLogs(QDir folder) {
    if (!folder.isReadable())
        return unknownRun;
    auto logs = numberedLogs(folder);
    while (logs.size() >= maxLogs)
        folder.remove(logs.extract(logs.begin()).value().second);
    return logs.empty() ? 1 : qint64(logs.rbegin()->first) + 1;
}

/// The toolkit uses the same prefix for a null end and for arguments that cannot be queued, which depend on the run.
bool reportsBrokenWiring(const QString& text) {
    if (text.startsWith("Object::connect"))
        return true;
    return text.startsWith("QObject::connect") && !text.contains("Cannot queue") && !text.contains("nullptr");
}

/// Empty for a message that is dropped.
QString linePrefix(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
    case QtWarningMsg: return {};
    case QtCriticalMsg: return NiraxLogger::getMask().testFlag(NiraxLogger::LogCritical) ? " C: " : "";
    case QtFatalMsg: return " F: ";
    default: return QStringLiteral("U[%1] :").arg(int(type));
    }
}

QString header() {
    return QStringLiteral("\n\n\nAPPLICATION: %1\nREVISION:    %2\nDATE:        %3\n\n")
        .arg(Nirax::AppVars::applicationName(), Nirax::AppVars::applicationBuildRev(),
             QDateTime::currentDateTime().toString(Qt::ISODate));
}

/// Opens the file anew for every line, so that the log is complete whenever the process dies.
void writeLine(QString line) {
    if (!line.endsWith('\n'))
        line += '\n';
    Nirax::MyNSLog0(qUtf8Printable(line));

    const std::scoped_lock lock(fileMutex);
    if (!std::exchange(headerWritten, true))
        line.prepend(header());
    if (QFile file(QFile::decodeName(filePath.data())); file.open(QIODevice::Append | QIODevice::Text))
        file.write(line.toUtf8());
    std::fputs(qPrintable(line), stderr);
}

} // namespace

QString NiraxLogger::prepareLog(const QString& folder) {
    QDir().mkpath(folder);
    const QString path = QStringLiteral("%1/Nirax_%2.log").arg(folder, QString::number(rotateLogs(folder)));
    const QByteArray encodedPath = QFile::encodeName(path);
    std::fprintf(stderr, "\n* * *\n%s\n* * *\n", encodedPath.constData());
    SetLogFileName(encodedPath.constData());
    return path;
}

void NiraxLogger::SetLogFileName(const char* path) {
    const std::scoped_lock lock(fileMutex);
    qstrncpy(filePath.data(), path, filePath.size());
}

QString NiraxLogger::logFileName() {
    const std::scoped_lock lock(fileMutex);
    return QFile::decodeName(filePath.data());
}

void NiraxLogger::niraxMessageOutput(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (reportsBrokenWiring(text))
        type = QtFatalMsg;
    if (const QString prefix = linePrefix(type); !prefix.isEmpty())
        writeLine(prefix + text);
    if (type == QtFatalMsg)
        std::abort();
}

NiraxLogger::Options NiraxLogger::getMask() {
    return Options::fromInt(logMask);
}

void NiraxLogger::setMask(Options mask) {
    logMask = int(mask.toInt());
}
