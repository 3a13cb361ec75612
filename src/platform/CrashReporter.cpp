#include "platform/CrashReporter.h"

#include "platform/SystemLocations.h"

#include <QFile>

#include <dlfcn.h>

#include <cstdio>

namespace Nirax {
namespace {

// The library's three entry points. Texts are UTF-8.
using CreateFunction = void* (*)(const char* bundlePath);
using SetKeyValueFunction = void (*)(void* reporter, const char* key, const char* value);
using ReleaseFunction = void (*)(void* reporter);

} // namespace

CrashReporter::CrashReporter(const QString& logsFolder, const char* bundlePath) {
    if (mInstances++ > 0) {
        std::fputs("*** WARNING: attempt to create second Breakpad ***\n", stderr);
        return;
    }
    if (bundlePath)
        std::fprintf(stderr, "Loading breakpad from bundle: %s\n", bundlePath);
    else
        std::fputs("Loading breakpad from main bundle\n", stderr);
    load(bundlePath ? QFile::decodeName(bundlePath) : Locations::bundleFolder(), logsFolder);
    std::fprintf(stderr, "Loading breakpad: %s\n", m_reporter ? "OK" : "FAILED");
}

void CrashReporter::load(const QString& bundle, const QString& logsFolder) {
    const QByteArray path = QFile::encodeName(bundle + "/lib/virn/libBreakpad.so");
    m_library = dlopen(path.constData(), RTLD_NOW);
    if (!m_library) {
        std::fprintf(stderr, "dlopen(%s, RTLD_NOW). Error: %s\n", path.constData(), dlerror());
        return;
    }
    void* create = dlsym(m_library, "BreakpadCreate");
    void* setKeyValue = dlsym(m_library, "BreakpadSetKeyValue");
    if (!create || !setKeyValue) {
        std::fprintf(stderr, "create_function: %p set_key_function: %p\n", create, setKeyValue);
        return;
    }
    m_reporter = reinterpret_cast<CreateFunction>(create)(qUtf8Printable(bundle));
    // The log folder lies in the user's home folder, so without one there is none to name. The library is told it
    // whatever handle it gave.
    if (!logsFolder.isEmpty() && !Locations::homeFolder().isEmpty())
        reinterpret_cast<SetKeyValueFunction>(setKeyValue)(m_reporter, "NiraxLogsPath", qUtf8Printable(logsFolder));
}

CrashReporter::~CrashReporter() {
    --mInstances;
    if (!m_library)
        return;
    if (void* release = dlsym(m_library, "BreakpadRelease"); release && m_reporter)
        reinterpret_cast<ReleaseFunction>(release)(m_reporter);
    dlclose(m_library);
}

} // namespace Nirax
