#include "publish/ServiceConnection.h"

#include <QtNetwork/QNetworkAccessManager>

namespace Nirax::Publish {

ServiceConnection::ServiceConnection(QNetworkAccessManager& manager, QObject* parent)
    : QObject(parent), network(manager) {}

QNetworkReply* ServiceConnection::send(const QByteArray& method, QNetworkRequest request, const QByteArray& body) {
    if (cancelled)
        return nullptr;
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    currentReply = reply;
    watchReply(reply, limits);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const bool isCurrent = reply == currentReply;
        if (isCurrent)
            currentReply = nullptr;
        reply->deleteLater();
        if (!cancelled || !isCurrent)
            emit replied(reply, isCurrent);
    });
    return reply;
}

void ServiceConnection::cancel() {
    cancelled = true;
    if (QNetworkReply* reply = std::exchange(currentReply, nullptr))
        reply->abort();
}

int ServiceConnection::httpStatus(const QNetworkReply* reply) {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : -1;
}

} // namespace Nirax::Publish
