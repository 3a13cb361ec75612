// The choice of the PDF file to print to: in the dialog that the user chose for all files, where the last one went.
#include "../formatui/ModalSteps.h"
#include "formatui/dialog/DialogChoice.h"
#include "formatui/dialog/NiraxFileDialog.h"
#include "printui/PrintFilterCommon.h"
#include "settings/AppSettings.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>

using namespace Nirax;
using namespace Nirax::Test;
using Nirax::Document::FileFormat::NiraxFileDialog;

namespace {

/// Types a name in the dialog shown and saves; tells which dialog it was and where it started.
struct Answer {
    QString kind, folder, proposed;
};
std::function<void(QDialog&)> typeName(const QString& name, Answer& seen) {
    return [&seen, name](QDialog& dialog) {
        if (auto* own = qobject_cast<NiraxFileDialog*>(&dialog)) {
            seen = {"own", own->directory().absolutePath(), {}};
        } else if (auto* system = qobject_cast<QFileDialog*>(&dialog)) {
            seen = {"system", system->directory().absolutePath(), {}};
        }
        // With no name given, the proposed one is kept, and a dialog that proposes none gets one.
        seen.proposed = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
        if (!name.isEmpty() || seen.proposed.isEmpty())
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name.isEmpty() ? "unnamed" : name);
        QTimer::singleShot(0, &dialog, &QDialog::accept);
    };
}

TEST(PdfFile, IsChosenInTheUsersDialogWhereTheLastOneWent) {
    applicationSettings().remove("PrintFilter");
    QSettings(NiraxFileDialog::settingsOrganisation, QString()).remove(NiraxFileDialog::settingsKey);
    const QString folder = scratchPath("posters");
    ASSERT_TRUE(QDir().mkpath(folder));
    ModalSteps modal;
    Answer seen;
    for (const bool system : {false, true}) {
        SCOPED_TRACE(system ? "system dialog" : "own dialog");
        Document::FileFormat::setUsesSystemFileDialog(system);
        applicationSettings().setValue("PrintFilter/LastPdfFile", QDir(folder).filePath("earlier.pdf"));
        // A new run starts where the last PDF of the run before went, and the typed name gains its extension.
        PrintFilterCommon panel;
        modal.steps = {typeName("poster", seen)};
        EXPECT_EQ(panel.pdfFileChooser().toStdString(), QDir(folder).filePath("poster.pdf").toStdString());
        EXPECT_EQ(seen.kind, system ? "system" : "own");
        EXPECT_EQ(seen.folder.toStdString(), folder.toStdString());
        EXPECT_EQ(applicationSettings().value("PrintFilter/LastPdfFile").toString(),
                  QDir(folder).filePath("poster.pdf"));

        // Given up: nothing is chosen, and the last file stays.
        modal.steps = {[](QDialog& dialog) { dialog.reject(); }};
        EXPECT_TRUE(panel.pdfFileChooser().isEmpty());
        EXPECT_EQ(applicationSettings().value("PrintFilter/LastPdfFile").toString(),
                  QDir(folder).filePath("poster.pdf"));
    }
    Document::FileFormat::setUsesSystemFileDialog(false);
    applicationSettings().remove("PrintFilter");
}

// As a save does, the photo's name is proposed with ".pdf", where the last PDF went or else beside the photo.
TEST(PdfFile, ProposesThePhotosNameWhereTheLastOneWentOrBesideThePhoto) {
    const QString photos = scratchPath("photos"), posters = scratchPath("posters");
    ASSERT_TRUE(QDir().mkpath(photos) && QDir().mkpath(posters));
    ModalSteps modal;
    Answer seen;
    for (const bool system : {false, true}) {
        SCOPED_TRACE(system ? "system dialog" : "own dialog");
        Document::FileFormat::setUsesSystemFileDialog(system);
        struct Case {
            QString lastPdf, folder;
        };
        for (const auto& [lastPdf, folder] : {Case{{}, photos}, Case{QDir(posters).filePath("earlier.pdf"), posters},
                                              Case{scratchPath("gone/earlier.pdf"), photos}}) {
            SCOPED_TRACE(lastPdf.toStdString());
            applicationSettings().remove("PrintFilter");
            if (!lastPdf.isEmpty())
                applicationSettings().setValue("PrintFilter/LastPdfFile", lastPdf);
            PrintFilterCommon panel;
            panel.photoPath = QDir(photos).filePath("street.big.jpg");
            modal.steps = {typeName({}, seen)};
            EXPECT_EQ(panel.pdfFileChooser().toStdString(), QDir(folder).filePath("street.big.pdf").toStdString());
            EXPECT_EQ(seen.folder.toStdString(), folder.toStdString());
            EXPECT_EQ(seen.proposed.toStdString(), "street.big.pdf");
        }
    }
    Document::FileFormat::setUsesSystemFileDialog(false);
    applicationSettings().remove("PrintFilter");
}

} // namespace
