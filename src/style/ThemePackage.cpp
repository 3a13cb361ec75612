#include "style/ThemePackage.h"

#include <QDirIterator>
#include <QFile>

#include <unzip.h>

#include <array>
#include <memory>

namespace Nirax::Style {
namespace {

using Files = QHash<QString, QByteArray>;

constexpr int maxFileSize = 64 * 1024;
constexpr int maxEntries = 1024;

bool isWanted(const QString& name) {
    return name.endsWith(".palette") || name.endsWith(".svg");
}

Files readFolder(const QDir& folder) {
    Files files;
    QDirIterator entries(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    for (int count = 0; count < maxEntries && entries.hasNext(); ++count) {
        QFile file(entries.next());
        if (isWanted(file.fileName()) && file.size() <= maxFileSize && file.open(QIODevice::ReadOnly))
            files.insert(folder.relativeFilePath(file.fileName()), file.read(maxFileSize));
    }
    return files;
}

void readCurrentEntry(unzFile zip, Files& files) {
    std::array<char, 512> name{};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
        return;
    const QString path = QString::fromUtf8(name.data());
    if (!isWanted(path) || info.uncompressed_size > maxFileSize || unzOpenCurrentFile(zip) != UNZ_OK)
        return;

    QByteArray bytes(qsizetype(info.uncompressed_size), '\0');
    const bool complete = unzReadCurrentFile(zip, bytes.data(), unsigned(bytes.size())) == bytes.size();
    if (unzCloseCurrentFile(zip) == UNZ_OK && complete)
        files.insert(path, bytes);
}

// Zipping a theme's folder puts the folder's name before every path.
Files withoutEnclosingFolder(const Files& files) {
    if (files.contains(standardPaletteFile))
        return files;
    Files inner;
    for (auto file = files.begin(); file != files.end(); ++file)
        inner.insert(file.key().section('/', 1), file.value());
    return inner;
}

Files readZip(const QString& path) {
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(QFile::encodeName(path).constData()), unzClose);
    if (!zip)
        return {};
    Files files;
    int status = unzGoToFirstFile(zip.get());
    for (int count = 0; count < maxEntries && status == UNZ_OK; ++count, status = unzGoToNextFile(zip.get()))
        readCurrentEntry(zip.get(), files);
    return withoutEnclosingFolder(files);
}

} // namespace

Files readThemePackage(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return readFolder(path);
    return info.isFile() ? readZip(path) : Files();
}

bool isThemePackage(const QString& path) {
    const Files files = readThemePackage(path);
    return files.contains(standardPaletteFile) && files.contains(extendedPaletteFile);
}

} // namespace Nirax::Style
