#include "mainwindow/dialogs/AboutDialog.h"

#include "settings/AppVars.h"
#include "ui_AboutDialog.h"

namespace Nirax {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    Ui_AboutDialog form;
    form.setupUi(this);
    const QString product = AppVars::companyName() + ' ' + AppVars::applicationName();
    setWindowTitle(tr("About %1").arg(product));
    form.name->setText(product);
    form.version->setText(tr("Version %1").arg(AppVars::applicationBuildRev()));
    form.toolkit->setText(tr("Built with Qt %1").arg(qVersion()));
    connect(form.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

} // namespace Nirax
