// The framing of the layered document file and its primitive values: the signature, the tag tables that end the
// blocks, the bounded windows through which blocks are read, packed numbers, texts and channel sets.
#include "fileformat/codec/NiraxCodecs.h"
#include "fileformat/native/NiraxFileStruct.h"

#include <zlib.h>

namespace Nirax::Document::FileFormat {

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
    requireSound(CouldHold(bytes));
    std::vector<quint16> units(bytes / 2);
    const int read = m_io->ReadDecoded(units.data(), unsigned(units.size()));
    if (read != int(units.size()))
        return {};
    // Unlike a plain text, a block is counted, so a zero unit is part of it.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(units.data()), qsizetype(units.size()));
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
} // namespace Nirax::Document::FileFormat
