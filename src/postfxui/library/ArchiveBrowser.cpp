#include "postfxui/library/ArchiveBrowser.h"

#include "datastorage/color/QImageBridge.h"
#include "postfx/library/ZipData.h"
#include "postfxui/library/LibraryCaption.h"
#include "settings/AppVars.h"
#include "style/StyleManager.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPainter>

#include <array>

namespace Nirax::ZipViewer {
namespace {

constexpr int folderRowHeight = 18;

constexpr std::pair<const char*, s_item::Kind> kindsByExtension[] = {{"png", s_item::Png},  {"bmp", s_item::Bmp},
                                                                     {"jpg", s_item::Jpeg}, {"jpeg", s_item::Jpeg},
                                                                     {"tif", s_item::Tiff}, {"tiff", s_item::Tiff}};

/// By which the format registry knows a kind.
const char* formatOf(s_item::Kind kind) {
    constexpr std::array<const char*, s_item::Tiff + 1> formats{"", "png", "bmp", "jpg", "tiff"};
    return formats[kind];
}

QStringList partsOf(const QString& path) {
    return path.split('/', Qt::SkipEmptyParts);
}

QPixmap folderPixmap(const QString& state) {
    return {
        Style::StyleManager::realName("skin/zip_folder_" + state + (AppVars::usingNiraxStyle ? "_bw.png" : ".png"))};
}

} // namespace

cListModel::cListModel(ArchiveReader& reader, const QList<QList<s_item>>& lists) : m_reader(reader), m_lists(lists) {}

void cListModel::setList(int folderIndex, bool changed) {
    if (folderIndex == m_shown && !changed)
        return;
    beginResetModel();
    m_shown = folderIndex;
    endResetModel();
}

const QList<s_item>& cListModel::items() const {
    static const QList<s_item> none;
    return m_shown >= 0 && m_shown < m_lists.size() ? m_lists[m_shown] : none;
}

bool cListModel::decode(const QModelIndex& index,
                        const std::function<bool(QIODevice*, const QString&)>& decoder) const {
    if (!index.isValid() || index.row() >= items().size())
        return false;
    const s_item& item = items()[index.row()];
    QByteArray bytes = m_reader.contentAt(item.position).value_or(QByteArray());
    QBuffer buffer(&bytes);
    return !bytes.isEmpty() && decoder(&buffer, formatOf(item.kind));
}

bool cListModel::loadThumb(const QModelIndex& index, QImage& image) const {
    return decode(index, [&](QIODevice* device, const QString& format) {
        return m_formats.LoadThumbnail(device, format, image, ZipData::thumbnailSize);
    });
}

bool cListModel::loadImage(const QModelIndex& index, DataStorage::PixelPlane& plane) const {
    return decode(index, [&](QIODevice* device, const QString& format) {
        Document::shared_ptr<Document::MetaData> noMetaData;
        return m_formats.LoadPlane(device, format, plane, noMetaData);
    });
}

bool cListModel::loadImage(const QModelIndex& index, QImage& image) const {
    DataStorage::PixelPlane plane;
    return loadImage(index, plane) && DataStorage::DataStorage2QImage(image, plane);
}

QVariant cListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items().size())
        return {};
    QImage image;
    switch (role) {
    case Qt::DecorationRole:
        if (!loadThumb(index, image))
            qCritical("ZipViewer::cListModel::loadThumb() failed\n");
        break;
    case ImageRole:
        if (!loadImage(index, image))
            qCritical("ZipViewer::cListModel::loadImage() failed\n");
        break;
    case NameRole: return m_reader.nameAt(items()[index.row()].position).value_or("Not available");
    }
    return image.isNull() ? QVariant() : image;
}

QVariant cListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    return QString(orientation == Qt::Horizontal ? "Column %1" : "Row %1").arg(section);
}

cTreeStyle::cTreeStyle() : m_closedFolder(folderPixmap("normal")), m_openFolder(folderPixmap("open")) {}

void cTreeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element != PE_IndicatorBranch || !(option->state & State_Item))
        return QApplication::style()->drawPrimitive(element, option, painter, widget);
    const bool open = option->state & (option->state & State_Children ? State_Open : State_Selected);
    drawItemPixmap(painter, option->rect, Qt::AlignCenter, open ? m_openFolder : m_closedFolder);
}

bool cArchive::open(const QString& fileName) {
    close();
    return m_reader.open(fileName);
}

void cArchive::close() {
    m_views.reset();
    m_lists.clear();
    m_reader.close();
}

bool cArchive::readDir() {
    m_views = std::make_unique<Views>(m_reader, m_lists);
    m_views->folders.setSortRole(FolderNameRole);
    m_lists.clear();

    std::vector<ArchiveReader::Record> records;
    const bool complete = m_reader.readDirectory(records);
    for (const ArchiveReader::Record& record : records)
        if (record.isFolder)
            addFolder(record.name);
    m_lists.emplace_back(); // The pictures at the top level.
    for (const ArchiveReader::Record& record : records)
        if (!record.isFolder)
            addFile(record);
    return complete;
}

void cArchive::addFolder(const QString& path) {
    const QString name = QDir(path).dirName();
    auto item = std::make_unique<QStandardItem>(libraryCaption(name));
    item->setStatusTip(path);
    item->setData(int(m_lists.size()), ListNumberRole);
    item->setData(name, FolderNameRole);
    item->setSizeHint({0, folderRowHeight});
    m_lists.emplace_back();

    QStandardItem* parent = m_views->folders.itemFromIndex(getTreeIndexByName(path));
    (parent ? parent : m_views->folders.invisibleRootItem())->appendRow(item.release());
}

void cArchive::addFile(const ArchiveReader::Record& record) {
    const QString suffix = QFileInfo(record.name).suffix().toLower();
    for (const auto& [extension, kind] : kindsByExtension)
        if (suffix == extension)
            m_lists[listNumber(getTreeIndexByName(record.name))].append(s_item{kind, record.position});
}

int cArchive::listNumber(const QModelIndex& folder) const {
    return folder.isValid() ? folder.data(ListNumberRole).toInt() : int(m_lists.size()) - 1;
}

QModelIndex cArchive::walk(const QStringList& names) const {
    QModelIndex folder;
    for (const QString& name : names) {
        folder = m_views ? m_views->folders.index(0, 0, folder) : QModelIndex();
        while (folder.isValid() && folder.data(FolderNameRole).toString() != name)
            folder = folder.siblingAtRow(folder.row() + 1);
        if (!folder.isValid())
            break;
    }
    return folder;
}

QModelIndex cArchive::getTreeIndexByPath(const QString& path) const {
    return walk(partsOf(path));
}

QModelIndex cArchive::getTreeIndexByName(const QString& name) const {
    const QStringList parts = partsOf(name);
    return walk(parts.mid(0, parts.size() - 1));
}

void cArchive::setList(const QModelIndex& folder) {
    if (m_views)
        m_views->pictures.setList(listNumber(folder), false);
}

QModelIndex cArchive::getListIndexByName(const QModelIndex& folder, const QString& name) {
    setList(folder);
    for (int row = 0; m_views && row < m_views->pictures.rowCount(); ++row)
        if (const QModelIndex index = m_views->pictures.index(row); index.data(cListModel::NameRole).toString() == name)
            return index;
    return {};
}

bool cArchive::loadThumb(const QString& name, QImage& image) {
    return m_views && m_views->pictures.loadThumb(getListIndexByName(getTreeIndexByName(name), name), image);
}

bool cArchive::loadImage(const QString& name, QImage& image) {
    return m_views && m_views->pictures.loadImage(getListIndexByName(getTreeIndexByName(name), name), image);
}

bool cArchive::loadImage(const QString& name, DataStorage::PixelPlane& plane) {
    return m_views && m_views->pictures.loadImage(getListIndexByName(getTreeIndexByName(name), name), plane);
}

} // namespace Nirax::ZipViewer
