// The tree of a Samsung raw file into the sensor model: IFD0, the raw sub-directory with its optional table of row
// offsets, the capture data of the Exif directory, the maker note and the per-model margins.
#include "fileformat/raw/srw/SrwFileStruct.h"

#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/TiffRaw.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace Nirax::Document::FileFormat {

namespace {

constexpr unsigned tagRowTable = 40976;
constexpr unsigned tagRowTableLength = 40977;
constexpr unsigned rowOffsetCompression = 0x8000;
constexpr std::array<unsigned char, 16> defaultPattern{1, 0, 2, 1, 1, 0, 2, 1, 1, 0, 2, 1, 1, 0, 2, 1};

unsigned uintValue(const PDataNode& node, int index = 0) {
    return node.GetValue(index).toUInt();
}

struct MakerNoteName {
    unsigned id;
    const char* name;
};
constexpr MakerNoteName makerNoteNames[] = {
    {0x0001, "MakerNoteVersion"},
    {0x0043, "CameraTemperature"},
    {0xA001, "FirmwareName"},
    {0xA003, "LensType"},
    {0xA004, "LensFirmware"},
    {0xA010, "SensorAreas"},
    {0xA011, "ColorSpace"},
    {0xA012, "SmartRange"},
    {0xA013, "ExposureCompensation"},
    {0xA014, "ISO"},
    {0xA018, "ExposureTime"},
    {0xA019, "FNumber"},
    {0xA01A, "FocalLengthIn35mmFormat"},
    {0xA020, "EncryptionKey"},
    {0xA021, "WB_RGGBLevelsUncorrected"},
    {0xA022, "WB_RGGBLevelsAuto"},
    {0xA023, "WB_RGGBLevelsIlluminator1"},
    {0xA024, "WB_RGGBLevelsIlluminator2"},
    {0xA028, "WB_RGGBLevelsBlack"},
    {0xA030, "ColorMatrix"},
    {0xA031, "ColorMatrixSRGB"},
    {0xA032, "ColorMatrixAdobeRGB"},
    {0xA040, "ToneCurve1"},
    {0xA041, "ToneCurve2"},
    {0xA042, "ToneCurve3"},
    {0xA043, "ToneCurve4"},
};

struct Lens {
    unsigned id;
    float shortest, longest, apertureShort, apertureLong;
};
constexpr Lens lenses[] = {
    {1, 30, 30, 2.0f, 2.0f}, {2, 18, 55, 3.5f, 5.6f},  {3, 50, 200, 4.0f, 5.6f}, {4, 20, 50, 3.5f, 5.6f},
    {5, 20, 20, 2.8f, 2.8f}, {6, 18, 200, 3.5f, 6.3f}, {7, 60, 60, 2.8f, 2.8f},  {8, 16, 16, 2.4f, 2.4f},
    {9, 85, 85, 1.4f, 1.4f}, {10, 45, 45, 1.8f, 1.8f}, {11, 45, 45, 1.8f, 1.8f}, {12, 12, 24, 4.0f, 5.6f},
};

/// Margins and settings of the models whose files do not state them; -1 and 0 leave a field as it is.
struct ModelRow {
    unsigned key;
    int top, left, right, bottom;
    unsigned compression = 0;
    unsigned whiteLevel = 0;
};
constexpr ModelRow modelRows[] = {
    {0x867964A6, -1, -1, 10, 18},
    {0xEA92DA86, -1, -1, 10, 18},
    {0xF0EA6BEE, -1, -1, 10, 18},
    {0x9DEEB8CF, 4, -1, 107, 18},
    {0x0B259D50, -1, -1, -1, 18},
    {0xD8A4B804, 4, 8, 8, -1},
    {0xF36EBF80, 4, 8, 8, -1},
    {0xAFA38892, 4, 8, 8, -1},
    {0xF389EBC7, 2, 46, 58, 56, 0x8003},
    {0xE8333098, 2, 46, 58, 56, 0x8003},
    {0x199032BE, 2, 46, 58, 24, 0x8003},
    {0xF12801D9, 2, 46, 58, 56, 0x8001, 4095},
    {0x05AC4120, 14, -1, 56, 24, 0, 4095},
    {0xB399FA35, 36, 92, 28, 20},
};
constexpr unsigned keyWideRows = 0xAAAC415F;

} // namespace

SrwFileStruct::SrwFileStruct(QIODevice* device) : TagsFileStruct(device, littleEndian) {
    adoptByteOrderMark(*this, device, QCoreApplication::translate("FileFormat", "Can not create SrwFileStruct!"));
}

std::list<float> SrwFileStruct::GetLensType(unsigned lensId) {
    for (const Lens& lens : lenses)
        if (lens.id == lensId)
            return {lens.shortest, lens.longest, lens.apertureShort, lens.apertureLong};
    return {};
}

void SrwFileStruct::SetMakerNoteDescription(PDataNode node) {
    const unsigned id = node.GetAttribute(TagAttribute::id).toUInt();
    for (const MakerNoteName& entry : makerNoteNames)
        if (entry.id == id) {
            node.SetName(entry.name);
            return;
        }
    node.SetName("Unknown (" + QByteArray::number(id) + ")");
}

void SrwFileStruct::ReadMakerNote(PContainerNode root, unsigned offset, unsigned, Visited*) {
    const qint64 position = Position();
    try {
        if (!Seek(offset))
            return;
        const unsigned count = ReadWord();
        if (count != 0) {
            PContainerNode note = root.GetOrCreateContainer("TMP").GetOrCreateContainer("MakerNote");
            for (unsigned i = 0; i < count; ++i) {
                PDataNode node;
                GetTiffTag(node, offset);
                SetMakerNoteDescription(node);
                note.AddNode(node);
            }
        }
    } catch (const FileFormatError&) {
        // What was read before the fault stays.
    }
    Seek(position);
}

bool SrwFileStruct::GetImageInfo(ImageInfoStruct& info) {
    readMetaDataForFacts(*this);
    return sensorImageInfo(*this, VisibleSize(), info);
}

bool SrwFileStruct::ReadMetaData(PContainerNode root) {
    if (!TagsFileStruct::ReadMetaData(root))
        return false;
    ColorPlanes = 3;
    Orientation = 1;
    BitsPerSample = 12;
    MosaicType = int(MosaicKind::Bayer);
    CFARepeatPatternDIM = {2, 2};

    const PContainerNode ifd0 = root.FindContainer("/TMP/IFD0");
    if (ifd0.IsEmpty())
        return false;
    readIdentity(ifd0, *this, Resolution);
    if (const PContainerNode raw = ifd0.GetSubContainer("SubIFD1"); !raw.IsEmpty())
        readRawDirectory(raw);
    if (const PContainerNode exif = root.GetSubContainer("EXIF"); !exif.IsEmpty())
        readExif(exif);
    if (const PContainerNode note = root.FindContainer("/TMP/MakerNote"); !note.IsEmpty())
        readMakerNoteTags(note);
    deriveSettings();
    return true;
}

void SrwFileStruct::readRawDirectory(const PContainerNode& raw) {
    const auto node = [&](const char* name) { return raw.GetDataNode(name); };
    if (present(node("ImageWidth")))
        SensorWidth = uintValue(node("ImageWidth"));
    if (present(node("ImageLength")))
        SensorHeight = uintValue(node("ImageLength"));
    if (present(node("BitsPerSample")))
        BitsPerSample = uintValue(node("BitsPerSample"));
    const PDataNode offsets = node("StripOffsets");
    StripOffsets.clear();
    for (int i = 0; i < offsets.ValueCount(); ++i)
        StripOffsets.push_back(uintValue(offsets, i));
    RowsPerStrip = present(node("RowsPerStrip")) ? uintValue(node("RowsPerStrip")) : SensorHeight;
    // A pattern of no bytes keeps the default below.
    if (const PDataNode pattern = node("CFAPattern"); present(pattern))
        SetPatternCodes(pattern.GetValue().toByteArray());
    if (present(node("Compression")))
        Compression = uintValue(node("Compression"));
    readRowTable(raw);
}

void SrwFileStruct::readExif(const PContainerNode& exif) {
    const auto node = [&](const char* name) { return exif.GetDataNode(name); };
    const auto number = [&](const char* name, float& field) {
        if (present(node(name)))
            field = float(node(name).GetValue().toDouble());
    };
    number("ExposureTime", ExposureTime);
    number("FNumber", FNumber);
    number("FocalLength", FocalLength);
    if (present(node("ISOSpeedRatings")))
        ISO = uintValue(node("ISOSpeedRatings"));
    number("MaxApertureValue", ApertureValue);
    number("ApertureValue", ApertureValue);
}

void SrwFileStruct::readMakerNoteTags(const PContainerNode& note) {
    // A level or black level that the note leaves out is 0.
    if (const PDataNode levels = note.GetDataNode("WB_RGGBLevelsUncorrected"); present(levels)) {
        std::array<quint32, 4> level{};
        for (int i = 0; i < 4; ++i)
            level[std::size_t(i)] = uintValue(levels, i);
        if (const PDataNode black = note.GetDataNode("WB_RGGBLevelsBlack"); present(black))
            for (int i = 0; i < 4; ++i)
                level[std::size_t(i)] -= uintValue(black, i);
        if (level[0] && level[1] && level[2] && level[3]) {
            WhiteBalance[0] = float(qint32(level[0])) / float(qint32(level[1]));
            WhiteBalance[2] = float(qint32(level[3])) / float(qint32(level[2]));
        }
    }
    if (const PDataNode lens = note.GetDataNode("LensType"); present(lens)) {
        const std::list<float> info = GetLensType(uintValue(lens));
        LensInfo.assign(info.begin(), info.end());
    }
}

void SrwFileStruct::deriveSettings() {
    // The white of the stated depth, whatever the samples hold; one of 32 bits or more has the largest white there is.
    WhiteLevel = quint32((quint64(1) << std::min(BitsPerSample, 32u)) - 1);
    applyModelTable();
    MarginTop = (MarginTop + 2) & ~1u;
    if (CFAPattern.isEmpty())
        CFAPattern = QByteArray(reinterpret_cast<const char*>(defaultPattern.data()), qsizetype(defaultPattern.size()));
    setTableCalibration(*this);
    // Margins that leave less than nothing are refused before anything is sized by them; a picture of no rows or
    // columns keeps its facts.
    checkSensor(*this, true);
    Height = SensorHeight - MarginTop - MarginBottom;
    Width = SensorWidth - MarginLeft - MarginRight;
    MovingMosaic();
    StripIndex = 0;
    StripRow = RowsPerStrip;
}

void SrwFileStruct::readRowTable(const PContainerNode& raw) {
    const PDataNode table = raw.GetDataNode("Unknown (" + QByteArray::number(tagRowTable) + ")");
    if (!present(table))
        return;
    CFAPattern.clear();
    const unsigned offset = uintValue(table);
    const PDataNode length = raw.GetDataNode("Unknown (" + QByteArray::number(tagRowTableLength) + ")");
    // Without a first strip the entries have no base: the table is left unread.
    if (offset == 0 || !present(length) || StripOffsets.empty())
        return;
    // A length below one entry reads nothing, wherever the offset points; the table cannot hold more entries than
    // the file has bytes for.
    const quint64 entries = uintValue(length) / 4;
    if (entries == 0)
        return;
    require(quint64(offset) + entries * 4 <= quint64(Size()), ErrorText::ReadError);
    const quint16 order = ByteOrder();
    const qint64 position = Position();
    SetByteOrder(littleEndian);
    const unsigned base = StripOffsets.front();
    std::vector<unsigned> rows(entries);
    try {
        require(Seek(offset), ErrorText::ReadError);
        for (unsigned& row : rows)
            row = base + ReadLong();
    } catch (...) {
        SetByteOrder(order);
        Seek(position);
        throw;
    }
    SetByteOrder(order);
    Seek(position);
    StripOffsets = std::move(rows);
    RowsPerStrip = 1;
    Compression = rowOffsetCompression;
}

void SrwFileStruct::applyModelTable() {
    const auto set = [](unsigned& field, int value) {
        if (value >= 0)
            field = unsigned(value);
    };
    if (ModelId == keyWideRows) {
        if (SensorWidth < 3689) {
            MarginTop = 2;
            MarginRight = 8;
            MarginBottom = 20;
        } else {
            MarginTop = 10;
            MarginRight = SensorWidth - 3668;
            // A sensor too short for this model's margins keeps none, and is refused by the size check.
            MarginBottom = SensorHeight >= 2750 ? SensorHeight - 2750 : SensorHeight;
        }
        return;
    }
    for (const ModelRow& row : modelRows)
        if (row.key == ModelId) {
            set(MarginTop, row.top);
            set(MarginLeft, row.left);
            set(MarginRight, row.right);
            set(MarginBottom, row.bottom);
            if (row.compression)
                Compression = row.compression;
            if (row.whiteLevel)
                WhiteLevel = row.whiteLevel;
            return;
        }
}

} // namespace Nirax::Document::FileFormat
