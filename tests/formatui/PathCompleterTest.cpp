#include "formatui/dialog/PathCompleter.h"
#include "TestFiles.h"
#include "formatui/dialog/FileSystemModel.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Nirax::Document::FileFormat;
using namespace Nirax::Test;

namespace {

QStringList offered(NiraxCompleter& completer, const QString& typed) {
    completer.setCompletionPrefix(typed);
    QStringList names;
    for (int i = 0; completer.setCurrentRow(i); ++i)
        names << completer.currentCompletion();
    names.sort();
    return names;
}

} // namespace

TEST(PathCompleter, OffersTheShownFolderAndFollowsItsChanges) {
    QTemporaryDir one, two;
    writeFile(one.path() + "/a.jpg");
    writeFile(one.path() + "/ab.png");
    QDir(one.path()).mkdir("sub");
    writeFile(one.path() + "/sub/x.jpg");
    writeFile(two.path() + "/other.jpg");

    NiraxFileSystemModel model;
    model.setRootPath(one.path());
    CompleterModel list(nullptr, &model);
    NiraxCompleter completer(&list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.rowCount() == 3; }, patienceMs));
    QTest::qWait(20);

    EXPECT_EQ(offered(completer, "a"), (QStringList{"a.jpg", "ab.png"}));
    EXPECT_EQ(offered(completer, "ab"), (QStringList{"ab.png"}));
    EXPECT_EQ(offered(completer, "sub/x"), QStringList());
    // Every index answers with the shown folder's rows, in one column, and has no parent.
    const QModelIndex first = list.index(0, 0);
    EXPECT_EQ(list.rowCount(first), 3);
    EXPECT_EQ(list.columnCount(first), 1);
    EXPECT_TRUE(list.index(1, 0, first).isValid());
    EXPECT_EQ(list.index(1, 0, first).data(), list.index(1, 0).data());
    EXPECT_FALSE(list.parent(list.index(1, 0, first)).isValid());

    // New and vanished rows reach the completer.
    writeFile(one.path() + "/ac.tif");
    model.setRootPath(two.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.rowCount() == 1; }, patienceMs));
    EXPECT_EQ(offered(completer, "o"), (QStringList{"other.jpg"}));
    EXPECT_EQ(offered(completer, "a"), QStringList());
}
