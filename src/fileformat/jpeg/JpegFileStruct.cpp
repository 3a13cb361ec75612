// The life of the library's records, and decoding.
#include "fileformat/jpeg/JpegFileStruct.h"

#include "fileformat/Orientation.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/SizeGuard.h"

#include <jerror.h>

#include <span>

namespace Nirax::Document::FileFormat {
namespace {

QIODevice* existing(QIODevice* device) {
    require(device, QT_TRANSLATE_NOOP("FileFormat", "Can not create JpegFileStruct!"));
    return device;
}

/// A block of 64 pixels takes a bit at the very least. A stream may be cut short, so it gets credit for some bytes
/// that it lacks: enough for 64 megapixels.
void requirePlausible(const ISize& size, qint64 streamBytes) {
    constexpr qint64 pixelsPerByte = 1024, credit = 1 << 16;
    requireBackedByFile({size.width, size.height}, streamBytes + credit, pixelsPerByte);
}

/// Between several scans the library keeps all coefficients, and allocates them at once. Again a block takes a bit.
void requirePlausibleCoefficients(const jpeg_decompress_struct& stream, qint64 streamBytes) {
    constexpr qint64 blocksPerByte = 8, credit = 1 << 19;
    qint64 blocks = 0;
    for (const jpeg_component_info& component : std::span(stream.comp_info, std::size_t(stream.num_components)))
        blocks += qint64(component.width_in_blocks) * component.height_in_blocks;
    requireBackedByFile({blocks}, streamBytes + credit, blocksPerByte);
}

} // namespace

JpegFileStruct::JpegFileStruct(QIODevice* device, bool)
    : JpegFileStruct(device, std::make_unique<FileJpegSourceMgr>(existing(device))) {}

JpegFileStruct::JpegFileStruct(BaseReadWrite* reader, unsigned offset)
    : JpegFileStruct(nullptr, std::make_unique<ExternalJpegSourceMgr>(reader, offset)) {}

JpegFileStruct::JpegFileStruct(QIODevice* device, std::unique_ptr<MyJpegSourceMgr> source)
    : BaseReadWrite(device, bigEndian), m_source(std::move(source)),
      m_decompressor(std::make_unique<jpeg_decompress_struct>()) {
    attach(*m_decompressor);
    callLibrary([this] { jpeg_create_decompress(m_decompressor.get()); });
    m_decompressor->src = m_source.get();
}

JpegFileStruct::JpegFileStruct(QIODevice* device)
    : BaseReadWrite(nullptr, bigEndian), m_destination(std::make_unique<my_jpeg_destination_mgr>(existing(device))),
      m_compressor(std::make_unique<jpeg_compress_struct>()) {
    attach(*m_compressor);
    callLibrary([this] { jpeg_create_compress(m_compressor.get()); });
    m_compressor->dest = m_destination.get();
}

JpegFileStruct::~JpegFileStruct() {
    if (m_decompressor)
        jpeg_destroy_decompress(m_decompressor.get());
    if (m_compressor)
        jpeg_destroy_compress(m_compressor.get());
}

void JpegFileStruct::MyErrorExit(j_common_ptr record) {
    auto* self = static_cast<JpegFileStruct*>(record->client_data);
    record->err->format_message(record, self->m_message);
    std::longjmp(self->m_returnPoint, 1);
}

void JpegFileStruct::MyEmitMessage(j_common_ptr record, int level) {
    // Damage to the picture, where the library goes on with what it has; other warnings concern markers.
    constexpr int damage[] = {JWRN_ARITH_BAD_CODE, JWRN_BOGUS_PROGRESSION, JWRN_EXTRANEOUS_DATA, JWRN_HIT_MARKER,
                              JWRN_HUFF_BAD_CODE,  JWRN_JPEG_EOF,          JWRN_MUST_RESYNC};
    auto* self = static_cast<JpegFileStruct*>(record->client_data);
    constexpr int warning = -1;
    if (level == warning && std::ranges::find(damage, record->err->msg_code) != std::end(damage))
        self->m_metDamage = true;
    self->m_libraryEmitMessage(record, level);
}

uchar JpegFileStruct::GetChar() {
    uchar byte = 0;
    require(m_source->getChar(byte), ErrorText::ReadError);
    return byte;
}

int JpegFileStruct::ReadHeader(bool requireImage, bool installMarkerReaders) {
    if (installMarkerReaders) {
        using Source = MyJpegSourceMgr;
        SetMarkerProcessor(JpegMarker::ExifOrXmp, Source::markerParser<&JpegSegments::ExifMarkerParserMethod>);
        SetMarkerProcessor(JpegMarker::Icc, Source::markerParser<&JpegSegments::ICCMarkerParserMethod>);
        SetMarkerProcessor(JpegMarker::Comment, Source::markerParser<&JpegSegments::ComMarkerParserMethod>);
        SetMarkerProcessor(JpegMarker::Resources, Source::markerParser<&JpegSegments::App13MarkerParserMethod>);
    }
    m_metDamage = false;
    return callLibrary([&] {
        jpeg_abort_decompress(m_decompressor.get());
        return jpeg_read_header(m_decompressor.get(), requireImage);
    });
}

void JpegFileStruct::SetMarkerProcessor(int marker, jpeg_marker_parser_method routine) {
    callLibrary([&] { jpeg_set_marker_processor(m_decompressor.get(), marker, routine); });
}

void JpegFileStruct::SaveMarkers(int marker, unsigned lengthLimit) {
    callLibrary([&] { jpeg_save_markers(m_decompressor.get(), marker, lengthLimit); });
}

int JpegFileStruct::ConsumeInput() {
    return callLibrary([this] { return jpeg_consume_input(m_decompressor.get()); });
}

bool JpegFileStruct::StartDecompress(const ProgressData* progress) {
    requirePlausible(StoredSize(), Size());
    const bool severalScans = callLibrary([this] { return jpeg_has_multiple_scans(m_decompressor.get()); });
    if (severalScans)
        requirePlausibleCoefficients(*m_decompressor, Size());
    m_decompressor->buffered_image = severalScans;
    const bool started = callLibrary([this] { return jpeg_start_decompress(m_decompressor.get()); });
    if (severalScans)
        readAllScans(progress);
    return started;
}

/// The library would do this by itself, but without end or pause: a scan of a few bytes can visit the whole picture.
void JpegFileStruct::readAllScans(const ProgressData* progress) {
    constexpr int mostScans = 256; // Encoders write about ten.
    while (ConsumeInput() != JPEG_REACHED_EOI) {
        require(m_decompressor->input_scan_number <= mostScans, ErrorText::DamagedFile);
        require(!DataStorage::stopRequested(progress), ErrorText::Canceled);
    }
    callLibrary([this] { jpeg_start_output(m_decompressor.get(), m_decompressor->input_scan_number); });
}

void JpegFileStruct::ReadScanlines(uchar** rows, unsigned count) {
    callLibrary([&] { jpeg_read_scanlines(m_decompressor.get(), rows, count); });
}

void JpegFileStruct::DecodeAsYCbCr() {
    m_decompressor->jpeg_color_space = JCS_YCbCr;
    m_decompressor->out_color_space = JCS_RGB;
}

bool JpegFileStruct::FinishDecompress() {
    if (m_decompressor->buffered_image)
        callLibrary([this] { jpeg_finish_output(m_decompressor.get()); });
    return callLibrary([this] { return jpeg_finish_decompress(m_decompressor.get()); });
}

ColorSpace JpegFileStruct::OutputColorSpace() const {
    switch (m_decompressor->out_color_space) {
    case JCS_GRAYSCALE: return ColorSpace::Gray;
    case JCS_RGB: return ColorSpace::RGB;
    case JCS_CMYK: return ColorSpace::CMYK;
    default: return ColorSpace::None;
    }
}

void JpegFileStruct::ReadScaledImage(PixelPlane& plane, unsigned denominator, bool withAlpha, unsigned orientation,
                                     ProgressData* progress) {
    const ColorSpace space = OutputColorSpace();
    require(space != ColorSpace::None, ErrorText::UnsupportedColorSpace);
    m_decompressor->scale_num = 1;
    m_decompressor->scale_denom = denominator;
    StartDecompress(progress);

    const ISize size(int(m_decompressor->output_width), int(m_decompressor->output_height));
    const bool inverted = space == ColorSpace::CMYK && m_decompressor->saw_Adobe_marker;
    CountedSteps steps(progress, size.height);

    plane = PixelPlane(standardChannels(space, withAlpha), ChannelType::UInt8, size);
    RowWriter rows(plane, plane.pixelFormat(ChannelFilter::Color));
    for (int y = 0; y < size.height; ++y) {
        uchar* row = rows.row(y);
        ReadScanlines(&row, 1);
        if (inverted)
            invertInks(row, row, rows.rowBytes());
        steps.NextStep();
    }
    rows.flush();
    makeOpaque(plane);
    FinishDecompress();
    Rotate(plane, quint16(orientation));
}

} // namespace Nirax::Document::FileFormat
