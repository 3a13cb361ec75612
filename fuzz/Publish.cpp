// Replies of the web services, and the addresses that their sign-in pages redirect to: the JSON reader, the callback
// check and the multipart builder, whose body is read back as a server splits it, each get the same bytes.
#include "publish/JsonItem.h"
#include "publish/Multipart.h"
#include "publish/Redirect.h"
#include "support/Target.h"

#include <algorithm>
#include <string_view>

namespace Nirax::Fuzz {

using namespace Publish;

namespace {

void walk(const JsonItem& item, int depth) {
    insist(depth <= JsonItem::maxDepth + 1, "nesting is bounded");
    const int items = item.getItemsNumber();
    insist(items == 0 || item.GetType() == JsonItem::Array, "only arrays count items");
    for (int i = 0; i < items; ++i) {
        const JsonItem* child = item.getItem(i);
        insist(child != nullptr, "every index below the count is an item");
        walk(*child, depth + 1);
    }
    insist(item.getItem(items) == nullptr && item.getItem(-1) == nullptr, "no item outside the count");
    (void)item.toString();
}

void useJson(const QString& text) {
    JsonItem item;
    if (item.Parse(text))
        walk(item, 0);
    JsonItem copy = item;
    insist(copy.toString() == item.toString(), "a copy holds the same tree");
}

/// One part of a form as a server reads it: the parameters of its Content-Disposition header, then its content.
struct ServerPart {
    QByteArray name, fileName, content;
    bool hasFileName = false;
};

bool isOptionalSpace(char c) {
    return c == ' ' || c == '\t';
}

/// A character of a token, as the header grammar has it: visible ASCII but the separators.
bool isTokenCharacter(char c) {
    static constexpr std::string_view separators = "()<>@,;:\\\"/[]?={}";
    return c > ' ' && c < 127 && separators.find(c) == std::string_view::npos;
}

/// A header value's parameters as a server reads them: a type, then pairs of "; name=value", each value a token or a
/// quoted string in which a backslash takes the next character as it stands. False when the value does not read so
/// to its end.
bool readParameters(QByteArrayView value, QByteArray& type, QList<QPair<QByteArray, QByteArray>>& parameters) {
    qsizetype at = 0;
    const auto skipSpace = [&] {
        while (at < value.size() && isOptionalSpace(value[at]))
            ++at;
    };
    const auto token = [&] {
        const qsizetype from = at;
        while (at < value.size() && isTokenCharacter(value[at]))
            ++at;
        return value.sliced(from, at - from).toByteArray();
    };
    skipSpace();
    type = token();
    if (type.isEmpty())
        return false;
    for (skipSpace(); at < value.size(); skipSpace()) {
        if (value[at++] != ';')
            return false;
        skipSpace();
        const QByteArray name = token().toLower();
        if (name.isEmpty() || at >= value.size() || value[at++] != '=')
            return false;
        QByteArray text;
        if (at < value.size() && value[at] == '"') {
            for (++at;; ++at) {
                if (at >= value.size())
                    return false; // never closed
                if (value[at] == '"')
                    break;
                if (value[at] == '\\' && ++at >= value.size())
                    return false;
                text += value[at];
            }
            ++at;
        } else {
            text = token();
            if (text.isEmpty())
                return false;
        }
        parameters.append({name, text});
    }
    return true;
}

/// Reads a part's Content-Disposition header into the part: a form field, named once, with at most one file name.
void readDisposition(QByteArrayView value, ServerPart& part) {
    QByteArray type;
    QList<QPair<QByteArray, QByteArray>> parameters;
    insist(readParameters(value, type, parameters), "the disposition reads as a type and its parameters");
    insist(type.toLower() == "form-data", "the part is a form field");
    int names = 0, fileNames = 0;
    for (const auto& [name, text] : parameters) {
        if (name == "name") {
            ++names;
            part.name = text;
        } else if (name == "filename") {
            ++fileNames;
            part.fileName = text;
        } else {
            insist(false, "no other parameter");
        }
    }
    insist(names == 1 && fileNames <= 1, "a part is named once, and has at most one file name");
    part.hasFileName = fileNames == 1;
}

/// The parts as a server splits the body: at each line that is the delimiter, up to the closing one.
QList<ServerPart> serverParts(const QByteArray& contentType, const QByteArray& body) {
    const QByteArray announced = "multipart/form-data; boundary=";
    insist(contentType.startsWith(announced), "the body is announced as a form");
    const QByteArray delimiter = "--" + contentType.mid(announced.size());
    insist(body.startsWith(delimiter + "\r\n"), "the body begins with the delimiter");
    insist(body.endsWith("\r\n" + delimiter + "--\r\n"), "the body ends with the closing delimiter");
    QList<ServerPart> parts;
    qsizetype pos = delimiter.size() + 2;
    const qsizetype closing = body.size() - delimiter.size() - 6;
    while (pos <= closing) {
        const qsizetype end = body.indexOf("\r\n" + delimiter, pos);
        insist(end >= pos, "every part is closed by a delimiter");
        const QByteArray part = body.mid(pos, end - pos);
        const qsizetype headerEnd = part.indexOf("\r\n\r\n");
        insist(headerEnd >= 0, "a part has its header lines");
        ServerPart read;
        read.content = part.mid(headerEnd + 4);
        int dispositions = 0;
        for (const QByteArray& line : part.left(headerEnd).split('\n')) {
            const QByteArrayView header = line.endsWith('\r') ? QByteArrayView(line).chopped(1) : QByteArrayView(line);
            const qsizetype colon = header.indexOf(':');
            insist(colon > 0, "each header line has a name");
            if (header.first(colon).compare("Content-Disposition", Qt::CaseInsensitive) == 0) {
                ++dispositions;
                readDisposition(header.sliced(colon + 1), read);
            }
        }
        insist(dispositions == 1, "a part has one disposition");
        parts.append(read);
        pos = end + 2 + delimiter.size() + 2;
    }
    return parts;
}

/// Whether the text is a name that the form carries as it stands, with nothing in it to encode.
bool useMultipart(const QString& text) {
    const QByteArray line = Multipart::quotable(text);
    insist(!line.contains('"') && !line.contains('\\') && !line.contains('\r') && !line.contains('\n'),
           "a header value stays in its quotes");
    insist(std::ranges::none_of(line,
                                [](char c) {
                                    const auto byte = static_cast<unsigned char>(c);
                                    return byte < 0x20 || (byte >= 0x7F && byte <= 0x9F);
                                }),
           "a header value holds no control character");
    Multipart form;
    form.addField(text.toLatin1(), text.toUtf8());
    form.addFile("media[]", text, "application/octet-stream", text.toUtf8());
    const QList<ServerPart> parts = serverParts(form.contentType(), form.body());
    insist(parts.size() == 2, "each value stays in its own part");
    insist(parts[0].name == Multipart::quotable(QString::fromLatin1(text.toLatin1())) && !parts[0].hasFileName
               && parts[0].content == text.toUtf8(),
           "the field arrives as it was sent");
    insist(parts[1].name == "media[]" && parts[1].hasFileName && parts[1].fileName == line
               && parts[1].content == text.toUtf8(),
           "the file arrives under its name");
    return !text.isEmpty() && line == text.toUtf8();
}

/// Whether the text is an address that a sign-in takes: its callback, a web page, or one that carries parameters.
bool useAddress(const QString& text) {
    const QUrl target(text);
    const QUrl callback(QStringLiteral("http://127.0.0.1:8080/sign-in/"));
    const bool called = isCallback(target, callback), web = isWebAddress(target);
    if (called)
        insist(target.host() == callback.host() && target.port(80) == 8080 && target.scheme() == u"http"
                   && target.path() == callback.path(),
               "only the callback itself is taken for it");
    if (web)
        insist(target.scheme() == u"http" || target.scheme() == u"https", "only web addresses reach the desktop");
    const UrlParameters parameters = redirectParameters(target);
    if (!parameters.isEmpty())
        insist(lastValue(parameters, parameters.last().first) == parameters.last().second,
               "the last parameter of a name is found as the last");
    return called || web || !parameters.isEmpty();
}

} // namespace

QByteArrayList seeds() {
    return {R"({"access_token":"a\/b","expires":3600,"data":[{"id":"1","name":"caf\u00e9"},{"id":"2"}],"ok":true})",
            R"([1, 2 ,[3,{"a":"q\\\"x\\"}]])",
            "http://127.0.0.1:8080/sign-in/?oauth_token=t&oauth_verifier=v",
            "https://localhost/#access_token=t%2B1&expires_in=60",
            R"("Holiday \"best\")" // NOLINT(bugprone-suspicious-missing-comma): one name, with a header line in it
            "\r\nX-Evil: 1\"",
            "; filename="};
}

QByteArrayList samples() {
    return {};
}

bool attack(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    useJson(text);
    const bool formName = useMultipart(text);
    const bool address = useAddress(text);
    JsonItem item;
    return item.Parse(text) || formName || address;
}

} // namespace Nirax::Fuzz
