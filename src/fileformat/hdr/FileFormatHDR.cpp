#include "fileformat/hdr/FileFormatHDR.h"

#include "fileformat/StandardMetaData.h"
#include "fileformat/hdr/HdrFileStruct.h"

namespace Nirax::Document::FileFormat {
namespace {

/// A file that has been read up to its first scanline.
struct OpenHdr : HdrFileStruct {
    explicit OpenHdr(QIODevice* device) : HdrFileStruct(device) {
        ReadFileHeader(root);
        ReadResolutionString();
    }

    void store(shared_ptr<MetaData>& metaData) const {
        storeMetaData(metaData, root, "HDR", ShownSize(), Resolution::ofScreen());
    }

    PContainerNode root;
};

} // namespace

bool FileFormatHDR::CanLoadFile(QIODevice* device) const {
    return makeSeekable(device) && hasSignature(device, hdrSignature);
}

bool FileFormatHDR::LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile,
                              shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) const {
    return reading(device, "FileFormatHDR::LoadPlane", [&] {
        OpenHdr file(device);
        profile = file.Profile();
        readWithPreview(file, plane, profile, thumbnail, progress);
        file.store(metaData);
    });
}

bool FileFormatHDR::LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const {
    return metaData && reading(device, [&] { OpenHdr(device).store(metaData); });
}

/// The header alone gives the size: the first line is not tested. A file that lacks it and whose header fails is
/// left to the other formats, as one that is not of this format.
bool FileFormatHDR::GetImageInfo(QIODevice* device, ImageInfoStruct& info) const {
    if (!makeSeekable(device))
        return false;
    device->seek(0);
    const bool ownFirstLine = device->peek(hdrSignature.size()) == hdrSignature;
    return guarded([&] {
               const ISize size = OpenHdr(device).ShownSize();
               info = {size.width, size.height, 8, 4, ColorSpace::RGB, info.channelType};
           })
           || (!ownFirstLine && fail(ErrorText::BadFileFormat));
}

bool FileFormatHDR::LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const {
    bool drawn = false; // A drawing that fails leaves no error text.
    return reading(device,
                   [&] {
                       OpenHdr file(device);
                       drawn = readThumbnail(file, file.ShownSize(), file.Profile(), image, size, progress);
                   })
           && drawn;
}

bool FileFormatHDR::Save(const SaveOptionsPtr& record, ProgressData* progress) const {
    return guarded("FileFormatHDR::Save", [&] {
        require(record->plane.channelSet().colorSpace() == ColorSpace::RGB, ErrorText::UnsupportedColorSpace);
        HdrFileStruct file(record->device);
        file.WriteHeader(record->plane.size());
        file.WriteImage(record->plane, progress);
    });
}

} // namespace Nirax::Document::FileFormat
