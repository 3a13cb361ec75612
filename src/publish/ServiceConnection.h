// The one way in which a web-service client talks to its service. Redirects are not followed, so that a sign-in can
// see them; certificate errors are never ignored; one reply at a time is the current one; and once the user has
// cancelled, the current reply is aborted and nothing more is sent. Every reply is held to its bounds of size and
// time. No address is ever logged: tokens travel in them. GUI thread.
#pragma once

#include "publish/ReplyLimits.h"

#include <QObject>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

class QNetworkAccessManager;

namespace Nirax::Publish {

class ServiceConnection : public QObject {
    Q_OBJECT

public:
    explicit ServiceConnection(QNetworkAccessManager& network, QObject* parent = nullptr);

    /// Sends the request, which becomes the current one. Null, and nothing sent, after cancel().
    QNetworkReply* send(const QByteArray& method, QNetworkRequest request, const QByteArray& body = {});
    QNetworkReply* current() const { return currentReply; }

    /// Aborts the current reply and refuses every later send.
    void cancel();
    bool isCancelled() const { return cancelled; }

    /// The bounds of the replies sent from now on.
    void setLimits(const ReplyLimits& bounds) { limits = bounds; }

    /// The reply's HTTP status, or -1 when it has none (the connection failed).
    static int httpStatus(const QNetworkReply* reply);

signals:
    /// Each reply that ends, with whether it was the current one; the reply is deleted later.
    void replied(QNetworkReply* reply, bool isCurrent);

private:
    QNetworkAccessManager& network;
    QNetworkReply* currentReply = nullptr;
    bool cancelled = false;
    ReplyLimits limits;
};

} // namespace Nirax::Publish
