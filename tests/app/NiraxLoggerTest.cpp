#include "app/NiraxLogger.h"

#include "settings/Locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

void touch(const QString& path) {
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
}

} // namespace

TEST(RunLog, RotationKeepsTheNewestAndLeavesOtherFiles) {
    const QTemporaryDir folder;
    const QStringList others{"Nirax_.log", "Nirax_2.logs", "Nirax_99999.lo", "Other_3.log"};
    for (const QString& name : others)
        touch(folder.filePath(name));
    for (int run = 1; run <= 60; ++run)
        touch(folder.filePath(QStringLiteral("Nirax_%1.log").arg(run)));

    EXPECT_EQ(NiraxLogger::prepareLog(folder.path()), folder.filePath("Nirax_61.log"));
    EXPECT_FALSE(QFile::exists(folder.filePath("Nirax_11.log")));
    EXPECT_TRUE(QFile::exists(folder.filePath("Nirax_12.log")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 49 + others.size());

    touch(folder.filePath("NiraxRPC_70.log"));
    EXPECT_EQ(NiraxLogger::prepareLog(folder.path()), folder.filePath("Nirax_71.log"));
}

TEST(RunLog, NumbersAreReadAsTheCLibraryReadsThem) {
    const struct {
        const char* entry;
        bool isFolder;
        const char* log;
    } cases[] = {
        {"Nirax_ 90.log", false, "Nirax_91.log"}, {"NiraxRPC_\t+7.log", false, "Nirax_8.log"},
        {"Nirax_-3.log", false, "Nirax_-2.log"},  {"Nirax_95.log", true, "Nirax_96.log"},
        {"Nirax_ .log", false, "Nirax_1.log"},    {"Nirax_0x10.log", false, "Nirax_1.log"},
        {"Nirax_ +-5.log", false, "Nirax_1.log"},
    };
    for (const auto& c : cases) {
        const QTemporaryDir folder;
        if (c.isFolder)
            ASSERT_TRUE(QDir(folder.path()).mkdir(c.entry));
        else
            touch(folder.filePath(c.entry));
        EXPECT_EQ(NiraxLogger::prepareLog(folder.path()), folder.filePath(c.log)) << c.entry;
    }
}

TEST(RunLog, ThreadsWriteOneHeaderAndWholeLines) {
    QFile log(NiraxLogger::prepareLog(Nirax::Locations::logsFolder()));
    qWarning("dropped");
    qWarning("QObject::connect: Cannot queue arguments of type 'T'");
    EXPECT_FALSE(log.exists());
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([] { qCritical("trouble\n"); });
    }
    qInfo("note");

    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.startsWith("\n\n\nAPPLICATION: Virn\nREVISION:    2.0.332.12985 (64bit)\nDATE:        2"));
    EXPECT_TRUE(text.endsWith("\n\n" + QByteArray(" C: trouble\n").repeated(8) + "U[4] :note\n")) << text.constData();
}

TEST(RunLog, AConnectionToAMissingSlotIsFatal) {
    EXPECT_DEATH(QObject::connect(qApp, SIGNAL(quitting()), qApp, SLOT(missing())), " F: QObject::connect");
}
