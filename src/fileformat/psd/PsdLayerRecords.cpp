// The layer and mask section: the layer records, the channel blocks that follow them, and the blocks at the section's
// end, of which the 16-bit and 32-bit layer lists are read and everything else is skipped.
#include "fileformat/SizeGuard.h"
#include "fileformat/codec/PackBitsCodec.h"
#include "fileformat/codec/ZipCodecs.h"
#include "fileformat/psd/PsdFileStruct.h"
#include "fileformat/psd/PsdSamples.h"
#include "fileformat/psd/text/TypeTool.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Nirax::Document::FileFormat {

using namespace psd;

namespace {

constexpr quint32 blockSignature = psdKey("8BIM"), wideSignature = psdKey("8B64");
/// More channels than any colour mode has with its transparency and masks.
constexpr unsigned maxLayerChannels = 56;
/// Coordinates beyond this lie outside any canvas by more than its greatest side.
constexpr qint64 maxCoordinate = 1 << 30;

struct BlendKey {
    quint32 key;
    LayerCombiner::eMode mode;
};
using enum LayerCombiner::eMode;
/// The keys and their modes; the first key of a mode is the one written. Keys without a mode read as normal.
constexpr BlendKey blendKeys[] = {
    {psdKey("pass"), PassThrough}, {psdKey("norm"), Normal},      {psdKey("diss"), Dissolve},
    {psdKey("dark"), Darken},      {psdKey("mul "), Multiply},    {psdKey("idiv"), ColorBurn},
    {psdKey("lbrn"), ColorBurn},   {psdKey("lite"), Lighten},     {psdKey("scrn"), Screen},
    {psdKey("div "), ColorDodge},  {psdKey("lddg"), LinearDodge}, {psdKey("over"), Overlay},
    {psdKey("sLit"), SoftLight},   {psdKey("hLit"), HardLight},   {psdKey("diff"), Difference},
    {psdKey("smud"), Exclusion},   {psdKey("fsub"), Subtract},    {psdKey("fdiv"), Divide},
};

/// The keys of adjustment and fill layers, whose pixels are loaded as those of an ordinary layer.
constexpr quint32 adjustmentKeys[] = {
    psdKey("SoCo"), psdKey("GdFl"), psdKey("PtFl"), psdKey("brit"), psdKey("levl"), psdKey("curv"), psdKey("expA"),
    psdKey("vibA"), psdKey("hue "), psdKey("hue2"), psdKey("blnc"), psdKey("blwh"), psdKey("phfl"), psdKey("mixr"),
    psdKey("selc"), psdKey("thrs"), psdKey("post"), psdKey("nvrt"), psdKey("grdm"),
};

/// The end-of-section keys whose lengths are 64-bit in the large variant.
constexpr quint32 wideKeys[] = {
    psdKey("Alph"), psdKey("FEid"), psdKey("FMsk"), psdKey("FXid"), psdKey("LMsk"), psdKey("Layr"), psdKey("Lr16"),
    psdKey("Lr32"), psdKey("Mt16"), psdKey("Mt32"), psdKey("Mtrn"), psdKey("PxSD"), psdKey("lnk2"),
};

/// The number of records of a stored layer count: its magnitude, and none for the lowest count, whose magnitude does
/// not fit in 16 bits.
int layerCount(qint16 stored) {
    return stored == std::numeric_limits<qint16>::min() ? 0 : std::abs(int(stored));
}

template <std::size_t N>
bool listed(const quint32 (&keys)[N], quint32 key) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

const char* channelTooLarge = QT_TRANSLATE_NOOP("FileFormat", "The layer channel is too large for this file format!");

/// The bits of a record's protection setting and the locks they stand for; the highest bit locks everything.
constexpr quint32 protectsAll = 0x80000000u;
constexpr std::pair<quint32, eLayerLocks> protectionBits[] = {
    {0x01, eLayerLocks::Alpha}, {0x02, eLayerLocks::Color}, {0x04, eLayerLocks::Position}};

/// The greatest length of a record's own name, which a byte counts.
constexpr qsizetype maxNameBytes = 255;

/// The mask part of a record's extra data, with its length.
void writeMaskData(BaseReadWrite& out, const PSDLayerStruct& record) {
    if (record.maskRect.isEmpty()) {
        out.WriteLong(0);
        return;
    }
    constexpr quint32 maskBytes = 20;
    out.WriteLong(maskBytes);
    for (const int value : {record.maskRect.top, record.maskRect.left, record.maskRect.bottom, record.maskRect.right})
        out.WriteLong(quint32(value));
    out.PutChar(record.maskDefaultColor);
    out.PutChar(record.maskFlags);
    out.WriteWord(0);
}

/// The blending ranges, gray and four channels, with their length.
void writeBlendingRanges(BaseReadWrite& out, const PSDLayerStruct& record) {
    constexpr std::size_t channelCount = 4;
    out.WriteLong(quint32((channelCount + 1) * 8));
    const auto ranges = [&](const BlendingRanges& pair) {
        for (const auto* levels : {&pair.source, &pair.destination})
            for (const uchar level : *levels)
                out.PutChar(level);
    };
    ranges(record.grayRanges);
    for (std::size_t i = 0; i < channelCount; ++i)
        ranges(i < record.channelRanges.size() ? record.channelRanges[i] : BlendingRanges());
}

void writeZeros(BaseReadWrite& out, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i)
        out.PutChar(0);
}

/// The name as the record stores it, padded to a multiple of four with its length byte. A name too long for that
/// byte is cut before a character; it goes whole into the Unicode name.
void writeRecordName(BaseReadWrite& out, const QString& text) {
    QByteArray name = text.toUtf8();
    if (name.size() > maxNameBytes) {
        qsizetype cut = maxNameBytes;
        while (cut > 0 && (uchar(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    out.PutChar(uchar(name.size()));
    out.Write(name);
    writeZeros(out, (4 - (name.size() + 1) % 4) % 4);
}

/// The Unicode name block's length: the count of UTF-16 units and the units, rounded down to a multiple of four.
quint32 unicodeNameLength(const QString& text) {
    return quint32((2 * text.size() + 7) & ~qsizetype(3));
}

/// The Unicode name block's data: the count and the units, then zeros to the block's length.
void writeUnicodeName(BaseReadWrite& out, const QString& text) {
    out.WriteLong(quint32(text.size()));
    for (const QChar unit : text)
        out.WriteWord(unit.unicode());
    writeZeros(out, qsizetype(unicodeNameLength(text)) - 4 - 2 * text.size());
}

/// The signature, key and length that open a block of a record.
void writeBlockHeader(BaseReadWrite& out, const char (&key)[5], quint32 length) {
    out.WriteLong(blockSignature);
    out.WriteLong(psdKey(key));
    out.WriteLong(length);
}

/// Writes the 32-bit length field at `lengthPosition` with the bytes written after it, and returns to the end.
void patchLength(BaseReadWrite& out, qint64 lengthPosition) {
    const qint64 end = out.Position();
    require(out.Seek(lengthPosition), ErrorText::WriteError);
    out.WriteLong(quint32(end - lengthPosition - 4));
    require(out.Seek(end), ErrorText::WriteError);
}

quint32 protectionOf(LayerLocks locks) {
    if (locks.testFlag(eLayerLocks::All))
        return protectsAll;
    quint32 protection = 0;
    for (const auto& [bit, lock] : protectionBits)
        if (locks.testFlag(lock))
            protection |= bit;
    return protection;
}

LayerLocks locksOf(quint32 protection) {
    if (protection & protectsAll)
        return eLayerLocks::All;
    LayerLocks locks;
    for (const auto& [bit, lock] : protectionBits)
        locks.setFlag(lock, protection & bit);
    return locks;
}

} // namespace

void BlendingRanges::order(std::array<uchar, 4>& levels) {
    for (int i = 2; i >= 0; --i)
        levels[std::size_t(i)] = std::min(levels[std::size_t(i)], levels[std::size_t(i) + 1]);
}

PSDLayerStruct::PSDLayerStruct() : channelRanges(4) {}

Channel psdChannel(ColorSpace space, qint16 id) {
    using enum Channel;
    if (id == -1)
        return Alpha;
    if (id == -2)
        return Mask;
    if (id < 0)
        return None;
    std::vector<Channel> colours;
    switch (space) {
    case ColorSpace::Gray:
    case ColorSpace::RGB:
    case ColorSpace::CMYK:
    case ColorSpace::Lab: colours = storedChannels(space, false); break;
    default: return None;
    }
    return std::size_t(id) < colours.size() ? colours[std::size_t(id)] : None;
}

LayerCombiner::eMode psdBlendMode(quint32 key) {
    for (const BlendKey& entry : blendKeys)
        if (entry.key == key)
            return entry.mode;
    return Normal;
}

quint32 psdBlendKey(LayerCombiner::eMode mode) {
    for (const BlendKey& entry : blendKeys)
        if (entry.mode == mode)
            return entry.key;
    return psdKey("norm");
}

// Reading ---------------------------------------------------------------------------------------------------------

void PsdFileStruct::ReadLayerAndMaskInfo(quint64 position, ProgressData* progress) {
    walkLayerLists(position, true, [&](quint64 at, quint64 end) { readLayerInfo(at, end, progress); });
}

void PsdFileStruct::CheckLayerAndMaskInfo(quint64 position) {
    walkLayerLists(position, true, [&](quint64 at, quint64 end) {
        require(end - at >= 2, ErrorText::DamagedFile);
        const int count = layerCount(qint16(ReadWord(at)));
        std::vector<PSDLayerStruct> records;
        for (int i = 0; i < count; ++i) {
            PSDLayerStruct record;
            if (!readLayerRecord(record, at, end))
                break;
            records.push_back(std::move(record));
        }
        for (const PSDLayerStruct& record : records)
            for (const ChannelStruct& entry : record.channelEntries) {
                require(entry.dataLength <= end - at, ErrorText::DamagedFile);
                at += entry.dataLength;
            }
    });
}

void PsdFileStruct::walkLayerLists(quint64 position, bool strict, const std::function<void(quint64, quint64)>& list) {
    require(Seek(qint64(position)), ErrorText::ReadError);
    const quint64 field = version == 2 ? 8 : 4;
    const quint64 length = lengthField();
    require(Holds(position + field, length), ErrorText::ReadError); // the file ends inside the section
    const quint64 end = position + field + length;
    imageDataPosition = end;
    // What does not add up is damage: an error when reading the layers, and the end of the walk otherwise.
    const auto sound = [strict](bool condition) {
        require(condition || !strict, ErrorText::DamagedFile);
        return condition;
    };
    if (length == 0)
        return;
    quint64 at = position + field;
    if (!sound(end - at >= field))
        return;
    const quint64 info = version == 2 ? ReadLongLong(at) : ReadLong(at);
    if (!sound(info <= end - at))
        return;
    if (info > 0)
        list(at, at + info);
    at += info;
    if (end - at < 4)
        return;
    const quint32 globalMask = ReadLong(at);
    if (!sound(globalMask <= end - at))
        return;
    at += globalMask;

    while (end - at >= 12) {
        const quint32 signature = ReadLong(at);
        if (signature != blockSignature && signature != wideSignature)
            break;
        const quint32 key = ReadLong(at);
        const bool wide = version == 2 && listed(wideKeys, key);
        if (!sound(end - at >= (wide ? 8u : 4u)))
            return;
        const quint64 size = wide ? ReadLongLong(at) : ReadLong(at);
        if (!sound(size <= end - at))
            return;
        if (key == psdKey("Lr16") || key == psdKey("Lr32"))
            list(at, at + size);
        at += std::min((size + 3) & ~quint64(3), end - at);
    }
}

void PsdFileStruct::readLayerInfo(quint64 position, quint64 end, ProgressData* progress) {
    require(end - position >= 2, ErrorText::DamagedFile);
    const auto stored = qint16(ReadWord(position));
    mergedTransparency = mergedTransparency || stored < 0;
    const int count = layerCount(stored);
    const std::size_t first = layers.size();
    for (int i = 0; i < count; ++i) {
        PSDLayerStruct record;
        record.layerId = quint32(i);
        if (!readLayerRecord(record, position, end))
            break;
        layers.push_back(std::move(record));
    }
    if (progress)
        StartProgress(progress);
    readLayerChannels(first, position, end);
}

bool PsdFileStruct::readLayerRecord(PSDLayerStruct& record, quint64& position, quint64 end) {
    // The fixed part: bounds, the channel count and, after the entries, the blend settings and the extra length.
    require(end - position >= 18, ErrorText::DamagedFile);
    record.rect = readBounds(position);
    record.offset = record.rect.topLeft();
    const unsigned count = ReadWord(position);
    require(count <= maxLayerChannels, ErrorText::DamagedFile);
    const quint64 entryBytes = version == 2 ? 10 : 6;
    require(end - position >= count * entryBytes + 16, ErrorText::DamagedFile);
    bool transparent = false;
    for (unsigned i = 0; i < count; ++i) {
        ChannelStruct entry;
        entry.psdId = qint16(ReadWord(position));
        entry.channel = psdChannel(colorSpace, entry.psdId);
        entry.dataLength = version == 2 ? ReadLongLong(position) : ReadLong(position);
        transparent = transparent || entry.channel == Channel::Alpha;
        record.channelEntries.push_back(entry);
    }
    const bool background = !transparent;
    if (background) {
        record.name = QCoreApplication::translate("Document", "Background");
        record.locks = eLayerLocks::Position | eLayerLocks::Alpha;
    }
    if (ReadLong(position) != blockSignature)
        return false;
    record.blendMode = psdBlendMode(ReadLong(position));
    record.opacity = float(GetChar(position)) / 255.0f;
    record.clipping = GetChar(position);
    record.flags = GetChar(position);
    ++position; // filler
    if (record.flags & PSDLayerStruct::TransparencyProtected)
        record.locks |= eLayerLocks::Alpha;
    if (!(record.flags & PSDLayerStruct::Hidden))
        record.state |= eLayerState::Visible;
    if (!(record.flags & PSDLayerStruct::PixelsFlagged) || !(record.flags & PSDLayerStruct::PixelsIrrelevant))
        record.nameSource = psdKey("layr");

    const quint32 extra = ReadLong(position);
    require(extra <= end - position, ErrorText::DamagedFile);
    const quint64 recordEnd = position + extra;
    quint64 at = position;
    position = recordEnd;
    const auto sized = [&] {
        require(recordEnd - at >= 4, ErrorText::DamagedFile);
        const quint32 size = ReadLong(at);
        require(size <= recordEnd - at, ErrorText::DamagedFile);
        return size;
    };

    const quint32 mask = sized();
    readRecordMask(record, at, mask);
    at += mask;
    const quint32 ranges = sized();
    readBlendingRanges(record, at, ranges);
    at += ranges;

    require(recordEnd - at >= 1, ErrorText::DamagedFile);
    const quint8 nameLength = GetChar(at);
    const quint64 nameBytes = ((nameLength + 4u) & ~3u) - 1;
    require(nameBytes <= recordEnd - at, ErrorText::DamagedFile);
    if (!background && nameLength > 0)
        record.name = QString::fromUtf8(bytesAt(at, nameLength));
    at += nameBytes;
    readLayerBlocks(record, at, recordEnd);
    return true;
}

IRect PsdFileStruct::readBounds(quint64& position) {
    qint64 side[4];
    for (qint64& value : side) {
        value = qint32(ReadLong(position));
        require(std::abs(value) <= maxCoordinate, ErrorText::DamagedFile);
    }
    const auto [top, left, bottom, right] = side;
    // Bounds whose far edge precedes the near one hold nothing.
    const IRect bounds(int(left), int(top), int(std::max(left, right)), int(std::max(top, bottom)));
    require(quint32(bounds.width()) <= maxSide(version) && quint32(bounds.height()) <= maxSide(version),
            ErrorText::DamagedFile);
    return bounds;
}

void PsdFileStruct::readRecordMask(PSDLayerStruct& record, quint64 position, quint32 length) {
    // A mask part shorter than its fields holds no mask.
    if (length < 18)
        return;
    record.maskRect = readBounds(position);
    record.maskDefaultColor = GetChar(position);
    record.maskFlags = GetChar(position);
    if (!(record.maskFlags & PSDLayerStruct::MaskUnlinked))
        record.state |= eLayerState::MaskLinked;
}

void PsdFileStruct::readBlendingRanges(PSDLayerStruct& record, quint64 position, quint32 length) {
    // Eight levels a channel, the composite gray first.
    constexpr quint32 rangeBytes = 8;
    const auto readRanges = [&](BlendingRanges& target) {
        for (auto* levels : {&target.source, &target.destination}) {
            for (uchar& level : *levels)
                level = GetChar(position);
            BlendingRanges::order(*levels);
        }
    };
    if (length < rangeBytes)
        return;
    readRanges(record.grayRanges);
    if (length % rangeBytes != 0)
        return;
    const std::size_t pairs = length / rangeBytes - 1;
    if (pairs > record.channelRanges.size())
        record.channelRanges.resize(pairs);
    for (std::size_t i = 0; i < pairs; ++i)
        readRanges(record.channelRanges[i]);
}

void PsdFileStruct::readLayerBlocks(PSDLayerStruct& record, quint64 position, quint64 end) {
    while (end - position >= 12) {
        if (ReadLong(position) != blockSignature)
            return;
        const quint32 key = ReadLong(position);
        const quint32 size = ReadLong(position);
        if (size > end - position)
            return; // a block that overruns its record ends the record's blocks
        quint64 data = position;
        position += size;
        if (key == psdKey("luni") && size >= 4) {
            const quint32 units = std::min<quint32>(ReadLong(data), (size - 4) / 2);
            if (units > 0) {
                std::vector<char16_t> text(units);
                for (char16_t& unit : text)
                    unit = ReadWord(data);
                record.name = QString::fromUtf16(text.data(), qsizetype(units));
            }
        } else if (key == psdKey("lyid") && size >= 4) {
            const quint32 id = ReadLong(data);
            if (!selectedLayerIds.empty())
                record.layerId = id;
        } else if (key == psdKey("lnsr") && size >= 4) {
            record.nameSource = ReadLong(data);
        } else if (key == psdKey("lsct") && size >= 4) {
            record.sectionType = ePSDSection(ReadLong(data));
            if (size >= 12 && ReadLong(data) == blockSignature)
                record.blendMode = psdBlendMode(ReadLong(data));
        } else if (key == psdKey("lspf") && size >= 4) {
            if (const quint32 protection = ReadLong(data); protection != 0) {
                record.locks = locksOf(protection);
            }
        } else if (key == psdKey("brst")) {
            for (quint32 i = 0; i + 4 <= size; i += 4)
                record.blendRestrictions.insert(ReadLong(data));
        } else if (listed(adjustmentKeys, key)) {
            record.adjustmentKey = key;
        } else if (key == psdKey("TySh") && importTextLayers) {
            // A damaged block leaves the record without text; the next block starts at this one's end.
            ReadLayerTextData(bytesAt(data, size), record.textData);
        }
    }
}

void PsdFileStruct::readLayerChannels(std::size_t first, quint64 position, quint64 end) {
    for (std::size_t i = first; i < layers.size(); ++i) {
        PSDLayerStruct& record = layers[i];
        for (ChannelStruct& entry : record.channelEntries) {
            require(entry.dataLength <= end - position, ErrorText::DamagedFile);
            IRect area = record.rect;
            if (entry.channel == Channel::Mask && (entry.dataLength < 3 || !record.maskRect.isEmpty()))
                area = record.maskRect;
            if (!area.isEmpty() && entry.channel != Channel::None)
                entry.data = readLayerChannel(position, entry.dataLength, area.size(), entry.channel);
            position += entry.dataLength;
        }
    }
}

ChannelPtr PsdFileStruct::readLayerChannel(quint64 position, quint64 length, const ISize& size, Channel id) {
    if (length < 2)
        return {};
    auto compression = ePSDCompression(ReadWord(position));
    const quint64 coded = length - 2;
    // Layer samples are whole bytes of the file's sample type, also in a file of 1-bit pictures.
    const auto sampleDepth = quint16(8 * elementSize(channelType));
    const std::size_t bytes = checkedBufferSize({qint64(size.width) * elementSize(channelType)});
    const qint64 rows = size.height;
    qint64 expansion = Expansion::deflate;
    switch (compression) {
    case ePSDCompression::RunLength: expansion = Expansion::runLength; break;
    case ePSDCompression::Zip:
    case ePSDCompression::ZipPrediction: break;
    default: // raw, and any kind that no writer uses, is read as raw
        compression = ePSDCompression::Raw;
        expansion = Expansion::none;
        break;
    }
    // A compressed block that cannot hold its rows holds none; a raw one is read as far as it goes.
    if (compression == ePSDCompression::Raw ? coded == 0 : quint64(bytes) * quint64(rows) > coded * quint64(expansion))
        return {};
    // The rows are decoded straight from the file, one at a time.
    require(Seek(qint64(position)), ErrorText::ReadError);
    std::shared_ptr<Codecs::BaseCodec> codec;
    if (compression == ePSDCompression::RunLength) {
        // The table of row lengths is not needed to decode the rows in turn.
        const quint64 table = quint64(rows) * (version == 2 ? 4 : 2);
        if (table > coded || !Skip(qint64(table)))
            return {};
        codec = std::make_shared<Codecs::PackBitsCodec>(this);
    } else if (compression != ePSDCompression::Raw) {
        codec = std::make_shared<Codecs::ZipCodec>(this);
    }

    PixelPlane plane(DataChannel(size, channelType), id);
    const PixelFormat format = formatOf({id}, channelType);
    const int sampleBytes = format.pixelSize();
    const bool invert =
        colorSpace == ColorSpace::CMYK && sampleDepth != 32 && id != Channel::Alpha && id != Channel::Mask;
    std::vector<uchar> row(bytes), scratch;
    // A raw block is read no further than its own end. The part of its last row that a short one leaves unread keeps
    // what the row held before: the samples of the row above, or zeros in the first row. The rows after it are not
    // made up: a few bytes must not stand for a layer of any size.
    quint64 rawLeft = coded;
    const auto decodeRow = [&] {
        try {
            if (codec)
                return codec->DecodeRow(row.data(), int(bytes)) == int(bytes);
            const qint64 wanted = qint64(std::min<quint64>(rawLeft, bytes));
            const qint64 read = wanted > 0 ? ReadBuffer(row.data(), wanted) : 0;
            if (read <= 0)
                return false;
            rawLeft -= quint64(read);
            return true;
        } catch (const FileFormatError&) {
            return false; // a damaged block keeps the rows decoded before the damage
        }
    };
    {
        RowWriter writer(plane, format);
        for (int y = 0; y < rows && decodeRow(); ++y) {
            if (compression == ePSDCompression::ZipPrediction)
                undoPrediction(row.data(), bytes, sampleDepth, scratch);
            uchar* out = writer.row(y);
            for (int x = 0; x < size.width; ++x, out += sampleBytes)
                storeSample(out, row.data(), std::size_t(x), sampleDepth, invert);
            nextRow();
        }
        writer.flush();
    }
    return ChannelPtr(new DataChannel(*plane.channelReadOnly(id)));
}

// Writing ---------------------------------------------------------------------------------------------------------

quint64 PsdFileStruct::writeLayerInfoBody(ePSDCompression compression) {
    const qint64 start = Position();
    writeLayerRecords();
    for (PSDLayerStruct& record : layers)
        for (ChannelStruct& entry : record.channelEntries)
            entry.dataLength = entry.data ? writeLayerChannel(*entry.data, entry.channel, compression)
                                          : (WriteWord(quint16(ePSDCompression::Raw)), 2);
    while ((Position() - start) % 4 != 0)
        Write(QByteArray(1, '\0'));
    const qint64 end = Position();
    // The records again, now with the lengths of their channels; they keep their size.
    require(Seek(start), ErrorText::WriteError);
    writeLayerRecords();
    require(Seek(end), ErrorText::WriteError);
    return quint64(end - start);
}

void PsdFileStruct::writeLayerRecords() {
    require(layers.size() <= 0x7fff, QT_TRANSLATE_NOOP("FileFormat", "Too many layers for this file format!"));
    const qint16 count = qint16(layers.size());
    WriteWord(quint16(mergedTransparency ? -count : count));
    for (const PSDLayerStruct& record : layers) {
        for (const int value : {record.rect.top, record.rect.left, record.rect.bottom, record.rect.right})
            WriteLong(quint32(value));
        WriteWord(quint16(record.channelEntries.size()));
        for (const ChannelStruct& entry : record.channelEntries) {
            WriteWord(quint16(entry.psdId));
            if (version == 2)
                WriteLongLong(entry.dataLength);
            else {
                require(entry.dataLength <= std::numeric_limits<quint32>::max(), channelTooLarge);
                WriteLong(quint32(entry.dataLength));
            }
        }
        WriteLong(blockSignature);
        WriteLong(record.blendMode == PassThrough ? psdKey("norm") : psdBlendKey(record.blendMode));
        const uchar flagBytes[4] = {uchar(std::clamp(record.opacity, 0.0f, 1.0f) * 255), record.clipping, record.flags,
                                    0};
        require(WriteBuffer(flagBytes, 4) == 4, ErrorText::WriteError);
        writeLayerExtraData(record);
    }
}

void PsdFileStruct::writeLayerExtraData(const PSDLayerStruct& record) {
    // The lengths of the extra data and of the text block are known once they are written.
    const qint64 lengthPosition = Position();
    WriteLong(0);
    writeMaskData(*this, record);
    writeBlendingRanges(*this, record);
    writeRecordName(*this, record.name);
    writeBlockHeader(*this, "luni", unicodeNameLength(record.name));
    writeUnicodeName(*this, record.name);
    if (record.adjustmentKey == psdKey("nvrt"))
        writeBlockHeader(*this, "nvrt", 0);
    writeBlockHeader(*this, "lnsr", 4);
    WriteLong(record.nameSource);
    writeBlockHeader(*this, "lyid", 4);
    WriteLong(record.layerId);
    if (record.sectionType != ePSDSection::None) {
        const bool divider = record.sectionType == ePSDSection::Divider;
        writeBlockHeader(*this, "lsct", divider ? 4 : 12);
        WriteLong(quint32(record.sectionType));
        if (!divider) {
            WriteLong(blockSignature);
            WriteLong(psdBlendKey(record.blendMode));
        }
    }
    writeBlockHeader(*this, "lspf", 4);
    WriteLong(protectionOf(record.locks));
    if (!record.blendRestrictions.empty()) {
        writeBlockHeader(*this, "brst", quint32(4 * record.blendRestrictions.size()));
        for (const quint32 id : record.blendRestrictions)
            WriteLong(id);
    }
    if (!record.textData.IsEmpty()) {
        writeBlockHeader(*this, "TySh", 0);
        const qint64 textLength = Position() - 4;
        WriteLayerTextData(*this, record.textData);
        patchLength(*this, textLength);
    }
    patchLength(*this, lengthPosition);
}

quint64 PsdFileStruct::writeLayerChannel(const DataChannel& data, Channel id, ePSDCompression compression) {
    const qint64 start = Position();
    const std::size_t bytes = checkedBufferSize({(qint64(data.width()) * depth + 7) / 8});
    const int rows = data.height();
    const PixelPlane plane(data, id);
    const PixelFormat format = formatOf({id}, data.type());
    const int sampleBytes = format.pixelSize();
    const bool invert = colorSpace == ColorSpace::CMYK && depth != 32 && id != Channel::Alpha && id != Channel::Mask;
    RowReader reader(plane, format);
    std::vector<uchar> row(bytes), scratch;
    const auto fill = [&](int y) {
        const uchar* pixels = reader.row(y);
        for (int x = 0; x < data.width(); ++x)
            storeFileSample(row.data(), std::size_t(x), pixels + std::size_t(x) * std::size_t(sampleBytes), depth,
                            invert);
    };
    WriteWord(quint16(compression));
    if (compression == ePSDCompression::RunLength) {
        const qint64 table = Position();
        const std::vector<uchar> zeros(checkedBufferSize({rows, version == 2 ? 4 : 2}), 0);
        require(WriteBuffer(zeros.data(), qint64(zeros.size())) == qint64(zeros.size()), ErrorText::WriteError);
        std::vector<quint32> lengths;
        lengths.reserve(std::size_t(rows));
        SetCodec(std::make_shared<Codecs::PackBitsCodec>(this));
        for (int y = 0; y < rows; ++y) {
            fill(y);
            const int written = WriteEncoded(row.data(), unsigned(bytes));
            require(written >= 0 && (version == 2 || written <= 0xffff), channelTooLarge);
            lengths.push_back(quint32(written));
        }
        ReleaseCodec();
        const qint64 end = Position();
        require(Seek(table), ErrorText::WriteError);
        for (const quint32 length : lengths)
            version == 2 ? void(WriteLong(length)) : void(WriteWord(quint16(length)));
        require(Seek(end), ErrorText::WriteError);
    } else {
        Codecs::ZipCodec zip(this);
        for (int y = 0; y < rows; ++y) {
            fill(y);
            applyPrediction(row.data(), bytes, depth, scratch);
            require(zip.EncodeRow(row.data(), int(bytes)) >= 0, ErrorText::WriteError);
        }
        require(zip.FlushData() >= 0, ErrorText::WriteError);
    }
    return quint64(Position() - start);
}

} // namespace Nirax::Document::FileFormat
