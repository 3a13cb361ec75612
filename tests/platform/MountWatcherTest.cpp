#include "platform/MountWatcher.h"

#include <gtest/gtest.h>

using Nirax::Document::FileFormat::MountWatcher;

TEST(MountWatcher, CountsMountsBelowTheVolumeFoldersOnly) {
    const std::pair<const char*, bool> mounts[] = {
        {"/media/usb", true},
        {"/media/anna/CARD", true},
        {"/run/media/anna/DISK", true},
        {"/mnt/backup", true},
        {"/mnt/backup/", true},
        {"/mnt", false},
        {"/media/", false},
        {"/", false},
        {"/home/anna/media/x", false},
        {"/mediax/usb", false},
        {"/run/user/1000", false},
        // A program's own mounts deep down are not drives.
        {"/mnt/tools/env/v1/python", false},
        {"/media/anna/CARD/inner", false},
        {"/run/media/anna", false},
    };
    for (const auto& [mount, volume] : mounts)
        EXPECT_EQ(MountWatcher::isVolumeMount(mount), volume) << mount;
}
