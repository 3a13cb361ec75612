#include "fileformat/raw/srw/FileFormatSrw.h"

#include "datastorage/transfer/Transfer.h"
#include "fileformat/Orientation.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/RowMosaic.h"

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {

constexpr quint16 tagMake = 271;
constexpr quint16 tagExif = 34665;
constexpr quint16 tagMakerNote = 37500;

} // namespace

bool FileFormatSRW::isRawFile(QIODevice* device) const {
    try {
        TagsFileStruct reader(device, littleEndian);
        const unsigned entries = enterFirstDirectory(reader);
        bool make = false, makerNote = false;
        for (unsigned i = 0; i < entries; ++i) {
            const quint16 tag = reader.ReadWord();
            if (tag == tagMake || tag == tagExif) {
                require(reader.Skip(6), ErrorText::BadFileFormat);
                const unsigned offset = reader.ReadLong();
                const qint64 home = reader.Position();
                require(reader.Seek(offset), ErrorText::BadFileFormat);
                if (tag == tagMake) {
                    make = make || reader.Read(7) == "SAMSUNG";
                } else {
                    const unsigned count = reader.ReadWord();
                    for (unsigned k = 0; k < count; ++k) {
                        if (reader.ReadWord() == tagMakerNote) {
                            makerNote = true;
                            break;
                        }
                        require(reader.Skip(10), ErrorText::BadFileFormat);
                    }
                }
                require(reader.Seek(home), ErrorText::BadFileFormat);
            } else {
                require(reader.Skip(10), ErrorText::BadFileFormat);
            }
        }
        if (make && makerNote)
            return true;
    } catch (const FileFormatError&) {
    }
    return fail(ErrorText::BadFileFormat);
}

void FileFormatSRW::decode(SrwFileStruct& reader, PContainerNode&, PixelPlane& mosaic, int factor,
                           ProgressData* progress) const {
    reader.SetCodec();
    if (reader.Compression == 0x8000)
        reader.ReadImage2(mosaic, progress);
    else
        reader.ReadImage(mosaic, progress);
    if (factor > 1)
        reduceMosaic(mosaic, factor);
}

void FileFormatSRW::develop(SrwFileStruct& reader, PContainerNode&, PixelPlane& plane, DevelopRequest& request) const {
    developMosaic(reader, plane, request, [&] { reader.SetMatrix(); });
}

RawFileFacts FileFormatSRW::fileFacts(const SrwFileStruct& reader, const PContainerNode&) const {
    RawFileFacts facts;
    facts.format = formatName();
    facts.xResolution = reader.Resolution.x;
    facts.yResolution = reader.Resolution.y;
    facts.resolutionUnit = reader.Resolution.unit;
    return facts;
}

std::list<ISize> FileFormatSRW::previewSizes(SrwFileStruct& reader, const PContainerNode& root) const {
    return reader.GetSizesOfImages(root);
}

bool FileFormatSRW::loadPreview(SrwFileStruct& reader, const PContainerNode& root, PixelPlane& plane, unsigned size,
                                ProgressData* progress) const {
    return reader.LoadThumbnail(root, plane, size, progress);
}

} // namespace Nirax::Document::FileFormat
