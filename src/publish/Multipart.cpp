#include "publish/Multipart.h"

#include <QRandomGenerator>

namespace Nirax::Publish {

namespace {

const QByteArray lineEnd = "\r\n";

QByteArray randomBoundary() {
    QByteArray text(27, '-');
    QRandomGenerator* random = QRandomGenerator::system();
    for (int digit = 0; digit < 32; ++digit)
        text += char('0' + random->bounded(10));
    return text;
}

} // namespace

Multipart::Multipart() : separator(randomBoundary()) {}

void Multipart::add(QByteArray part) {
    // A part that holds the boundary could close its own part early: every part is checked against a new one.
    if (part.contains(separator)) {
        const auto holds = [this](const QByteArray& candidate) {
            for (const QByteArray& earlier : parts)
                if (earlier.contains(candidate))
                    return true;
            return false;
        };
        do
            separator = randomBoundary();
        while (part.contains(separator) || holds(separator));
    }
    parts.append(std::move(part));
}

void Multipart::addField(const QByteArray& name, const QByteArray& value) {
    add("Content-Disposition: form-data; name=\"" + quotable(QString::fromLatin1(name)) + '"' + lineEnd + lineEnd
        + value);
}

void Multipart::addFile(const QByteArray& name, const QString& fileName, const QByteArray& contentType,
                        const QByteArray& content) {
    add("Content-Disposition: form-data; name=\"" + quotable(QString::fromLatin1(name)) + "\"; filename=\""
        + quotable(fileName) + '"' + lineEnd + "Content-Type: " + contentType + lineEnd + lineEnd + content);
}

void Multipart::addPart(const QByteArray& contentType, const QByteArray& content) {
    add("Content-Type: " + contentType + lineEnd + lineEnd + content);
}

QByteArray Multipart::body() const {
    QByteArray bytes;
    for (const QByteArray& part : parts)
        bytes += "--" + separator + lineEnd + part + lineEnd;
    return bytes + "--" + separator + "--" + lineEnd;
}

QByteArray Multipart::contentType(const QByteArray& subtype) const {
    return "multipart/" + subtype + "; boundary=" + separator;
}

QList<QPair<QByteArray, QByteArray>> Multipart::headers(const QByteArray& body, const QByteArray& subtype) const {
    return {{"Content-Type", contentType(subtype)}, {"Content-Length", QByteArray::number(body.size())}};
}

QByteArray Multipart::quotable(const QString& text) {
    QByteArray line;
    line.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // A server that reads escapes would take the character after a backslash for it; a control character,
        // a NUL above all, is read differently by each.
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        if (control || c == u'"' || c == u'\\') {
            line += '%';
            line += QByteArray::number(code, 16).toUpper().rightJustified(2, '0');
        } else {
            line += code < 256 ? char(code) : '?';
        }
    }
    return line;
}

} // namespace Nirax::Publish
