#include "LibraryFixture.h"
#include "platform/SystemLocations.h"
#include "postfx/library/PictureUrl.h"
#include "postfx/library/ZipModelList.h"
#include "postfx/library/ZipModelTree.h"
#include "support/English.h"
#include "support/Sandbox.h"

#include <QBuffer>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <future>

namespace {

using namespace Nirax;
using namespace Nirax::Test;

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

std::function<void()> onDamageReported;

void callOnDamage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains("CRC error") && onDamageReported)
        onDamageReported();
}

TEST(ZipModel, ReadsFromAllArchivesTakeTurns) {
    const QByteArray picture = png(Qt::red);
    const QString damagedPath = makeZip({{"a.png", picture}}, 0);
    edit(damagedPath, [&](QByteArray& zip) { zip[zip.indexOf(picture) + picture.size() - 1] ^= 1; });
    const ZipModelTree damaged(damagedPath);
    const ZipModelTree sound(nestedLibrary());

    // The damage is reported in the middle of a read, where another archive's read on another thread must wait.
    std::future<QVariant> other;
    bool otherFinishedMeanwhile = false;
    onDamageReported = [&] {
        other = std::async(std::launch::async,
                           [&] { return sound.archive().zipDataByRole("S/B/green.png", ZipData::ByteArrayRole); });
        otherFinishedMeanwhile = other.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    };
    const QtMessageHandler previous = qInstallMessageHandler(callOnDamage);
    const QVariant bytes = damaged.archive().zipDataByRole("a.png", ZipData::ByteArrayRole);
    qInstallMessageHandler(previous);
    onDamageReported = {};

    EXPECT_TRUE(bytes.toByteArray().isEmpty());
    ASSERT_TRUE(other.valid());
    EXPECT_EQ(other.get(), png(Qt::green));
    EXPECT_FALSE(otherFinishedMeanwhile);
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
            // English shows a folder by its name, but where the name is not how one says it in English.
            static const std::map<QString, QString> spoken = {{"Post Stamps", "Postage Stamps"},
                                                              {"St.Valentine", "St. Valentine's Day"}};
            const auto said = spoken.find(folder.mid(2));
            EXPECT_EQ(QCoreApplication::translate("ZipLibrary", qPrintable(folder)),
                      said == spoken.end() ? folder.mid(2) : said->second);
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
