// The sandbox and the application under which a target runs. Made first, on the main thread.
#pragma once

#include "support/Sandbox.h"

#include <QApplication>

#include <optional>

namespace Nirax::Fuzz {

/// Also silences the log, in which every damaged input would leave a line, and keeps tile memory well below the
/// fuzzer's limit.
class Surroundings {
public:
    Surroundings(int& argc, char** argv);

private:
    Test::Sandbox m_sandbox;
    std::optional<QApplication> m_application;
};

} // namespace Nirax::Fuzz
