// The multipart bodies in which the clients send a picture with its form fields. Each body has a boundary of its
// own, random and found in none of its parts, so that no value (a title taken from a picture's metadata, say) can
// end its part and start another. Texts that go into a part's header line are escaped, so that a title can neither
// end the quoted value nor start a header of its own. Any thread; a body belongs to whoever builds it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace Nirax::Publish {

class Multipart {
public:
    Multipart();

    /// A form field: Content-Disposition form-data with the name, then the value.
    void addField(const QByteArray& name, const QByteArray& value);
    /// A file field: form-data with the name and the file name, its content type, then the bytes.
    void addFile(const QByteArray& name, const QString& fileName, const QByteArray& contentType,
                 const QByteArray& bytes);
    /// A part with only a content type, as a related body has.
    void addPart(const QByteArray& contentType, const QByteArray& bytes);

    /// The boundary of this body: 27 hyphens and 32 random digits, chosen again whenever a part holds it.
    QByteArray boundary() const { return separator; }
    /// The whole body, closing boundary included.
    QByteArray body() const;
    /// The Content-Type header value: "multipart/", the subtype and the boundary.
    QByteArray contentType(const QByteArray& subtype = "form-data") const;
    /// The headers that send the body: its Content-Type, then its Content-Length.
    QList<QPair<QByteArray, QByteArray>> headers(const QByteArray& body, const QByteArray& subtype = "form-data") const;

    /// The text for a quoted header value: quote, backslash and every control character (those of ASCII, DEL and
    /// those of Latin-1's upper half) percent-encoded, so that servers read it alike whether or not they take a
    /// backslash for an escape, and written one byte per character with "?" for what Latin-1 lacks.
    static QByteArray quotable(const QString& text);

private:
    void add(QByteArray part);

    /// Each part's header lines, empty line and content, without the boundary line before it.
    QList<QByteArray> parts;
    QByteArray separator;
};

} // namespace Nirax::Publish
