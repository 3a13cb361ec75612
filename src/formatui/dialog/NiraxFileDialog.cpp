#include "formatui/dialog/NiraxFileDialog.h"

#include "app/NiraxApplication.h"
#include "fileformat/FileFormatManager.h"
#include "formatui/dialog/FileDialogState.h"
#include "formatui/dialog/FileDialogThumbView.h"
#include "formatui/dialog/FileDialogWidgets.h"
#include "formatui/dialog/FileSystemModel.h"
#include "formatui/dialog/PathCompleter.h"
#include "formatui/dialog/SaveOptionsDialog.h"
#include "platform/MountWatcher.h"
#include "settings/AppSettings.h"
#include "settings/AppVars.h"
#include "settings/Locations.h"
#include "style/Shapes.h"
#include "style/StyleManager.h"
#include "ui_NiraxFileDialog.h"

#include <QActionGroup>
#include <QDirIterator>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTextStream>

#include <unistd.h>

namespace Nirax::Document::FileFormat {
namespace {

const QRegularExpression& nameFilterPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^([^()]*)\\(([a-zA-Z0-9_.*? +;#\\-\\[\\]@\\{\\}/!<>\\$%&=^~:\\|]*)\\)$"));
    return pattern;
}

QString translated(const char* text, const char* comment = nullptr, int n = -1) {
    return QCoreApplication::translate("FileFormat", text, comment, n);
}

QString& lastVisited() {
    static QString directory;
    return directory;
}

/// A setting of the program, when this runs under it.
bool programSetting(const char* key, bool fallback) {
    if (!NiraxApplication::running())
        return fallback;
    return applicationSettings().value(key, fallback).toBool();
}

QSettings sharedSettings() {
    return QSettings(QString::fromLatin1(NiraxFileDialog::settingsOrganisation), QString());
}

bool isExistingFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

} // namespace

// ---- Construction -------------------------------------------------------------------------------------------------

NiraxFileDialog::NiraxFileDialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::NiraxFileDialogClass) {
    m_ui->setupUi(this);
    m_ui->buttonBox->setStandardButtons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    createWidgets();
    createMenuActions();
    m_saveExtendedLog = programSetting("SaveExtendedLog", false);
    if (restoreState(sharedSettings().value(settingsKey).toByteArray())) {
        m_position = pos();
        m_freshLayout = false;
    } else if (parent)
        m_position = parent->geometry().topLeft();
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
    // The model first: it ends its listing worker before the views and the icon provider go.
    delete m_model;
    m_model = nullptr;
    delete m_ui;
}

void NiraxFileDialog::createWidgets() {
    const bool noThumbnails = programSetting("DisableThumbnails", false);
    m_model = new NiraxFileSystemModel(this);
    if (!noThumbnails)
        m_model->setIconProvider(&m_iconProvider);
    m_model->setNameFilterDisables(true);
    m_model->setReadOnly(false);

    m_mountWatcher = new MountWatcher(this);
    connect(m_mountWatcher, &MountWatcher::volumeMounted, this, &NiraxFileDialog::OnVolumeMounted);
    connect(m_mountWatcher, &MountWatcher::volumeUnmounted, this, &NiraxFileDialog::OnVolumeUnmounted);

    connect(m_model, &NiraxFileSystemModel::fileRenamed, this, &NiraxFileDialog::slotFileRenamed);
    connect(m_model, &NiraxFileSystemModel::rootPathChanged, this, &NiraxFileDialog::slotPathChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent) { slotRowsInserted(parent); });

    QList<QUrl> places = volumeUrls();
    for (const QString& folder :
         {Locations::userDocumentsFolder(), Locations::userPicturesFolder(), Locations::userDesktopFolder()})
        places << QUrl::fromLocalFile(folder);
    m_ui->sidebar->init(m_model, places);
    connect(m_ui->sidebar, &FileSideBar::goToUrl, this, &NiraxFileDialog::slotGoToUrl);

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

    const auto wireView = [this](QAbstractItemView* view) {
        connect(view, &QAbstractItemView::activated, this, &NiraxFileDialog::slotEnterDirectory);
        connect(view, &QWidget::customContextMenuRequested, this, &NiraxFileDialog::slotShowContextMenu);
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Delete), view);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, &NiraxFileDialog::slotDeleteCurrent);
    };

    m_ui->listView->init(this);
    m_ui->listView->setModel(m_model);
    wireView(m_ui->listView);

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
    QItemSelectionModel* shared = m_ui->listView->selectionModel();
    QItemSelectionModel* own = tree->selectionModel();
    tree->setSelectionModel(shared);
    delete own;
    wireView(tree);
    connect(tree, &FileDialogTreeView::SendIndex, m_model, &NiraxFileSystemModel::OnGetIndex);
    connect(m_model, &NiraxFileSystemModel::UpdateIndex, tree,
            [tree](const QModelIndex& index) { tree->update(index); });

    auto* byColumn = new QActionGroup(this);
    for (int column = 0; column < NiraxFileSystemModel::ColumnCount; ++column) {
        QAction* action = byColumn->addAction(m_model->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setData(column);
        m_sortMenu.addAction(action);
    }
    m_sortMenu.addSeparator();
    auto* byOrder = new QActionGroup(this);
    const std::pair<const char*, int> orders[] = {{"Sort Ascending", 0}, {"Sort Descending", 1}};
    for (const auto& [text, order] : orders) {
        QAction* action = byOrder->addAction(translated(text));
        action->setCheckable(true);
        action->setData(order);
        m_sortMenu.addAction(action);
    }
    m_ui->toolButtonSort->setMenu(&m_sortMenu);
    connect(byColumn, &QActionGroup::triggered, this, &NiraxFileDialog::slotSort);
    connect(byOrder, &QActionGroup::triggered, this, &NiraxFileDialog::slotSortOrder);
    connect(treeHeader, &QHeaderView::sortIndicatorChanged, this, &NiraxFileDialog::slotOnSortIndicatorChanged);
    slotOnSortIndicatorChanged(treeHeader->sortIndicatorSection(), treeHeader->sortIndicatorOrder());

    FileDialogThumbView* thumbs = m_ui->thumbView;
    thumbs->init(this);
    thumbs->setModel(m_model);
    own = thumbs->selectionModel();
    thumbs->setSelectionModel(shared);
    delete own;
    wireView(thumbs);
    connect(thumbs, &FileDialogThumbView::SendFileList, this, [this](const QStringList& paths) {
        // Thumbnails are loaded for the screen's pixels, so that they stay sharp on a scaled screen.
        const int pixels = int(ThumbnailSize() * m_ui->thumbView->devicePixelRatioF());
        m_iconProvider.SetEnableJobContext(true);
        m_iconProvider.OnGetPaths(paths, std::min(pixels, FileDialogMaxThumbnailSize));
    });
    connect(this, &NiraxFileDialog::pathChanged, &m_iconProvider, &FileIconProvider::OnChangePath,
            Qt::QueuedConnection);
    connect(&m_iconProvider, &FileIconProvider::UpdateThumbnail, m_model, &NiraxFileSystemModel::OnUpdateThumbnail);
    connect(m_model, &NiraxFileSystemModel::UpdateThumbIndex, thumbs,
            qOverload<const QModelIndex&>(&QAbstractItemView::update));

    connect(shared, &QItemSelectionModel::selectionChanged, this, &NiraxFileDialog::slotSelectionChanged);
    connect(shared, &QItemSelectionModel::currentChanged, this, &NiraxFileDialog::slotCurrentChanged);

    m_ui->splitter->setStretchFactor(1, 7);
    createToolButtons();
}

void NiraxFileDialog::layOutFresh() {
    const QFontMetrics metrics(font());
    // Sample texts of each column; the kind and the date as this system writes them, which may be longer.
    const QString date = QLocale().toString(QDateTime(QDate(2081, 10, 29), QTime(14, 2)), QLocale::ShortFormat);
    const QString samples[] = {QStringLiteral("wwwwwwwwwwwwwwwwwwwwwwwwww"), QStringLiteral("128.88 GB"),
                               QStringLiteral("JPEG image file"), date + QStringLiteral("  "),
                               QStringLiteral("100000 x 100000 x 10000")};
    for (int column = 0; column < NiraxFileSystemModel::ColumnCount; ++column)
        m_ui->treeView->header()->resizeSection(column, metrics.horizontalAdvance(samples[column]));
    if (isVisible()) {
        QSize wanted = QSize(778, 466) * Style::StyleManager::StyleScale();
        if (const QScreen* shown = screen())
            wanted = wanted.boundedTo(shown->availableGeometry().size() * 0.9);
        resize(wanted.expandedTo(minimumSizeHint()));
    }
    // Room for the names of the places.
    const int places = metrics.horizontalAdvance(QStringLiteral("wwwwwwwwwwww"));
    m_ui->splitter->setSizes({places, std::max(m_ui->splitter->width() - places, places)});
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

// ---- Showing and the saved state ----------------------------------------------------------------------------------

void NiraxFileDialog::showEvent(QShowEvent* event) {
    m_ui->retranslateUi(this);
    if (!m_position.isNull())
        move(m_position);
    m_ui->lookInLabel->setText(translated("LookIn"));
    const bool folders = m_fileMode == Directory || m_fileMode == DirectoryOnly;
    m_ui->fileNameLabel->setText((folders ? translated("Directory") : translated("FileName")) + ':');
    m_ui->fileTypeLabel->setText(translated("FileType") + ':');
    if (QPushButton* save = m_ui->buttonBox->button(QDialogButtonBox::Save))
        save->setText(translated("AcceptSave"));
    if (QPushButton* open = m_ui->buttonBox->button(QDialogButtonBox::Open))
        open->setText(translated("AcceptOpen"));
    if (QPushButton* cancel = m_ui->buttonBox->button(QDialogButtonBox::Cancel))
        cancel->setText(translated("Reject"));
    m_renameAction->setText(translated("&Rename"));
    m_deleteAction->setText(translated("&Delete"));
    m_showHiddenAction->setText(translated("Show &hidden files"));
    m_newFolderAction->setText(translated("&New Folder"));
    m_ui->toolButtonSort->setText(translated("Sort") + ' ');
    if (m_acceptMode == AcceptSave)
        setWindowTitle(translated("Save as"));
    else if (m_fileMode == ExistingFiles)
        setWindowTitle(translated("Select one or more files to open"));
    else if (m_fileMode == ExistingFile)
        setWindowTitle(translated("Select file to open"));
    QDialog::showEvent(event);
    // The program's style has now scaled the fonts: the first layout is made for them.
    if (m_freshLayout) {
        m_freshLayout = false;
        layOutFresh();
    }
    // The name can be typed at once, as in every file dialog.
    m_ui->fileNameEdit->setFocus(Qt::OtherFocusReason);
}

void NiraxFileDialog::hideEvent(QHideEvent* event) {
    m_position = pos();
    QDialog::hideEvent(event);
}

QList<QUrl> NiraxFileDialog::volumeUrls() const {
    QList<QUrl> urls;
    for (const QString& volume : MountWatcher::mountedVolumes())
        urls << QUrl::fromLocalFile(volume);
    return urls;
}

QByteArray NiraxFileDialog::saveState() const {
    FileDialogState state;
    state.splitter = m_ui->splitter->saveState();
    for (const QUrl& url : sidebarUrls())
        if (!m_mountWatcher->isVolume(url.toLocalFile()))
            state.places << url;
    state.history = history();
    state.lastFolder = lastVisited();
    state.header = m_ui->treeView->header()->saveState();
    state.viewMode = viewMode();
    state.geometry = saveGeometry();
    state.thumbnailSize = m_ui->m_Header->GetValue();
    return state.encode();
}

bool NiraxFileDialog::restoreState(const QByteArray& bytes) {
    const std::optional<FileDialogState> state = FileDialogState::decode(bytes);
    if (!state)
        return false;
    restoreGeometry(state->geometry);
    if (!m_ui->splitter->restoreState(state->splitter))
        return false;
    m_ui->splitter->setHandleWidth(int(2 * Style::StyleManager::StyleScale()));
    QList<int> sizes = m_ui->splitter->sizes();
    if (sizes.size() >= 2 && sizes[0] == 0 && sizes[1] == 0) {
        for (int i = 0; i < sizes.size(); ++i)
            sizes[i] = m_ui->splitter->widget(i)->sizeHint().width();
        m_ui->splitter->setSizes(sizes);
    }
    setSidebarUrls(volumeUrls() + state->places);
    QStringList recent = state->history;
    while (recent.size() > 5)
        recent.removeFirst();
    setHistory(recent);
    setDirectory(lastVisited().isEmpty() ? state->lastFolder : lastVisited());
    if (!m_ui->treeView->header()->restoreState(state->header))
        return false;
    m_ui->m_Header->SetRange(minThumbnailSize, maxThumbnailSize);
    m_ui->m_Header->SetValue(state->thumbnailSize);
    setViewMode(ViewMode(state->viewMode));
    return true;
}

void NiraxFileDialog::SaveExtendedLog(const QString& line) const {
    if (!m_saveExtendedLog)
        return;
    QFile file(QDir::home().filePath(QStringLiteral("FILEDIALOG.log")));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream(&file) << line << '\n';
}

// ---- Name filters, folder and names -------------------------------------------------------------------------------

QStringList NiraxFileDialog::filterPatterns(const QString& filter) {
    const QRegularExpressionMatch match = nameFilterPattern().match(filter);
    const QString patterns = match.hasMatch() ? match.captured(2) : filter;
    return patterns.split(' ', Qt::SkipEmptyParts);
}

QStringList NiraxFileDialog::stripFilters(const QStringList& filters) {
    QStringList names;
    for (const QString& filter : filters) {
        const QRegularExpressionMatch match = nameFilterPattern().match(filter);
        names << (match.hasMatch() ? match.captured(1) : QString()).simplified();
    }
    return names;
}

QStringList NiraxFileDialog::splitFilterList(const QString& text) {
    if (text.isEmpty())
        return {};
    const QString separator =
        !text.contains(QLatin1String(";;")) && text.contains('\n') ? QStringLiteral("\n") : QStringLiteral(";;");
    return text.split(separator);
}

void NiraxFileDialog::setNameFilters(const QStringList& filters) {
    QStringList simplified;
    for (const QString& filter : filters)
        simplified << filter.simplified();
    m_nameFilters = simplified;
    m_ui->fileTypeCombo->clear();
    if (simplified.isEmpty())
        return;
    m_ui->fileTypeCombo->addItems(testOption(HideNameFilterDetails) ? stripFilters(simplified) : simplified);
    slotUseNameFilter(0);
}

void NiraxFileDialog::slotUseNameFilter(int index) {
    if (index == m_nameFilters.size() && m_ui->fileTypeCombo->count() > 0)
        m_nameFilters << m_ui->fileTypeCombo->itemText(m_ui->fileTypeCombo->count() - 1);
    if (index < 0 || index >= m_nameFilters.size())
        return;
    const QStringList patterns = filterPatterns(m_nameFilters[index]);
    if (m_acceptMode == AcceptSave) {
        const QString newSuffix = patterns.isEmpty() ? QString() : QFileInfo(patterns.first()).suffix();
        const QString typed = m_ui->fileNameEdit->text();
        const QString oldSuffix = QFileInfo(typed).suffix();
        if (!newSuffix.isEmpty() && !oldSuffix.isEmpty() && !newSuffix.contains('*'))
            m_ui->fileNameEdit->setText(typed.left(typed.size() - oldSuffix.size()) + newSuffix);
    }
    m_model->setNameFilters(patterns);
}

void NiraxFileDialog::selectNameFilter(const QString& filter) {
    QString text = filter;
    if (testOption(HideNameFilterDetails)) {
        const QStringList names = stripFilters(splitFilterList(filter));
        if (names.isEmpty())
            return;
        text = names.first();
    }
    const int found = m_ui->fileTypeCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0)
        return;
    m_ui->fileTypeCombo->setCurrentIndex(found);
    slotUseNameFilter(m_ui->fileTypeCombo->currentIndex());
}

void NiraxFileDialog::setNameFilterDetailsVisible(bool visible) {
    setOption(HideNameFilterDetails, !visible);
}

void NiraxFileDialog::setDirectory(const QString& directory) {
    lastVisited() = directory;
    if (m_model->rootPath() == directory)
        return;
    m_ui->listView->selectionModel()->clear();
    const QModelIndex root = m_model->setRootPath(directory);
    if (root == m_ui->listView->rootIndex())
        return;
    m_completer->setCompletionPrefix(directory.endsWith('/') ? directory : directory + '/');
    m_ui->treeView->setRootIndex(root);
    m_ui->listView->setRootIndex(root);
    m_ui->thumbView->setRootIndex(root);
    m_ui->thumbView->updateGeometries();
}

QDir NiraxFileDialog::directory() const {
    return QDir(m_model->rootPath());
}

void NiraxFileDialog::setLastVisitedDirectory(const QString& path) {
    lastVisited() = path;
}

QString NiraxFileDialog::lastVisitedDirectory() {
    return lastVisited();
}

void NiraxFileDialog::selectFile(const QString& name) {
    if (name.isEmpty())
        return;
    m_ui->listView->selectionModel()->clear();
    QString absolute = name;
    const bool relative = QFileInfo(name).isRelative();
    if (relative) {
        absolute = QDir(m_model->rootPath()).absoluteFilePath(name);
    } else {
        const QString folder = QFileInfo(name).absolutePath();
        if (m_model->rootPath() != folder)
            setDirectory(folder);
    }
    const QModelIndex index = m_model->index(absolute);
    QString text;
    if (index.isValid()) {
        text = index.data().toString();
    } else if (relative) {
        text = name;
    } else {
        text = name;
        text.remove(m_model->rootPath());
        if (text.startsWith('/'))
            text.remove(0, 1);
    }
    if (!isVisible() || !m_ui->fileNameEdit->hasFocus())
        m_ui->fileNameEdit->setText(text);
}

QLineEdit* NiraxFileDialog::lineEdit() const {
    return m_ui->fileNameEdit;
}

QModelIndexList NiraxFileDialog::selectedRows() const {
    return m_ui->listView->selectionModel()->selectedRows();
}

QStringList NiraxFileDialog::selectedFiles() const {
    QStringList files;
    // What is typed decides when saving: a row selected before a change of format or name must not be the target.
    if (m_acceptMode == AcceptSave && !m_ui->fileNameEdit->text().trimmed().isEmpty())
        files = typedFiles();
    if (files.isEmpty())
        for (const QModelIndex& index : selectedRows())
            files << index.data(NiraxFileSystemModel::FilePathRole).toString();
    if (files.isEmpty() && !m_ui->fileNameEdit->text().isEmpty())
        files = typedFiles();
    if (files.isEmpty() && m_fileMode != ExistingFile && m_fileMode != ExistingFiles)
        files << m_model->filePath(m_ui->listView->rootIndex());
    return files;
}

QStringList NiraxFileDialog::typedFiles() const {
    const QString text = m_ui->fileNameEdit->text();
    QStringList names;
    if (!text.contains('"')) {
        names << text.trimmed();
    } else {
        const QStringList parts = text.split('"');
        for (qsizetype i = 1; i < parts.size(); i += 2)
            names << parts[i].trimmed();
    }
    // An empty box names nothing, not the folder shown.
    names.removeAll(QString());
    return addDefaultSuffixToFiles(names);
}

QStringList NiraxFileDialog::addDefaultSuffixToFiles(const QStringList& names) const {
    QStringList result;
    for (const QString& name : names) {
        QString full = name;
        const QFileInfo info(name);
        if (!m_defaultSuffix.isEmpty() && !info.isDir() && !name.contains('.'))
            full += '.' + m_defaultSuffix;
        if (info.isRelative()) {
            QString root = m_model->rootPath();
            if (!root.endsWith('/'))
                root += '/';
            full = root + full;
        }
        result << full;
    }
    return result;
}

void NiraxFileDialog::setSidebarUrls(const QList<QUrl>& urls) {
    m_ui->sidebar->urlModel()->setUrls(urls);
}

QList<QUrl> NiraxFileDialog::sidebarUrls() const {
    return m_ui->sidebar->urlModel()->urls();
}

bool NiraxFileDialog::itemViewKeyboardEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape: hide(); return true;
    case Qt::Key_Backspace: slotNavigateToParent(); return true;
    case Qt::Key_Left:
        if (event->modifiers() == Qt::AltModifier) {
            slotNavigateBackward();
            return true;
        }
        return false;
    case Qt::Key_Back: slotNavigateBackward(); return true;
    default: return false;
    }
}

void NiraxFileDialog::slotUpdateOkButton() {
    QPushButton* button = acceptButton();
    if (!button)
        return;
    const QString typed = m_ui->fileNameEdit->text();
    const QStringList files = selectedFiles();
    const auto decide = [&]() -> bool {
        if (typed.startsWith(QLatin1String("//")) || typed.startsWith('\\'))
            return true;
        if (files.isEmpty())
            return false;
        if (typed == QLatin1String(".."))
            return true;
        const auto lookUp = [&](const QString& name) {
            QModelIndex index = m_model->index(name);
            if (!index.isValid())
                index = m_model->index(getEnvironmentVariable(name));
            return index;
        };
        switch (m_fileMode) {
        case AnyFile: {
            const QString first = files.first();
            QString folder, part;
            if (isExistingFolder(first)) {
                folder = QFileInfo(first).canonicalFilePath();
            } else {
                folder = first.left(first.lastIndexOf('/'));
                part = first.mid(first.lastIndexOf('/') + 1);
            }
            if (typed.contains(QLatin1String(".."))) {
                folder = QFileInfo(first).canonicalFilePath();
                part = QFileInfo(first).fileName();
            }
            if (folder == directory().canonicalPath() && part.isEmpty())
                return false;
            if (m_model->index(first).isValid())
                return true;
            const int longest = maxNameLength(folder);
            return longest < 0 || part.size() <= longest;
        }
        case Directory:
        case DirectoryOnly: {
            const QModelIndex index = lookUp(files.first());
            return index.isValid() && m_model->isDir(index);
        }
        case ExistingFile:
        case ExistingFiles:
            for (const QString& name : files) {
                const QModelIndex index = lookUp(name);
                if (!index.isValid())
                    return false;
                if (m_model->isDir(index))
                    return true;
            }
            return true;
        }
        return false;
    };
    button->setEnabled(decide());
}

// ---- Navigation and views -----------------------------------------------------------------------------------------

void NiraxFileDialog::slotPathChanged(const QString& newPath) {
    emit pathChanged(newPath);
    m_ui->toParentButton->setEnabled(directory().exists());
    m_ui->sidebar->selectUrl(QUrl::fromLocalFile(newPath));
    setHistory(m_ui->lookInCombo->history());
    const QString native = QDir::toNativeSeparators(newPath);
    if (m_navigationPosition < 0 || m_navigation.value(m_navigationPosition) != native) {
        while (m_navigationPosition >= 0 && m_navigationPosition + 1 < m_navigation.size())
            m_navigation.removeLast();
        m_navigation << native;
        ++m_navigationPosition;
    }
    m_ui->forwardButton->setEnabled(m_navigation.size() - m_navigationPosition > 1);
    m_ui->backButton->setEnabled(m_navigationPosition > 0);
}

void NiraxFileDialog::slotNavigateBackward() {
    if (!m_navigation.isEmpty() && m_navigationPosition > 0)
        setDirectory(m_navigation[--m_navigationPosition]);
}

void NiraxFileDialog::slotNavigateForward() {
    if (!m_navigation.isEmpty() && m_navigationPosition < m_navigation.size() - 1)
        setDirectory(m_navigation[++m_navigationPosition]);
}

void NiraxFileDialog::slotNavigateToParent() {
    QDir dir = directory();
    if (dir.isRoot() || !dir.cdUp())
        return;
    const QString path = dir.absolutePath();
    setDirectory(path);
    emit directoryEntered(path);
}

void NiraxFileDialog::slotGoHome() {
    setDirectory(QDir::homePath());
}

void NiraxFileDialog::slotGoToUrl(const QUrl& url) {
    slotEnterDirectory(m_model->index(url.toLocalFile()));
}

void NiraxFileDialog::slotEnterDirectory(const QModelIndex& index) {
    const QString path = index.isValid() ? index.data(NiraxFileSystemModel::FilePathRole).toString() : QString();
    if (path.isEmpty() || m_model->isDir(index)) {
        const QString folder = path.isEmpty() ? QStringLiteral("/") : path;
        setDirectory(folder);
        emit directoryEntered(folder);
        if (m_fileMode == Directory || m_fileMode == DirectoryOnly) {
            m_ui->fileNameEdit->setText(QString());
            m_ui->fileNameEdit->clear();
        }
    } else {
        accept();
    }
}

void NiraxFileDialog::slotGoToDirectory(const QString& path) {
    const QModelIndex entry = m_ui->lookInCombo->model()->index(
        m_ui->lookInCombo->currentIndex(), m_ui->lookInCombo->modelColumn(), m_ui->lookInCombo->rootModelIndex());
    QString folderText = path;
    QModelIndex folder;
    if (!entry.isValid()) {
        folder = m_model->index(getEnvironmentVariable(path));
    } else {
        folderText = entry.data(FileUrlModel::UrlRole).toUrl().toLocalFile();
        folder = m_model->index(folderText);
    }
    QDir dir(folderText);
    if (!dir.exists())
        dir.setPath(getEnvironmentVariable(folderText));
    if (dir.exists() || folderText.isEmpty())
        slotEnterDirectory(folder.isValid() ? folder : m_model->index(dir.absolutePath()));
}

QStringList NiraxFileDialog::history() const {
    QStringList paths = m_ui->lookInCombo->history();
    const QString shown = QDir::toNativeSeparators(m_model->filePath(m_ui->listView->rootIndex()));
    if (!paths.contains(shown))
        paths << shown;
    return paths;
}

void NiraxFileDialog::setHistory(const QStringList& paths) {
    m_ui->lookInCombo->setHistory(paths);
}

void NiraxFileDialog::setViewMode(ViewMode mode) {
    QWidget* views[] = {m_ui->treeView, m_ui->listView, m_ui->thumbView};
    QToolButton* buttons[] = {m_ui->detailModeButton, m_ui->listModeButton, m_ui->thumbModeButton};
    QWidget* pages[] = {m_ui->page_2, m_ui->page, m_ui->page_3};
    const int shown = mode == Detail || mode == List ? int(mode) : int(Thumbnails);
    buttons[shown]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        views[i]->setVisible(i == shown);
    m_ui->m_Header->setVisible(shown == Thumbnails);
    m_ui->stackedWidget->setCurrentWidget(pages[shown]);
    static_cast<QAbstractItemView*>(views[shown])->doItemsLayout();
}

NiraxFileDialog::ViewMode NiraxFileDialog::viewMode() const {
    QWidget* page = m_ui->stackedWidget->currentWidget();
    return page == m_ui->page ? List : page == m_ui->page_2 ? Detail : Thumbnails;
}

QAbstractItemView* NiraxFileDialog::currentView() const {
    if (!m_ui->stackedWidget)
        return nullptr;
    switch (viewMode()) {
    case List: return m_ui->listView;
    case Detail: return m_ui->treeView;
    default: return m_ui->thumbView;
    }
}

void NiraxFileDialog::slotSort(QAction* action) {
    m_ui->treeView->header()->setSortIndicator(action->data().toInt(), Qt::AscendingOrder);
}

void NiraxFileDialog::slotSortOrder(QAction* action) {
    QHeaderView* header = m_ui->treeView->header();
    header->setSortIndicator(header->sortIndicatorSection(),
                             action->data().toInt() == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void NiraxFileDialog::slotOnSortIndicatorChanged(int column, Qt::SortOrder order) {
    const QList<QAction*> actions = m_sortMenu.actions();
    if (column >= 0 && column < actions.size() && !actions[column]->isChecked())
        actions[column]->setChecked(true);
    QAction* byOrder = actions.value(order == Qt::DescendingOrder ? actions.size() - 1 : actions.size() - 2);
    if (byOrder && !byOrder->isChecked())
        byOrder->setChecked(true);
}

void NiraxFileDialog::slotShowHeader(QAction* action) {
    auto* group = qobject_cast<QActionGroup*>(sender());
    if (!group)
        return;
    const qsizetype position = group->actions().indexOf(action);
    if (position >= 0)
        m_ui->treeView->header()->setSectionHidden(int(position + 1), !action->isChecked());
}

void NiraxFileDialog::slotSelectionChanged() {
    QStringList names;
    const bool folders = m_fileMode == Directory || m_fileMode == DirectoryOnly;
    for (const QModelIndex& index : selectedRows())
        if (folders || !m_model->isDir(index))
            names << index.data().toString();
    if (names.size() > 1)
        for (QString& name : names)
            name = '"' + name + '"';
    const QString text = names.join(' ');
    if (!text.isEmpty() && !m_ui->fileNameEdit->hasFocus() && m_ui->fileNameEdit->isVisible())
        m_ui->fileNameEdit->setText(text);
    else
        slotUpdateOkButton();
}

void NiraxFileDialog::slotCurrentChanged(const QModelIndex& index) {
    slotUpdateOkButton();
    emit currentChanged(index.data(NiraxFileSystemModel::FilePathRole).toString());
}

HeaderWidget* NiraxFileDialog::header() const {
    return m_ui->m_Header;
}

int NiraxFileDialog::ThumbnailSize() const {
    return m_ui->m_Header->GetValue();
}

int NiraxFileDialog::MinThumbnailSize() const {
    return m_ui->m_Header->GetMinimum();
}

int NiraxFileDialog::MaxThumbnailSize() const {
    return m_ui->m_Header->GetMaximum();
}

// ---- Accepting ----------------------------------------------------------------------------------------------------

QString NiraxFileDialog::getEnvironmentVariable(const QString& text) {
    if (text.size() > 1 && text.startsWith('$'))
        return QString::fromLocal8Bit(qgetenv(text.mid(1).toLatin1().constData()));
    return text;
}

int NiraxFileDialog::maxNameLength(const QString& path) {
    const long longest = ::pathconf(QFile::encodeName(path).constData(), _PC_NAME_MAX);
    return longest < 0 ? -1 : int(longest);
}

void NiraxFileDialog::emitFilesSelected(const QStringList& files) {
    emit filesSelected(files);
    if (files.size() == 1)
        emit fileSelected(files.first());
}

void NiraxFileDialog::accept() {
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    QLineEdit* edit = m_ui->fileNameEdit;
    if (edit->text() == QLatin1String("..")) {
        slotNavigateToParent();
        const QSignalBlocker blocker(edit);
        edit->selectAll();
        return;
    }
    const auto finish = [this](const QStringList& chosen) {
        emitFilesSelected(chosen);
        QDialog::accept();
    };
    switch (m_fileMode) {
    case AnyFile: {
        const QString& name = files.first();
        const QFileInfo info(name);
        if (info.isDir()) {
            setDirectory(info.absoluteFilePath());
            return;
        }
        if (!info.exists()) {
            const int longest = maxNameLength(info.absolutePath());
            if (longest >= 0 && info.fileName().size() > longest)
                return;
        }
        if (!info.exists() || testOption(DontConfirmOverwrite) || m_acceptMode == AcceptOpen) {
            finish({name});
            return;
        }
        const auto answer = QMessageBox::warning(
            this, windowTitle(), translated("%1 already exists.\nDo you want to replace it?").arg(info.fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            finish({name});
        return;
    }
    case ExistingFile:
    case ExistingFiles:
        if (files.size() == 1 && isExistingFolder(files.first())) {
            slotEnterDirectory(m_model->index(files.first()));
            edit->clear();
            return;
        }
        for (const QString& file : files) {
            QFileInfo info(file);
            if (!info.exists())
                info = QFileInfo(getEnvironmentVariable(file));
            if (!info.exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     translated("%1\nFile not found.\nPlease verify the correct file name was given.")
                                         .arg(info.fileName()),
                                     QMessageBox::Ok, QMessageBox::NoButton);
                return;
            }
            if (info.isDir()) {
                setDirectory(info.absoluteFilePath());
                edit->clear();
                return;
            }
        }
        finish(files);
        return;
    case Directory:
    case DirectoryOnly: {
        QFileInfo info(files.first());
        if (!info.exists())
            info = QFileInfo(getEnvironmentVariable(files.first()));
        if (info.exists() && info.isDir())
            finish(files);
        return;
    }
    }
}

void NiraxFileDialog::slotAutoCompleteFileName(const QString& text) {
    QItemSelectionModel* selection = m_ui->listView->selectionModel();
    if (text.startsWith(QLatin1String("//")) || text.startsWith('\\')) {
        selection->clearSelection();
        return;
    }
    const QStringList names = typedFiles();
    if (names.isEmpty())
        return;
    QModelIndexList old = selectedRows();
    QModelIndexList added;
    for (const QString& name : names) {
        const QModelIndex index = m_model->index(name);
        if (old.contains(index))
            old.removeAll(index);
        else
            added << index;
    }
    for (const QModelIndex& index : std::as_const(added))
        if (index.isValid() && !selection->isSelected(index))
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (m_ui->fileNameEdit->hasFocus())
        for (const QModelIndex& index : std::as_const(old))
            selection->select(index, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

// ---- File operations ----------------------------------------------------------------------------------------------

void NiraxFileDialog::slotCreateDirectory() {
    m_ui->listView->clearSelection();
    const QString base = QCoreApplication::translate("QFileDialog", "New Folder");
    const QString prefix = directory().absolutePath() + QDir::separator();
    QString name = base;
    for (int number = 2; QFileInfo::exists(prefix + name); ++number)
        name = base + QString::number(number);
    const QModelIndex made = m_model->mkdir(m_ui->listView->rootIndex(), name);
    if (!made.isValid())
        return;
    QItemSelectionModel* selection = m_ui->listView->selectionModel();
    if (!selection->isSelected(made))
        selection->select(made, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_ui->treeView->setCurrentIndex(made);
    if (QAbstractItemView* view = currentView())
        view->edit(made);
}

void NiraxFileDialog::slotRenameCurrent() {
    QModelIndex index = m_ui->listView->currentIndex();
    index = index.siblingAtColumn(0);
    if (QAbstractItemView* view = currentView(); view && index.isValid())
        view->edit(index);
}

bool NiraxFileDialog::removeDirectory(const QString& path) {
    return m_model->remove(path);
}

bool NiraxFileDialog::confirmDelete(const QStringList& paths) const {
    qint64 files = 0;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isDir() || info.isSymLink()) {
            ++files;
            continue;
        }
        // Links inside are counted as the entries they are: the delete unlinks them and never follows them.
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (!it.fileInfo().isDir() || it.fileInfo().isSymLink())
                ++files;
        }
    }
    const QString what = paths.size() == 1
                             ? translated("Delete \"%1\" for good?").arg(QFileInfo(paths.first()).fileName())
                             : translated("Delete these %n items for good?", nullptr, int(paths.size()));
    const QString count = translated("%n file(s) will be removed. This cannot be undone.", nullptr, int(files));
    return QMessageBox::warning(const_cast<NiraxFileDialog*>(this), windowTitle(), what + '\n' + count,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void NiraxFileDialog::slotDeleteCurrent() {
    if (m_model->isReadOnly())
        return;
    const QModelIndexList rows = selectedRows();
    // Paths, not indexes: the question runs an event loop in which the listing may change the rows.
    QStringList paths;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it == m_ui->listView->rootIndex())
            continue;
        const QModelIndex index = it->siblingAtColumn(0);
        if (!index.isValid())
            continue;
        const auto permissions = QFile::Permissions(index.parent().data(NiraxFileSystemModel::FilePermissions).toInt());
        if (!permissions.testFlag(QFile::WriteUser))
            break;
        paths << index.data(NiraxFileSystemModel::FilePathRole).toString();
    }
    if (paths.isEmpty() || !confirmDelete(paths))
        return;
    for (const QString& path : std::as_const(paths))
        removeDirectory(path);
}

void NiraxFileDialog::slotShowContextMenu(const QPoint& position) {
    QAbstractItemView* view = currentView();
    if (!view)
        return;
    const QModelIndex index = view->indexAt(position).siblingAtColumn(0);
    QMenu menu(view);
    if (index.isValid()) {
        const auto permissions = QFile::Permissions(index.parent().data(NiraxFileSystemModel::FilePermissions).toInt());
        const bool writable = permissions.testFlag(QFile::WriteUser) && !m_model->isReadOnly();
        m_renameAction->setEnabled(writable);
        m_deleteAction->setEnabled(writable);
        menu.addAction(m_renameAction);
        menu.addAction(m_deleteAction);
        menu.addSeparator();
    }
    menu.addAction(m_showHiddenAction);
    if (m_ui->newFolderButton->isVisible()) {
        m_newFolderAction->setEnabled(m_ui->newFolderButton->isEnabled());
        menu.addAction(m_newFolderAction);
    }
    menu.exec(view->viewport()->mapToGlobal(position));
}

void NiraxFileDialog::slotShowHidden() {
    QDir::Filters filters = m_model->filter();
    filters.setFlag(QDir::Hidden, m_showHiddenAction->isChecked());
    setFilter(filters);
}

void NiraxFileDialog::slotFileRenamed(const QString& path, const QString& oldName, const QString& newName) {
    if (m_fileMode != Directory && m_fileMode != DirectoryOnly)
        return;
    if (path == m_model->rootPath() && m_ui->fileNameEdit->text() == oldName)
        m_ui->fileNameEdit->setText(newName);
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
        text = translated("Attention! Lost data:", "Attention") + ' ';
    m_ui->labelAttention->setText(text);
    m_ui->labelIcon->show();
    m_ui->labelAttention->show();
}

void NiraxFileDialog::OnVolumeMounted(const QString& path) {
    QList<QUrl> places = sidebarUrls();
    qsizetype position = 0;
    while (position < places.size() && m_mountWatcher->isVolume(places[position].toLocalFile()))
        ++position;
    places.insert(position, QUrl::fromLocalFile(path));
    setSidebarUrls(places);
}

void NiraxFileDialog::OnVolumeUnmounted() {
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
    const Qt::WindowFlags wanted = (dialog->windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint))
                                   | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Changing the flags of a shown window hides it: only a change is applied, and the window shown again.
    if (dialog->windowFlags() != wanted) {
        const bool shown = dialog->isVisible();
        dialog->setWindowFlags(wanted);
        if (shown)
            dialog->show();
    }
    dialog->setSizeGripEnabled(false);
}

} // namespace Nirax::Document::FileFormat
