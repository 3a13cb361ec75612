// The framing of the layered document file, its primitive values, and its pixels: the channel records and the one
// store of tiles that they point into.
#include "fileformat/ProgressHelper.h"
#include "fileformat/codec/NiraxCodecs.h"
#include "fileformat/native/NiraxFileStruct.h"

#include <QCoreApplication>

#include <bit>
#include <zlib.h>

namespace Nirax::Document::FileFormat {

using DataStorage::tileSide;

namespace {

/// Larger channels and canvases are refused before anything is allocated for them.
constexpr int maximumSide = 300000;
constexpr qint64 maximumUniformTiles = qint64(1) << 20;
constexpr quint32 uniformKind = 77;

std::shared_ptr<Codecs::BaseCodec> makeCodec(int kind, BaseReadWrite* io) {
    switch (eCodecType(kind)) {
    case eCodecType::Stored: return std::make_shared<Codecs::BaseCodec>(io);
    case eCodecType::Zip: return std::make_shared<Codecs::NiraxZipCodec>(io);
    case eCodecType::ZipPred: return std::make_shared<Codecs::NiraxZipPredCodec>(io);
    case eCodecType::Lossy: return std::make_shared<Codecs::NiraxLossyCodec>(io);
    }
    return nullptr;
}

/// Calls `action` with a null pointer of the channel's sample type.
template <class Action>
auto bySampleType(ChannelType type, Action&& action) {
    switch (type) {
    case ChannelType::UInt8: return action(static_cast<uchar*>(nullptr));
    case ChannelType::UInt16: return action(static_cast<quint16*>(nullptr));
    case ChannelType::Float: return action(static_cast<float*>(nullptr));
    case ChannelType::Double: return action(static_cast<double*>(nullptr));
    default: throw FileFormatError(ErrorText::DamagedFile);
    }
}

void requireStorable(const DataChannel& channel) {
    require(DataStorage::isSampleType(channel.type()), QT_TRANSLATE_NOOP("FileFormat", "Unsupported bit depth!"));
    require(channel.width() > 0 && channel.height() > 0, ErrorText::WriteError);
}

} // namespace

void requireSound(bool condition) {
    require(condition, ErrorText::DamagedFile);
}

const TableElement* findEntry(const Table& table, unsigned tag, unsigned oldTag) {
    for (const unsigned wanted : {tag, oldTag}) {
        if (wanted == 0)
            continue;
        for (const TableElement& entry : table)
            if (entry.tag == wanted)
                return &entry;
    }
    return nullptr;
}

// Writing -------------------------------------------------------------------------------------------------------------

NiraxFileStruct::NiraxFileStruct(QIODevice* device) : BaseReadWrite(device, littleEndian) {
    SetCodec(std::make_shared<Codecs::NiraxZipPredCodec>(this));
}

qint64 NiraxFileStruct::WriteSignature() {
    return WriteBuffer(reinterpret_cast<const uchar*>(signature), 8);
}

bool NiraxFileStruct::ReadSignature() {
    if (!Seek(0))
        return false;
    std::array<uchar, 8> bytes{};
    return ReadBuffer(bytes.data(), 8) == 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

qint64 NiraxFileStruct::WriteTagsTable(const TagList& entries) {
    QByteArray bytes;
    const auto append = [&](auto value) {
        const auto little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    };
    for (const auto& [tag, size] : entries) {
        if (quint64(size) >> 32) {
            append(quint32(tag | 0x80000000u));
            append(quint64(size));
        } else {
            append(quint32(tag));
            append(quint32(size));
        }
    }
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
    Write(bytes);
    WriteLong(crc);
    WriteLong(quint32(bytes.size() + 4));
    return bytes.size() + 8;
}

qint64 NiraxFileStruct::WritePackedLongLong(quint64 value) {
    qint64 written = 0;
    for (; value > 127; value >>= 7)
        written += PutChar(uchar((value & 0x7F) | 0x80));
    return written + PutChar(uchar(value));
}

qint64 NiraxFileStruct::WriteText(const QString& text) {
    qint64 written = 0;
    for (const QChar unit : text)
        written += WriteWord(unit.unicode());
    return written + WriteWord(0);
}

qint64 NiraxFileStruct::WriteTextBlock(const QString& text) {
    const auto* units = reinterpret_cast<const quint16*>(text.utf16());
    return WriteLong(quint32(2 * text.size())) + WriteEncoded(units, unsigned(text.size()));
}

qint64 NiraxFileStruct::WriteByteArray(const QByteArray& bytes) {
    // A zero byte would end the array early on reading: the array ends there.
    const qsizetype end = bytes.indexOf('\0');
    const QByteArray kept = end < 0 ? bytes : bytes.left(end);
    return Write(kept) + PutChar(0);
}

qint64 NiraxFileStruct::WriteChannelSet(const DataStorage::ChannelSet& channels) {
    quint32 mask = 0;
    for (const Channel channel : channels)
        mask |= 1u << int(channel);
    return WriteLong(mask);
}

qint64 NiraxFileStruct::WritePixelPlane(const PixelPlane& plane) {
    if (plane.channelCount() == 0)
        return 0;
    const DataStorage::ChannelSet channels = plane.channelSet(ChannelFilter::All);
    qint64 written = WriteChannelSet(channels);
    TagList entries;
    for (const Channel id : channels) {
        const DataChannel& channel = *plane.channelReadOnly(id);
        requireStorable(channel);
        const qint64 size = channel.isMonotone() ? WriteMonotoneDataChannel(channel) : WriteDataChannel(channel);
        entries.emplace_back(NiraxTag::Channel, size);
        written += size;
    }
    return written + WriteTagsTable(entries);
}

qint64 NiraxFileStruct::WriteDataChannel(const DataChannel& channel) {
    if (channel.tileCount() == 0)
        return 0;
    requireStorable(channel);
    qint64 written = WriteLong(quint32(channel.width())) + WriteLong(quint32(channel.height()))
                     + PutChar(uchar(int(channel.type()))) + PutChar(0);
    for (int index = 0; index < channel.tileCount(); ++index) {
        const DataStorage::TileDescriptor* tile = channel.pointer_by_number(index);
        auto [found, added] = m_tileNumbers.try_emplace(tile, int(m_tiles.size()));
        if (added) {
            RegisteredTile& entry =
                m_tiles.emplace_back(RegisteredTile{DataChannel(ISize(tileSide, tileSide), channel.type())});
            entry.holder.tileCopy(0, channel, index);
        }
        written += WritePackedLong(quint32(found->second));
    }
    return written;
}

qint64 NiraxFileStruct::WriteMonotoneDataChannel(const DataChannel& channel) {
    if (channel.tileCount() == 0)
        return 0;
    requireStorable(channel);
    std::array<std::byte, 8> value{};
    channel.getTileMonotoneValue(0, value.data());
    return WriteLong(quint32(channel.width())) + WriteLong(quint32(channel.height()))
           + PutChar(uchar(int(channel.type()))) + PutChar(uniformKind)
           + WriteBuffer(reinterpret_cast<const uchar*>(value.data()), channel.elementSize());
}

qint64 NiraxFileStruct::WriteTiles(eCodecType kind, ProgressData* progress) {
    const std::shared_ptr<Codecs::BaseCodec> codec = makeCodec(int(kind), this);
    require(codec != nullptr, ErrorText::WriteError);
    qint64 written = PutChar(uchar(kind));
    CountedSteps steps(progress, int(m_tiles.size()));
    for (const RegisteredTile& tile : m_tiles) {
        const DataChannel& holder = tile.holder;
        const int element = holder.elementSize();
        const qint64 start = Position();
        WriteWord(quint16(element));
        std::array<std::byte, 8> value{};
        if (holder.isTileMonotone(0, value.data())) {
            written += 2 + WriteBuffer(reinterpret_cast<const uchar*>(value.data()), element);
        } else {
            const DataChannel::TileReadOnly samples(holder, 0);
            const int coded = bySampleType(holder.type(), [&]<class T>(T*) {
                return codec->EncodeRow(samples.samples<T>(), tileSide * tileSide);
            });
            require(coded > 8 && coded < 65536, ErrorText::WriteError);
            require(Seek(start), ErrorText::WriteError);
            WriteWord(quint16(coded));
            require(Seek(start + 2 + coded), ErrorText::WriteError);
            written += 2 + coded;
        }
        steps.NextStep();
    }
    return written;
}

// Reading -------------------------------------------------------------------------------------------------------------

BlockFileStruct::BlockFileStruct(NiraxFileStruct& io, qint64 start, qint64 length)
    : m_io(&io), m_start(start), m_length(std::min(length, io.Size() - start)) {
    require(m_start >= 0 && m_length > 0, QT_TRANSLATE_NOOP("FileFormat", "Invalid block size!"));
    Seek(0);
}

BlockFileStruct BlockFileStruct::Open(qint64 offset, qint64 length) const {
    require(offset >= 0 && offset < m_length && length > 0, QT_TRANSLATE_NOOP("FileFormat", "Invalid block size!"));
    requireSound(m_depth < maximumDepth);
    BlockFileStruct child(*this);
    child.m_start = m_start + offset;
    child.m_length = std::min(length, m_length - offset);
    child.m_depth = m_depth + 1;
    child.Seek(0);
    return child;
}

bool BlockFileStruct::Seek(qint64 position) {
    if (position < 0 || position >= m_length)
        return false;
    return m_io->Seek(m_start + position);
}

Table BlockFileStruct::ReadTable() {
    const qint64 size = Size();
    requireSound(size >= 8);
    Seek(size - 4);
    const quint32 length = ReadLong();
    requireSound(length >= 4 && qint64(length) <= size - 4);
    Seek(size - 4 - qint64(length));
    Table table;
    QByteArray bytes;
    const auto append = [&](auto value) {
        const auto little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    };
    qint64 remaining = length, offset = 0;
    while (remaining > 4) {
        const quint32 word = ReadLong();
        append(word);
        qint64 entrySize;
        if (word & 0x80000000u) {
            requireSound(remaining >= 16);
            const quint64 wide = ReadLongLong();
            append(wide);
            requireSound(wide <= quint64(size));
            entrySize = qint64(wide);
            remaining -= 12;
        } else {
            requireSound(remaining >= 12);
            const quint32 narrow = ReadLong();
            append(narrow);
            entrySize = narrow;
            remaining -= 8;
        }
        // The sub-blocks lie inside this block: sizes that sum past it are damage, not data.
        requireSound(entrySize <= size - offset);
        table.push_back({word & 0xFFFFFFu, offset, entrySize});
        offset += entrySize;
    }
    const quint32 stored = ReadLong();
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
    require(stored == crc, QT_TRANSLATE_NOOP("FileFormat", "CRC error!"));
    return table;
}

quint32 BlockFileStruct::ReadPackedLong() {
    quint32 value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const uchar byte = GetChar();
        value |= quint32(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return value;
    }
    throw FileFormatError(ErrorText::DamagedFile);
}

quint64 BlockFileStruct::ReadPackedLongLong() {
    quint64 value = 0;
    for (int shift = 0; shift < 70; shift += 7) {
        const uchar byte = GetChar();
        value |= quint64(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return value;
    }
    throw FileFormatError(ErrorText::DamagedFile);
}

QString BlockFileStruct::ReadText() {
    QString text;
    while (const quint16 unit = ReadWord())
        text.append(QChar(unit));
    return text;
}

QString BlockFileStruct::ReadTextBlock() {
    const quint32 bytes = ReadLong();
    // Deflate shrinks no more than about a thousandfold; a longer count is damage.
    requireSound(qint64(bytes) <= Left() * 1032 + 64);
    std::vector<quint16> units(bytes / 2);
    const int read = m_io->ReadDecoded(units.data(), unsigned(units.size()));
    if (read != int(units.size()))
        return {};
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(units.data()), qsizetype(units.size()));
    if (const qsizetype end = text.indexOf(QChar(0)); end >= 0)
        text.truncate(end);
    return text;
}

QByteArray BlockFileStruct::ReadByteArray() {
    QByteArray bytes;
    while (const uchar byte = GetChar())
        bytes.append(char(byte));
    return bytes;
}

DataStorage::ChannelSet BlockFileStruct::ReadChannelSet() {
    const quint32 mask = ReadLong();
    DataStorage::ChannelSet channels;
    for (int id = 0; id < DataStorage::channelIdCount; ++id)
        if (mask & (1u << id))
            channels.add(Channel(id));
    return channels;
}

TilesDump::TilesDump(const BlockFileStruct& store, bool withCodecByte)
    : m_store(std::make_shared<BlockFileStruct>(store)) {
    BlockFileStruct& window = *m_store;
    window.Seek(0);
    m_codec = window.Stream().GetCodec();
    if (withCodecByte)
        if (auto codec = makeCodec(window.GetChar(), &window.Stream()))
            m_codec = std::move(codec);
    while (true) {
        m_positions.push_back(window.Position());
        const quint16 length = window.ReadWord();
        if (!window.Seek(window.Position() + length))
            break;
    }
}

void TilesDump::ReadTile(DataChannel& channel, int tileIndex, quint64 storeNumber) {
    if (const auto found = m_read.find(storeNumber); found != m_read.end()) {
        // One stored tile serves channels of one sample type only.
        requireSound(found->second.type() == channel.type());
        channel.tileCopy(tileIndex, found->second, 0);
        return;
    }
    require(storeNumber < m_positions.size(), ErrorText::ReadError);
    if (!m_store)
        return;
    BlockFileStruct& window = *m_store;
    window.Seek(m_positions[storeNumber]);
    const int length = window.ReadWord();
    {
        DataChannel::TileReadWrite tile(channel, tileIndex);
        bySampleType(channel.type(), [&]<class T>(T*) {
            T* samples = tile.samples<T>();
            if (length == int(sizeof(T))) {
                const T value = window.Stream().ReadValue<T>();
                std::fill_n(samples, tileSide * tileSide, value);
            } else {
                require(m_codec->DecodeRow(samples, tileSide * tileSide) == tileSide * tileSide, ErrorText::ReadError);
            }
            return 0;
        });
    }
    DataChannel holder(ISize(tileSide, tileSide), channel.type());
    holder.tileCopy(0, channel, tileIndex);
    m_read.emplace(storeNumber, std::move(holder));
}

qint64 BlockFileStruct::ReadDataChannel(TilesDump& dump, DataChannel& channel, ProgressData* progress, bool oldLayout) {
    const quint32 width = ReadLong(), height = ReadLong();
    const auto type = ChannelType(qint8(GetChar()));
    requireSound(DataStorage::isSampleType(type));
    requireSound(width > 0 && height > 0 && width <= maximumSide && height <= maximumSide);
    const int element = DataStorage::elementSize(type);
    const bool uniform = oldLayout ? Size() - 9 == element : GetChar() == uniformKind;
    const ISize size{int(width), int(height)};
    const qint64 tiles = qint64(DataStorage::tilesFor(size.width)) * DataStorage::tilesFor(size.height);

    if (uniform) {
        requireSound(tiles <= maximumUniformTiles);
        CountedSteps steps(progress, 1);
        std::array<std::byte, 8> value{};
        bySampleType(type, [&]<class T>(T*) {
            const T sample = read<T>();
            std::memcpy(value.data(), &sample, sizeof sample);
            return 0;
        });
        const qint64 end = Position();
        DataChannel read(size, type);
        read.fillRect(read.rect(), value.data());
        steps.NextStep();
        channel.swap(read);
        return end;
    }

    // Every tile costs at least one byte of the record: more tiles than bytes left is damage.
    requireSound(tiles <= Left());
    DataChannel read(size, type);
    CountedSteps steps(progress, int(tiles));
    qint64 next = Position();
    for (int index = 0; index < int(tiles); ++index) {
        requireSound(Seek(next));
        const quint64 number = ReadPackedLongLong();
        next = Position();
        dump.ReadTile(read, index, number);
        steps.NextStep();
    }
    channel.swap(read);
    return next;
}

void BlockFileStruct::ReadPixelPlane(TilesDump& dump, PixelPlane& plane, ProgressData* progress) {
    const Table table = ReadTable();
    Seek(0);
    const quint32 mask = ReadLong();
    // Id 0 is no channel, and no id lies above 24.
    requireSound(mask != 0 && (mask & ~0x1FFFFFEu) == 0);
    const qint64 contentStart = 4;
    DataStorage::ProgressDataIsolation range(progress);
    ProgressHelper helper(progress);
    const double share = 1.0 / std::popcount(mask);

    PixelPlane read;
    auto next = table.begin();
    for (int id = 1; id < DataStorage::channelIdCount; ++id) {
        if (!(mask & (1u << id)))
            continue;
        next = std::find_if(next, table.end(), [](const TableElement& entry) {
            return entry.tag == NiraxTag::Channel || entry.tag == NiraxTag::ChannelOld;
        });
        requireSound(next != table.end());
        helper.setComplexity(share);
        DataChannel channel;
        Open(*next, contentStart).ReadDataChannel(dump, channel, progress, next->tag == NiraxTag::ChannelOld);
        // The channels of one plane have one size.
        requireSound(read.channelCount() == 0 || channel.size() == read.size());
        read.addChannel(Channel(id), channel);
        ++next;
    }
    plane.swap(read);
}

void addOpaqueAlpha(PixelPlane& plane) {
    if (plane.isEmpty() || plane.hasChannel(Channel::Alpha))
        return;
    const ChannelType type = plane.colorChannelType();
    plane.addChannel(Channel::Alpha, type);
    std::array<std::byte, 8> full{};
    switch (type) {
    case ChannelType::UInt8: full[0] = std::byte(255); break;
    case ChannelType::UInt16: {
        const quint16 value = 65535;
        std::memcpy(full.data(), &value, sizeof value);
        break;
    }
    case ChannelType::Float: {
        const float value = 1;
        std::memcpy(full.data(), &value, sizeof value);
        break;
    }
    case ChannelType::Double: {
        const double value = 1;
        std::memcpy(full.data(), &value, sizeof value);
        break;
    }
    default: return;
    }
    DataChannel* alpha = plane.channelWriteOnly(Channel::Alpha);
    alpha->fillRect(alpha->rect(), full.data());
}

ISize BlockFileStruct::GetPixelPlaneSize() {
    Seek(4);
    const quint32 width = ReadLong(), height = ReadLong();
    requireSound(width <= maximumSide && height <= maximumSide);
    return ISize(int(width), int(height));
}

} // namespace Nirax::Document::FileFormat
