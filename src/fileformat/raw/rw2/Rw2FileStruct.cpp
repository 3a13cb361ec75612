// The tree of a Panasonic raw file into the sensor model, its tag names, its codings and its preview.
#include "fileformat/raw/rw2/Rw2FileStruct.h"

#include "fileformat/codec/PackedRawCodecs.h"
#include "fileformat/codec/PanasonicCodec.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/SensorColor.h"

#include <QCoreApplication>

namespace Nirax::Document::FileFormat {

namespace {

constexpr TagName panasonicNames[] = {
    {1, "Version"},
    {2, "SensorWidth"},
    {3, "SensorHeight"},
    {4, "SensorTopBorder"},
    {5, "SensorLeftBorder"},
    {6, "ImageHeight"},
    {7, "ImageWidth"},
    {9, "Filters"},
    {10, "BitsPerSample"},
    {11, "Compression"},
    {17, "RedBalance"},
    {18, "BlueBalance"},
    {23, "ISO"},
    {28, "BlackLevelRed"},
    {29, "BlackLevelGreen"},
    {30, "BlackLevelBlue"},
    {36, "WBRedLevel"},
    {37, "WBGreenLevel"},
    {38, "WBBlueLevel"},
    {45, "CompressionParam"},
    {46, "JpgFromRaw"},
    {280, "RawDataOffset"},
};

/// Margins of the models whose files do not state them; -1 leaves a margin as the tags gave it.
struct ModelMargins {
    std::initializer_list<unsigned> keys;
    int top, left, right, bottom;
};
const ModelMargins modelMargins[] = {
    {{0xB530C037}, 0, 0, 8, 0},
    {{0x314E5772}, 0, 0, 11, 0},
    {{0x56B2F368}, 0, 0, 16, 0},
    {{0x50526DAB}, 0, 0, 17, 0},
    {{0x4AE18166}, 0, 0, 28, 0},
    {{0x60BAC42B}, 0, 0, 32, 0},
    {{0x46B46E87, 0x4BB3DF03, 0x51CDB120, 0xCF4E9CAE, 0xD2BA8EB9}, 0, 0, 42, 0},
    {{0x4792D4D8}, 0, 0, 57, 0},
    {{0xFC50365B}, 0, 0, 64, 0},
    {{0xBFC3D00C, 0xC8C4E09A}, 0, 0, 72, 0},
    {{0x56A07539, 0x5D985EC1, 0x9EA2A4EF, 0xCB7CD707, 0xD73506FA}, 0, 0, 128, 0},
    {{0x858C8EFF}, 0, 0, 152, 0},
    {{0x3CB4EF95}, 0, 0, 169, 0},
    {{0x2140FD82}, 0, 0, 182, 0},
    {{0x4CDE1B1A, 0xBF246821, 0xD5D74AA0}, 0, 0, 192, 0},
    {{0xB60B2342}, 0, 0, 196, 0},
    {{0x3BD92B8C, 0x6CEF2BCA, 0xB554ACF2, 0xB8AE1415, 0xCFA92483}, 0, 0, 208, 0},
    {{0x5647CD14}, 0, 0, 210, 0},
    {{0x0608CA2D}, 0, 3, 15, 3},
    {{0x10D030A4}, 0, 3, 39, 2},
    {{0x5E89E599}, 0, 0, 42, 2},
    {{0x6F790FE3}, 0, 0, 56, 6},
    {{0xB44D9D1B}, 0, 0, 126, 3},
    {{0xCFA43EEE}, 0, 4, 30, 0},
    {{0x6CBF871B}, 0, 9, 31, 0},
    {{0x8EB4A507}, 0, 0, -1, 0},
    {{0x6CBFF4BE}, 0, -1, -1, -1},
};
constexpr unsigned keyBySensorWidth = 0x67D70032;

constexpr auto a1 = matrix3x3({0.8239, -0.3692, 0.0251, -0.3913, 1.1077, 0.3267, -0.0631, 0.1486, 0.7468});
constexpr auto a2 = matrix3x3({0.7610, -0.2780, -0.0576, -0.4614, 1.2195, 0.2733, -0.1375, 0.2393, 0.6490});
constexpr auto b1 = matrix3x3({0.6677, -0.2053, -0.0634, -0.3371, 1.0566, 0.3253, -0.0725, 0.1551, 0.6614});
constexpr auto b2 = matrix3x3({0.6763, -0.1919, -0.0863, -0.3868, 1.1515, 0.2684, -0.1216, 0.2387, 0.5879});
constexpr auto c1 = matrix3x3({1.8481, -0.9335, -0.0326, -0.1155, 0.8936, 0.2639, 0.1226, 0.0924, 0.6240});
constexpr auto c2 = matrix3x3({1.6197, -0.6146, -0.1761, -0.2393, 1.0765, 0.1869, 0.0366, 0.2238, 0.5248});

// The models whose numbers are known, in ascending key order; the others take the genericColorMatrix matrix.
constexpr ColorMatrixEntry matrixEntries[] = {
    {0x3BD92B8C, 3, a1, a2}, {0x3CB4EF95, 3, b1, b2}, {0x6CEF2BCA, 3, a1, a2},
    {0x858C8EFF, 3, b1, b2}, {0xB60B2342, 3, c1, c2}, {0xB8AE1415, 3, a1, a2},
};
constexpr ColorMatrixTable matrixTable{matrixEntries, {0, 3, genericColorMatrix, genericColorMatrix, false}};

constexpr quint32 patternWord(unsigned filters) {
    switch (filters) {
    case 1: return 0x94949494;
    case 3: return 0x49494949;
    case 4: return 0x16161616;
    default: return 0x61616161;
    }
}

} // namespace

Rw2FileStruct::Rw2FileStruct(QIODevice* device) : TagsFileStruct(device, littleEndian) {
    adoptByteOrderMark(*this, device, QCoreApplication::translate("FileFormat", "Can not create Rw2FileStruct!"));
}

void Rw2FileStruct::SetDescription(PDataNode node) {
    if (!nameFromTable(node, panasonicNames))
        TagsFileStruct::SetDescription(node);
}

bool Rw2FileStruct::GetImageInfo(ImageInfoStruct& info) {
    readMetaDataForFacts(*this);
    return sensorImageInfo(*this, VisibleSize(), info);
}

bool Rw2FileStruct::ReadMetaData(PContainerNode root) {
    if (!TagsFileStruct::ReadMetaData(root))
        return false;
    ColorPlanes = 3;
    Orientation = 1;
    MosaicType = int(MosaicKind::Bayer);
    CFARepeatPatternDIM = {2, 2};
    const PContainerNode ifd0 = root.FindContainer("/TMP/IFD0");
    if (ifd0.IsEmpty())
        return false;
    readIdentity(ifd0, *this, Resolution);
    // The numbers of the resolution tags mean other things here: the picture keeps 72 x 72 per inch.
    Resolution = RawResolution();
    const auto node = [&](const char* name) { return ifd0.GetDataNode(name); };
    const auto number = [&](const char* name) { return node(name).GetValue().toUInt(); };
    if (present(node("SensorWidth")))
        SensorWidth = number("SensorWidth");
    if (present(node("SensorHeight")))
        SensorHeight = number("SensorHeight");
    if (present(node("SensorLeftBorder")))
        MarginLeft = std::min(number("SensorLeftBorder"), SensorWidth);
    if (present(node("SensorTopBorder")))
        MarginTop = std::min(number("SensorTopBorder"), SensorHeight);
    if (present(node("ImageWidth")))
        MarginRight =
            unsigned(std::max<qint64>(qint64(SensorWidth) - MarginLeft - node("ImageWidth").GetValue().toInt(), 0));
    if (present(node("ImageHeight")))
        MarginBottom =
            unsigned(std::max<qint64>(qint64(SensorHeight) - MarginTop - node("ImageHeight").GetValue().toInt(), 0));
    if (present(node("BlackLevelRed")) && present(node("BlackLevelGreen")) && present(node("BlackLevelBlue")))
        BlackLevel = {quint16(15 + number("BlackLevelRed")), quint16(15 + number("BlackLevelGreen")),
                      quint16(15 + number("BlackLevelBlue"))};
    const auto level = [&](const char* name) { return present(node(name)) ? number(name) : 1u; };
    const unsigned red = level("WBRedLevel"), green = level("WBGreenLevel"), blue = level("WBBlueLevel");
    // Without a stated depth the white level would be 0 and every sample white.
    if (!present(node("BitsPerSample")))
        return false;
    BitsPerSample = number("BitsPerSample");
    if (present(node("ISO")))
        ISO = number("ISO");
    const unsigned filters = present(node("Filters")) ? number("Filters") : 2;
    if (present(node("Compression")))
        CompressionKey = int(number("Compression") * 10);
    if (present(node("CompressionParam")))
        CompressionKey += int(number("CompressionParam"));
    Strips.rowsPerStrip = present(node("RowsPerStrip")) ? number("RowsPerStrip") : SensorHeight;
    const PDataNode strips = node("StripOffsets");
    const PDataNode rawOffsets = node("RawDataOffset");
    const PDataNode& offsets = present(strips) && strips.GetValue().toUInt() != 0xFFFFFFFF ? strips : rawOffsets;
    for (int i = 0; i < offsets.ValueCount(); ++i)
        Strips.offsets.push_back(offsets.GetValue(i).toUInt());

    // The Exif block gives the exposure, the lens and the aperture; the ISO is IFD0's.
    const unsigned iso = ISO;
    readCapture(root, *this);
    ISO = iso;
    const quint32 word = patternWord(filters);
    CFAPattern = QByteArray(16, '\0');
    for (int i = 0; i < 16; ++i)
        CFAPattern[i] = char((word >> (2 * i)) & 3);
    if (green != 0) {
        if (red != 0)
            WhiteBalance[0] = float(red) / float(green);
        if (blue != 0)
            WhiteBalance[2] = float(blue) / float(green);
    }
    WhiteLevel = unsigned((quint64(1) << (BitsPerSample % 32)) - 1);
    applyModelMargins();
    setTableCalibration(*this);
    // Margins that leave less than nothing are refused before anything is sized by them; a picture of no rows or
    // columns keeps its facts.
    checkSensor(*this, true);
    MovingMosaic();
    Height = SensorHeight - MarginTop - MarginBottom;
    Width = SensorWidth - MarginLeft - MarginRight;
    Strips.rewind();
    return true;
}

void Rw2FileStruct::applyModelMargins() {
    const auto set = [](unsigned& margin, int value) {
        if (value >= 0)
            margin = unsigned(value);
    };
    if (ModelId == keyBySensorWidth) {
        MarginTop = MarginLeft = MarginBottom = 0;
        switch (SensorWidth) {
        case 4060: MarginRight = 78; break;
        case 3836: MarginRight = 42; break;
        case 3724: MarginRight = 57; break;
        default: break;
        }
        return;
    }
    for (const ModelMargins& row : modelMargins)
        if (std::find(row.keys.begin(), row.keys.end(), ModelId) != row.keys.end()) {
            set(MarginTop, row.top);
            set(MarginLeft, row.left);
            set(MarginRight, row.right);
            set(MarginBottom, row.bottom);
            return;
        }
}

void Rw2FileStruct::SetCodec() {
    switch (CompressionKey) {
    case 343164: TagsFileStruct::SetCodec(std::make_shared<Codecs::PanasonicCodec>(this, 0x2008)); break;
    case 343163: TagsFileStruct::SetCodec(std::make_shared<Codecs::PanasonicCodec>(this, 0)); break;
    case 343162: TagsFileStruct::SetCodec(std::make_shared<Codecs::PackedRaw>(this)); break;
    default: TagsFileStruct::SetCodec(std::make_shared<Codecs::PanasonicUnpacked>(this, BitsPerSample)); break;
    }
}

void Rw2FileStruct::ReadImage(PixelPlane& plane, ProgressData* progress) {
    readPlainRows(*this, Strips, *this, plane, ISize(int(Width), int(Height)), SensorColor(CFAPattern), progress);
}

void Rw2FileStruct::ReadScaledImage(PixelPlane& plane, ProgressData* progress) {
    readPlainCells(*this, Strips, *this, plane, ISize(int(Width), int(Height)), SensorColor(CFAPattern), progress);
}

void Rw2FileStruct::SetMatrix() {
    matrixTable.apply(*this);
}

namespace {
/// The file offset of the embedded JPEG, or 0 when there is none.
quint64 jpegOffset(const PContainerNode& root) {
    const PDataNode jpeg = root.FindContainer("/TMP/IFD0").GetDataNode("JpgFromRaw");
    return jpeg.IsEmpty() ? 0 : jpeg.GetAttribute(TagAttribute::offset).toULongLong();
}
} // namespace

bool Rw2FileStruct::LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned size,
                                  ProgressData* progress) {
    // The JpgFromRaw at any size, reduced towards the size asked for; where it cannot be decoded, the raw data serve.
    const quint64 offset = jpegOffset(root);
    if (offset == 0)
        return false;
    try {
        readJpegPreview(*this, offset, plane, size, Orientation, progress);
        return true;
    } catch (const FileFormatError&) {
        require(!DataStorage::stopRequested(progress), ErrorText::Canceled);
        return false;
    }
}

std::list<ISize> Rw2FileStruct::GetSizesOfImages(const PContainerNode& root) {
    const quint64 offset = jpegOffset(root);
    return offset ? storedJpegSizes(*this, {{offset, {}}}) : std::list<ISize>{};
}

} // namespace Nirax::Document::FileFormat
