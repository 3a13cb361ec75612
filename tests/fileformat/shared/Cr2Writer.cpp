#include "fileformat/shared/Cr2Writer.h"

#include "fileformat/shared/CameraTags.h"
#include "fileformat/shared/RawWriter.h"

#include <numeric>

namespace Nirax::Test {

namespace {

using namespace CameraTag;

/// The slices of a picture stored in vertical strips.
enum : quint16 {
    Segmentation = 50752,
};

/// The size that the first frame header of a baseline JPEG states.
std::pair<quint32, quint32> jpegSize(const QByteArray& jpeg) {
    for (qsizetype at = 2; at + 9 <= jpeg.size();) {
        const auto byte = [&](qsizetype k) { return quint32(uchar(jpeg[at + k])); };
        if (byte(0) != 0xFF)
            break;
        if (byte(1) == 0xC0 || byte(1) == 0xC1)
            return {byte(7) << 8 | byte(8), byte(5) << 8 | byte(6)};
        at += 2 + qsizetype(byte(2) << 8 | byte(3));
    }
    return {0, 0};
}

QByteArray padded(QByteArray bytes) {
    if (bytes.size() % 2)
        bytes.append('\0');
    return bytes;
}

RawFields makerNote(const Cr2Spec& spec) {
    RawFields note(false);
    std::vector<quint32> settings(47, 0);
    settings[22] = spec.lens;
    settings[46] = spec.srawQuality;
    note.shorts(0x0001, settings);
    if (spec.shotWhiteBalance >= 0) {
        std::vector<quint32> shot(28, 0);
        shot[7] = quint32(spec.shotWhiteBalance);
        note.shorts(0x0004, shot);
    }
    if (!spec.firmware.isEmpty())
        note.text(0x0007, spec.firmware);
    if (!spec.cameraInfo.isEmpty())
        note.bytes(0x000D, spec.cameraInfo, Undefined);
    note.longs(0x0010, {spec.modelId});
    if (!spec.cameraWhiteBalance.empty())
        note.bytes(0x0029, numbers(spec.cameraWhiteBalance, 4, false), Undefined);
    std::vector<quint32> sensor(17, 0);
    sensor[1] = spec.sensorWidth;
    sensor[2] = spec.sensorHeight;
    sensor[5] = spec.left;
    sensor[6] = spec.top;
    sensor[7] = spec.sensorWidth - spec.right - 1;
    sensor[8] = spec.sensorHeight - spec.bottom - 1;
    for (int i = 0; i < 4; ++i)
        sensor[std::size_t(9 + i)] = spec.blackMask[std::size_t(i)];
    spec.wideNumbers ? note.longs(0x00E0, sensor) : note.shorts(0x00E0, sensor);
    if (!spec.colorBalance.empty()) {
        if (spec.colorBalanceAsBytes)
            note.bytes(0x4001, numbers(spec.colorBalance, 2, false), Undefined);
        else
            note.shorts(0x4001, spec.colorBalance);
    }
    return note;
}

} // namespace

std::vector<quint16> cr2Scene(unsigned width, unsigned height) {
    std::vector<quint16> samples;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            samples.push_back(quint16(256 + ((x * 61 + y * 113 + (x * y) % 17 * 29) & 0x7FF)));
    return samples;
}

std::vector<quint16> sliceOrder(const std::vector<quint16>& frame, unsigned width, unsigned rows,
                                const std::vector<unsigned>& slices) {
    std::vector<quint16> stream;
    unsigned left = 0;
    for (const unsigned w : slices) {
        for (unsigned y = 0; y < rows; ++y)
            for (unsigned x = left; x < left + w && x < width; ++x)
                stream.push_back(frame[std::size_t(y) * width + x]);
        left += w;
    }
    return stream;
}

QByteArray cr2File(const Cr2Spec& spec) {
    std::vector<unsigned> slices{spec.frameWidth};
    // A stated count of slices past the frame's width lays the stream out as one slice.
    if (spec.segmentation.size() == 3 && spec.segmentation[0] != 0 && spec.segmentation[0] <= spec.frameWidth) {
        slices.assign(spec.segmentation[0], spec.segmentation[1]);
        slices.push_back(spec.segmentation[2]);
    }
    std::vector<quint16> frame = spec.frame;
    frame.resize(std::size_t(spec.frameWidth) * spec.frameRows);
    const std::vector<quint16> stream = sliceOrder(frame, spec.frameWidth, spec.frameRows, slices);
    QByteArray raw;
    if (spec.blockSamples == 0) {
        raw = losslessJpeg(stream.data(), spec.frameWidth / 2, spec.frameRows, 2, spec.precision, 1, true);
    } else {
        const unsigned c = spec.blockSamples, blocks = spec.frameWidth / c;
        LumaBlocks layout{c - 2, 3, c == 4 ? 0x21u : 0x22u, spec.precision == 15 ? 2 * blocks : blocks};
        raw = losslessJpeg(stream.data(), blocks, spec.frameRows, c, spec.precision, 1, true, 0, layout);
    }
    const QByteArray rgb(12, '\x40');

    // Directories with the offsets still 0 have their final sizes: the first pass places everything.
    const auto build = [&](const std::vector<quint32>& at) {
        enum { Ifd0, Ifd1, Ifd2, Ifd3, Exif, Note, Preview, Thumbnail, Rgb, Raw };
        RawFields ifd0(false), ifd1(false), ifd2(false), ifd3(false), exif(false);
        ifd0.text(Make, "Canon").text(Model, "Canon EOS Virn").shorts(Orientation, {spec.orientation});
        ifd0.rationals(XResolution, {180}).rationals(YResolution, {180}).shorts(ResolutionUnit, {2});
        ifd0.longs(ExifIfd, {at[Exif]});
        if (!spec.preview.isEmpty()) {
            const auto [w, h] = jpegSize(spec.preview);
            ifd0.shorts(ImageWidth, {w}).shorts(ImageLength, {h}).shorts(Compression, {6});
            ifd0.longs(StripOffsets, {at[Preview]}).longs(StripByteCounts, {quint32(spec.preview.size())});
        }
        if (!spec.thumbnail.isEmpty())
            ifd1.longs(JpegOffset, {at[Thumbnail]}).longs(JpegLength, {quint32(spec.thumbnail.size())});
        else
            ifd1.longs(NewSubfileType, {1});
        ifd2.shorts(ImageWidth, {2}).shorts(ImageLength, {2}).shorts(BitsPerSample, {8, 8, 8});
        ifd2.shorts(Compression, {1}).shorts(Photometric, {2}).shorts(SamplesPerPixel, {3});
        ifd2.shorts(RowsPerStrip, {2}).longs(StripOffsets, {at[Rgb]}).longs(StripByteCounts, {12});
        ifd3.shorts(Compression, {6}).longs(StripOffsets, {at[Raw]}).longs(StripByteCounts, {quint32(raw.size())});
        if (!spec.segmentation.empty())
            spec.wideNumbers ? ifd3.longs(Segmentation, spec.segmentation)
                             : ifd3.shorts(Segmentation, spec.segmentation);
        exif.rationals(ExposureTime, {0.01}).rationals(FNumber, {5.6}).shorts(Iso, {400});
        exif.rationals(FocalLength, {50});
        const RawFields note = makerNote(spec);
        const QByteArray noteBytes = directoryBytes(note, at[Note], 0);
        exif.pointer(MakerNote, Undefined, quint32(noteBytes.size()), at[Note]);

        std::vector<QByteArray> parts{directoryBytes(ifd0, at[Ifd0], at[Ifd1]),
                                      directoryBytes(ifd1, at[Ifd1], at[Ifd2]),
                                      directoryBytes(ifd2, at[Ifd2], spec.rawDirectory ? at[Ifd3] : 0),
                                      spec.rawDirectory ? directoryBytes(ifd3, at[Ifd3], 0) : QByteArray(),
                                      directoryBytes(exif, at[Exif], 0),
                                      noteBytes,
                                      spec.preview,
                                      spec.thumbnail,
                                      rgb,
                                      raw};
        if (spec.makerNoteEntries >= 0) {
            parts[Note][0] = char(spec.makerNoteEntries);
            parts[Note][1] = '\0';
        }
        return parts;
    };
    std::vector<quint32> at(10, 0);
    std::vector<QByteArray> parts = build(at);
    quint32 position = 16;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        at[i] = position;
        position += quint32(padded(parts[i]).size());
    }
    parts = build(at);
    QByteArray file = QByteArray("II\x2a\0\x10\0\0\0CR\x02\0", 12) + QByteArray(4, '\0');
    for (const QByteArray& part : parts)
        file += padded(part);
    return file;
}

} // namespace Nirax::Test
