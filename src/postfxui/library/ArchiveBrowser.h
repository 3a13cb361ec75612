// What a browser of texture archives is made of: a model of the folders, one of the pictures of a folder, and the
// delegate and the style for their views. GUI thread only.
#pragma once

#include "fileformat/FileFormatManager.h"
#include "postfx/library/ArchiveReader.h"
#include "postfxui/library/ListDelegate.h"

#include <QCommonStyle>
#include <QStandardItemModel>

namespace Nirax::ZipViewer {

/// A picture of the archive.
struct s_item {
    enum Kind { Png = 1, Bmp, Jpeg, Tiff };

    Kind kind;
    qint64 position; ///< Of its local header.
};

/// The pictures of one folder. Qt::DecorationRole gives a thumbnail as a QImage.
class cListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole, ImageRole };

    /// The reader and the item lists, one for each folder, outlive the model.
    cListModel(ArchiveReader& reader, const QList<QList<s_item>>& lists);

    /// Shows the list of that number. The views start over when it is another than the one shown, or when `changed`
    /// says that the lists were made anew.
    void setList(int folderIndex, bool changed);

    bool loadThumb(const QModelIndex& index, QImage& image) const;
    bool loadImage(const QModelIndex& index, QImage& image) const;
    bool loadImage(const QModelIndex& index, DataStorage::PixelPlane& plane) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(items().size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    /// Empty while none is shown.
    const QList<s_item>& items() const;
    bool decode(const QModelIndex& index, const std::function<bool(QIODevice*, const QString& format)>& decoder) const;

    ArchiveReader& m_reader;
    const QList<QList<s_item>>& m_lists;
    Document::FileFormat::FileFormatManager m_formats;
    int m_shown = -1;
};

/// Draws a folder in place of a tree's branch indicator.
class cTreeStyle : public QCommonStyle {
    Q_OBJECT

public:
    cTreeStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    QPixmap m_closedFolder;
    QPixmap m_openFolder;
};

class cArchive {
public:
    /// The roles of the folder model.
    enum Role { ListNumberRole = Qt::UserRole, FolderNameRole };

    bool open(const QString& fileName);
    void close();

    /// Makes the models. True when the whole directory could be read.
    bool readDir();

    /// All are null before readDir().
    QStandardItemModel* treeModel() const { return m_views ? &m_views->folders : nullptr; }
    cListModel* listModel() const { return m_views ? &m_views->pictures : nullptr; }
    cTreeStyle* treeStyle() const { return m_views ? &m_views->style : nullptr; }
    cListDelegate* listDelegate() const { return m_views ? &m_views->delegate : nullptr; }

    /// The folder with that path, and the one that holds the entry with that stored name.
    QModelIndex getTreeIndexByPath(const QString& path) const;
    QModelIndex getTreeIndexByName(const QString& name) const;

    /// Both show the folder's pictures in the list model; the second finds one of them by its stored name.
    void setList(const QModelIndex& folder);
    QModelIndex getListIndexByName(const QModelIndex& folder, const QString& name);

    bool loadThumb(const QString& name, QImage& image);
    bool loadImage(const QString& name, QImage& image);
    bool loadImage(const QString& name, DataStorage::PixelPlane& plane);

private:
    struct Views {
        Views(ArchiveReader& reader, const QList<QList<s_item>>& lists) : pictures(reader, lists) {}

        QStandardItemModel folders;
        cListModel pictures;
        cTreeStyle style;
        cListDelegate delegate;
    };

    void addFolder(const QString& path);
    void addFile(const ArchiveReader::Record& record);
    QModelIndex walk(const QStringList& names) const;
    /// That of the top level for an invalid folder.
    int listNumber(const QModelIndex& folder) const;

    ArchiveReader m_reader;
    QList<QList<s_item>> m_lists; ///< One for each folder, in the order of their records, then that of the top level.
    std::unique_ptr<Views> m_views;
};

} // namespace Nirax::ZipViewer
