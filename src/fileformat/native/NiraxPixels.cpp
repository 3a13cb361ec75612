// The pixels of the layered document file: the channel records and the one store of tiles that they point into.
#include "fileformat/ProgressHelper.h"
#include "fileformat/codec/NiraxCodecs.h"
#include "fileformat/native/NiraxFileStruct.h"

#include <bit>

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
                const T value = window.read<T>();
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
    // Bit 0 names no channel and bits above the last id are passed over; a mask naming no channel, or more channels
    // than there are ids, is damage.
    constexpr quint32 channelBits = (1u << DataStorage::channelIdCount) - 2;
    requireSound((mask & 1u) == 0 && (mask & channelBits) != 0 && std::popcount(mask) < DataStorage::channelIdCount);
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
    const int width = storedSide(ReadLong());
    return ISize(width, storedSide(ReadLong()));
}

} // namespace Nirax::Document::FileFormat
