#include "fileformat/raw/canon/CrwFileStruct.h"

#include "fileformat/ProgressHelper.h"
#include "fileformat/codec/CanonCodecs.h"
#include "fileformat/codec/PackedRawCodecs.h"
#include "fileformat/raw/MosaicRows.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/SensorColor.h"
#include "fileformat/raw/canon/CanonRecords.h"
#include "fileformat/raw/canon/CanonTables.h"

#include <QCoreApplication>

#include <optional>
#include <span>

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {

constexpr int maxRecords = 100;
/// Real files nest three heaps deep; a bound keeps hostile ones from exhausting the stack.
constexpr int maxHeapDepth = 16;
constexpr unsigned probeSteps = 16384;

const QByteArray pro70 = "Canon PowerShot Pro70";

[[noreturn]] void cannotCreate() {
    throw FileFormatError(QCoreApplication::translate("FileFormat", "Can not create CrwFileStruct!"));
}

unsigned uintValue(const PDataNode& node, int index = 0) {
    return node.GetValue(index).toUInt();
}
int intValue(const PDataNode& node, int index = 0) {
    return node.GetValue(index).toInt();
}

/// The sub-container `name` of `heap`, added when missing.
PContainerNode subContainer(PContainerNode& heap, const QByteArray& name) {
    PContainerNode node = heap.GetSubContainer(name);
    if (node.IsEmpty()) {
        node = PContainerNode(name);
        heap.AddNode(node);
    }
    return node;
}

void addValue(PContainerNode container, const QByteArray& key, const QVariant& value) {
    container.AddNode(PDataNode(key, value));
}

/// The sixteen pattern cells of a 2 x 2 or 8 x 2 layout, repeated.
QByteArray pattern(std::initializer_list<char> cells) {
    QByteArray bytes;
    while (bytes.size() < 16)
        bytes.append(cells.begin(), qsizetype(cells.size()));
    return bytes;
}

/// Adds `count` values stored as `Stored` at the position to the record's node, each as a `Value`, and their count.
template <class Stored, class Value, class Node>
void addValues(BaseReadWrite& reader, Node& node, quint64 position, quint32 count) {
    for (const Stored stored : reader.ReadArrayAt<Stored>(position, count))
        node.AddValue(Value(stored));
    node.SetAttribute("Length", unsigned(count));
}

} // namespace

bool CrwFileStruct::isHeaderlessSize(qint64 size) {
    return Canon::headerlessCamera(size) != nullptr;
}

CrwFileStruct::CrwFileStruct(QIODevice* device) : BaseReadWrite(device, littleEndian) {
    if (!device)
        cannotCreate();
    Seek(0);
    quint16 order = 0;
    try {
        order = ReadWord();
    } catch (const FileFormatError&) {
    }
    if (order == littleEndian || order == bigEndian) {
        SetByteOrder(order);
    } else if (isHeaderlessSize(Size())) {
        headerless = true;
        SetByteOrder(littleEndian);
    } else {
        cannotCreate();
    }
    Seek(0);
    WhiteBalance = {1.0f, 1.0f, 1.0f, 1.0f};
}

void CrwFileStruct::GetCiffTag(PDataNode& node, quint64 start) {
    const quint64 record = quint64(Position());
    const unsigned tag = ReadWord();
    node.SetAttribute("Id", int(tag));
    const auto name = [&](unsigned length) {
        node.SetName(Canon::ciffName(tag, length));
        node.SetAttribute("Type", Canon::ciffType(tag));
    };
    if (tag & 0x4000) {
        node.SetAttribute("Length", 1);
        name(1);
        switch (tag & 0x3800) {
        case 0x0000: node.SetValue(int(GetChar())); break;
        case 0x1000: node.SetValue(int(ReadWord())); break;
        case 0x1800: node.SetValue(unsigned(ReadLong())); break;
        default: break;
        }
        require(Seek(qint64(record + 10)), ErrorText::SeekError);
        return;
    }
    const quint32 size = ReadLong();
    node.SetAttribute("Length", unsigned(size));
    name(size);
    quint64 position = start + ReadLong();
    // Data that the file does not hold make the record, and with it the heap, unreadable.
    const bool held = position <= quint64(Size()) && size <= quint64(Size()) - position;
    // The record's bytes, which the file must hold.
    const auto recordBytes = [&] {
        require(held, ErrorText::BadTiffTag);
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        require(ReadBuffer(reinterpret_cast<uchar*>(bytes.data()), size, position) == qint64(size),
                ErrorText::BadTiffTag);
        return bytes;
    };
    const int type = node.GetAttribute("Type").toInt();
    switch (type) {
    case 1:
    case 7: node.SetValue(recordBytes()); break;
    case 2: {
        const QByteArray bytes = recordBytes();
        qsizetype from = 0;
        for (qsizetype end = bytes.indexOf('\0'); end >= 0; end = bytes.indexOf('\0', from)) {
            node.AddValue(QString::fromLocal8Bit(bytes.mid(from, end - from)));
            from = end + 1;
        }
        break;
    }
    case 3:
        require(held, ErrorText::BadTiffTag);
        addValues<quint16, int>(*this, node, position, size / 2);
        break;
    case 4:
        require(held, ErrorText::BadTiffTag);
        addValues<quint32, unsigned>(*this, node, position, size / 4);
        break;
    case 11:
        require(held, ErrorText::BadTiffTag);
        addValues<float, float>(*this, node, position, size / 4);
        break;
    case 13:
    case 15: node.SetAttribute("Offset", quint64(position)); break;
    default: break;
    }
    require(Seek(qint64(record + 10)), ErrorText::SeekError);
}

bool CrwFileStruct::ReadIFD(PContainerNode parent, const QByteArray& name, quint64 start, quint64 length, int depth) {
    const qint64 back = Position();
    const auto finish = [&](bool result) {
        Seek(back);
        return result;
    };
    // A heap that holds itself, directly or further down, is walked once. A first sub-heap may share its parent's
    // start, so a heap is its start and its length.
    if (depth > maxHeapDepth || length < 4 || start > quint64(Size()) || length > quint64(Size()) - start
        || !m_walking.insert({start, length}).second)
        return finish(false);
    const struct Leave {
        std::set<std::pair<quint64, quint64>>& walking;
        std::pair<quint64, quint64> heap;
        ~Leave() { walking.erase(heap); }
    } leave{m_walking, {start, length}};
    try {
        require(Seek(qint64(start + length - 4)), ErrorText::SeekError);
        const quint64 table = start + ReadLong();
        require(Seek(qint64(table)), ErrorText::SeekError);
        const unsigned count = ReadWord();
        if (count > maxRecords)
            return finish(false);
        if (count == 0)
            return finish(true);
        PContainerNode heap = parent.GetSubContainer(name);
        if (heap.IsEmpty()) {
            heap = PContainerNode(name == "IFD" ? QByteArray("IFD0") : name);
            heap.SetAttribute("IFD", unsigned(table));
            parent.AddNode(heap);
        }
        for (unsigned i = 0; i < count; ++i) {
            PDataNode node;
            GetCiffTag(node, start);
            readRecord(heap, node, depth);
        }
    } catch (const FileFormatError&) {
        return finish(false);
    }
    return finish(true);
}

void CrwFileStruct::readRecord(PContainerNode& heap, PDataNode& node, int depth) {
    const unsigned id = (node.GetAttribute("Id").toUInt() & 0x3FFF);
    switch (id) {
    case 0x0032:
        if (node.ValueCount() == 1 && node.GetValue().typeId() == QMetaType::QByteArray)
            heap.AddNode(Canon::wordRecord<quint16, int>("ColorInfo1", 50, 3, node.GetValue().toByteArray(),
                                                         ByteOrder() == littleEndian));
        else
            heap.AddNode(node);
        break;
    case 0x080A:
        addValue(heap, "Make", node.GetValue(0).toString());
        addValue(heap, "Model", node.GetValue(1).toString());
        break;
    case 0x102A: {
        PContainerNode shot = subContainer(heap, "ShotInfo");
        addValue(shot, "WhiteBalance", uintValue(node, 7));
        addValue(shot, "AutoRotate", uintValue(node, 27));
        break;
    }
    case 0x102D: addValue(subContainer(heap, "CameraSettings"), "LensType", uintValue(node, 22)); break;
    case 0x1031: {
        PContainerNode sensor = subContainer(heap, "SensorInfo");
        for (const auto& [key, index] : Canon::sensorFields)
            addValue(sensor, key, uintValue(node, index));
        break;
    }
    case 0x1810: {
        PContainerNode info = subContainer(heap, "ImageInfo");
        quint64 at = node.GetAttribute("Offset").toULongLong();
        addValue(info, "ImageWidth", unsigned(ReadLong(at)));
        addValue(info, "ImageHeight", unsigned(ReadLong(at)));
        addValue(info, "PixelAspectRatio", ReadFloat(at));
        addValue(info, "Rotation", int(qint32(ReadLong(at))));
        addValue(info, "ComponentBitDepth", unsigned(ReadLong(at)));
        addValue(info, "ColorBitDepth", unsigned(ReadLong(at)));
        addValue(info, "ColorBW", unsigned(ReadLong(at)));
        break;
    }
    case 0x1813: {
        PContainerNode flash = subContainer(heap, "FlashInfo");
        addValue(flash, "FlashGuideNumber", node.GetValue(0).toDouble());
        addValue(flash, "FlashThreshold", node.GetValue(1).toDouble());
        break;
    }
    case 0x1818: {
        PContainerNode exposure = subContainer(heap, "ExposureInfo");
        addValue(exposure, "ExposureCompensation", node.GetValue(0).toDouble());
        addValue(exposure, "ShutterSpeedValue", node.GetValue(1).toDouble());
        addValue(exposure, "ApertureValue", node.GetValue(2).toDouble());
        break;
    }
    default:
        if (node.GetAttribute("Type").toInt() == 13)
            ReadIFD(heap, node.Name(), node.GetAttribute("Offset").toULongLong(),
                    node.GetAttribute("Length").toULongLong(), depth + 1);
        else
            heap.AddNode(node);
        break;
    }
}

bool CrwFileStruct::ReadMetaData(PContainerNode root) {
    ColorPlanes = 3;
    MosaicType = int(MosaicKind::Bayer);
    CFARepeatPatternDIM = {2, 2};
    if (headerless) {
        readHeaderless();
    } else {
        try {
            if (!readCiff(root))
                return false;
        } catch (const FileFormatError&) {
            return false;
        }
    }
    finishMetaData();
    return true;
}

void CrwFileStruct::readHeaderless() {
    const Canon::HeaderlessCamera& camera = *Canon::headerlessCamera(Size());
    Make = "Canon";
    Model = QString::fromLatin1(camera.model);
    SensorWidth = camera.width;
    SensorHeight = camera.height;
    MarginTop = camera.top;
    MarginLeft = camera.left;
    MarginRight = camera.right;
    if (camera.bottom)
        MarginBottom = *camera.bottom;
    if (camera.red && camera.blue) {
        WhiteBalance[0] = *camera.red;
        WhiteBalance[2] = *camera.blue;
        autoWhiteBalance = false;
    }
    ModelId = modelCrc(Model);
    rawDataOffset = 0;
    BitsPerSample = camera.bits;
    CFAPattern = pattern({0, 1, 1, 2});
}

bool CrwFileStruct::readCiff(PContainerNode& root) {
    Seek(0);
    SetByteOrder(ReadWord());
    const quint32 header = ReadLong();
    if (header > quint64(Size()) || !ReadIFD(root, "TMP", header, quint64(Size()) - header))
        return false;

    const PContainerNode tmp = root.GetSubContainer("TMP");
    const PDataNode raw = tmp.GetDataNode("RawData");
    if (!raw.IsEmpty())
        rawDataOffset = raw.GetAttribute("Offset").toULongLong();
    const PContainerNode props = tmp.GetSubContainer("ImageProps");
    const PContainerNode info = props.GetSubContainer("ImageInfo");
    if (!info.IsEmpty()) {
        SensorWidth = uintValue(info.GetDataNode("ImageWidth")) + 16;
        SensorHeight = uintValue(info.GetDataNode("ImageHeight"));
        switch (intValue(info.GetDataNode("Rotation"))) {
        case 90: Orientation = 6; break;
        case 180: Orientation = 3; break;
        case 270: Orientation = 8; break;
        default: Orientation = 1; break;
        }
    }
    const PContainerNode camera = props.GetSubContainer("CameraObject");
    if (!camera.GetDataNode("Make").IsEmpty())
        Make = camera.GetDataNode("Make").GetValue().toString().trimmed();
    if (!camera.GetDataNode("Model").IsEmpty()) {
        Model = camera.GetDataNode("Model").GetValue().toString().trimmed();
        ModelId = modelCrc(Model);
    }
    const PDataNode iso = camera.GetSubContainer("CameraSpecification").GetDataNode("BaseISO");
    if (!iso.IsEmpty())
        ISO = uintValue(iso);

    const PContainerNode exif = props.GetSubContainer("EXIF");
    if (const PDataNode id = exif.GetDataNode("ModelID"); !id.IsEmpty())
        ModelId = uintValue(id);
    if (const PDataNode focal = exif.GetDataNode("FocalLength"); !focal.IsEmpty())
        FocalLength = focal.GetValue().toFloat();
    if (const PDataNode temperature = exif.GetDataNode("ColorTemperature"); !temperature.IsEmpty())
        ColorTempAsShot = static_cast<unsigned short>(uintValue(temperature));
    const PDataNode wb = exif.GetSubContainer("ShotInfo").GetDataNode("WhiteBalance");
    const unsigned index = wb.IsEmpty() ? 0 : uintValue(wb);
    if (const PDataNode lens = exif.GetSubContainer("CameraSettings").GetDataNode("LensType"); !lens.IsEmpty())
        LensInfo = Canon::lensInfo(uintValue(lens));
    if (const PDataNode table = exif.GetDataNode("DecoderTable"); !table.IsEmpty()) {
        decoderTable = uintValue(table);
        rawDataOffset += uintValue(table, 2);
    }
    const PContainerNode sensor = exif.GetSubContainer("SensorInfo");
    if (!sensor.IsEmpty()) {
        const Canon::CiffMargins reduce = Canon::ciffMargins(ModelId);
        const auto margin = [](qint64 value) { return unsigned(std::clamp<qint64>(value, 0, UINT_MAX)); };
        if (const PDataNode width = sensor.GetDataNode("SensorWidth"); !width.IsEmpty()) {
            SensorWidth = uintValue(width);
            if (const PDataNode right = sensor.GetDataNode("SensorRightBorder"); !right.IsEmpty())
                MarginRight = margin(qint64(SensorWidth) - intValue(right) - reduce.right);
        }
        if (const PDataNode height = sensor.GetDataNode("SensorHeight"); !height.IsEmpty())
            SensorHeight = uintValue(height);
        MarginLeft = margin(qint64(intValue(sensor.GetDataNode("SensorLeftBorder"))) - reduce.left);
        MarginTop = margin(qint64(intValue(sensor.GetDataNode("SensorTopBorder"))) - reduce.top);
        if (reduce.bottom)
            MarginBottom = *reduce.bottom;
    }
    whiteBalance(exif, index);

    BitsPerSample = HasLowbits() ? 12 : 10;
    CFAPattern = FourColor ? pattern({0, 2, 3, 1}) : pattern({0, 1, 1, 2});
    if (Model == pro70) {
        FourColor = true;
        BitsPerSample = 10;
        CFARepeatPatternDIM = {8, 2};
        CFAPattern = QByteArray("\3\1\2\0\1\3\0\2\3\1\0\2\1\3\2\0", 16);
    }
    MovingMosaic();
    return true;
}

void CrwFileStruct::whiteBalance(const PContainerNode& exif, unsigned index) {
    const auto factor = [](unsigned numerator, unsigned divisor) { return float(numerator) / float(divisor); };
    const PDataNode info2 = exif.GetDataNode("ColorInfo2");
    if (!info2.IsEmpty()) {
        const auto v = [&](int i) { return uintValue(info2, i); };
        if (v(0) > 512) {
            FourColor = true;
            if (Orientation >= 5)
                Orientation = 1;
            if (v(60) != 0) {
                WhiteBalance[0] = factor(v(62), v(60));
                WhiteBalance[2] = factor(v(63), v(60));
                WhiteBalance[3] = factor(v(61), v(60));
                autoWhiteBalance = false;
            }
        } else if (v(50) != 0 && v(53) != 0) {
            WhiteBalance[0] = factor(v(51), v(50));
            WhiteBalance[2] = factor(v(52), v(53));
            autoWhiteBalance = false;
        }
    }
    const PDataNode info1 = exif.GetDataNode("ColorInfo1");
    if (!info1.IsEmpty()) {
        const auto v = [&](int i) { return uintValue(info1, i); };
        if (info1.ValueCount() == 384) {
            constexpr int at[4] = {36, 37, 39, 38};
            for (int k = 0; k < 4; ++k)
                if (v(at[k]) != 0)
                    WhiteBalance[std::size_t(k)] = factor(1024, v(at[k]));
            autoWhiteBalance = false;
        } else if (info2.IsEmpty() && v(0) != 0x410) {
            // The masked layout (0x410) is left to the camera's default: its second mask is not known.
            constexpr char table[] = "323457000000006000";
            if (index < sizeof(table) - 1) {
                const int k = 4 * (table[index] - '0') + 40;
                if (v(k) != 0 && v(k + 3) != 0) {
                    WhiteBalance[0] = factor(v(k + 1), v(k));
                    WhiteBalance[2] = factor(v(k + 2), v(k + 3));
                    autoWhiteBalance = false;
                }
            }
        }
    }
    const PDataNode balance = exif.GetDataNode("WhiteBalanceTable");
    if (!balance.IsEmpty()) {
        constexpr char table[] = "0134567028";
        const bool indexed = balance.ValueCount() >= 34;
        if (!indexed || index < sizeof(table) - 1) {
            const int j = indexed ? table[index] - '0' : int(index);
            const auto v = [&](int i) { return uintValue(balance, i); };
            if (v(4 * j + 2) != 0 && v(4 * j + 3) != 0) {
                WhiteBalance[0] = factor(v(4 * j + 1), v(4 * j + 2));
                WhiteBalance[2] = factor(v(4 * j + 4), v(4 * j + 3));
                autoWhiteBalance = false;
            }
        }
    }
}

void CrwFileStruct::finishMetaData() {
    Temperature1 = 2850;
    Temperature2 = 6500;
    if (FourColor) {
        ColorPlanes = 4;
        MosaicType = int(MosaicKind::FourColor);
    }
    AsShotNeutral.assign(ColorPlanes, 1.0);
    for (unsigned i = 0; i < ColorPlanes; ++i)
        AsShotNeutral[i] = 1.0 / double(WhiteBalance[i]);
    WhiteLevel = (1u << BitsPerSample) - 1;
    imageHeight = unsigned(std::max<qint64>(0, qint64(SensorHeight) - MarginTop - MarginBottom));
    imageWidth = unsigned(std::max<qint64>(0, qint64(SensorWidth) - MarginLeft - MarginRight));
}

bool CrwFileStruct::HasLowbits() {
    require(Seek(qint64(rawDataOffset)), ErrorText::SeekError);
    bool result = true;
    for (unsigned step = 0; step < probeSteps; ++step)
        if (GetChar() == 0xFF) {
            if (GetChar() != 0)
                return true;
            result = false;
        }
    return result;
}

void CrwFileStruct::SetCodec() {
    require(Seek(qint64(rawDataOffset)), ErrorText::SeekError);
    if (headerless && BitsPerSample == 12)
        BaseReadWrite::SetCodec(std::make_shared<Codecs::Canon12Bit>(this));
    else if (BitsPerSample == 12)
        BaseReadWrite::SetCodec(
            std::make_shared<Codecs::CRWHuffmanCodec>(this, SensorWidth, SensorHeight, decoderTable));
    else if (Model == pro70 || headerless)
        BaseReadWrite::SetCodec(std::make_shared<Codecs::Canon10Bit>(this));
    else
        BaseReadWrite::SetCodec(std::make_shared<Codecs::CRWHuffmanCodec>(this, SensorWidth, decoderTable));
}

void CrwFileStruct::readCells(RowWriter& rows, int row, const quint16* first, const quint16* second) {
    const HalfSizeCells cells(SensorColor(CFAPattern), unsigned(2 * row));
    auto* pixel = reinterpret_cast<quint16*>(rows.row(row));
    for (unsigned p = 0; p < imageWidth / 2; ++p, pixel += 3) {
        const unsigned x = MarginLeft + 2 * p;
        const quint16 green = cells.green(first, second, x), a = cells.sampleA(first, x), b = cells.sampleB(second, x);
        ++Histograms[1][green];
        ++Histograms[cells.colorA][a];
        ++Histograms[cells.colorB][b];
        pixel[1] = green;
        pixel[cells.colorA] = a;
        pixel[cells.colorB] = b;
    }
}

void CrwFileStruct::readFourColourCells(RowWriter& rows, int row, const quint16* first, const quint16* second) {
    const SensorColor color(CFAPattern);
    const unsigned top = unsigned(2 * row);
    const unsigned codes[4] = {color(0, top) % 4u, color(1, top) % 4u, color(0, top + 1) % 4u, color(1, top + 1) % 4u};
    auto* pixel = reinterpret_cast<quint16*>(rows.row(row));
    for (unsigned p = 0; p < imageWidth / 2; ++p, pixel += 4) {
        const unsigned x = MarginLeft + 2 * p;
        // The cell's four sites in their order: where two share a colour, the later one stands.
        std::fill_n(pixel, 4, quint16(0));
        pixel[codes[0]] = first[x];
        pixel[codes[1]] = first[x + 1];
        pixel[codes[2]] = second[x];
        pixel[codes[3]] = second[x + 1];
        for (unsigned c = 0; c < 4; ++c)
            ++Histograms[c][pixel[c]];
    }
}

void CrwFileStruct::ReadImage(PixelPlane& plane, int factor, ProgressData* progress) {
    const SensorColor color(CFAPattern);
    // At half size each whole 2 x 2 cell is one pixel: an odd last row or column is not read.
    const bool cells = factor == 2;
    const unsigned rows = cells ? imageHeight / 2 : imageHeight;
    const std::size_t columns = imageWidth;
    std::optional<MosaicWriter<quint16>> writer;
    std::optional<RowWriter> cellRows;
    if (cells) {
        plane = PixelPlane(MosaicChannels(), ChannelType::UInt16, ISize(int(imageWidth / 2), int(imageHeight / 2)));
        cellRows.emplace(plane, PixelFormat(MosaicChannels(), ChannelType::UInt16));
        Histograms.assign(std::size_t(ColorCount()), std::vector<unsigned>(65536));
    } else {
        writer.emplace(plane, *this, factor);
    }
    const ProgressDataIsolation range(progress);
    ProgressHelper steps(progress);
    steps.setEstimate(int(rows));
    std::vector<quint16> row(SensorWidth), second(cells ? SensorWidth : 0);
    const auto readInto = [&](std::vector<quint16>& into) {
        return ReadDecoded(into.data(), SensorWidth) == int(SensorWidth);
    };
    const auto read = [&] { return readInto(row); };
    const quint64 area = quint64(imageWidth) * imageHeight;
    const int colors = ColorCount();
    // The masked rows above the picture show the black of a three-colour sensor.
    // A file whose sample data are missing altogether has no picture to give: that is no partial load.
    const auto nothingDecoded = [] { throw FileFormatError(ErrorText::DamagedFile); };
    for (unsigned k = 0; k < MarginTop; ++k) {
        if (!read())
            nothingDecoded();
        if (FourColor || factor > 1)
            continue;
        const unsigned y = unsigned(8 - (MarginTop - k) % 8);
        for (unsigned j = 0; j < imageWidth; ++j)
            ++Histograms[std::min<unsigned>(color(j, y), 2)][row[MarginLeft + j]];
    }
    const auto readRows = [&] {
        for (unsigned y = 0; y < rows; ++y) {
            if (!read() || (cells && !readInto(second))) {
                if (y == 0)
                    nothingDecoded();
                PictureCutShort = true; // the rows below stay black
                break;
            }
            if (cells && FourColor)
                readFourColourCells(*cellRows, int(y), row.data(), second.data());
            else if (cells)
                readCells(*cellRows, int(y), row.data(), second.data());
            else
                writer->putVisibleRow(y, std::span<const quint16>(row).subspan(MarginLeft, columns), color);
            steps.NextStep();
        }
    };
    // A stop leaves the plane with the rows written before it.
    keepingWrittenRows(readRows, [&] { cells ? cellRows->flushWritten() : writer->keepWritten(); });
    BlackLevel.clear();
    for (int c = 0; c < colors; ++c) {
        const quint64 total = FourColor ? area / 4 : (c == 1 ? area / 2 : area / 4);
        BlackLevel.push_back(static_cast<unsigned short>(GetMinimum(Histograms[std::size_t(c)], total)));
    }
    if (cells) {
        cellRows->flush(); // NOLINT(bugprone-unchecked-optional-access): made above when cells
        AutoNeutral = GetAutoWhiteBalance(Histograms, BlackLevel);
    } else {
        writer->finish(); // NOLINT(bugprone-unchecked-optional-access): made above unless cells
        // The full-size RGB mosaic carries an Alpha channel, which stays unwritten until the picture is developed.
        if (!FourColor && factor == 1)
            plane.addChannel(Channel::Alpha, ChannelType::UInt16);
    }
    if (FourColor && autoWhiteBalance && AutoNeutral.size() >= 4) {
        AsShotNeutral = AutoNeutral;
        for (std::size_t i = 0; i < 4; ++i)
            WhiteBalance[i] = float(1.0 / AutoNeutral[i]);
    }
}

void CrwFileStruct::SetMatrix() {
    const ColorMatrixEntry& entry = Canon::crwMatrices.find(ModelId);
    // A four-colour entry does not fit a three-colour sensor: that camera gets the default.
    if (entry.planes > int(std::max(ColorPlanes, 3u)))
        ColorMatrixTable{{}, Canon::crwMatrices.fallback}.apply(*this);
    else
        Canon::crwMatrices.apply(*this);
}

} // namespace Nirax::Document::FileFormat
