#include "cmm/TagEncodings.h"

#include "cmm/Lut.h"
#include "cmm/Profile.h"

#include <QIODevice>

namespace Nirax::CMM {

namespace {

using Type = icTagTypeSignature;

constexpr int ExpandedCurveSamples = 4096;

// A record of a multi-localised text.
struct TextRecord {
    static constexpr std::uint32_t Size = 12;
    static constexpr std::uint16_t English = 'e' << 8 | 'n';
    static constexpr std::uint16_t UnitedStates = 'U' << 8 | 'S';

    std::uint16_t language = 0;
    std::uint16_t country = 0;
    std::uint32_t length = 0;
    std::uint32_t offset = 0;
};

bool ReadLatin1(QDataStream& stream, qint64 length, QString& text) {
    if (!IsOk(stream) || length < 0 || length > BytesLeft(stream))
        return false;
    const QByteArray bytes = stream.device()->read(length);
    text = QString::fromLatin1(bytes.constData());
    return bytes.size() == length;
}

// American English, else the last English record, else the first of all.
TextRecord ChooseTextRecord(QDataStream& stream) {
    const qint64 count = Read<std::uint32_t>(stream);
    TextRecord chosen;
    if (Read<std::uint32_t>(stream) != TextRecord::Size)
        return chosen;
    const qint64 present = std::min(count, BytesLeft(stream) / TextRecord::Size);
    for (qint64 i = 0; i < present; ++i) {
        TextRecord record;
        stream >> record.language >> record.country >> record.length >> record.offset;
        if (chosen.offset != 0 && record.language != TextRecord::English)
            continue;
        chosen = record;
        if (chosen.country == TextRecord::UnitedStates)
            return chosen;
    }
    return present == count ? chosen : TextRecord();
}

QString ReadLocalizedText(const sTagIO& io) {
    constexpr qint64 maxLength = 20480;
    QIODevice& device = *io.stream.device();
    const TextRecord record = ChooseTextRecord(io.stream);
    const qint64 position = io.start + record.offset;
    QString text;
    if (record.offset == 0 || position > device.size() || !device.seek(position))
        return text;
    for (qint64 units = std::min({qint64(record.length), maxLength, BytesLeft(io.stream)}) / 2; units > 0; --units)
        text += QChar(Read<std::uint16_t>(io.stream)); // A zero unit is a character here, not an end.
    return text;
}

Type TextTypeFor(const sTagIO& io) {
    if (io.signature == icTagSignature::Target)
        return Type::Text;
    if (io.profile.IsVersion4())
        return Type::LocalizedText;
    return io.signature == icTagSignature::Copyright ? Type::Text : Type::TextDescription;
}

} // namespace

bool ReadTag(const sTagIO& io, std::uint32_t size, QString& text) {
    const auto type = ReadType(io.stream, {Type::Text, Type::OddText, Type::TextDescription, Type::LocalizedText});
    if (!type)
        return false;
    const qint64 body = qint64(size) - icTagBase::Size;
    if (type == Type::LocalizedText) {
        text = ReadLocalizedText(io);
        return IsOk(io.stream);
    }
    if (type == Type::TextDescription) {
        const qint64 length = Read<std::uint32_t>(io.stream);
        return (length <= body - 4 && ReadLatin1(io.stream, length, text))
               || Refuse(io.stream, "Invalid TextDescriptionType structure\n");
    }
    return ReadLatin1(io.stream, body, text) || Refuse(io.stream, "Invalid plane text structure\n");
}

bool WriteTag(const sTagIO& io, const QString& text) {
    const Type type = TextTypeFor(io);
    io.stream << icTagBase{type};
    if (type == Type::LocalizedText) {
        constexpr std::uint32_t records = 1;
        constexpr std::uint32_t textOffset = 28;
        io.stream << records << TextRecord::Size << TextRecord::English << TextRecord::UnitedStates
                  << std::uint32_t(2 * text.size()) << textOffset;
        WriteWords(io.stream, {text.utf16(), std::size_t(text.size())}, 2);
        return IsOk(io.stream);
    }

    constexpr int emptyUnicodeAndScriptCode = 78;
    const QByteArray bytes = text.toLatin1() + '\0';
    if (type == Type::TextDescription)
        io.stream << std::uint32_t(bytes.size());
    io.stream.writeRawData(bytes.constData(), int(bytes.size()));
    if (type == Type::TextDescription)
        WriteZeros(io.stream, emptyUnicodeAndScriptCode);
    return IsOk(io.stream);
}

bool ReadTag(const sTagIO& io, std::uint32_t, sCIEXYZ& xyz) {
    if (ReadType(io.stream, {Type::XYZ, Type::OddXYZ}))
        Set(xyz, Read<icXYZNumber>(io.stream));
    return IsOk(io.stream);
}

bool WriteTag(const sTagIO& io, const sCIEXYZ& xyz) {
    icXYZNumber number;
    Set(number, xyz);
    return IsOk(io.stream << icTagBase{Type::XYZ} << number);
}

bool ReadTag(const sTagIO& io, std::uint32_t size, mat33real_t& matrix) {
    constexpr qint64 rowSize = 12;
    if (!ReadType(io.stream, {Type::FixedArray}))
        return false;
    if ((qint64(size) - icTagBase::Size) / rowSize != 3)
        return Refuse(io.stream, "Bad array size of %lu entries.\n", static_cast<unsigned long>(size / rowSize));
    for (vec3real_t& row : matrix.rows)
        Set(row, Read<icXYZNumber>(io.stream));
    return IsOk(io.stream);
}

bool WriteTag(const sTagIO& io, const mat33real_t& matrix) {
    return IsOk(io.stream << icTagBase{Type::FixedArray} << mat33fixed_t(matrix));
}

bool ReadTag(const sTagIO& io, std::uint32_t, sCIExyYTriple& primaries) {
    if (!ReadType(io.stream, {Type::Chromaticity}))
        return false;
    std::uint16_t channels = 0, colorantType = 0;
    io.stream >> channels >> colorantType;
    if (channels != 3)
        return Refuse(io.stream, "Bad channels count %d.\n", channels);
    for (sCIExyY* primary : {&primaries.Red, &primaries.Green, &primaries.Blue})
        *primary = {Read<fixed15_16_t>(io.stream).ToFloat(), Read<fixed15_16_t>(io.stream).ToFloat(), 1};
    return IsOk(io.stream);
}

bool WriteTag(const sTagIO& io, const sCIExyYTriple& primaries) {
    constexpr std::uint16_t channels = 3, unknownColorants = 0;
    io.stream << icTagBase{Type::Chromaticity} << channels << unknownColorants;
    for (const sCIExyY& primary : {primaries.Red, primaries.Green, primaries.Blue})
        io.stream << fixed15_16_t::FromFloat(primary.x) << fixed15_16_t::FromFloat(primary.y);
    return IsOk(io.stream);
}

bool ReadTag(const sTagIO& io, std::uint32_t, QDateTime& date) {
    if (ReadType(io.stream, {Type::DateTime}))
        Set(date, Read<icDateTimeNumber>(io.stream));
    return IsOk(io.stream);
}

bool WriteTag(const sTagIO& io, const QDateTime& date) {
    icDateTimeNumber number;
    Set(number, date);
    return IsOk(io.stream << icTagBase{Type::DateTime} << number);
}

// Of a tag that is cut short, what is present is kept.
bool ReadTag(const sTagIO& io, std::uint32_t size, sUnknownTag& block) {
    block.bytes = io.stream.device()->read(std::min<qint64>(size, BytesLeft(io.stream)));
    return !block.bytes.isEmpty();
}

bool WriteTag(const sTagIO& io, const sUnknownTag& block) {
    return io.stream.device()->write(block.bytes) == block.bytes.size();
}

bool ReadTag(const sTagIO& io, std::uint32_t, cGammaTable& curve) {
    return curve.Load(io);
}

bool WriteTag(const sTagIO& io, const cGammaTable& curve) {
    return curve.Save(io);
}

bool ReadTag(const sTagIO& io, std::uint32_t, cLUT& lut) {
    return lut.Load(io);
}

bool WriteTag(const sTagIO& io, const cLUT& lut) {
    return lut.Save(io);
}

bool cGammaTable::Load(const sTagIO& io) {
    const auto type = ReadType(io.stream, {Type::Curve, Type::OddCurve, Type::ParametricCurve});
    return type && (type == Type::ParametricCurve ? LoadParametric(io.stream) : LoadSampled(io.stream));
}

// No entry stands for the identity, a single one for a gamma in 8.8 fixed point.
bool cGammaTable::LoadSampled(QDataStream& stream) {
    const auto count = Read<std::uint32_t>(stream);
    if (count > MaxWord)
        return Refuse(stream, "Too large curve table: %d items.\n", int(count));
    if (count >= 2)
        return LoadTable16_16(stream, int(count));
    if (count == 1) {
        const float gamma = Read<std::uint16_t>(stream) / 256.0f;
        Build(ExpandedCurveSamples, Curve_Gamma, &gamma);
    } else {
        *this = cGammaTable({0, MaxWord});
        m_checksum = CalcCrc32();
    }
    return IsOk(stream);
}

bool cGammaTable::LoadParametric(QDataStream& stream) {
    std::uint16_t function = 0, reserved = 0;
    stream >> function >> reserved;
    const int type = function + 1;
    if (ParameterCount(type) == 0)
        return Refuse(stream, "Unknown parametric curve type '%d' found.\n", function);
    Parameters parameters{};
    std::generate_n(parameters.begin(), ParameterCount(type), [&] { return Read<fixed15_16_t>(stream).ToFloat(); });
    Build(ExpandedCurveSamples, type, parameters.data());
    return IsOk(stream);
}

bool cGammaTable::LoadTable8_16(QDataStream& stream, int samples) {
    return LoadTable(stream, samples, 1);
}

bool cGammaTable::LoadTable16_16(QDataStream& stream, int samples) {
    return LoadTable(stream, samples, 2);
}

bool cGammaTable::LoadTable(QDataStream& stream, int samples, int precision) {
    auto words = ReadWords(stream, samples, precision);
    if (!words)
        return false;
    *this = cGammaTable(std::move(*words));
    m_checksum = CalcCrc32();
    return IsOk(stream);
}

bool cGammaTable::Save(const sTagIO& io) const {
    const bool parametric = IsParametric();
    if (parametric && m_type == Curve_Gamma) {
        io.stream << icTagBase{Type::Curve} << std::uint32_t(1) << RoundToWord(m_parameters[0] * 256);
    } else if (parametric && io.profile.IsVersion4()) {
        io.stream << icTagBase{Type::ParametricCurve} << std::uint16_t(m_type - 1) << std::uint16_t(0);
        for (int i = 0; i < ParameterCount(m_type); ++i)
            io.stream << fixed15_16_t::FromFloat(m_parameters[i]);
    } else {
        io.stream << icTagBase{Type::Curve} << std::uint32_t(m_samples.size());
        WriteWords(io.stream, m_samples, 2);
    }
    return IsOk(io.stream);
}

} // namespace Nirax::CMM
