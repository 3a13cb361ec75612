// The RAF header, its raw containers, the embedded JPEG's Exif data and the directory of Fujifilm records into the
// sensor model: geometry, pattern, layout and the per-model adjustments; then the stored rows of every layout, and
// the previews.
#include "fileformat/raw/raf/RafFileStruct.h"

#include "base/Progress.h"
#include "fileformat/Orientation.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/codec/PackedRawCodecs.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/SensorColor.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace Nirax::Document::FileFormat {

namespace {

constexpr TagName containerNames[] = {
    {0xF000, "FujiIFD"},       {0xF001, "ImageWidth"}, {0xF002, "ImageHeight"},
    {0xF003, "BitsPerSample"}, {0xF006, "Packed"},     {0xF007, "ImageOffset"},
    {0xF008, "ImageLength"},   {0xF00A, "BlackLevel"}, {0xF00E, "WhiteBalance"},
};

constexpr TagName directoryNames[] = {
    {0x0100, "RawImageFullSize"}, {0x0121, "RawImageSize"}, {0x0130, "FujiLayout"},    {0x0131, "CFAPattern"},
    {0x1005, "ColorTemperature"}, {0x1034, "EXRMode"},      {0x2FF0, "WB_GRGBLevels"}, {0xC000, "RawImageSize2"},
};

constexpr unsigned maxRecords = 256;
constexpr unsigned keyRotated = 0x7398358A;

constexpr quint32 patternPlain = 0x94949494;
constexpr quint32 patternDiagonal = 0x46644664;
constexpr quint32 patternBlueFirst = 0x16161616;
constexpr quint32 patternGreenFirst = 0x61616161;

constexpr auto a1 = matrix3x3({1.4143, -0.6562, -0.0590, -0.2896, 1.0673, 0.2569, 0.0255, 0.0893, 0.5002});
constexpr auto a2 = matrix3x3({1.3690, -0.5358, -0.1474, -0.3369, 1.1600, 0.1998, -0.0132, 0.1554, 0.4395});
constexpr auto b1 = matrix3x3({1.2049, -0.5867, -0.0192, -0.3063, 1.0541, 0.2923, -0.0228, 0.0797, 0.6882});
constexpr auto b2 = matrix3x3({1.0413, -0.3996, -0.0993, -0.3721, 1.1640, 0.2361, -0.0733, 0.1540, 0.6011});
constexpr auto c1 = matrix3x3({1.3008, -0.6975, 0.1050, -0.2611, 0.9857, 0.3225, -0.0214, 0.0644, 0.6640});
constexpr auto c2 = matrix3x3({1.1086, -0.4555, -0.0839, -0.3512, 1.1310, 0.2517, -0.0815, 0.1341, 0.5940});

// The models whose numbers are known, in ascending key order; the others take the genericColorMatrix matrix.
constexpr ColorMatrixEntry matrixEntries[] = {
    {0x0B611C90, 3, b1, b2}, {0x478D0442, 3, b1, b2}, {0x9B58AC89, 3, a1, a2}, {0xA152CDF9, 3, a1, a2},
    {0xA7D4539C, 3, c1, c2}, {0xC3B89698, 3, b1, b2}, {0xD4FE33ED, 3, a1, a2}, {0xD52C5157, 3, a1, a2},
    {0xE224A33C, 3, a1, a2}, {0xE99E1A5D, 3, a1, a2},
};
constexpr ColorMatrixTable matrixTable{matrixEntries, {0, 3, genericColorMatrix, genericColorMatrix, false}};

bool holds(std::initializer_list<unsigned> keys, unsigned key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

unsigned halfExcess(qint64 difference) {
    return difference > 0 ? unsigned(difference / 2) : 0;
}

} // namespace

RafFileStruct::RafFileStruct(QIODevice* device) : TagsFileStruct(device, bigEndian) {
    if (!device)
        throw FileFormatError(QCoreApplication::translate("FileFormat", "Can not create RafFileStruct!"));
    Seek(0);
}

bool RafFileStruct::ReadHeader() {
    const qint64 position = Position();
    try {
        require(Seek(84), ErrorText::ReadError);
        JpegOffset = ReadLong();
        JpegLength = ReadLong();
        DirectoryOffset = ReadLong();
        ReadLong();
        RawOffset = ReadLong();
        if (JpegOffset >= 121) {
            require(Seek(120), ErrorText::ReadError);
            HeaderWord120 = ReadLong();
            ReadLong();
            RawOffset2 = ReadLong();
        }
        require(Seek(JpegOffset), ErrorText::ReadError);
        if (Read(32).contains("MM"))
            RawByteOrder = bigEndian;
    } catch (const FileFormatError&) {
        Seek(position);
        return false;
    }
    Seek(position);
    return true;
}

void RafFileStruct::SetDescription(PDataNode node) {
    if (!nameFromTable(node, containerNames))
        TagsFileStruct::SetDescription(node);
}

void RafFileStruct::SetMakerNoteDescription(PDataNode node) {
    if (!nameFromTable(node, directoryNames))
        node.SetName(unknownTagName(node.GetAttribute(TagAttribute::id).toUInt()));
}

void RafFileStruct::GetTag(PDataNode node) {
    const unsigned id = ReadWord();
    const unsigned length = ReadWord();
    node.SetAttribute(TagAttribute::id, int(id));
    node.SetAttribute(TagAttribute::length, int(length));
    const qint64 start = Position();
    const auto words = [&](int count) {
        for (int i = 0; i < count; ++i)
            node.AddValue(int(ReadWord()));
    };
    switch (id) {
    case 0x0100:
    case 0x0110:
    case 0x0111:
    case 0x0112:
    case 0x0113:
    case 0x0121:
    case 0x0141: words(2); break;
    case 0x0130:
    case 0x0131: {
        const QByteArray bytes = Read(length);
        if (bytes.size() != qsizetype(length))
            throw FileFormatError(QCoreApplication::translate("FileFormat", "Bad tag!"));
        node.AddValue(bytes);
        return;
    }
    case 0x1005: words(1); break;
    case 0x2FF0: words(4); break;
    case 0xC000: {
        const ByteOrderScope order(*this, littleEndian);
        for (int i = 0; i < 4; ++i)
            node.AddValue(ReadLong());
        break;
    }
    default: break;
    }
    // The next record starts `length` bytes after this one's length field, whatever its values took.
    require(Seek(start + length), ErrorText::ReadError);
}

void RafFileStruct::ReadMakerNote(PContainerNode root, unsigned offset, unsigned, Visited*) {
    const qint64 position = Position();
    try {
        require(Seek(offset), ErrorText::ReadError);
        const quint32 count = ReadLong();
        if (count != 0 && count < maxRecords) {
            PContainerNode note = root.GetOrCreateContainer("TMP").GetOrCreateContainer("MakerNote");
            for (quint32 i = 0; i < count; ++i) {
                PDataNode node;
                GetTag(node);
                SetMakerNoteDescription(node);
                note.AddNode(node);
            }
        }
    } catch (const FileFormatError&) {
        // A damaged directory ends early; what was read stays, and the file still opens.
    }
    Seek(position);
}

void RafFileStruct::readContainer(PContainerNode root, quint64 offset) {
    require(offset < quint64(Size()) && offset <= std::numeric_limits<unsigned>::max() && Seek(qint64(offset)),
            ErrorText::ReadError);
    const quint16 mark = ReadWord();
    if (mark != littleEndian && mark != bigEndian)
        return;
    const ByteOrderScope order(*this, mark);
    RawByteOrder = littleEndian;
    ReadWord();
    const unsigned first = ReadLong();
    Visited visited;
    ReadIFD(root, root.GetOrCreateContainer("TMP"), first, "IFD", visited, unsigned(offset));
}

bool RafFileStruct::GetImageInfo(ImageInfoStruct& info) {
    readMetaDataForFacts(*this);
    return sensorImageInfo(*this, StoredSize(), DisplayedSize(), info);
}

ISize RafFileStruct::DisplayedSize() const {
    ISize size(int(std::lround(float(Width) * DefaultScaleH)), int(std::lround(float(Height) * DefaultScaleV)));
    if (RotatedSensor)
        size = size.transposed();
    return swapsSides(Orientation) ? size.transposed() : size;
}

bool RafFileStruct::ReadMetaData(PContainerNode root) {
    if (!ReadHeader())
        return false;
    BitsPerSample = 14;
    ColorPlanes = 3;
    MosaicType = int(MosaicKind::Bayer);
    CFARepeatPatternDIM = {2, 2};

    readContainer(root, RawOffset);
    if (RawOffset2 != 0)
        readContainer(root, RawOffset2);
    // The camera's settings are in the Exif of the preview: a preview that cannot be read is said to be so, not
    // left to the words of the JPEG decoder.
    try {
        JpegFileStruct jpeg(this, JpegOffset);
        if (jpeg.ReadHeader(true, true) != 1 || !jpeg.ReadMetaData(root))
            return false;
    } catch (const FileFormatError&) {
        require(false, QT_TRANSLATE_NOOP("FileFormat", "The file is damaged: its preview picture cannot be read."));
    }
    ReadMakerNote(root, DirectoryOffset, 0, nullptr);

    if (const PContainerNode ifd0 = root.FindContainer("/TMP/IFD0"); !ifd0.IsEmpty()) {
        readIdentity(ifd0, *this, Resolution);
        RotatedSensor = ModelId == keyRotated;
        if (const PContainerNode raw = ifd0.GetSubContainer("SubIFD0"); !raw.IsEmpty())
            readRawDirectory(raw);
        if (const PDataNode second = ifd0.GetSubContainer("SubIFD1").GetDataNode("ImageOffset"); !second.IsEmpty())
            RawOffset2 = second.GetAttribute(TagAttribute::offset).toUInt();
    }
    readCapture(root, *this);

    finishLayout(readDirectoryAndLayout(root));
    return true;
}

void RafFileStruct::readRawDirectory(const PContainerNode& raw) {
    const auto node = [&](const char* name) { return raw.GetDataNode(name); };
    if (present(node("ImageWidth")))
        SensorWidth = node("ImageWidth").GetValue().toUInt();
    if (present(node("ImageHeight")))
        SensorHeight = node("ImageHeight").GetValue().toUInt();
    if (present(node("BitsPerSample")))
        BitsPerSample = node("BitsPerSample").GetValue().toUInt();
    if (present(node("Packed"))) {
        PackedPresent = true;
        PackedValue = node("Packed").GetValue().toUInt() != 0;
    }
    if (present(node("ImageOffset")))
        RawOffset = node("ImageOffset").GetAttribute(TagAttribute::offset).toUInt();
    if (const PDataNode levels = node("WhiteBalance"); levels.ValueCount() >= 3) {
        const unsigned green = levels.GetValue(0).toUInt(), red = levels.GetValue(1).toUInt(),
                       blue = levels.GetValue(2).toUInt();
        if (green && red && blue) {
            WhiteBalance[0] = float(red) / float(green);
            WhiteBalance[2] = float(blue) / float(green);
        }
    }
    if (const PDataNode black = node("BlackLevel"); present(black)) {
        BlackLevel.assign(std::size_t(black.ValueCount()), 0);
        for (int i = 0; i < black.ValueCount(); ++i)
            BlackLevel[std::size_t(i)] = static_cast<unsigned short>(black.GetValue(i).toUInt());
    }
}

void RafFileStruct::finishLayout(quint32 patternWord) {
    // The samples are 16 bits at most.
    WhiteLevel = BitsPerSample >= 16 ? 65535u : (1u << BitsPerSample) - 1;
    applyModelTable(patternWord);
    if (CFAPattern.isEmpty()) {
        CFAPattern = QByteArray(16, '\0');
        for (int i = 0; i < 16; ++i)
            CFAPattern[i] = char((patternWord >> (2 * i)) & 3);
    }
    setTableCalibration(*this);
    if (DiagonalLayout || RawOffset2 != 0) {
        MosaicEXR = !DiagonalLayout;
        DefaultScaleH = 0.70710677f;
        DefaultScaleV = 1.4142135f;
    }
    if (CFA6x6) {
        MosaicType = int(MosaicKind::SixBySix);
        CFARepeatPatternDIM = {6, 6};
    } else if (DiagonalLayout) {
        MosaicType = int(MosaicKind::Diagonal);
        CFARepeatPatternDIM = {2, 4};
    }
    // Margins that leave less than nothing are refused before anything is sized by them; a picture of no rows or
    // columns keeps its facts.
    checkSensor(*this, true);
    Height = SensorHeight - MarginTop - MarginBottom;
    Width = SensorWidth - MarginLeft - MarginRight;
    if (FoldedRows) {
        Height >>= 1;
        Width <<= 1;
    }
    MovingMosaic();
    Strips.offsets = {RawOffset};
    if (MosaicEXR) {
        MosaicType = int(MosaicKind::EXR);
        Strips.offsets.push_back(RawOffset2);
        Width *= 2;
    }
    checkedImageSize(std::max(Width, 1u), std::max(Height, 1u));
    Strips.rowsPerStrip = SensorHeight;
    Strips.rewind();
}

quint32 RafFileStruct::readDirectoryAndLayout(const PContainerNode& root) {
    const PContainerNode note = root.FindContainer("/TMP/MakerNote");
    if (note.IsEmpty())
        return patternPlain;
    quint32 word = patternPlain;
    if (const PDataNode layout = note.GetDataNode("FujiLayout"); present(layout)) {
        const QByteArray bytes = layout.GetValue().toByteArray();
        const uchar first = bytes.isEmpty() ? 0 : uchar(bytes[0]);
        DiagonalLayout = (first & 0x08) == 0;
        CFA6x6 = (first & 0x0C) == 0x0C;
        if (DiagonalLayout) {
            FoldedRows = (first & 0x80) != 0;
            word = patternDiagonal;
            if (!FoldedRows)
                CFALayout = cfaLayoutStaggered;
        }
    }
    // Stored last cell first; a pattern of no bytes keeps the default of the pattern word.
    if (const PDataNode pattern = note.GetDataNode("CFAPattern"); present(pattern)) {
        QByteArray codes = pattern.GetValue().toByteArray();
        std::reverse(codes.begin(), codes.end());
        SetPatternCodes(codes);
    }
    if (const PDataNode full = note.GetDataNode("RawImageFullSize"); full.ValueCount() >= 2) {
        SensorHeight = full.GetValue(0).toUInt();
        SensorWidth = full.GetValue(1).toUInt();
    }
    if (const PDataNode area = note.GetDataNode("RawImageSize"); area.ValueCount() >= 2) {
        const unsigned first = area.GetValue(0).toUInt(), second = area.GetValue(1).toUInt();
        unsigned height = first, width = second;
        if (RotatedSensor) {
            height = second >> 1;
            width = first * 2;
            BitsPerSample = 12;
        } else if (FoldedRows) {
            height = first * 2;
            width = second >> 1;
        }
        MarginTop = MarginBottom = halfExcess(qint64(SensorHeight) - height);
        MarginLeft = MarginRight = halfExcess(qint64(SensorWidth) - width);
    } else if (const PDataNode area2 = note.GetDataNode("RawImageSize2"); area2.ValueCount() >= 3) {
        const qint32 first = qint32(area2.GetValue(0).toUInt());
        const bool wide = first >= 10001;
        const unsigned width = wide ? area2.GetValue(1).toUInt() : unsigned(first);
        const unsigned height = wide ? area2.GetValue(2).toUInt() : area2.GetValue(1).toUInt();
        MarginTop = MarginBottom = halfExcess(qint64(SensorHeight) - height);
        const qint64 excess = std::max<qint64>(qint64(SensorWidth) - width, 0);
        if (wide || CFA6x6)
            MarginRight = unsigned(excess);
        else
            MarginLeft = MarginRight = unsigned(excess / 2);
    }
    if (const PDataNode levels = note.GetDataNode("WB_GRGBLevels"); levels.ValueCount() >= 4) {
        const unsigned green1 = levels.GetValue(0).toUInt(), red = levels.GetValue(1).toUInt(),
                       green2 = levels.GetValue(2).toUInt(), blue = levels.GetValue(3).toUInt();
        if (green1 && green2) {
            WhiteBalance[0] = float(red) / float(green1);
            WhiteBalance[2] = float(blue) / float(green2);
        }
    }
    return word;
}

void RafFileStruct::applyModelTable(quint32& patternWord) {
    const unsigned key = ModelId;
    if (holds({0x11FDAA5D, 0x5AB1C722, 0x8F993FFE}, key)) {
        MarginLeft = 4;
        MarginRight = 52;
    } else if (holds({0x44AF1558, 0x5DB42419, 0x7398358A, 0x92E413BC}, key)) {
        WhiteBalance[0] *= 0.9009f;
        WhiteBalance[2] *= 0.884955f;
    } else if (key == 0x5BBEC64D) {
        MarginRight = 64;
        patternWord = patternBlueFirst;
    } else if (holds({0x15CCF982, 0x6A134EA3, 0x7D6A9104, 0xDF20234F}, key)) {
        patternWord = patternBlueFirst;
    } else if (holds({0x9B58AC89, 0xA152CDF9, 0xD4FE33ED, 0xD52C5157, 0xE224A33C, 0xE99E1A5D}, key)) {
        MarginLeft = 34;
        MarginRight = 32;
    } else if (key == 0xE9FF7807) {
        patternWord = patternGreenFirst;
    }
}

RafLayout RafFileStruct::Layout() const {
    if (DiagonalLayout)
        return FoldedRows ? RafLayout::Folded : RafLayout::Diagonal;
    if (MosaicEXR)
        return RafLayout::Exr;
    return CFA6x6 ? RafLayout::SixBySix : RafLayout::Bayer;
}

void RafFileStruct::SetCodec() {
    if (PackedPresent && BitsPerSample == 12) {
        if (PackedValue)
            TagsFileStruct::SetCodec(std::make_shared<Codecs::Packed12BitR>(this));
        else
            TagsFileStruct::SetCodec(std::make_shared<Codecs::Packed12Bit>(this));
    } else if (FoldedRows && HeaderWord120 != 0) {
        TagsFileStruct::SetCodec(std::make_shared<Codecs::FujiCodec>(this));
    }
}

template <class Lookup>
void RafFileStruct::readFrames(PixelPlane& plane, RafLayout layout, const Lookup& color, ProgressData* progress) {
    const bool folded = layout == RafLayout::Folded;
    const int frames = layout == RafLayout::Exr ? 2 : 1;
    // Each stored row fills every `step`-th column from its first one.
    const unsigned step = folded || frames == 2 ? 2 : 1;
    const auto firstColumn = [&](int frame, int storedRow) {
        if (frames == 2)
            return unsigned(PackedValue ? 1 - frame : frame);
        return unsigned(storedRow);
    };
    const ByteOrderScope order(*this, RawByteOrder);
    RowMosaic mosaic(plane, *this, ISize(int(Width), int(Height)), progress, frames * int(Height));
    // A folded row is read whole, both its stored rows, before any of its samples is counted or placed.
    const int storedRows = folded ? 2 : 1;
    std::array<std::vector<quint16>, 2> raw{std::vector<quint16>(SensorWidth),
                                            std::vector<quint16>(folded ? SensorWidth : 0)};
    const auto skip = [&](unsigned rows) {
        for (unsigned row = 0; row < rows; ++row)
            if (!ReadScanline(raw[0].data(), SensorWidth))
                return false;
        return true;
    };
    for (int frame = 0; frame < frames; ++frame) {
        if (!skip(MarginTop))
            return;
        for (int y = 0; y < int(Height); ++y) {
            bool complete = true;
            for (int storedRow = 0; storedRow < storedRows && complete; ++storedRow)
                complete = ReadScanline(raw[std::size_t(storedRow)].data(), SensorWidth);
            if (!complete)
                break;
            if (frame > 0)
                mosaic.load(y);
            else
                mosaic.clear();
            for (int storedRow = 0; storedRow < storedRows; ++storedRow) {
                const std::vector<quint16>& stored = raw[std::size_t(storedRow)];
                for (unsigned x = firstColumn(frame, storedRow); x < Width; x += step)
                    mosaic.set(x, color(x, unsigned(y)),
                               stored[MarginLeft + (x - firstColumn(frame, storedRow)) / step]);
            }
            mosaic.write(y);
        }
        if (frames > 1 && !skip(MarginBottom))
            return;
    }
    mosaic.finish(quint64(frames) * Width * Height);
}

bool RafFileStruct::ReadScanline(unsigned short* buffer, unsigned n) {
    return Strips.read(*this, buffer, n);
}

void RafFileStruct::ReadFujiImage(PixelPlane& plane, ProgressData* progress) {
    readFrames(plane, RafLayout::Folded, SensorColor2(CFAPattern), progress);
}

void RafFileStruct::ReadFujiImage2(PixelPlane& plane, ProgressData* progress) {
    readFrames(plane, RafLayout::Diagonal, SensorColor2(CFAPattern), progress);
}

void RafFileStruct::ReadFujiImageEXR(PixelPlane& plane, ProgressData* progress) {
    readFrames(plane, RafLayout::Exr, SensorColorEXR(CFAPattern), progress);
}

void RafFileStruct::ReadFujiImage6x6(PixelPlane& plane, ProgressData* progress) {
    readFrames(plane, RafLayout::SixBySix, SensorColor6x6(CFAPattern), progress);
}

void RafFileStruct::ReadImage(PixelPlane& plane, ProgressData* progress) {
    readFrames(plane, RafLayout::Bayer, SensorColor(CFAPattern), progress);
}

void RafFileStruct::SetMatrix() {
    matrixTable.apply(*this);
}

bool RafFileStruct::LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned size,
                                  ProgressData* progress) {
    // The Exif thumbnail where it reaches the size; where it does not, or cannot be read, the embedded JPEG at any
    // size, whose errors are the request's.
    const QByteArray exif = root.FindContainer("/TMP/IFD1").GetDataNode(thumbnailNodeName).GetValue().toByteArray();
    if (!exif.isEmpty()) {
        try {
            if (readJpegBytes(exif, plane, size, Orientation, true, progress))
                return true;
        } catch (const std::exception&) {
            require(!DataStorage::stopRequested(progress), ErrorText::Canceled);
        }
    }
    readJpegPreview(*this, JpegOffset, plane, size, Orientation, progress);
    return true;
}

std::list<ISize> RafFileStruct::GetSizesOfImages(const PContainerNode& root) {
    // The embedded JPEG's size, then its Exif thumbnail's where that has the JPEG's shape; nothing where the JPEG's
    // header cannot be read.
    if (JpegOffset == 0 || JpegOffset >= quint64(Size()) || JpegOffset > std::numeric_limits<unsigned>::max())
        return {};
    try {
        JpegFileStruct jpeg(this, unsigned(JpegOffset));
        if (jpeg.ReadHeader(false, false) != 1)
            return {};
        return jpeg.GetSizesOfImages(root);
    } catch (const FileFormatError&) {
        return {};
    }
}

} // namespace Nirax::Document::FileFormat
