#include "platform/SystemLog.h"

#include <syslog.h>

#include <array>
#include <cstdarg>
#include <cstdio>

namespace Nirax {

void MyNSLog0(const char* text) {
    syslog(LOG_USER | LOG_WARNING, "%s", text);
}

void MyNSLog(const char* format, ...) {
    std::array<char, 2048> text{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    MyNSLog0(text.data());
}

} // namespace Nirax
