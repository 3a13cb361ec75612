// Files for the targets: inputs on their way to a reader that wants a path, samples, and zip archives.
#pragma once

#include <QByteArrayList>
#include <QString>

#include <vector>

namespace Nirax::Fuzz {

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

/// Puts the bytes into the sandbox under that name, and gives the path.
QString asFile(const QString& name, const QByteArray& bytes);

/// The contents of the sample files in and below a folder.
QByteArrayList samplesIn(const char* folder, const char* pattern);

struct ZipEntry {
    QByteArray name; ///< That of a folder ends with a slash.
    QByteArray bytes = {};
};

/// The same entries as three archives: stored, deflated, and with 64-bit headers.
QByteArrayList zipArchives(const std::vector<ZipEntry>& entries);

} // namespace Nirax::Fuzz
