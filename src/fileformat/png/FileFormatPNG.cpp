#include "fileformat/png/FileFormatPNG.h"

#include "fileformat/EmbeddedProfile.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/Orientation.h"
#include "fileformat/png/PngFileStruct.h"
#include "fileformat/tags/TagsFileStruct.h"
#include "fileformat/tags/XmpProperties.h"

namespace Nirax::Document::FileFormat {
namespace {

bool isOrientation(const QVariant& code) {
    return code.isValid() && code.toUInt() >= Orientation::AsStored
           && code.toUInt() <= Orientation::TurnCounterClockwise;
}

/// A file whose header and Exif data have been read. Its turn is that of Exif, or else that of XMP.
struct OpenPng : PngFileStruct {
    explicit OpenPng(QIODevice* device) : PngFileStruct(device) {
        ReadHeader();
        if (const QByteArray exif = ReadExif(); !exif.isEmpty()) {
            MemoryDevice bytes(exif);
            try {
                TagsFileStruct(&bytes.buffer, bigEndian).ReadMetaData(root);
            } catch (const FileFormatError&) { // Damaged Exif leaves the picture as it is stored.
            }
        }
        if (const QVariant code = root.FindContainer("/TMP/IFD0").GetDataNode("Orientation").GetValue();
            isOrientation(code))
            orientation = quint16(code.toUInt());
        else
            orientation = xmpOrientation(ReadXmp()).value_or(Orientation::AsStored);
    }

    void store(shared_ptr<MetaData>& metaData) {
        if (const QDateTime time = ReadtIME(); time.isValid())
            root.GetOrCreateContainer("TMP").GetOrCreateContainer("IFD0").AddNode(PDataNode("DateTime", time));
        storeMetaData(metaData, root, "PNG", header.size, ReadpHYs());
    }

    PContainerNode root;
    quint16 orientation = Orientation::AsStored;
};

PngHeader headerFor(const FileSaveOptionsPNG& options) {
    using enum PngHeader::ColorType;
    const bool gray = options.plane.channelSet().colorSpace() == ColorSpace::Gray;
    const bool alpha = options.Keeps(eBaseCaps::Alpha);
    return {options.plane.size(), options.bitDepth == 16 ? 16 : 8,
            gray ? (alpha ? GrayAlpha : Gray) : (alpha ? RGBAlpha : RGB), options.interlaced};
}

} // namespace

bool FileFormatPNG::CanLoadFile(QIODevice* device) const {
    return hasSignature(device, pngSignature);
}

bool FileFormatPNG::LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile,
                              shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) const {
    return reading(device, "FileFormatPNG::LoadPlane", [&] {
        OpenPng file(device);
        profile = file.ReadProfile();
        readWithPreview(file, plane, profile, thumbnail, progress, file.orientation);
        if (file.PictureCutShort())
            warn(errorText(ErrorText::PartOfPictureMissing));
        file.store(metaData);
    });
}

bool FileFormatPNG::LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const {
    // The file is tested first, so that a device of another format is told as such also without a tree to fill.
    return CanLoadFile(device) && metaData && guarded([&] { OpenPng(device).store(metaData); });
}

bool FileFormatPNG::GetImageInfo(QIODevice* device, ImageInfoStruct& info) const {
    return reading(device, [&] {
        const OpenPng file(device);
        info.width = file.header.size.width;
        info.height = file.header.size.height;
        info.bitsPerSample = file.header.bitDepth;
        info.channelCount = file.header.samplesPerPixel();
        info.colorSpace = file.colorSpace();
    });
}

bool FileFormatPNG::LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const {
    bool drawn = false; // A drawing that fails leaves no error text.
    return reading(device,
                   [&] {
                       OpenPng file(device);
                       drawn = readThumbnail(file, file.header.size, file.ReadProfile(), image, size, progress,
                                             file.orientation);
                   })
           && drawn;
}

bool FileFormatPNG::Save(const SaveOptionsPtr& record, ProgressData* progress) const {
    if (const ColorSpace space = record->plane.channelSet().colorSpace(); TrueColorSpace(space) != space)
        return false;
    return guarded("FileFormatPNG::Save", [&] {
        const FileSaveOptionsPNG& options = own(record);
        require(!options.plane.isEmpty(), ErrorText::WriteError);
        PngFileStruct file(options.device);
        file.header = headerFor(options);
        file.WriteHeader();
        file.WritetIME(QDateTime::currentDateTime());
        file.WritetEXt();
        if (options.resolution)
            file.WritepHYs(Resolution::of(options.metaData));
        file.WriteProfile(*profileToEmbed(options));
        file.WriteImage(options.plane, int(options.compression), progress);
        file.WriteEnd();
    });
}

} // namespace Nirax::Document::FileFormat
