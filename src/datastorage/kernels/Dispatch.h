// The choice among the instruction sets that each vector loop is built for. With VIRN_PLAIN=1 in the environment,
// every dispatch takes the plain path: the lanes emulated in portable C++, the plain twin of each vector loop, against
// which the others are checked. Any thread.
#pragma once

namespace Nirax::DataStorage {

/// Whether the environment asks for the plain path. Read once.
bool plainDispatchRequested();

/// Called before each dispatch; the first call restricts dispatch to the plain path when that is asked for.
void prepareDispatch();

} // namespace Nirax::DataStorage
