#include "platform/CrashReporter.h"
#include "platform/MonitorProfile.h"
#include "platform/MouseGrabber.h"
#include "platform/SystemLocations.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <QDir>
#include <QPushButton>
#include <QWindow>

#include <xcb/xcb.h>

using Nirax::Test::comesOnScreen;
using namespace Nirax;

TEST(MouseGrabber, SwallowsOneLeftRelease) {
    QPushButton button;
    button.show();
    ASSERT_TRUE(comesOnScreen(&button));
    const QSignalSpy clicks(&button, &QPushButton::clicked);
    int calls = 0;
    catch_mouse_release([](void* count) { ++*static_cast<int*>(count); }, &calls);

    QTest::mouseClick(button.windowHandle(), Qt::RightButton);
    EXPECT_EQ(calls, 0);
    QTest::mouseClick(button.windowHandle(), Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clicks.size(), 0);

    catch_mouse_release(std::make_unique<QObject>().get(), [&] { ++calls; });
    QTest::mouseClick(button.windowHandle(), Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clicks.size(), 1);
}

TEST(MonitorProfile, ComesFromTheRootWindow) {
    EXPECT_TRUE(Platform::monitorProfileData().isEmpty());

    const QByteArray profile = QByteArray("odd\0length", 10).repeated(999);
    xcb_connection_t* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    auto* name = xcb_intern_atom_reply(x11, xcb_intern_atom(x11, false, 12, "_ICC_PROFILE"), nullptr);
    xcb_change_property(x11, XCB_PROP_MODE_REPLACE, xcb_setup_roots_iterator(xcb_get_setup(x11)).data->root, name->atom,
                        XCB_ATOM_CARDINAL, 8, uint32_t(profile.size()), profile.constData());
    std::free(name);
    EXPECT_EQ(Platform::monitorProfileData(), profile);
}

TEST(CrashReporter, IsOptionalAndLoadedOnce) {
    EXPECT_FALSE(CrashReporter("/logs").isActive());

    const QString bundle = Nirax::Test::scratchPath("bundle");
    ASSERT_TRUE(QDir().mkpath(bundle + "/lib/virn"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/librecording_reporter.so",
                            bundle + "/lib/virn/libBreakpad.so"));
    {
        const CrashReporter reporter("/logs", qPrintable(bundle));
        EXPECT_TRUE(reporter.isActive());
        EXPECT_FALSE(CrashReporter("/other", qPrintable(bundle)).isActive());
        EXPECT_EQ(qgetenv("NiraxLogsPath"), "/logs");
    }
    EXPECT_EQ(qgetenv("REPORTER_STATE"), "released");
}

TEST(Locations, AFileDialogStartsInAFolderThatExists) {
    const QString scratch = Nirax::Test::scratchPath("");
    EXPECT_EQ(Locations::existingOrHome(scratch), scratch);
    EXPECT_EQ(Locations::existingOrHome(scratch + "/missing"), QDir::homePath());
    EXPECT_EQ(Locations::existingOrHome({}), QDir::homePath());
}
