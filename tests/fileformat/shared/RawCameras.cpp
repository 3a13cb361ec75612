#include "fileformat/shared/RawCameras.h"

#include "fileformat/shared/CameraTags.h"
#include "fileformat/shared/RawWriter.h"
#include "fileformat/shared/SrwWriter.h"

#include <algorithm>
#include <array>

namespace Nirax::Test {

namespace {

using namespace CameraTag;

/// Kodak's private directory.
enum : quint16 {
    KodakIfd = 0xFE00,
};

QByteArray bytesOf(const std::vector<quint32>& values, int size, bool big) {
    return numbers(values, size, big);
}

} // namespace

TiffLayout::TiffLayout(bool big, const QByteArray& mark) : m_big(big) {
    m_out = mark.isEmpty() ? QByteArray(big ? "MM" : "II") + bytesOf({42}, 2, big) : mark;
    m_out += bytesOf({0}, 4, big);
}

quint32 TiffLayout::blob(const QByteArray& bytes) {
    if (m_out.size() % 2)
        m_out.append('\0');
    const auto at = quint32(m_out.size());
    m_out += bytes;
    return at;
}

quint32 TiffLayout::directory(const RawFields& fields, quint32 next) {
    if (m_out.size() % 2)
        m_out.append('\0');
    const auto at = quint32(m_out.size());
    const auto& entries = fields.fields();
    quint32 values = at + 2 + 12 * quint32(entries.size()) + 4;
    QByteArray head = bytesOf({quint32(entries.size())}, 2, m_big), pointed;
    for (const auto& [tag, field] : entries) {
        head += bytesOf({tag, field.type}, 2, m_big) + bytesOf({field.count}, 4, m_big);
        if (field.bytes.size() > 4) {
            head += bytesOf({values + quint32(pointed.size())}, 4, m_big);
            pointed += field.bytes;
            if (pointed.size() % 2)
                pointed.append('\0');
        } else {
            head += field.bytes.leftJustified(4, '\0');
        }
    }
    m_out += head + bytesOf({next}, 4, m_big) + pointed;
    return at;
}

QByteArray TiffLayout::finish(quint32 firstDirectory) {
    QByteArray file = m_out;
    const QByteArray offset = bytesOf({firstDirectory}, 4, m_big);
    file.replace(4, 4, offset);
    return file;
}

std::vector<quint16> cameraScene(unsigned width, unsigned height, unsigned bits) {
    std::vector<quint16> samples(std::size_t(width) * height);
    const unsigned top = (1u << std::min(bits, 12u)) - 300;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            // A triangle wave: neighbours of one colour differ by a few levels, and no value repeats often.
            const unsigned t = (x * 5 + y * 11 + (x & 1) * 97) % (2 * (top - 256));
            samples[std::size_t(y) * width + x] = quint16(256 + (t < top - 256 ? t : 2 * (top - 256) - t));
        }
    return samples;
}

QByteArray panasonicBlocks(const std::vector<quint16>& samples, unsigned width, unsigned split) {
    constexpr unsigned ringBits = 0x20000, ringSize = 0x4000;
    QByteArray out;
    std::array<uchar, ringSize> ring{};
    unsigned position = ringBits;
    const auto flush = [&] {
        out.append(reinterpret_cast<const char*>(ring.data()) + split, qsizetype(ringSize - split));
        out.append(reinterpret_cast<const char*>(ring.data()), qsizetype(split));
        ring.fill(0);
        position = ringBits;
    };
    const auto put = [&](unsigned value, unsigned n) {
        if (position == 0)
            flush();
        position -= n;
        for (unsigned k = 0; k < n; ++k) {
            const unsigned address = position + k;
            uchar& byte = ring[(address >> 3) ^ 0x3FF0];
            byte = uchar((byte & ~(1u << (address & 7))) | ((value >> k) & 1) << (address & 7));
        }
    };
    for (std::size_t row = 0; row < samples.size() / width; ++row) {
        std::array<unsigned, 2> prediction{};
        for (unsigned i = 0; i < width; ++i) {
            const unsigned c = i % 14, p = c % 2, v = samples[row * width + i];
            if (c < 2) {
                // The block's first sample of each colour: its high bits as the marker, then its low four.
                put(v >> 4, 8);
                put(v & 15, 4);
            } else {
                if (c % 3 == 2)
                    put(0, 2); // shift 0
                // From a prediction of 128 or more a step j gives prediction - 128 + j; j = 0 keeps it.
                put(v == prediction[p] ? 0 : v - prediction[p] + 128, 8);
            }
            prediction[p] = v;
        }
    }
    flush();
    return out;
}

QByteArray packedWithPadding(const std::vector<quint16>& samples) {
    QByteArray data;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const unsigned a = samples[i], b = samples[i + 1];
        data.append(char(a & 0xFF)).append(char((a >> 8) | (b & 0x0F) << 4)).append(char(b >> 4));
    }
    QByteArray out;
    for (qsizetype i = 0; i < data.size(); ++i) {
        out.append(data[i]);
        if (i % 15 == 14)
            out.append('\xAA');
    }
    return out + QByteArray(16, '\0');
}

QByteArray packed12In32(const std::vector<quint16>& samples, bool highFirst, bool big) {
    std::vector<quint32> units;
    quint64 buffer = 0;
    int count = 0;
    for (quint16 sample : samples) {
        if (highFirst)
            buffer = buffer << 12 | (sample & 0xFFF);
        else
            buffer |= quint64(sample & 0xFFF) << count;
        count += 12;
        if (count >= 32) {
            count -= 32;
            units.push_back(highFirst ? quint32(buffer >> count) : quint32(buffer));
            if (!highFirst)
                buffer >>= 32;
        }
    }
    if (count > 0)
        units.push_back(highFirst ? quint32(buffer << (32 - count)) : quint32(buffer));
    units.push_back(0);
    return numbers(units, 4, big);
}

QByteArray words(const std::vector<quint16>& samples, bool big, unsigned shift) {
    QByteArray out;
    for (quint16 sample : samples)
        put(out, quint32(sample) << shift, 2, big);
    return out;
}

// Kodak.

QByteArray kdcFile(const KdcSpec& spec) {
    const bool big = false;
    TiffLayout file(big);
    std::vector<quint16> samples = spec.samples.empty() ? cameraScene(spec.width, spec.height, 12) : spec.samples;
    const QByteArray coded = packBits(samples.data(), samples.size(), 12) + QByteArray(8, '\0');
    const unsigned rows = spec.rowsPerStrip ? spec.rowsPerStrip : spec.height;
    // Strips of whole rows carry on the packing without a break, so they cut the coded bytes anywhere.
    std::vector<quint32> strips;
    file.blob(QByteArray(64, '\0')); // so that the private offset, 64 below the data, is a positive number
    for (unsigned y = 0; y < spec.height; y += rows) {
        const qsizetype start = qsizetype(y) * spec.width * 3 / 2;
        const qsizetype end = y + rows >= spec.height ? coded.size() : qsizetype(y + rows) * spec.width * 3 / 2;
        strips.push_back(file.blob(coded.mid(start, end - start)));
    }

    RawFields reduced(big);
    reduced.longs(NewSubfileType, {1}).longs(ImageWidth, {4}).longs(ImageLength, {4});
    const quint32 reducedAt = file.directory(reduced);
    RawFields raw(big);
    raw.longs(NewSubfileType, {0}).longs(ImageWidth, {spec.width}).longs(ImageLength, {spec.height});
    raw.shorts(BitsPerSample, {12});
    if (spec.imageOffset) {
        std::vector<quint32> values(spec.imageOffset, 0);
        if (values.size() > 16)
            values[16] = strips[0] - 64;
        raw.longs(0xFD04, values);
    } else {
        raw.longs(StripOffsets, strips).longs(RowsPerStrip, {rows});
    }
    if (spec.pattern)
        raw.bytes(CfaPattern, QByteArray::fromHex("01000201"));
    const quint32 rawAt = file.directory(raw);

    RawFields kodak(big);
    kodak.shorts(0xF900, {spec.width + 8}).shorts(0xF901, {spec.height + 8});
    kodak.shorts(0xFA12, std::vector<quint32>(spec.levels.begin(), spec.levels.end()));
    const quint32 kodakAt = file.directory(kodak);

    RawFields info(big);
    info.longs(0xFA04, {777}).shorts(0xFF05, {3});
    const quint32 infoAt = file.directory(info);
    RawFields note(big);
    note.longs(0x0001, {1}).longs(0xFF00, {infoAt});
    // A maker note is its entries alone, without the next directory's offset.
    QByteArray noteBytes = bytesOf({quint32(note.fields().size())}, 2, big);
    for (const auto& [tag, field] : note.fields())
        noteBytes +=
            bytesOf({tag, field.type}, 2, big) + bytesOf({field.count}, 4, big) + field.bytes.leftJustified(4, '\0');
    RawFields exif(big);
    exif.rationals(ExposureTime, {0.125}).rationals(FNumber, {4.0}).shorts(Iso, {200});
    exif.bytes(MakerNote, noteBytes, Undefined);
    const quint32 exifAt = file.directory(exif);

    RawFields ifd0(big);
    ifd0.text(Make, "Kodak").text(Model, spec.model).shorts(Orientation, {1});
    ifd0.longs(KodakIfd, {kodakAt}).longs(SubIfds, {reducedAt, rawAt}).longs(ExifIfd, {exifAt});
    if (!spec.preview.isEmpty())
        ifd0.longs(JpegOffset, {file.blob(spec.preview)}).longs(JpegLength, {quint32(spec.preview.size())});
    return file.finish(file.directory(ifd0));
}

// Panasonic.

QByteArray rw2Coded(const Rw2Spec& spec) {
    const std::vector<quint16> samples =
        spec.samples.empty() ? cameraScene(spec.width, spec.height, spec.bits) : spec.samples;
    switch (spec.compression * 10 + spec.param) {
    case 343164: return panasonicBlocks(samples, spec.width, 0x2008);
    case 343163: return panasonicBlocks(samples, spec.width, 0);
    case 343162: return packedWithPadding(samples);
    default: return words(samples, spec.big, 16 - spec.bits);
    }
}

QByteArray rw2File(const Rw2Spec& spec) {
    TiffLayout file(spec.big, QByteArray(spec.big ? "MM" : "II") + bytesOf({0x55}, 2, spec.big));
    const quint32 strip = file.blob(spec.coded.isEmpty() ? rw2Coded(spec) : spec.coded);
    RawFields exif(spec.big);
    exif.rationals(ExposureTime, {0.01}).rationals(FNumber, {2.8}).rationals(FocalLength, {5.1});
    const quint32 exifAt = file.directory(exif);
    RawFields ifd0(spec.big);
    ifd0.shorts(2, {spec.width}).shorts(3, {spec.height}).shorts(4, {spec.top}).shorts(5, {spec.left});
    ifd0.shorts(6, {spec.height - spec.top}).shorts(7, {spec.width - spec.left}).shorts(9, {spec.filters});
    if (spec.bitsTag)
        ifd0.shorts(10, {spec.bits});
    ifd0.shorts(11, {spec.compression}).shorts(45, {spec.param}).shorts(23, {400});
    if (spec.black.size() == 3)
        ifd0.shorts(28, {spec.black[0]}).shorts(29, {spec.black[1]}).shorts(30, {spec.black[2]});
    ifd0.shorts(36, {600}).shorts(37, {300}).shorts(38, {450});
    ifd0.text(Make, "Panasonic").text(Model, spec.model).shorts(Orientation, {1});
    ifd0.longs(StripOffsets, {strip}).longs(RowsPerStrip, {spec.rowsPerStrip.value_or(spec.height)});
    ifd0.longs(ExifIfd, {exifAt});
    if (!spec.preview.isEmpty())
        ifd0.bytes(46, spec.preview, Undefined);
    return file.finish(file.directory(ifd0));
}

// Mamiya/Leaf.

QByteArray leafRecords(const std::vector<LeafRecord>& records, bool big) {
    QByteArray out;
    for (const LeafRecord& record : records) {
        const QByteArray data = record.records.empty() ? record.data : leafRecords(record.records, big);
        out += bytesOf({0x504B5453, 0}, 4, big) + record.name.leftJustified(40, '\0', true);
        out += bytesOf({quint32(data.size())}, 4, big) + data;
    }
    return out;
}

QByteArray mosFile(const MosSpec& spec) {
    TiffLayout file(spec.big);
    std::vector<quint16> samples = spec.samples.empty() ? cameraScene(spec.width, spec.height, 16) : spec.samples;
    // Rows in pairs from both ends: 0, last, 1, last but one ...
    std::vector<quint16> stored;
    for (unsigned i = 0; i < (spec.rowsData ? spec.height / 2 : spec.height); ++i) {
        const auto row = [&](unsigned y) {
            stored.insert(stored.end(), samples.begin() + std::ptrdiff_t(y) * spec.width,
                          samples.begin() + std::ptrdiff_t(y + 1) * spec.width);
        };
        row(i);
        if (spec.rowsData)
            row(spec.height - 1 - i);
    }
    const unsigned storedRows = unsigned(stored.size() / spec.width);
    const QByteArray coded =
        spec.jpeg ? losslessJpeg(stored.data(), spec.width, storedRows, 1, 16, 1) : words(stored, spec.big);
    const quint32 rawAt = file.blob(coded);

    const LeafRecord neutrals{"NeutObj_neutrals", spec.neutrals, {}};
    const LeafRecord tones{"ToneObj_tones", spec.tones, {}};
    const LeafRecord setup{
        "ShootObj_capture_setup", {}, {{"NeutObj_neutals", {}, {neutrals}}, {"ToneObj_tone_curve", {}, {tones}}}};
    const LeafRecord image{
        "ImgProf_image_profile",
        {},
        {{"ImgProf_rotation_angle", QByteArray::number(spec.imageRotation), {}}, {"ImgProf_shoot_setup", {}, {setup}}}};
    const LeafRecord capture{"CaptProf_capture_profile",
                             {},
                             {{"CaptProf_serial_number", spec.serial, {}},
                              {"CaptProf_mosaic_pattern", spec.pattern, {}},
                              {"CaptProf_raw_data_rotation", QByteArray::number(spec.rawRotation), {}}}};
    std::vector<LeafRecord> top{{"PKTS_info", "1\n2\n3", {}},
                                {"Rows_data", bytesOf({spec.rowsData}, 4, spec.big), {}},
                                {"camera_profile", {}, {capture, image}}};
    if (!spec.preview.isEmpty())
        top.push_back({"JPEG_preview_data", spec.preview, {}});
    const QByteArray note = leafRecords(top, spec.big);
    const QByteArray xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                           "xmlns:exif=\"http://ns.adobe.com/exif/1.0/\"><exif:ExposureTime>1/60</exif:ExposureTime>"
                           "<exif:FNumber>56/10</exif:FNumber><exif:ISOSpeedRatings><rdf:Seq><rdf:li>100</rdf:li>"
                           "</rdf:Seq></exif:ISOSpeedRatings></rdf:Description></rdf:RDF></x:xmpmeta>";
    RawFields ifd0(spec.big);
    ifd0.longs(ImageWidth, {spec.width}).longs(ImageLength, {spec.height}).shorts(BitsPerSample, {16});
    ifd0.shorts(Compression, {spec.jpeg ? 99u : 1u}).longs(TileOffsets, {rawAt});
    ifd0.bytes(LeafPackets, note, Undefined);
    if (spec.xmpInFirstDirectory)
        return file.finish(file.directory(ifd0.bytes(XmlPacket, xmp, Byte)));
    RawFields ifd1(spec.big);
    ifd1.longs(ImageWidth, {1}).bytes(XmlPacket, xmp, Byte);
    return file.finish(file.directory(ifd0, file.directory(ifd1)));
}

// Fujifilm.

QByteArray previewJpeg(unsigned width, unsigned height, const QByteArray& exifModel, unsigned orientation) {
    std::vector<uchar> pixels(std::size_t(width) * height * 3);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            uchar* p = &pixels[(std::size_t(y) * width + x) * 3];
            p[0] = uchar(x * 255 / std::max(1u, width - 1));
            p[1] = uchar(y * 255 / std::max(1u, height - 1));
            p[2] = 128;
        }
    QByteArray jpeg = lossyJpeg(pixels.data(), width, height, 3, 90);
    if (exifModel.isEmpty())
        return jpeg;
    TiffLayout tiff(true);
    RawFields exif(true);
    exif.rationals(ExposureTime, {0.004}).rationals(FNumber, {8.0}).shorts(Iso, {100}).rationals(FocalLength, {23.0});
    const quint32 exifAt = tiff.directory(exif);
    const QByteArray thumbnail = lossyJpeg(pixels.data(), std::min(width, 16u), std::min(height, 12u), 3, 80);
    RawFields ifd1(true);
    ifd1.longs(JpegOffset, {tiff.blob(thumbnail)}).longs(JpegLength, {quint32(thumbnail.size())});
    const quint32 ifd1At = tiff.directory(ifd1);
    RawFields ifd0(true);
    ifd0.text(Make, "FUJIFILM").text(Model, exifModel).shorts(Orientation, {orientation}).longs(ExifIfd, {exifAt});
    const QByteArray block = "Exif" + QByteArray(2, '\0') + tiff.finish(tiff.directory(ifd0, ifd1At));
    return jpeg.left(2) + "\xFF\xE1" + bytesOf({quint32(block.size() + 2)}, 2, true) + block + jpeg.mid(2);
}

namespace {

/// A raw container: a TIFF structure whose offsets count from its start, with the description of the raw data in
/// a sub-directory, and the data after it.
QByteArray rafContainer(unsigned width, unsigned height, unsigned bits, int packed, const QByteArray& data) {
    TiffLayout container(false);
    const quint32 dataAt = container.blob(data);
    RawFields raw(false);
    raw.longs(0xF001, {width}).longs(0xF002, {height}).longs(0xF003, {bits}).longs(0xF007, {dataAt});
    raw.longs(0xF008, {quint32(data.size())}).longs(0xF00A, {0, 0, 0}).longs(0xF00E, {302, 604, 453});
    if (packed >= 0)
        raw.longs(0xF006, {quint32(packed)});
    const quint32 rawAt = container.directory(raw);
    RawFields ifd0(false);
    ifd0.entry(0xF000, 13, 1, bytesOf({rawAt}, 4, false));
    return container.finish(container.directory(ifd0));
}

QByteArray record(quint16 id, const QByteArray& data) {
    return bytesOf({id, quint32(data.size())}, 2, true) + data;
}

} // namespace

QByteArray rafFile(const RafSpec& spec) {
    const unsigned w = spec.width, h = spec.height;
    const std::vector<quint16> first = spec.samples.empty() ? cameraScene(w, h, 12) : spec.samples;
    const std::vector<quint16> second = spec.samples2.empty() ? cameraScene(w, h, 12) : spec.samples2;
    const auto code = [&](const std::vector<quint16>& samples) {
        if (spec.packed)
            return packed12In32(samples, !spec.lowFirst, false);
        if (spec.kind != RafKind::Folded)
            return words(samples, false);
        // Each row as two runs of words whose sums are the samples.
        QByteArray out;
        for (unsigned y = 0; y < h; ++y) {
            std::vector<quint16> low, high;
            for (unsigned x = 0; x < w; ++x) {
                const quint16 v = samples[std::size_t(y) * w + x];
                low.push_back(quint16(v - 100 - x));
                high.push_back(quint16(100 + x));
            }
            out += words(low, false) + words(high, false);
        }
        return out;
    };
    const unsigned bits = spec.packed ? 12 : 14;
    const int packed = spec.packed ? int(!spec.lowFirst) : -1;
    const QByteArray container = rafContainer(w, h, bits, packed, code(first));
    const QByteArray container2 = spec.kind == RafKind::Exr ? rafContainer(w, h, bits, packed, code(second)) : "";

    // The directory: the layout byte, the sizes and the white balance.
    uchar layout = 0x08;
    if (spec.kind == RafKind::SixBySix)
        layout = 0x0C;
    else if (spec.kind == RafKind::Diagonal)
        layout = 0x00;
    else if (spec.kind == RafKind::Folded)
        layout = 0x80;
    std::vector<QByteArray> records{
        record(0x0100, bytesOf({h, w}, 2, true)),
        record(0x0130, QByteArray(1, char(layout)) + QByteArray(3, '\0')),
        record(0x2FF0, bytesOf({302, 604, 302, 453}, 2, true)),
        record(0x4321, "ignored"),
    };
    const unsigned m = spec.margin;
    if (spec.kind == RafKind::Folded)
        records.push_back(record(0x0121, bytesOf({(h - 2 * m) / 2, (w - 2 * m) * 2}, 2, true)));
    else if (spec.kind == RafKind::SixBySix)
        records.push_back(record(0xC000, numbers({w - 2 * m, h - 2 * m, 0, 0}, 4, false)));
    else
        records.push_back(record(0x0121, bytesOf({h - 2 * m, w - 2 * m}, 2, true)));
    if (spec.kind == RafKind::SixBySix) {
        // X-Trans-like cells, stored last cell first.
        const char cells[] = "102101201012012101102101201012012101";
        QByteArray pattern;
        for (int i = 35; i >= 0; --i)
            pattern.append(char(cells[i] - '0'));
        records.push_back(record(0x0131, pattern));
    }
    QByteArray directory = bytesOf({quint32(records.size())}, 4, true);
    for (const QByteArray& r : records)
        directory += r;

    const QByteArray preview =
        spec.preview.isEmpty() ? previewJpeg(64, 48, spec.model, spec.orientation) : spec.preview;
    QByteArray jpeg = preview;
    if (spec.breakPreview)
        jpeg = jpeg.left(jpeg.size() / 2) + QByteArray(jpeg.size() / 2, '\x5A');
    constexpr quint32 headerSize = 160;
    const quint32 jpegAt = headerSize, directoryAt = jpegAt + quint32(jpeg.size());
    const quint32 rawAt = directoryAt + quint32(directory.size());
    const quint32 raw2At = container2.isEmpty() ? 0 : rawAt + quint32(container.size());
    QByteArray file = QByteArray("FUJIFILM").leftJustified(84, '\0');
    file += bytesOf({jpegAt, quint32(jpeg.size()), directoryAt, 0, rawAt}, 4, true);
    file = file.leftJustified(120, '\0');
    file += bytesOf({spec.kind == RafKind::Folded ? 1u : 0u, 0, raw2At}, 4, true);
    file = file.leftJustified(headerSize, '\0');
    return file + jpeg + directory + container + container2;
}

} // namespace Nirax::Test
