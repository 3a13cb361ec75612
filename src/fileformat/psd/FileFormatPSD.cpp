#include "fileformat/psd/FileFormatPSD.h"

#include "fileformat/EmbeddedProfile.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/StandardMetaData.h"
#include "fileformat/psd/PsdFileStruct.h"
#include "fileformat/tags/TagsFileStruct.h"

namespace Nirax::Document::FileFormat {
namespace {

/// A file whose header, colour-mode data and resources have been read, and whose composite has been found.
struct OpenPsd : PsdFileStruct {
    explicit OpenPsd(QIODevice* device) : PsdFileStruct(device, 1) { ReadFlat(); }

    void store(shared_ptr<MetaData>& metaData) const {
        PContainerNode root;
        if (!exifData.isEmpty()) {
            MemoryDevice bytes(exifData);
            try { // The stream's own mark gives its byte order.
                TagsFileStruct(&bytes.buffer, bigEndian).ReadMetaData(root);
            } catch (const FileFormatError&) { // Damaged Exif leaves the picture as it is.
            }
        }
        if (!iptcData.isEmpty())
            TagsFileStruct::ParseIPTC(root, iptcData);
        const Resolution resolution{xResolution, yResolution,
                                    resolutionUnit == 3 ? Resolution::Centimetre : Resolution::Inch};
        storeMetaData(metaData, root, "PSD", size(), resolution);
    }
    SmartPtr<cProfile> profile() const { return profileOfPicture(profileFromBytes(iccProfile), colorSpace); }
};

constexpr quint16 iptcResource = 1028, profileResource = 1039, exifResource = 1058;

/// A big-endian TIFF stream of the picture's Exif data; empty when there is none to write.
QByteArray exifStream(const FileSaveOptionsPSD& options) {
    PContainerNode directory("IFD0");
    directory.AddNode(exifDirectory(options.metaData, options.plane.size(), false));
    MemoryReadWrite out(bigEndian);
    out.Write("MM");
    out.WriteWord(42);
    out.WriteLong(8);
    std::vector<unsigned> patches;
    unsigned next = 0;
    if (TagsFileStruct::SaveTiffIfd(directory, out, patches, next) == 0)
        return {};
    return out.Bytes();
}

} // namespace

ColorSpace FileFormatPSD::TrueColorSpace(ColorSpace space) const {
    switch (space) {
    case ColorSpace::Gray:
    case ColorSpace::RGB:
    case ColorSpace::CMYK:
    case ColorSpace::Lab: return space;
    default: return ColorSpace::RGB;
    }
}

ChannelType FileFormatPSD::TrueChannelType(ChannelType type) const {
    if (type == ChannelType::Double || type == ChannelType::Float)
        return ChannelType::Float;
    return type == ChannelType::UInt16 ? type : ChannelType::UInt8;
}

ChannelSet FileFormatPSD::TrueChannelSet(const ChannelSet& channels) const {
    return standardChannels(TrueColorSpace(channels.colorSpace()), true);
}

bool FileFormatPSD::CanLoadFile(QIODevice* device) const {
    using namespace Qt::Literals::StringLiterals;
    return hasSignature(device, "8BPS\0\1\0\0\0\0\0\0"_ba) || hasSignature(device, "8BPS\0\2\0\0\0\0\0\0"_ba);
}

bool FileFormatPSD::LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile,
                              shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) const {
    return reading(device, "FileFormatPSD::LoadPlane", [&] {
        OpenPsd file(device);
        file.store(metaData);
        profile = file.profile();
        readWithPreview(file, plane, profile, thumbnail, progress);
    });
}

bool FileFormatPSD::LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const {
    return metaData && reading(device, [&] { OpenPsd(device).store(metaData); });
}

bool FileFormatPSD::GetImageInfo(QIODevice* device, ImageInfoStruct& info) const {
    return reading(device, [&] {
        const OpenPsd file(device);
        info.width = int(file.width);
        info.height = int(file.height);
        info.bitsPerSample = file.depth;
        info.channelCount = file.channels;
        info.colorSpace = file.colorSpace;
        info.channelType = file.channelType;
    });
}

bool FileFormatPSD::LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const {
    return reading(device, [&] {
        OpenPsd file(device);
        readThumbnail(file, file.size(), file.profile(), image, size, progress);
    });
}

bool FileFormatPSD::Save(const SaveOptionsPtr& record, ProgressData* progress) const {
    return guarded("FileFormatPSD::Save", [&] {
        const FileSaveOptionsPSD& options = own(record);
        PsdFileStruct file(record->device, options.version);
        const Resolution resolution = Resolution::of(options.metaData);
        file.xResolution = resolution.x;
        file.yResolution = resolution.y;
        file.resolutionUnit = resolution.unit == Resolution::Centimetre ? 3 : 2;
        const bool alpha = options.Keeps(eBaseCaps::Alpha) && options.plane.hasChannel(Channel::Alpha);
        std::vector<PsdFileStruct::ResourceBlock> resources;
        if (options.Keeps(eBaseCaps::Exif)) {
            if (const QByteArray iptc = TagsFileStruct::WriteIPTC(options.metaData); !iptc.isEmpty())
                resources.emplace_back(iptcResource, iptc);
        }
        if (options.Keeps(eBaseCaps::Profile))
            if (const SmartPtr<cProfile> embedded = profileToEmbed(options))
                resources.emplace_back(profileResource, profileBytes(*embedded));
        if (options.Keeps(eBaseCaps::Exif))
            if (const QByteArray exif = exifStream(options); !exif.isEmpty())
                resources.emplace_back(exifResource, exif);
        file.WriteFlat(options.plane, alpha, resources, progress);
    });
}

} // namespace Nirax::Document::FileFormat
