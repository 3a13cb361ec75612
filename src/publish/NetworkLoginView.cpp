#include "publish/NetworkLoginView.h"

#include "publish/Redirect.h"

#include <QtNetwork/QNetworkAccessManager>

namespace Nirax::Publish {

NetworkLoginView::NetworkLoginView(QNetworkAccessManager& manager, QObject* parent)
    : LoginView(parent), network(manager) {}

NetworkLoginView::~NetworkLoginView() {
    stop();
}

void NetworkLoginView::load(const QUrl& address) {
    stop();
    go(address, 0, true);
}

void NetworkLoginView::go(const QUrl& address, int redirects, bool record, bool fromSecure) {
    stopped = false;
    emit aboutToNavigate(address);
    if (stopped)
        return;
    // A sign-in page that came over https is not handed on in the clear. Its watcher has seen the address, as a
    // client's callback must be seen, but nothing is requested from it.
    if (fromSecure && address.scheme() != u"https") {
        emit loadFinished(false);
        return;
    }
    // A link on a page, as a redirect, leads to the web only: the network manager would read a local file too.
    if (!isWebAddress(address)) {
        emit loadFinished(false);
        return;
    }
    emit loadStarted();
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    loading = reply;
    watchReply(reply, limits);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, redirects, record] { finished(reply, redirects, record); });
}

void NetworkLoginView::finished(QNetworkReply* reply, int redirects, bool record) {
    reply->deleteLater();
    if (reply != loading)
        return;
    loading = nullptr;
    if (const QString reason = replyCutOff(reply); !reason.isEmpty()) {
        emit loadFinished(false);
        emit cutOff(reason);
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400 && status != 304) {
        // The typed header holds only an absolute address: a relative one, as a path or without its scheme, is
        // resolved here against the address that answered.
        const QByteArray location = reply->rawHeader("Location").trimmed();
        const QUrl target = reply->url().resolved(QUrl::fromEncoded(location));
        if (redirects < maxRedirects && !location.isEmpty() && target.isValid()
            && (target.scheme() == u"http" || target.scheme() == u"https")) {
            go(target, redirects + 1, record, reply->url().scheme() == u"https");
            return;
        }
        emit loadFinished(false);
        return;
    }
    page = replyBody(reply);
    if (record)
        history.append(reply->url());
    emit loadFinished(reply->error() == QNetworkReply::NoError);
}

void NetworkLoginView::stop() {
    stopped = true;
    if (QNetworkReply* reply = loading.data()) {
        loading = nullptr;
        reply->abort();
    }
}

void NetworkLoginView::back() {
    if (!canGoBack())
        return;
    history.removeLast();
    const QUrl previous = history.takeLast();
    stop();
    go(previous, 0, true);
}

void NetworkLoginView::clear() {
    stop();
    page.clear();
    history.clear();
}

} // namespace Nirax::Publish
