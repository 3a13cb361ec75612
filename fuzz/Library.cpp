// Texture libraries: a zip archive as a tree and as a list, with every role of every entry, and as the browser reads
// it.
#include "postfx/library/ArchiveReader.h"
#include "postfx/library/ZipModelList.h"
#include "postfx/library/ZipModelTree.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {
namespace {

void readEntry(const QModelIndex& index) {
    for (const int role : std::initializer_list<int>{Qt::DisplayRole, Qt::DecorationRole, ZipData::ByteArrayRole,
                                                     ZipData::ImageRole, ZipData::NameRole, ZipData::TypeRole})
        index.data(role);
}

void walk(const ZipModelTree& tree, const QModelIndex& folder) {
    for (int row = 0; row < tree.rowCount(folder); ++row) {
        const QModelIndex index = tree.index(row, 0, folder);
        insist(index.parent() == folder, "an entry lies in its folder");
        tree.indexByName(tree.getFileName(index));
        readEntry(index);
        walk(tree, index);
    }
}

void browse(const QString& path) {
    ZipViewer::ArchiveReader reader;
    std::vector<ZipViewer::ArchiveReader::Record> records;
    if (reader.open(path))
        reader.readDirectory(records);
    for (const auto& record : records) {
        reader.nameAt(record.position);
        reader.contentAt(record.position);
    }
}

} // namespace

QByteArrayList seeds() {
    return zipArchives({{"frames/"},
                        {"frames/wood/"},
                        {"frames/wood/oak.png", writtenPictures("png").last()},
                        {"frames/notes.txt", "Some text"},
                        {"loose/empty.jpg"}});
}

QByteArrayList samples() {
    return {};
}

bool attack(const QByteArray& bytes) {
    const QString path = asFile("library.zip", bytes);
    browse(path);
    ZipData::zipComment(path);
    ZipModelTree tree;
    if (!tree.open(path))
        return false;
    walk(tree, {});

    const ZipModelList list(path);
    for (int row = 0; row < list.rowCount(); ++row)
        list.indexByName(list.index(row).data().toString());
    return true;
}

} // namespace Nirax::Fuzz
