#include "postfx/library/ArchiveReader.h"

#include "postfx/library/ZipLimits.h"

#include <QtEndian>
#include <zlib.h>

namespace Nirax::ZipViewer {
namespace {

/// A little-endian number at a fixed place in a record.
template <class T>
struct Field {
    int offset;

    qint64 operator()(QByteArrayView record) const { return qFromLittleEndian<T>(record.data() + offset); }
};

namespace End {
constexpr char signature[] = "PK\5\6";
constexpr qint64 size = 22;
constexpr qint64 searchedBytes = 32789;
constexpr Field<quint16> entryCount{10};
constexpr Field<quint32> directorySize{12}, directoryPosition{16};
} // namespace End

namespace Central {
constexpr char signature[] = "PK\1\2";
constexpr qint64 size = 46;
constexpr Field<quint16> nameLength{28}, extraLength{30}, commentLength{32};
constexpr Field<quint32> attributes{38}, headerPosition{42};
} // namespace Central

namespace Local {
constexpr char signature[] = "PK\3\4";
constexpr qint64 size = 30;
constexpr qint64 stored = 0, deflated = 8;
constexpr Field<quint16> flags{6}, method{8}, nameLength{26}, extraLength{28};
constexpr Field<quint32> checksum{14}, packedSize{18}, unpackedSize{22};
} // namespace Local

std::optional<QByteArray> inflated(QByteArray packed, qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = uInt(bytes.size());
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return {};
    const bool complete = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return complete ? std::optional(bytes) : std::nullopt;
}

} // namespace

bool ArchiveReader::open(const QString& fileName) {
    close();
    m_file.setFileName(fileName);
    if (m_file.open(QIODevice::ReadOnly) && m_file.size() > End::size) {
        const qint64 tailStart = std::max<qint64>(0, m_file.size() - End::searchedBytes);
        const QByteArray tail = read(tailStart, m_file.size() - tailStart).value_or(QByteArray());
        if (const qint64 found = tail.lastIndexOf(End::signature, tail.size() - End::size); found >= 0) {
            const QByteArrayView end = QByteArrayView(tail).sliced(found);
            m_entryCount = End::entryCount(end);
            m_directorySize = End::directorySize(end);
            m_directoryPosition = tailStart + found - m_directorySize;
            m_bytesInFront = m_directoryPosition - End::directoryPosition(end);
            if (m_bytesInFront >= 0)
                return true;
        }
    }
    close();
    return false;
}

std::optional<QByteArray> ArchiveReader::read(qint64 position, qint64 length) {
    if (!m_file.isOpen() || position < 0 || length > m_file.size() - position || !m_file.seek(position))
        return {};
    const QByteArray bytes = m_file.read(length);
    return bytes.size() == length ? std::optional(bytes) : std::nullopt;
}

bool ArchiveReader::readDirectory(std::vector<Record>& records) {
    const std::optional<QByteArray> directory = read(m_directoryPosition, m_directorySize);
    if (!directory)
        return false;
    QByteArrayView rest = *directory;
    for (qint64 entry = 0; entry < m_entryCount; ++entry) {
        if (rest.size() < Central::size || !rest.startsWith(Central::signature))
            return false;
        const qint64 length =
            Central::size + Central::nameLength(rest) + Central::extraLength(rest) + Central::commentLength(rest);
        if (length > rest.size())
            return false;
        const QString name = QString::fromLatin1(rest.sliced(Central::size, Central::nameLength(rest)));
        records.push_back({name, (Central::attributes(rest) & Zip::folderAttribute) != 0,
                           m_bytesInFront + Central::headerPosition(rest)});
        rest = rest.sliced(length);
    }
    return true;
}

std::optional<QByteArray> ArchiveReader::headerAt(qint64 position) {
    const std::optional<QByteArray> header = read(position, Local::size);
    return header && header->startsWith(Local::signature) ? header : std::nullopt;
}

std::optional<QString> ArchiveReader::nameAt(qint64 position) {
    const std::optional<QByteArray> header = headerAt(position);
    const auto name = header ? read(position + Local::size, Local::nameLength(*header)) : std::nullopt;
    return name ? std::optional(QString::fromLatin1(*name)) : std::nullopt;
}

std::optional<QByteArray> ArchiveReader::contentAt(qint64 position) {
    const std::optional<QByteArray> header = headerAt(position);
    if (!header || (Local::flags(*header) & Zip::encryptedFlag))
        return {};
    const qint64 method = Local::method(*header);
    const qint64 packedSize = Local::packedSize(*header), size = Local::unpackedSize(*header);
    const bool understood = method == Local::deflated || (method == Local::stored && packedSize == size);
    if (!understood || !Zip::isPlausibleEntry(packedSize, size, m_file.size()))
        return {};

    auto bytes = read(position + Local::size + Local::nameLength(*header) + Local::extraLength(*header), packedSize);
    if (bytes && method == Local::deflated)
        bytes = inflated(*bytes, size);
    const bool intact =
        bytes
        && qint64(crc32(0, reinterpret_cast<const Bytef*>(bytes->constData()), uInt(size))) == Local::checksum(*header);
    return intact ? bytes : std::nullopt;
}

} // namespace Nirax::ZipViewer
