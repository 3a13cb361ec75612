#include "settings/AppSettings.h"

#include "settings/Locations.h"

#include <QDir>

#include <gtest/gtest.h>

#include <thread>

using namespace Nirax;

TEST(AppSettings, AWorkerSeesChangesButNotAnotherCallersGroup) {
    QSettings settings = applicationSettings();
    settings.beginGroup("Jpeg");
    settings.setValue("Quality", 80);
    std::jthread([] { EXPECT_EQ(applicationSettings().value("Jpeg/Quality").toInt(), 80); }).join();
}

TEST(Locations, TheProductFolderIsMadeOnRequest) {
    const QString folder = Locations::userAppDataFolder();
    EXPECT_EQ(folder, qEnvironmentVariable("XDG_DATA_HOME") + "/NIRAX/Virn");
    EXPECT_TRUE(QDir(folder).exists());
}
