// The small widgets of the own file dialog: the places beside the file list, the look-in box, the list and detail
// views and the file-name box. GUI thread.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPersistentModelIndex>
#include <QStandardItemModel>
#include <QTreeView>
#include <QUrl>

class QDragEnterEvent;

namespace Nirax::Document::FileFormat {

class NiraxFileDialog;
class NiraxFileSystemModel;

/// Places (folders), each with its name, icon and URL, kept current while the file-system model changes.
class FileUrlModel : public QStandardItemModel {
    Q_OBJECT

public:
    static constexpr int UrlRole = 33;

    explicit FileUrlModel(QObject* parent = nullptr);

    /// True: rows show whole display paths (the look-in box); false: folder names (the side bar).
    void setShowFullPath(bool full) { m_showFullPath = full; }
    void setFileSystemModel(NiraxFileSystemModel* model);
    /// Replaces every place; a folder given twice is listed once.
    void setUrls(const QList<QUrl>& urls);
    /// Inserts places at `row` (-1: at the end). With `move`, a place already listed moves there.
    void addUrls(const QList<QUrl>& urls, int row, bool move = true);
    QList<QUrl> urls() const;
    void setUrl(const QModelIndex& index, const QUrl& url, const QModelIndex& dirIndex);
    /// A drag of folders only.
    bool canDrop(QDragEnterEvent* event) const;
    void changed(const QString& path);

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private slots:
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void sourceLayoutChanged();

private:
    /// A place whose folder is missing: the folder icon and the path's last part, disabled.
    void showUnavailable(const QModelIndex& index, const QUrl& url);
    /// The whole path in the look-in box; in the side bar the folder's name, and "Home" for the home folder.
    QString placeName(const QModelIndex& folder) const;

    bool m_showFullPath = false;
    NiraxFileSystemModel* m_model = nullptr;
    QList<QPair<QPersistentModelIndex, QString>> m_watching;
    QList<QUrl> m_unavailable;
};

class FileSideBar : public QListView {
    Q_OBJECT

public:
    explicit FileSideBar(QWidget* parent = nullptr);

    void init(NiraxFileSystemModel* model, const QList<QUrl>& urls);
    /// Highlights the place without going there.
    void selectUrl(const QUrl& url);
    FileUrlModel* urlModel() const { return m_urlModel; }

    QSize sizeHint() const override;

signals:
    void goToUrl(const QUrl& url);

public slots:
    void clicked(const QModelIndex& index);
    void showContextMenu(const QPoint& position);
    void removeEntry();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void currentRowChanged(const QModelIndex& current);

    FileUrlModel* m_urlModel = nullptr;
    QMetaObject::Connection m_selecting;
};

/// Closed, it shows the folder shown; opened, that folder and the folders above it, then the recent places.
class FileDialogComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit FileDialogComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    void init(NiraxFileDialog* dialog);
    void setHistory(const QStringList& paths);
    QStringList history() const { return m_history; }
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FileUrlModel* m_urlModel = nullptr;
    NiraxFileDialog* m_dialog = nullptr;
    QStringList m_history;
};

/// What every file view shares: whole rows are selected, the edit key renames, the dialog gives the context menu
/// and rows can be dragged out.
void initFileView(QAbstractItemView& view);

class FileDialogListView : public QListView {
    Q_OBJECT

public:
    explicit FileDialogListView(QWidget* parent = nullptr) : QListView(parent) {}

    void init(NiraxFileDialog* dialog);
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NiraxFileDialog* m_dialog = nullptr;
};

class FileDialogTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit FileDialogTreeView(QWidget* parent = nullptr) : QTreeView(parent) {}

    void init(NiraxFileDialog* dialog);
    QSize sizeHint() const override;

signals:
    /// A row is painted: the model reads what it shows.
    void SendIndex(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    NiraxFileDialog* m_dialog = nullptr;
};

/// Return stays in the box, which accepts; Escape goes on to the dialog.
class FileDialogLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit FileDialogLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    void init(NiraxFileDialog* dialog) { m_dialog = dialog; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NiraxFileDialog* m_dialog = nullptr;
};

} // namespace Nirax::Document::FileFormat
