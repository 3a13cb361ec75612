// The client of the photo-album service offered as "Google+": an OAuth 2 sign-in by authorisation code with a
// refresh token kept for the next time, the user's profile, the Atom feed of the user's albums with a default album
// found or created, and the upload of the picture with its title and description as one multipart/related entry.
// GUI thread.
#pragma once

#include "publish/Publisher.h"

class QDomDocument;

namespace Nirax::Publish {

class PicasaPublisher : public Publisher {
    Q_OBJECT

public:
    enum ePublisherState {
        PreparingImage,
        LoginRequired,
        RefreshingToken,
        SigningIn,
        ExchangingCode,
        GettingUserInfo,
        GettingAlbums,
        CreatingDefaultAlbum,
        ChoosingAlbum,
        CreatingAlbum,
        Uploading,
        Published
    };
    struct AlbumItem {
        QString name, feed;
    };

    PicasaPublisher(Context context, QObject* parent = nullptr);

    StateView view() const override;
    void begin() override;
    void login() override;
    void upload() override;
    void signOut() override;

    QList<AlbumItem> albums() const { return albumList; }
    /// The title of the album that the client makes where the user has none of its own.
    static QString defaultAlbumTitle();

private:
    void replyFinished(QNetworkReply* reply, bool isCurrent, int status, const QByteArray& body) override;
    void navigating(const QUrl& target) override;

    void exchangeRefreshToken();
    void exchangeCode();
    void getUserInfo();
    void createAlbum(const QString& title, int nextState);
    void uploadImage(const QString& feed);
    /// False, with the error set, unless the reply has the expected status and holds well-formed XML.
    bool readDocument(int status, int expected, const QString& failure, const QByteArray& body, QDomDocument& document);
    /// The address with the access token as its query.
    QUrl withAccessToken(QUrl url) const;
    QByteArray albumEntry(const QString& title) const;
    QByteArray tokenBody(const QList<QPair<QByteArray, QString>>& pairs) const;
    QString userFeed() const;
    /// The feed address of an entry, once its host is the configured service's.
    QString feedOf(const QString& entryId) const;
    void offerAlbums();

    void refreshReply(const QByteArray& body);
    void codeReply(int status, const QByteArray& body);
    void userInfoReply(int status, const QByteArray& body);
    void albumsReply(int status, const QByteArray& body);
    void defaultAlbumReply(int status, const QByteArray& body);
    void newAlbumReply(int status, const QByteArray& body);
    void uploadReply(int status, const QByteArray& body);

    QString code, accessToken, refreshToken, defaultAlbumId, userId, lastAlbum;
    /// The random text sent as "state" with the last authorisation request, expected back at the redirect.
    QString signInState;
    QList<AlbumItem> albumList;
};

} // namespace Nirax::Publish
