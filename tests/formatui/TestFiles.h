// Files that the dialog tests lay out on disk.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace Nirax::Test {

/// Makes or empties the file at the path and writes the bytes into it.
inline void writeFile(const QString& path, const QByteArray& bytes = {}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace Nirax::Test
