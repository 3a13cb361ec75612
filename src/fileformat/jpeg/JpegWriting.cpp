// Compression, and the segments that are written.
#include "datastorage/color/QImageBridge.h"
#include "fileformat/FlatFormat.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/tags/TagsFileStruct.h"

namespace Nirax::Document::FileFormat {
namespace {

constexpr std::pair<ColorSpace, J_COLOR_SPACE> inputSpaces[] = {
    {ColorSpace::Gray, JCS_GRAYSCALE},
    {ColorSpace::RGB, JCS_RGB},
    {ColorSpace::CMYK, JCS_CMYK},
};

QByteArray exifPayload(const PContainerNode& ifd0, const PContainerNode& ifd1) {
    MemoryReadWrite payload(bigEndian);
    payload.Write(JpegIdentifier::exif);
    JpegFileStruct::SaveTiffTags(ifd0, ifd1, payload);
    return payload.Bytes();
}

} // namespace

void JpegFileStruct::SetDefaults() {
    callLibrary([this] { jpeg_set_defaults(m_compressor.get()); });
}

void JpegFileStruct::SetQuality(int quality) {
    callLibrary([&] { jpeg_set_quality(m_compressor.get(), quality, TRUE); });
    m_compressor->comp_info[0].h_samp_factor = 1;
    m_compressor->comp_info[0].v_samp_factor = 1;
}

void JpegFileStruct::StartCompress(bool writeAllTables) {
    callLibrary([&] { jpeg_start_compress(m_compressor.get(), writeAllTables); });
}

void JpegFileStruct::WriteScanlines(uchar** rows, unsigned count) {
    callLibrary([&] { jpeg_write_scanlines(m_compressor.get(), rows, count); });
}

void JpegFileStruct::FinishCompress() {
    callLibrary([this] { jpeg_finish_compress(m_compressor.get()); });
}

bool JpegFileStruct::Compresses(ColorSpace space) {
    return std::ranges::any_of(inputSpaces, [&](const auto& pair) { return pair.first == space; });
}

void JpegFileStruct::Prepare(const ISize& size, ColorSpace space, int quality, const Resolution& resolution) {
    const auto input = std::ranges::find_if(inputSpaces, [&](const auto& pair) { return pair.first == space; });
    require(input != std::end(inputSpaces), ErrorText::UnsupportedColorSpace);

    jpeg_compress_struct& record = *m_compressor;
    record.image_width = JDIMENSION(size.width);
    record.image_height = JDIMENSION(size.height);
    record.input_components = standardChannels(space, false).count();
    record.in_color_space = input->second;
    SetDefaults();
    SetQuality(quality);
    record.optimize_coding = TRUE;
    record.write_Adobe_marker = TRUE;

    constexpr UINT8 perInch = 1, perCentimetre = 2;
    record.density_unit = resolution.unit == Resolution::Inch ? perInch : perCentimetre;
    record.X_density = truncateTo<UINT16>(resolution.x);
    record.Y_density = truncateTo<UINT16>(resolution.y);
}

void JpegFileStruct::WriteImage(const PixelPlane& plane, ProgressData* progress) {
    const ColorSpace space = plane.channelSet().colorSpace();
    RowReader rows(plane, PixelFormat(standardChannels(space, false), ChannelType::UInt8));
    require(rows.rowBytes() == std::size_t(m_compressor->input_components) * m_compressor->image_width,
            ErrorText::UnsupportedColorSpace);
    const bool inverted = space == ColorSpace::CMYK && m_compressor->write_Adobe_marker;

    CountedSteps steps(progress, plane.height());
    std::vector<uchar> inks(inverted ? rows.rowBytes() : 0);
    for (int y = 0; y < plane.height(); ++y) {
        auto* row = const_cast<uchar*>(rows.row(y)); // The library only reads it.
        if (inverted)
            invertInks(std::exchange(row, inks.data()), inks.data(), inks.size());
        WriteScanlines(&row, 1);
        steps.NextStep();
    }
    FinishCompress();
}

void JpegFileStruct::WriteMarker(int marker, const uchar* data, unsigned length) {
    callLibrary([&] { jpeg_write_marker(m_compressor.get(), marker, data, length); });
}

void JpegFileStruct::writeSegment(int marker, const QByteArray& payload) {
    WriteMarker(marker, reinterpret_cast<const uchar*>(payload.constData()), unsigned(payload.size()));
}

void JpegFileStruct::WriteProfile(QByteArrayView profile) {
    constexpr qsizetype chunkSize = 65519;
    const qsizetype count = divideRoundingUp(profile.size(), chunkSize);
    require(std::in_range<uchar>(count), ErrorText::WriteError);
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView rest = profile.sliced(i * chunkSize);
        QByteArray payload = JpegIdentifier::icc.toByteArray();
        payload.append(char(i + 1)).append(char(count)).append(rest.first(std::min(rest.size(), chunkSize)));
        writeSegment(JpegMarker::Icc, payload);
    }
}

void JpegFileStruct::WriteXMP(const QByteArray& packet) {
    constexpr qsizetype largestPayload = 65533;
    if (packet.isEmpty())
        return;
    const QByteArray payload = JpegIdentifier::xmp.toByteArray() + packet;
    if (payload.size() <= largestPayload)
        writeSegment(JpegMarker::ExifOrXmp, payload);
    else
        qWarning("The XMP packet, %lld bytes, does not fit a JPEG segment and is left out", qint64(packet.size()));
}

void JpegFileStruct::WriteIPTC(const shared_ptr<MetaData>& metaData) {
    const QByteArray records = TagsFileStruct::WriteIPTC(metaData);
    if (records.isEmpty())
        return;
    MemoryReadWrite payload(bigEndian);
    payload.Write(JpegIdentifier::resources);
    payload.Write(JpegIdentifier::iptcResource);
    payload.WriteWord(0); // An empty name, padded.
    payload.WriteLong(quint32(records.size()));
    payload.Write(records);
    if (records.size() % 2 != 0)
        payload.PutChar(0);
    writeSegment(JpegMarker::Resources, payload.Bytes());
}

void JpegFileStruct::WriteExif(const PContainerNode& ifd0, const PContainerNode& ifd1) {
    constexpr qsizetype largestPayload = 65530;
    QByteArray payload = exifPayload(ifd0, ifd1);
    if (payload.size() > largestPayload)
        payload = exifPayload(ifd0, {});
    if (payload.size() <= largestPayload)
        writeSegment(JpegMarker::ExifOrXmp, payload);
    else
        qWarning("The Exif data, %lld bytes, do not fit a JPEG segment and are left out", qint64(payload.size()));
}

void JpegFileStruct::SaveTiffTags(const PContainerNode& ifd0, const PContainerNode& ifd1, BaseReadWrite& out) {
    constexpr quint16 magicNumber = 42;
    MemoryReadWrite tiff(out.ByteOrder());
    tiff.WriteWord(out.ByteOrder());
    tiff.WriteWord(magicNumber);
    auto link = unsigned(tiff.Position());
    tiff.WriteLong(0);

    std::vector<unsigned> patches;
    for (const PContainerNode& directory : {ifd0, ifd1}) {
        if (tiff.Size() % 2 != 0)
            tiff.PutChar(0);
        const auto start = quint32(tiff.Size());
        const unsigned pointer = link;
        if (TagsFileStruct::SaveTiffIfd(directory, tiff, patches, link) > 0) {
            tiff.Seek(pointer);
            tiff.WriteLong(start);
            tiff.Seek(tiff.Size());
        }
    }
    require(out.Seek(out.Size()), ErrorText::SeekError);
    out.Write(tiff.Bytes());
}

QByteArray JpegFileStruct::MakeThumbnail(const PixelPlane& plane) {
    constexpr int quality = 90;
    QImage image;
    PixelPlane small;
    require(ThumbnailToQImage(image, plane, previewSize)
                && QImage2DataStorage(small, image.convertToFormat(QImage::Format_ARGB32), false, true),
            ErrorText::WriteError);
    FileFormatBase::UniteWithWhite(small);

    MemoryDevice file;
    JpegFileStruct writer(&file.buffer);
    writer.Prepare(small.size(), small.channelSet().colorSpace(), quality);
    writer.StartCompress(true);
    writer.WriteImage(small, nullptr);
    return file.buffer.data();
}

} // namespace Nirax::Document::FileFormat
