#include "fileformat/raw/srw/FileFormatSrw.h"

#include "datastorage/transfer/Transfer.h"
#include "fileformat/Orientation.h"

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {

constexpr quint16 tagMake = 271;
constexpr quint16 tagExif = 34665;
constexpr quint16 tagMakerNote = 37500;

/// Each pixel of the result takes, for every colour, the largest sample of that colour in its block's first 2 x 2
/// sites: the one site of the colour, or the larger of the two greens.
void reduceMosaic(PixelPlane& plane, int factor) {
    const ISize size(std::max(1, plane.width() / factor), std::max(1, plane.height() / factor));
    PixelPlane reduced(plane.channelSet(), plane.channelType(), size);
    const PixelFormat format = plane.pixelFormat(ChannelFilter::Color);
    const int width = plane.width();
    std::vector<unsigned short> rows(std::size_t(width) * 3 * 2);
    std::vector<unsigned short> out(std::size_t(size.width) * 3);
    for (int y = 0; y < size.height; ++y) {
        const int top = y * factor, count = std::min(2, plane.height() - top);
        getData(plane, IRect(0, top, width, top + count), rows.data(), std::ptrdiff_t(width * 3 * 2), format);
        std::fill(out.begin(), out.end(), 0);
        for (int x = 0; x < size.width; ++x)
            for (int dy = 0; dy < count; ++dy)
                for (int dx = 0; dx < 2 && x * factor + dx < width; ++dx)
                    for (int c = 0; c < 3; ++c) {
                        unsigned short& target = out[std::size_t(x) * 3 + std::size_t(c)];
                        target =
                            std::max(target, rows[(std::size_t(dy) * width + std::size_t(x * factor + dx)) * 3 + c]);
                    }
        setData(reduced, IRect(0, y, size.width, y + 1), out.data(), std::ptrdiff_t(out.size() * 2), format);
    }
    plane.swap(reduced);
}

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
    facts.xResolution = reader.XResolution;
    facts.yResolution = reader.YResolution;
    facts.resolutionUnit = int(reader.ResolutionUnit);
    return facts;
}

std::list<ISize> FileFormatSRW::previewSizes(SrwFileStruct& reader, const PContainerNode& root) const {
    std::list<ISize> sizes;
    for (const ISize& size : reader.GetSizesOfImages(root))
        sizes.push_back(swapsSides(reader.Orientation) ? size.transposed() : size);
    sortLargestFirst(sizes);
    return sizes;
}

bool FileFormatSRW::loadPreview(SrwFileStruct& reader, const PContainerNode& root, PixelPlane& plane, unsigned size,
                                ProgressData* progress) const {
    return reader.LoadThumbnail(root, plane, size, progress);
}

} // namespace Nirax::Document::FileFormat
