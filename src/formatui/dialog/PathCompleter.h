// Completion of the file-name box: the names of the shown folder's entries, matched against the whole typed text.
#pragma once

#include <QAbstractItemModel>
#include <QCompleter>
#include <QPersistentModelIndex>

namespace Nirax::Document::FileFormat {

class NiraxFileSystemModel;

/// The rows of the shown folder as a flat list: every index, whatever its parent, answers with the shown folder's
/// rows in one column. It resets whenever the folder or its rows change, so the completer never offers an entry that
/// has gone or misses one that came.
class CompleterModel : public QAbstractItemModel {
    Q_OBJECT

public:
    CompleterModel(QObject* parent, NiraxFileSystemModel* model);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void OnRootPathChanged(const QString& newPath);

private:
    void refresh();
    bool isRoot(const QModelIndex& parent) const;

    NiraxFileSystemModel* m_model;
    QPersistentModelIndex m_root;
    QString m_rootPath;
};

class NiraxCompleter : public QCompleter {
    Q_OBJECT

public:
    NiraxCompleter(QAbstractItemModel* model, QObject* parent);

    /// The whole text is one name: it never descends into subfolders.
    QStringList splitPath(const QString& path) const override;
    QString pathFromIndex(const QModelIndex& index) const override;
};

} // namespace Nirax::Document::FileFormat
