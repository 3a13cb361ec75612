#include "mainwindow/actions/MacMenuStrings.h"

#include "settings/AppVars.h"

#include <QCoreApplication>

namespace Nirax::MacMenuStrings {
namespace {

QString product() {
    return "NIRAX " + AppVars::applicationName();
}

} // namespace

QString File() {
    return QCoreApplication::translate("MacMenuBar", "File");
}

QString Presets() {
    return QCoreApplication::translate("MacMenuBar", "Presets");
}

QString Presets_Load() {
    return QCoreApplication::translate("MacMenuBar", "Load preset...");
}

QString Presets_Save() {
    return QCoreApplication::translate("MacMenuBar", "Save preset...");
}

QString Apply() {
    return QCoreApplication::translate("MacMenu", "Apply");
}

QString NewImg() {
    return QCoreApplication::translate("MacMenu", "&New...");
}

QString Open() {
    return QCoreApplication::translate("MacMenu", "&Open...");
}

QString Save() {
    return QCoreApplication::translate("MacMenu", "&Save...");
}

QString Print() {
    return QCoreApplication::translate("MacMenu", "&Print...");
}

QString Run() {
    return QCoreApplication::translate("MacMenu", "&Run");
}

QString Help_menu() {
    return QCoreApplication::translate("MacMenu", "&Help");
}

QString Help_item() {
    return QCoreApplication::translate("MacMenu", "%1 &help...").arg(product());
}

QString Site() {
    return QCoreApplication::translate("MacMenu", "NIRAX web-site");
}

QString About() {
    return QCoreApplication::translate("MacMenu", "About %1...").arg(product());
}

QString Preferences() {
    return QCoreApplication::translate("MacMenu", "Preferences...");
}

QString Cancel() {
    return QCoreApplication::translate("MacMenu", "Cancel");
}

QString Quit() {
    return QCoreApplication::translate("MacMenu", "Quit %1").arg(product());
}

QString OpenRecent() {
    return QCoreApplication::translate("OptionsUIClass", "Recent Files");
}

QString ClearRecent() {
    return QCoreApplication::translate("MacMenu", "Clear Recent");
}

QString ProductWebPage() {
    return QCoreApplication::translate("MacMenu", "%1 home page...").arg(product());
}

QString BatchProcessing() {
    return QCoreApplication::translate("MacMenu", "Batch processing...");
}

} // namespace Nirax::MacMenuStrings
