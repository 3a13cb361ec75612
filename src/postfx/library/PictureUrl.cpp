#include "postfx/library/PictureUrl.h"

#include "datastorage/color/QImageBridge.h"
#include "fileformat/FileFormatManager.h"
#include "postfx/library/ZipModelTree.h"

#include <QBuffer>
#include <QFileInfo>

namespace Nirax {
namespace {

constexpr QLatin1String separator("://");

bool loadPlane(const ZipModelTree* tree, const PictureUrl& url, DataStorage::PixelPlane& plane) {
    Document::FileFormat::FileFormatManager formats;
    Document::shared_ptr<Document::MetaData> noMetaData;
    if (url.isFile())
        return formats.LoadPlane(url.name, plane, noMetaData);
    if (!tree)
        return false;

    QByteArray bytes = tree->data(tree->indexByName(url.name), ZipData::ByteArrayRole).toByteArray();
    QBuffer buffer(&bytes);
    return !bytes.isEmpty() && formats.LoadPlane(&buffer, QFileInfo(url.name).suffix(), plane, noMetaData);
}

} // namespace

QString PictureUrl::ofFile(const QString& path) {
    return QString(fileScheme) + separator + path;
}

QString PictureUrl::ofLibraryItem(const QString& name) {
    return QString(libraryScheme) + separator + name;
}

std::optional<PictureUrl> PictureUrl::split(const QString& url) {
    const QStringList parts = url.split(separator, Qt::KeepEmptyParts);
    if (url.isEmpty() || parts.size() > 2)
        return {};
    return PictureUrl{parts.size() == 1 ? QString(fileScheme) : parts.first(), parts.last()};
}

QImage imageWithUrl(const DataStorage::PixelPlane& plane, const QString& url) {
    QImage image;
    if (!DataStorage::DataStorage2QImage(image, plane))
        return {};
    image.setText(urlTextKey, url);
    return image;
}

bool LoadImageByUrl(const ZipModelTree* tree, const QString& url, QImage& image) {
    const std::optional<PictureUrl> parts = PictureUrl::split(url);
    DataStorage::PixelPlane plane;
    if (!parts || !loadPlane(tree, *parts, plane))
        return false;
    QImage loaded = imageWithUrl(plane, url);
    if (loaded.isNull())
        return false;
    image = std::move(loaded);
    return true;
}

} // namespace Nirax
