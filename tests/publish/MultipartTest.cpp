#include "publish/Multipart.h"

#include <gtest/gtest.h>

namespace {

using Nirax::Publish::Multipart;

TEST(Multipart, BuildsTheFormBody) {
    Multipart form;
    form.addField("message", QString::fromUtf8("Größe").toUtf8());
    form.addField("submit", "Upload");
    form.addFile("source", "Image.jpeg", "image/jpeg", QByteArray("\xff\xd8\0\r\n", 5));
    const QByteArray b = "--" + Multipart::boundary + "\r\n";
    EXPECT_EQ(form.body(), b + "Content-Disposition: form-data; name=\"message\"\r\n\r\n"
                               + QString::fromUtf8("Größe").toUtf8() + "\r\n" + b
                               + "Content-Disposition: form-data; name=\"submit\"\r\n\r\nUpload\r\n" + b
                               + "Content-Disposition: form-data; name=\"source\"; filename=\"Image.jpeg\"\r\n"
                                 "Content-Type: image/jpeg\r\n\r\n"
                               + QByteArray("\xff\xd8\0\r\n", 5) + "\r\n--" + Multipart::boundary + "--\r\n");
    EXPECT_EQ(Multipart::boundary.size(), 59);
    EXPECT_EQ(Multipart::contentType(), "multipart/form-data; boundary=" + Multipart::boundary);
}

TEST(Multipart, BuildsTheRelatedBody) {
    Multipart related;
    related.addPart("application/atom+xml", "<entry/>");
    related.addPart("image/png", "PNG");
    const QByteArray b = "--" + Multipart::boundary + "\r\n";
    EXPECT_EQ(related.body(), b + "Content-Type: application/atom+xml\r\n\r\n<entry/>\r\n" + b
                                  + "Content-Type: image/png\r\n\r\nPNG\r\n--" + Multipart::boundary + "--\r\n");
    EXPECT_EQ(Multipart::contentType("related"), "multipart/related; boundary=" + Multipart::boundary);
}

TEST(Multipart, FileNameCannotBreakItsHeader) {
    const struct {
        QString name;
        QByteArray line;
    } cases[] = {
        {"a\"; name=\"x", "a%22; name=%22x"},
        {"t\r\nContent-Type: text/html", "t%0D%0AContent-Type: text/html"},
        {QString::fromUtf8("é€"), "\xe9?"},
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
