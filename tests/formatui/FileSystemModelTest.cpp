#include "formatui/dialog/FileSystemModel.h"
#include "TestFiles.h"
#include "formatui/dialog/FileInfoGatherer.h"
#include "support/Sandbox.h"
#include "support/TextInspection.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileIconProvider>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using namespace Nirax::Document::FileFormat;
using namespace Nirax::Test;

namespace {

void fill(const QString& folder, int count) {
    for (int i = 0; i < count; ++i)
        writeFile(folder + QStringLiteral("/f%1.txt").arg(i, 5, 10, QLatin1Char('0')));
}

QStringList rowNames(const NiraxFileSystemModel& model, const QModelIndex& parent) {
    QStringList names;
    for (int row = 0; row < model.rowCount(parent); ++row)
        names << model.index(row, 0, parent).data().toString();
    return names;
}

/// Waits until the shown folder has `rows` rows and the delayed sort has run.
bool waitForRows(NiraxFileSystemModel& model, const QString& path, int rows) {
    return QTest::qWaitFor([&] { return model.rowCount(model.index(path)) == rows; }, patienceMs);
}

void deliver(NiraxFileSystemModel& model, const QString& dir, const QFileInfoList& files, bool complete) {
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "slotDirectoryChanged", Q_ARG(QString, dir),
                                          Q_ARG(QFileInfoList, files), Q_ARG(bool, complete)));
}

} // namespace

namespace {

/// Counts the kinds and icons it is asked for.
class CountingIcons : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        ++asked;
        return QFileIconProvider::icon(info);
    }
    using QFileIconProvider::icon;
    QString type(const QFileInfo& info) const override {
        ++kinds;
        return QFileIconProvider::type(info);
    }
    mutable int asked = 0;
    mutable int kinds = 0;
};

} // namespace

// A node's record is made when the node is: kind, icon, permissions and display name; a file's picture facts arrive
// into that same record.
TEST(FileInfoGatherer, ARecordIsMadeWithItsNodeAndTakesTheFactsWhenTheyArrive) {
    SKIP_WITHOUT_SAMPLES();
    QTemporaryDir dir;
    const QString photo = dir.path() + "/photo.jpg";
    ASSERT_TRUE(QFile::copy(samplePath("jpeg/orientation/landscape_1.jpg"), photo));
    NiraxFileInfoGatherer gatherer;
    CountingIcons icons;
    gatherer.setIconProvider(&icons);
    QSignalSpy updates(&gatherer, &NiraxFileInfoGatherer::UpdateFile);
    const PFileExtInfo record = gatherer.getInfo(QFileInfo(photo));
    EXPECT_EQ(icons.kinds, 1);
    EXPECT_EQ(record->type(), icons.type(QFileInfo(photo)));
    EXPECT_EQ(record->displayName(), "photo.jpg");
    EXPECT_EQ(record->permissions(), gatherer.translatePermissions(QFileInfo(photo)));
    QFile::Permissions invoked;
    ASSERT_TRUE(QMetaObject::invokeMethod(&gatherer, "translatePermissions", Q_RETURN_ARG(QFile::Permissions, invoked),
                                          Q_ARG(QFileInfo, QFileInfo(photo))));
    EXPECT_EQ(invoked, record->permissions());
    EXPECT_FALSE(record->isSystem());
    const PImageInfoStruct facts = record->imageInfo();
    ASSERT_TRUE(updates.wait(patienceMs));
    EXPECT_EQ(updates.first().at(0).toString(), photo);
    EXPECT_GT(facts->width, 0) << "seen through the handle taken before they arrived";
    EXPECT_EQ(record->imageInfo()->width, facts->width);
    gatherer.setIconProvider(nullptr);
    EXPECT_NE(gatherer.iconProvider(), &icons);
    EXPECT_FALSE(gatherer.resolveSymlinks());
}

// Bringing a file forward first drops a queued one whose record no node holds any more: its facts are never read.
TEST(FileInfoGatherer, AFileNoNodeNeedsLeavesTheQueue) {
    SKIP_WITHOUT_SAMPLES();
    QTemporaryDir dir;
    const QString gone = dir.path() + "/gone.jpg", kept = dir.path() + "/kept.jpg";
    for (const QString& path : {gone, kept})
        ASSERT_TRUE(QFile::copy(samplePath("jpeg/orientation/landscape_1.jpg"), path));
    NiraxFileInfoGatherer gatherer;
    QSignalSpy updates(&gatherer, &NiraxFileInfoGatherer::UpdateFile);
    gatherer.SetEnableJobContext(false);
    gatherer.getInfo(QFileInfo(gone)); // the handle goes at once
    const PFileExtInfo record = gatherer.getInfo(QFileInfo(kept));
    gatherer.MoveToBegin(kept); // enables the worker again
    ASSERT_TRUE(updates.wait(patienceMs));
    EXPECT_FALSE(updates.wait(300));
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.first().at(0).toString(), kept);
}

// The model takes each entry's kind once, when it makes the node, and its icon once, when a view first shows it;
// sorting and painting again ask for nothing more.
TEST(FileSystemModel, EachNodeAsksForItsKindAndIconOnce) {
    QTemporaryDir dir;
    fill(dir.path(), 5);
    CountingIcons icons;
    NiraxFileSystemModel model;
    model.setIconProvider(&icons);
    model.setRootPath(dir.path());
    ASSERT_TRUE(waitForRows(model, dir.path(), 5));
    const int kinds = icons.kinds;
    EXPECT_GE(kinds, 5);
    model.sort(NiraxFileSystemModel::KindColumn);
    const QModelIndex root = model.index(dir.path());
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 0; row < 5; ++row)
            EXPECT_FALSE(model.index(row, 0, root).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(icons.kinds, kinds);
    EXPECT_EQ(icons.asked, 5);
}

TEST(FileInfoGatherer, LargeFoldersArriveInDoublingSteps) {
    struct Case {
        int entries;
        std::vector<std::pair<int, bool>> deliveries;
    };
    const std::vector<Case> cases = {
        {0, {{0, true}}},
        {16, {{16, true}}},
        {17, {{17, true}}},
        {40, {{17, false}, {40, true}}},
        {50, {{17, false}, {50, true}}},
        {120, {{17, false}, {50, false}, {115, false}, {120, true}}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        fill(dir.path(), c.entries);
        NiraxFileInfoGatherer gatherer;
        QSignalSpy spy(&gatherer, &NiraxFileInfoGatherer::newListOfFiles);
        gatherer.list(dir.path());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.isEmpty() && spy.last().at(2).toBool(); }, patienceMs));
        std::vector<std::pair<int, bool>> seen;
        for (const QList<QVariant>& signal : spy) {
            EXPECT_EQ(signal.at(0).toString(), dir.path());
            seen.emplace_back(int(signal.at(1).value<QFileInfoList>().size()), signal.at(2).toBool());
        }
        EXPECT_EQ(seen, c.deliveries) << c.entries << " entries";
    }
}

TEST(FileInfoGatherer, ANewFolderCutsTheRunningListingShortAndItIsListedAgain) {
    QTemporaryDir big, small;
    fill(big.path(), 20000);
    fill(small.path(), 3);
    NiraxFileInfoGatherer gatherer;
    QStringList order;
    std::map<QString, int> finished;
    QObject::connect(&gatherer, &NiraxFileInfoGatherer::newListOfFiles,
                     [&](const QString& dir, const QFileInfoList& files, bool complete) {
                         order << dir;
                         if (complete)
                             finished[dir] = int(files.size());
                         // The second request arrives while the first folder is being read.
                         if (dir == big.path() && order.size() == 1)
                             gatherer.list(small.path());
                     });
    gatherer.list(big.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 2; }, patienceMs));
    EXPECT_EQ(finished[small.path()], 3);
    EXPECT_EQ(finished[big.path()], 20000);
    const qsizetype smallAt = order.indexOf(small.path());
    ASSERT_GE(smallAt, 1);
    // Before the small folder: the interim delivery and the stopped one, both incomplete; after it, the big folder
    // anew.
    EXPECT_EQ(order.lastIndexOf(big.path(), smallAt), smallAt - 1);
    EXPECT_EQ(order.indexOf(big.path(), smallAt), smallAt + 1);
}

TEST(FileInfoGatherer, AChangeOnDiskQueuesTheFolderWithoutCuttingTheRunningListingShort) {
    QTemporaryDir big, small;
    fill(big.path(), 20000);
    fill(small.path(), 3);
    NiraxFileInfoGatherer gatherer;
    QStringList order;
    std::map<QString, int> finished;
    QObject::connect(&gatherer, &NiraxFileInfoGatherer::newListOfFiles,
                     [&](const QString& dir, const QFileInfoList& files, bool complete) {
                         order << dir;
                         if (complete)
                             finished[dir] = int(files.size());
                         if (dir == big.path() && order.size() == 1)
                             QMetaObject::invokeMethod(&gatherer, "OnDirectoryChanged", Q_ARG(QString, small.path()));
                     });
    gatherer.list(big.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 2; }, patienceMs));
    EXPECT_EQ(finished[big.path()], 20000);
    // The big folder was listed once, to its end, and only then the changed one.
    EXPECT_EQ(order.indexOf(small.path()), order.size() - 1);
    EXPECT_EQ(order.count(big.path()), order.size() - 1);
}

// Every request is queued as it comes, a repeat too: the queue is served from the front, and forgetting a folder's
// watch leaves its queued listing.
TEST(FileInfoGatherer, EachRequestIsListedInTurnEvenARepeat) {
    QTemporaryDir a, b, last;
    fill(a.path(), 3);
    fill(b.path(), 2);
    struct Case {
        const char* name;
        std::function<void(NiraxFileInfoGatherer&)> requests;
        QStringList listed;
    };
    const std::vector<Case> cases = {
        {"A, B, A",
         [&](NiraxFileInfoGatherer& g) { g.list(a.path()), g.list(b.path()), g.list(a.path()); },
         {"A", "B", "A"}},
        {"A, B, then A's watch removed",
         [&](NiraxFileInfoGatherer& g) { g.list(a.path()), g.list(b.path()), g.removePath(a.path()); },
         {"B", "A"}},
    };
    for (Case c : cases) {
        NiraxFileInfoGatherer gatherer;
        QStringList listed;
        QObject::connect(&gatherer, &NiraxFileInfoGatherer::newListOfFiles,
                         [&](const QString& dir, const QFileInfoList&, bool complete) {
                             if (complete)
                                 listed << (dir == a.path() ? "A" : dir == b.path() ? "B" : "last");
                         });
        // Held, so that the whole queue is there before the first listing; the folder asked for first comes last.
        gatherer.SetEnableJobContext(false);
        gatherer.list(last.path());
        c.requests(gatherer);
        gatherer.SetEnableJobContext(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return listed.contains("last"); }, patienceMs)) << c.name;
        EXPECT_EQ(listed.join(' ').toStdString(), (c.listed << "last").join(' ').toStdString()) << c.name;
    }
}

// The roots asked for while a folder is listed wait for its end: only a folder stops another folder's listing.
TEST(FileInfoGatherer, TheRootsWaitForTheRunningListing) {
    QTemporaryDir big;
    fill(big.path(), 20000);
    NiraxFileInfoGatherer gatherer;
    QStringList order;
    QList<qsizetype> sizes;
    bool rootsListed = false;
    QObject::connect(&gatherer, &NiraxFileInfoGatherer::newListOfFiles,
                     [&](const QString& dir, const QFileInfoList& files, bool complete) {
                         order << dir;
                         sizes << (complete ? files.size() : -1);
                         if (dir.isEmpty())
                             rootsListed = true;
                         if (order.size() == 1)
                             gatherer.list(QString());
                     });
    gatherer.list(big.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rootsListed; }, patienceMs));
    // The folder's interim deliveries, its whole listing, and then the roots.
    ASSERT_GE(order.size(), 2);
    EXPECT_EQ(order.last(), QString());
    EXPECT_EQ(order.count(big.path()), order.size() - 1);
    EXPECT_EQ(sizes[sizes.size() - 2], 20000);
    EXPECT_EQ(sizes.count(20000), 1);
}

TEST(FileInfoGatherer, WatchesListedFoldersUntilRemoved) {
    QTemporaryDir dir;
    NiraxFileInfoGatherer gatherer;
    QSignalSpy spy(&gatherer, &NiraxFileInfoGatherer::newListOfFiles);
    gatherer.list(dir.path());
    gatherer.list(QString());
    EXPECT_EQ(gatherer.watchedFolders(), QStringList{dir.path()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.size() == 2; }, patienceMs));

    writeFile(dir.path() + "/new.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.size() == 3; }, patienceMs));
    EXPECT_EQ(spy.last().at(0).toString(), dir.path());
    EXPECT_EQ(spy.last().at(1).value<QFileInfoList>().size(), 1);

    gatherer.removePath(dir.path() + "/sub/..");
    EXPECT_TRUE(gatherer.watchedFolders().isEmpty());
    writeFile(dir.path() + "/later.txt");
    QTest::qWait(300);
    EXPECT_EQ(spy.size(), 3);
}

TEST(FileInfoGatherer, ListsHiddenEntriesAndFifosWithoutOpeningThem) {
    QTemporaryDir dir;
    writeFile(dir.path() + "/.hidden");
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.path() + "/pipe").constData(), 0600), 0);
    NiraxFileInfoGatherer gatherer;
    QSignalSpy spy(&gatherer, &NiraxFileInfoGatherer::newListOfFiles);
    gatherer.list(dir.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.isEmpty(); }, patienceMs));
    QStringList names;
    for (const QFileInfo& info : spy.last().at(1).value<QFileInfoList>())
        names << info.fileName();
    names.sort();
    EXPECT_EQ(names, (QStringList{".hidden", "pipe"}));
}

TEST(FileSystemModel, ListsSortsOnceAndKeepsExactNames) {
    QTemporaryDir dir;
    writeFile(dir.path() + "/b.txt", QByteArray(10, 'x'));
    writeFile(dir.path() + "/A.jpg", QByteArray(2000, 'x'));
    writeFile(dir.path() + "/img.JPG");
    writeFile(dir.path() + "/img.jpg");
    writeFile(dir.path() + "/.secret");
    QDir(dir.path()).mkdir("c");

    NiraxFileSystemModel model;
    QSignalSpy root(&model, &NiraxFileSystemModel::rootPathChanged);
    const QModelIndex shown = model.setRootPath(dir.path());
    ASSERT_TRUE(shown.isValid());
    EXPECT_EQ(model.filePath(shown), dir.path());
    EXPECT_EQ(root.size(), 1);
    EXPECT_EQ(model.setRootPath(dir.path()), shown);
    EXPECT_EQ(root.size(), 1);
    ASSERT_TRUE(waitForRows(model, dir.path(), 5));
    QTest::qWait(20);

    // By name ignoring case, folders mixed in; both spellings of img are rows of their own; hidden is filtered.
    const auto sameFolded = [](QStringList names) {
        std::sort(names.begin() + 3, names.end());
        return names;
    };
    EXPECT_EQ(sameFolded(rowNames(model, shown)), (QStringList{"A.jpg", "b.txt", "c", "img.JPG", "img.jpg"}));
    EXPECT_NE(model.index(dir.path() + "/img.JPG"), model.index(dir.path() + "/img.jpg"));
    EXPECT_FALSE(model.index(dir.path() + "/missing.jpg").isValid());

    model.sort(NiraxFileSystemModel::SizeColumn);
    EXPECT_EQ(rowNames(model, shown).first(), "c");
    EXPECT_EQ(model.index(dir.path() + "/c", 1).data().toString(), "--");
    model.sort(NiraxFileSystemModel::NameColumn, Qt::DescendingOrder);
    const QStringList descending = rowNames(model, shown);
    EXPECT_EQ(descending.mid(2), (QStringList{"c", "b.txt", "A.jpg"}));
    EXPECT_EQ(QSet<QString>(descending.begin(), descending.begin() + 2), (QSet<QString>{"img.JPG", "img.jpg"}));

    // Several changes within one pass of the event loop cause a single sort.
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    model.setNameFilters({"*.jpg"});
    model.setNameFilterDisables(false);
    model.setFilter(model.filter() | QDir::Hidden);
    QTest::qWait(20);
    EXPECT_EQ(layouts.size(), 1);
}

TEST(FileSystemModel, OnlyACompleteListingRemovesRows) {
    QTemporaryDir dir;
    fill(dir.path(), 40);
    NiraxFileSystemModel model;
    const QModelIndex shown = model.setRootPath(dir.path());
    ASSERT_TRUE(waitForRows(model, dir.path(), 40));
    const QPersistentModelIndex kept = model.index(dir.path() + "/f00030.txt");
    ASSERT_TRUE(kept.isValid());

    const QFileInfoList all = QDir(dir.path()).entryInfoList(QDir::Files, QDir::Name);
    deliver(model, dir.path(), all.mid(0, 17), false);
    QTest::qWait(20);
    EXPECT_EQ(model.rowCount(shown), 40);
    EXPECT_TRUE(kept.isValid());

    deliver(model, dir.path(), all.mid(0, 17), true);
    QTest::qWait(20);
    EXPECT_EQ(model.rowCount(shown), 17);
    EXPECT_FALSE(kept.isValid());

    // A listing of the parent that lacks the shown folder keeps it.
    deliver(model, QFileInfo(dir.path()).absolutePath(), {}, true);
    EXPECT_TRUE(model.index(dir.path()).isValid());
    EXPECT_EQ(model.rowCount(shown), 17);
}

TEST(FileSystemModel, FilesThatAppearOrGoWhileTheFolderIsShownDoSo) {
    QTemporaryDir dir;
    fill(dir.path(), 2);
    NiraxFileSystemModel model;
    const QModelIndex shown = model.setRootPath(dir.path());
    ASSERT_TRUE(waitForRows(model, dir.path(), 2));

    writeFile(dir.path() + "/arrived.txt");
    ASSERT_TRUE(waitForRows(model, dir.path(), 3));
    EXPECT_TRUE(rowNames(model, shown).contains("arrived.txt"));

    ASSERT_TRUE(QFile::remove(dir.path() + "/f00000.txt"));
    ASSERT_TRUE(waitForRows(model, dir.path(), 2));
    EXPECT_EQ(rowNames(model, shown), (QStringList{"arrived.txt", "f00001.txt"}));
}

TEST(FileSystemModel, ARowThatGoesTakesOnlyItsOwnPlaceInADescendingFolderWithRowsAdded) {
    // Rows added since the last sort stay at the end; a row that goes before them moves them up by one.
    QTemporaryDir dir;
    for (const char* name : {"a", "b", "c"})
        writeFile(dir.path() + '/' + name);
    NiraxFileSystemModel model;
    model.setReadOnly(false);
    const QModelIndex shown = model.setRootPath(dir.path());
    ASSERT_TRUE(waitForRows(model, dir.path(), 3));
    model.sort(NiraxFileSystemModel::NameColumn, Qt::DescendingOrder);
    ASSERT_EQ(rowNames(model, shown), (QStringList{"c", "b", "a"}));
    ASSERT_TRUE(model.mkdir(shown, "d").isValid());
    ASSERT_EQ(rowNames(model, shown), (QStringList{"c", "b", "a", "d"}));
    const QPersistentModelIndex a = model.index(dir.path() + "/a");

    QFileInfoList rest;
    for (const char* name : {"a", "c", "d"})
        rest << QFileInfo(dir.path() + '/' + name);
    deliver(model, dir.path(), rest, true);
    EXPECT_EQ(rowNames(model, shown), (QStringList{"c", "a", "d"}));
    EXPECT_EQ(a.data().toString(), "a");
    EXPECT_EQ(a.row(), 1);
}

TEST(FileSystemModel, RemovesByPathOnly) {
    QTemporaryDir dir;
    const QString tree = dir.path() + "/tree";
    const QString target = dir.path() + "/target";
    ASSERT_TRUE(QDir().mkpath(tree + "/sub"));
    ASSERT_TRUE(QDir().mkpath(target));
    writeFile(target + "/keep.jpg");
    writeFile(tree + "/sub/.hidden");
    writeFile(tree + "/a.jpg");
    ASSERT_TRUE(QFile::link(target, tree + "/link"));
    ASSERT_TRUE(QFile::link(target + "/keep.jpg", tree + "/sub/filelink"));

    NiraxFileSystemModel model;
    model.setRootPath(dir.path());
    ASSERT_TRUE(waitForRows(model, dir.path(), 2));

    // Nothing that does not exist, nor an empty path, is taken for the top of the tree.
    EXPECT_FALSE(model.remove(QString()));
    EXPECT_FALSE(model.remove(dir.path() + "/vanished"));
    EXPECT_FALSE(model.removeDirectory(dir.path() + "/vanished"));
    EXPECT_FALSE(model.removeDirectory(tree + "/a.jpg"));
    EXPECT_FALSE(model.removeDirectory(tree + "/link"));
    EXPECT_TRUE(QFile::exists(tree + "/a.jpg"));

    EXPECT_TRUE(model.removeDirectory(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_TRUE(QFile::exists(target + "/keep.jpg"));

    // A link alone goes, never what it points to.
    ASSERT_TRUE(QFile::link(target, dir.path() + "/other"));
    EXPECT_TRUE(model.remove(dir.path() + "/other"));
    EXPECT_TRUE(QFile::exists(target + "/keep.jpg"));
}

TEST(FileSystemModel, ClosingMidListingIsClean) {
    QTemporaryDir dir;
    fill(dir.path(), 3000);
    for (int delay : {0, 1, 5}) {
        auto model = std::make_unique<NiraxFileSystemModel>();
        model->setRootPath(dir.path());
        QTest::qWait(delay);
        model.reset();
    }
    SUCCEED();
}

TEST(FileSystemModel, SizeTexts) {
    const std::vector<std::pair<qint64, QString>> cases = {
        {0, "0 bytes"},      {999, "999 bytes"},           {1536, "1 KB"},
        {1048576, "1.0 MB"}, {qint64(3) << 30, "3.00 GB"}, {qint64(1) << 40, "1.000 TB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(NiraxFileSystemModel::sizeText(bytes), text) << bytes;
}

// The size texts are the catalogues' own, in the German of their context.
TEST(FileSystemModel, SizeTextsAreTranslated) {
    const InstalledLanguage german("de");
    ASSERT_TRUE(german.installed()) << german.failure().toStdString();
    EXPECT_EQ(NiraxFileSystemModel::sizeText(999), "999 Bytes");
    EXPECT_EQ(translateText("NiraxFileSystemModel", "Kind", "Match OS X Finder"), "Art");
}

// The column values have entries of their own, which the item data shows; the size column is right-aligned.
TEST(FileSystemModel, EntriesGiveWhatTheColumnsShow) {
    QTemporaryDir dir;
    writeFile(dir.path() + "/a.txt", QByteArray(1536, 'x'));
    QDir(dir.path()).mkdir("empty");
    NiraxFileSystemModel model;
    model.setResolveSymlinks(true);
    EXPECT_FALSE(model.resolveSymlinks());
    EXPECT_EQ(CleanPath("/a/../b/"), "/a/../b/");
    model.setRootPath(dir.path());
    EXPECT_EQ(model.rootDirectory(), QDir(dir.path()));
    ASSERT_TRUE(waitForRows(model, dir.path(), 2));
    const QModelIndex file = model.index(dir.path() + "/a.txt");
    using Column = NiraxFileSystemModel::Column;
    const std::pair<Column, QString> columns[] = {{NiraxFileSystemModel::SizeColumn, model.size(file)},
                                                  {NiraxFileSystemModel::KindColumn, model.type(file)},
                                                  {NiraxFileSystemModel::DateColumn, model.time(file)}};
    for (const auto& [column, text] : columns) {
        EXPECT_FALSE(text.isEmpty()) << column;
        EXPECT_EQ(file.siblingAtColumn(column).data().toString(), text) << column;
        EXPECT_EQ(file.siblingAtColumn(column).data(Qt::TextAlignmentRole),
                  column == NiraxFileSystemModel::SizeColumn ? QVariant(int(Qt::AlignRight)) : QVariant())
            << column;
    }
    EXPECT_EQ(model.size(file), "1 KB");
    EXPECT_EQ(model.imageSize(file), "");
    EXPECT_EQ(model.icon(file).cacheKey(), file.data(Qt::DecorationRole).value<QIcon>().cacheKey());
    EXPECT_EQ(int(model.permissions(file)), file.data(NiraxFileSystemModel::FilePermissions).toInt());
    EXPECT_EQ(model.RootNodeData(Qt::DisplayRole), model.data(QModelIndex(), Qt::DisplayRole));

    // rmdir removes an empty folder only, and leaves the tree to the next listing.
    EXPECT_FALSE(model.rmdir(model.index(dir.path())));
    EXPECT_TRUE(model.rmdir(model.index(dir.path() + "/empty")));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/empty"));
}

// Asking for some of the permission kinds keeps only the entries that grant none of the others. The folder itself,
// readable and searchable, passes where writing is not asked for.
TEST(FileSystemModel, PermissionFiltersKeepEntriesThatGrantNoOtherKind) {
    QTemporaryDir dir;
    const std::pair<const char*, mode_t> files[] = {{"read-write", 0600}, {"write-only", 0200}, {"read-only", 0400}};
    for (const auto& [name, mode] : files) {
        writeFile(dir.path() + '/' + name);
        ASSERT_EQ(chmod(QFile::encodeName(dir.path() + '/' + name).constData(), mode), 0);
    }
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(chmod(folder.constData(), 0500), 0);
    const struct {
        QDir::Filters kinds;
        QStringList shown;
    } cases[] = {
        {{}, {"read-only", "read-write", "write-only"}},
        {QDir::Readable | QDir::Executable, {"read-only"}},
        {QDir::Readable | QDir::Writable | QDir::Executable, {"read-only", "read-write", "write-only"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kinds));
        NiraxFileSystemModel model;
        model.setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot | c.kinds);
        model.setRootPath(dir.path());
        EXPECT_TRUE(waitForRows(model, dir.path(), int(c.shown.size())));
        QStringList shown = rowNames(model, model.index(dir.path()));
        shown.sort();
        EXPECT_EQ(shown, c.shown);
    }
    chmod(folder.constData(), 0700);
}

TEST(FileSystemModel, ReadsPictureFactsOfRegularFilesOnly) {
    SKIP_WITHOUT_SAMPLES();
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(Nirax::Test::samplePath("jpeg/orientation/landscape_1.jpg"), dir.path() + "/photo.jpg"));
    writeFile(dir.path() + "/notes.jpg", QByteArray(40, 'x'));
    writeFile(dir.path() + "/letter.pdf",
              "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n%%EOF\n");
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.path() + "/pipe.jpg").constData(), 0600), 0);

    auto model = std::make_unique<NiraxFileSystemModel>();
    model->setRootPath(dir.path());
    const auto facts = [&] {
        return model->index(dir.path() + "/photo.jpg", NiraxFileSystemModel::ImageColumn).data().toString();
    };
    // Facts that arrive before the row is shown are kept for it; a shown row is announced with UpdateIndex.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !facts().isEmpty(); }, patienceMs));
    EXPECT_TRUE(QRegularExpression("^[1-9][0-9]* x [1-9][0-9]* x 24$").match(facts()).hasMatch())
        << facts().toStdString();
    QTest::qWait(100);
    // What is no picture shows no facts.
    for (const char* other : {"/notes.jpg", "/letter.pdf"})
        EXPECT_EQ(model->index(dir.path() + other, NiraxFileSystemModel::ImageColumn).data().toString(), "") << other;
    // A worker stuck opening the pipe would hang here.
    model.reset();
}

TEST(FileSystemModel, UserPermissionsAreWhatTheModeGrantsThisUser) {
    struct Case {
        const char* name;
        mode_t mode;
        bool otherOwner;
        QFile::Permissions user;
    };
    const Case cases[] = {
        {"mine-rw", 0644, false, QFile::ReadUser | QFile::WriteUser},
        {"mine-r", 0400, false, QFile::ReadUser},
        {"mine-other-only", 0005, false, QFile::ReadUser | QFile::ExeUser},
        {"theirs-rw-r-r", 0644, true, QFile::ReadUser},
        {"theirs-other-rw", 0606, true, QFile::ReadUser | QFile::WriteUser},
    };
    QTemporaryDir dir;
    const bool canGiveAway = getuid() == 0;
    int made = 0;
    for (const Case& c : cases) {
        if (c.otherOwner && !canGiveAway)
            continue;
        const QString path = dir.path() + '/' + c.name;
        writeFile(path);
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(chmod(native.constData(), c.mode), 0);
        if (c.otherOwner) {
            ASSERT_EQ(chown(native.constData(), 54321, 54321), 0);
        }
        ++made;
    }
    NiraxFileSystemModel model;
    model.setReadOnly(false);
    model.setRootPath(dir.path());
    ASSERT_TRUE(waitForRows(model, dir.path(), made));
    const QFile::Permissions userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    for (const Case& c : cases) {
        if (c.otherOwner && !canGiveAway)
            continue;
        const QModelIndex index = model.index(dir.path() + '/' + c.name);
        const auto permissions = QFile::Permissions::fromInt(index.data(NiraxFileSystemModel::FilePermissions).toInt());
        EXPECT_EQ(permissions & userBits, c.user) << c.name;
        EXPECT_EQ(model.flags(index).testFlag(Qt::ItemIsEditable), c.user.testFlag(QFile::WriteUser)) << c.name;
    }
}

TEST(FileSystemModel, RenamesAndMakesFoldersOnDisk) {
    QTemporaryDir dir;
    writeFile(dir.path() + "/a.jpg");
    writeFile(dir.path() + "/b.jpg");
    NiraxFileSystemModel model;
    const QModelIndex shown = model.setRootPath(dir.path());
    ASSERT_TRUE(waitForRows(model, dir.path(), 2));
    const QModelIndex a = model.index(dir.path() + "/a.jpg");

    // Read-only at first: nothing is editable.
    EXPECT_FALSE(model.setData(a, "c.jpg"));
    model.setReadOnly(false);
    EXPECT_EQ(model.data(a, NiraxFileSystemModel::FilePermissions).toInt() & QFile::WriteUser, QFile::WriteUser);
    for (const char* refused : {"", "x/y.jpg", "b.jpg"})
        EXPECT_FALSE(model.setData(a, QString(refused))) << refused;
    EXPECT_TRUE(QFile::exists(dir.path() + "/a.jpg"));
    EXPECT_TRUE(QFile::exists(dir.path() + "/b.jpg"));
    EXPECT_TRUE(model.setData(a, "a.jpg"));
    // An entry that came after the listing is not replaced either.
    writeFile(dir.path() + "/late.jpg", QByteArray(5, 'x'));
    EXPECT_FALSE(model.setData(a, "late.jpg"));
    EXPECT_EQ(QFileInfo(dir.path() + "/late.jpg").size(), 5);

    QSignalSpy renamed(&model, &NiraxFileSystemModel::fileRenamed);
    ASSERT_TRUE(model.setData(a, "c.jpg"));
    EXPECT_TRUE(QFile::exists(dir.path() + "/c.jpg"));
    EXPECT_EQ(renamed.size(), 1);
    EXPECT_EQ(model.filePath(a), dir.path() + "/c.jpg");
    EXPECT_EQ(model.index(dir.path() + "/c.jpg"), a);

    const QModelIndex made = model.mkdir(shown, "new");
    ASSERT_TRUE(made.isValid());
    EXPECT_TRUE(QFileInfo(dir.path() + "/new").isDir());
    EXPECT_GE(model.rowCount(shown), 3);
    EXPECT_FALSE(model.mkdir(shown, "new").isValid());

    std::unique_ptr<QMimeData> drag(model.mimeData({a, made}));
    EXPECT_EQ(drag->urls(),
              (QList<QUrl>{QUrl::fromLocalFile(dir.path() + "/c.jpg"), QUrl::fromLocalFile(dir.path() + "/new")}));
}
