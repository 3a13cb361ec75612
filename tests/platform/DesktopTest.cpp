#include "platform/CrashReporter.h"
#include "platform/MonitorProfile.h"
#include "platform/MouseGrabber.h"
#include "platform/SystemLocations.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

namespace {

/// Sets or, with null, removes a variable of the environment while it lives.
class Variable {
public:
    Variable(const char* name, const char* value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name)) {
        value ? qputenv(name, value) : qunsetenv(name);
    }
    ~Variable() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

constexpr int cannotChangeUser = 2;

/// Runs `check` in a child process under a user that has no account entry: 0 when it holds, 1 when not, or
/// `cannotChangeUser`.
int asUserWithoutAccount(const std::function<bool()>& check) {
    uid_t stranger = 54321;
    while (getpwuid(stranger))
        ++stranger;
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        if (setuid(stranger) != 0)
            _exit(cannotChangeUser);
        _exit(check() ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(CrashReporter, NamesTheLogFolderAlsoWhenTheLibraryGivesNoReporter) {
    const QString bundle = Nirax::Test::scratchPath("null-bundle");
    ASSERT_TRUE(QDir().mkpath(bundle + "/lib/virn"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/librecording_reporter.so",
                            bundle + "/lib/virn/libBreakpad.so"));
    const Variable create("REPORTER_CREATE", "null");
    const Variable keyed("REPORTER_KEYED", nullptr);
    const Variable state("REPORTER_STATE", nullptr);
    {
        const CrashReporter reporter("/null-logs", qPrintable(bundle));
        EXPECT_FALSE(reporter.isActive());
        EXPECT_EQ(qgetenv("NiraxLogsPath"), "/null-logs");
        EXPECT_EQ(qgetenv("REPORTER_KEYED"), "null");
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("REPORTER_STATE"));
}

TEST(Locations, WithoutHOMETheAccountNamesTheHomeFolder) {
    const QString accountHome = QFile::decodeName(getpwuid(getuid())->pw_dir);
    {
        const Variable home("HOME", nullptr);
        const Variable data("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(Locations::homeFolder(), accountHome);
        EXPECT_EQ(Locations::currentUserAppDataFolder(), accountHome + "/.local/share");
        const Variable ownData("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(Locations::currentUserAppDataFolder(), "/srv/data");
    }
    EXPECT_EQ(Locations::homeFolder(), qEnvironmentVariable("HOME"));
}

TEST(CrashReporter, NamesNoLogFolderToAUserWithoutHome) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only the superuser can become a user without an account.";
    // A folder that the other user may read.
    QTemporaryDir bundle("/tmp/virn-bundle-XXXXXX");
    ASSERT_TRUE(QDir().mkpath(bundle.filePath("lib/virn")));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/librecording_reporter.so",
                            bundle.filePath("lib/virn/libBreakpad.so")));
    for (const char* folder : {".", "lib", "lib/virn"})
        ASSERT_EQ(chmod(QFile::encodeName(bundle.filePath(folder)).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(bundle.filePath("lib/virn/libBreakpad.so")).constData(), 0644), 0);
    const QByteArray path = QFile::encodeName(bundle.path());
    const Variable home("HOME", nullptr);
    const Variable key("NiraxLogsPath", nullptr);
    const int withoutHome = asUserWithoutAccount([&] {
        const CrashReporter reporter("/logs", path.constData());
        return Locations::homeFolder().isEmpty() && reporter.isActive() && !qEnvironmentVariableIsSet("NiraxLogsPath");
    });
    if (withoutHome == cannotChangeUser)
        GTEST_SKIP() << "This system lets no process become a user without an account.";
    EXPECT_EQ(withoutHome, 0);
    const Variable ownHome("HOME", "/home/someone");
    EXPECT_EQ(asUserWithoutAccount([&] {
                  const CrashReporter reporter("/logs", path.constData());
                  return reporter.isActive() && qgetenv("NiraxLogsPath") == "/logs";
              }),
              0);
}

TEST(Locations, AFileDialogStartsInAFolderThatExists) {
    const QString scratch = Nirax::Test::scratchPath("");
    EXPECT_EQ(Locations::existingOrHome(scratch), scratch);
    EXPECT_EQ(Locations::existingOrHome(scratch + "/missing"), QDir::homePath());
    EXPECT_EQ(Locations::existingOrHome({}), QDir::homePath());
}
