// A cProfile as an ICC file: the header, the tag table and the identifier.
#include "cmm/IccStream.h"
#include "cmm/Md5.h"
#include "cmm/Profile.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

namespace Nirax::CMM {

namespace {

constexpr qint64 TagTableOffset = icHeader::Size + sizeof(std::uint32_t);

// Tags may share their data, but each gets an object of its own. No real profile multiplies its bytes by this much.
constexpr qint64 MaxSharing = 16;

std::optional<std::vector<icTag>> ReadTagTable(QDataStream& stream, std::uint32_t profileSize) {
    const qint64 count = Read<std::int32_t>(stream);
    if (count < 1 || icHeader::Size + count * icTag::Size > profileSize || count * icTag::Size > BytesLeft(stream))
        return std::nullopt;
    std::vector<icTag> table;
    for (int number = 1; number <= count; ++number) {
        const icTag& tag = table.emplace_back(Read<icTag>(stream));
        if (tag.offset < icHeader::Size || tag.size == 0) {
            qCritical("Invalid icTags%d[%X], offset: %d, size: %d\n", number, unsigned(tag.signature), int(tag.offset),
                      int(tag.size));
            return std::nullopt;
        }
    }
    return table;
}

} // namespace

bool cProfile::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("Failed to open file %s: %s\n", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_6_0);
    return Load(stream, path);
}

bool cProfile::Load(const unsigned char* data, std::size_t length) {
    QDataStream stream(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(length)));
    stream.setVersion(QDataStream::Qt_6_0);
    return Load(stream, QStringLiteral("MemoryBlock"));
}

bool cProfile::Load(QDataStream& stream, const QString& sourceName) {
    const auto header = Read<icHeader>(stream);
    if (!IsOk(stream) || header.size < icHeader::Size)
        return Refuse(stream, "Invalid '%s' profile header\n", qUtf8Printable(sourceName));
    TakeHeader(header);

    if (LoadTags(stream, header.size)) {
        InitMemberTags(icTagSignature::None);
        return true;
    }
    if (!IsOk(stream)) // The tag has said why, or it ran out of bytes.
        return false;
    return Refuse(stream, "Corrupted '%s' profile structure\n", qUtf8Printable(sourceName));
}

void cProfile::TakeHeader(const icHeader& header) {
    m_header.deviceClass = header.deviceClass;
    m_header.colorSpace = header.colorSpace;
    m_header.pcs = header.pcs;
    m_header.intent = header.intent;
    m_header.version = header.version;
    m_header.flags = header.flags;
    m_header.attributes = header.attributes[0];
    m_header.cmm = header.cmm;
    m_header.platform = header.platform;
    m_header.manufacturer = header.manufacturer;
    m_header.model = header.model;
    m_header.creator = header.creator;
    Set(m_header.created, header.date);
    Set(m_header.illuminant, header.illuminant);
    SetProfileID(header.id.data());
}

bool cProfile::LoadTags(QDataStream& stream, std::uint32_t profileSize) {
    const auto table = ReadTagTable(stream, profileSize);
    if (!table)
        return false;
    QIODevice& device = *stream.device();
    qint64 allowance = MaxSharing * device.size();
    // In table order: a later entry of a signature replaces the earlier one, which must have been readable too. Where
    // the device cannot move to a tag (a memory block cut short), the tags before it are kept.
    for (const icTag& tag : *table) {
        if (!device.seek(tag.offset))
            break;
        const icTagSignature signature = tag.signature;
        allowance -= std::min<qint64>(tag.size, BytesLeft(stream));
        sTagIO io{*this, stream, signature, tag.offset};
        void* object = allowance < 0 ? nullptr : Tag2ClassAction(signature, eTagAction::Read, &io, tag.size);
        if (!object)
            return false;
        SetTag(signature, object, true);
    }
    return true;
}

bool cProfile::Save(const QString& path) const {
    if (path.isEmpty()) {
        qCritical("File name not defined\n");
        return false;
    }
    QBuffer buffer;
    if (!Save(buffer))
        return false;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(buffer.data()) == buffer.size() && file.commit())
        return true;
    qCritical("Failed to create file %s: %s\n", qUtf8Printable(path), qUtf8Printable(file.errorString()));
    return false;
}

bool cProfile::Save(QBuffer& buffer) const {
    if (!buffer.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_6_0);
    if (Save(stream))
        return true;
    buffer.close();
    return false;
}

bool cProfile::Save(QDataStream& stream) const {
    QIODevice& device = *stream.device();
    stream << MakeHeader();
    if (!SaveTags(stream))
        return false;
    const qint64 end = device.pos();
    const auto size = std::uint32_t(end);
    if (!device.seek(0) || !IsOk(stream << size))
        return false;
    return (!IsVersion4() || SaveProfileID(stream, size)) && device.seek(end) && IsOk(stream);
}

icHeader cProfile::MakeHeader() const {
    icHeader header;
    header.deviceClass = m_header.deviceClass;
    header.colorSpace = m_header.colorSpace;
    header.pcs = m_header.pcs;
    header.intent = m_header.intent;
    header.version = m_header.version;
    header.flags = m_header.flags;
    header.attributes[0] = m_header.attributes;
    header.cmm = m_header.cmm;
    header.platform = m_header.platform;
    header.manufacturer = m_header.manufacturer;
    header.model = m_header.model;
    header.creator = m_header.creator;
    Set(header.date, m_header.created);
    Set(header.illuminant, m_header.illuminant);
    return header;
}

bool cProfile::SaveTags(QDataStream& stream) const {
    QIODevice& device = *stream.device();
    stream << std::uint32_t(m_tags.size());
    WriteZeros(stream, std::ssize(m_tags) * icTag::Size);

    std::vector<icTag> table;
    for (const auto& [signature, object] : m_tags) {
        sTagIO io{*this, stream, signature, device.pos(), object};
        if (!Tag2ClassAction(signature, eTagAction::Write, &io))
            return false;
        table.push_back({signature, std::uint32_t(io.start), std::uint32_t(device.pos() - io.start)});
        if (!WriteAlignment(stream))
            return false;
    }

    const qint64 end = device.pos();
    if (!device.seek(TagTableOffset))
        return false;
    for (const icTag& tag : table)
        stream << tag;
    return device.seek(end) && IsOk(stream);
}

// The digest takes the flags, the intent and the identifier itself (not yet written) as zero.
bool cProfile::SaveProfileID(QDataStream& stream, std::uint32_t profileSize) const {
    QIODevice& device = *stream.device();
    QByteArray bytes = device.seek(0) ? device.read(profileSize) : QByteArray();
    if (bytes.size() != profileSize)
        return false;
    for (const int offset : {icHeader::FlagsOffset, icHeader::IntentOffset})
        std::fill_n(bytes.begin() + offset, sizeof(std::uint32_t), 0);

    MD5_CTX context;
    MD5Init(context);
    MD5Update(context, bytes);
    const ID id = MD5Final(context);
    {
        const std::lock_guard lock(m_idMutex);
        m_id = id;
    }
    return device.seek(icHeader::IDOffset)
           && device.write(reinterpret_cast<const char*>(id.data()), id.size()) == std::ssize(id);
}

} // namespace Nirax::CMM
