// The client of the blogging service "Tumblr": after the shared OAuth 1.0a sign-in it reads the user's name and
// blogs, and posts the picture, url-encoded, as a photo post with the user's caption to the chosen blog. GUI thread.
#pragma once

#include "publish/OAuthPublisher.h"

namespace Nirax::Publish {

class TumblrPublisher : public OAuthPublisher {
    Q_OBJECT

public:
    enum ePublisherState {
        PreparingImage,
        LoginRequired,
        GettingUserInfo,
        GettingRequestToken,
        SigningIn,
        GettingAccessToken,
        GettingUserInfoAfterSignIn,
        Writing,
        Uploading,
        Published
    };
    /// The longest url-encoded picture that a post carries.
    static constexpr qsizetype maxEncodedData = 10'485'760;

    TumblrPublisher(Context context, QObject* parent = nullptr);

    StateView view() const override;
    void begin() override;
    void upload() override;

    QStringList blogs() const { return blogList; }

private:
    void replyFinished(QNetworkReply* reply, bool isCurrent, int status, const QByteArray& body) override;
    QUrl requestTokenUrl() const override;
    QUrl authorizePage() const override;
    void sendAccessToken() override;
    void signedIn() override;
    void checkStoredToken() override;
    QStringList configurationKeys() const override;

    void sendUserInfo(int nextState);
    void userInfoReply(int status, const QByteArray& body, bool afterSignIn);
    void retrieveUserdata(const QByteArray& body);
    void uploadReply(int status, const QByteArray& body);
    void offerBlogs();

    QString lastBlog, postedBlog;
    QStringList blogList;
};

/// The host of a blog address as the service's JSON writes it, escapes and all.
QString blogHost(const QString& rawUrl);

} // namespace Nirax::Publish
