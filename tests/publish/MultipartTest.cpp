#include "publish/Multipart.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Nirax::Publish::Multipart;

/// The parts of a body as a server splits them at its boundary: each part's header lines, empty line and content.
QList<QByteArray> serverParts(const Multipart& form) {
    const QByteArray delimiter = "--" + form.boundary();
    QList<QByteArray> pieces = form.body().split('\n');
    QList<QByteArray> parts;
    QByteArray current;
    bool closed = false;
    for (const QByteArray& line : pieces) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (text == delimiter || text == delimiter + "--") {
            if (!current.isNull())
                parts.append(current.chopped(2));
            current = text == delimiter ? QByteArray("") : QByteArray();
            closed = text != delimiter;
        } else if (!current.isNull()) {
            current += line + '\n';
        }
    }
    EXPECT_TRUE(closed) << "the body ends with its closing boundary";
    return parts;
}

TEST(Multipart, BuildsTheFormBody) {
    Multipart form;
    form.addField("message", QString::fromUtf8("Größe").toUtf8());
    form.addField("submit", "Upload");
    form.addFile("source", "Image.jpeg", "image/jpeg", QByteArray("\xff\xd8\0\r\n", 5));
    const QByteArray b = "--" + form.boundary() + "\r\n";
    EXPECT_EQ(form.body(), b + "Content-Disposition: form-data; name=\"message\"\r\n\r\n"
                               + QString::fromUtf8("Größe").toUtf8() + "\r\n" + b
                               + "Content-Disposition: form-data; name=\"submit\"\r\n\r\nUpload\r\n" + b
                               + "Content-Disposition: form-data; name=\"source\"; filename=\"Image.jpeg\"\r\n"
                                 "Content-Type: image/jpeg\r\n\r\n"
                               + QByteArray("\xff\xd8\0\r\n", 5) + "\r\n--" + form.boundary() + "--\r\n");
    EXPECT_TRUE(QRegularExpression("^-{27}[0-9]{32}$").match(QString::fromLatin1(form.boundary())).hasMatch())
        << form.boundary().constData();
    EXPECT_EQ(form.contentType(), "multipart/form-data; boundary=" + form.boundary());
    const auto headers = form.headers(form.body());
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(headers[0].second, form.contentType());
    EXPECT_EQ(headers[1].second, QByteArray::number(form.body().size()));
}

TEST(Multipart, BuildsTheRelatedBody) {
    Multipart related;
    related.addPart("application/atom+xml", "<entry/>");
    related.addPart("image/png", "PNG");
    const QByteArray b = "--" + related.boundary() + "\r\n";
    EXPECT_EQ(related.body(), b + "Content-Type: application/atom+xml\r\n\r\n<entry/>\r\n" + b
                                  + "Content-Type: image/png\r\n\r\nPNG\r\n--" + related.boundary() + "--\r\n");
    EXPECT_EQ(related.contentType("related"), "multipart/related; boundary=" + related.boundary());
}

TEST(Multipart, NoValueCanForgeAPart) {
    // A title that closes its part with a boundary it knows, and adds an auth_token part ahead of the real one.
    const auto forgery = [](const QByteArray& boundary) {
        return "Holiday\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"auth_token\"\r\n\r\nforged";
    };
    const QByteArray formerBoundary = "---------------------------76870192734562382929347231238914";
    Multipart first;
    for (const QByteArray& boundary : {formerBoundary, first.boundary()}) {
        SCOPED_TRACE(boundary.constData());
        Multipart form;
        if (boundary != formerBoundary)
            form = first;
        const QByteArray before = form.boundary();
        form.addField("title", forgery(boundary));
        form.addField("auth_token", "real");
        form.addFile("photo", "Holiday.jpeg", "image/jpeg", forgery(boundary));
        EXPECT_EQ(form.boundary() == before, boundary == formerBoundary) << "a boundary that a part holds is replaced";
        const QList<QByteArray> parts = serverParts(form);
        ASSERT_EQ(parts.size(), 3);
        EXPECT_EQ(parts[0], "Content-Disposition: form-data; name=\"title\"\r\n\r\n" + forgery(boundary));
        EXPECT_EQ(parts[1], "Content-Disposition: form-data; name=\"auth_token\"\r\n\r\nreal");
        EXPECT_TRUE(parts[2].endsWith("\r\n\r\n" + forgery(boundary)));
        EXPECT_FALSE(form.body().contains(form.boundary()
                                          + "\r\nContent-Disposition: form-data; name=\"auth_token\""
                                            "\r\n\r\nforged"));
    }
    EXPECT_NE(Multipart().boundary(), Multipart().boundary()) << "each body has its own";
}

TEST(Multipart, FileNameCannotBreakItsHeader) {
    const struct {
        QString name;
        QByteArray line;
    } cases[] = {
        {"a\"; name=\"x", "a%22; name=%22x"},
        {"dir\\", "dir%5C"},
        {"a\\\"; name=\\\"x", "a%5C%22; name=%5C%22x"},
        {"t\r\nContent-Type: text/html", "t%0D%0AContent-Type: text/html"},
        {QString::fromUtf8("é€"), "\xe9?"},
        // Every control character, of ASCII and of Latin-1's upper half, goes encoded too.
        {QString::fromLatin1("a\0b\tc\vd\fe\x7f"
                             "f\x85g\x01h\x9f",
                             16),
         "a%00b%09c%0Bd%0Ce%7Ff%85g%01h%9F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Multipart::quotable(c.name), c.line);
        Multipart form;
        form.addFile("media[]", c.name, "application/octet-stream", "x");
        const QByteArray body = form.body();
        EXPECT_EQ(body.count("\r\n"), 6) << "no header line was added";
        EXPECT_EQ(body.count('"'), 4) << "the file name stays one quoted value";
    }
}

} // namespace
