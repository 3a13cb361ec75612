// The text helpers of the web-service clients: the keyed digest that signs requests, percent-encoding, the \u escapes
// that the JSON reader keeps, and the scrambled form in which older settings files held a service's values. Pure
// functions; any thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace Nirax::Publish {

/// The Base64 text of the HMAC-SHA1 of the message under the key.
QByteArray hmacSha1(const QByteArray& key, const QByteArray& message);

/// The bytes with every one but A-Z, a-z, 0-9 and "-._~" written as "%" and two upper-case hexadecimal digits.
QByteArray percentEncode(const QByteArray& bytes);
/// The same of the text's UTF-8 bytes.
QByteArray percentEncode(const QString& text);

/// Replaces every backslash, "u" and four hexadecimal digits by the UTF-16 code unit that they name.
QString UnescapeUtf8(const QString& text);

/// The byte with which older settings files scrambled their values.
inline constexpr char defaultScrambleKey = 0x5A;

/// The scrambled form of the text (Base64). Nothing new is stored this way: it is kept to read older files.
QString EncryptXOR(const QString& text, char key = defaultScrambleKey);
/// The text from its scrambled form; whatever the bytes give, never an error.
QString DecryptXOR(const QString& text, char key = defaultScrambleKey);

} // namespace Nirax::Publish
