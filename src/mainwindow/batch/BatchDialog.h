// The batch from start to end, on three pages: its settings, its progress and its report. It remembers the folders
// and the format. GUI thread.
#pragma once

#include "mainwindow/batch/FormatChooser.h"
#include "picture/batch/BatchThread.h"
#include "settings/BasePreset.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>

class Ui_BatchDialogClass;

namespace Nirax {

class BatchDialog : public QDialog {
    Q_OBJECT

public:
    /// Gives a thread that applies the preset.
    using ThreadMaker = std::function<std::unique_ptr<BatchThread>(const BasePreset&)>;

    /// The current settings are offered before the presets.
    BatchDialog(const BasePreset& currentSettings, const QList<BasePreset>& presets, ThreadMaker makeThread,
                QWidget* parent = nullptr);
    ~BatchDialog() override;

    void addSourceFolder(const QString& folder);

    /// While a batch runs, this only cancels it, and the report follows.
    void reject() override;

private:
    void connectControls();
    void restoreSettings();
    BatchSettings shownSettings() const;
    void showPage(QWidget* page);
    void updateButtons();
    void askForSource();
    void askForTarget();

    void start();
    /// False, after telling the user, where the batch could not write.
    bool targetIsWritable(const QString& folder);
    bool settleReplacing(BatchSettings& settings, const QList<BatchItem>& items);
    void fileStarted(int index, int count, const QString& path);
    void showProgress();
    void showReport();

    std::unique_ptr<Ui_BatchDialogClass> m_form;
    QList<BasePreset> m_presets;
    ThreadMaker m_makeThread;
    Document::FileFormat::FileFormatManager m_formats;
    std::unique_ptr<FormatChooser> m_format;
    std::unique_ptr<BatchThread> m_thread; ///< Only while a batch runs.
    QTimer m_progressTimer;
    Qt::WindowFlags m_titleBarFlags; ///< Given back when the batch ends.
    int m_fileIndex = 0;
    QElapsedTimer m_clock;
};

} // namespace Nirax
