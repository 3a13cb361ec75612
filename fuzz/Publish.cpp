// Replies of the web services, and the addresses that their sign-in pages redirect to: the JSON reader, the callback
// check and the multipart builder's header escaping each get the same bytes.
#include "publish/JsonItem.h"
#include "publish/Multipart.h"
#include "publish/Redirect.h"
#include "support/Target.h"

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

void useMultipart(const QString& text) {
    const QByteArray line = Multipart::quotable(text);
    insist(!line.contains('"') && !line.contains('\r') && !line.contains('\n'), "a header value stays in its quotes");
    Multipart form;
    form.addField(text.toLatin1(), text.toUtf8());
    form.addFile("media[]", text, "application/octet-stream", text.toUtf8());
    const QByteArray body = form.body();
    const qsizetype header = body.indexOf("filename=\"");
    insist(header >= 0
               && body.indexOf("\"\r\nContent-Type: application/octet-stream\r\n", header) == header + 10 + line.size(),
           "the file name is one quoted value");
}

void useAddress(const QString& text) {
    const QUrl target(text);
    const QUrl callback(QStringLiteral("http://127.0.0.1:8080/sign-in/"));
    if (isCallback(target, callback))
        insist(target.host() == callback.host() && target.port(80) == 8080 && target.scheme() == u"http"
                   && target.path() == callback.path(),
               "only the callback itself is taken for it");
    if (isWebAddress(target))
        insist(target.scheme() == u"http" || target.scheme() == u"https", "only web addresses reach the desktop");
    const UrlParameters parameters = redirectParameters(target);
    if (!parameters.isEmpty())
        insist(lastValue(parameters, parameters.last().first) == parameters.last().second,
               "the last parameter of a name is found as the last");
}

} // namespace

QByteArrayList seeds() {
    return {R"({"access_token":"a\/b","expires":3600,"data":[{"id":"1","name":"caf\u00e9"},{"id":"2"}],"ok":true})",
            R"([1, 2 ,[3,{"a":"q\\\"x\\"}]])", "http://127.0.0.1:8080/sign-in/?oauth_token=t&oauth_verifier=v",
            "https://localhost/#access_token=t%2B1&expires_in=60", "Holiday \"best\"\r\nX-Evil: 1"};
}

QByteArrayList samples() {
    return {};
}

bool attack(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    useJson(text);
    useMultipart(text);
    useAddress(text);
    JsonItem item;
    return item.Parse(text);
}

} // namespace Nirax::Fuzz
