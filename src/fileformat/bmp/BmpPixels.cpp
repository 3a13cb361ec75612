// Between the rows of a BMP file and planes.
#include "fileformat/ProgressHelper.h"
#include "fileformat/RowViews.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/bmp/BmpCodecs.h"
#include "fileformat/bmp/BmpFileStruct.h"

namespace Nirax::Document::FileFormat {
namespace {

using Compression = BmpHeader::Compression;
using Palette = std::array<Private::RGBQUAD, 256>;

/// The channels in the order in which files and palettes have them.
PixelFormat storedFormat(ColorSpace space, bool alpha) {
    using enum Channel;
    if (space == ColorSpace::Gray)
        return PixelFormat({Gray}, ChannelType::UInt8);
    return alpha ? DataStorage::qrgbaFormat() : PixelFormat({Blue, Green, Red}, ChannelType::UInt8);
}

/// Fills a row of the target from every `factor`-th pixel, whose bytes `pixelAt` finds.
template <class PixelAt>
void sampleRow(DecodeTargets::Target& target, int y, PixelAt pixelAt) {
    const int pixelBytes = target.rows.format().pixelSize();
    uchar* out = target.rows.row(y);
    for (int x = 0; x < target.size.width; ++x) {
        const uchar* pixel = pixelAt(std::size_t(x) * target.factor);
        for (int i = 0; i < pixelBytes; ++i)
            *out++ = pixel[i];
    }
}

/// Many writers leave the fourth byte of a pixel zero, and mean nothing by it.
void repairAlpha(DecodeTargets& targets) {
    uchar opacity = 0;
    if (targets.front().rows.plane().channelReadOnly(Channel::Alpha)->isMonotone(&opacity) && opacity == 0)
        for (DecodeTargets::Target& target : targets)
            makeOpaque(target.rows.plane());
}

} // namespace

void BmpFileStruct::SetCodec() {
    using namespace Codecs;
    BitFieldMasks masks{0x7C00, 0x03E0, 0x001F};
    const bool alphaFields = header.compression == Compression::AlphaBitFields;
    const bool fields = header.compression == Compression::BitFields || alphaFields;
    if (fields) {
        // They follow a plain header, and have the same place inside a longer one. With alpha bit fields, a plain
        // header too is followed by the alpha mask.
        quint64 position = BmpHeader::infoPosition + BmpHeader::Plain;
        masks = {ReadLong(position), ReadLong(position), ReadLong(position),
                 alphaFields || header.infoSize >= BmpHeader::WithAlphaMask ? ReadLong(position) : 0};
    }
    if (header.compression == Compression::RunLength8)
        BaseReadWrite::SetCodec(std::make_shared<RLE8>(this));
    else if (header.compression == Compression::RunLength4)
        BaseReadWrite::SetCodec(std::make_shared<RLE4>(this));
    else if (header.bitsPerPixel == 16)
        BaseReadWrite::SetCodec(std::make_shared<BitFields16>(this, masks));
    else if (fields)
        BaseReadWrite::SetCodec(std::make_shared<BitFields32>(this, masks));
    else
        ReleaseCodec();
}

/// The last row read may be short. Run-length codes can skip any part of a picture, so they get credit for 128
/// megabytes.
void BmpFileStruct::requirePixelData(int rows) const {
    const bool coded = header.compression == Compression::RunLength8 || header.compression == Compression::RunLength4;
    const qint64 credit = coded ? 1 << 20 : 0;
    requireBackedByFile({header.storedRowBytes(), rows - 1}, BytesLeft() + credit,
                        coded ? Expansion::runLength : Expansion::none, ErrorText::ReadError);
}

template <class View>
void BmpFileStruct::Processing(DecodeTargets& targets, ProgressData* progress) {
    Palette palette{}; // Black beyond the file's entries.
    std::ranges::copy(m_palette, palette.begin());
    std::vector<uchar> line(ScanlineSize());
    const View indices(line.data());
    const auto lookUp = [&](std::size_t x) { return reinterpret_cast<const uchar*>(&palette[indices[x]]); };
    const auto asStored = [&, bytes = targets.front().rows.format().pixelSize()](std::size_t x) {
        return &line[x * bytes];
    };

    // Of a short last row, those that lack some of its pixels, and not just the padding, keep what the row above had.
    const bool coded = header.compression == Compression::RunLength8 || header.compression == Compression::RunLength4;
    const qint64 pixelBytes = divideRoundingUp<qint64>(qint64(header.size.width) * header.bitsPerPixel, 8)
                              * (header.bitsPerPixel == 16 ? 2 : 1);
    // The finest target takes every factor-th row; the rows between are decoded only to be passed over, and count
    // neither as steps nor when they are short.
    const int count = targets.rowsNeeded(), factor = targets.front().factor;
    CountedSteps steps(progress, targets.front().size.height);
    m_cutShort = false;
    for (int i = 0; i < count; ++i) {
        const int read = ReadDecoded(line.data(), ScanlineSize());
        const bool taken = i % factor == 0;
        require(read == std::ssize(line) || i == count - 1 || !taken, ErrorText::ReadError);
        m_cutShort = !coded && read < pixelBytes;
        for (DecodeTargets::Target& target : targets) {
            if (i % target.factor != 0)
                continue;
            const int y = header.rowAt(i / target.factor, target.size.height);
            if (header.bitsPerPixel <= 8)
                sampleRow(target, y, lookUp);
            else if (target.factor > 1)
                sampleRow(target, y, asStored);
            else
                std::copy_n(line.data(), target.rows.rowBytes(), target.rows.row(y));
        }
        if (taken)
            steps.NextStep();
    }
}

void BmpFileStruct::decode(DecodeTargets::Requests requests, ProgressData* progress) {
    const int bits = header.bitsPerPixel;
    const bool alpha = bits == 16 || bits == 32;
    SetCodec();

    // A depth without a row reader fails with the planes already emptied at the picture's size, as a failed row does,
    // whatever pixel data follows.
    DecodeTargets targets(requests, header.size, storedFormat(GetColorSpace(), alpha));
    require(alpha || bits == 1 || bits == 4 || bits == 8 || bits == 24, ErrorText::UnsupportedColorSpace);
    require(Holds(header.pixelOffset, 0) && Seek(header.pixelOffset), ErrorText::ReadError);
    requirePixelData(targets.rowsNeeded());
    keepingWrittenRows(
        [&] {
            if (bits == 1)
                Processing<LoadArray1pixel>(targets, progress);
            else if (bits == 4)
                Processing<LoadArray4pixel>(targets, progress);
            else
                Processing<LoadArray8>(targets, progress);
        },
        [&] { targets.keepWritten(); });
    targets.finish();
    repairAlpha(targets);
}

void BmpFileStruct::WriteImage(const PixelPlane& plane, ProgressData* progress) {
    const ColorSpace space = plane.channelSet().colorSpace();
    require(space == ColorSpace::Gray || space == ColorSpace::RGB, ErrorText::UnsupportedColorSpace);
    RowReader rows(plane, storedFormat(space, header.bitsPerPixel == 32));

    // Only the file's size waits for the end: the pixels' place stands in the first header already, so that a save
    // that fails after it leaves a header that says where they would have begun.
    const quint32 infoSize = header.bitsPerPixel == 32 ? BmpHeader::WithColorSpace : BmpHeader::Plain;
    const quint32 paletteBytes = space == ColorSpace::Gray ? quint32(std::tuple_size_v<Palette>) * 4 : 0;
    header.pixelOffset = BmpHeader::infoPosition + infoSize + paletteBytes;
    WriteHeader();
    for (quint32 level = 0; space == ColorSpace::Gray && level < std::tuple_size_v<Palette>; ++level)
        WriteLong(level << 16 | level << 8 | level);
    require(header.bitsPerPixel == 8 * rows.format().pixelSize(),
            QT_TRANSLATE_NOOP("FileFormat", "Unsupported bit depth!"));
    header.pixelOffset = quint32(Position());
    SetCodec();

    CountedSteps steps(progress, plane.height());
    std::vector<uchar> line(ScanlineSize());
    for (int i = 0; i < plane.height(); ++i) {
        std::copy_n(rows.row(header.rowAt(i, plane.height())), rows.rowBytes(), line.data());
        WriteEncoded(line.data(), ScanlineSize());
        steps.NextStep();
    }
    require(std::in_range<quint32>(Position()), ErrorText::WriteError);
    header.fileSize = quint32(Position());
    WriteHeader();
}

} // namespace Nirax::Document::FileFormat
