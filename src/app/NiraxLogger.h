// The log of this run: decides which of the toolkit's messages are kept, and writes them to the run's file, the system
// log and standard error. Process-wide; any thread.
#pragma once

#include <QFlags>
#include <QString>

class NiraxLogger {
public:
    /// Only `LogCritical` is consulted: debug messages and warnings are never written.
    enum Option { LogWarning = 1, LogCritical = 2, LogFatal = 4 };
    Q_DECLARE_FLAGS(Options, Option)

    NiraxLogger() = delete;

    /// Creates the folder, deletes its oldest logs to make room, and names this run's file, whose path it returns.
    static QString prepareLog(const QString& folder);
    static void SetLogFileName(const char* path);
    static QString logFileName();

    /// The message handler. A failed connection is fatal, so that broken wiring is found at once.
    static void niraxMessageOutput(QtMsgType type, const QMessageLogContext& context, const QString& text);

    static Options getMask();
    static void setMask(Options mask);
};
