#include "fileformat/tiff/FileFormatTiff.h"

#include "datastorage/color/QImageBridge.h"
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/Orientation.h"
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "fileformat/tiff/TiffFileStruct.h"

#include <QCoreApplication>
#include <QFileDevice>

namespace Nirax::Document::FileFormat {
namespace {

constexpr unsigned pictureKinds = ImageKind::Reduced | ImageKind::FullSize;

bool hasTiffName(const QIODevice* device) {
    const auto* file = qobject_cast<const QFileDevice*>(device);
    return !file || file->fileName().endsWith(u"tif", Qt::CaseInsensitive)
           || file->fileName().endsWith(u"tiff", Qt::CaseInsensitive);
}

void exportMetaData(const TiffFileStruct& file, const PContainerNode& root, shared_ptr<MetaData>& metaData) {
    file.AddStdContainer(root);
    NodeContainerToMetaData(metaData, root);
}

bool isMaskOfSize(const PContainerNode& directory, const ISize& size) {
    const auto number = [&](const char* name) { return directory.GetDataNode(name).GetValue().toInt(); };
    return number("PhotometricInterpretation") == TiffPhotometric::Mask
           && ISize(number("ImageWidth"), number("ImageLength")) == size;
}

} // namespace

bool FileFormatTiff::CanLoadFile(QIODevice* device) const {
    if (!makeSeekable(device))
        return false;
    const QByteArray start = device->seek(0) ? device->peek(4) : QByteArray();
    // No other format takes a file of 64-bit offsets either: it is named for what it is, whatever its name.
    if (start == QByteArrayLiteral("II+\0") || start == QByteArrayLiteral("MM\0+"))
        return fail(
            QCoreApplication::translate("FileFormat", "The picture is stored as BigTIFF, which cannot be read."));
    return (hasTiffName(device) && (start == QByteArrayLiteral("II*\0") || start == QByteArrayLiteral("MM\0*")))
           || fail(ErrorText::BadFileFormat);
}

ColorSpace FileFormatTiff::TrueColorSpace(ColorSpace space) const {
    return space >= ColorSpace::Gray && space <= ColorSpace::Lab ? space : ColorSpace::RGB;
}

ChannelType FileFormatTiff::TrueChannelType(ChannelType type) const {
    if (type == ChannelType::Float || type == ChannelType::Double)
        return ChannelType::Float;
    return type == ChannelType::UInt16 ? type : ChannelType::UInt8;
}

ChannelSet FileFormatTiff::TrueChannelSet(const ChannelSet& channels) const {
    return ChannelSet::standardChannels(TrueColorSpace(channels.colorSpace()), true);
}

bool FileFormatTiff::attempt(const std::function<bool()>& operation) const {
    bool succeeded = false;
    return guarded([&] { succeeded = operation(); }) && succeeded;
}

bool FileFormatTiff::LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile,
                               shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) const {
    return reading(device, "FileFormatTiff::LoadPlane", [&] {
        TiffFileStruct file(device);
        const PContainerNode root;
        require(file.ReadMetaData(root), ErrorText::DamagedFile);
        // The file's own profile, whatever it is called; one of another colour space cannot describe the pixels.
        SmartPtr<cProfile> embedded;
        TiffFileStruct::LoadICCProfile(root, embedded);
        profile = profileOfSpace(embedded, file.GetColorSpace());
        readWithPreview(file, plane, profile, thumbnail, progress);
        if (file.ClippedSamples())
            warn(QCoreApplication::translate("FileFormat", "Samples beyond the range that the file gives for them, "
                                                           "or beyond 0 to 1 where it gives none, were clipped."));
        exportMetaData(file, root, metaData);
    });
}

bool FileFormatTiff::LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const {
    if (!CanLoadFile(device) || !metaData)
        return false;
    return attempt([&] {
        TiffFileStruct file(device);
        const PContainerNode root;
        if (!file.ReadMetaData(root))
            return false;
        exportMetaData(file, root, metaData);
        return true;
    });
}

bool FileFormatTiff::GetImageInfo(QIODevice* device, ImageInfoStruct& info) const {
    return CanLoadFile(device) && attempt([&] { return TiffFileStruct(device).GetImageInfo(info); });
}

std::list<ISize> FileFormatTiff::GetThumbnailSizes(QIODevice* device) const {
    std::list<ISize> sizes;
    reading(device, [&] {
        TiffFileStruct file(device);
        if (const PContainerNode root; file.ReadMetaData(root))
            sizes = file.GetSizesOfImages(root, pictureKinds);
    });
    return sizes;
}

bool FileFormatTiff::LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const {
    if (!CanLoadFile(device))
        return false;
    return attempt([&] {
        TiffFileStruct file(device);
        const PContainerNode root;
        PixelPlane plane;
        return file.ReadMetaData(root) && file.LoadThumbnail(root, plane, pictureKinds, size, progress)
               && ThumbnailToQImage(image, plane, int(size));
    });
}

bool FileFormatTiff::LoadMask(QIODevice* device, SharedPtr<DataChannel>& mask) const {
    return attempt([&] {
        TiffFileStruct file(device);
        const PContainerNode root;
        file.ReadMetaData(root);
        for (const QByteArray& path : file.GetListOfImages(root, ImageKind::Mask)) {
            const PContainerNode directory = root.FindContainer(path);
            if (!isMaskOfSize(directory, std::as_const(mask)->size())
                || !file.SetDirectory(directory, Orientation::AsStored))
                continue;
            PixelPlane plane;
            file.ReadImage(plane, nullptr);
            mask.exclusiveData()->swap(*plane.channelReadWrite(Channel::Gray));
            return true;
        }
        return false;
    });
}

SaveOptionsPtr FileFormatTiff::CreateNativeSaveOptions(ColorSpace space, ChannelType type, const ISize& size, Caps caps,
                                                       LostFeatures lost) const {
    return makeSmart<FileSaveOptionsTiff>(this, TrueColorSpace(space), TrueChannelType(type), size, caps, lost);
}

SaveOptionsPtr FileFormatTiff::CreateSaveOptions(ColorSpace space, ChannelType type, const ISize& size, Caps caps,
                                                 LostFeatures lost) const {
    return makeSmart<FileSaveOptionsTiff>(this, TrueColorSpace(space), TrueChannelType(type), size, caps, lost);
}

bool FileFormatTiff::Save(const SaveOptionsPtr& options, ProgressData* progress) const {
    return guarded("FileFormatTiff::Save", [&] {
        const auto& tiffOptions = dynamic_cast<const FileSaveOptionsTiff&>(*options);
        TiffFileStruct(tiffOptions.device, tiffOptions.byteOrder).WriteData(tiffOptions, progress);
    });
}

} // namespace Nirax::Document::FileFormat
