#include "mainwindow/FileCommands.h"

#include "formatui/FileFormatManagerUI.h"

#include "mainwindow/Preferences.h"
#include "mainwindow/dialogs/Messages.h"
#include "picture/WorkingImage.h"
#include "platform/SystemLocations.h"
#include "settings/AppVars.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace Nirax {
using namespace Document::FileFormat;

FileCommands::FileCommands(QWidget* window, Workbench& workbench)
    : m_window(window), m_workbench(workbench), m_recentFiles(window) {
    connect(&m_recentFiles, &RecentFiles::chosen, this, &FileCommands::open);
    connect(&workbench, &Workbench::activityChanged, this, &FileCommands::resume, Qt::QueuedConnection);
    connect(&workbench, &Workbench::failed, this, [this](const QString& title, const QString& text) {
        m_closeWhenSaved = false;
        Messages::tell(m_window, QMessageBox::Critical, title, text);
        resume();
    });
}

void FileCommands::askToOpen() {
    // Without a recent file the dialog starts in the folder, with no name typed in: a path that ends in a slash names
    // the folder's inside, where the folder's own path would open its parent with the folder chosen.
    QString folder = Locations::existingOrHome(Locations::userPicturesFolder());
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QString start = RecentFiles::paths().value(0, folder);
    const QStringList chosen = FileFormatManagerUI(m_workbench.formats()).GetOpenFileNames(m_window, start, true);
    if (!chosen.isEmpty())
        open(chosen.first());
}

void FileCommands::open(const QString& path) {
    if (!m_workbench.isIdle() || QApplication::activeModalWidget())
        m_waitingFile = path;
    else if (!m_workbench.refusesByName(path) && mayDropResult([=, this] { open(path); }))
        m_workbench.load(path, Preferences::maxMegaPixels.value(), [=, this] {
            m_recentFiles.add(path);
            if (const QString warning = m_workbench.picture().loaded().warning; !warning.isEmpty())
                Messages::tell(m_window, QMessageBox::Warning, tr("Load Warning"),
                               tr("\"%1\" was opened.").arg(QFileInfo(path).fileName()) + "\n\n" + warning);
        });
}

void FileCommands::resume() {
    if (!m_workbench.isIdle())
        return;
    if (std::exchange(m_closeWhenSaved, false))
        m_window->close();
    else if (!m_waitingFile.isEmpty())
        open(std::exchange(m_waitingFile, {}));
}

/// Beside the original, and not under its name.
QString FileCommands::proposedPath() const {
    const QFileInfo original(m_workbench.picture().loaded().path);
    const QString name = original.completeBaseName() + '-' + AppVars::applicationName().toLower();
    return original.dir().filePath(name + '.' + original.suffix());
}

void FileCommands::saveResult(Workbench::Sequel sequel) {
    const OpenPicture& picture = m_workbench.picture();
    FileFormatManagerUI formats(m_workbench.formats());
    formats.SetSilentMode(true);
    const PixelPlane outline = fileImageOutline(PixelPlane(picture.data().resultPyramid), picture.saveSize());
    if (SaveOptionsPtr options = formats.GetSaveOptions(m_window, proposedPath(), outline, picture.loaded().metaData)) {
        const QString path = options->fileName;
        m_workbench.save(std::move(options), [this, path, sequel = std::move(sequel)] {
            emit saved(path);
            if (sequel)
                sequel();
        });
    } else if (formats.LastError() != errorText(ErrorText::Canceled))
        Messages::tell(m_window, QMessageBox::Critical, tr("Save Error"), formats.LastError());
    resume();
}

bool FileCommands::mayDropResult(Workbench::Sequel retry) {
    if (!m_workbench.picture().hasUnsavedResult())
        return true;
    const QString name = QFileInfo(m_workbench.picture().loaded().path).fileName();
    const auto answer = Messages::ask(
        m_window, AppVars::applicationName(), tr("The result for \"%1\" has not been saved. Save it now?").arg(name),
        {{QMessageBox::Save}, {QMessageBox::Discard, tr("Don't Save")}, {QMessageBox::Cancel}}, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        saveResult(std::move(retry));
    return answer == QMessageBox::Discard;
}

bool FileCommands::mayInterrupt() {
    return QMessageBox::question(m_window, AppVars::applicationName(), tr("Interrupt image processing?"))
           == QMessageBox::Yes;
}

bool FileCommands::mayClose() {
    using enum Workbench::Activity;
    if (m_workbench.activity() == Saving) {
        m_closeWhenSaved = true;
        return false;
    }
    if (m_workbench.activity() == Rendering && !mayInterrupt())
        return false;

    // Before a load the user has been asked about the result already.
    const bool asked = m_workbench.activity() == Loading;
    m_waitingFile.clear();
    m_workbench.cancelAndWait();
    return asked || mayDropResult([this] { m_window->close(); });
}

} // namespace Nirax
