// The folders that the operating system assigns to the user and to the installed program. Any thread, also before the
// application object exists.
#pragma once

#include <QString>

namespace Nirax::Locations {

/// HOME, else the home folder of the user's account entry; empty when there is neither.
QString homeFolder();

/// The folder under which all programs keep the user's data. Without HOME, it lies in the account's home folder.
QString currentUserAppDataFolder();

QString userDocumentsFolder();
QString userDesktopFolder();
QString userPicturesFolder();

/// The folder if it exists, else the home folder. A file dialog takes a missing folder's name for a file name.
QString existingOrHome(const QString& folder);

/// The user's full name; empty without an account entry.
QString getRealUserName();

/// The folder above the executable's own: the root of the installation or of the build.
QString bundleFolder();

/// The files installed with the program, such as the help and the texture library. Ends with a slash.
QString bundleResourcesFolder();

} // namespace Nirax::Locations
