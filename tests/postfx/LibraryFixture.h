// Small texture libraries, made as the tests need them.
#pragma once

#include "support/Sandbox.h"

#include <QBuffer>
#include <QImage>
#include <zip.h>

#include <gtest/gtest.h>

namespace Nirax::Test {

inline QByteArray png(QColor color, QSize size = {8, 6}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

/// A name that ends with a slash is a folder.
inline QString makeZip(const std::vector<std::pair<std::string, QByteArray>>& entries, int method = Z_DEFLATED) {
    static int number = 0;
    const QString path = scratchPath(QString("library%1.zip").arg(++number));
    zipFile zip = zipOpen(qPrintable(path), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zip_fileinfo info{};
        info.external_fa = name.ends_with('/') ? 0x10 : 0;
        zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, method ? 6 : 0);
        zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, "caf\xc3\xa9");
    return path;
}

inline void edit(const QString& path, const std::function<void(QByteArray&)>& change) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    change(bytes);
    file.resize(0);
    file.write(bytes);
}

inline QString nestedLibrary() {
    return makeZip({{"S/", {}},
                    {"S/A/", {}},
                    {"S/A/A1/", {}},
                    {"S/A/A1/red.png", png(Qt::red)},
                    {"S/B/", {}},
                    {"S/B/green.png", png(Qt::green)},
                    {"S/B/blue.png", png(Qt::blue, {100, 50})},
                    {"S/B/bad.png", "no picture"},
                    {"Flat/", {}},
                    {"Flat/white.png", png(Qt::white)}});
}

} // namespace Nirax::Test
