// The application object under which the tests of one program run.
#pragma once

#include <QApplication>

#include <memory>

namespace Nirax::Test {

/// Makes a plain QApplication. A test program that needs another kind defines this function itself.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

} // namespace Nirax::Test
