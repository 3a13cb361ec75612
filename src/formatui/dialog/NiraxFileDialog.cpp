#include "formatui/dialog/NiraxFileDialog.h"

#include "formatui/dialog/NiraxFileDialogCommon.h"

#include "app/NiraxApplication.h"
#include "fileformat/FileFormatManager.h"
#include "formatui/dialog/DisplayNames.h"
#include "formatui/dialog/FileDialogThumbView.h"
#include "formatui/dialog/FileDialogWidgets.h"
#include "formatui/dialog/FileSystemModel.h"
#include "formatui/dialog/PathCompleter.h"
#include "formatui/dialog/SaveOptionsDialog.h"
#include "gui/WindowPlacement.h"
#include "platform/MountWatcher.h"
#include "settings/AppSettings.h"
#include "settings/AppVars.h"
#include "settings/Locations.h"
#include "style/Shapes.h"
#include "style/StyleManager.h"
#include "ui_NiraxFileDialog.h"

#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace Nirax::Document::FileFormat {

using Detail::translated;
namespace {

/// A setting of the program, when this runs under it.
bool programSetting(const char* key, bool fallback) {
    if (!NiraxApplication::running())
        return fallback;
    return applicationSettings().value(key, fallback).toBool();
}

QSettings sharedSettings() {
    return QSettings(QString::fromLatin1(NiraxFileDialog::settingsOrganisation), QString());
}
} // namespace

// ---- Construction -------------------------------------------------------------------------------------------------

NiraxFileDialog::NiraxFileDialog(QWidget* parent)
    : QDialog(parent), m_iconProvider(this), m_ui(new Ui::NiraxFileDialogClass) {
    m_ui->setupUi(this);
    m_ui->buttonBox->setStandardButtons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    createWidgets();
    createMenuActions();
    m_saveExtendedLog = programSetting("SaveExtendedLog", false);
    // The size and layout come back from before; the place is taken anew over the opening window at each showing.
    restoreState(sharedSettings().value(settingsKey).toByteArray());
}

NiraxFileDialog::~NiraxFileDialog() {
    sharedSettings().setValue(settingsKey, saveState());
    // Ending the workers delivers events: from here on nothing may reach this dialog, and nothing is painted.
    hide();
    QCoreApplication::removePostedEvents(this);
    m_model->disconnect(this);
    m_iconProvider.disconnect();
    m_mountWatcher->disconnect(this);
    m_ui->thumbView->disconnect(this);
    m_ui->listView->selectionModel()->disconnect(this);
    m_ui->fileNameEdit->disconnect(this);
    // The name completion reads the model and has a list window of its own, which hiding the dialog leaves open: it
    // goes before the model, or the events below would paint it from files that are gone.
    m_ui->fileNameEdit->setCompleter(nullptr);
    delete m_completer;
    m_completer = nullptr;
    // The model first: it ends its listing worker before the views and the icon provider go.
    delete m_model;
    m_model = nullptr;
    delete m_ui;
}

void NiraxFileDialog::createWidgets() {
    createModel();
    createPlaces();
    createNameBoxes();

    m_ui->listView->init(this);
    m_ui->listView->setModel(m_model);
    wireView(m_ui->listView);

    QItemSelectionModel* shared = m_ui->listView->selectionModel();
    createDetailView(shared);
    createSortMenu();
    createThumbView(shared);

    connect(shared, &QItemSelectionModel::selectionChanged, this, &NiraxFileDialog::slotSelectionChanged);
    connect(shared, &QItemSelectionModel::currentChanged, this, &NiraxFileDialog::slotCurrentChanged);

    m_ui->splitter->setStretchFactor(1, 7);
    createToolButtons();
    for (QWidget* names :
         std::initializer_list<QWidget*>{m_ui->listView, m_ui->treeView, m_ui->thumbView, m_ui->fileNameEdit,
                                         m_ui->lookInCombo, m_ui->sidebar, m_completer->popup()})
        showNamesAsTheyAre(*names);
}

void NiraxFileDialog::createModel() {
    const bool noThumbnails = programSetting("DisableThumbnails", false);
    m_model = new NiraxFileSystemModel(this);
    if (!noThumbnails)
        m_model->setIconProvider(&m_iconProvider);
    m_iconProvider.SetExtendedLog([this](const QString& path) { SaveExtendedLog(path); });
    m_model->setNameFilterDisables(true);
    m_model->setReadOnly(false);

    m_mountWatcher = new MountWatcher(this);
    connect(m_mountWatcher, &MountWatcher::volumeMounted, this, &NiraxFileDialog::OnVolumeMounted);
    connect(m_mountWatcher, &MountWatcher::volumeUnmounted, this, &NiraxFileDialog::OnVolumeUnmounted);

    connect(m_model, &NiraxFileSystemModel::fileRenamed, this, &NiraxFileDialog::slotFileRenamed);
    connect(m_model, &NiraxFileSystemModel::rootPathChanged, this, &NiraxFileDialog::slotPathChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent) { slotRowsInserted(parent); });
}

void NiraxFileDialog::createPlaces() {
    // A place that leads nowhere is no place.
    m_ui->sidebar->init(m_model, volumeUrls() + existingPlaces(usualPlaces()));
    connect(m_ui->sidebar, &FileSideBar::goToUrl, this, &NiraxFileDialog::slotGoToUrl);
}

/// The button box, the folder box, the file-name box with its completer and the file types.
void NiraxFileDialog::createNameBoxes() {
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &NiraxFileDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &NiraxFileDialog::reject);

    m_ui->lookInCombo->init(this);
    connect(m_ui->lookInCombo, &QComboBox::textActivated, this, &NiraxFileDialog::slotGoToDirectory);
    m_ui->lookInCombo->setInsertPolicy(QComboBox::NoInsert);
    m_ui->lookInCombo->setDuplicatesEnabled(false);

    m_ui->fileNameEdit->init(this);
    m_ui->fileNameLabel->setBuddy(m_ui->fileNameEdit);
    auto* completerModel = new CompleterModel(this, m_model);
    m_completer = new NiraxCompleter(completerModel, this);
    m_completer->setCompletionRole(NiraxFileSystemModel::RelativePathRole);
    m_ui->fileNameEdit->setCompleter(m_completer);
    connect(m_ui->fileNameEdit, &QLineEdit::textChanged, this, &NiraxFileDialog::slotAutoCompleteFileName);
    connect(m_ui->fileNameEdit, &QLineEdit::textChanged, this, &NiraxFileDialog::slotUpdateOkButton);
    connect(m_ui->fileNameEdit, &QLineEdit::returnPressed, this, &NiraxFileDialog::accept);

    m_ui->fileTypeCombo->setDuplicatesEnabled(false);
    m_ui->fileTypeCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_ui->fileTypeCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_ui->fileTypeCombo, &QComboBox::activated, this, &NiraxFileDialog::slotUseNameFilter);
    connect(m_ui->fileTypeCombo, &QComboBox::textActivated, this, &NiraxFileDialog::filterSelected);
}

/// Entering, the context menu and the delete key, alike in every view.
void NiraxFileDialog::wireView(QAbstractItemView* view) {
    connect(view, &QAbstractItemView::activated, this, &NiraxFileDialog::slotEnterDirectory);
    connect(view, &QWidget::customContextMenuRequested, this, &NiraxFileDialog::slotShowContextMenu);
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Delete), view);
    shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this, &NiraxFileDialog::slotDeleteCurrent);
}

/// The detail view shares the list view's selection; its header chooses the columns shown.
void NiraxFileDialog::createDetailView(QItemSelectionModel* shared) {
    FileDialogTreeView* tree = m_ui->treeView;
    tree->init(this);
    tree->setModel(m_model);
    QHeaderView* treeHeader = tree->header();
    layOutFresh();
    treeHeader->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* columns = new QActionGroup(this);
    columns->setExclusive(false);
    for (int column = 1; column < NiraxFileSystemModel::ColumnCount; ++column) {
        QAction* action = columns->addAction(m_model->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(true);
        treeHeader->addAction(action);
    }
    connect(columns, &QActionGroup::triggered, this, &NiraxFileDialog::slotShowHeader);
    QItemSelectionModel* own = tree->selectionModel();
    tree->setSelectionModel(shared);
    delete own;
    wireView(tree);
    connect(tree, &FileDialogTreeView::SendIndex, m_model, &NiraxFileSystemModel::OnGetIndex);
    connect(m_model, &NiraxFileSystemModel::UpdateIndex, tree,
            [tree](const QModelIndex& index) { tree->update(index); });
}

void NiraxFileDialog::createThumbView(QItemSelectionModel* shared) {
    FileDialogThumbView* thumbs = m_ui->thumbView;
    thumbs->init(this);
    thumbs->setModel(m_model);
    QItemSelectionModel* own = thumbs->selectionModel();
    thumbs->setSelectionModel(shared);
    delete own;
    wireView(thumbs);
    connect(thumbs, &FileDialogThumbView::SendFileList, &m_iconProvider,
            qOverload<const QStringList&>(&FileIconProvider::OnGetPaths));
    connect(this, &NiraxFileDialog::pathChanged, &m_iconProvider, &FileIconProvider::OnChangePath,
            Qt::QueuedConnection);
    connect(&m_iconProvider, &FileIconProvider::UpdateThumbnail, m_model, &NiraxFileSystemModel::OnUpdateThumbnail);
    connect(m_model, &NiraxFileSystemModel::UpdateThumbIndex, thumbs,
            qOverload<const QModelIndex&>(&QAbstractItemView::update));
}

/// The sort button's menu: a column to sort by and an order, kept in step with the detail view's header.
void NiraxFileDialog::createSortMenu() {
    QHeaderView* header = m_ui->treeView->header();
    auto* byColumn = new QActionGroup(this);
    for (int column = 0; column < NiraxFileSystemModel::ColumnCount; ++column) {
        QAction* action = byColumn->addAction(m_model->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setData(column);
        m_sortMenu.addAction(action);
    }
    m_sortMenu.addSeparator();
    auto* byOrder = new QActionGroup(this);
    const std::pair<const char*, Qt::SortOrder> orders[] = {
        {QT_TRANSLATE_NOOP("FileFormat", "Sort Ascending"), Qt::AscendingOrder},
        {QT_TRANSLATE_NOOP("FileFormat", "Sort Descending"), Qt::DescendingOrder}};
    for (const auto& [text, order] : orders) {
        QAction* action = byOrder->addAction(translated(text));
        action->setCheckable(true);
        action->setData(int(order));
        m_sortMenu.addAction(action);
    }
    m_ui->toolButtonSort->setMenu(&m_sortMenu);
    connect(byColumn, &QActionGroup::triggered, this, &NiraxFileDialog::slotSort);
    connect(byOrder, &QActionGroup::triggered, this, &NiraxFileDialog::slotSortOrder);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &NiraxFileDialog::slotOnSortIndicatorChanged);
    slotOnSortIndicatorChanged(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

void NiraxFileDialog::layOutFresh() {
    const QFontMetrics metrics(font());
    const char* samples[] = {"wwwwwwwwwwwwwwwwwwwwwwwwww", "128.88 GB", "mp3Folder", "10/29/81 02:02PM",
                             "100000 x 100000 x 10000"};
    if (!m_restored.header)
        for (int column = 0; column < NiraxFileSystemModel::ColumnCount; ++column)
            m_ui->treeView->header()->resizeSection(column, metrics.horizontalAdvance(QLatin1String(samples[column])));
    if (isVisible() && !m_restored.geometry) {
        QSize wanted = QSize(778, 466) * Style::StyleManager::StyleScale();
        if (const QScreen* shown = screen())
            wanted = wanted.boundedTo(shown->availableGeometry().size() * 0.9);
        resize(wanted.expandedTo(minimumSizeHint()));
    }
    if (!m_restored.splitter) {
        const int places = placesRoom();
        m_ui->splitter->setSizes({places, std::max(m_ui->splitter->width() - places, places)});
    }
}

/// Room for the names of the places, the longest whole where it is not longer than twice the usual room (a language
/// may name the home folder in two words), beside a scroll bar where they do not fit in height.
int NiraxFileDialog::placesRoom() const {
    const FileSideBar& bar = *m_ui->sidebar;
    const int usual = QFontMetrics(font()).horizontalAdvance(QStringLiteral("wwwwwwwwwwww"));
    int names = bar.sizeHintForColumn(0) + 2 * bar.frameWidth();
    const int rows = bar.model() ? bar.model()->rowCount() : 0;
    if (rows > 0 && bar.sizeHintForRow(0) * rows > bar.viewport()->height())
        names += bar.verticalScrollBar()->sizeHint().width();
    return std::clamp(names, usual, 2 * usual);
}

/// A layout kept from before (in another language, or with fewer places) is widened to the names shown now, and never
/// narrowed below what the user chose.
void NiraxFileDialog::fitPlaces() {
    QList<int> sizes = m_ui->splitter->sizes();
    const int wanted = placesRoom();
    if (sizes.size() < 2 || sizes[0] == 0 || sizes[0] >= wanted)
        return;
    const int total = sizes[0] + sizes[1];
    sizes[0] = wanted;
    sizes[1] = std::max(total - wanted, 0);
    m_ui->splitter->setSizes(sizes);
}

void NiraxFileDialog::createMenuActions() {
    auto* home = new QAction(this);
    home->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    connect(home, &QAction::triggered, this, &NiraxFileDialog::slotGoHome);
    addAction(home);

    auto* parent = new QAction(this);
    parent->setObjectName(QStringLiteral("gotoParentAction"));
    connect(parent, &QAction::triggered, this, &NiraxFileDialog::slotNavigateToParent);
    addAction(parent);

    m_renameAction = new QAction(this);
    m_renameAction->setObjectName(QStringLiteral("renameAction"));
    m_renameAction->setEnabled(false);
    connect(m_renameAction, &QAction::triggered, this, &NiraxFileDialog::slotRenameCurrent);

    m_deleteAction = new QAction(this);
    m_deleteAction->setObjectName(QStringLiteral("deleteAction"));
    m_deleteAction->setEnabled(false);
    connect(m_deleteAction, &QAction::triggered, this, &NiraxFileDialog::slotDeleteCurrent);

    m_showHiddenAction = new QAction(this);
    m_showHiddenAction->setObjectName(QStringLiteral("showHiddenAction"));
    m_showHiddenAction->setCheckable(true);
    connect(m_showHiddenAction, &QAction::triggered, this, &NiraxFileDialog::slotShowHidden);

    m_newFolderAction = new QAction(this);
    m_newFolderAction->setObjectName(QStringLiteral("newFolderAction"));
    connect(m_newFolderAction, &QAction::triggered, this, &NiraxFileDialog::slotCreateDirectory);
}

void NiraxFileDialog::createToolButtons() {
    struct Button {
        QToolButton* button;
        QStyle::StandardPixmap icon;
        bool enabled;
        void (NiraxFileDialog::*slot)();
    };
    const Button buttons[] = {
        {m_ui->backButton, QStyle::SP_ArrowBack, false, &NiraxFileDialog::slotNavigateBackward},
        {m_ui->forwardButton, QStyle::SP_ArrowForward, false, &NiraxFileDialog::slotNavigateForward},
        {m_ui->toParentButton, QStyle::SP_FileDialogToParent, false, &NiraxFileDialog::slotNavigateToParent},
        {m_ui->newFolderButton, QStyle::SP_FileDialogNewFolder, true, &NiraxFileDialog::slotCreateDirectory},
        {m_ui->listModeButton, QStyle::SP_FileDialogListView, true, &NiraxFileDialog::slotShowListView},
        {m_ui->detailModeButton, QStyle::SP_FileDialogDetailedView, true, &NiraxFileDialog::slotShowDetailsView},
        {m_ui->thumbModeButton, QStyle::SP_FileDialogContentsView, true, &NiraxFileDialog::slotShowThumbView},
    };
    const int side = m_ui->fileNameEdit->sizeHint().height();
    const int iconSide = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    for (const Button& b : buttons) {
        b.button->setIcon(style()->standardIcon(b.icon, nullptr, this));
        b.button->setAutoRaise(true);
        b.button->setEnabled(b.enabled);
        connect(b.button, &QToolButton::clicked, this, b.slot);
        if (AppVars::usingNiraxStyle)
            Style::setNiraxShape(b.button, Style::niraxShapeNone);
        else
            b.button->setFixedSize(side, side);
        // The standard drawings are large: they are shown at the size of small icons.
        b.button->setIconSize(QSize(iconSide, iconSide));
    }
    m_ui->thumbModeButton->setChecked(true);
}

// ---- Modes and options --------------------------------------------------------------------------------------------

QPushButton* NiraxFileDialog::acceptButton() const {
    return m_ui->buttonBox->button(m_acceptMode == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
}

QGridLayout* NiraxFileDialog::gridLayout() const {
    return m_ui->gridLayout;
}

void NiraxFileDialog::setAcceptMode(AcceptMode mode) {
    m_acceptMode = mode;
    m_ui->buttonBox->setStandardButtons((mode == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open)
                                        | QDialogButtonBox::Cancel);
    acceptButton()->setEnabled(false);
    slotUpdateOkButton();
    if (mode == AcceptSave)
        m_ui->lookInCombo->setEditable(false);
}

void NiraxFileDialog::setFileMode(FileMode mode) {
    m_fileMode = mode;
    const auto selection =
        mode == ExistingFiles ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    m_ui->listView->setSelectionMode(selection);
    m_ui->treeView->setSelectionMode(selection);
    m_ui->thumbView->setSelectionMode(selection);
    m_model->setFilter(filterForMode(m_model->filter()));
    m_ui->fileTypeCombo->setEnabled(mode != DirectoryOnly);
    slotUpdateOkButton();
}

QDir::Filters NiraxFileDialog::filterForMode(QDir::Filters filters) const {
    if (m_fileMode == DirectoryOnly) {
        filters &= ~QDir::Files;
        return filters | QDir::Dirs | QDir::Drives | QDir::AllDirs;
    }
    return filters | QDir::Files | QDir::Dirs | QDir::Drives | QDir::AllDirs;
}

QDir::Filters NiraxFileDialog::filter() const {
    return m_model->filter();
}

void NiraxFileDialog::setFilter(QDir::Filters filters) {
    m_model->setFilter(filters);
    m_showHiddenAction->setChecked(filters.testFlag(QDir::Hidden));
}

void NiraxFileDialog::setOption(Option option, bool on) {
    if (testOption(option) == on)
        return;
    setOptions(m_options ^ option);
}

void NiraxFileDialog::setConfirmOverwrite(bool on) {
    setOption(DontConfirmOverwrite, !on);
}

void NiraxFileDialog::setOptions(Options options) {
    if (options == m_options)
        return;
    const Options changed = options ^ m_options;
    m_options = options;
    if (changed.testFlag(ReadOnly)) {
        const bool readOnly = options.testFlag(ReadOnly);
        m_model->setReadOnly(readOnly);
        m_renameAction->setEnabled(!readOnly);
        m_deleteAction->setEnabled(!readOnly);
    }
    if (changed.testFlag(HideNameFilterDetails))
        setNameFilters(m_nameFilters);
}

// ---- Showing ------------------------------------------------------------------------------------------------------

void NiraxFileDialog::showEvent(QShowEvent* event) {
    m_ui->retranslateUi(this);
    m_ui->lookInLabel->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "LookIn")));
    const bool folders = m_fileMode == Directory || m_fileMode == DirectoryOnly;
    m_ui->fileNameLabel->setText((folders ? translated(QT_TRANSLATE_NOOP("FileFormat", "Directory"))
                                          : translated(QT_TRANSLATE_NOOP("FileFormat", "FileName")))
                                 + ':');
    m_ui->fileTypeLabel->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "FileType")) + ':');
    if (QPushButton* save = m_ui->buttonBox->button(QDialogButtonBox::Save))
        save->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "AcceptSave")));
    if (QPushButton* open = m_ui->buttonBox->button(QDialogButtonBox::Open))
        open->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "AcceptOpen")));
    if (QPushButton* cancel = m_ui->buttonBox->button(QDialogButtonBox::Cancel))
        cancel->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "Reject")));
    m_renameAction->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "&Rename")));
    m_deleteAction->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "&Delete")));
    m_showHiddenAction->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "Show &hidden files")));
    m_newFolderAction->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "&New Folder")));
    m_ui->toolButtonSort->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "Sort")) + ' ');
    if (m_acceptMode == AcceptSave)
        setWindowTitle(translated(QT_TRANSLATE_NOOP("FileFormat", "Save as")));
    else if (m_fileMode == ExistingFiles)
        setWindowTitle(translated(QT_TRANSLATE_NOOP("FileFormat", "Select one or more files to open")));
    else if (m_fileMode == ExistingFile)
        setWindowTitle(translated(QT_TRANSLATE_NOOP("FileFormat", "Select file to open")));
    QDialog::showEvent(event);
    // The program's style has now scaled the fonts: the first layout is made for them.
    const bool first = std::exchange(m_firstShowing, false);
    if (first)
        layOutFresh();
    if (!first || m_restored.splitter) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        fitPlaces();
    }
    // Over the window that opens it, wherever that window is now, whole on its screen; a place from an earlier
    // showing, or from the run before, would leave it where that window no longer is.
    GUI::placeOver(*this, parentWidget() ? parentWidget() : QApplication::activeWindow());
    // The name can be typed at once, as in every file dialog.
    m_ui->fileNameEdit->setFocus(Qt::OtherFocusReason);
}

QList<QUrl> NiraxFileDialog::usualPlaces() {
    return {QUrl::fromLocalFile(QDir::homePath()), QUrl::fromLocalFile(Locations::userDocumentsFolder()),
            QUrl::fromLocalFile(Locations::userPicturesFolder()), QUrl::fromLocalFile(Locations::userDesktopFolder())};
}

QList<QUrl> NiraxFileDialog::withUsualPlaces(QList<QUrl> places) {
    qsizetype after = 0; // where the next usual place goes: behind the last one listed before it
    for (const QUrl& usual : usualPlaces()) {
        if (const qsizetype found = places.indexOf(usual); found >= 0)
            after = found + 1;
        else
            places.insert(after++, usual);
    }
    return places;
}

QList<QUrl> NiraxFileDialog::existingPlaces(const QList<QUrl>& places) {
    QList<QUrl> existing;
    for (const QUrl& place : places)
        if (place.isLocalFile() && QFileInfo(place.toLocalFile()).isDir())
            existing << place;
    return existing;
}

QList<QUrl> NiraxFileDialog::volumeUrls() const {
    QList<QUrl> urls;
    for (const QString& volume : MountWatcher::mountedVolumes())
        urls << QUrl::fromLocalFile(volume);
    return urls;
}

void NiraxFileDialog::SaveExtendedLog(const QString& line) const {
    if (!m_saveExtendedLog)
        return;
    QFile file(QDir::home().filePath(QStringLiteral("FILEDIALOG.log")));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream(&file) << line << '\n';
}

// ---- The lost-data line and volumes -------------------------------------------------------------------------------

QAbstractButton* NiraxFileDialog::buttonOptions() const {
    return m_ui->btShowSaveOptions;
}

void NiraxFileDialog::OnAttention(int lostFeatures) {
    if (lostFeatures == 0) {
        m_ui->labelIcon->hide();
        m_ui->labelAttention->hide();
        return;
    }
    QString text = lostFeaturesText(LostFeatures::fromInt(lostFeatures));
    if (text.isEmpty())
        text = QCoreApplication::translate("FileFormat", "Attention! Lost data:", "Attention") + ' ';
    m_ui->labelAttention->setText(text);
    m_ui->labelIcon->show();
    m_ui->labelAttention->show();
}

void NiraxFileDialog::OnVolumeMounted(const QString& path) {
    // After the run of volumes at the top, and of the places inside them.
    QList<QUrl> places = sidebarUrls();
    qsizetype position = 0;
    while (position < places.size() && MountWatcher::isOnVolume(places[position].toLocalFile()))
        ++position;
    places.insert(position, QUrl::fromLocalFile(path));
    setSidebarUrls(places);
}

void NiraxFileDialog::OnVolumeUnmounted() {
    // Only a volume seen mounted leaves once it is gone: a folder such as /mnt/NAME has a volume's path but is often
    // a plain folder that the user keeps among the places.
    const QList<QUrl> mounted = volumeUrls();
    QList<QUrl> places;
    for (const QUrl& url : sidebarUrls())
        if (!m_mountWatcher->isVolume(url.toLocalFile()) || mounted.contains(url))
            places << url;
    setSidebarUrls(places);
}

// ---- The shared dialog --------------------------------------------------------------------------------------------

std::shared_ptr<NiraxFileDialog> GetFileDialog(QWidget* parent) {
    static std::weak_ptr<NiraxFileDialog> shared;
    if (std::shared_ptr<NiraxFileDialog> living = shared.lock())
        return living;
    auto* dialog = new NiraxFileDialog(parent);
    // The parent may go first and take the dialog with it.
    std::shared_ptr<NiraxFileDialog> made(
        dialog, [guard = QPointer<NiraxFileDialog>(dialog)](NiraxFileDialog*) { delete guard.data(); });
    shared = made;
    return made;
}

void fix_dialog_window(QDialog* dialog) {
    if (!dialog)
        return;
    changeWindowFlags(dialog, (dialog->windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint))
                                  | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setSizeGripEnabled(false);
}

void changeWindowFlags(QWidget* window, Qt::WindowFlags flags) {
    if (window->windowFlags() == flags)
        return;
    // Through setWindowFlags a shown window would be hidden, which also ends a modal dialog's exec().
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
}

} // namespace Nirax::Document::FileFormat
