#include "fileformat/bmp/FileFormatBMP.h"

#include "fileformat/bmp/BmpFileStruct.h"

namespace Nirax::Document::FileFormat {
namespace {

/// A file whose headers have been read.
struct OpenBmp : BmpFileStruct {
    explicit OpenBmp(QIODevice* device) : BmpFileStruct(device) {
        GetFileHeader();
        GetInfoHeader();
    }

    void store(shared_ptr<MetaData>& metaData) const {
        storeMetaData(metaData, {}, "BMP", header.size, GetResolution());
    }
};

struct Depth {
    int bitsPerPixel, bitsPerSample, channelCount;
};
constexpr Depth depths[] = {{1, 1, 1}, {4, 4, 1}, {8, 8, 1}, {16, 4, 4}, {24, 8, 3}, {32, 8, 4}};

BmpHeader headerFor(const FileSaveOptionsBMP& options) {
    constexpr double inchesPerMetre = 39.375; // It makes 72 dots per inch the customary 2835 per metre.
    const Resolution resolution = Resolution::of(options.metaData);
    const double scale = resolution.unitsPerMetre(inchesPerMetre);
    return {.size = options.plane.size(),
            .topDown = options.flipped,
            .bitsPerPixel = options.bitsPerPixel,
            .compression = options.compress ? BmpHeader::Compression::RunLength8 : BmpHeader::Compression::None,
            .xPerMetre = truncateTo<quint32>(resolution.x * scale),
            .yPerMetre = truncateTo<quint32>(resolution.y * scale)};
}

} // namespace

bool FileFormatBMP::CanLoadFile(QIODevice* device) const {
    return hasSignature(device, bmpSignature);
}

bool FileFormatBMP::LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile,
                              shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) const {
    return reading(device, "FileFormatBMP::LoadPlane", [&] {
        OpenBmp file(device);
        file.store(metaData);
        profile = file.PictureProfile();
        readWithPreview(file, plane, profile, thumbnail, progress);
        if (file.PictureCutShort())
            warn(errorText(ErrorText::PartOfPictureMissing));
    });
}

bool FileFormatBMP::LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const {
    // The file is tested first, so that a device of another format is told as such also without a tree to fill.
    return CanLoadFile(device) && metaData && guarded([&] { OpenBmp(device).store(metaData); });
}

bool FileFormatBMP::GetImageInfo(QIODevice* device, ImageInfoStruct& info) const {
    return reading(device, [&] {
        const OpenBmp file(device);
        info.width = file.header.size.width;
        info.height = file.header.size.height;
        info.colorSpace = file.GetColorSpace();
        if (const auto depth = std::ranges::find(depths, file.header.bitsPerPixel, &Depth::bitsPerPixel);
            depth != std::end(depths)) {
            info.bitsPerSample = depth->bitsPerSample;
            info.channelCount = depth->channelCount;
        }
    });
}

bool FileFormatBMP::LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const {
    bool drawn = false; // A drawing that fails leaves no error text.
    return reading(device,
                   [&] {
                       OpenBmp file(device);
                       drawn = readThumbnail(file, file.header.size, file.ThumbnailProfile(), image, size, progress);
                   })
           && drawn;
}

bool FileFormatBMP::Save(const SaveOptionsPtr& record, ProgressData* progress) const {
    return guarded("FileFormatBMP::Save", [&] {
        if (const ColorSpace space = record->plane.channelSet().colorSpace();
            space != ColorSpace::Gray && space != ColorSpace::RGB) {
            qCritical("FileFormatBMP::Save() : Unsupported color space\n");
            return fail(ErrorText::UnsupportedColorSpace);
        }
        BmpFileStruct file(record->device);
        file.header = headerFor(own(record));
        file.WriteImage(record->plane, progress);
        return true;
    });
}

} // namespace Nirax::Document::FileFormat
