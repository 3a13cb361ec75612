// The login page without a browser: it requests each address through the dialog's network manager, shows every
// redirect, a relative one resolved against the address that answered, as the address the page is about to go to
// before following it (but never from https to plain http), and keeps the history of the pages it reached. It asks
// for http and https addresses only, never for a local file, and holds each reply to its bounds. The dialogs
// offer it where no web engine is built, and the tests drive the sign-ins through it. GUI thread.
#pragma once

#include "publish/LoginView.h"
#include "publish/ReplyLimits.h"

#include <QList>
#include <QPointer>
#include <QtNetwork/QNetworkReply>

class QNetworkAccessManager;

namespace Nirax::Publish {

class NetworkLoginView : public LoginView {
    Q_OBJECT

public:
    /// Redirects followed for one load at most.
    static constexpr int maxRedirects = 20;

    explicit NetworkLoginView(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~NetworkLoginView() override;

    void load(const QUrl& address) override;
    void stop() override;
    void back() override;
    bool canGoBack() const override { return history.size() > 1; }
    void clear() override;
    /// The bounds of the pages loaded from now on.
    void setLimits(const ReplyLimits& bounds) { limits = bounds; }

    /// The last page reached and its text.
    QUrl url() const { return history.isEmpty() ? QUrl() : history.last(); }
    QByteArray content() const { return page; }

private:
    /// fromSecure: the address is a redirect from an https page, which may lead only to another.
    void go(const QUrl& address, int redirects, bool record, bool fromSecure = false);
    void finished(QNetworkReply* reply, int redirects, bool record);

    QNetworkAccessManager& network;
    QPointer<QNetworkReply> loading;
    QList<QUrl> history;
    QByteArray page;
    bool stopped = false;
    ReplyLimits limits;
};

} // namespace Nirax::Publish
