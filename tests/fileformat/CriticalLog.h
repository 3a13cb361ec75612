// Collects the critical lines that the code under test writes, for the tests of what a failure logs.
#pragma once

#include <QStringList>
#include <QtGlobal>

#include <utility>

namespace Nirax::Test {

/// The critical lines written while it lives; one at a time, on the thread of the test.
class CriticalLog {
public:
    CriticalLog() { m_previous = qInstallMessageHandler(&CriticalLog::record); }
    ~CriticalLog() { qInstallMessageHandler(m_previous); }
    CriticalLog(const CriticalLog&) = delete;
    CriticalLog& operator=(const CriticalLog&) = delete;

    /// The lines since the last call.
    static QStringList take() { return std::exchange(lines(), {}); }

private:
    static QStringList& lines() {
        static QStringList written;
        return written;
    }
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg)
            lines().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

} // namespace Nirax::Test
