// The client of the social network "Facebook": an OAuth 2 sign-in whose token comes back in the address of the
// service's login-success page, the permissions check, the albums of the user and of the pages the user manages,
// album creation, and the multipart upload of the picture with its caption. GUI thread.
#pragma once

#include "publish/Publisher.h"

namespace Nirax::Publish {

class FacebookPublisher : public Publisher {
    Q_OBJECT

public:
    enum ePublisherState {
        PreparingImage,
        LoginRequired,
        GettingAccountInfo,
        GettingPermissions,
        SigningIn,
        GettingAlbums,
        GettingPageAlbums,
        GettingPages,
        CreatingAlbum,
        ChoosingAlbum,
        Uploading,
        PermissionsRequired,
        Published
    };
    enum Permission : unsigned {
        PublicProfile = 1,
        PublishActions = 2,
        UserPhotos = 4,
        ManagePages = 8,
        PublishPages = 16
    };
    struct AlbumItem {
        QString name, id;
    };
    struct PageItem {
        QString name, id, accessToken;
        std::vector<AlbumItem> albums;
    };

    FacebookPublisher(Context context, QObject* parent = nullptr);

    StateView view() const override;
    void begin() override;
    void login() override;
    void upload() override;
    void signOut() override;
    void choosePage(int index) override;
    /// No error, link, pending request or page; the token, the last album and page and the permissions from the
    /// settings.
    void reset() override;

    unsigned permissions() const { return granted; }
    const std::vector<PageItem>& pages() const { return pageList; }
    /// The index of the page chosen, 0 (the user) where there is no page choice.
    int currentPage() const;

private:
    void replyFinished(QNetworkReply* reply, bool isCurrent, int status, const QByteArray& body) override;
    void navigating(const QUrl& target) override;

    void askLogin();
    void sendUserRequest();
    QUrl graph(const QString& path, const QString& token) const;
    void getPermissions();
    void getPageAlbumsList(const QString& id, const QString& token);
    void getPagesList();
    void createAlbum(const QString& name);
    void uploadImage(const QString& albumId);
    bool hasPageChoice() const;

    bool retrieveUsername(const QByteArray& body);
    void retrievePermissions(const QByteArray& body);
    bool retrieveAlbums(const QString& id, const QByteArray& body, bool toUser);
    bool retrievePages(const QByteArray& body);
    /// Whether a refusal says that a permission is missing.
    static bool lacksPermission(const QByteArray& body);
    void permissionsReply(bool ok, const QByteArray& body);
    void albumsReply(bool ok, const QByteArray& body);
    void createdAlbumReply(bool ok, const QByteArray& body);
    void uploadReply(bool ok, const QByteArray& body);
    void pageAlbumsReply(QNetworkReply* reply, int status, const QByteArray& body);
    void offerAlbums(int page, bool preferLast = true);

    QString accessToken, lastAlbum, lastPage;
    /// The random text sent as "state" with the last authorisation request, expected back at the login-success page.
    QString signInState;
    int pending = 0;
    unsigned granted = 0;
    bool rerequest = false;
    bool freshToken = false; ///< The token came from the sign-in page and has not been checked yet.
    std::vector<PageItem> pageList;
};

} // namespace Nirax::Publish
