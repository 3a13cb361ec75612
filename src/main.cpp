#include "app/NiraxApplication.h"
#include "app/NiraxException.h"
#include "mainwindow/PluginUI.h"
#include "platform/CrashReporter.h"
#include "settings/AppVars.h"
#include "settings/Locations.h"
#include "style/StyleManager.h"

using namespace Nirax;

namespace {

int run(NiraxApplication& application) {
    using Style::StyleManager;
    StyleManager::applyStyle(StyleManager::createStyle(StyleManager::storedStyleName()));

    PluginUI window(nullptr, nullptr, nullptr);
    window.setVisible(true);
    QObject::connect(&application, &NiraxApplication::lastWindowClosed, &application, &NiraxApplication::quit);
    application.postEventsOpenFileFromParams(&window);
    return NiraxApplication::exec();
}

int fail(const char* message) {
    QMessageBox::critical(nullptr, AppVars::applicationName(), message);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    const CrashReporter crashReporter(Locations::logsFolder());
    // The sign-in pages' web engine draws with contexts shared with the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    NiraxApplication application(argc, argv);
    NiraxApplication::setDesktopFileName("virn");
    try {
        return run(application);
    } catch (int exitCode) {
        return exitCode;
    } catch (const NiraxException&) {
        return fail("Internal program error.\nPlease reinstall application");
    } catch (...) {
        return fail("Internal program error.\nUnhandled Exception");
    }
}
