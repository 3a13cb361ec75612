#include "publish/Text.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>

namespace Nirax::Publish {

namespace {

QByteArray beforeZero(QByteArray bytes) {
    if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
        bytes.truncate(zero);
    return bytes;
}

QByteArray scrambled(QByteArray bytes, char key) {
    for (char& byte : bytes)
        byte = char(byte ^ key);
    return bytes;
}

} // namespace

QByteArray hmacSha1(const QByteArray& key, const QByteArray& message) {
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha1).toBase64();
}

QByteArray percentEncode(const QByteArray& bytes) {
    return bytes.toPercentEncoding();
}

QByteArray percentEncode(const QString& text) {
    return percentEncode(text.toUtf8());
}

QString UnescapeUtf8(const QString& text) {
    static const QRegularExpression escape(QStringLiteral("(\\\\u[0-9a-fA-F]{4})"));
    QString result = text;
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch match = escape.match(result, from);
        if (!match.hasMatch())
            return result;
        const qsizetype at = match.capturedStart(1);
        const char16_t unit = char16_t(match.captured(1).right(4).toUInt(nullptr, 16));
        result.replace(at, 6, QChar(unit));
        from = at + 1;
    }
}

QString EncryptXOR(const QString& text, char key) {
    return QString::fromLatin1(scrambled(beforeZero(text.toUtf8()), key).toBase64());
}

QString DecryptXOR(const QString& text, char key) {
    const QByteArray bytes = QByteArray::fromBase64(beforeZero(text.toLatin1()));
    return QString::fromUtf8(beforeZero(scrambled(bytes, key)));
}

} // namespace Nirax::Publish
