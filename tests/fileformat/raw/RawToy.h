// A camera raw format of the tests' own on the shared raw frame: a fixed header with the sensor's geometry and
// pattern, then plain 16-bit samples. Small enough to state every hostile header, and a reader as real formats have.
#pragma once

#include "fileformat/BaseReadWrite.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/raw/ColorConversion.h"
#include "fileformat/raw/MosaicRows.h"
#include "fileformat/raw/RawFormat.h"
#include "fileformat/raw/SensorColor.h"

#include <QBuffer>
#include <QtEndian>

#include <span>

namespace Nirax::Test {

using namespace Document::FileFormat;

struct RawToyHeader {
    quint32 valid = 1;
    quint32 width = 0, height = 0;
    quint32 top = 0, left = 0, right = 0, bottom = 0;
    quint32 orientation = 1;
    quint32 mosaic = 5; ///< 0: three samples a site; 3: pairs of columns share a colour
    quint32 white = 4095;
    QByteArray pattern = QByteArray::fromHex("00010102").repeated(4);
};

inline constexpr char rawToyMagic[] = "VIRNTOY1";

/// The file: header, then `samples` (row by row, margins included), cut to `keep` bytes when that is not negative.
inline QByteArray rawToyFile(const RawToyHeader& header, const std::vector<quint16>& samples, qsizetype keep = -1) {
    QByteArray bytes(rawToyMagic, 8);
    const auto put = [&](quint32 value) {
        const quint32 le = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&le), 4);
    };
    for (const quint32 value :
         {header.valid, header.width, header.height, header.top, header.left, header.right, header.bottom,
          header.orientation, header.mosaic, header.white, quint32(header.pattern.size())})
        put(value);
    bytes.append(header.pattern);
    for (const quint16 sample : samples) {
        const quint16 le = qToLittleEndian(sample);
        bytes.append(reinterpret_cast<const char*>(&le), 2);
    }
    return keep < 0 ? bytes : bytes.left(keep);
}

struct RawToyReader : BaseReadWrite, CameraSensor {
    explicit RawToyReader(QIODevice* device) : BaseReadWrite(device, littleEndian) {}

    bool ReadMetaData(PContainerNode) {
        Seek(8);
        const quint32 valid = ReadLong();
        SensorWidth = ReadLong();
        SensorHeight = ReadLong();
        MarginTop = ReadLong();
        MarginLeft = ReadLong();
        MarginRight = ReadLong();
        MarginBottom = ReadLong();
        Orientation = static_cast<unsigned short>(ReadLong());
        MosaicType = int(ReadLong());
        WhiteLevel = ReadLong();
        CFAPattern = Read(ReadLong());
        CFARepeatPatternDIM = {2, 2};
        dataStart = Position();
        BitsPerSample = 16;
        BlackLevel = {0, 0, 0};
        AsShotNeutral = {1, 1, 1};
        // The camera sees sRGB.
        ColorPlanes = 3;
        ColorMatrix1 = ColorSpace_sRGB::Get().FromPCS();
        ColorMatrix2 = ColorMatrix1;
        return valid == 1;
    }

    qint64 dataStart = 0;
};

class RawToyFormat : public RawFormat<RawToyReader> {
public:
    const char* Extension() const override { return "toy"; }
    const char* SupportedExtensions() const override { return "Toy raw (*.toy)"; }
    eFileType FileFormatType() const override { return eFileType::Dng; }

    mutable int decodes = 0;

protected:
    const char* className() const override { return "RawToyFormat"; }
    bool isRawFile(QIODevice* device) const override { return hasSignature(device, QByteArrayView(rawToyMagic, 8)); }
    QByteArray formatName() const override { return "TOY"; }
    bool thumbnailFromRawData() const override { return true; }

    void decode(RawToyReader& reader, PContainerNode&, PixelPlane& mosaic, int factor,
                ProgressData* progress) const override {
        ++decodes;
        const unsigned perSite = reader.MosaicType == 0 ? 3 : 1;
        MosaicWriter<quint16> writer(mosaic, reader, factor);
        CountedSteps rows(progress, int(reader.SensorHeight));
        std::vector<quint16> row(std::size_t(reader.SensorWidth) * perSite);
        reader.Seek(reader.dataStart);
        for (unsigned y = 0; y < reader.SensorHeight; ++y) {
            const qint64 count = reader.ReadBuffer(row.data(), qint64(row.size()));
            if (count <= 0)
                break; // a file cut short keeps its black rows
            const std::span<const quint16> samples(row.data(), std::size_t(count));
            if (perSite == 3)
                writer.putRow(y, samples, SensorColor3(), 3);
            else if (reader.MosaicType == int(MosaicKind::EXR))
                writer.putRow(y, samples, SensorColorEXR(reader.CFAPattern));
            else
                writer.putRow(y, samples, SensorColor(reader.CFAPattern));
            rows.NextStep();
        }
        writer.finish();
    }
};

} // namespace Nirax::Test
