#include "formatui/dialog/DialogChoice.h"

#include "settings/AppVars.h"

#include <QSettings>

namespace Nirax::Document::FileFormat {
namespace {

constexpr char key[] = "SystemFileDialog";

} // namespace

bool usesSystemFileDialog() {
    return QSettings(AppVars::companyName()).value(key, systemFileDialogByDefault).toBool();
}

void setUsesSystemFileDialog(bool system) {
    QSettings(AppVars::companyName()).setValue(key, system);
}

} // namespace Nirax::Document::FileFormat
