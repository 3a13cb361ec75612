#include "Display.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

/// Becomes an X server that writes the number of the free display that it took to `report`.
[[noreturn]] void becomeServer(int report) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(report).c_str(), "-screen", "0", "1920x1200x24", "-dpi", "96",
           "-nolisten", "tcp", "-noreset", nullptr);
    _exit(EXIT_FAILURE);
}

/// The name of a new server's display, or nothing.
std::string startServer() {
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    if (fork() == 0)
        becomeServer(ends[1]);
    close(ends[1]);

    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(ends[0]);
    return number.empty() ? number : ":" + number;
}

} // namespace

void Nirax::Test::openDisplay() {
    const std::string display = startServer();
    if (display.empty()) {
        std::fputs("Cannot start Xvfb\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end: what its globals hold would count as leaked once it is gone.
extern "C" int dlclose(void*) {
    return 0;
}

/// The sanitizer guesses where a loaded library's thread-local block begins, and when the block happens to lie 16 bytes
/// into a page, its search for leaks crashes. It finds these blocks without guessing too.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}

/// What the web engine, the font configuration and the device monitor under it allocate for their whole life and never
/// free. A block whose allocation passes through none of them still counts.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libudev.so\n";
}
#endif
