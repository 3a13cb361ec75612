#include "fileformat/psd/PsdFileStruct.h"
#include "fileformat/psd/PsdSamples.h"

#include "base/Parallel.h"
#include "base/Rounding.h"
#include "fileformat/FileFormatBase.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/codec/PackBitsCodec.h"
#include "fileformat/codec/ZipCodecs.h"
#include "fileformat/jpeg/JpegFileStruct.h"

#include <QtEndian>

#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <numeric>

namespace Nirax::Document::FileFormat {
namespace {

constexpr quint32 signature = 0x38425053;         // "8BPS"
constexpr quint32 resourceSignature = 0x3842494D; // "8BIM"
constexpr quint16 modeIndexed = 2;
constexpr int maxChannels = 56;

enum Resource : quint16 {
    ResolutionInfo = 1005,
    LayerState = 1024,
    LayerGroups = 1026,
    Iptc = 1028,
    GridAndGuides = 1032,
    Url = 1035,
    Thumbnail = 1036,
    IccProfile = 1039,
    IndexedColorCount = 1046,
    TransparencyIndex = 1047,
    AlphaIdentifiers = 1053,
    VersionInfo = 1057,
    Exif1 = 1058,
    Exif3 = 1059,
    LayerSelectionIds = 1069,
};

// The resolution resource: 16.16 fixed-point values, with units 1 for per inch and 2 for per centimetre.
constexpr double fixedOne = 65536.0;
constexpr quint16 unitPerInch = 1, unitPerCentimetre = 2;
constexpr double cmPerInch = 2.54;

const char* unsupportedDepth = QT_TRANSLATE_NOOP("FileFormat", "Unsupported bit depth!");

/// What a thumbnail needs of the resources: itself, the profile, and what the composite's colours and transparency
/// depend on, whether it is a placeholder among them.
bool neededForThumbnail(Resource id) {
    switch (id) {
    case Thumbnail:
    case IccProfile:
    case IndexedColorCount:
    case TransparencyIndex:
    case AlphaIdentifiers:
    case VersionInfo: return true;
    default: return false;
    }
}

/// Whether stored row `y` of the picture is one of the rows that the target keeps.
bool takesRow(const DecodeTargets::Target& target, quint32 y) {
    return y % unsigned(target.factor) == 0 && int(y) / target.factor < target.size.height;
}

} // namespace

using namespace psd;

PsdProgress::PsdProgress(const BaseReadWrite& file, ProgressData* progress)
    : m_file(file), m_progress(progress), m_range(progress), m_totalSize(quint64(std::max<qint64>(file.Size(), 0))) {
    DataStorage::setEstimate(progress, 100);
}

void PsdProgress::Next() {
    Next(m_file.Position());
}

void PsdProgress::Next(qint64 position) {
    require(!DataStorage::stopRequested(m_progress), ErrorText::Canceled);
    if (m_totalSize == 0)
        return;
    const auto percent =
        quint32(std::min<quint64>(quint64(std::max<qint64>(position, 0)), m_totalSize) * 100 / m_totalSize);
    if (percent > m_lastPercent) {
        DataStorage::countStep(m_progress, int(percent - m_lastPercent));
        m_lastPercent = percent;
    }
}

void PsdFileStruct::StartProgress(ProgressData* progress) {
    if (m_progress && m_progress->record() == progress)
        return;
    m_progress.reset(); // its range ends before the next one begins
    if (progress)
        m_progress = std::make_unique<PsdProgress>(*this, progress);
}

PsdFileStruct::PsdFileStruct(QIODevice* device, quint16 version_)
    : BaseReadWrite(device, bigEndian), version(version_) {
    require(device != nullptr, QT_TRANSLATE_NOOP("FileFormat", "Can not create PsdFileStruct!"));
    Seek(0);
}

ColorSpace PsdFileStruct::GetColorSpace(quint16 mode) {
    switch (mode) {
    case 0:
    case 1:
    case 8: return ColorSpace::Gray;
    case 2:
    case 3: return ColorSpace::RGB;
    case 4: return ColorSpace::CMYK;
    case 9: return ColorSpace::Lab;
    default: return ColorSpace::None;
    }
}

ChannelType PsdFileStruct::GetChannelType(quint16 bits) {
    switch (bits) {
    case 1:
    case 8: return ChannelType::UInt8;
    case 16: return ChannelType::UInt16;
    case 32: return ChannelType::Float;
    default: return ChannelType::None;
    }
}

void PsdFileStruct::ReadFlat() {
    ReadFileHeader();
    ReadColorModeData(26);
    ReadImageResources();
    SkipLayerAndMaskInfo(layerMaskPosition);
}

void PsdFileStruct::ReadFileHeader() {
    require(Seek(0), ErrorText::ReadError);
    require(ReadLong() == signature, ErrorText::BadFileFormat);
    // Stored as read: the signature test of every reading operation takes only versions 1 and 2.
    version = ReadWord();
    require(Skip(6), ErrorText::ReadError);
    channels = ReadWord();
    height = ReadLong();
    width = ReadLong();
    depth = ReadWord();
    colorMode = ReadWord();
    colorSpace = GetColorSpace(colorMode);
    require(colorSpace != ColorSpace::None, ErrorText::UnsupportedColorSpace);
    channelType = GetChannelType(depth);
    require(channelType != ChannelType::None, unsupportedDepth);
    // One-bit samples widen to bytes in any mode; palettes index with bytes.
    require(colorMode != modeIndexed || depth == 8, unsupportedDepth);
    require(width >= 1 && height >= 1 && width <= maxSide(version) && height <= maxSide(version),
            ErrorText::DamagedFile);
    require(channels >= 1 && channels <= maxChannels, ErrorText::DamagedFile);
    checkedImageSize(width, height);
}

void PsdFileStruct::ReadColorModeData(quint64 position) {
    const quint32 length = ReadLong(position);
    require(Holds(position, length), ErrorText::ReadError); // the file ends inside it
    imageResourcesPosition = position + length;
    if (length == 768) {
        const QByteArray table = (Seek(qint64(position)), Read(768));
        require(table.size() == 768, ErrorText::ReadError);
        paletteRed.assign(table.begin(), table.begin() + 256);
        paletteGreen.assign(table.begin() + 256, table.begin() + 512);
        paletteBlue.assign(table.begin() + 512, table.end());
    } else if (length > 0) {
        colorModeData = ReadArrayAt<uchar>(position, length);
    }
    // Without a full palette, indices would point nowhere.
    require(colorMode != modeIndexed || paletteRed.size() == 256, ErrorText::DamagedFile);
}

void PsdFileStruct::ReadImageResources() {
    readResources(false);
}

void PsdFileStruct::FindThumbnailResource() {
    readResources(true);
}

void PsdFileStruct::readResources(bool thumbnailOnly) {
    quint64 position = imageResourcesPosition;
    const quint32 length = ReadLong(position);
    require(thumbnailOnly || Holds(position, length), ErrorText::ReadError); // the file ends inside the section
    const quint64 end = position + length;
    layerMaskPosition = end;
    // What does not add up is damage when reading everything, and the end of the walk for a thumbnail.
    const auto sound = [thumbnailOnly](bool condition) {
        require(condition || thumbnailOnly, ErrorText::DamagedFile);
        return condition;
    };
    // A block: signature, id, a name padded to an even length, the data's length and the data, padded likewise.
    while (end - position >= 12) {
        if (ReadLong(position) != resourceSignature)
            break;
        const quint16 id = ReadWord(position);
        const quint8 nameLength = GetChar(position);
        position += nameLength + (nameLength % 2 == 0 ? 1 : 0);
        if (!sound(position + 4 <= end))
            return;
        const quint32 size = ReadLong(position);
        if (!sound(size <= end - position))
            return;
        const quint64 data = position;
        position += size + size % 2;
        const bool wanted = !thumbnailOnly || neededForThumbnail(Resource(id));
        // For a thumbnail, skipping a block or taking the profile's bytes beyond the file's end ends the walk, while
        // reading values there fails.
        if (thumbnailOnly && !Holds(data, size)) {
            require(!wanted || id == IccProfile, ErrorText::ReadError);
            return;
        }
        if (wanted)
            readResource(id, data, size);
        if (position > end)
            break;
    }
}

void PsdFileStruct::readResource(quint16 id, quint64 data, quint32 size) {
    using Kind = MetadataBlock::Kind;
    switch (id) {
    case ResolutionInfo: readResolution(data, size); break;
    case IccProfile: iccProfile = bytesAt(data, size); break;
    case Iptc: metadataBlocks.push_back({Kind::Iptc, bytesAt(data, size), {}, {}}); break;
    case Exif1:
    case Exif3: metadataBlocks.push_back({Kind::Exif, bytesAt(data, size), {}, {}}); break;
    case IndexedColorCount:
        if (size >= 2)
            indexedColorCount = qint16(ReadWord(data));
        break;
    case TransparencyIndex:
        if (size >= 2)
            transparencyIndex = qint16(ReadWord(data));
        break;
    case AlphaIdentifiers:
        for (quint32 i = 0; i + 4 <= size; i += 4)
            alphaIdentifiers.insert(ReadLong(data));
        break;
    case LayerState:
        if (size >= 2)
            targetLayer = ReadWord(data);
        break;
    case LayerGroups:
        layerGroups.reserve(layerGroups.size() + size / 2);
        for (quint32 i = 0; i + 2 <= size; i += 2)
            layerGroups.push_back(ReadWord(data));
        break;
    case VersionInfo:
        // A version, then whether the composite is the real picture; the names of the writer and reader follow.
        if (size >= 5) {
            data += 4;
            realComposite = GetChar(data) != 0;
        }
        break;
    case LayerSelectionIds:
        if (size >= 2) {
            const quint32 count = std::min<quint32>(ReadWord(data), (size - 2) / 4);
            for (quint32 i = 0; i < count; ++i)
                selectedLayerIds.insert(ReadLong(data));
        }
        break;
    case Thumbnail: readThumbnail(data, size); break;
    case GridAndGuides: readGuides(data, size); break;
    default: break;
    }
}

void PsdFileStruct::readResolution(quint64 data, quint32 size) {
    // Fixed-point resolutions with their units: horizontal, its unit for display, vertical, its unit.
    if (size < 16)
        return;
    xResolution = ReadLong(data) / fixedOne;
    const quint16 unit = ReadWord(data);
    data += 2;
    yResolution = ReadLong(data) / fixedOne;
    // Both are given in the horizontal unit: a vertical one of another code is per inch when it is 1, and per
    // centimetre otherwise.
    if (const quint16 vertical = ReadWord(data); vertical != unit)
        yResolution = vertical == unitPerInch ? yResolution / cmPerInch : yResolution * cmPerInch;
    resolutionUnit = unit == unitPerInch ? resolutionPerInch : resolutionPerCentimetre;
}

void PsdFileStruct::readThumbnail(quint64 data, quint32 size) {
    // A block too short for its header holds no thumbnail.
    constexpr quint32 headerBytes = 28;
    if (size < headerBytes)
        return;
    thumbnail.format = ReadLong(data);
    thumbnail.width = ReadLong(data);
    thumbnail.height = ReadLong(data);
    thumbnail.widthBytes = ReadLong(data);
    thumbnail.totalSize = ReadLong(data);
    thumbnail.compressedSize = ReadLong(data);
    thumbnail.bitsPerPixel = ReadWord(data);
    thumbnail.planes = ReadWord(data);
    thumbnailData = bytesAt(data, size - headerBytes);
}

void PsdFileStruct::readGuides(quint64 data, quint32 size) {
    // A version and the grid's two cycles, the count, then a place in 1/32 pixel and a direction a guide.
    constexpr quint32 headerBytes = 16, guideBytes = 5;
    constexpr float pixelsPerUnit = 1.0f / 32;
    if (size < headerBytes)
        return;
    data += headerBytes - 4;
    const quint32 count = std::min<quint32>(ReadLong(data), (size - headerBytes) / guideBytes);
    MetadataBlock guides{MetadataBlock::Kind::Guides, {}, {}, {}};
    for (quint32 i = 0; i < count; ++i) {
        const float position = float(qint32(ReadLong(data))) * pixelsPerUnit;
        (GetChar(data) != 0 ? guides.horizontalGuides : guides.verticalGuides).push_back(position);
    }
    metadataBlocks.push_back(std::move(guides));
}

bool PsdFileStruct::LoadThumbnail(PixelPlane& plane, unsigned minSide, ProgressData* progress) const {
    if (thumbnailData.isEmpty())
        return false;
    try {
        MemoryDevice device(thumbnailData);
        JpegFileStruct jpeg(&device.buffer, true);
        jpeg.ReadHeader(true, false);
        if (std::max(jpeg.Width(), jpeg.Height()) < minSide)
            return false;
        PixelPlane decoded;
        jpeg.ReadScaledImage(decoded, 1, false, 0, progress);
        plane.swap(decoded);
        return true;
    } catch (const std::exception&) { // a damaged thumbnail is no reason to refuse the file
        return false;
    }
}

QByteArray PsdFileStruct::bytesAt(quint64 position, quint32 size) {
    const std::vector<uchar> bytes = ReadArrayAt<uchar>(position, size);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

quint64 PsdFileStruct::SkipLayerAndMaskInfo(quint64 position) {
    walkLayerLists(position, false, [&](quint64 at, quint64 end) {
        if (end - at >= 2)
            mergedTransparency = mergedTransparency || qint16(ReadWord(at)) < 0;
    });
    return imageDataPosition;
}

ISize PsdFileStruct::size() const {
    return {int(width), int(height)};
}

bool PsdFileStruct::hasAlpha() const {
    if (colorMode == modeIndexed)
        return transparencyIndex >= 0;
    return (alphaIdentifiers.contains(0) || transparencyIndex >= 0 || mergedTransparency)
           && channels > storedChannels(colorSpace, false).size();
}

std::size_t PsdFileStruct::rowBytes() const {
    return checkedBufferSize({(qint64(width) * depth + 7) / 8});
}

/// The stored rows of the composite, in their order. Run-length rows come a batch at a time, decoded on all cores from
/// where the table of their lengths puts them; where the table disagrees with the data, the batch is decoded again in
/// turn, which needs no table.
class PsdFileStruct::CompositeRows {
public:
    /// `lengths`: the table of run-length rows, or empty. `predictionDepth`: the sample depth of the prediction that
    /// each row undoes, or 0.
    CompositeRows(BaseReadWrite& file, std::vector<quint32> lengths, std::size_t bytes, quint16 predictionDepth)
        : m_file(file), m_lengths(std::move(lengths)), m_bytes(bytes), m_predictionDepth(predictionDepth),
          m_decoded(bytes), m_batchRows(std::clamp<std::size_t>(batchBytes / bytes, 1, m_lengths.size() + 1)) {}

    /// Whether `next` decodes into the row that it is handed.
    bool decodesInPlace() const { return m_lengths.empty(); }

    /// Reads the next stored row: into `into` when given and decoded in place (it holds a row), else into a row of
    /// its own.
    const uchar* next(uchar* into) {
        if (!decodesInPlace()) {
            if (m_next == m_batchFirst + m_batchCount && !m_failure)
                decodeBatch();
            // The rows of a batch decoded before a failure come first; the failure comes with the row it stopped.
            if (m_next == m_batchFirst + m_batchCount)
                std::rethrow_exception(m_failure);
            return m_batch.data() + (m_next++ - m_batchFirst) * m_bytes;
        }
        uchar* row = into ? into : m_decoded.data();
        require(std::size_t(m_file.ReadDecoded(row, unsigned(m_bytes))) == m_bytes, ErrorText::ReadError);
        if (m_predictionDepth)
            undoPrediction(row, m_bytes, m_predictionDepth, m_scratch);
        return row;
    }

    /// Where a reader that takes the rows in turn would stand after the row that `next` gave last: a batch is read
    /// ahead of its rows.
    qint64 position() const {
        return decodesInPlace() || m_next == 0 ? m_file.Position() : m_rowEnds[m_next - 1 - m_batchFirst];
    }

private:
    /// The decoded bytes that a batch of run-length rows takes at the most.
    static constexpr std::size_t batchBytes = 16 << 20;
    /// The rows that one worker decodes in turn.
    static constexpr std::size_t pieceRows = 16;

    void decodeBatch() {
        m_batchFirst = m_next;
        m_batchCount = std::min(m_batchRows, m_lengths.size() - m_next);
        m_batch.resize(m_batchCount * m_bytes);
        const qint64 start = m_file.Position();
        const auto first = m_lengths.begin() + qint64(m_batchFirst);
        const quint64 coded = std::accumulate(first, first + qint64(m_batchCount), quint64(0));
        std::vector<uchar> data;
        bool agreed = coded <= quint64(m_file.BytesLeft());
        if (agreed) {
            data.resize(coded);
            agreed = m_file.ReadBuffer(data.data(), qint64(coded)) == qint64(coded) && decodeApart(data);
        }
        m_rowEnds.resize(m_batchCount);
        if (agreed) {
            qint64 end = start;
            for (std::size_t i = 0; i < m_batchCount; ++i)
                m_rowEnds[i] = end += qint64(first[qint64(i)]);
        } else {
            require(m_file.Seek(start), ErrorText::ReadError);
            for (std::size_t i = 0; i < m_batchCount; ++i) {
                try {
                    require(std::size_t(m_file.ReadDecoded(m_batch.data() + i * m_bytes, unsigned(m_bytes))) == m_bytes,
                            ErrorText::ReadError);
                } catch (const FileFormatError&) {
                    m_failure = std::current_exception();
                    m_batchCount = i;
                    break;
                }
                m_rowEnds[i] = m_file.Position();
            }
        }
    }

    /// Decodes the batch's rows from where the table puts them in `data`, in pieces on all cores. False where a row
    /// does not take up exactly the bytes that the table gives it.
    bool decodeApart(const std::vector<uchar>& data) {
        const auto first = m_lengths.begin() + qint64(m_batchFirst);
        std::vector<std::size_t> offsets(m_batchCount + 1, 0);
        for (std::size_t i = 0; i < m_batchCount; ++i)
            offsets[i + 1] = offsets[i] + std::size_t(first[qint64(i)]);
        std::atomic<bool> failed = false;
        parallelFor(int(divideRoundingUp(m_batchCount, pieceRows)), [&](int piece) {
            const std::size_t from = std::size_t(piece) * pieceRows, to = std::min(from + pieceRows, m_batchCount);
            try {
                MemoryReadWrite memory(
                    bigEndian, QByteArray::fromRawData(reinterpret_cast<const char*>(data.data() + offsets[from]),
                                                       qsizetype(offsets[to] - offsets[from])));
                Codecs::PackBitsCodec codec(&memory);
                for (std::size_t i = from; i < to && !failed; ++i) {
                    codec.DecodeRow(m_batch.data() + i * m_bytes, int(m_bytes));
                    if (std::size_t(memory.Position()) != offsets[i + 1] - offsets[from])
                        failed = true;
                }
            } catch (const FileFormatError&) {
                failed = true;
            }
        });
        return !failed;
    }

    BaseReadWrite& m_file;
    const std::vector<quint32> m_lengths;
    const std::size_t m_bytes;
    const quint16 m_predictionDepth;
    std::vector<uchar> m_decoded, m_scratch;
    std::vector<uchar> m_batch;
    std::vector<qint64> m_rowEnds; ///< Where each row of the batch ends in the file.
    const std::size_t m_batchRows;
    std::size_t m_batchFirst = 0, m_batchCount = 0, m_next = 0;
    std::exception_ptr m_failure; ///< Of the row after the batch's last one, which the data could not give.
};

std::vector<quint32> PsdFileStruct::startComposite(ePSDCompression compression, int planes) {
    const std::size_t bytes = rowBytes();
    const qint64 storedRows = qint64(planes) * height;
    std::vector<quint32> lengths;
    switch (compression) {
    default: // raw, and any kind that no writer uses, is read as raw
        ReleaseCodec();
        requireBackedByFile({qint64(bytes), storedRows}, BytesLeft(), Expansion::none, ErrorText::ReadError);
        break;
    case ePSDCompression::RunLength: {
        // The table of stored row lengths lets rows be decoded apart; it is checked against the data it describes.
        // It lists the rows of every channel, also those of channels that are not read.
        const int entryBytes = version == 2 ? 4 : 2;
        const qint64 table = qint64(channels) * height * entryBytes;
        require(Holds(quint64(Position()), quint64(table)), ErrorText::ReadError);
        lengths.resize(std::size_t(storedRows));
        for (quint32& length : lengths)
            length = version == 2 ? ReadLong() : ReadWord();
        require(Skip(table - qint64(lengths.size()) * entryBytes), ErrorText::ReadError);
        requireBackedByFile({qint64(bytes), storedRows}, BytesLeft(), Expansion::runLength, ErrorText::ReadError);
        SetCodec(std::make_shared<Codecs::PackBitsCodec>(this));
        break;
    }
    case ePSDCompression::Zip:
    case ePSDCompression::ZipPrediction:
        requireBackedByFile({qint64(bytes), storedRows}, BytesLeft(), Expansion::deflate, ErrorText::ReadError);
        SetCodec(std::make_shared<Codecs::ZipCodec>(this));
        break;
    }
    return lengths;
}

void PsdFileStruct::decode(DecodeTargets::Requests requests, ProgressData* progress) {
    require(imageDataPosition != 0 && Seek(qint64(imageDataPosition)), ErrorText::ReadError);
    const auto compression = ePSDCompression(ReadWord());
    const bool indexed = colorMode == modeIndexed;
    const bool alpha = hasAlpha();
    const std::vector<Channel> list = storedChannels(colorSpace, alpha);
    const int planes = indexed ? 1 : int(list.size());
    require(planes <= channels, ErrorText::DamagedFile);
    CompositeRows rows(*this, startComposite(compression, planes), rowBytes(),
                       compression == ePSDCompression::ZipPrediction ? depth : 0);

    const PixelFormat format = formatOf(indexed ? storedChannels(ColorSpace::RGB, alpha) : list, channelType);
    DecodeTargets targets(requests, size(), format);
    if (progress)
        StartProgress(progress);
    if (indexed) {
        keepingWrittenRows([&] { decodeIndexed(rows, targets, alpha); }, [&] { targets.keepWritten(); });
    } else {
        const bool invert = colorSpace == ColorSpace::CMYK && depth != 32;
        for (const Channel channel : list)
            decodePlane(rows, targets, channel, invert && channel != Channel::Alpha,
                        format.pixelSize() / format.count());
    }
    ReleaseCodec();
    targets.finish();
    if (alpha && !indexed)
        for (DecodeTargets::Target& target : targets)
            removeWhiteMatte(target.rows.plane());
}

void PsdFileStruct::decodeIndexed(CompositeRows& rows, DecodeTargets& targets, bool alpha) const {
    // One plane of indices, each of which gives a whole pixel.
    for (quint32 y = 0; y < height; ++y) {
        const uchar* row = rows.next(nullptr);
        for (DecodeTargets::Target& target : targets) {
            if (!takesRow(target, y))
                continue;
            uchar* out = target.rows.row(int(y) / target.factor);
            const std::size_t pixelBytes = std::size_t(target.rows.format().pixelSize());
            const std::size_t step = std::size_t(target.factor), width = std::size_t(target.size.width);
            for (std::size_t x = 0; x < width; ++x, out += pixelBytes) {
                const uchar index = row[x * step];
                out[0] = paletteRed[index];
                out[1] = paletteGreen[index];
                out[2] = paletteBlue[index];
                if (alpha)
                    out[3] = index == transparencyIndex ? 0 : 255;
            }
        }
        nextRow(rows.position());
    }
}

void PsdFileStruct::decodePlane(CompositeRows& rows, DecodeTargets& targets, Channel channel, bool inverted,
                                int sampleBytes) const {
    // The planes follow each other: each row goes straight into its own channel of every target.
    struct Sink {
        RowWriter rows;
        std::size_t factor;
        std::size_t width;
    };
    const PixelFormat channelFormat = formatOf({channel}, channelType);
    const bool copied = depth == 8 && !inverted;
    std::vector<Sink> sinks;
    for (DecodeTargets::Target& target : targets)
        sinks.push_back({RowWriter(target.rows.plane(), channelFormat), std::size_t(target.factor),
                         std::size_t(target.size.width)});
    // Bytes that need no conversion are decoded into the finest target's own row.
    const bool inPlace = copied && targets.front().factor == 1 && rows.decodesInPlace();
    quint32 y = 0;
    bool decoding = false;
    const auto decodeRows = [&] {
        for (; y < height; ++y) {
            decoding = true;
            const uchar* row = rows.next(inPlace ? sinks.front().rows.row(int(y)) : nullptr);
            decoding = false;
            auto target = targets.begin();
            for (std::size_t t = 0; t < sinks.size(); ++t, ++target) {
                Sink& sink = sinks[t];
                if (!takesRow(*target, y) || (inPlace && t == 0))
                    continue;
                uchar* out = sink.rows.row(int(y / sink.factor));
                if (copied && sink.factor == 1) {
                    std::memcpy(out, row, sink.width);
                } else if (copied) {
                    for (std::size_t x = 0; x < sink.width; ++x)
                        out[x] = row[x * sink.factor];
                } else {
                    for (std::size_t x = 0; x < sink.width; ++x, out += sampleBytes)
                        storeSample(out, row, x * sink.factor, depth, inverted);
                }
            }
            nextRow(rows.position());
        }
    };
    // A failure keeps the rows of the channel read before it; a row that it stops halfway, decoded in place, is
    // black again.
    const auto keep = [&] {
        if (decoding && inPlace)
            std::fill_n(sinks.front().rows.row(int(y)), sinks.front().rows.rowBytes(), uchar(0));
        for (Sink& sink : sinks)
            sink.rows.flushWritten();
    };
    keepingWrittenRows(decodeRows, keep);
    for (Sink& sink : sinks)
        sink.rows.flush();
}

void PsdFileStruct::writeLengthField(quint64 length) {
    if (version == 2)
        WriteLongLong(length);
    else
        WriteLong(quint32(length));
}

void PsdFileStruct::WriteColorModeData() {
    if (depth != 32) {
        WriteLong(0);
        return;
    }
    WriteLong(74);
    Write("hdrt");
    WriteLong(3);
    WriteFloat(0.5f);
    WriteLong(2);
    WriteLong(8);
    for (const char unit : QByteArrayView("Default"))
        WriteWord(quint16(unit));
    WriteWord(0);
    WriteWord(2);
    WriteWord(2);
    WriteLong(0);
    WriteWord(255);
    WriteWord(255);
    WriteWord(257);
    WriteLong(0);
    WriteLong(0);
    WriteFloat(16.0f);
    WriteLong(1);
    WriteFloat(0.0f);
    WriteFloat(1.0f);
}

void PsdFileStruct::WriteFlat(const PixelPlane& plane, bool alpha, ProgressData* progress) {
    colorSpace = plane.channelSet().colorSpace();
    const std::vector<Channel> list = storedChannels(colorSpace, alpha);
    channelType = plane.channelType();
    writeHeader(plane, list.size());
    const QByteArray resources = resourceSection(false);
    WriteLong(quint32(resources.size()));
    Write(resources);
    // No layers: an empty layer info and an empty global mask make up the section.
    writeLengthField(quint64(version == 2 ? 8 : 4) + 4);
    writeLengthField(0);
    WriteLong(0);
    writeComposite(plane, list, progress);
}

void PsdFileStruct::WriteLayered(const PixelPlane& plane, bool alpha, ProgressData* progress) {
    colorSpace = plane.channelSet().colorSpace();
    const std::vector<Channel> list = storedChannels(colorSpace, alpha);
    channelType = plane.channelType();
    writeHeader(plane, list.size());
    const QByteArray resources = resourceSection(true);
    WriteLong(quint32(resources.size()));
    Write(resources);

    // The section's length is filled in once its layer info, empty global mask and blocks are written.
    const qint64 sectionPosition = Position();
    writeLengthField(0);
    const qint64 infoPosition = Position();
    writeLengthField(0);
    if (depth == 8 && !layers.empty()) {
        const quint64 length = writeLayerInfoBody(ePSDCompression::RunLength);
        const qint64 end = Position();
        require(Seek(infoPosition), ErrorText::WriteError);
        writeLengthField(length);
        require(Seek(end), ErrorText::WriteError);
    }
    WriteLong(0); // global layer mask
    if (depth > 8 && !layers.empty()) {
        Write("8BIM");
        Write(depth == 32 ? "Lr32" : "Lr16");
        const qint64 lengthPosition = Position();
        writeLengthField(0);
        const quint64 length = writeLayerInfoBody(ePSDCompression::ZipPrediction);
        const qint64 end = Position();
        require(Seek(lengthPosition), ErrorText::WriteError);
        writeLengthField(length);
        require(Seek(end), ErrorText::WriteError);
    }
    const qint64 end = Position();
    require(Seek(sectionPosition), ErrorText::WriteError);
    writeLengthField(quint64(end - sectionPosition) - (version == 2 ? 8 : 4));
    require(Seek(end), ErrorText::WriteError);
    writeComposite(plane, list, progress);
}

void PsdFileStruct::writeHeader(const PixelPlane& plane, std::size_t channelCount) {
    require(plane.width() >= 1 && plane.height() >= 1 && quint32(plane.width()) <= maxSide(version)
                && quint32(plane.height()) <= maxSide(version),
            ErrorText::WriteError);
    width = quint32(plane.width());
    height = quint32(plane.height());
    channels = quint16(channelCount);
    switch (channelType) {
    case ChannelType::UInt8: depth = 8; break;
    case ChannelType::UInt16: depth = 16; break;
    case ChannelType::Float: depth = 32; break;
    default: throw FileFormatError(QString::fromUtf8(unsupportedDepth));
    }
    require(colorSpace == ColorSpace::Gray || colorSpace == ColorSpace::RGB || colorSpace == ColorSpace::CMYK
                || colorSpace == ColorSpace::Lab,
            ErrorText::UnsupportedColorSpace);
    colorMode = colorSpace == ColorSpace::Gray   ? 1
                : colorSpace == ColorSpace::RGB  ? 3
                : colorSpace == ColorSpace::CMYK ? 4
                                                 : 9;
    require(Seek(0), ErrorText::WriteError);
    WriteLong(signature);
    WriteWord(version);
    for (int i = 0; i < 3; ++i)
        WriteWord(0);
    WriteWord(channels);
    WriteLong(height);
    WriteLong(width);
    WriteWord(depth);
    WriteWord(colorMode);
    WriteColorModeData();
}

QByteArray PsdFileStruct::resourceSection(bool layered) const {
    // Resources in the order in which the format lists them; the layer state and the selected layers only with
    // layers. Each has an empty name, and data padded to an even length.
    QByteArray resources;
    const auto block = [&](quint16 id, const QByteArray& data) {
        QByteArray head("8BIM", 4);
        head.append(char(id >> 8)).append(char(id & 0xff)).append(2, '\0');
        const quint32 size = quint32(data.size());
        for (int shift = 24; shift >= 0; shift -= 8)
            head.append(char(size >> shift));
        resources += head + data;
        if (size % 2)
            resources.append('\0');
    };
    const auto words = [](std::initializer_list<quint32> values, int bytes) {
        QByteArray data;
        for (const quint32 value : values)
            for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
                data.append(char(value >> shift));
        return data;
    };
    {
        // 16.16 fixed point, each cut toward zero; the sizes are shown in points.
        constexpr quint16 displayInPoints = 3;
        // Any unit but the inch is taken for centimetres.
        const quint16 unit = resolutionUnit == resolutionPerInch ? unitPerInch : unitPerCentimetre;
        const auto fixed = [&words](double value) {
            value = value >= 0 ? std::min(value, 0xffff + 0xffff / fixedOne) : 0.0;
            const double whole = std::trunc(value);
            return words({quint32(whole), quint32((value - whole) * fixedOne)}, 2);
        };
        block(ResolutionInfo, fixed(xResolution) + words({unit, displayInPoints}, 2) + fixed(yResolution)
                                  + words({unit, displayInPoints}, 2));
    }
    if (layered)
        block(LayerState, words({targetLayer}, 2));
    if (!iptcData.isEmpty())
        block(Iptc, iptcData);
    if (const std::size_t count = horizontalGuides.size() + verticalGuides.size(); count > 0) {
        QByteArray guides = words({1, 576, 576, quint32(count)}, 4);
        for (const auto& [list, direction] :
             {std::pair{&horizontalGuides, char(1)}, std::pair{&verticalGuides, char(0)}})
            for (const double position : *list)
                guides += words({quint32(qint32(std::clamp(position * 32, -0x1p31, 0x1p31 - 1)))}, 4).append(direction);
        block(GridAndGuides, guides);
    }
    block(Url, NiraxSoftware());
    if (!thumbnailData.isEmpty())
        block(Thumbnail, words({thumbnail.format, thumbnail.width, thumbnail.height, thumbnail.widthBytes,
                                thumbnail.totalSize, thumbnail.compressedSize},
                               4)
                             + words({thumbnail.bitsPerPixel, thumbnail.planes}, 2) + thumbnailData);
    if (!iccProfile.isEmpty())
        block(IccProfile, iccProfile);
    if (!alphaIdentifiers.empty()) {
        QByteArray ids;
        for (const quint32 id : alphaIdentifiers)
            ids += words({id}, 4);
        block(AlphaIdentifiers, ids);
    }
    if (!exifData.isEmpty())
        block(Exif1, exifData);
    if (layered && !selectedLayerIds.empty()) {
        QByteArray ids = words({quint32(selectedLayerIds.size())}, 2);
        for (const quint32 id : selectedLayerIds)
            ids += words({id}, 4);
        block(LayerSelectionIds, ids);
    }
    return resources;
}

void PsdFileStruct::writeComposite(const PixelPlane& plane, const std::vector<Channel>& list, ProgressData* progress) {
    const bool packed = depth != 32;
    WriteWord(quint16(packed ? ePSDCompression::RunLength : ePSDCompression::Raw));
    const std::size_t bytes = rowBytes();
    const qint64 tablePosition = Position();
    std::vector<quint32> lengths;
    if (packed) {
        lengths.reserve(std::size_t(channels) * height);
        // Row lengths, two bytes each in PSD and four in PSB, are filled in once the rows are written.
        const std::vector<uchar> table(checkedBufferSize({qint64(channels), height, version == 2 ? 4 : 2}), 0);
        require(WriteBuffer(table.data(), qint64(table.size())) == qint64(table.size()), ErrorText::WriteError);
        SetCodec(std::make_shared<Codecs::PackBitsCodec>(this));
    }

    const PixelFormat format = formatOf(list, channelType);
    RowReader reader(plane, format);
    const auto sampleBytes = std::size_t(format.pixelSize() / format.count());
    // With transparency, the colours go over white.
    const bool matte = list.back() == Channel::Alpha;
    std::vector<uchar> row(bytes), laid(matte ? width * sampleBytes : 0);
    // A step, and a look at the stop request, for every row of every channel.
    CountedSteps steps(progress, int(list.size()) * int(height));
    for (std::size_t c = 0; c < list.size(); ++c) {
        const bool invert = colorSpace == ColorSpace::CMYK && depth != 32 && list[c] != Channel::Alpha;
        const bool overWhite = matte && list[c] != Channel::Alpha;
        for (quint32 y = 0; y < height; ++y) {
            const uchar* pixels = reader.row(int(y));
            const uchar* samples = pixels + c * sampleBytes;
            std::size_t stride = std::size_t(format.pixelSize());
            if (overWhite) {
                layRowOverWhite(laid.data(), pixels, width, format, c, list[c]);
                samples = laid.data();
                stride = sampleBytes;
            }
            for (quint32 x = 0; x < width; ++x)
                storeFileSample(row.data(), x, samples + x * stride, depth, invert);
            if (packed) {
                const int written = WriteEncoded(row.data(), unsigned(bytes));
                require(written >= 0 && (version == 2 || written <= 0xffff), ErrorText::WriteError);
                lengths.push_back(quint32(written));
            } else {
                require(WriteBuffer(row.data(), qint64(bytes)) == qint64(bytes), ErrorText::WriteError);
            }
            steps.NextStep();
        }
    }
    ReleaseCodec();
    if (packed) {
        const qint64 end = Position();
        require(Seek(tablePosition), ErrorText::WriteError);
        for (const quint32 length : lengths)
            version == 2 ? void(WriteLong(length)) : void(WriteWord(quint16(length)));
        require(Seek(end), ErrorText::WriteError);
    }
}

} // namespace Nirax::Document::FileFormat
