// Blocks an object's signals for a scope, and restores the former state after it.
#pragma once

#include <QSignalBlocker>

namespace Nirax {

using SignalBlocker = QSignalBlocker;

} // namespace Nirax
