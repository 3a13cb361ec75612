// The mosaic of a Samsung raw file: the codec of its compression, the rows strip by strip, the two row layouts, the
// histograms that give the black levels and the automatic neutral, the colour matrices and the stored previews.
#include "datastorage/transfer/Transfer.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/codec/PackedRawCodecs.h"
#include "fileformat/codec/SamsungCodecs.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/SensorColor.h"
#include "fileformat/raw/TiffRaw.h"
#include "fileformat/raw/srw/SrwFileStruct.h"

#include <QCoreApplication>

namespace Nirax::Document::FileFormat {

using namespace DataStorage;
using namespace Codecs;

namespace {

constexpr unsigned compressionRowTable = 0x8000;
constexpr unsigned compressionPlain = 0x8001;
constexpr unsigned compressionPacked = 0x8002;
constexpr unsigned compressionPackedLow = 0x8003;
constexpr unsigned compressionHuffman = 0x8004;
constexpr unsigned compressionBlocks2 = 0x8005;

constexpr auto nx1 = matrix3x3({1.2389, -0.4375, -0.0380, -0.0566, 0.8728, 0.2203, 0.0308, 0.1234, 0.4957});
constexpr auto nx2 = matrix3x3({1.2093, -0.3557, -0.1155, -0.1000, 0.9534, 0.1733, -0.0022, 0.1787, 0.4576});
constexpr auto a1 = matrix3x3({0.8306, -0.3396, -0.0291, -0.4093, 1.1851, 0.2540, -0.0400, 0.1133, 0.5868});
constexpr auto a2 = matrix3x3({0.7557, -0.2522, -0.0739, -0.4679, 1.2949, 0.1894, -0.0840, 0.1777, 0.5311});
constexpr auto b1 = matrix3x3({0.7824, -0.3107, -0.0673, -0.4586, 1.2734, 0.2046, -0.0398, 0.1084, 0.6592});
constexpr auto b2 = matrix3x3({0.6933, -0.2268, -0.0753, -0.4921, 1.3387, 0.1647, -0.0803, 0.1641, 0.6096});
constexpr auto c1 = matrix3x3({1.0403, -0.4669, 0.0771, -0.1188, 0.8362, 0.3373, 0.0179, 0.0636, 0.5147});
constexpr auto c2 = matrix3x3({1.0648, -0.3897, -0.1055, -0.2022, 1.0573, 0.1668, -0.0492, 0.1611, 0.4742});
constexpr auto d1 = matrix3x3({1.3298, -0.6099, -0.0296, -0.5243, 1.6153, -0.1235, -0.0508, 0.1220, 0.7758});
constexpr auto d2 = matrix3x3({1.0686, -0.4042, -0.1052, -0.3595, 1.3238, 0.0276, -0.0464, 0.1259, 0.5931});
constexpr auto e1 = matrix3x3({0.9379, -0.3215, -0.0445, -0.2366, 1.0377, 0.2308, -0.0233, 0.0843, 0.4835});
constexpr auto e2 = matrix3x3({0.8898, -0.2498, -0.0994, -0.3144, 1.1328, 0.2066, -0.0760, 0.1381, 0.4576});
constexpr auto f1 = matrix3x3({1.1681, -0.4928, -0.0648, -0.5013, 1.3274, 0.1891, -0.0444, 0.1358, 0.9125});
constexpr auto f2 = matrix3x3({1.0332, -0.3234, -0.1168, -0.6111, 1.4639, 0.1520, -0.1352, 0.2647, 0.8331});
constexpr auto g1 = matrix3x3({0.9174, -0.4272, -0.0050, -0.4962, 1.3161, 0.1969, -0.0507, 0.1152, 0.6086});
constexpr auto g2 = matrix3x3({0.8060, -0.2933, -0.0761, -0.4504, 1.2890, 0.1762, -0.0630, 0.1489, 0.5227});

// In ascending key order.
constexpr ColorMatrixEntry matrixEntries[] = {
    {0x05AC4120, 3, nx1, nx2}, {0x0B259D50, 3, a1, a2}, {0x199032BE, 3, b1, b2}, {0x867964A6, 3, a1, a2},
    {0x9DEEB8CF, 3, c1, c2},   {0xA6F9AEBE, 3, d1, d2}, {0xAAAC415F, 3, e1, e2}, {0xAFA38892, 3, f1, f2},
    {0xB399FA35, 3, g1, g2},   {0xD8A4B804, 3, f1, f2}, {0xE8333098, 3, b1, b2}, {0xEA92DA86, 3, a1, a2},
    {0xF0EA6BEE, 3, a1, a2},   {0xF12801D9, 3, b1, b2}, {0xF36EBF80, 3, f1, f2}, {0xF389EBC7, 3, b1, b2},
    {0xF467175C, 3, d1, d2},
};
constexpr ColorMatrixTable matrixTable{matrixEntries, {0, 3, genericColorMatrix, genericColorMatrix, false}};

[[noreturn]] void unsupported(unsigned compression) {
    refuseCompression(compression, CompressionCodes::CameraRaw);
}

} // namespace

void SrwFileStruct::SetMatrix() {
    matrixTable.apply(*this);
}

void SrwFileStruct::SetCodec() {
    switch (Compression) {
    case compressionRowTable: TagsFileStruct::SetCodec(std::make_shared<SamsungCodec>(this)); return;
    case compressionPlain: return;
    case compressionPacked: TagsFileStruct::SetCodec(std::make_shared<Raw12Bit>(this)); return;
    case compressionPackedLow: TagsFileStruct::SetCodec(std::make_shared<Raw12BitR>(this)); return;
    case compressionHuffman: TagsFileStruct::SetCodec(std::make_shared<SamsungHuffmanCodec>(this)); return;
    case compressionBlocks2: TagsFileStruct::SetCodec(std::make_shared<SamsungCodec5>(this)); return;
    default: unsupported(Compression);
    }
}

bool SrwFileStruct::ReadScanline(unsigned short* buffer, unsigned n) {
    if (StripRow >= RowsPerStrip) {
        StripRow = 0;
        // A strip that the list does not hold is a failed move.
        if (StripIndex >= StripOffsets.size() || StripOffsets[StripIndex] >= quint64(Size()))
            return false;
        if (!Seek(StripOffsets[StripIndex++]))
            return false;
        // A strip header cut short is a read error of the whole decoding.
        GetCodec()->Reset();
    }
    ++StripRow;
    return ReadDecoded(buffer, n) == int(n);
}

void SrwFileStruct::startImage(PixelPlane& plane) {
    PixelPlane fresh(ChannelSet{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha}, ChannelType::UInt16,
                     ISize(int(Width), int(Height)));
    plane.swap(fresh);
    Histograms.assign(3, std::vector<unsigned>(65536, 0));
}

void SrwFileStruct::finishImage() {
    if (BlackLevel.empty()) {
        const quint64 pixels = quint64(Width) * Height;
        // Under four pixels there is no count to estimate by.
        if (pixels >= 4)
            BlackLevel = {static_cast<unsigned short>(GetMinimum(Histograms[0], pixels / 4)),
                          static_cast<unsigned short>(GetMinimum(Histograms[1], pixels / 2)),
                          static_cast<unsigned short>(GetMinimum(Histograms[2], pixels / 4))};
        else
            BlackLevel = {0, 0, 0};
    }
    AutoNeutral = GetAutoWhiteBalance(Histograms, BlackLevel);
}

void SrwFileStruct::ReadImage(PixelPlane& plane, ProgressData* progress) {
    startImage(plane);
    const SensorColor color(CFAPattern);
    const ByteOrderScope order(*this, littleEndian);
    const ProgressDataIsolation range(progress);
    ProgressHelper steps(progress);
    steps.setEstimate(int(Height));
    const PixelFormat format = plane.pixelFormat(ChannelFilter::Color);
    std::vector<unsigned short> raw(SensorWidth);
    std::vector<unsigned short> pixels(std::size_t(Width) * 3);
    for (unsigned row = 0; row < MarginTop; ++row)
        require(ReadScanline(raw.data(), SensorWidth), ErrorText::DamagedFile);
    for (unsigned y = 0; y < Height; ++y) {
        if (!ReadScanline(raw.data(), SensorWidth)) {
            PictureCutShort = true; // the rows below stay black
            break;
        }
        std::fill(pixels.begin(), pixels.end(), 0);
        for (unsigned x = 0; x < Width; ++x) {
            const unsigned c = std::min<unsigned>(color(x, y), 2);
            const unsigned short v = raw[MarginLeft + x];
            ++Histograms[c][v];
            pixels[std::size_t(x) * 3 + c] = v;
        }
        setData(plane, IRect(0, int(y), int(Width), int(y) + 1), pixels.data(), std::ptrdiff_t(pixels.size() * 2),
                format);
        steps.NextStep();
    }
    finishImage();
}

void SrwFileStruct::ReadImage2(PixelPlane& plane, ProgressData* progress) {
    startImage(plane);
    const SensorColor color(CFAPattern);
    const ByteOrderScope order(*this, littleEndian);
    const ProgressDataIsolation range(progress);
    ProgressHelper steps(progress);
    steps.setEstimate(int(Height));
    const PixelFormat format = plane.pixelFormat(ChannelFilter::Color);
    // One sample more than a row, so that the pair of the last column of an odd width is there to be read.
    std::array<std::vector<unsigned short>, 2> buffers{std::vector<unsigned short>(SensorWidth + 1),
                                                       std::vector<unsigned short>(SensorWidth + 1)};
    std::vector<unsigned short> pixels(std::size_t(Width) * 3);
    for (unsigned row = 0; row < MarginTop; ++row)
        require(ReadScanline(buffers[0].data(), SensorWidth), ErrorText::DamagedFile);
    for (unsigned y = 0; y < Height; y += 2) {
        if (!ReadScanline(buffers[0].data(), SensorWidth) || !ReadScanline(buffers[1].data(), SensorWidth)) {
            PictureCutShort = true; // the rows below stay black
            break;
        }
        // Of an odd height, the last pair's second row is counted like the others; only its write falls outside.
        for (unsigned half = 0; half < 2; ++half) {
            std::fill(pixels.begin(), pixels.end(), 0);
            for (unsigned x = 0; x < Width; ++x) {
                const unsigned column = MarginLeft + x;
                const unsigned short v = buffers[column & 1][half ? (column | 1) : (column & ~1u)];
                const unsigned c = std::min<unsigned>(color(x, y + half), 2);
                ++Histograms[c][v];
                pixels[std::size_t(x) * 3 + c] = v;
            }
            if (y + half < Height)
                setData(plane, IRect(0, int(y + half), int(Width), int(y + half) + 1), pixels.data(),
                        std::ptrdiff_t(pixels.size() * 2), format);
            steps.NextStep();
        }
    }
    finishImage();
}

namespace {

/// The stored JPEG of a directory of the tree, as its bytes were read with the tags; empty when it has none.
QByteArray previewBytes(const PContainerNode& root, const char* path) {
    const PContainerNode directory = root.FindContainer(path);
    return directory.IsEmpty() ? QByteArray() : directory.GetDataNode(thumbnailNodeName).GetValue().toByteArray();
}

} // namespace

bool SrwFileStruct::LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned side,
                                  ProgressData* progress) {
    // The larger preview where it is large enough, else the other one at whatever size it has.
    const std::pair<const char*, bool> choices[] = {{"/TMP/IFD1/SubIFD2", true}, {"/TMP/IFD0/SubIFD0", false}};
    for (const auto& [path, needSize] : choices)
        if (const QByteArray jpeg = previewBytes(root, path); !jpeg.isEmpty()) {
            try {
                if (readJpegBytes(jpeg, plane, side, Orientation, needSize, progress))
                    return true;
            } catch (const FileFormatError&) {
            }
        }
    return false;
}

std::list<ISize> SrwFileStruct::GetSizesOfImages(const PContainerNode& root) {
    std::list<ISize> sizes;
    for (const char* path : {"/TMP/IFD0/SubIFD0", "/TMP/IFD1/SubIFD2"})
        if (const QByteArray jpeg = previewBytes(root, path); !jpeg.isEmpty())
            sizes.splice(sizes.end(), jpegBytesSize(jpeg));
    return sizes;
}

} // namespace Nirax::Document::FileFormat
