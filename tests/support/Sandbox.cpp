#include "support/Sandbox.h"

#include <QDir>

namespace Nirax::Test {

Sandbox::Sandbox() : m_root(QDir::tempPath() + "/virn-test-XXXXXX") {
    if (!m_root.isValid())
        qFatal("Cannot make a temporary folder");

    constexpr std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},
        {"TMPDIR", "tmp"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_CONFIG_DIRS", "etc"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_RUNTIME_DIR", "run"},
    };
    for (const auto& [variable, folder] : folders) {
        const QString path = m_root.filePath(folder);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    }
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("XDG_CURRENT_DESKTOP");
}

QString scratchPath(const QString& name) {
    return QDir::temp().filePath(name);
}

QString sourcePath(const QString& relative) {
    return QDir(VIRN_SOURCE_FOLDER).filePath(relative);
}

QString samplePath(const QString& relative) {
    return QDir(qEnvironmentVariable("VIRN_SAMPLES", sourcePath("../shared/samples"))).filePath(relative);
}

bool haveSamples() {
    return QFile::exists(samplePath("photos"));
}

} // namespace Nirax::Test
