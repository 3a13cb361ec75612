// Opening, saving and leaving as the user meets them: the dialogs, and the questions before work is lost. The window
// owns it; GUI thread.
#pragma once

#include "mainwindow/RecentFiles.h"
#include "mainwindow/picture/Workbench.h"

namespace Nirax {

class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(QWidget* window, Workbench& workbench);

    RecentFiles& recentFiles() { return m_recentFiles; }

    void askToOpen();

    /// During a job or a dialog the file waits for its end; of several, the last one does.
    void open(const QString& path);

    /// Asks where and how, and saves the result as it is.
    void saveResult(Workbench::Sequel sequel = {});

    /// Whether the window may close now. When it has to wait for a save, it is closed again afterwards.
    bool mayClose();

    /// Does what had to wait for the end of a job or of a dialog.
    void resume();

signals:
    /// The result is in that file now.
    void saved(const QString& path);

private:
    /// True when nothing is lost or the user agrees. When they save first, it is false, and `retry` follows the save.
    bool mayDropResult(Workbench::Sequel retry);
    bool mayInterrupt();
    QString proposedPath() const;

    QWidget* m_window;
    Workbench& m_workbench;
    RecentFiles m_recentFiles;
    QString m_waitingFile;
    bool m_closeWhenSaved = false;
};

} // namespace Nirax
