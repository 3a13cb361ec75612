#include "cmm/IccStream.h"

#include "cmm/Colorimetry.h"

#include <QIODevice>
#include <QtEndian>

#include <cstdarg>

namespace Nirax::CMM {

namespace {

// The fields of a record in their stored order, for reading and writing alike.
auto DateFields(auto& d) {
    return std::tie(d.year, d.month, d.day, d.hours, d.minutes, d.seconds);
}

auto HeaderFields(auto& h) {
    return std::tie(h.size, h.cmm, h.version, h.deviceClass, h.colorSpace, h.pcs, h.date, h.magic, h.platform, h.flags,
                    h.manufacturer, h.model, h.attributes[0], h.attributes[1], h.intent, h.illuminant, h.creator);
}

QDataStream& ReadFields(QDataStream& stream, auto fields) {
    return std::apply([&](auto&... field) -> QDataStream& { return (stream >> ... >> field); }, fields);
}

QDataStream& WriteFields(QDataStream& stream, auto fields) {
    return std::apply([&](auto&... field) -> QDataStream& { return (stream << ... << field); }, fields);
}

int PaddingAt(const QDataStream& stream) {
    return int(-stream.device()->pos() & 3);
}

} // namespace

QDataStream& operator>>(QDataStream& stream, fixed15_16_t& value) {
    return stream >> value.value;
}

QDataStream& operator<<(QDataStream& stream, const fixed15_16_t& value) {
    return stream << value.value;
}

QDataStream& operator>>(QDataStream& stream, vec3fixed_t& vector) {
    return stream >> vector[0] >> vector[1] >> vector[2];
}

QDataStream& operator<<(QDataStream& stream, const vec3fixed_t& vector) {
    return stream << vector[0] << vector[1] << vector[2];
}

QDataStream& operator>>(QDataStream& stream, mat33fixed_t& matrix) {
    return stream >> matrix.rows[0] >> matrix.rows[1] >> matrix.rows[2];
}

QDataStream& operator<<(QDataStream& stream, const mat33fixed_t& matrix) {
    return stream << matrix.rows[0] << matrix.rows[1] << matrix.rows[2];
}

QDataStream& operator>>(QDataStream& stream, icDateTimeNumber& date) {
    return ReadFields(stream, DateFields(date));
}

QDataStream& operator<<(QDataStream& stream, const icDateTimeNumber& date) {
    return WriteFields(stream, DateFields(date));
}

QDataStream& operator>>(QDataStream& stream, icXYZNumber& xyz) {
    return stream >> xyz.X >> xyz.Y >> xyz.Z;
}

QDataStream& operator<<(QDataStream& stream, const icXYZNumber& xyz) {
    return stream << xyz.X << xyz.Y << xyz.Z;
}

QDataStream& operator>>(QDataStream& stream, icHeader& header) {
    ReadFields(stream, HeaderFields(header));
    stream.readRawData(reinterpret_cast<char*>(header.id.data()), int(header.id.size()));
    stream.readRawData(reinterpret_cast<char*>(header.reserved.data()), int(header.reserved.size()));
    if (!IsOk(stream) || header.magic != icHeader::Magic)
        Refuse(stream, "Corrupted profile header\n");
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const icHeader& header) {
    WriteFields(stream, HeaderFields(header));
    stream.writeRawData(reinterpret_cast<const char*>(header.id.data()), int(header.id.size()));
    stream.writeRawData(reinterpret_cast<const char*>(header.reserved.data()), int(header.reserved.size()));
    return stream;
}

QDataStream& operator>>(QDataStream& stream, icTag& tag) {
    return stream >> tag.signature >> tag.offset >> tag.size;
}

QDataStream& operator<<(QDataStream& stream, const icTag& tag) {
    return stream << tag.signature << tag.offset << tag.size;
}

QDataStream& operator>>(QDataStream& stream, icTagBase& base) {
    return stream >> base.type >> base.reserved;
}

QDataStream& operator<<(QDataStream& stream, const icTagBase& base) {
    return stream << base.type << base.reserved;
}

void Set(sCIEXYZ& to, const icXYZNumber& from) {
    vec3real_t xyz;
    Set(xyz, from);
    while (std::ranges::min(xyz) > 2)
        for (float& value : xyz)
            value *= 0.1f;
    to = ToXYZ(xyz);
}

void Set(icXYZNumber& to, const sCIEXYZ& from) {
    Set(to, ToVector(from));
}

void Set(vec3real_t& to, const icXYZNumber& from) {
    to = {from.X.ToFloat(), from.Y.ToFloat(), from.Z.ToFloat()};
}

void Set(icXYZNumber& to, const vec3real_t& from) {
    const vec3fixed_t fixed = ToFixed(from);
    to = {fixed[0], fixed[1], fixed[2]};
}

void Set(QDateTime& to, const icDateTimeNumber& from) {
    to = QDateTime(QDate(from.year, from.month, from.day), QTime(from.hours, from.minutes, from.seconds));
}

void Set(icDateTimeNumber& to, const QDateTime& from) {
    const QDate date = from.date();
    const QTime time = from.time();
    to = {ClampToWord(date.year()), ClampToWord(date.month()),  ClampToWord(date.day()),
          ClampToWord(time.hour()), ClampToWord(time.minute()), ClampToWord(time.second())};
}

bool Refuse(QDataStream& stream) {
    stream.resetStatus(); // A stream keeps its first error otherwise.
    stream.setStatus(QDataStream::ReadCorruptData);
    return false;
}

bool Refuse(QDataStream& stream, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const QString message = QString::vasprintf(format, arguments);
    va_end(arguments);
    qCritical("%s", qUtf8Printable(message));
    return Refuse(stream);
}

bool RefuseType(QDataStream& stream, icTagTypeSignature type) {
    return Refuse(stream, "Bad tag signature %x found\n", unsigned(type));
}

qint64 BytesLeft(const QDataStream& stream) {
    return std::max<qint64>(stream.device()->size() - stream.device()->pos(), 0);
}

std::optional<icTagTypeSignature> ReadType(QDataStream& stream, std::initializer_list<icTagTypeSignature> accepted) {
    const icTagTypeSignature type = Read<icTagBase>(stream).type;
    if (type == icTagTypeSignature::None)
        Refuse(stream, "Bad icTagBase\n");
    else if (IsOk(stream) && std::ranges::find(accepted, type) == accepted.end())
        RefuseType(stream, type);
    return IsOk(stream) ? std::optional(type) : std::nullopt;
}

std::optional<std::vector<std::uint16_t>> ReadWords(QDataStream& stream, std::int64_t count, int precision) {
    const qint64 size = count * precision;
    const QByteArray bytes = IsOk(stream) && size <= BytesLeft(stream) ? stream.device()->read(size) : QByteArray();
    if (bytes.size() != size) {
        // As a read past the end would; the profile's loader names the damage.
        stream.setStatus(QDataStream::ReadPastEnd);
        return std::nullopt;
    }
    std::vector<std::uint16_t> words(count);
    if (precision == 1)
        std::ranges::transform(bytes, words.begin(), &ByteToWord);
    else if (count > 0)
        qFromBigEndian<quint16>(bytes.constData(), count, words.data());
    return words;
}

void WriteWords(QDataStream& stream, std::span<const std::uint16_t> words, int precision) {
    if (words.empty())
        return;
    QByteArray bytes(std::ssize(words) * precision, Qt::Uninitialized);
    if (precision == 1)
        std::ranges::transform(words, bytes.begin(), &WordToByte);
    else
        qToBigEndian<quint16>(words.data(), std::ssize(words), bytes.data());
    if (stream.device()->write(bytes) != bytes.size())
        stream.setStatus(QDataStream::WriteFailed);
}

bool WriteZeros(QDataStream& stream, qint64 count) {
    return stream.writeRawData(QByteArray(count, 0).constData(), int(count)) == count;
}

bool WriteAlignment(QDataStream& stream) {
    return WriteZeros(stream, PaddingAt(stream));
}

// The last element of a profile may lack its padding.
void SkipAlignment(QDataStream& stream) {
    stream.device()->skip(PaddingAt(stream));
}

} // namespace Nirax::CMM
