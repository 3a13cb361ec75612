#include "fileformat/StandardMetaData.h"

#include "cmm/Profile.h"
#include "fileformat/FileFormatBase.h"
#include "fileformat/tags/TagTypes.h"

#include <QDateTime>
#include <QSet>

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

namespace {

/// Tags of a main directory that the new file's own rules replace: how its pixels are laid out and how large they
/// are, their turn and resolution, the writer and the time of writing, and the places of the other blocks.
bool replacedByTheFile(const QByteArray& name) {
    static const QSet<QByteArray> replaced{"NewSubfileType",
                                           "SubfileType",
                                           "ImageWidth",
                                           "ImageLength",
                                           "BitsPerSample",
                                           "Compression",
                                           "PhotometricInterpretation",
                                           "FillOrder",
                                           "StripOffsets",
                                           "Orientation",
                                           "SamplesPerPixel",
                                           "RowsPerStrip",
                                           "StripByteCounts",
                                           "MinSampleValue",
                                           "MaxSampleValue",
                                           "XResolution",
                                           "YResolution",
                                           "PlanarConfiguration",
                                           "ResolutionUnit",
                                           "Software",
                                           "DateTime",
                                           "Predictor",
                                           "ColorMap",
                                           "TileWidth",
                                           "TileLength",
                                           "TileOffsets",
                                           "TileByteCounts",
                                           "SubIFDs",
                                           "ExtraSamples",
                                           "SampleFormat",
                                           "JPEGTables",
                                           "YCbCrCoefficients",
                                           "YCbCrSubSampling",
                                           "ReferenceBlackWhite",
                                           "IPTCNAA",
                                           "Exif IFD Pointer",
                                           "GPSIFD",
                                           "InterColorProfile",
                                           thumbnailNodeName};
    return replaced.contains(name);
}

} // namespace

bool isSrgb(const DataStorage::PixelPlane& plane) {
    return plane.profile() ? plane.profile()->Text(CMM::icTagSignature::Description).startsWith(u"sRGB")
                           : plane.channelSet().colorSpace() == ColorSpace::RGB;
}

/// The loaded file's main directory, without what the new file replaces.
void addLoadedTags(PContainerNode& directory, const shared_ptr<MetaData>& metaData) {
    PContainerNode loaded("IFD0");
    MetaDataSectionToNodeContainer(loaded, metaData->GetSection("/TMP/IFD0"));
    for (const PDataNode& node : loaded->dataNodes)
        if (!replacedByTheFile(node.Name()) && directory.GetDataNode(node.Name()).IsEmpty())
            directory.AddNode(node);
}

} // namespace Nirax::Document::FileFormat
