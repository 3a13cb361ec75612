#include "fileformat/raw/canon/FileFormatCrw.h"

#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/raw/RawSupport.h"

namespace Nirax::Document::FileFormat {

namespace {

/// The embedded JPEG pictures, the small one first.
constexpr const char* previewRecords[] = {"ThumbnailImage", "JpgFromRaw"};

/// Opens the embedded JPEG pictures in turn, the small one first, reading their headers whole or only for their
/// size, and hands each to `use` with its record's name and offset until `use` returns true. A record missing, pointing
/// beyond the file or that cannot be read is passed over, and so is one whose `use` throws.
template <class Use>
bool eachPreview(CrwFileStruct& reader, const PContainerNode& root, bool wholeHeader, Use use) {
    const PContainerNode tmp = root.GetSubContainer("TMP");
    for (const char* name : previewRecords) {
        const PDataNode record = tmp.GetDataNode(name);
        if (record.IsEmpty())
            continue;
        try {
            const quint64 offset = record.GetAttribute("Offset").toULongLong();
            require(offset < quint64(reader.Size()), ErrorText::DamagedFile);
            JpegFileStruct jpeg(&reader, unsigned(offset));
            jpeg.ReadHeader(wholeHeader, false);
            if (use(name, jpeg, offset))
                return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

} // namespace

bool FileFormatCRW::isRawFile(QIODevice* device) const {
    const QByteArray order = device->peek(2);
    if (order == "II" || order == "MM") {
        if (device->seek(6) && device->peek(8) == "HEAPCCDR")
            return true;
    }
    if (CrwFileStruct::isHeaderlessSize(device->size()))
        return true;
    return fail(ErrorText::BadFileFormat);
}

void FileFormatCRW::decode(CrwFileStruct& reader, PContainerNode&, PixelPlane& mosaic, int factor,
                           ProgressData* progress) const {
    reader.SetCodec();
    reader.ReadImage(mosaic, factor, progress);
}

void FileFormatCRW::develop(CrwFileStruct& reader, PContainerNode&, PixelPlane& plane, DevelopRequest& request) const {
    request.opaque = request.factor == 1 || reader.FourColor;
    developMosaic(reader, plane, request, [&] { reader.SetMatrix(); });
}

std::list<ISize> FileFormatCRW::previewSizes(CrwFileStruct& reader, const PContainerNode& root) const {
    std::list<ISize> sizes;
    eachPreview(reader, root, false, [&](const char*, JpegFileStruct& jpeg, quint64) {
        sizes.push_back(jpeg.StoredSize());
        return false;
    });
    // "ThumbnailImage" first. Without a stored picture, the size of the one developed from the raw data, before it is
    // turned upright.
    if (sizes.empty())
        sizes.emplace_back(int(reader.imageWidth / 2), int(reader.imageHeight / 2));
    return sizes;
}

bool FileFormatCRW::loadPreview(CrwFileStruct& reader, const PContainerNode& root, PixelPlane& plane, unsigned size,
                                ProgressData* progress) const {
    // A small picture too small or that cannot be read gives way to the large one, and that, whatever its size,
    // only where it cannot be read, to the raw data.
    return eachPreview(reader, root, true, [&](const char* name, JpegFileStruct& jpeg, quint64 offset) {
        // The small one is decoded at its own size; the large one is reduced towards the size asked for.
        const ISize stored = jpeg.StoredSize();
        const bool small = std::string_view(name) == previewRecords[0];
        if (small && unsigned(std::max(stored.width, stored.height)) < size)
            return false;
        readJpegPreview(reader, offset, plane, small ? ownSize : size, reader.Orientation, progress);
        return true;
    });
}

} // namespace Nirax::Document::FileFormat
