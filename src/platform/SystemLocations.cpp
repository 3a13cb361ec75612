#include "platform/SystemLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace Nirax::Locations {
namespace {

/// The entry of the user's account, with the texts it points to; null without one.
struct Account {
    std::vector<char> texts = std::vector<char>(16384);
    passwd entry{};
    passwd* found = nullptr;

    Account() { getpwuid_r(getuid(), &entry, texts.data(), texts.size(), &found); }
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;
};

} // namespace

QString homeFolder() {
    if (const QString home = qEnvironmentVariable("HOME"); !home.isEmpty())
        return home;
    const Account account;
    return account.found && account.found->pw_dir ? QFile::decodeName(account.found->pw_dir) : QString();
}

QString currentUserAppDataFolder() {
    // Without HOME the toolkit would take the root folder for the home folder.
    if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_DATA_HOME")) {
        if (const QString home = homeFolder(); !home.isEmpty())
            return home + "/.local/share";
    }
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
    const Account account;
    // After the name, the comment field lists room and telephone numbers.
    return account.found ? QString::fromUtf8(account.found->pw_gecos).section(',', 0, 0) : QString();
}

QString bundleFolder() {
    return QDir::cleanPath(QFileInfo("/proc/self/exe").canonicalPath() + "/..");
}

QString bundleResourcesFolder() {
    return bundleFolder() + "/share/virn/";
}

} // namespace Nirax::Locations
