// The names the user sees for files and folders. This system shows every entry by its name on disk.
#pragma once

#include <QFileInfo>
#include <QString>

namespace Nirax::Document::FileFormat {

/// The last component of the path; "/" for the root.
QString GetDisplayName(const QString& path);
QString GetDisplayName(const QFileInfo& info);
/// The absolute path, cleaned: "/" and the components after the root, joined by "/"; "/" for the root itself.
QString GetDisplayPath(const QString& path);
/// The display form of `path` below `base`; empty for `base` itself and for a path outside it.
QString GetRelativePath(const QString& base, const QString& path);

} // namespace Nirax::Document::FileFormat
