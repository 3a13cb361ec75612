// The texts, dates and comments of tags, between their bytes in a file and their values in a node. Any thread.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace Nirax::Document::FileFormat {

/// A text tag such as "Make" or "Model", fit for comparing: cut at its first zero, read as Latin-1, and trimmed.
QString tagText(const QVariant& value);
/// The same up to its first zero, blanks and all.
QString tagTextAsStored(const QVariant& value);

/// The value of an ASCII tag: the text and the zero that TIFF and Exif end it with. A value that ends so stays.
QByteArray asciiTagValue(const QByteArray& text);

/// The bytes before the first zero, in the local 8-bit encoding.
QString localText(const QByteArray& bytes);

/// Reads "yyyy:MM:dd HH:mm:ss" as a local time; invalid for any other text.
QDateTime parseTagDateTime(const QString& text);

/// Empty for an invalid time.
QByteArray formatTagDateTime(const QDateTime& time);

/// The text behind the 8-byte character code of a user comment; the bytes themselves when the code is not known.
QVariant decodeUserComment(const QByteArray& bytes);

/// A text gets its character code; bytes still have theirs.
QByteArray encodeUserComment(const QVariant& value);

} // namespace Nirax::Document::FileFormat
