// Scratch folders for a batch, and pictures to put in them.
#pragma once

#include "picture/batch/BatchPlan.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cmath>

namespace Nirax::Test {

/// Rings and gradients, in which the effect finds lines.
inline QImage testPicture(const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int rings = 128 + int(100 * std::sin(std::hypot(x - size.width() / 3, y - size.height() / 2) / 9));
            picture.setPixel(x, y, qRgb(rings, 255 * x / size.width(), 255 * y / size.height()));
        }
    }
    return picture;
}

/// Writes the picture under that name into the scratch folder, and gives its path.
inline QString writeFile(const QImage& picture, const QString& name) {
    EXPECT_TRUE(picture.save(scratchPath(name)));
    return scratchPath(name);
}

/// Fresh folders "in" and "out" in the scratch folder.
struct Folders {
    Folders() {
        for (QDir folder : {in, out}) {
            folder.removeRecursively();
            folder.mkpath(folder.path());
        }
    }

    void add(const QString& name, const QByteArray& bytes) const {
        QFile file(scratchPath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    QByteArray bytesOf(const QString& name) const {
        QFile file(scratchPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    BatchSettings settings() const { return {{in.path()}, out.path(), "png"}; }
    QStringList results() const { return out.entryList(QDir::Files, QDir::Name); }

    QDir in{scratchPath("in")};
    QDir out{scratchPath("out")};
};

} // namespace Nirax::Test
