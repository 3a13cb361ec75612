#include "settings/ValueText.h"

#include "settings/FourCharCode.h"
#include "settings/VariantStream.h"

#include <QRect>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Nirax {
namespace {

constexpr QLatin1String invalidText("@Invalid()");

/// A value spelt as its opening, its tokens with blanks between them, and ")".
struct Form {
    ValueKind kind;
    QLatin1String opening;

    QString spell(const QStringList& tokens) const { return opening + tokens.join(' ') + ')'; }
    bool matches(const QString& text) const { return text.startsWith(opening) && text.endsWith(')'); }
    QString contents(const QString& text) const { return text.sliced(opening.size()).chopped(1); }
    QStringList tokens(const QString& text) const { return contents(text).split(' '); }
};

constexpr Form rectForm{ValueKind::Rect, QLatin1String("@Rect(")};
constexpr Form sizeForm{ValueKind::Size, QLatin1String("@Size(")};
constexpr Form pointForm{ValueKind::Point, QLatin1String("@Point(")};
constexpr Form enumForm{ValueKind::Enum, QLatin1String("@Enum(")};
constexpr Form variantForm{ValueKind::Variant, QLatin1String("@Variant(")};

template <class... Numbers>
QStringList decimals(Numbers... numbers) {
    return {QString::number(numbers)...};
}

/// The shortest fixed-point text that reads back as the same number, always with a point.
template <class Real>
QString realToText(Real value) {
    std::array<char, 400> digits; // A double has at most 309 digits before the point or 324 after it.
    const char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr;
    const QString text = QString::fromLatin1(digits.data(), end - digits.data());
    return text.contains('.') || !std::isfinite(value) ? text : text + ".0";
}

QString codeToText(quint32 code) {
    return QString::fromLatin1(keyToStr(code).constData());
}

ValueKind numberOrText(QStringView text) {
    const QStringView body = text.startsWith('-') ? text.sliced(1) : text;
    const qsizetype digits = std::ranges::count_if(body, [](QChar c) { return c >= '0' && c <= '9'; });
    const qsizetype points = body.count('.');
    if (digits == 0 || points > 1 || digits + points != body.size())
        return ValueKind::Text;
    return points == 0 ? ValueKind::Integer : ValueKind::Real;
}

/// The narrowest type that holds the number; the text itself when none does.
QVariant integerFromText(const QString& text) {
    bool fits = false;
    if (const qlonglong number = text.toLongLong(&fits); fits)
        return std::in_range<int>(number) ? QVariant(int(number)) : QVariant(number);
    if (const qulonglong number = text.toULongLong(&fits); fits)
        return number;
    return text;
}

QVariant rectFromText(const QString& text) {
    const QStringList tokens = rectForm.tokens(text);
    if (tokens.size() != 4)
        return text;
    const QPoint corner(tokens[0].toInt(), tokens[1].toInt());
    const qint64 right = qint64(corner.x()) + tokens[2].toInt() - 1;
    const qint64 bottom = qint64(corner.y()) + tokens[3].toInt() - 1;
    if (!std::in_range<int>(right) || !std::in_range<int>(bottom))
        return text;
    return QRect(corner, QPoint(int(right), int(bottom)));
}

template <class Pair, class Parse>
QVariant pairFromText(const Form& form, const QString& text, Parse parse) {
    const QStringList tokens = form.tokens(text);
    return tokens.size() == 2 ? QVariant::fromValue(Pair{parse(tokens[0]), parse(tokens[1])}) : QVariant(text);
}

} // namespace

QByteArray keyToStr(quint32 code) {
    return QByteArray::fromStdString(unpackCode(code));
}

quint32 strToKey(const QByteArray& bytes) {
    return quint32(packCode(bytes.toStdString()));
}

ValueKind typeOfString(const QString& text) {
    if (text.isEmpty() || text == invalidText)
        return ValueKind::Invalid;
    if (text.startsWith("@@"))
        return ValueKind::EscapedText;
    for (const Form& form : {rectForm, sizeForm, pointForm, enumForm, variantForm}) {
        if (form.matches(text))
            return form.kind;
    }
    if (text == "true")
        return ValueKind::True;
    if (text == "false")
        return ValueKind::False;
    return numberOrText(text);
}

QString valueToText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType: return invalidText;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return value.toString();
    case QMetaType::QString:
    case QMetaType::QKeySequence: {
        const QString text = value.toString();
        return text.startsWith('@') ? '@' + text : text;
    }
    case QMetaType::Float: return realToText(value.toFloat());
    case QMetaType::Double: return realToText(value.toDouble());
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        return rectForm.spell(decimals(rect.left(), rect.top(), rect.width(), rect.height()));
    }
    case QMetaType::QSize: return sizeForm.spell(decimals(value.toSize().width(), value.toSize().height()));
    case QMetaType::QPoint: return pointForm.spell(decimals(value.toPoint().x(), value.toPoint().y()));
    default: break;
    }
    if (value.metaType() == QMetaType::fromType<AdobeEnumerated>()) {
        const auto pair = value.value<AdobeEnumerated>();
        return enumForm.spell({codeToText(pair.type), codeToText(pair.value)});
    }
    return value.typeId() >= QMetaType::User ? QString() : variantForm.spell({variantToBytes(value).toBase64()});
}

QVariant valueFromText(const QString& text) {
    const auto integer = [](const QString& token) { return token.toInt(); };
    const auto code = [](const QString& token) { return strToKey(token.toLatin1()); };
    switch (typeOfString(text)) {
    case ValueKind::Invalid: return {};
    case ValueKind::True: return true;
    case ValueKind::False: return false;
    case ValueKind::Integer: return integerFromText(text);
    case ValueKind::Real: return text.toDouble();
    case ValueKind::Rect: return rectFromText(text);
    case ValueKind::Size: return pairFromText<QSize>(sizeForm, text, integer);
    case ValueKind::Point: return pairFromText<QPoint>(pointForm, text, integer);
    case ValueKind::Enum: return pairFromText<AdobeEnumerated>(enumForm, text, code);
    case ValueKind::Variant: return variantFromBytes(QByteArray::fromBase64(variantForm.contents(text).toLatin1()));
    case ValueKind::EscapedText: return text.sliced(1);
    case ValueKind::Text: break;
    }
    return text;
}

} // namespace Nirax
