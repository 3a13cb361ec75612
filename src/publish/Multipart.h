// The multipart bodies in which the clients send a picture with its form fields. Every service is sent the same
// fixed boundary. Texts that go into a part's header line are escaped, so that a title can neither end the quoted
// value nor start a header of its own.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace Nirax::Publish {

class Multipart {
public:
    static const QByteArray boundary;

    /// A form field: Content-Disposition form-data with the name, then the value.
    void addField(const QByteArray& name, const QByteArray& value);
    /// A file field: form-data with the name and the file name, its content type, then the bytes.
    void addFile(const QByteArray& name, const QString& fileName, const QByteArray& contentType,
                 const QByteArray& bytes);
    /// A part with only a content type, as a related body has.
    void addPart(const QByteArray& contentType, const QByteArray& bytes);

    /// The whole body, closing boundary included.
    QByteArray body() const;
    /// The Content-Type header value: "multipart/", the subtype and the boundary.
    static QByteArray contentType(const QByteArray& subtype = "form-data");
    /// The headers that send the body: its Content-Type, then its Content-Length.
    static QList<QPair<QByteArray, QByteArray>> headers(const QByteArray& body,
                                                        const QByteArray& subtype = "form-data");

    /// The text for a quoted header value: quote, CR and LF percent-encoded, and written one byte per character
    /// with "?" for what Latin-1 lacks.
    static QByteArray quotable(const QString& text);

private:
    void begin();

    QByteArray bytes;
};

} // namespace Nirax::Publish
