#include "app/PluginHosting.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace Nirax {

int RunPluginDialog(QApplication* application, QDialog* dialog) {
    const QObject connections;
    const auto endLoop = [] { QApplication::exit(); };
    QObject::connect(dialog, &QDialog::finished, &connections, endLoop);
    QObject::connect(application, &QApplication::lastWindowClosed, &connections, endLoop);
    dialog->show();
    QApplication::exec();
    return dialog->result();
}

void Thunk::NotifyUser(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMessageBox::critical(
        nullptr, QApplication::translate("PluginErrorMessage", "Installation"),
        QApplication::translate("PluginErrorMessage",
                                "Please drag this file into the Plugins folder of Photoshop or Photoshop Elements."));
}

} // namespace Nirax
