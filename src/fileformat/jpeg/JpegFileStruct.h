// The one bridge to the JPEG library: it reads or writes one stream, in a file of its own or embedded in another, and
// throws the library's errors as FileFormatError. It borrows its device or reader and serves one thread.
#pragma once

#include "fileformat/FormatTypes.h"
#include "fileformat/StandardMetaData.h"
#include "fileformat/jpeg/JpegStreams.h"

#include <csetjmp>
#include <list>

namespace Nirax::Document::FileFormat {

class JpegFileStruct : public BaseReadWrite {
public:
    /// Reads the device from its start. The flag only tells this constructor from the writing one.
    JpegFileStruct(QIODevice* device, bool reading);

    /// Reads the stream that begins at `offset` in another reader, which it moves, and which nobody else may move
    /// meanwhile. Positions count from the offset. Of the base's reads, only those declared here work.
    JpegFileStruct(BaseReadWrite* reader, unsigned offset);

    /// Writes from the device's position on.
    explicit JpegFileStruct(QIODevice* device);

    JpegFileStruct(const JpegFileStruct&) = delete;
    ~JpegFileStruct() override;

    // Reading.

    qint64 Size() const override { return m_source->Size(); }
    qint64 Position() const override { return m_source->Position(); }
    bool Seek(qint64 position) override { return m_source->seek(position); }
    uchar GetChar();

    /// Starts again from the beginning. The result is JPEG_HEADER_OK or JPEG_HEADER_TABLES_ONLY.
    int ReadHeader(bool requireImage, bool installMarkerReaders);
    void SetMarkerProcessor(int marker, jpeg_marker_parser_method routine);
    void SaveMarkers(int marker, unsigned lengthLimit);
    int ConsumeInput();
    bool StartDecompress(const ProgressData* progress = nullptr);
    void ReadScanlines(uchar** rows, unsigned count);

    /// Leaves the device or reader right after the stream.
    bool FinishDecompress();

    /// After the header: the three components are YCbCr whatever the markers say, and decode to RGB.
    void DecodeAsYCbCr();

    /// Whether the stream ended before its image did, so that the rows decoded last are filled in by the library.
    bool RanOut() const { return m_source->ranOut; }

    /// Whether the library, since the last header was begun, met damaged data that it passed over or made up for,
    /// or a stream that ended early.
    bool MetDamage() const { return m_metDamage || RanOut(); }

    // As the header has them, before any reduction or turn.
    unsigned Width() const { return m_decompressor->image_width; }
    unsigned Height() const { return m_decompressor->image_height; }
    ISize StoredSize() const { return ISize(int(Width()), int(Height())); }

    /// None where it is not Gray, RGB or CMYK.
    ColorSpace OutputColorSpace() const;

    /// The bytes of one decoded row, once decompression has started.
    unsigned ScanlineSize() const { return m_decompressor->output_width * unsigned(m_decompressor->output_components); }

    /// Replaces the plane by the picture, reduced by 1, 2, 4 or 8 and turned as the Exif code says.
    void ReadScaledImage(PixelPlane& plane, unsigned denominator, bool withAlpha, unsigned orientation,
                         ProgressData* progress);
    void ReadImage(PixelPlane& plane, unsigned orientation, ProgressData* progress) {
        ReadScaledImage(plane, 1, true, orientation, progress);
    }

    // Metadata, after a header has been read with the marker readers.

    /// The size is that of the upright picture. False when it is empty.
    bool GetImageInfo(ImageInfoStruct& info);

    /// Takes the resolution from the JFIF header or else from the user's settings.
    void GetResolution();

    /// Also takes the orientation and the resolution from Exif. False when there is no metadata at all.
    bool ReadMetaData(PContainerNode root);
    const Resolution& StoredResolution() const { return m_resolution; }
    unsigned StoredOrientation() const { return m_orientation; }

    // Without such a profile, `profile` stays; with one that does not load, it becomes null.
    bool LoadExifICCProfile(PContainerNode root, SmartPtr<cProfile>& profile) const;
    bool LoadICCProfile(SmartPtr<cProfile>& profile) const;

    /// Decodes the Exif thumbnail, if it lies as the picture does and its longer side has at least `minSide` pixels.
    bool LoadThumbnail(PContainerNode root, PixelPlane& plane, unsigned minSide, ProgressData* progress) const;
    std::list<ISize> GetSizesOfImages(PContainerNode root) const;

    // Writing: Prepare(), StartCompress(), any markers, and WriteImage().

    /// Whether the colours of that space can be written: Gray, RGB or CMYK.
    static bool Compresses(ColorSpace space);
    /// Sets up what all our streams share: optimised tables, no subsampling, the Adobe marker. Gray, RGB or CMYK.
    void Prepare(const ISize& size, ColorSpace space, int quality, const Resolution& resolution = {});

    /// Writes all rows and finishes the stream.
    void WriteImage(const PixelPlane& plane, ProgressData* progress);

    // The steps of those two, for a caller that sets the parameters itself.
    jpeg_compress_struct& Compressor() { return *m_compressor; }
    void SetDefaults();
    void SetQuality(int quality);
    void StartCompress(bool writeAllTables);
    void WriteScanlines(uchar** rows, unsigned count);
    void FinishCompress();

    void WriteMarker(int marker, const uchar* data, unsigned length);
    void WriteProfile(QByteArrayView profile);
    void WriteIPTC(const shared_ptr<MetaData>& metaData);

    /// A packet too long for one segment is left out, with a warning in the log.
    void WriteXMP(const QByteArray& packet);

    /// What does not fit one segment is tried without `ifd1`, and then left out with a warning in the log.
    void WriteExif(const PContainerNode& ifd0, const PContainerNode& ifd1);

    /// Appends to `out` a TIFF structure of the two directories, whose offsets count from its own start.
    static void SaveTiffTags(const PContainerNode& ifd0, const PContainerNode& ifd1, BaseReadWrite& out);

    /// A whole JPEG file of the picture over white, in RGB and at most 256 pixels a side.
    static QByteArray MakeThumbnail(const PixelPlane& plane);

private:
    JpegFileStruct(QIODevice* device, std::unique_ptr<MyJpegSourceMgr> source);

    [[noreturn]] static void MyErrorExit(j_common_ptr record);

    /// Notes the library's warnings of damaged data, and leaves the message to the library.
    static void MyEmitMessage(j_common_ptr record, int level);

    template <class Record>
    void attach(Record& record) {
        record.err = jpeg_std_error(&m_errorManager);
        m_errorManager.error_exit = MyErrorExit;
        m_libraryEmitMessage = std::exchange(m_errorManager.emit_message, MyEmitMessage);
        record.client_data = this;
    }

    /// The only place that the error exit jumps to. The call holds nothing that needs destroying.
    template <class Call>
    auto callLibrary(Call call) {
        if (setjmp(m_returnPoint))
            throw FileFormatError(QString::fromLatin1(m_message));
        return call();
    }

    void readAllScans(const ProgressData* progress);
    void writeSegment(int marker, const QByteArray& payload);

    Resolution m_resolution;
    unsigned short m_orientation = 1;
    std::unique_ptr<MyJpegSourceMgr> m_source;
    std::unique_ptr<jpeg_decompress_struct> m_decompressor;
    std::unique_ptr<my_jpeg_destination_mgr> m_destination;
    std::unique_ptr<jpeg_compress_struct> m_compressor;
    jpeg_error_mgr m_errorManager{};
    void (*m_libraryEmitMessage)(j_common_ptr, int) = nullptr;
    bool m_metDamage = false;
    std::jmp_buf m_returnPoint{};
    char m_message[JMSG_LENGTH_MAX]{};
};

/// Streams with the Adobe marker store inks as their complements. The two rows may be the same.
inline void invertInks(const uchar* in, uchar* out, std::size_t count) {
    std::transform(in, in + count, out, [](uchar ink) { return uchar(~ink); });
}

} // namespace Nirax::Document::FileFormat
