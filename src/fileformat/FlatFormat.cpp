#include "fileformat/FlatFormat.h"

#include "datastorage/color/QImageBridge.h"

#include <QCoreApplication>
#include <QIODevice>

namespace Nirax::Document::FileFormat {

bool renderThumbnail(QImage& image, PixelPlane plane, const SmartPtr<cProfile>& profile, unsigned size) {
    plane.setProfile(profile);
    return ThumbnailToQImage(image, plane, int(std::min<unsigned>(size, std::numeric_limits<int>::max())));
}

std::list<ISize> FlatFormat::GetThumbnailSizes(QIODevice* device) const {
    ImageInfoStruct info;
    if (!GetImageInfo(device, info))
        return {};
    return {ISize(info.width, info.height)};
}

bool FlatFormat::openReadable(QIODevice* device) {
    return device && (device->isReadable() || device->open(QIODevice::ReadOnly));
}

bool FlatFormat::makeReadable(QIODevice* device) const {
    return device && (openReadable(device) || fail(ErrorText::CanNotOpenFile));
}

bool FlatFormat::makeSeekable(QIODevice* device) const {
    return makeReadable(device)
           && (!device->isSequential() || fail(QCoreApplication::translate("FileFormat", "File is sequential!")));
}

bool FlatFormat::hasSignature(QIODevice* device, QByteArrayView signature) const {
    if (!makeReadable(device))
        return false;
    device->seek(0);
    return device->peek(signature.size()) == signature || fail(ErrorText::BadFileFormat);
}

} // namespace Nirax::Document::FileFormat
