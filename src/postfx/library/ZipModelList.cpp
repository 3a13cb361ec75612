#include "postfx/library/ZipModelList.h"

namespace Nirax {

ZipModelList::ZipModelList(QObject* parent) : QAbstractListModel(parent) {
    ZipData::initFFMgr();
}

ZipModelList::ZipModelList(const QString& fileName, QObject* parent) : ZipModelList(parent) {
    open(fileName);
}

ZipModelList::~ZipModelList() {
    clear();
    ZipData::doneFFMgr();
}

bool ZipModelList::open(const QString& fileName) {
    beginResetModel();
    const bool opened = m_archive.open(fileName);
    endResetModel();
    return opened;
}

void ZipModelList::clear() {
    beginResetModel();
    m_archive.clear();
    endResetModel();
}

QModelIndex ZipModelList::indexByName(const QString& name) const {
    for (int row = 0; row < rowCount(); ++row)
        if (name.compare(QLatin1String(m_archive.entryName(row)), Qt::CaseInsensitive) == 0)
            return index(row);
    return {};
}

QVariant ZipModelList::data(const QModelIndex& index, int role) const {
    return index.isValid() && index.row() < rowCount() ? m_archive.zipDataByRole(index.row(), role) : QVariant();
}

QMap<int, QVariant> ZipModelList::itemData(const QModelIndex& index) const {
    constexpr int roles[] = {Qt::DisplayRole, ZipData::NameRole, ZipData::TypeRole, ZipData::ByteArrayRole,
                             ZipData::ImageRole};
    QMap<int, QVariant> values;
    for (int role : roles)
        values.insert(role, data(index, role));
    return values;
}

} // namespace Nirax
