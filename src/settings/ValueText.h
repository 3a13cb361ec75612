// How a setting's value is spelt in an XML settings file, where the text alone must tell its type. Any thread.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>

/// A choice among named values, as an image-editor host states it: two four-character codes.
struct AdobeEnumerated {
    quint32 type = 0;
    quint32 value = 0;

    bool operator==(const AdobeEnumerated&) const = default;
};
Q_DECLARE_METATYPE(AdobeEnumerated)

namespace Nirax {

enum class ValueKind { Invalid, True, False, Integer, Real, Text, Rect, Size, Point, Enum, Variant, EscapedText };

ValueKind typeOfString(const QString& text);

QString valueToText(const QVariant& value);

/// A text that spells a number or a truth value comes back as one, and the empty text as no value.
QVariant valueFromText(const QString& text);

/// A code's four bytes, the highest first, and back; missing bytes count as zero.
QByteArray keyToStr(quint32 code);
quint32 strToKey(const QByteArray& bytes);

} // namespace Nirax
