// The critical messages written while one of these lives, for tests of what code logs.
#pragma once

#include <QStringList>
#include <QtGlobal>

#include <utility>

namespace Nirax::Test {

class CriticalLog {
public:
    CriticalLog() {
        lines().clear();
        m_previous = qInstallMessageHandler(&CriticalLog::record);
    }
    ~CriticalLog() { qInstallMessageHandler(m_previous); }
    CriticalLog(const CriticalLog&) = delete;
    CriticalLog& operator=(const CriticalLog&) = delete;

    /// Those written since the last call; one log at a time, on the thread of the test.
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
