#include "fileformat/tags/TagText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace Nirax::Document::FileFormat {
namespace {

constexpr QStringView datePattern = u"yyyy:MM:dd";
constexpr QStringView timePattern = u"HH:mm:ss";

constexpr qsizetype codeSize = 8;
constexpr QByteArrayView asciiCode("ASCII\0\0\0", codeSize);
constexpr QByteArrayView unicodeCode("UNICODE\0", codeSize);

QString beforeZero(const QString& text) {
    return text.left(text.indexOf(QChar::Null));
}

QString decodeUtf16(const QByteArray& bytes) {
    // The decoder drops a mark of its own order.
    QStringDecoder decoder(bytes.startsWith("\xFE\xFF") ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
    return beforeZero(decoder(bytes.left(bytes.size() & ~1)));
}

} // namespace

QString tagText(const QVariant& value) {
    return tagTextAsStored(value).trimmed();
}

QString tagTextAsStored(const QVariant& value) {
    const bool isBytes = value.typeId() == QMetaType::QByteArray;
    return beforeZero(isBytes ? QString::fromLatin1(value.toByteArray()) : value.toString());
}

QByteArray asciiTagValue(const QByteArray& text) {
    return text.isEmpty() || text.endsWith('\0') ? text : text + '\0';
}

QString localText(const QByteArray& bytes) {
    return QString::fromLocal8Bit(bytes.constData());
}

QDateTime parseTagDateTime(const QString& text) {
    const QDate date = QDate::fromString(text.section(' ', 0, 0), datePattern);
    const QTime time = QTime::fromString(text.section(' ', 1), timePattern);
    if (!date.isValid() || !time.isValid())
        return {};
    if (const QDateTime local(date, time); local.isValid() && local.time() == time)
        return local;
    // Our clocks skipped this hour for daylight saving, but the camera's did not.
    return {date, time, Qt::OffsetFromUTC, date.addDays(-1).startOfDay().offsetFromUtc()};
}

QByteArray formatTagDateTime(const QDateTime& time) {
    if (!time.isValid())
        return {};
    return (time.date().toString(datePattern) + ' ' + time.time().toString(timePattern)).toLatin1();
}

QVariant decodeUserComment(const QByteArray& bytes) {
    if (bytes.startsWith(asciiCode))
        return localText(bytes.mid(codeSize));
    if (bytes.startsWith(unicodeCode))
        return decodeUtf16(bytes.mid(codeSize));
    return bytes;
}

QByteArray encodeUserComment(const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return value.toByteArray();
    const QString text = value.toString();
    if (std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; }))
        return text.toLatin1().prepend(asciiCode);
    // With a mark, because other readers would assume the file's byte order.
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return QByteArray(encoder(text)).prepend(unicodeCode);
}

} // namespace Nirax::Document::FileFormat
