#include "formatui/dialog/FileIconProvider.h"
#include "TestFiles.h"
#include "fileformat/FileFormatManager.h"
#include "fileformat/bmp/FileFormatBMP.h"
#include "formatui/dialog/FileSystemModel.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/stat.h>

using namespace Nirax::Document::FileFormat;

namespace {

/// An uncompressed 24-bit BMP of one colour.
void writeBmp(const QString& path, int width, int height, QColor colour = Qt::blue) {
    const int stride = (width * 3 + 3) / 4 * 4;
    const quint32 pixels = quint32(stride) * quint32(height);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint8('B') << quint8('M') << quint32(54 + pixels) << quint32(0) << quint32(54);
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(24) << quint32(0) << pixels
        << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    QByteArray row(stride, '\0');
    for (int x = 0; x < width; ++x) {
        row[3 * x] = char(colour.blue());
        row[3 * x + 1] = char(colour.green());
        row[3 * x + 2] = char(colour.red());
    }
    for (int y = 0; y < height; ++y)
        out.writeRawData(row.constData(), stride);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// The icon painted into a black square of `side` pixels.
QImage painted(const QIcon& icon, int side) {
    QImage canvas(side, side, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    icon.paint(&painter, canvas.rect());
    return canvas;
}

/// The bounding box of the pixels of one colour.
QRect extent(const QImage& image, QColor colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

/// Every UpdateThumbnail of the provider, in order.
QStringList* recordUpdates(FileIconProvider& provider) {
    auto* order = new QStringList;
    QObject::connect(&provider, &FileIconProvider::UpdateThumbnail, &provider,
                     [order](const QString& path) { *order << path; });
    QObject::connect(&provider, &QObject::destroyed, [order] { delete order; });
    return order;
}

} // namespace

TEST(FileIconProvider, LoadsEachFileAtTheSizesOfItsFormatAndPaintsWithoutLoading) {
    // The sizes come from the file: the longer side, at most 256, loaded at the first one that covers the view's.
    struct Case {
        QSize picture;
        QRect shownInA256Cell;
    };
    const Case cases[] = {
        {{100, 80}, {78, 88, 100, 80}},  // its own size, centred
        {{600, 300}, {1, 64, 254, 128}}, // loaded at 256 though the view asks for 128, inside the frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture.width());
        QTemporaryDir dir;
        const QString path = dir.path() + "/picture.bmp";
        writeBmp(path, c.picture.width(), c.picture.height());
        FileIconProvider provider;
        QSignalSpy updates(&provider, &FileIconProvider::UpdateThumbnail);
        const QIcon icon = provider.icon(QFileInfo(path));
        EXPECT_FALSE(updates.wait(200)) << "nothing is loaded before the view reports a file";
        EXPECT_TRUE(extent(painted(icon, 256), Qt::blue).isEmpty());

        provider.OnChangePath(dir.path());
        provider.OnGetPaths({path}, 128);
        ASSERT_TRUE(updates.wait(Nirax::Test::patienceMs));
        EXPECT_EQ(updates.takeFirst().at(0).toString(), path);
        EXPECT_EQ(extent(painted(icon, 256), Qt::blue), c.shownInA256Cell);
        // A drag shows the file's kind, never its picture.
        EXPECT_TRUE(extent(icon.pixmap(256, 256).toImage(), Qt::blue).isEmpty());

        // Every size is loaded: reported again, the file is not loaded again.
        provider.OnGetPaths({path}, 128);
        EXPECT_FALSE(updates.wait(300));
    }
}

TEST(FileIconProvider, ReadsARealPhotosThumbnail) {
    SKIP_WITHOUT_SAMPLES();
    QTemporaryDir dir;
    const QString photo = dir.path() + "/photo.jpg";
    ASSERT_TRUE(QFile::copy(Nirax::Test::samplePath("jpeg/orientation/landscape_1.jpg"), photo));
    FileIconProvider provider;
    const QIcon icon = provider.icon(QFileInfo(photo));
    const QImage before = painted(icon, 128);
    QSignalSpy updates(&provider, &FileIconProvider::UpdateThumbnail);
    provider.OnGetPaths({photo}, 128);
    ASSERT_TRUE(updates.wait(Nirax::Test::patienceMs));
    EXPECT_NE(painted(icon, 128), before);
}

TEST(FileIconProvider, OpensOnlyRegularFiles) {
    QTemporaryDir dir;
    const QString pipe = dir.path() + "/pipe.bmp";
    const QString text = dir.path() + "/notes.bmp";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Nirax::Test::writeFile(text, "not a picture");
    auto provider = std::make_unique<FileIconProvider>();
    QSignalSpy updates(provider.get(), &FileIconProvider::UpdateThumbnail);
    std::vector<QIcon> icons;
    for (const QString& path : {pipe, text, dir.path()})
        icons.push_back(provider->icon(QFileInfo(path)));
    for (int round = 0; round < 3; ++round)
        provider->OnGetPaths({pipe, text, dir.path()}, 128);
    EXPECT_FALSE(updates.wait(300));
    // A worker stuck in the pipe would hang here.
    provider->WaitEndProcessing();
    provider.reset();
}

TEST(FileIconProvider, CurrentFolderAndFilesOnScreenFirstOtherFoldersLast) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("a");
    QDir(dir.path()).mkdir("b");
    QStringList a, b;
    for (int i = 0; i < 3; ++i) {
        a << dir.path() + QStringLiteral("/a/%1.bmp").arg(i);
        b << dir.path() + QStringLiteral("/b/%1.bmp").arg(i);
        writeBmp(a.last(), 40, 30);
        writeBmp(b.last(), 40, 30);
    }
    const QString forgotten = dir.path() + "/a/forgotten.bmp";
    writeBmp(forgotten, 40, 30);

    FileIconProvider provider;
    const QStringList& order = *recordUpdates(provider);
    std::vector<QIcon> icons;
    // The icon of `forgotten` is gone before the view reports anything: nothing is loaded for it.
    provider.icon(QFileInfo(forgotten));
    for (const QString& path : b + a)
        icons.push_back(provider.icon(QFileInfo(path)));
    provider.OnChangePath(dir.path() + "/a");
    // The walk for a[2] meets `forgotten` first and ends there, dropping it; a[1] is brought forward.
    provider.OnGetPaths({a[2], a[1]}, 96);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 6; }, Nirax::Test::patienceMs));
    EXPECT_EQ(order, (QStringList{a[1], a[0], a[2], b[0], b[1], b[2]}));
    EXPECT_FALSE(QTest::qWaitFor([&] { return order.size() > 6; }, 300));
}

TEST(FileIconProvider, AFolderChangeStopsTheRunningLoadWhichComesBackAfterTheNewFolder) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("a");
    QDir(dir.path()).mkdir("b");
    const QString large = dir.path() + "/a/large.bmp", small = dir.path() + "/b/small.bmp";
    writeBmp(large, 2000, 1500);
    writeBmp(small, 40, 30);

    FileIconProvider provider;
    const QStringList& order = *recordUpdates(provider);
    std::atomic<bool> started = false, release = false;
    provider.SetExtendedLog([&](const QString& path) {
        if (path != large || started.exchange(true))
            return;
        while (!release)
            QThread::msleep(1);
    });
    const QIcon largeIcon = provider.icon(QFileInfo(large)), smallIcon = provider.icon(QFileInfo(small));
    provider.OnChangePath(dir.path() + "/a");
    provider.OnGetPaths({large}, 128);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, Nirax::Test::patienceMs));
    provider.OnChangePath(dir.path() + "/b");
    release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 2; }, Nirax::Test::patienceMs));
    EXPECT_EQ(order, (QStringList{small, large}));
}

namespace {

/// Bitmaps whose stored sizes take until `release` to read, as on a slow disk.
class SlowSizesBMP : public FileFormatBMP {
public:
    std::list<Nirax::ISize> GetThumbnailSizes(QIODevice* device) const override {
        reading = true;
        while (!release)
            QThread::msleep(1);
        return FileFormatBMP::GetThumbnailSizes(device);
    }
    mutable std::atomic<bool> reading = false;
    std::atomic<bool> release = false;
};

} // namespace

TEST(FileIconProvider, AFileSlowToReadHoldsUpNeitherListingNorPainting) {
    QTemporaryDir dir;
    const QString slow = dir.path() + "/slow.bmp", other = dir.path() + "/other.bmp";
    writeBmp(slow, 40, 30);
    writeBmp(other, 40, 30);
    auto owned = std::make_unique<SlowSizesBMP>();
    SlowSizesBMP& format = *owned;
    FormatList formats;
    formats.push_back(std::move(owned));
    FileIconProvider provider(std::make_unique<FileFormatManager>(std::move(formats)));
    QSignalSpy updates(&provider, &FileIconProvider::UpdateThumbnail);
    const QIcon slowIcon = provider.icon(QFileInfo(slow));
    provider.OnChangePath(dir.path());
    provider.OnGetPaths({slow}, 96);
    ASSERT_TRUE(QTest::qWaitFor([&] { return format.reading.load(); }, Nirax::Test::patienceMs));

    // Should the listing wait for the worker, the file is let go after a while, and the checks below fail.
    std::jthread letGo([&](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        never.wait_for(lock, stop, std::chrono::seconds(5), [] { return false; });
        format.release = true;
    });
    const QIcon otherIcon = provider.icon(QFileInfo(other));
    provider.OnGetPaths({other, slow}, 96);
    painted(slowIcon, 128);
    EXPECT_FALSE(format.release) << "the listing waited for the file being read";
    format.release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return updates.size() == 2; }, Nirax::Test::patienceMs));
}

namespace {

FormatList only(std::unique_ptr<FileFormatBase> format) {
    FormatList formats;
    formats.push_back(std::move(format));
    return formats;
}

/// A 100 x 80 bitmap that the view shows, read by a provider through one format, and the provider's loads.
struct OneShownFile {
    explicit OneShownFile(std::unique_ptr<FileFormatBase> format)
        : provider(std::make_unique<FileFormatManager>(only(std::move(format)))),
          updates(&provider, &FileIconProvider::UpdateThumbnail) {
        writeBmp(path, 100, 80);
        provider.SetExtendedLog([this](const QString&) { ++loads; });
        icon = provider.icon(QFileInfo(path));
        provider.OnChangePath(dir.path());
        provider.OnGetPaths({path}, 96);
    }

    QTemporaryDir dir;
    const QString path = dir.path() + "/shown.bmp";
    FileIconProvider provider;
    QSignalSpy updates;
    std::atomic<int> loads = 0;
    QIcon icon;
};

/// Bitmaps whose format lists a stored picture of no pixels before their own, as some raw formats do.
class EmptySizeBMP : public FileFormatBMP {
public:
    std::list<Nirax::ISize> GetThumbnailSizes(QIODevice* device) const override {
        std::list<Nirax::ISize> sizes = FileFormatBMP::GetThumbnailSizes(device);
        sizes.push_front({0, 0});
        return sizes;
    }
};

/// Bitmaps whose thumbnails come at twice the size asked for, which their format does not list.
class LargerThumbnailBMP : public FileFormatBMP {
public:
    bool LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const override {
        const bool loaded = FileFormatBMP::LoadThumbnail(device, image, size, progress);
        image = image.scaled(image.size() * 2);
        return loaded;
    }
};

} // namespace

TEST(FileIconProvider, ListedSizesOfNoPixelsAreLoadedToo) {
    // The size that covers the view's first, then the smallest one left: the empty one, which paints nothing.
    OneShownFile file(std::make_unique<EmptySizeBMP>());
    ASSERT_TRUE(QTest::qWaitFor([&] { return file.updates.size() == 2; }, Nirax::Test::patienceMs));
    EXPECT_EQ(file.loads, 2);
    EXPECT_EQ(extent(painted(file.icon, 256), Qt::blue), QRect(78, 88, 100, 80));
    file.provider.OnGetPaths({file.path}, 96);
    EXPECT_FALSE(file.updates.wait(300)) << "every listed size is loaded";
    EXPECT_EQ(file.loads, 2);
}

TEST(FileIconProvider, AThumbnailOfASizeNotListedIsDroppedAndTheFileGivenUpAfterAFewLoads) {
    OneShownFile file(std::make_unique<LargerThumbnailBMP>());
    ASSERT_TRUE(QTest::qWaitFor([&] { return file.updates.size() == 3; }, Nirax::Test::patienceMs));
    EXPECT_FALSE(file.updates.wait(300));
    EXPECT_EQ(file.loads, 3);
    EXPECT_TRUE(extent(painted(file.icon, 256), Qt::blue).isEmpty()) << "the file keeps its type icon";
    file.provider.OnGetPaths({file.path}, 96);
    EXPECT_FALSE(file.updates.wait(300)) << "a file given up is not loaded again";
}

TEST(FileIconProvider, AThumbnailForAFileWithoutAnEntryIsDropped) {
    // The model lists the file again while its first container is pending: the first thumbnail completes the newer
    // icon, and the second container's then finds no entry.
    QTemporaryDir dir;
    const QString path = dir.path() + "/twice.bmp";
    writeBmp(path, 40, 30);
    FileIconProvider provider;
    const QStringList& order = *recordUpdates(provider);
    const QIcon first = provider.icon(QFileInfo(path));
    const QIcon second = provider.icon(QFileInfo(path));
    provider.OnChangePath(dir.path());
    provider.OnGetPaths({path}, 96);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 1; }, Nirax::Test::patienceMs));
    EXPECT_FALSE(QTest::qWaitFor([&] { return order.size() > 1; }, 500));
    EXPECT_FALSE(extent(painted(second, 128), Qt::blue).isEmpty());
    EXPECT_TRUE(extent(painted(first, 128), Qt::blue).isEmpty());
}

TEST(FileIconProvider, ModelRepaintsTheIconOfAnArrivedThumbnail) {
    QTemporaryDir dir;
    {
        QFile file(dir.path() + "/a.jpg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FileIconProvider provider;
    NiraxFileSystemModel model;
    model.setIconProvider(&provider);
    QObject::connect(&provider, &FileIconProvider::UpdateThumbnail, &model, &NiraxFileSystemModel::OnUpdateThumbnail);
    model.setRootPath(dir.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount(model.index(dir.path())) == 1; }, Nirax::Test::patienceMs));
    const QModelIndex file = model.index(dir.path() + "/a.jpg");
    EXPECT_FALSE(model.data(file, Qt::DecorationRole).value<QIcon>().isNull());

    QSignalSpy repaint(&model, &NiraxFileSystemModel::UpdateThumbIndex);
    emit provider.UpdateThumbnail(dir.path() + "/a.jpg");
    emit provider.UpdateThumbnail(dir.path() + "/gone.jpg");
    ASSERT_EQ(repaint.size(), 1);
    EXPECT_EQ(repaint.first().at(0).value<QModelIndex>(), file);
}

namespace {

QPixmap filled(QSize size, QColor colour) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

TEST(FileIconEngine, FramesLargeIconsAndShowsTransparencyOnACheckerboard) {
    const QColor grey(0xC0, 0xC0, 0xC0), white(Qt::white), black(Qt::black), red(Qt::red), blue(Qt::blue);
    auto typeOnly = std::make_shared<IconPropertyes>(IconPropertyes{QIcon(filled({16, 16}, red)), {}});
    const QIcon typeIcon(new FileIconEngine(typeOnly));

    // Small: the type icon stretched over the cell, no frame.
    const QImage small = painted(typeIcon, 32);
    EXPECT_EQ(small.pixelColor(0, 0), red);
    EXPECT_EQ(small.pixelColor(31, 31), red);

    // Large, no thumbnail yet: the type icon at its own size in the middle, and a light grey frame.
    const QImage large = painted(typeIcon, 128);
    EXPECT_EQ(large.pixelColor(64, 64), red);
    EXPECT_EQ(large.pixelColor(20, 20), black);
    EXPECT_EQ(large.pixelColor(0, 0), grey);
    EXPECT_EQ(large.pixelColor(127, 64), grey);

    // A transparent thumbnail of 100 x 80 in a cell of 200: drawn at its own size, centred, over grey and white
    // squares of two pixels.
    QPixmap clear(100, 80);
    clear.fill(Qt::transparent);
    auto withThumbnail = std::make_shared<IconPropertyes>(IconPropertyes{QIcon(filled({16, 16}, red)), {{100, clear}}});
    const QImage checked = painted(QIcon(new FileIconEngine(withThumbnail)), 200);
    EXPECT_EQ(checked.pixelColor(60, 68), grey);
    EXPECT_EQ(checked.pixelColor(61, 69), grey);
    EXPECT_EQ(checked.pixelColor(62, 68), white);
    EXPECT_EQ(checked.pixelColor(60, 70), white);
    EXPECT_EQ(checked.pixelColor(40, 100), black);
    EXPECT_EQ(checked.pixelColor(100, 50), black);
    EXPECT_EQ(checked.pixelColor(0, 0), grey);

    // A thumbnail larger than the cell is fitted into it.
    auto big = std::make_shared<IconPropertyes>(IconPropertyes{QIcon(), {{256, filled({256, 128}, blue)}}});
    const QImage fitted = painted(QIcon(new FileIconEngine(big)), 128);
    EXPECT_EQ(fitted.pixelColor(64, 64), blue);
    EXPECT_EQ(fitted.pixelColor(64, 20), black);
}
