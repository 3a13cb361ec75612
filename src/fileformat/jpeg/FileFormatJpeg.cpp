#include "fileformat/jpeg/FileFormatJpeg.h"

#include "fileformat/EmbeddedProfile.h"
#include "fileformat/Orientation.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/StandardMetaData.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/tags/TagText.h"
#include "fileformat/tags/TagTypes.h"

#include <QSet>

namespace Nirax::Document::FileFormat {
namespace {

constexpr char formatName[] = "JPEG";

/// A file whose header and metadata have been read.
struct OpenJpeg : JpegFileStruct {
    enum class Density { ExifOnly, AnyStated };

    explicit OpenJpeg(QIODevice* device, Density density = Density::ExifOnly) : JpegFileStruct(device, true) {
        ReadHeader(true, true);
        if (density == Density::AnyStated)
            GetResolution();
        hasMetaData = ReadMetaData(root);
    }

    SmartPtr<cProfile> profile() const {
        SmartPtr<cProfile> found;
        if (!LoadExifICCProfile(root, found))
            LoadICCProfile(found);
        return profileOfPicture(found, OutputColorSpace());
    }

    void store(shared_ptr<MetaData>& metaData) const {
        storeMetaData(metaData, root, formatName, StoredSize(), StoredResolution());
    }

    /// From the Exif thumbnail where that is large enough, else from a decoding that keeps a side of `decodedSide`.
    bool render(QImage& image, unsigned size, unsigned decodedSide, ProgressData* progress) {
        PixelPlane small;
        if (LoadThumbnail(root, small, size, progress))
            return renderThumbnail(image, small, {}, size);
        const SmartPtr<cProfile> colors = profile();
        ReadHeader(true, false);
        ReadScaledImage(small, unsigned(reductionFactor(StoredSize(), decodedSide)), false, StoredOrientation(),
                        progress);
        return renderThumbnail(image, small, colors, size);
    }

    PContainerNode root;
    bool hasMetaData = false;
};

PContainerNode imageDirectory(const char* name, const Resolution& resolution) {
    PContainerNode directory(name);
    directory.AddNode(PDataNode("Orientation", int(Orientation::AsStored)));
    directory.AddNode(PDataNode("XResolution", resolution.x));
    directory.AddNode(PDataNode("YResolution", resolution.y));
    directory.AddNode(PDataNode("ResolutionUnit", int(resolution.unit)));
    return directory;
}

void addUnlessPresent(PContainerNode& directory, const char* name, const QVariant& value) {
    if (directory.GetDataNode(name).IsEmpty())
        directory.AddNode(PDataNode(name, value));
}

/// Exif asks these of every JPEG file, where the loaded one does not say them. Colours are stored as YCbCr.
void addRequiredTags(PContainerNode& directory, bool isYCbCr) {
    constexpr int centred = 1;
    if (isYCbCr)
        addUnlessPresent(directory, "YCbCrPositioning", centred);
}
void addRequiredExifTags(PContainerNode& exif, bool isYCbCr) {
    addUnlessPresent(exif, "FlashpixVersion", QByteArray("0100"));
    if (isYCbCr)
        addUnlessPresent(exif, "ComponentsConfiguration", QByteArray("\1\2\3\0", 4));
}

PContainerNode mainDirectory(const FileSaveOptionsBase& options, const Resolution& resolution) {
    const bool isYCbCr = options.plane.channelSet().colorSpace() == ColorSpace::RGB;
    PContainerNode directory = imageDirectory("IFD0", resolution);
    directory.AddNode(PDataNode("Software", asciiTagValue(NiraxSoftware())));
    directory.AddNode(PDataNode("DateTime", QDateTime::currentDateTime()));
    if (options.Keeps(eBaseCaps::Exif)) {
        for (const auto& [key, tag] : {std::pair("Author", "Artist"), {"Copyright", "Copyright"}})
            if (const QString text = options.metaData->GetValue("/STD", key).toString(); !text.isEmpty())
                directory.AddNode(PDataNode(tag, asciiTagValue(text.toLocal8Bit())));
        addLoadedTags(directory, options.metaData);
        // A JPEG file keeps its XMP packet in a segment of its own, never also in the directory.
        directory.RemoveDataNode("XMLPacket");
        PContainerNode exif = exifDirectory(options.metaData, options.plane.size(), isSrgb(options.plane));
        addRequiredExifTags(exif, isYCbCr);
        directory.AddNode(exif);
        directory.AddNode(gpsDirectory(options.metaData));
    }
    addRequiredTags(directory, isYCbCr);
    return directory;
}

PContainerNode thumbnailDirectory(const PixelPlane& plane) {
    constexpr int jpegCompression = 6;
    PContainerNode directory = imageDirectory("IFD1", {});
    directory.AddNode(PDataNode("Compression", jpegCompression));
    directory.AddNode(PDataNode(thumbnailNodeName, JpegFileStruct::MakeThumbnail(plane)));
    return directory;
}

} // namespace

bool FileFormatJpeg::CanLoadFile(QIODevice* device) const {
    constexpr QByteArrayView startOfImage("\xFF\xD8");
    // A device that cannot be opened is no JPEG stream, and says nothing of its own.
    return openReadable(device) && hasSignature(device, startOfImage) && guarded([&] {
               require(JpegFileStruct(device, true).ReadHeader(false, false) == JPEG_HEADER_OK,
                       ErrorText::BadFileFormat);
           });
}

bool FileFormatJpeg::LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile,
                               shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) const {
    return reading(device, "FileFormatJpeg::LoadPlane", [&] {
        OpenJpeg file(device, OpenJpeg::Density::AnyStated);
        file.ReadImage(plane, file.StoredOrientation(), progress);
        if (file.MetDamage())
            warn(errorText(ErrorText::PartOfPictureMissing));
        profile = file.profile();
        file.store(metaData);
        if (thumbnail) {
            file.render(*thumbnail, previewSize, TwoMaxThumbnailSize, nullptr);
            CheckMonotone(plane);
        }
    });
}

bool FileFormatJpeg::LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const {
    bool found = false;
    return reading(device,
                   [&] {
                       const OpenJpeg file(device);
                       found = metaData && file.hasMetaData;
                       if (found)
                           file.store(metaData);
                   })
           && found;
}

bool FileFormatJpeg::GetImageInfo(QIODevice* device, ImageInfoStruct& info) const {
    return reading(device, [&] {
        JpegFileStruct file(device, true);
        file.ReadHeader(true, true);
        require(file.GetImageInfo(info), ErrorText::DamagedFile);
    });
}

std::list<ISize> FileFormatJpeg::GetThumbnailSizes(QIODevice* device) const {
    std::list<ISize> sizes;
    reading(device, [&] {
        const OpenJpeg file(device);
        sizes = file.GetSizesOfImages(file.root);
    });
    return sizes;
}

bool FileFormatJpeg::LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const {
    return reading(device,
                   [&] { require(OpenJpeg(device).render(image, size, size, progress), ErrorText::ReadError); });
}

bool FileFormatJpeg::Save(const SaveOptionsPtr& record, ProgressData* progress) const {
    return guarded("FileFormatJpeg::Save", [&] {
        const FileSaveOptionsJpeg& options = own(record);
        const PixelPlane& plane = options.plane;
        const Resolution resolution = Resolution::of(options.metaData);
        if (!JpegFileStruct::Compresses(plane.channelSet().colorSpace())) {
            qCritical("FileFormatJpeg::Save() : Unsupported color space\n");
            return fail(ErrorText::UnsupportedColorSpace);
        }

        JpegFileStruct file(options.device);
        file.Prepare(plane.size(), plane.channelSet().colorSpace(), int(options.quality), resolution);
        file.StartCompress(true);
        if (options.metaData)
            file.WriteExif(mainDirectory(options, resolution), thumbnailDirectory(plane));
        if (options.Keeps(eBaseCaps::Exif)) {
            file.WriteXMP(xmpPacket(options.metaData));
            file.WriteIPTC(options.metaData);
        }
        file.WriteProfile(profileBytes(*profileToEmbed(options)));
        file.WriteImage(plane, progress);
        return true;
    });
}

} // namespace Nirax::Document::FileFormat
