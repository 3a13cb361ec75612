// The operating system's log. Any thread.
#pragma once

namespace Nirax {

void MyNSLog0(const char* text);

/// Formats as printf does, into at most 2047 bytes.
[[gnu::format(printf, 1, 2)]] void MyNSLog(const char* format, ...);

} // namespace Nirax
