#include "formatui/dialog/FileIconProvider.h"
#include "fileformat/FileFormatManager.h"
#include "formatui/dialog/FileSystemModel.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Nirax::Document::FileFormat;

TEST(FileIconProvider, LoadsAThumbnailOnceAndPaintsItWithoutLoading) {
    SKIP_WITHOUT_SAMPLES();
    QTemporaryDir dir;
    const QString photo = dir.path() + "/photo.jpg";
    ASSERT_TRUE(QFile::copy(Nirax::Test::samplePath("jpeg/orientation/landscape_1.jpg"), photo));

    FileIconProvider provider;
    const QIcon icon = provider.icon(QFileInfo(photo));
    const QImage before = icon.pixmap(64, 64).toImage();

    QSignalSpy updates(&provider, &FileIconProvider::UpdateThumbnail);
    provider.OnGetPaths({photo}, 1000);
    ASSERT_TRUE(updates.wait(20000));
    EXPECT_EQ(updates.takeFirst().at(0).toString(), photo);

    // The icon made before the thumbnail arrived shows it now, no larger than the cap.
    const QImage after = icon.pixmap(FileDialogMaxThumbnailSize * 2, FileDialogMaxThumbnailSize * 2).toImage();
    EXPECT_LE(std::max(after.width(), after.height()), FileDialogMaxThumbnailSize * 2);
    EXPECT_NE(icon.pixmap(64, 64).toImage(), before);

    // The same file at the same size is not loaded again.
    provider.OnGetPaths({photo}, 1000);
    EXPECT_FALSE(updates.wait(300));
}

TEST(FileIconProvider, OpensOnlyRegularFilesAndTriesEachOnce) {
    QTemporaryDir dir;
    const QString pipe = dir.path() + "/pipe.jpg";
    const QString text = dir.path() + "/notes.jpg";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    auto provider = std::make_unique<FileIconProvider>();
    QSignalSpy updates(provider.get(), &FileIconProvider::UpdateThumbnail);
    for (int round = 0; round < 3; ++round)
        provider->OnGetPaths({pipe, text, dir.path()}, 128);
    EXPECT_FALSE(updates.wait(300));
    // A worker stuck in the pipe would hang here.
    provider->WaitEndProcessing();
    provider.reset();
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount(model.index(dir.path())) == 1; }, 10000));
    const QModelIndex file = model.index(dir.path() + "/a.jpg");
    EXPECT_FALSE(model.data(file, Qt::DecorationRole).value<QIcon>().isNull());

    QSignalSpy repaint(&model, &NiraxFileSystemModel::UpdateThumbIndex);
    emit provider.UpdateThumbnail(dir.path() + "/a.jpg");
    emit provider.UpdateThumbnail(dir.path() + "/gone.jpg");
    ASSERT_EQ(repaint.size(), 1);
    EXPECT_EQ(repaint.first().at(0).value<QModelIndex>(), file);
}

TEST(FileIconProvider, FilesOnScreenComeFirst) {
    SKIP_WITHOUT_SAMPLES();
    QTemporaryDir dir;
    QStringList earlier, onScreen;
    for (int i = 0; i < 6; ++i) {
        const QString path = dir.path() + QStringLiteral("/p%1.jpg").arg(i);
        ASSERT_TRUE(QFile::copy(Nirax::Test::samplePath("jpeg/orientation/landscape_1.jpg"), path));
        (i < 3 ? earlier : onScreen) << path;
    }
    FileIconProvider provider;
    QStringList order;
    QObject::connect(&provider, &FileIconProvider::UpdateThumbnail, [&](const QString& path) { order << path; });
    provider.SetEnableJobContext(false);
    provider.OnGetPaths(earlier, 64);
    provider.OnGetPaths(onScreen, 64);
    provider.SetEnableJobContext(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 6; }, 30000));
    EXPECT_EQ(order, onScreen + earlier);
}

TEST(FileIconProvider, LeavingAFolderGivesUpItsThumbnailsUntilItIsShownAgain) {
    SKIP_WITHOUT_SAMPLES();
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("a");
    const QString first = dir.path() + "/a/one.jpg", second = dir.path() + "/a/two.jpg";
    for (const QString& photo : {first, second})
        ASSERT_TRUE(QFile::copy(Nirax::Test::samplePath("jpeg/orientation/landscape_1.jpg"), photo));

    FileIconProvider provider;
    QSignalSpy updates(&provider, &FileIconProvider::UpdateThumbnail);
    provider.SetEnableJobContext(false);
    provider.OnGetPaths({first, second}, 96);
    provider.OnChangePath(dir.path());
    provider.SetEnableJobContext(true);
    EXPECT_FALSE(updates.wait(500)) << "nothing of the folder left is loaded";

    // Shown again, the folder's files are asked for anew and arrive.
    provider.OnChangePath(dir.path() + "/a");
    provider.OnGetPaths({first}, 96);
    ASSERT_TRUE(updates.wait(20000));
    EXPECT_EQ(updates.takeFirst().at(0).toString(), first);
}

namespace {

/// The icon painted into a black square of `side` pixels.
QImage painted(const QIcon& icon, int side) {
    QImage canvas(side, side, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    icon.paint(&painter, canvas.rect());
    return canvas;
}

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
