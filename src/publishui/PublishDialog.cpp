#include "publishui/PublishDialog.h"

#include "datastorage/color/QImageBridge.h"
#include "gui/DesktopOpener.h"
#include "gui/WindowPlacement.h"
#include "publish/CookieJar.h"
#include "publish/CredentialStore.h"
#include "publish/DropboxPublisher.h"
#include "publish/Publishers.h"
#include "publish/ServiceSettings.h"
#include "publishui/FailureReasons.h"
#include "publishui/LoginPage.h"
#include "settings/AppSettings.h"
#include "settings/AppVars.h"
#include "style/StyleManager.h"
#include "ui_PublishDialog.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QFontDatabase>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtNetwork/QNetworkAccessManager>

namespace Nirax::Publish {

namespace {

/// A state's size at the interface scale, grown to what its texts need.
QSize fittingSize(QSize size, const QWidget& dialog) {
    size = QSize(Style::scaled(size.width()), Style::scaled(size.height())).expandedTo(dialog.minimumSizeHint());
    if (const QLayout* layout = dialog.layout(); layout && layout->hasHeightForWidth())
        size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
    return size;
}

QString translated(const QString& text) {
    return QCoreApplication::translate("Nirax::Publish", text.toUtf8().constData());
}

/// The lines of the settings file that give the keys, each with an empty value: written by the settings' own
/// writer, so that they read back as these keys.
QString settingsLines(const QStringList& keys) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lines.conf"));
    {
        QSettings lines(path, QSettings::IniFormat);
        for (const QString& key : keys)
            lines.setValue(key, QString());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keys.join(u'\n');
    return QString::fromUtf8(file.readAll()).trimmed();
}

/// A reason that a service wrote may be long: the label shows its start.
constexpr qsizetype reasonLength = 400;

/// The largest side of the preview, and the side above which a pyramid level is too large to preview from.
constexpr int previewSide = 200;
constexpr int previewSource = 801;

} // namespace

PublishDialog::PublishDialog(const QString& service, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), ui(new Ui::publishui),
      network(new QNetworkAccessManager(this)),
      store(std::make_unique<CredentialStore>(QStringLiteral("%1 Publish").arg(AppVars::companyName()))) {
    ui->setupUi(this);
    ui->logoLabel->hide();
    ui->copyrightLabel->hide();
    ui->btnBack->setEnabled(false);
    ui->albumCheckBox->hide();
    ui->comboBox->setIconSize({0, 0});
    layout()->setSizeConstraint(QLayout::SetMinimumSize);

    cookies = new PermaNetworkCookieJar(*store, network);
    cookies->LoadCookies();
    network->setCookieJar(cookies);

    auto* webLayout = ui->webkitWidget->layout() ? ui->webkitWidget->layout() : new QVBoxLayout(ui->webkitWidget);
    webLayout->setContentsMargins(0, 0, 0, 0);
    login = makeLoginPage(*network, *cookies, ui->webkitWidget);
    pageNotice = new QLabel(ui->webkitWidget);
    pageNotice->setObjectName(QStringLiteral("pageNotice"));
    pageNotice->setTextFormat(Qt::PlainText);
    pageNotice->setWordWrap(true);
    pageNotice->setMargin(6);
    webLayout->addWidget(pageNotice);
    webLayout->addWidget(login->widget());
    login->noticeChanged = [this] { showPageNotice(); };
    showPageNotice();
    loader = new QLabel(login->widget());
    auto* movie = new QMovie(QStringLiteral(":/images/loader.gif"), {}, loader);
    loader->setMovie(movie);
    loader->resize(32, 32);
    movie->start();
    loader->hide();

    // The sentence ends in a blank, and one more stands before the maker's name.
    ui->textEdit->setPlainText(translated(QT_TRANSLATE_NOOP("Nirax::Publish", "Made with ")) + u' '
                               + AppVars::companyName() + u' ' + AppVars::applicationName());
    ui->comboLabel->hide();
    ui->comboBox->hide();
    ui->reasonLabel->hide();
    ui->settingsLines->hide();
    ui->settingsLines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QPalette framed = ui->pixmapLabel->palette();
    framed.setColor(QPalette::WindowText, palette().color(QPalette::Inactive, QPalette::Dark));
    ui->pixmapLabel->setPalette(framed);

    client = makePublisher(service, {*network, login->view(), cookies});
    if (!client)
        return;
    setWindowTitle(translated(QT_TRANSLATE_NOOP("Nirax::Publish", "%1 Publishing")).arg(service));
    if (!client->defaultCaption)
        ui->textEdit->clear();
    if (service == u"Flickr") {
        ui->logoLabel->setPixmap(QPixmap(QStringLiteral(":/images/flickr_logo.png")));
        ui->copyrightLabel->setText(translated(QT_TRANSLATE_NOOP(
            "Nirax::Publish",
            "This product uses the service's programming interface but is not endorsed or certified by "
            "the service.")));
    }
    if (service == u"Facebook") {
        pageCombo = new QComboBox(this);
        pageCombo->setIconSize({0, 0});
        ui->usernameLayout->insertWidget(1, pageCombo);
        connect(pageCombo, &QComboBox::currentIndexChanged, this, &PublishDialog::OnPageComboChanged);
    }
    if (auto* dropbox = dynamic_cast<DropboxPublisher*>(client.get())) {
        pathEdit = new QLineEdit(this);
        ui->contentLayout->insertWidget(0, pathEdit);
        folderTree = new QTreeWidget(this);
        folderTree->setHeaderHidden(true);
        ui->contentLayout->addWidget(folderTree);
        pathEdit->setText(dropbox->pathText());
        connect(pathEdit, &QLineEdit::textChanged, this, &PublishDialog::OnLineEditChanged);
        connect(folderTree, &QTreeWidget::itemSelectionChanged, this, &PublishDialog::OnTreeItemActivated);
    }
    connectForm();
    SetState(client->state());
}

PublishDialog::~PublishDialog() {
    // The cookies are stored first, before the encoding is stopped and waited for.
    cookies->SaveCookies();
    if (client)
        client->cancel();
    client.reset();
}

LoginView& PublishDialog::loginView() {
    return login->view();
}

void PublishDialog::connectForm() {
    connect(client.get(), &Publisher::stateChanged, this, &PublishDialog::SetState);
    connect(client.get(), &Publisher::progress, this, &PublishDialog::OnUploadProgress);
    connect(ui->btnLogin, &QPushButton::clicked, this, &PublishDialog::OnLoginPressed);
    connect(ui->btnUpload, &QPushButton::clicked, this, &PublishDialog::OnUploadPressed);
    connect(ui->btnCancel, &QPushButton::clicked, this, &PublishDialog::OnCancelPressed);
    connect(ui->btnFinish, &QPushButton::clicked, this, &PublishDialog::OnFinishPressed);
    connect(ui->btnEdit, &QPushButton::clicked, this, &PublishDialog::OnEditPressed);
    connect(ui->btnBack, &QPushButton::clicked, this, &PublishDialog::OnBackPressed);
    connect(network, &QNetworkAccessManager::finished, this, &PublishDialog::OnReplyFinished);
    connect(network, &QNetworkAccessManager::sslErrors, this, &PublishDialog::OnSslErrors);
    connect(ui->btnSignOut, &QPushButton::clicked, this, &PublishDialog::OnSignOut);
    connect(ui->albumCheckBox, &QCheckBox::stateChanged, this, &PublishDialog::OnNewAlbumChecked);
    connect(ui->comboBox, &QComboBox::currentIndexChanged, this, &PublishDialog::OnComboChanged);
    connect(&login->view(), &LoginView::loadStarted, this, &PublishDialog::OnLoadStarted);
    connect(&login->view(), &LoginView::loadFinished, this, &PublishDialog::OnLoadFinished);
}

void PublishDialog::OnShowBegins() {
    // Closed before the start: the caller may have let the picture go, and the service is not to be asked.
    if (!isVisible())
        return;
    ui->progressBar->setRange(0, 10000);
    ui->progressBar->setValue(0);
    showPreview();
    client->begin();
}

void PublishDialog::OnLoginPressed() {
    takeInput();
    client->login();
}

void PublishDialog::OnCancelPressed() {
    client->cancel();
    reject();
}

void PublishDialog::OnFinishPressed() {
    accept();
}

void PublishDialog::OnBackPressed() {
    login->view().back();
}

void PublishDialog::OnUploadProgress(qint64 sent, qint64 total) {
    Publisher::scaleToBar(sent, total);
    if (ui->progressBar->maximum() != total)
        ui->progressBar->setRange(0, int(total));
    ui->progressBar->setValue(int(sent));
}

void PublishDialog::OnSignOut() {
    client->signOut();
    login->reloadCookies();
    if (folderTree)
        fillFolders();
}

void PublishDialog::OnComboChanged(int) {
    if (!filling)
        ui->albumCheckBox->setChecked(false);
}

void PublishDialog::OnLoadStarted() {
    loader->show();
}

void PublishDialog::OnLoadFinished(bool) {
    loader->hide();
    ui->btnBack->setEnabled(login->view().canGoBack());
}

// The user's choice of another page: its albums from the first. A refill of the page box changes nothing.
void PublishDialog::OnPageComboChanged(int index) {
    if (filling || index < 0)
        return;
    client->choosePage(index);
    fillChoices();
}

void PublishDialog::SetDataSource(const Document::shared_ptr<Document::MetaData>& metadata,
                                  const DataStorage::DataPyramid& pyramid) {
    picture = &pyramid;
    if (client)
        client->setDataSource(metadata, pyramid);
}

void PublishDialog::SetState(int) {
    const StateView view = client->view();
    // The parts change with the layout held, and the window then takes its new size in one step: each size that it
    // passes through goes to the window system, whose answers come back on their own time, and a layout done on a
    // late answer would ask for that older size again.
    layout()->setEnabled(false);
    const std::pair<Part, QWidget*> parts[] = {
        {Part::Status, ui->textLabel},
        {Part::Caption, ui->textEdit},
        {Part::Progress, ui->progressBar},
        {Part::Preview, ui->pixmapLabel},
        {Part::UserName, ui->usernameLabel},
        {Part::SignOut, ui->btnSignOut},
        {Part::Login, ui->btnLogin},
        {Part::Upload, ui->btnUpload},
        {Part::Show, ui->btnEdit},
        {Part::Finish, ui->btnFinish},
        {Part::Cancel, ui->btnCancel},
        {Part::ChoiceLabel, ui->comboLabel},
        {Part::Choices, ui->comboBox},
        {Part::NewChoice, ui->albumCheckBox},
        {Part::Pages, pageCombo},
        {Part::Folders, folderTree},
        {Part::Path, pathEdit},
        {Part::Notice, ui->logoLabel},
        {Part::Notice, ui->copyrightLabel},
    };
    for (const auto& [part, widget] : parts)
        if (widget)
            widget->setVisible(view.visible.testFlag(part));
    const QString user = translated(client->userText());
    ui->usernameLabel->setText(client->namesAccount() ? user + u' ' + client->userName() : user);
    if (view.visible.testFlag(Part::Pages))
        fillPages();
    if (view.visible.testFlag(Part::Choices))
        fillChoices();
    if (view.visible.testFlag(Part::Folders))
        fillFolders();
    SetWebView(view.visible.testFlag(Part::LoginPage));
    if (!view.keepStatus)
        ui->textLabel->setText(translated(view.status));
    showReasonOrConfiguration();
    layout()->setEnabled(true);
    resize(fittingSize(view.size, *this));
    // Over the window that opened the dialog, and no larger than the screen: a sign-in page asks for much room.
    GUI::placeOver(*this, parentWidget());
}

void PublishDialog::showReasonOrConfiguration() {
    const bool stopped = client->state() == Publisher::loginRequired;
    const QStringList missing = stopped ? client->missingConfiguration() : QStringList();
    QString reason = stopped && missing.isEmpty() ? translatedReason(client->errorText()) : QString();
    // A store that cannot keep the sign-in is said too, though the work goes on.
    if (reason.isEmpty() && missing.isEmpty() && !client->credentialProblem().isEmpty())
        reason = translatedReason(client->credentialProblem());
    if (reason.size() > reasonLength)
        reason = reason.left(reasonLength) + u'…';
    ui->reasonLabel->setText(reason);
    ui->reasonLabel->setVisible(!reason.isEmpty());
    ui->settingsLines->setVisible(!missing.isEmpty());
    ui->btnLogin->setEnabled(missing.isEmpty());
    if (missing.isEmpty())
        return;
    QStringList keys;
    const ServiceSettings settings(client->service());
    for (const QString& value : missing)
        keys.append(settings.key(value));
    // The file's path, which the user may copy, under the sentence that names it; the lines to copy, all in sight.
    ui->textLabel->setText(
        translated(QT_TRANSLATE_NOOP("Nirax::Publish", "Publishing to %1 is not configured. Add these lines to the "
                                                       "settings file named below, each value after its \"=\":"))
            .arg(client->service()));
    ui->reasonLabel->setText(QDir::toNativeSeparators(applicationSettings().fileName()));
    ui->reasonLabel->show();
    ui->settingsLines->setPlainText(settingsLines(keys));
    const int lines = int(ui->settingsLines->toPlainText().count(u'\n')) + 1;
    const int lineSpacing = ui->settingsLines->fontMetrics().lineSpacing();
    ui->settingsLines->setFixedHeight(lineSpacing * lines + lineSpacing / 2
                                      + 2 * int(ui->settingsLines->document()->documentMargin())
                                      + 2 * ui->settingsLines->frameWidth());
    watchSettings();
}

void PublishDialog::watchSettings() {
    if (!settingsWatcher) {
        settingsWatcher = new QFileSystemWatcher(this);
        connect(settingsWatcher, &QFileSystemWatcher::fileChanged, this, &PublishDialog::settingsChanged);
        connect(settingsWatcher, &QFileSystemWatcher::directoryChanged, this, &PublishDialog::settingsChanged);
    }
    // An editor may write a new file in the old one's place: the folder is watched too.
    const QFileInfo file(applicationSettings().fileName());
    for (const QString& path : {file.absolutePath(), file.absoluteFilePath()})
        if (QFileInfo::exists(path) && !settingsWatcher->files().contains(path)
            && !settingsWatcher->directories().contains(path))
            settingsWatcher->addPath(path);
}

void PublishDialog::settingsChanged() {
    watchSettings();
    const QStringList missing = client->missingConfiguration();
    if (missing.isEmpty() || client->state() != Publisher::loginRequired || ui->btnLogin->isEnabled())
        return;
    const ServiceSettings settings(client->service());
    for (const QString& value : missing)
        if (settings.value(value).isEmpty())
            return;
    // Login checks the settings again, and goes on.
    ui->settingsLines->hide();
    ui->reasonLabel->hide();
    ui->textLabel->setText(
        QCoreApplication::translate("Nirax::Publish", "Press 'Login' to log in %1").arg(client->service()));
    ui->btnLogin->setEnabled(true);
    adjustSize();
}

void PublishDialog::showPageNotice() {
    pageNotice->setText(login->notice());
    pageNotice->setVisible(!login->notice().isEmpty());
}

void PublishDialog::fillChoices() {
    const QSignalBlocker blocker(ui->comboBox);
    filling = true;
    ui->comboBox->clear();
    ui->comboLabel->setText(translated(client->choiceLabel()));
    for (const Choice& choice : client->choices()) {
        if (choice.separator)
            ui->comboBox->insertSeparator(ui->comboBox->count());
        else
            ui->comboBox->addItem(choice.text, choice.data);
    }
    ui->comboBox->setCurrentIndex(client->preferredChoice());
    filling = false;
    // A refill changes the album chosen, and so asks for no new album any more.
    ui->albumCheckBox->setChecked(false);
}

void PublishDialog::fillPages() {
    filling = true;
    pageCombo->clear();
    for (const Choice& page : client->pageChoices())
        pageCombo->addItem(page.text, page.data);
    pageCombo->setCurrentIndex(client->preferredPage());
    filling = false;
}

void PublishDialog::fillFolders() {
    auto& dropbox = static_cast<DropboxPublisher&>(*client);
    const QSignalBlocker blocker(folderTree);
    folderTree->clear();
    QTreeWidgetItem* selected = nullptr;
    const std::function<void(QTreeWidgetItem*, const FolderItem&)> add = [&](QTreeWidgetItem* item,
                                                                             const FolderItem& folder) {
        item->setText(0, folder.name);
        item->setData(0, Qt::UserRole, folder.path);
        if (folder.path == dropbox.selectedFolder)
            selected = item;
        for (const auto& child : folder.children)
            add(new QTreeWidgetItem(item), *child);
    };
    auto* root = new QTreeWidgetItem(folderTree);
    add(root, dropbox.folders());
    root->setExpanded(true);
    if (selected)
        folderTree->setCurrentItem(selected);
}

void PublishDialog::OnUploadPressed() {
    takeInput();
    client->upload();
}

void PublishDialog::OnTreeItemActivated() {
    const QList<QTreeWidgetItem*> items = folderTree->selectedItems();
    auto& dropbox = static_cast<DropboxPublisher&>(*client);
    // Without exactly one folder selected the upload goes to the line's path, made first if need be.
    if (items.size() != 1) {
        dropbox.selectedFolder.clear();
        return;
    }
    const QSignalBlocker blocker(pathEdit);
    pathEdit->setText(items.front()->data(0, Qt::UserRole).toString());
    dropbox.selectedFolder = pathEdit->text();
    dropbox.setPathText(pathEdit->text());
}

void PublishDialog::OnLineEditChanged(const QString& text) {
    auto& dropbox = static_cast<DropboxPublisher&>(*client);
    dropbox.setPathText(text);
    dropbox.selectedFolder = dropbox.folderForPath(text);
    const QSignalBlocker blocker(folderTree);
    folderTree->clearSelection();
    for (QTreeWidgetItemIterator it(folderTree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == dropbox.selectedFolder && !dropbox.selectedFolder.isEmpty())
            folderTree->setCurrentItem(*it);
}

void PublishDialog::takeInput() {
    client->caption = ui->textEdit->toPlainText();
    client->chosen = ui->comboBox->currentIndex();
    client->chosenText = ui->comboBox->currentText();
    client->newChoice = ui->albumCheckBox->isVisible() && ui->albumCheckBox->isChecked();
    if (pageCombo)
        client->chosenPage = pageCombo->currentIndex();
    if (pathEdit)
        client->chosenText = pathEdit->text();
}

void PublishDialog::OnNewAlbumChecked(int state) {
    const bool checked = state == Qt::Checked;
    ui->comboBox->setEditable(checked);
    if (checked)
        ui->comboBox->setEditText(translated(QT_TRANSLATE_NOOP("Nirax::Publish", "New Album")));
}

void PublishDialog::OnEditPressed() {
    // Only a web address goes to the desktop's opener; where no browser opens it, the dialog says so.
    const QUrl link = client->publishedLink();
    if (!link.isValid())
        return;
    const QPointer<PublishDialog> dialog(this);
    GUI::openWithDesktop(this, link, [dialog, link] {
        QMessageBox::warning(dialog, dialog ? dialog->windowTitle() : QString(),
                             QCoreApplication::translate("Nirax::Publish", "No web browser could open this page:\n%1")
                                 .arg(link.toString()));
    });
}

void PublishDialog::showPreview() {
    if (!picture || picture->levelCount() == 0)
        return;
    const DataStorage::PixelPlane first(picture->level(0));
    int side = std::max(first.width(), first.height()), level = 0;
    while (side > previewSource) {
        side /= 2;
        ++level;
    }
    level = std::min(level, picture->levelCount() - 1);
    QImage image;
    DataStorage::DataStorage2QImage(image, DataStorage::PixelPlane(picture->level(level)), true);
    if (!image.isNull())
        ui->pixmapLabel->setPixmap(
            QPixmap::fromImage(image.scaled(previewSide, previewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PublishDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || begun || !client)
        return;
    begun = true;
    QTimer::singleShot(50, this, &PublishDialog::OnShowBegins);
}

void PublishDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    centreLoader();
}

void PublishDialog::centreLoader() {
    const QWidget* page = login->widget();
    loader->move(page->width() / 2 - loader->width() / 2, page->height() / 2 - loader->height() / 2);
}

void PublishDialog::SetWebView(bool show) {
    ui->webkitWidget->setVisible(show);
    ui->btnBack->setVisible(show);
    centreLoader();
}

PublishDialog* MakePublishDialog(const QString& service, QWidget* parent) {
    auto* dialog = new PublishDialog(service, parent);
    if (dialog->isValid())
        return dialog;
    delete dialog;
    return nullptr;
}

} // namespace Nirax::Publish
