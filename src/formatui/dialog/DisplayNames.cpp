#include "formatui/dialog/DisplayNames.h"

#include <QDir>
#include <QStringList>

namespace Nirax::Document::FileFormat {

QString GetDisplayName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() && QDir::cleanPath(path) == QLatin1String("/") ? QStringLiteral("/") : name;
}

QString GetDisplayName(const QFileInfo& info) {
    return GetDisplayName(info.absoluteFilePath());
}

QString GetDisplayPath(const QString& path) {
    const QString absolute = QDir::cleanPath(path.startsWith('/') ? path : QFileInfo(path).absoluteFilePath());
    if (absolute == QLatin1String("/"))
        return GetDisplayName(absolute);
    // A path on this system starts at the root, and shows so.
    return '/' + absolute.split('/', Qt::SkipEmptyParts).join('/');
}

QString GetRelativePath(const QString& base, const QString& path) {
    if (!path.startsWith(base))
        return {};
    const qsizetype depth = path.mid(base.size()).split('/', Qt::SkipEmptyParts).size();
    const QStringList display = GetDisplayPath(path).split('/', Qt::SkipEmptyParts);
    if (depth == 0 || display.size() < depth)
        return {};
    return display.mid(display.size() - depth).join('/');
}

} // namespace Nirax::Document::FileFormat
