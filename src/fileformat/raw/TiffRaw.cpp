#include "fileformat/raw/TiffRaw.h"

#include "fileformat/PlaneRows.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/RawFormat.h"
#include "fileformat/tags/TagsFileStruct.h"

#include <QBuffer>

namespace Nirax::Document::FileFormat {

void adoptByteOrderMark(BaseReadWrite& reader, QIODevice* device, const QString& refusal) {
    if (!device)
        throw FileFormatError(refusal);
    quint16 order = 0;
    try {
        require(reader.Seek(0), ErrorText::ReadError);
        order = reader.ReadWord();
    } catch (const FileFormatError&) {
        throw FileFormatError(refusal);
    }
    if (order != littleEndian && order != bigEndian)
        throw FileFormatError(refusal);
    reader.SetByteOrder(order);
    reader.Seek(0);
}

ByteOrderScope::ByteOrderScope(BaseReadWrite& reader, quint16 order) : m_reader(reader), m_order(reader.ByteOrder()) {
    m_reader.SetByteOrder(order);
}

ByteOrderScope::~ByteOrderScope() {
    m_reader.SetByteOrder(m_order);
}

bool nameFromTable(PDataNode& node, std::span<const TagName> table) {
    const unsigned id = node.GetAttribute(TagAttribute::id).toUInt();
    for (const TagName& row : table)
        if (row.id == id) {
            node.SetName(row.name);
            return true;
        }
    return false;
}

QByteArray unknownTagName(unsigned id) {
    return "Unknown (" + QByteArray::number(id) + ")";
}

void readIdentity(const PContainerNode& ifd, CameraSensor& sensor, RawResolution& resolution) {
    const auto node = [&](const char* name) { return ifd.GetDataNode(name); };
    if (present(node("Orientation")))
        sensor.Orientation = static_cast<unsigned short>(node("Orientation").GetValue().toUInt());
    if (present(node("Make")))
        sensor.Make = sensorText(node("Make").GetValue().toByteArray());
    if (present(node("Model"))) {
        sensor.Model = sensorText(node("Model").GetValue().toByteArray());
        sensor.ModelId = modelCrc(sensor.Model);
    }
    if (present(node("ResolutionUnit")))
        resolution.unit = node("ResolutionUnit").GetValue().toUInt();
    if (present(node("XResolution")))
        resolution.x = node("XResolution").GetValue().toDouble();
    if (present(node("YResolution")))
        resolution.y = node("YResolution").GetValue().toDouble();
}

void readCapture(const PContainerNode& root, CameraSensor& sensor) {
    const PContainerNode exif = root.GetSubContainer("EXIF");
    if (exif.IsEmpty())
        return;
    const auto number = [&](const char* name, float& field) {
        if (const PDataNode node = exif.GetDataNode(name); present(node))
            field = float(node.GetValue().toDouble());
    };
    number("ExposureTime", sensor.ExposureTime);
    number("FNumber", sensor.FNumber);
    number("FocalLength", sensor.FocalLength);
    if (const PDataNode iso = exif.GetDataNode("ISOSpeedRatings"); present(iso))
        sensor.ISO = iso.GetValue().toUInt();
    number("MaxApertureValue", sensor.ApertureValue);
    number("ApertureValue", sensor.ApertureValue);
}

bool firstDirectoryHolds(TagsFileStruct& reader, quint16 tag) {
    const unsigned entries = enterFirstDirectory(reader);
    for (unsigned i = 0; i < entries; ++i) {
        if (reader.ReadWord() == tag)
            return true;
        require(reader.Skip(10), ErrorText::BadFileFormat);
    }
    return false;
}

bool readJpegBytes(const QByteArray& jpeg, PixelPlane& plane, unsigned size, unsigned orientation, bool needSize,
                   ProgressData* progress) {
    QBuffer device;
    device.setData(jpeg);
    device.open(QIODevice::ReadOnly);
    JpegFileStruct file(&device, true);
    file.ReadHeader(true, false);
    const ISize stored = file.StoredSize();
    if (needSize && unsigned(std::max(stored.width, stored.height)) < size)
        return false;
    file.ReadScaledImage(plane, unsigned(reductionFactor(stored, size)), false, orientation, progress);
    return true;
}

ISize jpegBytesStoredSize(const QByteArray& jpeg) {
    QBuffer device;
    device.setData(jpeg);
    device.open(QIODevice::ReadOnly);
    JpegFileStruct file(&device, true);
    file.ReadHeader(false, false);
    return file.StoredSize();
}

std::list<ISize> jpegBytesSize(const QByteArray& jpeg) {
    try {
        return {jpegBytesStoredSize(jpeg)};
    } catch (const FileFormatError&) {
        return {};
    }
}

} // namespace Nirax::Document::FileFormat
