// The client of the short-message service "Twitter": after the shared OAuth 1.0a sign-in it checks the stored
// credentials, reads the service's media configuration at most once a day, and posts the picture with the user's
// text as a status with media. GUI thread.
#pragma once

#include "publish/OAuthPublisher.h"

namespace Nirax::Publish {

class TwitterPublisher : public OAuthPublisher {
    Q_OBJECT

public:
    enum ePublisherState {
        PreparingImage,
        LoginRequired,
        CheckingCredentials,
        GettingConfiguration,
        GettingRequestToken,
        SigningIn,
        GettingAccessToken,
        Writing,
        Uploading,
        Published
    };
    /// The longest status, before the characters that the picture takes.
    static constexpr int statusLength = 140;

    TwitterPublisher(Context context, QObject* parent = nullptr);

    StateView view() const override;
    void begin() override;
    void upload() override;

    int charactersReserved() const { return reserved; }
    /// The status text as it is sent: cut to the length left, with "...", never inside a surrogate pair.
    QString statusText(const QString& text) const;

private:
    void replyFinished(QNetworkReply* reply, bool isCurrent, int status, const QByteArray& body) override;
    QUrl requestTokenUrl() const override;
    QUrl authorizePage() const override;
    void sendAccessToken() override;
    void signedIn() override;
    void checkStoredToken() override;
    QStringList configurationKeys() const override;

    void credentialsReply(int status, const QByteArray& body);
    void configurationReply(int status, const QByteArray& body);
    void uploadReply(int status, const QByteArray& body);
    bool limitIsValid() const;

    int reserved = 0;
};

} // namespace Nirax::Publish
