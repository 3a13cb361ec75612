// The tree of a Kodak raw file into the sensor model, its tag names, its packed rows and its preview.
#include "fileformat/raw/kdc/KdcFileStruct.h"

#include "fileformat/codec/PackedRawCodecs.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/SensorColor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QScopeGuard>

namespace Nirax::Document::FileFormat {

namespace {

constexpr unsigned tagCameraInfo = 0xFF00;

constexpr TagName kodakNames[] = {
    {0xF900, "SensorWidth"},          {0xF901, "SensorHeight"},         {0xF902, "BayerPattern"},
    {0xF903, "SensorFullWidth"},      {0xF904, "SensorFullHeight"},     {0xF907, "KodakImageWidth"},
    {0xF908, "KodakImageHeight"},     {0xFA00, "SerialNumber"},         {0xFA0D, "WhiteBalance"},
    {0xFA12, "WB_RGBLevels"},         {0xFA13, "SensorWidth"},          {0xFA14, "SensorHeight"},
    {0xFA15, "BayerPattern"},         {0xFA16, "SensorFullWidth"},      {0xFA17, "SensorFullHeight"},
    {0xFA25, "WB_RGBLevelsAuto"},     {0xFA27, "WB_RGBLevelsTungsten"}, {0xFA28, "WB_RGBLevelsFluorescent"},
    {0xFA29, "WB_RGBLevelsDaylight"}, {0xFA2A, "WB_RGBLevelsShade"},    {0xFD04, "ImageOffset"},
    {0xFD08, "CFARepeatPatternDIM"},  {0xFD09, "CFAPattern"},
};

constexpr TagName cameraInfoNames[] = {
    {0xF900, "SensorWidth"},      {0xF901, "SensorHeight"},     {0xF902, "BayerPattern"},
    {0xF903, "SensorFullWidth"},  {0xF904, "SensorFullHeight"}, {0xF907, "KodakImageWidth"},
    {0xF908, "KodakImageHeight"}, {0xFA00, "KodakInfoType"},    {0xFA04, "SerialNumber"},
    {0xFF05, "WhiteBalance"},
};

// In ascending key order.
constexpr ColorMatrixEntry matrixEntries[] = {
    {0x5CA237A7, 3, matrix3x3({1.5463, -0.7578, 0.0196, -0.5835, 1.3172, 0.2976, -0.0626, 0.1273, 0.8044}),
     matrix3x3({1.2805, -0.4662, -0.1376, -0.7480, 1.5267, 0.2360, -0.1626, 0.2194, 0.7904})},
    {0xA9FD761F, 3, matrix3x3({1.2413, -0.5270, -0.0613, -0.1204, 0.9387, 0.2150, 0.0270, 0.0824, 0.4992}),
     matrix3x3({1.1749, -0.4048, -0.1309, -0.1867, 1.0572, 0.1489, -0.0138, 0.1449, 0.4522})},
};
constexpr ColorMatrixTable matrixTable{matrixEntries, {0, 3, genericColorMatrix, genericColorMatrix, false}};

} // namespace

KdcFileStruct::KdcFileStruct(QIODevice* device) : TagsFileStruct(device, littleEndian) {
    adoptByteOrderMark(*this, device, QCoreApplication::translate("FileFormat", "Can not create KdcFileStruct!"));
}

void KdcFileStruct::SetDescription(PDataNode node) {
    if (!nameFromTable(node, kodakNames))
        TagsFileStruct::SetDescription(node);
}

void KdcFileStruct::SetMakerNoteDescription(PDataNode node) {
    const unsigned id = node.GetAttribute(TagAttribute::id).toUInt();
    node.SetName(id == tagCameraInfo ? QByteArray("CameraInfo") : unknownTagName(id));
}

void KdcFileStruct::SetCameraInfoDescription(PDataNode node) {
    if (!nameFromTable(node, cameraInfoNames))
        node.SetName(unknownTagName(node.GetAttribute(TagAttribute::id).toUInt()));
}

void KdcFileStruct::ReadMakerNote(PContainerNode root, unsigned offset, unsigned, Visited*) {
    const qint64 position = Position();
    const ByteOrderScope order(*this, ByteOrder());
    const auto goBack = qScopeGuard([&] { Seek(position); });
    try {
        if (!Seek(offset))
            return;
        unsigned count = ReadWord();
        if (count == littleEndian || count == bigEndian) {
            SetByteOrder(quint16(count));
            count = ReadWord();
        }
        if (count == 0)
            return;
        PContainerNode note = root.GetOrCreateContainer("TMP").GetOrCreateContainer("MakerNote");
        for (unsigned i = 0; i < count; ++i) {
            PDataNode node;
            GetTiffTag(node, 0);
            SetMakerNoteDescription(node);
            if (node.GetAttribute(TagAttribute::id).toUInt() == tagCameraInfo)
                ReadCameraInfo(note, node.GetValue().toUInt());
            else
                note.AddNode(node);
        }
    } catch (const FileFormatError&) {
        // A broken maker note keeps what was read before the fault, and never fails the file.
    }
}

void KdcFileStruct::ReadCameraInfo(PContainerNode container, unsigned offset) {
    const qint64 position = Position();
    try {
        if (Seek(offset)) {
            if (const unsigned count = ReadWord(); count != 0) {
                PContainerNode info = container.GetOrCreateContainer("CameraInfo");
                for (unsigned i = 0; i < count; ++i) {
                    PDataNode node;
                    GetTiffTag(node, 0);
                    SetCameraInfoDescription(node);
                    info.AddNode(node);
                }
            }
        }
    } catch (const FileFormatError&) {
        // Ends this block only; the maker note goes on.
    }
    Seek(position);
}

bool KdcFileStruct::GetImageInfo(ImageInfoStruct& info) {
    readMetaDataForFacts(*this);
    return sensorImageInfo(*this, VisibleSize(), info);
}

bool KdcFileStruct::ReadMetaData(PContainerNode root) {
    if (!TagsFileStruct::ReadMetaData(root))
        return false;
    Orientation = 1;
    BitsPerSample = 12;
    WhiteLevel = 4095;
    ColorPlanes = 3;
    MosaicType = int(MosaicKind::Bayer);
    CFARepeatPatternDIM = {2, 2};
    Strips = {};

    // Without its first directory, its strips or its pattern a file has no raw image to develop.
    const PContainerNode ifd0 = root.FindContainer("/TMP/IFD0");
    if (ifd0.IsEmpty())
        return false;
    readIdentity(ifd0, *this, Resolution);

    if (const PContainerNode kodak = ifd0.GetSubContainer("KodakKDCPrivateIFD"); !kodak.IsEmpty()) {
        if (const PDataNode width = kodak.GetDataNode("SensorWidth"); present(width))
            SensorWidth = width.GetValue().toUInt();
        if (const PDataNode height = kodak.GetDataNode("SensorHeight"); present(height))
            SensorHeight = height.GetValue().toUInt();
        if (const PDataNode levels = kodak.GetDataNode("WB_RGBLevels"); levels.ValueCount() >= 3) {
            const unsigned red = levels.GetValue(0).toUInt(), green = levels.GetValue(1).toUInt(),
                           blue = levels.GetValue(2).toUInt();
            if (red && green && blue) {
                WhiteBalance[0] = float(red) / float(green);
                WhiteBalance[2] = float(blue) / float(green);
            }
        }
    }

    PContainerNode raw;
    for (int i = 0, count = ifd0.SubContainerCount(); i < count; ++i) {
        const PContainerNode child = ifd0.GetSubContainer(i);
        const PDataNode kind = child.GetDataNode("NewSubfileType");
        // Neither a reduced picture nor a mask.
        if (child.Name().startsWith("SubIFD") && present(kind) && (kind.GetValue().toInt() & 5) == 0) {
            raw = child;
            break;
        }
    }
    if (raw.IsEmpty())
        return false;
    if (const PDataNode width = raw.GetDataNode("ImageWidth"); present(width))
        SensorWidth = width.GetValue().toUInt();
    if (const PDataNode height = raw.GetDataNode("ImageLength"); present(height))
        SensorHeight = height.GetValue().toUInt();
    if (const PDataNode bits = raw.GetDataNode("BitsPerSample"); present(bits))
        BitsPerSample = bits.GetValue().toUInt();
    if (const PDataNode offsets = raw.GetDataNode("StripOffsets"); present(offsets)) {
        for (int k = 0; k < offsets.ValueCount(); ++k)
            Strips.offsets.push_back(offsets.GetValue(k).toUInt());
        if (const PDataNode rows = raw.GetDataNode("RowsPerStrip"); present(rows))
            Strips.rowsPerStrip = rows.GetValue().toUInt();
    }
    if (const PDataNode image = raw.GetDataNode("ImageOffset"); image.ValueCount() > 16)
        Strips.offsets.push_back(quint32(image.GetValue(16).toUInt() + 64u));
    if (const PDataNode pattern = raw.GetDataNode("CFAPattern"); present(pattern))
        SetPatternCodes(pattern.GetValue().toByteArray());
    if (Strips.offsets.empty() || CFAPattern.isEmpty())
        return false;

    readCapture(root, *this);
    setTableCalibration(*this);
    BlackLevel.assign(ColorPlanes, 0);
    if (Strips.rowsPerStrip == 0)
        Strips.rowsPerStrip = SensorHeight;
    // A picture of no rows or columns keeps its facts.
    checkSensor(*this, true);
    Height = SensorHeight - MarginTop - MarginBottom;
    Width = SensorWidth - MarginLeft - MarginRight;
    Strips.rewind();
    return true;
}

void KdcFileStruct::SetCodec() {
    TagsFileStruct::SetCodec(std::make_shared<Codecs::Raw12Bit>(this));
}

void KdcFileStruct::ReadImage(PixelPlane& plane, ProgressData* progress) {
    readPlainRows(*this, Strips, *this, plane, ISize(int(Width), int(Height)), SensorColor(CFAPattern), progress);
}

void KdcFileStruct::SetMatrix() {
    matrixTable.apply(*this);
}

namespace {
QByteArray previewBytes(const PContainerNode& root) {
    return root.FindContainer("/TMP/IFD0").GetDataNode(thumbnailNodeName).GetValue().toByteArray();
}
} // namespace

bool KdcFileStruct::LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned size,
                                  ProgressData* progress) {
    const QByteArray jpeg = previewBytes(root);
    if (jpeg.isEmpty())
        return false;
    try {
        QBuffer device;
        device.setData(jpeg);
        device.open(QIODevice::ReadOnly);
        JpegFileStruct file(&device, true);
        file.ReadHeader(true, true);
        // The preview's own thumbnail serves when it is large enough.
        if (PContainerNode own; file.ReadMetaData(own) && file.LoadThumbnail(own, plane, size, progress))
            return true;
        return readJpegBytes(jpeg, plane, size, Orientation, true, progress);
    } catch (const std::exception&) {
        // Whatever stops the preview, the file has no thumbnail.
        return false;
    }
}

std::list<ISize> KdcFileStruct::GetSizesOfImages(const PContainerNode& root) {
    const QByteArray jpeg = previewBytes(root);
    if (jpeg.isEmpty())
        return {};
    try {
        QBuffer device;
        device.setData(jpeg);
        device.open(QIODevice::ReadOnly);
        JpegFileStruct file(&device, true);
        file.ReadHeader(false, true);
        // The sizes come with the preview's own metadata: a preview without any lists none.
        if (PContainerNode own; file.ReadMetaData(own))
            return file.GetSizesOfImages(own);
    } catch (const FileFormatError&) {
    }
    return {};
}

} // namespace Nirax::Document::FileFormat
