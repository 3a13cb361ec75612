#include "platform/SystemLocations.h"
#include "postfx/library/ArchiveBrowser.h"
#include "postfx/library/NiraxZipItem.h"
#include "postfx/library/PictureUrl.h"
#include "postfx/library/ZipModelList.h"
#include "postfx/library/ZipModelTree.h"
#include "support/English.h"
#include "support/Sandbox.h"

#include <QBuffer>
#include <QComboBox>
#include <QListView>
#include <QStyleOption>
#include <zip.h>

namespace {

using namespace Nirax;

QByteArray png(QColor color, QSize size = {8, 6}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

/// A name that ends with a slash is a folder.
QString makeZip(const std::vector<std::pair<std::string, QByteArray>>& entries, int method = Z_DEFLATED) {
    static int number = 0;
    const QString path = Nirax::Test::scratchPath(QString("library%1.zip").arg(++number));
    zipFile zip = zipOpen(qPrintable(path), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zip_fileinfo info{};
        info.external_fa = name.ends_with('/') ? 0x10 : 0;
        zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, method ? 6 : 0);
        zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, "caf\xc3\xa9");
    return path;
}

void edit(const QString& path, const std::function<void(QByteArray&)>& change) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    change(bytes);
    file.resize(0);
    file.write(bytes);
}

QString nestedLibrary() {
    return makeZip({{"S/", {}},
                    {"S/A/", {}},
                    {"S/A/A1/", {}},
                    {"S/A/A1/red.png", png(Qt::red)},
                    {"S/B/", {}},
                    {"S/B/green.png", png(Qt::green)},
                    {"S/B/blue.png", png(Qt::blue, {100, 50})},
                    {"S/B/bad.png", "no picture"},
                    {"Flat/", {}},
                    {"Flat/white.png", png(Qt::white)}});
}

QStringList itemsOf(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i).remove('<').remove('>');
    return items;
}

TEST(ZipModel, HangsEntriesUnderTheirFolders) {
    ZipModelTree tree;
    const QString path = makeZip({{"./", {}},
                                  {"S/early.png", png(Qt::red)},
                                  {"S/", {}},
                                  {"S/\xe9.png", png(Qt::blue)},
                                  {"lost/orphan.png", png(Qt::red)}});
    ASSERT_TRUE(tree.open(path));
    EXPECT_EQ(tree.rowCount(), 3);
    EXPECT_FALSE(tree.indexByName("lost").isValid());
    const QModelIndex section = tree.indexByName("S/");
    EXPECT_EQ(tree.getFileName(section), "S/");
    EXPECT_EQ(section.data(ZipData::TypeRole), ZipData::FolderEntry);
    EXPECT_EQ(tree.index(0, 0, section).data(), "early.png");
    EXPECT_EQ(tree.indexByName("S/é.png").data(ZipData::ByteArrayRole), png(Qt::blue));
    EXPECT_EQ(tree.indexByName("S/é.png").data(ZipData::ImageRole).value<QImage>().pixelColor(0, 0), Qt::blue);
    EXPECT_EQ(ZipData::zipComment(path), "café");

    const ZipModelList list(path);
    EXPECT_EQ(list.indexByName("s/EARLY.png").data(), "S/early.png");
    EXPECT_FALSE(list.index(99).data().isValid());

    EXPECT_FALSE(tree.open(Nirax::Test::scratchPath("absent.zip")));
    EXPECT_EQ(tree.rowCount(), 0);
    EXPECT_FALSE(tree.open(makeZip({{std::string(1024, 'n'), "x"}})));
}

TEST(ZipModel, BothReadersRefuseDamagedEntries) {
    const QByteArray picture = png(Qt::red);
    const std::function<void(QByteArray&)> damages[] = {
        [&](QByteArray& zip) { zip[zip.indexOf(picture) + picture.size() - 1] ^= 1; },
        [](QByteArray& zip) { // Sizes of 2 GiB in both headers.
            for (const qsizetype size :
                 {qsizetype(18), qsizetype(22), zip.indexOf("PK\1\2") + 20, zip.indexOf("PK\1\2") + 24})
                zip[size + 3] = 0x7f;
        },
        [](QByteArray& zip) { zip[zip.indexOf("PK\1\2") + 45] = 0x7f; }, // The entry lies beyond the end.
    };
    for (const auto& damage : damages) {
        const QString path = makeZip({{"a.png", picture}}, 0);
        edit(path, damage);
        const ZipModelTree tree(path);
        QImage image;
        EXPECT_EQ(tree.rowCount(), 1);
        EXPECT_FALSE(LoadImageByUrl(&tree, "zipframe://a.png", image));
        ZipViewer::cArchive archive;
        EXPECT_TRUE(archive.open(path) && archive.readDir());
        EXPECT_FALSE(archive.loadImage("a.png", image));
    }
}

TEST(PictureUrls, LoadFromDiskAndLibrary) {
    const ZipModelTree tree(nestedLibrary());
    const QString file = Nirax::Test::scratchPath("own.png");
    QImage::fromData(png(Qt::green)).save(file);
    QImage image;
    for (const QString& url :
         {"osfile://" + file, file, QString("zipframe://S/B/green.png"), QString("OSFILE://S/B/green.png")}) {
        ASSERT_TRUE(LoadImageByUrl(&tree, url, image)) << url.toStdString();
        EXPECT_EQ(image.pixelColor(1, 1), Qt::green);
        EXPECT_EQ(image.text("Url"), url);
    }
    for (const QString& url :
         {QString(), "osfile://osfile://" + file, QString("zipframe://S/B/bad.png"), QString("zipframe://S/B")})
        EXPECT_FALSE(LoadImageByUrl(&tree, url, image)) << url.toStdString();
    EXPECT_FALSE(LoadImageByUrl(nullptr, "zipframe://S/B/green.png", image));
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(LoadImageByUrl(nullptr, "osfile://:/images/nirax-logo.png", image));
}

TEST(ArchiveBrowser, AnEndRecordThatIsCutShortIsNotRead) {
    const QString path = nestedLibrary();
    edit(path, [](QByteArray& zip) { zip.append("PK\5\6"); });
    ZipViewer::cArchive archive;
    ASSERT_TRUE(archive.open(path) && archive.readDir());
    EXPECT_EQ(archive.treeModel()->rowCount(), 2);
}

TEST(ArchiveBrowser, FindsPicturesBehindForeignBytes) {
    const QString path = nestedLibrary();
    edit(path, [](QByteArray& zip) { zip.prepend(QByteArray(77, 'x')); });
    ZipViewer::cArchive archive;
    ASSERT_TRUE(archive.open(path) && archive.readDir());
    EXPECT_EQ(archive.treeModel()->rowCount(), 2);
    EXPECT_EQ(archive.getTreeIndexByName("S/A/A1/red.png").data(Qt::StatusTipRole), "S/A/A1/");
    EXPECT_FALSE(archive.getTreeIndexByPath("S/C").isValid());
    QImage image;
    ASSERT_TRUE(archive.loadImage("S/A/A1/red.png", image));
    EXPECT_EQ(image.pixelColor(0, 0), Qt::red);

    // A 100 x 50 thumbnail is drawn at 68 x 34, in a frame of the highlight colour.
    QStyleOptionViewItem option;
    option.rect = {0, 0, 80, 80};
    option.decorationSize = {80, 80};
    option.state = QStyle::State_Selected | QStyle::State_Item;
    option.palette.setColor(QPalette::Highlight, Qt::yellow);
    QImage cell(80, 80, QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    archive.listDelegate()->paint(&painter, option,
                                  archive.getListIndexByName(archive.getTreeIndexByPath("S/B"), "S/B/blue.png"));
    EXPECT_EQ(cell.pixelColor(1, 40), Qt::yellow);
    EXPECT_EQ(cell.pixelColor(6, 23), Qt::blue);
    EXPECT_EQ(cell.pixelColor(73, 56), Qt::blue);
    EXPECT_EQ(cell.pixelColor(40, 22), Qt::white);

    const QImage before = cell.copy();
    archive.treeStyle()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, nullptr);
    EXPECT_NE(cell, before);
}

TEST(TextureChooser, ListsFoldersAndReportsOnlyTheUsersChoices) {
    NiraxZipItem chooser;
    const QSignalSpy changed(&chooser, &NiraxZipItem::imageChanged);
    auto& combo = *chooser.findChild<QComboBox*>();
    auto& list = *chooser.findChild<QListView*>("listArchive");
    EXPECT_EQ(chooser.url(), "osfile://:/images/nirax-logo.png");

    ASSERT_TRUE(chooser.openArchive(nestedLibrary(), "S"));
    EXPECT_FALSE(chooser.openArchive(static_cast<ZipModelTree*>(nullptr), "absent"));
    EXPECT_EQ(itemsOf(combo), QStringList({"A", "    A1", "B", "Custom..."}));
    EXPECT_EQ(combo.currentIndex(), 3);
    chooser.setImage("zipframe://S/B/blue.png");
    chooser.setImage("zipframe://S/B/absent.png");
    EXPECT_EQ(combo.currentText(), "B");
    EXPECT_EQ(chooser.getImage().pixelColor(0, 0), Qt::blue);
    EXPECT_EQ(changed.count(), 0);

    chooser.show();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.currentIndex().siblingAtRow(0)).center());
    EXPECT_EQ(chooser.url(), "zipframe://S/B/green.png");
    combo.setCurrentIndex(0);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(chooser.url(), "zipframe://S/A/A1/red.png");
    EXPECT_EQ(changed.count(), 2);

    ASSERT_TRUE(chooser.openArchive(nestedLibrary(), "Flat"));
    EXPECT_EQ(itemsOf(combo), QStringList({"Flat", "Custom..."}));
    EXPECT_EQ(chooser.url(), "zipframe://Flat/white.png");
}

TEST(TextureChooser, KeepsItsChoiceInTheSettings) {
    ZipModelTree tree(nestedLibrary());
    QSettings store(Nirax::Test::scratchPath("chooser.ini"), QSettings::IniFormat);
    TSettings settings(&store);
    const QString file = Nirax::Test::scratchPath("kept.png");
    QImage::fromData(png(Qt::green)).save(file);

    QString expected = "zipframe://S/A/A1/red.png";
    for (const QString& next : {"osfile://" + file, QString("zipframe://S/B/blue.png"), QString()}) {
        NiraxZipItem chooser;
        ASSERT_TRUE(chooser.openArchive(&tree, "S"));
        chooser.loadSettings(settings, "Group");
        EXPECT_EQ(chooser.url(), std::exchange(expected, next));
        chooser.setImage(next);
        chooser.saveSettings(settings, "Group");
    }
    EXPECT_EQ(store.value("Group/diskFile"), file);
}

/// The mean difference between two columns.
double columnStep(const QImage& image, int left, int right) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        sum += std::abs(qGray(image.pixel(left, y)) - qGray(image.pixel(right, y)));
    return sum / image.height();
}

bool tilesSideways(const QImage& image) {
    double largest = 0;
    for (int x = 1; x < image.width(); ++x)
        largest = std::max(largest, columnStep(image, x - 1, x));
    return columnStep(image, image.width() - 1, 0) <= 1.25 * largest;
}

TEST(ShippedLibrary, EveryPictureLoadsAndSuitsItsSection) {
    Nirax::Test::installEnglish();
    const ZipModelTree tree(Locations::bundleResourcesFolder() + "VirnTextureLibrary.zip");
    std::map<QString, int> counts;
    for (int entry = 0; entry < tree.archive().entriesCount(); ++entry) {
        const QString name = tree.archive().entryName(entry);
        SCOPED_TRACE(name.toStdString());
        if (tree.archive().entryType(entry) == ZipData::FolderEntry) {
            const QString folder = tree.indexByName(name).data().toString();
            EXPECT_EQ(QCoreApplication::translate("ZipLibrary", qPrintable(folder)), folder.mid(2));
            continue;
        }
        QImage picture;
        ASSERT_TRUE(LoadImageByUrl(&tree, PictureUrl::ofLibraryItem(name), picture));
        const QString section = name.section('/', 0, 0);
        ++counts[section];
        if (section == "2-Pattern")
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
        else
            EXPECT_TRUE(tilesSideways(picture));
        if (section == "3-Surface") {
            EXPECT_TRUE(picture.allGray() && tilesSideways(picture.transformed(QTransform().rotate(90))));
        }
    }
    for (const char* section : {"1-Classic", "2-Pattern", "3-Surface"})
        EXPECT_GE(counts[section], 10);
}

} // namespace
