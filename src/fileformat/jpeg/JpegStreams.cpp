#include "fileformat/jpeg/JpegStreams.h"

#include <jerror.h>

namespace Nirax::Document::FileFormat {
namespace {

/// Does a callback's work, which says whether it went well. No exception may pass through the library, and no object
/// may be alive when its error exit jumps, so a failure is raised only after the work has unwound.
template <class Record, class Work>
void shielded(Record* record, int errorCode, Work work) {
    try {
        if (work())
            return;
    } catch (...) {
    }
    ERREXIT(record, errorCode);
}

template <class Work>
boolean withSource(j_decompress_ptr record, Work work) {
    shielded(record, JERR_FILE_READ, [&] { return work(*static_cast<MyJpegSourceMgr*>(record->src)); });
    return TRUE;
}

} // namespace

MyJpegSourceMgr::MyJpegSourceMgr() : jpeg_source_mgr{} {
    init_source = [](j_decompress_ptr record) {
        withSource(record, [](MyJpegSourceMgr& source) {
            source.bytes_in_buffer = 0;
            source.ranOut = false;
            source.segments = {}; // The marker readers meet them all again.
            source.seek(0);       // A device that cannot go back is read from where it stands.
            return true;
        });
    };
    fill_input_buffer = [](j_decompress_ptr record) {
        return withSource(record, [](MyJpegSourceMgr& source) {
            source.refill();
            return true;
        });
    };
    skip_input_data = [](j_decompress_ptr record, long count) {
        withSource(record, [count](MyJpegSourceMgr& source) {
            source.skip(std::size_t(std::max(count, 0L)));
            return true;
        });
    };
    resync_to_restart = jpeg_resync_to_restart;
    term_source = [](j_decompress_ptr record) {
        withSource(record, [](MyJpegSourceMgr& source) {
            source.seek(source.Position() - qint64(source.bytes_in_buffer));
            return true;
        });
    };
}

void MyJpegSourceMgr::refill() {
    static constexpr JOCTET endOfImage[] = {0xFF, JPEG_EOI};
    const qint64 count = read(reinterpret_cast<char*>(m_block.data()), jpegBlockSize);
    ranOut = ranOut || count <= 0;
    next_input_byte = count > 0 ? m_block.data() : endOfImage;
    bytes_in_buffer = count > 0 ? std::size_t(count) : sizeof endOfImage;
}

void MyJpegSourceMgr::skip(std::size_t count) {
    while (count > bytes_in_buffer) {
        count -= bytes_in_buffer;
        refill();
    }
    next_input_byte += count;
    bytes_in_buffer -= count;
}

uchar MyJpegSourceMgr::jpeg_getc() {
    if (bytes_in_buffer == 0)
        refill();
    --bytes_in_buffer;
    return *next_input_byte++;
}

boolean MyJpegSourceMgr::parseMarker(j_decompress_ptr record, void (JpegSegments::*take)(QByteArrayView)) {
    return withSource(record, [take](MyJpegSourceMgr& source) {
        // The length counts its own two bytes.
        const int high = source.jpeg_getc();
        const int length = high << 8 | source.jpeg_getc();
        QByteArray payload(std::max(length - 2, 0), Qt::Uninitialized);
        std::ranges::generate(payload, [&] { return char(source.jpeg_getc()); });
        (source.segments.*take)(payload);
        return true;
    });
}

my_jpeg_destination_mgr::my_jpeg_destination_mgr(QIODevice* device) : jpeg_destination_mgr{}, m_device(device) {
    init_destination = [](j_compress_ptr record) { drain(record, 0); };
    empty_output_buffer = [](j_compress_ptr record) -> boolean {
        drain(record, jpegBlockSize);
        return TRUE;
    };
    term_destination = [](j_compress_ptr record) { drain(record, jpegBlockSize - record->dest->free_in_buffer); };
}

void my_jpeg_destination_mgr::drain(j_compress_ptr record, std::size_t count) {
    auto& self = *static_cast<my_jpeg_destination_mgr*>(record->dest);
    shielded(record, JERR_FILE_WRITE, [&] {
        return self.m_device->write(reinterpret_cast<const char*>(self.m_block.data()), qint64(count)) == qint64(count);
    });
    self.next_output_byte = self.m_block.data();
    self.free_in_buffer = jpegBlockSize;
}

} // namespace Nirax::Document::FileFormat
