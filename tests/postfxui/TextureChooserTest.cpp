#include "../postfx/LibraryFixture.h"
#include "postfx/library/PictureUrl.h"
#include "postfx/library/ZipModelTree.h"
#include "postfxui/library/ArchiveBrowser.h"
#include "postfxui/library/NiraxZipItem.h"
#include "support/MouseDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPainter>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Nirax;
using namespace Nirax::Test;
using namespace Qt::StringLiterals;

QStringList itemsOf(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i).remove('<').remove('>');
    return items;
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

TEST(ArchiveBrowser, EachFolderCarriesTheNumberOfItsPictureList) {
    const QString path =
        makeZip({{"S/", {}}, {"S/A/", {}}, {"S/A/red.png", png(Qt::red)}, {"T/", {}}, {"top.png", png(Qt::white)}});
    ZipViewer::cArchive archive;
    ASSERT_TRUE(archive.open(path) && archive.readDir());
    const struct {
        const char* folder;
        int list;
        int pictures;
    } folders[] = {{"S", 0, 0}, {"S/A", 1, 1}, {"T", 2, 0}};
    for (const auto& [folder, list, pictures] : folders) {
        const QModelIndex index = archive.getTreeIndexByPath(folder);
        EXPECT_EQ(index.data(ZipViewer::cArchive::ListNumberRole).toInt(), list) << folder;
        archive.setList(index);
        EXPECT_EQ(archive.listModel()->rowCount(), pictures) << folder;
    }
    QImage image;
    ASSERT_TRUE(archive.loadImage("S/A/red.png", image));
    EXPECT_EQ(image.pixelColor(0, 0), Qt::red);
    ASSERT_TRUE(archive.loadImage("top.png", image));
    EXPECT_EQ(image.pixelColor(0, 0), Qt::white);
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

// The chooser leaves all change events but a style change alone; its controls, which get a new font themselves, lay it
// out again.
TEST(TextureChooser, FollowsALargerFontWithoutTheBaseHandler) {
    NiraxZipItem chooser;
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    const auto* library = chooser.findChild<QLabel*>("labelLib");
    const QSize label = library->size();
    const QSize least = chooser.minimumSizeHint();
    QFont larger = chooser.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    chooser.setFont(larger);
    EXPECT_TRUE(eventually([&] { return library->height() > label.height() && library->width() > label.width(); }));
    EXPECT_GT(chooser.minimumSizeHint().height(), least.height());
}

TEST(TextureChooser, OnlyAPictureOfAListedFolderMovesTheCombo) {
    ZipModelTree tree(nestedLibrary());
    const struct {
        QString name;
        int item;
        QString url;
    } cases[] = {
        {"", 3, "zipframe://S/A/A1/red.png"},           {"S/B/absent.png", 3, "zipframe://S/A/A1/red.png"},
        {"S/B/", 3, "zipframe://S/A/A1/red.png"},       {"Flat/white.png", 3, "zipframe://S/A/A1/red.png"},
        {"S/B/blue.png", 2, "zipframe://S/B/blue.png"},
    };
    for (const auto& [name, item, url] : cases) {
        NiraxZipItem chooser;
        const auto& combo = *chooser.findChild<QComboBox*>();
        ASSERT_TRUE(chooser.openArchive(&tree, "S"));
        chooser.setImages(false, {}, name);
        EXPECT_EQ(combo.currentIndex(), item) << name.toStdString();
        EXPECT_EQ(chooser.url(), url) << name.toStdString();
    }
}

TEST(TextureChooser, ItsOwnPictureIsExplainedByTheTipThatItsOwnerGivesIt) {
    QMainWindow window;
    auto* chooser = new NiraxZipItem;
    chooser->setStatusTip("Texture");
    window.setCentralWidget(chooser);
    window.statusBar();
    window.show();
    ASSERT_TRUE(comesOnScreen(&window));
    auto* button = chooser->findChild<QToolButton*>("btnIcoItem");
    MouseDriver(button).move(fromQt(button->rect().center()));
    EXPECT_EQ(window.statusBar()->currentMessage(), "Texture");
}

TEST(TextureChooser, ANameThatTheCataloguesLackKeepsItsLatin1Letters) {
    const QString path = makeZip({{"Caf\xe9/", {}},
                                  {"Caf\xe9/Cr\xe8me/", {}},
                                  {"Caf\xe9/Cr\xe8me/red.png", png(Qt::red)},
                                  {"Th\xe9/", {}},
                                  {"Th\xe9/white.png", png(Qt::white)}});
    NiraxZipItem chooser;
    auto& combo = *chooser.findChild<QComboBox*>();
    ASSERT_TRUE(chooser.openArchive(path, "Caf\xe9"));
    EXPECT_EQ(itemsOf(combo), QStringList({u"Cr\u00e8me"_s, "Custom..."}));
    ASSERT_TRUE(chooser.openArchive(path, "Th\xe9"));
    EXPECT_EQ(itemsOf(combo), QStringList({u"Th\u00e9"_s, "Custom..."}));

    ZipViewer::cArchive archive;
    ASSERT_TRUE(archive.open(path) && archive.readDir());
    EXPECT_EQ(archive.getTreeIndexByPath(QString::fromLatin1("Caf\xe9/Cr\xe8me")).data().toString(), u"Cr\u00e8me"_s);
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

} // namespace
