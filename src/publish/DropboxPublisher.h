// The client of the storage service "Dropbox": it signs the user in on the service's authorisation page (the token
// comes back in the callback's address, with the state value that was sent), walks the user's folders with one
// listing a folder and a hash cache, creates a typed folder, sends the picture in chunks of 20 MiB, commits it and
// asks for its share link. GUI thread.
#pragma once

#include "publish/DropboxFolders.h"
#include "publish/Publisher.h"

namespace Nirax::Publish {

class JsonItem;

class DropboxPublisher : public Publisher {
    Q_OBJECT

public:
    enum ePublisherState {
        PreparingImage,
        LoginRequired,
        GettingAccountInfo,
        GettingFolders,
        SigningIn,
        CreatingFolder,
        GettingShareLink,
        ChoosingFolder,
        UploadingChunks,
        CommittingUpload,
        Published
    };
    static constexpr qint64 chunkSize = 20'971'520;

    DropboxPublisher(Context context, QObject* parent = nullptr);

    StateView view() const override;
    void begin() override;
    void login() override;
    void upload() override;
    void signOut() override;

    /// The folder tree, complete in ChoosingFolder; the dialog shows it.
    const FolderItem& folders() const { return root; }
    /// The path line edit's text: the last upload's folder at first, then what the dialog reports. A complete walk
    /// of the tree selects the folder that it names.
    QString pathText() const { return typedPath; }
    void setPathText(const QString& text) { typedPath = text; }
    /// The full path of the folder selected in the tree; empty when none is. Set by the dialog, with chosenText
    /// holding the line edit's text.
    QString selectedFolder;
    /// The folder that the typed path selects, as the tree selects it: empty when it names none.
    QString folderForPath(const QString& text);

    QVariantMap folderCache() const { return cache; }

    /// The registered client's key and secret, and the callback address that its sign-in ends at: settings, empty
    /// until set. The sign-in sends no secret: the token comes back in the callback's address.
    QString GetAppKey() const { return config("app_key"); }
    QString GetAppSecret() const { return config("app_secret"); }
    QString GetAuthCallback() const { return config("callback"); }

    /// The tree holds only the root again.
    void ResetTree();
    /// Asks for one folder's listing, with the cached hash when there is one.
    void GetFoldersTree(const QString& path);
    /// Sends the encoded picture into the folder, once it is encoded.
    void UploadImage(const QString& folder);
    /// Asks for the share link of the uploaded file.
    void GetShareLink(const QString& path);

public slots:
    /// Into the selected folder, or into the typed one, made first.
    void OnUploadPressed();
    /// The bar shows the finished chunks and what is sent of the current one, against the whole picture.
    void OnUploadProgress(qint64 bytesSent, qint64 bytesTotal);

private:
    void replyFinished(QNetworkReply* reply, bool isCurrent, int status, const QByteArray& body) override;
    void navigating(const QUrl& target) override;

    void getAccountInfo();
    void accountReply(int status, const QByteArray& body);
    void folderReply(QNetworkReply* reply, int status, const QByteArray& body);
    void completionCheck();
    void createFolderReply(int status, const QByteArray& body);
    void sendChunk();
    /// False, with the error set, unless an upload step's reply is JSON without an error.
    bool readUploadReply(int status, const QByteArray& body, JsonItem& json);
    void chunkReply(int status, const QByteArray& body);
    void commitReply(int status, const QByteArray& body);
    void shareLinkReply(const QByteArray& body);

    QUrl api(const QString& setting, const QString& path) const;
    QByteArray form(const QList<QPair<QByteArray, QByteArray>>& pairs) const;

    QString token, signInState, uploadTarget, uploadId, typedPath;
    QByteArray bytes;
    qint64 uploadOffset = 0;
    int pending = 0;
    FolderItem root;
    QVariantMap cache;
};

/// The path with each segment percent-encoded as UTF-8 and the slashes kept.
QByteArray encodePath(const QString& path);

} // namespace Nirax::Publish
