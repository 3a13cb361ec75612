#include "platform/SystemLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace Nirax::Locations {

QString currentUserAppDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString userDocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString userDesktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString userPicturesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString existingOrHome(const QString& folder) {
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString getRealUserName() {
    std::vector<char> texts(16384);
    passwd account{};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &account, texts.data(), texts.size(), &found);
    // After the name, the comment field lists room and telephone numbers.
    return found ? QString::fromUtf8(found->pw_gecos).section(',', 0, 0) : QString();
}

QString bundleFolder() {
    return QDir::cleanPath(QFileInfo("/proc/self/exe").canonicalPath() + "/..");
}

QString bundleResourcesFolder() {
    return bundleFolder() + "/share/virn/";
}

} // namespace Nirax::Locations
