#include "publish/ReplyLimits.h"

#include <QTimer>
#include <QtNetwork/QNetworkReply>

namespace Nirax::Publish {

namespace {

/// The reply's property that holds why it was cut off.
constexpr char cutOffProperty[] = "cutOffBecause";

class ReplyWatch : public QObject {
    Q_OBJECT

public:
    ReplyWatch(QNetworkReply* watched, const ReplyLimits& bounds) : QObject(watched), reply(watched), limits(bounds) {
        // The body is taken out of the reply as it comes, and the network layer reads no more than a small buffer
        // ahead: so a fast service cannot flood the program before the size is seen.
        reply->setReadBufferSize(readAhead);
        connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyWatch::headersArrived);
        connect(reply, &QNetworkReply::readyRead, this, &ReplyWatch::take);
        connect(reply, &QNetworkReply::finished, this, &ReplyWatch::take);
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 bytes, qint64) { sent = bytes; });
        connect(reply, &QNetworkReply::finished, &window, &QTimer::stop);
        connect(&window, &QTimer::timeout, this, &ReplyWatch::checkProgress);
        window.start(limits.windowMs);
    }

    /// The body read so far, and what is left in the reply.
    QByteArray body() {
        take();
        return std::move(taken);
    }

private:
    static constexpr qint64 readAhead = 256 * 1024;

    void take() {
        if (!reply->property(cutOffProperty).isValid())
            taken += reply->readAll();
        received = taken.size();
        if (received > limits.maxBytes) {
            taken.clear();
            cut(QStringLiteral("The service's reply was too large."));
        }
    }

    void headersArrived() {
        // A request that sends a body (a POST, even an empty one) does not keep the read-ahead set before it was
        // sent, and would read the whole reply at once: it is set again now that its answer has begun.
        reply->setReadBufferSize(readAhead);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.maxBytes)
            cut(QStringLiteral("The service's reply was too large."));
    }

    void checkProgress() {
        const qint64 moved = sent + received;
        if (moved - movedBefore < limits.minBytes)
            cut(QStringLiteral("The service answered too slowly, or stopped answering."));
        movedBefore = moved;
    }

    void cut(const QString& why) {
        if (reply->isFinished() || reply->property(cutOffProperty).isValid())
            return;
        reply->setProperty(cutOffProperty, why);
        window.stop();
        reply->abort();
    }

    QNetworkReply* reply;
    ReplyLimits limits;
    QTimer window;
    QByteArray taken;
    qint64 sent = 0, received = 0, movedBefore = 0;
};

} // namespace

void watchReply(QNetworkReply* reply, const ReplyLimits& limits) {
    new ReplyWatch(reply, limits);
}

QByteArray replyBody(QNetworkReply* reply) {
    auto* watch = reply->findChild<ReplyWatch*>(QString(), Qt::FindDirectChildrenOnly);
    return watch ? watch->body() : reply->readAll();
}

QString replyCutOff(const QNetworkReply* reply) {
    return reply->property(cutOffProperty).toString();
}

} // namespace Nirax::Publish

#include "ReplyLimits.moc"
