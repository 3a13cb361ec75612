#include "support/Files.h"

#include "postfx/library/ZipLimits.h"
#include "support/Sandbox.h"
#include "support/Target.h"

#include <QDirIterator>
#include <zip.h>

namespace Nirax::Fuzz {
namespace {

QByteArray zipArchive(const std::vector<ZipEntry>& entries, int method, bool wideHeaders) {
    const QString path = Test::scratchPath("seed.zip");
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zip_fileinfo info{};
        info.external_fa = name.endsWith('/') ? Zip::folderAttribute : 0;
        zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                              Z_DEFAULT_COMPRESSION, wideHeaders);
        zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
        zipCloseFileInZip(zip);
    }
    insist(zipClose(zip, "A comment") == ZIP_OK, "an archive can be written");
    return readFile(path);
}

} // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    insist(file.open(QIODevice::ReadOnly), "a file can be read");
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    insist(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "a file can be written");
}

QString asFile(const QString& name, const QByteArray& bytes) {
    const QString path = Test::scratchPath(name);
    writeFile(path, bytes);
    return path;
}

QByteArrayList samplesIn(const char* folder, const char* pattern) {
    QByteArrayList contents;
    for (QDirIterator files(Test::samplePath(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        contents.append(readFile(files.next()));
    return contents;
}

QByteArrayList zipArchives(const std::vector<ZipEntry>& entries) {
    return {zipArchive(entries, Z_NO_COMPRESSION, false), zipArchive(entries, Z_DEFLATED, false),
            zipArchive(entries, Z_DEFLATED, true)};
}

} // namespace Nirax::Fuzz
