// What an operation of a format leaves behind when its body fails: the error text and the one log line.
#include "ToyFormat.h"

#include <gtest/gtest.h>

#include <new>

namespace Nirax::Test {
namespace {

/// A format whose operation runs any body through the shared guard.
class GuardedFormat : public ToyFormat {
public:
    GuardedFormat() : ToyFormat("guard", "Guard (*.guard)", eBaseCaps::Save) {}

    template <class Body>
    bool run(const char* operation, Body&& body) const {
        return guarded(operation, std::forward<Body>(body));
    }
    void setError(const QString& text) const { fail(text); }
};

/// Collects the critical lines written while it lives.
class CriticalLines {
public:
    CriticalLines() { m_previous = qInstallMessageHandler(&CriticalLines::record); }
    ~CriticalLines() { qInstallMessageHandler(m_previous); }
    CriticalLines(const CriticalLines&) = delete;
    CriticalLines& operator=(const CriticalLines&) = delete;

    static QStringList& lines() {
        static QStringList written;
        return written;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg)
            lines().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

enum class Throws { FileFormatError, ForeignFile, Other, ReturnsFalse, Nothing };

struct GuardCase {
    const char* name;
    Throws body;
    const char* operation;
    bool result;
    QString error;   ///< after a previous failure left "earlier"
    QStringList log; ///< the critical lines
};

TEST(OperationLog, TheGuardSetsTheErrorTextAndLogsOneLineForANamedOperation) {
    const QString read = errorText(ErrorText::ReadError);
    const QString foreign = errorText(ErrorText::BadFileFormat);
    const GuardCase cases[] = {
        {"file error",
         Throws::FileFormatError,
         "FileFormatToy::LoadPlane",
         false,
         read,
         {"FileFormatToy::LoadPlane() : exception caught " + read + "\n"}},
        {"foreign file",
         Throws::ForeignFile,
         "FileFormatToy::LoadPlane",
         false,
         foreign,
         {"FileFormatToy::LoadPlane() : exception caught " + foreign + "\n"}},
        {"other exception",
         Throws::Other,
         "FileFormatToy::Save",
         false,
         "Unknown exception",
         {"FileFormatToy::Save() : exception caught\n"}},
        {"unnamed file error", Throws::FileFormatError, nullptr, false, read, {}},
        {"unnamed other exception", Throws::Other, nullptr, false, "Unknown exception", {}},
        {"quiet failure", Throws::ReturnsFalse, "FileFormatToy::LoadPlane", false, "earlier", {}},
        {"success", Throws::Nothing, "FileFormatToy::LoadPlane", true, "earlier", {}},
    };
    const GuardedFormat format;
    for (const GuardCase& test : cases) {
        SCOPED_TRACE(test.name);
        format.setError("earlier");
        const CriticalLines log;
        CriticalLines::lines().clear();
        const bool result = format.run(test.operation, [&] {
            switch (test.body) {
            case Throws::FileFormatError: throw FileFormatError(ErrorText::ReadError);
            case Throws::ForeignFile: throw FileFormatError(ErrorText::BadFileFormat);
            case Throws::Other: throw std::bad_alloc();
            case Throws::ReturnsFalse: return false;
            case Throws::Nothing: break;
            }
            return true;
        });
        EXPECT_EQ(result, test.result);
        EXPECT_EQ(format.LastError(), test.error);
        EXPECT_EQ(CriticalLines::lines(), test.log);
    }
}

TEST(OperationLog, ABodyWithoutAResultSucceedsUnlessItThrows) {
    const GuardedFormat format;
    const CriticalLines log;
    CriticalLines::lines().clear();
    int runs = 0;
    EXPECT_TRUE(format.run(nullptr, [&] { ++runs; }));
    EXPECT_FALSE(format.run("FileFormatToy::Save", [&] {
        ++runs;
        require(false, ErrorText::WriteError);
    }));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(format.LastError(), errorText(ErrorText::WriteError));
    EXPECT_EQ(CriticalLines::lines(),
              QStringList{"FileFormatToy::Save() : exception caught " + errorText(ErrorText::WriteError) + "\n"});
}

} // namespace
} // namespace Nirax::Test
