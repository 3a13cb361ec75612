// The client of the photo-sharing service "Flickr": a frob-based sign-in on the service's login page, REST calls
// signed with the MD5 of the secret and the sorted parameters, and the multipart upload of the picture with its title
// and description. Every reply is an XML document with a root "rsp". GUI thread.
#pragma once

#include "publish/Publisher.h"

#include <QList>
#include <QPair>

namespace Nirax::Publish {

class FlickrPublisher : public Publisher {
    Q_OBJECT

public:
    enum ePublisherState {
        PreparingImage,
        LoginRequired,
        CheckingToken,
        GettingFrob,
        SigningIn,
        GettingToken,
        Writing,
        Uploading,
        Published
    };
    using Parameters = QList<QPair<QString, QString>>;

    FlickrPublisher(Context context, QObject* parent = nullptr);

    StateView view() const override;
    void begin() override;
    void login() override;
    void upload() override;
    void signOut() override;

    /// The 32 lower-case hexadecimal digits of the MD5 of the secret and the sorted names and values.
    static QString GetApiSig(Parameters& parameters, const QString& secret);
    /// The parameters and their signature as a form body; the values percent-encoded.
    static QByteArray GetParamStr(Parameters& parameters, const QString& secret);

private:
    void replyFinished(QNetworkReply* reply, bool isCurrent, int status, const QByteArray& body) override;
    void navigating(const QUrl& target) override;

    void restCall(Parameters parameters, int nextState);
    void exchangeFrob();
    /// The reply's document; false, with the error recorded, when it is not well formed.
    void tokenCheckReply(const QByteArray& body);
    void frobReply(int status, const QByteArray& body);
    void tokenReply(int status, const QByteArray& body);
    void uploadReply(int status, const QByteArray& body);

    QString token, frob;
};

} // namespace Nirax::Publish
