// Memory that the program has freed, but that the C library keeps for reuse. Any thread.
#pragma once

namespace Nirax {

/// Hands it back to the operating system. Worth its time only after hundreds of megabytes were freed in small pieces.
void returnFreeMemory();

} // namespace Nirax
