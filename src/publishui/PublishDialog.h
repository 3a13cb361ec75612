// The publish dialog: one form for every web service, whose parts its client's state shows or hides. The dialog
// lends the client its network manager, cookie jar and login page, hands it what the user writes and chooses, and
// lays itself out by the client's view of each state. GUI thread; the caller keeps the pyramid alive while it runs.
#pragma once

#include "datastorage/pyramids/DataPyramid.h"
#include "metadata/MetaData.h"
#include "publish/Publisher.h"

#include <QDialog>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslError>

#include <memory>

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QMovie;
class QNetworkAccessManager;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class publishui;
}

namespace Nirax::Publish {

class CredentialStore;
class LoginPage;
class PermaNetworkCookieJar;

class PublishDialog : public QDialog {
    Q_OBJECT

public:
    PublishDialog(const QString& service, QWidget* parent = nullptr);
    ~PublishDialog() override;

    bool isValid() const { return client != nullptr; }
    Publisher& publisher() { return *client; }
    Ui::publishui& form() { return *ui; }
    LoginView& loginView();

    void SetDataSource(const Document::shared_ptr<Document::MetaData>& metadata,
                       const DataStorage::DataPyramid& pyramid);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

protected slots:
    // The steps of the dialog, each connected to what the form, the login view, the network manager or the client
    // reports. Each client is a state machine of its own (publish/Publisher.h): where a service does more at a
    // step, the client does it, called from here.

    /// 50 ms after the dialog is first shown: the preview, and the client's start.
    virtual void OnShowBegins();
    /// Connected to nothing: the client goes on by itself when the encoding ends.
    virtual void OnFileSaved() {}
    virtual void OnLoginPressed();
    virtual void OnUploadPressed();
    /// Stops the login page and the client, which then sends nothing more, and rejects the dialog.
    virtual void OnCancelPressed();
    virtual void OnFinishPressed();
    /// Opens the published picture's page.
    virtual void OnEditPressed();
    virtual void OnBackPressed();
    /// Every reply of the network manager passes here; each client takes its own replies from its connection.
    virtual void OnReplyFinished(QNetworkReply*) {}
    /// Ignores none of the errors: the request fails, and its client says so.
    virtual void OnSslErrors(QNetworkReply*, const QList<QSslError>&) {}
    /// The bar follows the client's encoding or upload, both kept within the bar's range.
    virtual void OnUploadProgress(qint64 sent, qint64 total);
    /// Connected to nothing: the encoding's progress comes to the bar through OnUploadProgress.
    virtual void OnSaveProgressUpdate() {}
    virtual void OnSignOut();
    /// The album box becomes editable exactly when the box is checked, and then offers the new album's name.
    virtual void OnNewAlbumChecked(int state);
    /// Another album chosen asks for no new album.
    virtual void OnComboChanged(int index);
    virtual void OnLoadStarted();
    virtual void OnLoadFinished(bool ok);
    /// The album box offers the albums of the page chosen (the Facebook dialog's page box).
    void OnPageComboChanged(int index);

private:
    void connectForm();
    void SetState(int state);
    void SetWebView(bool show);
    void fillChoices();
    void fillPages();
    void fillFolders();
    void takeInput();
    void showPreview();
    void centreLoader();
    /// Under the status: why the client stopped, or the lines that configure it, with Login only once it can run.
    void showReasonOrConfiguration();
    void watchSettings();
    void settingsChanged();
    void showPageNotice();

private slots:
    /// The folder selected in the tree goes into the path line; a typed path selects the folder it names.
    void OnTreeItemActivated();
    void OnLineEditChanged(const QString& text);

private:
    std::unique_ptr<Ui::publishui> ui;
    QNetworkAccessManager* network;
    std::unique_ptr<CredentialStore> store;
    PermaNetworkCookieJar* cookies;
    std::unique_ptr<LoginPage> login;
    std::unique_ptr<Publisher> client;
    QLabel* loader = nullptr;
    QComboBox* pageCombo = nullptr;
    QTreeWidget* folderTree = nullptr;
    QLineEdit* pathEdit = nullptr;
    QLabel* pageNotice = nullptr;
    QFileSystemWatcher* settingsWatcher = nullptr;
    const DataStorage::DataPyramid* picture = nullptr;
    bool begun = false;
    bool filling = false;
};

/// The dialog of the service named exactly as the publish menu names it, or null for any other name.
PublishDialog* MakePublishDialog(const QString& service, QWidget* parent);

} // namespace Nirax::Publish
