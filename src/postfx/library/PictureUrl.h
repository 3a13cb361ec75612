// How options name their pictures: "osfile://" and a path for a file, "zipframe://" and a stored name for an item of
// the texture library. Any thread.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace Nirax {

namespace DataStorage {
class PixelPlane;
}
class ZipModelTree;

/// The key of the text in which a loaded picture carries its url.
inline constexpr char urlTextKey[] = "Url";

struct PictureUrl {
    static constexpr QLatin1String fileScheme{"osfile"};
    static constexpr QLatin1String libraryScheme{"zipframe"};

    /// The room that an image-editor host has for a url.
    static constexpr int hostBytes = 1024;

    static QString ofFile(const QString& path);
    static QString ofLibraryItem(const QString& name);

    /// A bare path names a file. Nothing for an empty url, or one with several separators.
    static std::optional<PictureUrl> split(const QString& url);

    /// Every other scheme means the library.
    bool isFile() const { return scheme == fileScheme; }

    QString scheme;
    QString name;
};

/// Without a tree only files can be loaded. Nothing is shown to the user, and a failure leaves the image as it was.
bool LoadImageByUrl(const ZipModelTree* tree, const QString& url, QImage& image);

/// The plane as an image that carries the url; null when it is too large.
QImage imageWithUrl(const DataStorage::PixelPlane& plane, const QString& url);

} // namespace Nirax
