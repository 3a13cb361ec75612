// The bounds of every reply that a client or the plain sign-in page waits for: how large it may grow, and how long
// it may go without moving on. A service that answers without end, or a byte now and then, is cut off; the reply is
// aborted and keeps the reason for whoever handles it. GUI thread.
#pragma once

#include <QByteArray>
#include <QString>

class QNetworkReply;

namespace Nirax::Publish {

struct ReplyLimits {
    /// The largest reply body: far above the largest answer of any service (a long folder listing is a few
    /// megabytes). The body that an upload sends is not a reply and is not counted.
    qint64 maxBytes = qint64(16) << 20;
    /// Within each such span, sent and received together, at least minBytes move on or the reply ends: a server
    /// that thinks a while before it answers stays within it, one that trickles does not.
    int windowMs = 60'000;
    qint64 minBytes = 1024;
};

/// Watches the reply until it ends; the watcher is the reply's child.
void watchReply(QNetworkReply* reply, const ReplyLimits& limits);

/// The whole body of a watched reply that has ended (the watcher takes it out of the reply as it comes); the reply's
/// own bytes for any other.
QByteArray replyBody(QNetworkReply* reply);

/// Why the reply was cut off, in words of the program's own; empty when it ended by itself.
QString replyCutOff(const QNetworkReply* reply);

} // namespace Nirax::Publish
