// The publish dialog: one form for every web service, whose parts its client's state shows or hides. The dialog
// lends the client its network manager, cookie jar and login page, hands it what the user writes and chooses, and
// lays itself out by the client's view of each state. GUI thread; the caller keeps the pyramid alive while it runs.
#pragma once

#include "datastorage/pyramids/DataPyramid.h"
#include "metadata/MetaData.h"
#include "publish/Publisher.h"

#include <QDialog>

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

    void OnNewAlbumChecked(bool checked);
    void OnShowPressed();

private slots:
    void OnUploadPressed();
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
