#include "fileformat/raw/canon/FileFormatCr2.h"

#include "fileformat/Orientation.h"
#include "fileformat/raw/RawSupport.h"

namespace Nirax::Document::FileFormat {

bool FileFormatCr2::isRawFile(QIODevice* device) const {
    // The TIFF mark at 0 and the CR2 mark at 8; peeking leaves the device at 8.
    if (device->peek(4) == QByteArray("II\x2a\0", 4) && device->seek(8) && device->peek(4) == QByteArray("CR\x02\0", 4))
        return true;
    return fail(ErrorText::BadFileFormat);
}

void FileFormatCr2::decode(Cr2FileStruct& reader, PContainerNode&, PixelPlane& mosaic, int factor,
                           ProgressData* progress) const {
    reader.SetCodec();
    if (reader.reducedSize())
        reader.ReadImage15(mosaic, progress);
    else
        reader.ReadImage(mosaic, progress);
    if (factor > 1)
        reduceMosaic(mosaic, factor);
}

void FileFormatCr2::develop(Cr2FileStruct& reader, PContainerNode&, PixelPlane& plane, DevelopRequest& request) const {
    developMosaic(reader, plane, request, [&] { reader.SetMatrix(); });
}

DevelopWeights FileFormatCr2::weights(const Cr2FileStruct& reader) const {
    DevelopWeights weights;
    // The reduced sizes hold every colour already: their decoding takes the share of demosaicing.
    if (reader.reducedSize()) {
        weights.reading = 0.91;
        weights.demosaicing = 0;
    }
    return weights;
}

RawFileFacts FileFormatCr2::fileFacts(const Cr2FileStruct& reader, const PContainerNode&) const {
    RawFileFacts facts;
    facts.format = formatName();
    facts.xResolution = reader.XResolution();
    facts.yResolution = reader.YResolution();
    facts.resolutionUnit = int(reader.ResolutionUnit());
    return facts;
}

std::list<ISize> FileFormatCr2::previewSizes(Cr2FileStruct& reader, const PContainerNode& root) const {
    return reader.GetSizesOfImages(root);
}

bool FileFormatCr2::loadPlanePreview(Cr2FileStruct& reader, const PContainerNode& root, PixelPlane& plane) const {
    return reader.TiffFileStruct::LoadThumbnail(root, plane, ImageKind::Reduced, RawThumbnailSize, nullptr);
}

bool FileFormatCr2::loadPreview(Cr2FileStruct& reader, const PContainerNode& root, PixelPlane& plane, unsigned size,
                                ProgressData* progress) const {
    return reader.LoadThumbnail(root, plane, size, progress);
}

} // namespace Nirax::Document::FileFormat
