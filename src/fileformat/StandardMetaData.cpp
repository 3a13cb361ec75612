#include "fileformat/StandardMetaData.h"

#include "fileformat/FileFormatBase.h"

#include <QDateTime>

#include <algorithm>

namespace Nirax::Document::FileFormat {

Resolution Resolution::ofScreen() {
    const double perInch = screenResolution();
    return {perInch, perInch, Inch};
}

Resolution Resolution::of(const shared_ptr<MetaData>& metaData) {
    const auto stored = [&](const char* name) { return metaData ? metaData->GetValue("/STD", name) : QVariant(); };
    const QVariant x = stored("XResolution"), y = stored("YResolution"), unit = stored("ResolutionUnit");
    if (!x.isValid() || !y.isValid() || !unit.isValid())
        return ofScreen();
    return {x.toDouble(), y.toDouble(), Unit(unit.toInt())};
}

void addStandardNodes(PContainerNode root, const char* format, const ISize& size, const Resolution& resolution) {
    root.GetOrCreateContainer("TMP")
        .GetOrCreateContainer("FileHints")
        .AddNode(PDataNode("FileFormat", QString(format)));

    PContainerNode standard = root.GetOrCreateContainer("STD");
    standard.AddNode(PDataNode("XResolution", resolution.x));
    standard.AddNode(PDataNode("YResolution", resolution.y));
    standard.AddNode(PDataNode("ResolutionUnit", int(resolution.unit)));
    standard.AddNode(PDataNode("Width", unsigned(size.width)));
    standard.AddNode(PDataNode("Height", unsigned(size.height)));
}

void storeMetaData(shared_ptr<MetaData>& metaData, PContainerNode root, const char* format, const ISize& size,
                   const Resolution& resolution) {
    addStandardNodes(root, format, size, resolution);
    NodeContainerToMetaData(metaData, root);
}

namespace {

/// The version that the directory's tags need, and never older than the one it states: tags of a later version
/// in a file of an earlier one are wrong, and a reader may pass them over.
QByteArray exifVersionOf(const PContainerNode& exif) {
    constexpr const char* oldest = "0220";
    // Sensitivities, the owner and serial number of the camera, the lens, and gamma.
    constexpr const char* ofVersion23[] = {"SensitivityType",
                                           "StandardOutputSensitivity",
                                           "RecommendedExposureIndex",
                                           "ISOSpeed",
                                           "ISOSpeedLatitudeyyy",
                                           "ISOSpeedLatitudezzz",
                                           "CameraOwnerName",
                                           "BodySerialNumber",
                                           "LensSpecification",
                                           "LensMake",
                                           "LensModel",
                                           "LensSerialNumber",
                                           "Gamma"};
    const QByteArray stated = exif.GetDataNode("ExifVersion").GetValue().toByteArray().left(4);
    const bool wellFormed =
        stated.size() == 4 && std::ranges::all_of(stated, [](char c) { return c >= '0' && c <= '9'; });
    QByteArray version = wellFormed ? std::max(stated, QByteArray(oldest)) : QByteArray(oldest);
    if (std::ranges::any_of(ofVersion23, [&](const char* name) { return !exif.GetDataNode(name).IsEmpty(); }))
        version = std::max(version, QByteArray("0230"));
    return version;
}

} // namespace

PContainerNode exifDirectory(const shared_ptr<MetaData>& metaData, const ISize& size, bool isSrgb) {
    constexpr int sRGB = 1, uncalibrated = 0xFFFF;
    PContainerNode exif("EXIF");
    if (metaData) {
        MetaDataSectionToNodeContainer(exif, metaData->GetSection("/EXIF"));
        if (const QDateTime taken = metaData->GetValue("/STD", "CreationDate").toDateTime(); taken.isValid())
            exif.AddNode(PDataNode("DateTimeOriginal", taken));
    }
    exif.RemoveDataNode("InterColorProfile"); // It would prevail over the profile that is embedded now.
    exif.AddNode(PDataNode("ExifVersion", exifVersionOf(exif)));
    exif.AddNode(PDataNode("PixelXDimension", size.width));
    exif.AddNode(PDataNode("PixelYDimension", size.height));
    exif.AddNode(PDataNode("ColorSpace", isSrgb ? sRGB : uncalibrated));
    return exif;
}

PContainerNode gpsDirectory(const shared_ptr<MetaData>& metaData) {
    PContainerNode gps("GPS");
    if (metaData)
        MetaDataSectionToNodeContainer(gps, metaData->GetSection("/GPS"));
    return gps;
}

QByteArray xmpPacket(const shared_ptr<MetaData>& metaData) {
    return metaData ? metaData->GetValue("/XMP", "XMP").toByteArray() : QByteArray();
}

} // namespace Nirax::Document::FileFormat
