#include "publish/Multipart.h"

namespace Nirax::Publish {

const QByteArray Multipart::boundary = "---------------------------76870192734562382929347231238914";

namespace {
const QByteArray lineEnd = "\r\n";
}

void Multipart::begin() {
    bytes += "--" + boundary + lineEnd;
}

void Multipart::addField(const QByteArray& name, const QByteArray& value) {
    begin();
    bytes += "Content-Disposition: form-data; name=\"" + quotable(QString::fromLatin1(name)) + '"' + lineEnd + lineEnd;
    bytes += value + lineEnd;
}

void Multipart::addFile(const QByteArray& name, const QString& fileName, const QByteArray& contentType,
                        const QByteArray& content) {
    begin();
    bytes += "Content-Disposition: form-data; name=\"" + quotable(QString::fromLatin1(name)) + "\"; filename=\""
             + quotable(fileName) + '"' + lineEnd;
    bytes += "Content-Type: " + contentType + lineEnd + lineEnd;
    bytes += content + lineEnd;
}

void Multipart::addPart(const QByteArray& contentType, const QByteArray& content) {
    begin();
    bytes += "Content-Type: " + contentType + lineEnd + lineEnd;
    bytes += content + lineEnd;
}

QByteArray Multipart::body() const {
    return bytes + "--" + boundary + "--" + lineEnd;
}

QByteArray Multipart::contentType(const QByteArray& subtype) {
    return "multipart/" + subtype + "; boundary=" + boundary;
}

QList<QPair<QByteArray, QByteArray>> Multipart::headers(const QByteArray& body, const QByteArray& subtype) {
    return {{"Content-Type", contentType(subtype)}, {"Content-Length", QByteArray::number(body.size())}};
}

QByteArray Multipart::quotable(const QString& text) {
    QByteArray line;
    line.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'"')
            line += "%22";
        else if (c == u'\r')
            line += "%0D";
        else if (c == u'\n')
            line += "%0A";
        else
            line += c.unicode() < 256 ? char(c.unicode()) : '?';
    }
    return line;
}

} // namespace Nirax::Publish
