// The program's own modal open and save dialog: a folder in one of three views (details, list, thumbnails) beside the
// places, with history, a file-name box, the file types, the lost-data line and room for a save format's options.
// Its layout carries over between uses and runs. GUI thread; only the thumbnail worker writes the extended log.
#pragma once

#include "formatui/dialog/FileIconProvider.h"

#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QModelIndex>
#include <QUrl>

#include <memory>

class QAbstractButton;
class QAbstractItemView;
class QActionGroup;
class QGridLayout;
class QItemSelectionModel;
class QLineEdit;
class QPushButton;
class QKeyEvent;

namespace Ui {
class NiraxFileDialogClass;
}

namespace Nirax::Document::FileFormat {

class HeaderWidget;
class MountWatcher;
class NiraxCompleter;
class NiraxFileSystemModel;

class NiraxFileDialog : public QDialog {
    Q_OBJECT

public:
    enum AcceptMode { AcceptOpen = 0, AcceptSave = 1 };
    enum FileMode { AnyFile = 0, ExistingFile = 1, Directory = 2, ExistingFiles = 3, DirectoryOnly = 4 };
    enum Option {
        ShowDirsOnly = 0x01,
        DontResolveSymlinks = 0x02,
        DontConfirmOverwrite = 0x04,
        ReadOnly = 0x20,
        HideNameFilterDetails = 0x40,
    };
    Q_DECLARE_FLAGS(Options, Option)
    enum ViewMode { Detail = 0, List = 1, Thumbnails = 2 };

    static constexpr int minThumbnailSize = 96;
    static constexpr int maxThumbnailSize = 256;
    static constexpr char settingsOrganisation[] = "NiraxShared";
    static constexpr char settingsKey[] = "FileDialog/Options";

    /// Only GetFileDialog() makes one; it restores the saved state.
    explicit NiraxFileDialog(QWidget* parent);
    ~NiraxFileDialog() override;

    AcceptMode acceptMode() const { return m_acceptMode; }
    void setAcceptMode(AcceptMode mode);
    FileMode fileMode() const { return m_fileMode; }
    void setFileMode(FileMode mode);
    QDir::Filters filterForMode(QDir::Filters filters) const;
    QDir::Filters filter() const;
    void setFilter(QDir::Filters filters);

    Options options() const { return m_options; }
    void setOptions(Options options);
    void setOption(Option option, bool on = true);
    bool testOption(Option option) const { return m_options & option; }
    bool confirmOverwrite() const { return !testOption(DontConfirmOverwrite); }
    void setConfirmOverwrite(bool on);

    QByteArray saveState() const;
    bool restoreState(const QByteArray& state);

    // Name filters, folder and names.
    static QStringList filterPatterns(const QString& filter);
    static QStringList stripFilters(const QStringList& filters);
    static QStringList splitFilterList(const QString& text);
    void setNameFilters(const QStringList& filters);
    QStringList nameFilters() const { return m_nameFilters; }
    void selectNameFilter(const QString& filter);
    /// Shows the filter as the chosen file type and lists its files, leaving the typed name as it is.
    void showNameFilter(const QString& filter);
    /// The filter of the file type shown; empty for none.
    QString selectedNameFilter() const;
    void setNameFilterDetailsVisible(bool visible);
    bool isNameFilterDetailsVisible() const { return !testOption(HideNameFilterDetails); }
    void setDirectory(const QString& directory);
    QDir directory() const;
    static void setLastVisitedDirectory(const QString& path);
    static QString lastVisitedDirectory();
    void selectFile(const QString& name);
    QLineEdit* lineEdit() const;
    /// In save mode a typed name decides over a selected row, so a format change never targets an old file.
    QStringList selectedFiles() const;
    QStringList typedFiles() const;
    QStringList addDefaultSuffixToFiles(const QStringList& names) const;
    void setDefaultSuffix(const QString& suffix) { m_defaultSuffix = suffix; }
    QString defaultSuffix() const { return m_defaultSuffix; }
    void setSidebarUrls(const QList<QUrl>& urls);
    QList<QUrl> sidebarUrls() const;

    /// The keys the views hand over first; true when handled.
    bool itemViewKeyboardEvent(QKeyEvent* event);

    // Navigation and views.
    QStringList history() const;
    void setHistory(const QStringList& paths);
    void setViewMode(ViewMode mode);
    ViewMode viewMode() const;
    QAbstractItemView* currentView() const;
    HeaderWidget* header() const;
    int ThumbnailSize() const;
    int MinThumbnailSize() const;
    int MaxThumbnailSize() const;

    // Accepting and file operations.
    QAbstractButton* buttonOptions() const;
    static QString getEnvironmentVariable(const QString& text);
    /// The longest name the folder's file system allows; -1 when it cannot tell.
    static int maxNameLength(const QString& path);
    /// Removes the entry at the path, a folder with all it holds; links are unlinked, never followed.
    bool removeDirectory(const QString& path);

    void SaveExtendedLog(const QString& line) const;

    NiraxFileSystemModel* fileSystemModel() const { return m_model; }
    FileIconProvider& iconProvider() { return m_iconProvider; }
    QGridLayout* gridLayout() const;

signals:
    void fileSelected(const QString& file);
    void filterSelected(const QString& filter);
    void directoryEntered(const QString& directory);
    void currentChanged(const QString& path);
    void filesSelected(const QStringList& files);
    void pathChanged(const QString& newPath);

public slots:
    void accept() override;
    void OnAttention(int lostFeatures);
    void slotGoHome();
    void slotPathChanged(const QString& newPath);
    void slotNavigateBackward();
    void slotNavigateForward();
    void slotNavigateToParent();
    void slotCreateDirectory();
    void slotShowListView() { setViewMode(List); }
    void slotShowDetailsView() { setViewMode(Detail); }
    void slotShowThumbView() { setViewMode(Thumbnails); }
    void slotShowContextMenu(const QPoint& position);
    void slotRenameCurrent();
    void slotDeleteCurrent();
    void slotShowHidden();
    void slotShowHeader(QAction* action);
    void slotUpdateOkButton();
    void slotCurrentChanged(const QModelIndex& index);
    void slotEnterDirectory(const QModelIndex& index);
    void slotGoToDirectory(const QString& path);
    void slotUseNameFilter(int index);
    void slotSelectionChanged();
    void slotGoToUrl(const QUrl& url);
    void slotAutoCompleteFileName(const QString& text);
    void slotRowsInserted(const QModelIndex&) {}
    void slotFileRenamed(const QString& path, const QString& oldName, const QString& newName);
    void slotSort(QAction* action);
    void slotSortOrder(QAction* action);
    void slotOnSortIndicatorChanged(int column, Qt::SortOrder order);
    void OnVolumeMounted(const QString& path);
    void OnVolumeUnmounted();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createWidgets();
    /// The file-type box's item of the filter; -1 for none.
    int nameFilterItem(const QString& filter) const;
    /// In save mode the typed name may take the filter's extension.
    void useNameFilter(int index, bool renameTyped);
    void createModel();
    void createPlaces();
    void createNameBoxes();
    void wireView(QAbstractItemView* view);
    void createDetailView(QItemSelectionModel* shared);
    void createThumbView(QItemSelectionModel* shared);
    void createMenuActions();
    void createSortMenu();
    void createToolButtons();
    /// Sizes and column widths for the current font, where no saved layout gives them.
    void layOutFresh();
    int placesRoom() const;
    void fitPlaces();
    void emitFilesSelected(const QStringList& files);
    void finishAccept(const QStringList& chosen);
    void acceptAnyFile(const QString& name);
    void acceptExistingFiles(const QStringList& files);
    void acceptDirectory(const QStringList& files);
    QList<QUrl> volumeUrls() const;
    /// Home, Documents, Pictures and Desktop, whether or not they are there.
    static QList<QUrl> usualPlaces();
    /// The places with the usual ones that they lack, each behind the usual one before it: a usual folder made after
    /// the places were saved is listed as a fresh dialog lists it.
    static QList<QUrl> withUsualPlaces(QList<QUrl> places);
    /// The places whose folders are there now.
    static QList<QUrl> existingPlaces(const QList<QUrl>& places);
    QModelIndexList selectedRows() const;
    QPushButton* acceptButton() const;
    /// Whether the accept button can take what is typed and chosen.
    bool canAccept(const QString& typed, const QStringList& files) const;
    bool canAcceptNewName(const QString& typed, const QString& first) const;
    /// Asks once before a delete, naming what goes and how many files it holds.
    bool confirmDelete(const QStringList& paths) const;

    NiraxFileSystemModel* m_model = nullptr;
    NiraxCompleter* m_completer = nullptr;
    AcceptMode m_acceptMode = AcceptOpen;
    FileMode m_fileMode = AnyFile;
    QStringList m_nameFilters;
    QString m_defaultSuffix;
    QStringList m_navigation;
    int m_navigationPosition = -1;
    QAction* m_showHiddenAction = nullptr;
    QAction* m_renameAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_newFolderAction = nullptr;
    FileIconProvider m_iconProvider;
    Options m_options;
    QMenu m_sortMenu;
    bool m_saveExtendedLog = false;
    /// What the saved state gave back: the first showing lays out the rest afresh, for the fonts as they are then.
    struct Restored {
        bool geometry = false;
        bool splitter = false;
        bool header = false;
    };
    Restored m_restored;
    bool m_firstShowing = true;
    MountWatcher* m_mountWatcher = nullptr;
    Ui::NiraxFileDialogClass* m_ui = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(NiraxFileDialog::Options)

/// The shared own dialog: the living one, or a new one made with this parent. It goes, saving its state, when the
/// last holder lets go.
std::shared_ptr<NiraxFileDialog> GetFileDialog(QWidget* parent);

/// Keeps a dialog's window from being closed, minimised or zoomed from its title bar, and hides its size grip.
void fix_dialog_window(QDialog* dialog);

/// Gives a window other flags without hiding it, as a change through QWidget::setWindowFlags would.
void changeWindowFlags(QWidget* window, Qt::WindowFlags flags);

} // namespace Nirax::Document::FileFormat
