// The tree of a Leaf raw file into the sensor model: the maker-note records, the XMP exposure data, the camera's
// tone curve, its pattern and orientation; then its rows and its preview.
#include "fileformat/raw/mos/MosFileStruct.h"

#include "fileformat/codec/LosslessJpegCodecs.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/RowMosaic.h"
#include "fileformat/raw/SensorColor.h"
#include "fileformat/raw/SplineFunc.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QScopeGuard>
#include <QXmlStreamReader>

#include <zlib.h>

namespace Nirax::Document::FileFormat {

namespace {

constexpr quint32 recordMagic = 0x504B5453;
constexpr unsigned recordHeader = 52;
constexpr int maxDepth = 16;
/// The longest camera curve: one entry for each 16-bit sample.
constexpr unsigned maxCurveInput = 65535;

struct ModelName {
    unsigned key;
    const char* name;
};
constexpr ModelName modelNames[] = {
    {0x13975883, "Aptus-II 8"}, {0x155C9A68, "Aptus-II 10"}, {0x1A8DA1E7, "Aptus-II 12"}, {0x3037C5B4, "Aptus-II 10R"},
    {0x7639F7B0, "Aptus-II 5"}, {0xA3F89DCF, "Aptus 22"},    {0xB8402CF2, "AFi-II 7"},
};

// In ascending key order.
constexpr ColorMatrixEntry matrixEntries[] = {
    {0x13975883, 3, matrix3x3({0.6104, 0.1669, -0.1038, -0.5212, 1.2267, 0.3343, -0.0863, 0.2530, 0.6352}),
     matrix3x3({0.6355, 0.1085, -0.0140, -0.6929, 1.4061, 0.3176, -0.2008, 0.3771, 0.6117})},
    {0x155C9A68, 3, matrix3x3({0.7282, 0.1991, -0.1238, -0.5212, 1.2267, 0.3343, -0.0864, 0.2535, 0.6365}),
     matrix3x3({0.7527, 0.1285, -0.0166, -0.6929, 1.4061, 0.3176, -0.1995, 0.3747, 0.6077})},
    {0x1A8DA1E7, 3, matrix3x3({0.6924, 0.1893, -0.1177, -0.5212, 1.2267, 0.3343, -0.0720, 0.2110, 0.5299}),
     matrix3x3({0.7361, 0.1257, -0.0163, -0.6929, 1.4061, 0.3176, -0.1695, 0.3182, 0.5162})},
    {0x3037C5B4, 3, matrix3x3({0.6586, 0.1800, -0.1120, -0.5212, 1.2267, 0.3343, -0.0753, 0.2209, 0.5548}),
     matrix3x3({0.7167, 0.1224, -0.0158, -0.6929, 1.4061, 0.3176, -0.1826, 0.3429, 0.5562})},
    {0x7639F7B0, 3, matrix3x3({0.7802, 0.1101, -0.1088, -0.6967, 1.4323, 0.2904, -0.1577, 0.3366, 0.5866}),
     matrix3x3({0.7914, 0.1414, -0.1190, -0.8777, 1.6582, 0.2280, -0.2811, 0.4605, 0.5562})},
    {0xA3F89DCF, 3, matrix3x3({0.8035, 0.1309, -0.1134, -0.6259, 1.3352, 0.3252, -0.1977, 0.4003, 0.6417}),
     matrix3x3({0.8236, 0.1746, -0.1314, -0.8251, 1.5953, 0.2428, -0.3673, 0.5786, 0.5771})},
    {0xB8402CF2, 3, matrix3x3({0.7268, 0.0203, -0.0374, -0.5082, 1.2246, 0.3217, -0.1095, 0.2769, 0.6512}),
     matrix3x3({0.7691, -0.0108, -0.0339, -0.6185, 1.3627, 0.2833, -0.2046, 0.3899, 0.5952})},
};
// Leaf's backs have a default of their own.
constexpr ColorMatrixTable matrixTable{
    matrixEntries,
    {0, 3, matrix3x3({1.1681, -0.4928, -0.0648, -0.5013, 1.3274, 0.1891, -0.0444, 0.1358, 0.9125}),
     matrix3x3({1.0332, -0.3234, -0.1168, -0.6111, 1.4639, 0.1520, -0.1352, 0.2647, 0.8331})}};

/// Pattern bytes of the 2 x 2 cell, by where its red site is: red green / green blue, green red / blue green, blue
/// green / green red, green blue / red green.
constexpr uchar patternBytes[4] = {148, 97, 22, 73};

QByteArray recordName(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

QList<QByteArray> linesOf(const QByteArray& data) {
    return data.split('\n');
}

bool isTextRecord(const QByteArray& data) {
    return std::any_of(data.begin(), data.end(), [](char c) { return c != 'e' && QChar(uchar(c)).isLetter(); });
}

int rotation(const PContainerNode& container, const char* name) {
    const PDataNode node = container.GetDataNode(name);
    return present(node) ? node.GetValue().toInt() : 0;
}

} // namespace

MosFileStruct::MosFileStruct(QIODevice* device) : TagsFileStruct(device, littleEndian) {
    adoptByteOrderMark(*this, device, QCoreApplication::translate("FileFormat", "Can not create MosFileStruct!"));
}

void MosFileStruct::SetDescription(PDataNode node) {
    if (node.GetAttribute(TagAttribute::id).toUInt() == 34310)
        node.SetName("LeafMakerNote");
    else
        TagsFileStruct::SetDescription(node);
}

void MosFileStruct::ReadMakerNote(PContainerNode root, unsigned offset, unsigned length, Visited*) {
    const auto goBack = qScopeGuard([this, position = Position()] { Seek(position); });
    try {
        if (!Seek(offset))
            return;
        PContainerNode note = root.GetOrCreateContainer("TMP").GetOrCreateContainer("MakerNote");
        qint64 remaining = length;
        while (remaining >= recordHeader) {
            if (ReadLong() != recordMagic)
                break;
            require(Skip(4), ErrorText::ReadError);
            const QByteArray name = recordName(Read(40));
            const quint32 size = ReadLong();
            // A record cannot hold more than the maker note has left.
            if (size > remaining - recordHeader)
                break;
            const qint64 start = Position();
            if (name.contains("info") || name.contains("Info")) {
                PDataNode node;
                node.SetName(name);
                for (const QByteArray& line : linesOf(Read(size)))
                    node.AddValue(line.trimmed().toInt());
                note.AddNode(node);
            } else if (name.contains("_plane")) {
                PDataNode node;
                node.SetName(name);
                node.SetAttribute(TagAttribute::offset, unsigned(start));
                node.SetAttribute(TagAttribute::length, unsigned(size));
                note.AddNode(node);
            } else if (name == "Rows_data") {
                note.AddNode(PDataNode(name, ReadLong()));
            } else if (size >= 4 && ReadLong() == recordMagic) {
                Seek(start);
                PContainerNode sub = note.GetOrCreateContainer(name);
                ReadLeafIFD(sub, size);
            } else {
                Seek(start);
                note.AddNode(PDataNode(name, Read(size)));
            }
            require(Seek(start + size), ErrorText::ReadError);
            remaining -= qint64(size) + recordHeader;
        }
    } catch (const FileFormatError&) {
        // What was read before the fault stays; a broken maker note never fails the file.
    }
}

void MosFileStruct::ReadLeafIFD(PContainerNode container, unsigned length, int depth) {
    if (length == 0)
        return;
    const qint64 end = Position() + length;
    try {
        qint64 remaining = length;
        while (remaining >= recordHeader) {
            if (ReadLong() != recordMagic)
                break;
            require(Skip(4), ErrorText::ReadError);
            QByteArray name = recordName(Read(40));
            if (const qsizetype underscore = name.indexOf('_'); underscore >= 0)
                name = name.mid(underscore + 1);
            const quint32 size = ReadLong();
            if (size > remaining - recordHeader)
                break;
            const qint64 start = Position();
            if (size >= 4 && ReadLong() == recordMagic) {
                Seek(start);
                // Sets nest only so deep: a set that encloses itself ends there.
                if (depth < maxDepth)
                    ReadLeafIFD(container.GetOrCreateContainer(name), size, depth + 1);
            } else {
                Seek(start);
                const QByteArray data = Read(size);
                require(data.size() == qsizetype(size), ErrorText::ReadError);
                PDataNode node;
                node.SetName(name);
                const bool text = isTextRecord(data), decimals = data.contains('.');
                for (const QByteArray& line : linesOf(data)) {
                    if (text)
                        node.AddValue(line);
                    else if (decimals)
                        node.AddValue(line.trimmed().toFloat());
                    else
                        node.AddValue(line.trimmed().toInt());
                }
                container.AddNode(node);
            }
            require(Seek(start + size), ErrorText::ReadError);
            remaining -= qint64(size) + recordHeader;
        }
    } catch (const FileFormatError&) {
        // The set ends here; the one around it goes on after it.
    }
    Seek(end);
}

void MosFileStruct::ReadExif(PContainerNode root) {
    PContainerNode exif = root.GetOrCreateContainer("EXIF");
    // The packet of the first directory, which describes the raw picture.
    const QByteArray packet = root.FindContainer("/TMP/IFD0").GetDataNode("XMLPacket").GetValue().toByteArray();
    if (packet.isEmpty())
        return;
    QXmlStreamReader xml(packet);
    bool inside = false;
    QByteArray name;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Invalid)
            break;
        if (token == QXmlStreamReader::StartElement && !inside) {
            if (xml.prefix() == QLatin1String("exif")) {
                name = xml.name().toLatin1();
                inside = true;
            }
        } else if (token == QXmlStreamReader::EndElement && inside) {
            if (xml.qualifiedName().startsWith(QLatin1String("exif"))) {
                name.clear();
                inside = false;
            }
        } else if (token == QXmlStreamReader::Characters && inside) {
            const QByteArray text = xml.text().toLocal8Bit().trimmed();
            if (text.isEmpty())
                continue;
            PDataNode node;
            node.SetName(name);
            const bool letters = isTextRecord(text);
            if (name == "DateTimeOriginal" || name == "DateTimeDigitized") {
                node.AddValue(QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate));
            } else if (!letters && text.contains('/')) {
                for (const QByteArray& piece : text.split(' ')) {
                    if (piece.isEmpty())
                        continue;
                    const QList<QByteArray> parts = piece.split('/');
                    const float denominator = parts.size() > 1 ? parts[1].toFloat() : 1.0f;
                    node.AddValue(parts.size() > 1 ? parts[0].toFloat() / denominator : piece.toFloat());
                }
            } else if (letters) {
                node.AddValue(QString::fromLocal8Bit(text));
            } else {
                for (const QByteArray& piece : text.split(' '))
                    if (!piece.isEmpty())
                        node.AddValue(piece.toInt());
            }
            exif.AddNode(node);
        }
    }
}

void MosFileStruct::readTones(const PDataNode& tones) {
    const int n = tones.ValueCount();
    // A curve needs whole pairs, a last point above 0 on both axes, and an input no wider than a sample.
    if (n < 2 || n % 2 != 0)
        return;
    const quint64 xmax = tones.GetValue(n - 2).toULongLong(), ymax = tones.GetValue(n - 1).toULongLong();
    if (xmax == 0 || ymax == 0 || xmax > maxCurveInput)
        return;
    std::vector<QPointF> points;
    for (int i = 0; i < n; i += 2) {
        const quint64 x = tones.GetValue(i).toULongLong(), y = tones.GetValue(i + 1).toULongLong();
        if (x > xmax || y > ymax)
            return;
        points.emplace_back(double(x) / double(xmax), double(y) / double(ymax));
    }
    WhiteLevel = unsigned(xmax);
    CameraCurve.assign(std::size_t(xmax) + 1, 0);
    SplineFunc(points, CameraCurve, unsigned(xmax) + 1, 65536);
}

void MosFileStruct::readDirectory(const PContainerNode& ifd0) {
    const auto node = [&](const char* name) { return ifd0.GetDataNode(name); };
    if (present(node("BitsPerSample"))) {
        BitsPerSample = node("BitsPerSample").GetValue().toUInt();
        WhiteLevel = unsigned((quint64(1) << (BitsPerSample % 32)) - 1);
    }
    if (present(node("ImageWidth")))
        SensorWidth = node("ImageWidth").GetValue().toUInt();
    if (present(node("ImageLength")))
        SensorHeight = node("ImageLength").GetValue().toUInt();
    if (present(node("TileOffsets")))
        RawStart = node("TileOffsets").GetValue().toUInt();
    if (present(node("Compression")))
        Compression = quint16(node("Compression").GetValue().toUInt());
}

MosFileStruct::ProfileTurns MosFileStruct::readProfile(const PContainerNode& note) {
    ProfileTurns turns;
    if (const PDataNode rows = note.GetDataNode("Rows_data"); present(rows))
        RowsData = rows.GetValue().toUInt();
    const PContainerNode camera = note.GetSubContainer("camera_profile");
    const PContainerNode capture = camera.GetSubContainer("capture_profile");
    if (const PDataNode serial = capture.GetDataNode("serial_number"); present(serial)) {
        const QByteArray bytes = serial.GetValue().toByteArray().left(5);
        ModelId = unsigned(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
        for (const ModelName& model : modelNames)
            if (model.key == ModelId)
                Model = QString::fromLatin1(model.name);
    }
    if (const PDataNode pattern = capture.GetDataNode("mosaic_pattern"); present(pattern))
        for (int p = 0; p < pattern.ValueCount(); ++p)
            if (pattern.GetValue(p).toInt() == 1)
                turns.mosaicIndex = unsigned(p ^ (p >> 1));
    turns.rawRotation = rotation(capture, "raw_data_rotation");
    const PContainerNode image = camera.GetSubContainer("image_profile");
    const PContainerNode setup = image.GetSubContainer("shoot_setup").GetSubContainer("capture_setup");
    // Red over green, then blue over green. A pair that is not whole, or has a level of 0, gives no factor: the
    // default stays.
    const PDataNode neutrals = setup.GetSubContainer("neutals").GetDataNode("neutrals");
    for (const int channel : {0, 2}) {
        if (neutrals.ValueCount() < channel + 2)
            break;
        const float level = float(neutrals.GetValue(channel).toUInt()),
                    green = float(neutrals.GetValue(channel + 1).toUInt());
        if (level > 0 && green > 0)
            WhiteBalance[std::size_t(channel)] = level / green;
    }
    readTones(setup.GetSubContainer("tone_curve").GetDataNode("tones"));
    turns.imageRotation = rotation(image, "rotation_angle");
    return turns;
}

bool MosFileStruct::GetImageInfo(ImageInfoStruct& info) {
    readMetaDataForFacts(*this);
    return sensorImageInfo(*this, VisibleSize(), info);
}

bool MosFileStruct::ReadMetaData(PContainerNode root) {
    if (!TagsFileStruct::ReadMetaData(root))
        return false;
    ReadExif(root);
    ColorPlanes = 3;
    Orientation = 1;
    BitsPerSample = 16;
    Make = QStringLiteral("Leaf");
    WhiteLevel = 0xFFFF;
    RowsData = 0;
    CFARepeatPatternDIM = {2, 2};
    MosaicType = int(MosaicKind::Bayer);
    RawStart = 0;

    if (const PContainerNode ifd0 = root.FindContainer("/TMP/IFD0"); !ifd0.IsEmpty())
        readDirectory(ifd0);

    ProfileTurns turns;
    if (const PContainerNode note = root.FindContainer("/TMP/MakerNote"); !note.IsEmpty())
        turns = readProfile(note);

    readCapture(root, *this);
    if (const PDataNode gamma = root.GetSubContainer("EXIF").GetDataNode("Gamma"); present(gamma))
        Gamma = gamma.GetValue().toDouble();

    switch (qint64(turns.imageRotation) - turns.rawRotation) {
    case 90: Orientation = 6; break;
    case 180: Orientation = 3; break;
    case 270: Orientation = 8; break;
    default: break;
    }
    // Four cells, whatever the rotation adds.
    const int k = ((int(turns.mosaicIndex) + turns.rawRotation / 90) % 4 + 4) % 4;
    CFAPattern = QByteArray(16, '\0');
    for (int j = 0; j < 16; ++j)
        CFAPattern[j] = char((patternBytes[k] >> (2 * (j % 4))) & 3);
    setTableCalibration(*this);
    // A picture of no rows or columns keeps its facts.
    checkSensor(*this, true);
    Height = SensorHeight - MarginTop - MarginBottom;
    Width = SensorWidth - MarginLeft - MarginRight;
    Seek(qint64(RawStart));
    return true;
}

void MosFileStruct::SetCodec() {
    Seek(qint64(RawStart));
    if (Compression != 1)
        TagsFileStruct::SetCodec(std::make_shared<Codecs::LeafJpegCodec>(this));
}

void MosFileStruct::ReadImage(PixelPlane& plane, ProgressData* progress) {
    // Any non-zero value stores the rows in pairs.
    const bool pairs = RowsData != 0;
    const int steps = int(pairs ? Height / 2 : Height);
    RowMosaic mosaic(plane, *this, ISize(int(Width), int(Height)), progress, steps);
    const SensorColor color(CFAPattern);
    std::vector<quint16> raw(SensorWidth);
    const auto readRow = [&](unsigned y) {
        if (ReadDecoded(raw.data(), SensorWidth) != int(SensorWidth))
            return false;
        mosaic.clear();
        for (unsigned x = 0; x < Width; ++x)
            mosaic.set(x, color(x, y), raw[MarginLeft + x]);
        return true;
    };
    for (int i = 0; i < steps; ++i) {
        if (!readRow(unsigned(i)))
            break;
        if (pairs) {
            // The pair's second row is the one as far from the bottom; both make one step.
            mosaic.write(i, false);
            const unsigned bottom = Height - 1 - unsigned(i);
            if (!readRow(bottom))
                break;
            mosaic.write(int(bottom));
        } else {
            mosaic.write(i);
        }
    }
    mosaic.finish(quint64(Width) * Height);
}

void MosFileStruct::SetMatrix() {
    matrixTable.apply(*this);
}

namespace {
QByteArray previewBytes(const PContainerNode& root) {
    return root.FindContainer("/TMP/MakerNote").GetDataNode("JPEG_preview_data").GetValue().toByteArray();
}
} // namespace

bool MosFileStruct::LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned, ProgressData* progress) {
    const QByteArray jpeg = previewBytes(root);
    if (jpeg.isEmpty())
        return false;
    return readJpegBytes(jpeg, plane, ownSize, 1, false, progress);
}

std::list<ISize> MosFileStruct::GetSizesOfImages(const PContainerNode& root) {
    // A preview whose header cannot be read fails the request with the JPEG reader's reason.
    const QByteArray jpeg = previewBytes(root);
    if (jpeg.isEmpty())
        return {};
    ISize size = jpegBytesStoredSize(jpeg);
    const bool landscape = Width >= Height, wide = size.width >= size.height;
    if (landscape != wide && Width != Height && size.width != size.height)
        size = size.transposed();
    return {size};
}

} // namespace Nirax::Document::FileFormat
