// How the texture library's sections and folders are named on screen. GUI thread.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace Nirax {

/// The catalogues' text for a stored name, or the name as it stands. The stored names are Latin-1, and the lookup
/// takes UTF-8: so a name that the catalogues lack keeps its accents.
inline QString libraryCaption(const QString& name) {
    return QCoreApplication::translate("ZipLibrary", name.toUtf8().constData());
}

} // namespace Nirax
