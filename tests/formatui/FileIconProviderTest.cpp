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
