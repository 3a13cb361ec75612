// The tree of a CR2 file into the sensor model: the maker note with its arrays turned into named records, IFD0 and
// the Exif capture data, the sensor margins by model, the white balance of either record layout, the header of the
// raw stream and its slices, and the stored previews.
#include "fileformat/raw/canon/Cr2FileStruct.h"

#include "datastorage/planes/PixelPlane.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/codec/LosslessJpegCodecs.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/canon/CanonRecords.h"
#include "fileformat/raw/canon/CanonTables.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace Nirax::Document::FileFormat {

namespace {

constexpr unsigned jpegCompression = 6;
constexpr char smallRgbDirectory[] = "/TMP/IFD2";

[[noreturn]] void cannotCreate() {
    throw FileFormatError(QCoreApplication::translate("FileFormat", "Can not create Cr2FileStruct!"));
}

bool present(const PDataNode& node) {
    return !node.IsEmpty();
}

unsigned uintValue(const PDataNode& node, int index = 0) {
    return node.GetValue(index).toUInt();
}

/// The words of a byte array in the file's byte order.
bool isBytes(const QVariant& value) {
    return value.typeId() == QMetaType::QByteArray;
}

/// The firmware's number: 3.7.5 in its last word gives 375; nothing that is a number gives 0.
unsigned firmwareNumber(const PDataNode& firmware) {
    QString text = firmware.GetValue().toString();
    text.remove('.');
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? 0 : words.last().toUInt();
}

/// The orientation byte of the camera info record, where the model and firmware place one.
void addCameraOrientation(PContainerNode& note, unsigned modelId, const PDataNode& firmware,
                          const PDataNode& cameraInfo) {
    const QByteArray info = cameraInfo.GetValue().toByteArray();
    PContainerNode camera = note.GetOrCreateContainer("CameraInfo");
    const std::optional<unsigned> byte = Canon::cameraOrientationByte(
        modelId, firmware.IsEmpty() ? std::nullopt : std::optional(firmwareNumber(firmware)));
    if (byte)
        camera.AddNode(PDataNode("CameraOrientation", info.size() > qsizetype(*byte)
                                                          ? unsigned(qint32(qint8(info[qsizetype(*byte)])))
                                                          : 0u));
}

} // namespace

Cr2FileStruct::Cr2FileStruct(QIODevice* device) : TiffFileStruct(device, littleEndian) {
    if (!device)
        cannotCreate();
    quint16 order = 0;
    try {
        order = ReadFormat();
    } catch (const FileFormatError&) {
        cannotCreate();
    }
    if (order != littleEndian && order != bigEndian)
        cannotCreate();
    Seek(0);
    Orientation = 1;
}

void Cr2FileStruct::SetMakerNoteDescription(PDataNode node) {
    node.SetName(Canon::cr2MakerNoteName(node.GetAttribute(TagAttribute::id).toUInt()));
}

void Cr2FileStruct::ReadMakerNote(PContainerNode root, unsigned offset, unsigned, Visited*) {
    const qint64 home = Position();
    const auto goBack = qScopeGuard([&] { Seek(home); });
    const bool little = ByteOrder() == littleEndian;
    try {
        require(Seek(offset), ErrorText::SeekError);
        const unsigned count = ReadWord();
        if (count == 0)
            return;
        PContainerNode tmp = root.GetOrCreateContainer("TMP");
        PContainerNode note = tmp.GetOrCreateContainer("MakerNote");
        PDataNode firmware, cameraInfo;
        unsigned modelId = 0;
        const auto put = [](PContainerNode container, const char* name, unsigned value) {
            container.AddNode(PDataNode(name, value));
        };
        for (unsigned i = 0; i < count; ++i) {
            PDataNode entry;
            GetTiffTag(entry, 0);
            SetMakerNoteDescription(entry);
            switch (entry.GetAttribute(TagAttribute::id).toUInt()) {
            case 0x0001: {
                const PContainerNode settings = note.GetOrCreateContainer("CameraSettings");
                put(settings, "LensType", uintValue(entry, 22));
                put(settings, "SRAWQuality", uintValue(entry, 46));
                break;
            }
            case 0x0004: {
                const PContainerNode shot = note.GetOrCreateContainer("ShotInfo");
                put(shot, "WhiteBalance", uintValue(entry, 7));
                put(shot, "AutoRotate", uintValue(entry, 27));
                break;
            }
            case 0x0007:
                note.AddNode(entry);
                firmware = entry;
                break;
            case 0x000D: cameraInfo = entry; break;
            case 0x0010:
                note.AddNode(entry);
                modelId = uintValue(entry);
                break;
            case 0x0029:
                note.AddNode(Canon::wordRecord<quint32, unsigned>("CameraWhiteBalance", 41, 4,
                                                                  entry.GetValue().toByteArray(), little));
                break;
            case 0x00E0: {
                const PContainerNode sensor = note.GetOrCreateContainer("SensorInfo");
                for (const auto& [name, index] : Canon::sensorFields)
                    put(sensor, name, uintValue(entry, index));
                break;
            }
            case 0x4001:
                // Some cameras store the record as bytes: it is read as the 16-bit words they hold.
                if (entry.ValueCount() == 1 && isBytes(entry.GetValue()))
                    note.AddNode(Canon::wordRecord<quint16, int>("ColorBalance", 16385, 3,
                                                                 entry.GetValue().toByteArray(), little));
                else
                    note.AddNode(entry);
                break;
            default: note.AddNode(entry); break;
            }
        }
        if (modelId != 0 && !cameraInfo.IsEmpty())
            addCameraOrientation(note, modelId, firmware, cameraInfo);
    } catch (const FileFormatError&) {
        // The entries read before the bad one stay.
    }
}

bool Cr2FileStruct::ReadHeader() {
    const quint16 order = ByteOrder();
    SetByteOrder(bigEndian);
    const auto restore = qScopeGuard([&] { SetByteOrder(order); });
    if (ReadWord() != Codecs::JpegMarker::startOfImage)
        return false;
    for (;;) {
        const quint16 marker = ReadWord();
        if ((marker >> 8) != 0xFF)
            return false;
        const quint16 length = ReadWord();
        // A segment's length counts its own two bytes.
        if (length < 2)
            return false;
        const quint16 payload = quint16(length - 2);
        switch (marker) {
        case Codecs::JpegMarker::startOfScan: {
            std::vector<uchar> scan(payload);
            require(ReadBuffer(scan.data(), payload) == payload, ErrorText::ReadError);
            const std::size_t n = scan.empty() ? 0 : scan[0];
            if (scan.size() < 2 * n + 4)
                return false;
            predictor = scan[1 + 2 * n];
            const unsigned transform = scan[3 + 2 * n] & 15u;
            precision = precision > transform ? precision - transform : 0;
            return true;
        }
        case Codecs::JpegMarker::huffmanTables:
            huffmanTables.resize(payload);
            require(ReadBuffer(huffmanTables.data(), payload) == payload, ErrorText::ReadError);
            break;
        case Codecs::JpegMarker::losslessFrame: {
            if (payload < 8)
                return false;
            precision = GetChar();
            frameHeight = ReadWord();
            frameWidth = ReadWord();
            if (precision == 15)
                frameWidth /= 2;
            components = GetChar();
            GetChar();
            const unsigned sampling = GetChar();
            samplingCode = ((sampling >> 4) * (sampling & 15u) + 3u) % 4u;
            components += samplingCode;
            require(Skip(payload - 8), ErrorText::ReadError);
            break;
        }
        default: require(Skip(payload), ErrorText::ReadError); break;
        }
    }
}

void Cr2FileStruct::readImageDirectory(const PContainerNode& ifd0) {
    const auto node = [&](const char* name) { return ifd0.GetDataNode(name); };
    if (present(node("Orientation")))
        Orientation = static_cast<unsigned short>(uintValue(node("Orientation")));
    if (present(node("Make")))
        Make = sensorText(node("Make").GetValue().toByteArray());
    if (present(node("Model")))
        Model = sensorText(node("Model").GetValue().toByteArray());
    if (present(node("ResolutionUnit")))
        resolutionUnit = static_cast<quint16>(uintValue(node("ResolutionUnit")));
    if (present(node("XResolution")))
        xResolution = node("XResolution").GetValue().toDouble();
    if (present(node("YResolution")))
        yResolution = node("YResolution").GetValue().toDouble();
}

bool Cr2FileStruct::ReadMetaData(PContainerNode root) {
    if (!ReadTagTree(root))
        return false;
    ColorPlanes = 3;
    MosaicType = int(MosaicKind::None);
    srawQuality = 0;
    AsShotNeutral.assign(3, 1.0);
    CFARepeatPatternDIM = {2, 2};

    if (const PContainerNode ifd0 = root.FindContainer("/TMP/IFD0"); !ifd0.IsEmpty())
        readImageDirectory(ifd0);
    if (const PContainerNode exif = root.GetSubContainer("EXIF"); !exif.IsEmpty()) {
        const auto number = [&](const char* name, float& field) {
            if (present(exif.GetDataNode(name)))
                field = float(exif.GetDataNode(name).GetValue().toDouble());
        };
        number("ExposureTime", ExposureTime);
        number("FNumber", FNumber);
        number("FocalLength", FocalLength);
        if (present(exif.GetDataNode("ISOSpeedRatings")))
            ISO = uintValue(exif.GetDataNode("ISOSpeedRatings"));
        number("MaxApertureValue", ApertureValue);
        number("ApertureValue", ApertureValue);
    }

    const PContainerNode note = root.FindContainer("/TMP/MakerNote");
    if (note.IsEmpty())
        return false;
    if (const PDataNode id = note.GetDataNode("ModelID"); present(id))
        ModelId = uintValue(id);
    if (const PDataNode turn = note.GetSubContainer("CameraInfo").GetDataNode("CameraOrientation"); present(turn)) {
        switch (uintValue(turn)) {
        case 0: Orientation = 1; break;
        case 1: Orientation = 6; break;
        case 2: Orientation = 8; break;
        default: break;
        }
    }
    readSensorInfo(note);
    readWhiteBalance(note);
    if (const PContainerNode settings = note.GetSubContainer("CameraSettings"); !settings.IsEmpty()) {
        if (const PDataNode lens = settings.GetDataNode("LensType"); present(lens))
            LensInfo = Canon::lensInfo(uintValue(lens));
        if (const PDataNode quality = settings.GetDataNode("SRAWQuality"); present(quality))
            srawQuality = uintValue(quality);
    }

    const PContainerNode ifd3 = root.FindContainer("/TMP/IFD3");
    if (ifd3.IsEmpty())
        return false;
    readRawDirectory(ifd3);
    finishLayout();
    return true;
}

void Cr2FileStruct::finishLayout() {
    const unsigned whiteBits = BitsPerSample & ~1u;
    WhiteLevel = BitsPerSample == 0 ? 0 : whiteBits >= 16 ? 0xFFFFu : (1u << whiteBits) - 1;
    Temperature1 = 2850.0;
    Temperature2 = 6500.0;
    AsShotNeutral.assign(ColorPlanes, 1.0);
    AnalogBalance.MakeUnit(ISize(int(ColorPlanes), int(ColorPlanes)));
    if (reducedSize()) {
        for (unsigned i = 0; i < ColorPlanes; ++i)
            AnalogBalance(int(i), int(i)) = WhiteBalance[i];
        MarginBottom = 0;
    } else {
        MosaicType = int(MosaicKind::Bayer);
        for (unsigned i = 0; i < ColorPlanes; ++i)
            AsShotNeutral[i] = 1.0 / double(WhiteBalance[i]);
    }
    const quint32 cells = Canon::cr2GreenFirst(ModelId) ? 0x49494949u : 0x94949494u;
    CFAPattern = QByteArray(16, '\0');
    for (int i = 0; i < 16; ++i)
        CFAPattern[i] = char((cells >> (2 * i)) & 3);
    MovingMosaic();
    // Margins that leave less than nothing are refused before anything is sized by them; a picture of no rows or
    // columns keeps its facts.
    checkGeometry(*this, true);
    height = SensorHeight - MarginTop - MarginBottom;
    width = SensorWidth - MarginLeft - MarginRight;
}

void Cr2FileStruct::readSensorInfo(const PContainerNode& note) {
    const PContainerNode sensor = note.GetSubContainer("SensorInfo");
    if (sensor.IsEmpty())
        return;
    const auto node = [&](const char* name) { return sensor.GetDataNode(name); };
    const Canon::Cr2Margins* rules = Canon::cr2Margins(ModelId);
    const auto margin = [&](qint64 base, Canon::MarginRule Canon::Cr2Margins::*rule) {
        return rules ? (rules->*rule).apply(base) : unsigned(std::clamp<qint64>(base, 0, UINT_MAX));
    };
    if (present(node("SensorWidth"))) {
        SensorWidth = uintValue(node("SensorWidth"));
        if (present(node("SensorRightBorder")))
            MarginRight = margin(std::max<qint64>(0, qint64(SensorWidth) - uintValue(node("SensorRightBorder")) - 1),
                                 &Canon::Cr2Margins::right);
    }
    if (present(node("SensorHeight"))) {
        SensorHeight = uintValue(node("SensorHeight"));
        if (present(node("SensorBottomBorder")))
            MarginBottom = margin(std::max<qint64>(0, qint64(SensorHeight) - uintValue(node("SensorBottomBorder")) - 1),
                                  &Canon::Cr2Margins::bottom);
    }
    if (present(node("SensorLeftBorder")))
        MarginLeft = margin(node("SensorLeftBorder").GetValue().toInt(), &Canon::Cr2Margins::left);
    if (present(node("SensorTopBorder")))
        MarginTop = margin(node("SensorTopBorder").GetValue().toInt(), &Canon::Cr2Margins::top);

    const auto mask = [&](const char* name, unsigned& field) {
        if (present(node(name)))
            field = unsigned(node(name).GetValue().toInt());
    };
    mask("BlackMaskLeftBorder", blackMask.left);
    mask("BlackMaskTopBorder", blackMask.top);
    mask("BlackMaskRightBorder", blackMask.right);
    mask("BlackMaskBottomBorder", blackMask.bottom);
    constexpr unsigned keepsZeroMask = 0x80000281;
    if ((blackMask.left == 0 || blackMask.top == 0 || blackMask.right == 0 || blackMask.bottom == 0)
        && ModelId != keepsZeroMask) {
        blackMask.top = MarginTop;
        blackMask.bottom = SensorHeight - MarginBottom;
        blackMask.left = MarginLeft / 2;
        blackMask.right = blackMask.left + 3;
    }
}

void Cr2FileStruct::readWhiteBalance(const PContainerNode& note) {
    const auto factor = [](unsigned numerator, unsigned divisor) { return float(numerator) / float(divisor); };
    if (const PDataNode balance = note.GetDataNode("ColorBalance"); present(balance)) {
        const int n = balance.ValueCount();
        const auto v = [&](int k) { return uintValue(balance, k); };
        // Where each layout keeps the levels of red and blue and the green ones that divide them, and the two
        // levels that must not be zero.
        struct Layout {
            int redLevel, redGreen, blueLevel, blueGreen, guardA, guardB;
        };
        std::optional<Layout> layout;
        if (n == 2560) {
            layout = Layout{71, 72, 74, 73, 71, 74};
        } else if (n == 653) {
            layout = Layout{34, 35, 37, 36, 35, 36};
        } else if (n == 582) {
            layout = Layout{25, 26, 28, 27, 26, 27};
            ColorTempAsShot = static_cast<unsigned short>(v(29));
        } else if (n >= 132) {
            layout = Layout{63, 64, 66, 65, 64, 65};
        }
        if (layout && v(layout->guardA) != 0 && v(layout->guardB) != 0 && v(layout->redGreen) != 0
            && v(layout->blueGreen) != 0) {
            WhiteBalance[0] = factor(v(layout->redLevel), v(layout->redGreen));
            WhiteBalance[2] = factor(v(layout->blueLevel), v(layout->blueGreen));
        }
        return;
    }
    const PDataNode levels = note.GetDataNode("CameraWhiteBalance");
    if (!present(levels))
        return;
    constexpr char groups[] = "012347800000005896";
    const PDataNode setting = note.GetSubContainer("ShotInfo").GetDataNode("WhiteBalance");
    unsigned p = 10;
    if (present(setting)) {
        const unsigned w = uintValue(setting);
        const unsigned d = w < sizeof(groups) - 1 ? unsigned(groups[w] - '0') : 0;
        p = 8 * d + 2;
    }
    const auto c = [&](unsigned k) { return uintValue(levels, int(k)); };
    if (c(p) != 0 && c(p + 3) != 0) {
        WhiteBalance[0] = factor(c(p + 1), c(p));
        WhiteBalance[2] = factor(c(p + 2), c(p + 3));
    }
}

void Cr2FileStruct::readRawDirectory(const PContainerNode& ifd3) {
    const PDataNode compression = ifd3.GetDataNode("Compression");
    if ((present(compression) ? uintValue(compression) : 1) == jpegCompression) {
        if (const PDataNode strips = ifd3.GetDataNode("StripOffsets"); present(strips)) {
            rawDataOffset = uintValue(strips);
            require(Seek(rawDataOffset), ErrorText::SeekError);
            if (ReadHeader()) {
                BitsPerSample = precision;
                streamStart = quint64(Position());
            }
        }
    }
    sliceWidths = {SensorWidth};
    if (const PDataNode slices = ifd3.GetDataNode("RawImageSegmentation"); present(slices) && uintValue(slices) != 0) {
        // No file has more slices than samples in a row: a larger count is not taken as it stands. Nor is a row
        // longer than the largest picture's, which is checked only later.
        const auto count = unsigned(std::min<quint64>({uintValue(slices), SensorWidth, maxImageSide}));
        sliceWidths.assign(count, uintValue(slices, 1));
        sliceWidths.push_back(uintValue(slices, 2));
    }
}

void Cr2FileStruct::SetMatrix() {
    Canon::cr2Matrices.apply(*this);
    ColorMatrix1 = AnalogBalance * ColorMatrix1;
    ColorMatrix2 = AnalogBalance * ColorMatrix2;
}

namespace {

bool offeredAsPreview(const TagsFileStruct::ImageData_t& image) {
    return image.path != smallRgbDirectory && (image.kind & (ImageKind::Reduced | ImageKind::FullSize)) != 0;
}

} // namespace

std::list<ISize> Cr2FileStruct::GetSizesOfImages(const PContainerNode& root) {
    std::list<ISize> sizes;
    for (const ImageData_t& image : GetImageDataList(root))
        if (offeredAsPreview(image))
            sizes.emplace_back(int(image.width), int(image.height));
    return sizes;
}

bool Cr2FileStruct::LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned size,
                                  ProgressData* progress) {
    const std::vector<ImageData_t> images = GetImageDataList(root);
    for (auto image = images.rbegin(); image != images.rend(); ++image) {
        if (!offeredAsPreview(*image) || std::max(image->width, image->height) < size)
            continue;
        if (image->compression != jpegCompression && !image->path.isEmpty())
            return TiffFileStruct::LoadThumbnail(root, plane, ImageKind::Reduced | ImageKind::FullSize, size, progress);
        if (image->compression != jpegCompression || image->offset == 0)
            return false;
        // Decoded whole: the thumbnail is made from it. Where it cannot be read, the request fails with the reason.
        readJpegPreview(*this, image->offset, plane, ownSize, Orientation, progress);
        return true;
    }
    // No stored picture is large enough: the file has no thumbnail of that size.
    return false;
}

} // namespace Nirax::Document::FileFormat
