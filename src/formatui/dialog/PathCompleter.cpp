#include "formatui/dialog/PathCompleter.h"

#include "formatui/dialog/FileSystemModel.h"

namespace Nirax::Document::FileFormat {

CompleterModel::CompleterModel(QObject* parent, NiraxFileSystemModel* model)
    : QAbstractItemModel(parent), m_model(model), m_root(model->index(model->rootPath())),
      m_rootPath(model->rootPath()) {
    connect(model, &NiraxFileSystemModel::rootPathChanged, this, &CompleterModel::OnRootPathChanged);
    const auto rowsChanged = [this](const QModelIndex& parent) {
        if (isRoot(parent))
            refresh();
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CompleterModel::refresh);
    connect(model, &QAbstractItemModel::modelReset, this, &CompleterModel::refresh);
}

bool CompleterModel::isRoot(const QModelIndex& parent) const {
    return parent == QModelIndex(m_root);
}

void CompleterModel::refresh() {
    beginResetModel();
    endResetModel();
}

QModelIndex CompleterModel::index(int row, int column, const QModelIndex&) const {
    return createIndex(row, column);
}

QModelIndex CompleterModel::parent(const QModelIndex&) const {
    return {};
}

int CompleterModel::rowCount(const QModelIndex&) const {
    return m_model->rowCount(m_root);
}

int CompleterModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant CompleterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this)
        return {};
    return m_model->index(index.row(), index.column(), m_root).data(role);
}

void CompleterModel::OnRootPathChanged(const QString& newPath) {
    if (newPath == m_rootPath)
        return;
    beginResetModel();
    m_rootPath = newPath;
    m_root = m_model->index(newPath);
    endResetModel();
}

NiraxCompleter::NiraxCompleter(QAbstractItemModel* model, QObject* parent) : QCompleter(model, parent) {
    setCompletionRole(NiraxFileSystemModel::RelativePathRole);
}

QStringList NiraxCompleter::splitPath(const QString& path) const {
    return {path};
}

QString NiraxCompleter::pathFromIndex(const QModelIndex& index) const {
    return index.data(NiraxFileSystemModel::RelativePathRole).toString();
}

} // namespace Nirax::Document::FileFormat
