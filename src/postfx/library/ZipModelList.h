// A zip archive as a flat list of its entries, with the roles of ZipData. GUI thread only.
#pragma once

#include "postfx/library/ZipData.h"

#include <QAbstractListModel>

namespace Nirax {

class ZipModelList : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ZipModelList(QObject* parent = nullptr);
    explicit ZipModelList(const QString& fileName, QObject* parent = nullptr);
    ~ZipModelList() override;

    bool open(const QString& fileName);
    void clear();

    /// The first entry with that stored name, in any case.
    QModelIndex indexByName(const QString& name) const;

    QModelIndex index(int row, int column = 0, const QModelIndex& = {}) const override {
        return createIndex(row, column);
    }
    int rowCount(const QModelIndex& = {}) const override { return m_archive.entriesCount(); }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;

private:
    ZipData m_archive;
};

} // namespace Nirax
