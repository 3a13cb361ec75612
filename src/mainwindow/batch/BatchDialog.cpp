#include "mainwindow/batch/BatchDialog.h"

#include "formatui/dialog/DisplayNames.h"
#include "formatui/dialog/LoadFileDialog.h"
#include "formatui/dialog/NiraxFileDialog.h"
#include "mainwindow/actions/WebPages.h"
#include "mainwindow/dialogs/Messages.h"
#include "mainwindow/presets/PresetStore.h"
#include "platform/SystemLocations.h"
#include "settings/AppSettings.h"
#include "settings/AppVars.h"
#include "ui_BatchDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace Nirax {
namespace {

constexpr char sourcesKey[] = "Batch/SourceFolders";
constexpr char targetKey[] = "Batch/TargetFolder";
constexpr char formatKey[] = "Batch/Format";
constexpr int progressIntervalMs = 50;

enum ReportColumn { FileColumn, ReasonColumn };

QString headlineOf(const BatchReport& report) {
    if (report.fatal)
        return BatchDialog::tr("The batch has been stopped");
    return report.cancelled ? BatchDialog::tr("The batch has been canceled") : BatchDialog::tr("The batch is finished");
}

/// Minutes and seconds, or hours, minutes and seconds.
QString durationText(qint64 milliseconds) {
    const qint64 seconds = (milliseconds + 500) / 1000;
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg((seconds / 60) % 60, seconds >= 3600 ? 2 : 1, 10, QChar('0'))
                                          .arg(seconds % 60, 2, 10, QChar('0'));
    return seconds >= 3600 ? QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds) : minutesAndSeconds;
}

QString summaryOf(const BatchReport& report, const QString& targetFolder, qint64 elapsedMs) {
    QStringList lines;
    if (report.fatal)
        lines << BatchDialog::tr("\"%1\": %2").arg(report.fatal->path, report.fatal->reason);
    if (report.pictures > 0)
        lines << BatchDialog::tr("%1 of %n picture(s) saved in \"%2\".", nullptr, report.pictures)
                     .arg(QString::number(report.written), targetFolder);
    lines << BatchDialog::tr("Time taken: %1").arg(durationText(elapsedMs));
    return lines.join("\n\n");
}

} // namespace

BatchDialog::BatchDialog(const BasePreset& currentSettings, const QList<BasePreset>& presets, ThreadMaker makeThread,
                         QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui_BatchDialogClass>()), m_presets(presets),
      m_makeThread(std::move(makeThread)) {
    m_form->setupUi(this);
    // The file and folder names are drawn as they are written.
    Document::FileFormat::showNamesAsTheyAre(*m_form->fileLabel);
    Document::FileFormat::showNamesAsTheyAre(*m_form->summary);
    m_presets.prepend(currentSettings);
    m_presets.first().name = tr("Current settings");
    for (const BasePreset& preset : std::as_const(m_presets))
        m_form->presetList->addItem(shownName(preset.name));
    m_format = std::make_unique<FormatChooser>(m_formats, m_form->formatList, m_form->formatOptions);

    restoreSettings();
    connectControls();
    showPage(m_form->settingsPage);
}

BatchDialog::~BatchDialog() {
    m_form->sourceList->disconnect(this);
    const BatchSettings shown = shownSettings();
    QSettings stored = applicationSettings();
    stored.setValue(sourcesKey, shown.sourceFolders);
    stored.setValue(targetKey, shown.targetFolder);
    stored.setValue(formatKey, shown.extension);
}

void BatchDialog::restoreSettings() {
    const QSettings stored = applicationSettings();
    const QString firstTarget = QDir(Locations::userPicturesFolder()).filePath(AppVars::applicationName());
    m_form->sourceList->addItems(stored.value(sourcesKey).toStringList());
    m_form->targetEdit->setText(stored.value(targetKey, firstTarget).toString());
    m_format->setExtension(stored.value(formatKey, "jpg").toString());
}

void BatchDialog::connectControls() {
    connect(m_form->btnAddSource, &QPushButton::clicked, this, &BatchDialog::askForSource);
    connect(m_form->btnRemoveSource, &QPushButton::clicked, this, [this] {
        qDeleteAll(m_form->sourceList->selectedItems());
        updateButtons();
    });
    connect(m_form->btnTarget, &QPushButton::clicked, this, &BatchDialog::askForTarget);
    connect(m_form->sourceList, &QListWidget::itemSelectionChanged, this, &BatchDialog::updateButtons);
    connect(m_form->targetEdit, &QLineEdit::textChanged, this, &BatchDialog::updateButtons);
    connect(m_form->btnStart, &QPushButton::clicked, this, &BatchDialog::start);
    connect(m_form->btnBack, &QPushButton::clicked, this, [this] { showPage(m_form->settingsPage); });
    connect(m_form->btnClose, &QPushButton::clicked, this, &BatchDialog::reject);
    connect(m_form->btnOpenTarget, &QPushButton::clicked, this,
            [this] { WebPages::openFolder(this, shownSettings().targetFolder); });
    connect(&m_progressTimer, &QTimer::timeout, this, &BatchDialog::showProgress);
}

BatchSettings BatchDialog::shownSettings() const {
    BatchSettings settings;
    for (int row = 0; row < m_form->sourceList->count(); ++row)
        settings.sourceFolders.append(m_form->sourceList->item(row)->text());
    settings.extension = m_format->extension();

    // A typed path starts at home, not wherever the program was started.
    QString target = m_form->targetEdit->text().trimmed();
    if (target == "~" || target.startsWith("~/"))
        target[0] = '.';
    if (!target.isEmpty())
        settings.targetFolder = QDir::cleanPath(QDir::home().absoluteFilePath(target));
    return settings;
}

void BatchDialog::showPage(QWidget* page) {
    m_form->pages->setCurrentWidget(page);
    m_form->btnStart->setVisible(page == m_form->settingsPage);
    m_form->btnBack->setVisible(page == m_form->reportPage);
    m_form->btnOpenTarget->setVisible(page == m_form->reportPage && QFileInfo(shownSettings().targetFolder).isDir());
    m_form->btnClose->setText(page == m_form->progressPage ? tr("Cancel") : tr("Close"));
    (page == m_form->reportPage ? m_form->btnClose : m_form->btnStart)->setDefault(true);
    updateButtons();
}

void BatchDialog::updateButtons() {
    const BatchSettings settings = shownSettings();
    m_form->btnRemoveSource->setEnabled(!m_form->sourceList->selectedItems().isEmpty());
    m_form->btnStart->setEnabled(!settings.sourceFolders.isEmpty() && !settings.targetFolder.isEmpty());
}

void BatchDialog::addSourceFolder(const QString& folder) {
    if (!folder.isEmpty() && !shownSettings().sourceFolders.contains(folder))
        m_form->sourceList->addItem(folder);
    updateButtons();
}

void BatchDialog::askForSource() {
    const QStringList folders = shownSettings().sourceFolders;
    const QString start =
        Locations::existingOrHome(folders.isEmpty() ? Locations::userPicturesFolder() : folders.last());
    addSourceFolder(Document::FileFormat::GetExistingDirectory(this, tr("Add a Source Folder"), start));
}

void BatchDialog::askForTarget() {
    const QString folder = Document::FileFormat::GetExistingDirectory(
        this, tr("Choose the Target Folder"), Locations::existingOrHome(shownSettings().targetFolder));
    if (!folder.isEmpty())
        m_form->targetEdit->setText(folder);
}

void BatchDialog::start() {
    BatchSettings settings = shownSettings();
    const QList<BatchItem> items = planBatch(settings, m_formats);
    if (items.isEmpty()) {
        Messages::tell(this, QMessageBox::Information, windowTitle(),
                       tr("There are no pictures in the source folders."));
        return;
    }
    if (!targetIsWritable(settings.targetFolder) || !settleReplacing(settings, items))
        return;

    m_format->storeOptions();
    m_thread = m_makeThread(m_presets.at(m_form->presetList->currentIndex()));
    m_thread->settings = settings;
    connect(m_thread.get(), &BatchThread::fileStarted, this, &BatchDialog::fileStarted);
    connect(m_thread.get(), &QThread::finished, this, &BatchDialog::showReport);
    fileStarted(0, int(items.size()), items.first().source);
    showPage(m_form->progressPage);
    // The title bar neither closes nor minimises the window while pictures are written; Stop and Escape still cancel.
    m_titleBarFlags = windowFlags();
    Document::FileFormat::fix_dialog_window(this);
    m_progressTimer.start(progressIntervalMs);
    m_clock.start();
    m_thread->start();
}

bool BatchDialog::targetIsWritable(const QString& folder) {
    // A missing folder is made in its nearest existing parent.
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot() && existing.absoluteFilePath() != existing.absolutePath())
        existing.setFile(existing.absolutePath());
    QString problem;
    if (!existing.isDir())
        problem = tr("The target folder cannot be made, as \"%1\" is not a folder.").arg(existing.absoluteFilePath());
    else if (!existing.isWritable())
        problem = existing.absoluteFilePath() == QFileInfo(folder).absoluteFilePath()
                      ? tr("The target folder \"%1\" is write-protected.").arg(folder)
                      : tr("The target folder cannot be made in \"%1\", which is write-protected.")
                            .arg(existing.absoluteFilePath());
    if (problem.isEmpty())
        return true;
    Messages::tell(this, QMessageBox::Warning, windowTitle(), problem);
    return false;
}

/// False when the user would rather not start.
bool BatchDialog::settleReplacing(BatchSettings& settings, const QList<BatchItem>& items) {
    const auto existing =
        std::ranges::count_if(items, [](const BatchItem& item) { return QFile::exists(item.target); });
    if (existing == 0)
        return true;
    const auto answer = Messages::ask(
        this, windowTitle(), tr("%n file(s) in the target folder would be replaced.", nullptr, int(existing)),
        {{QMessageBox::Yes, tr("Replace")}, {QMessageBox::No, tr("Skip")}, {QMessageBox::Cancel}}, QMessageBox::No);
    settings.replaceExisting = answer == QMessageBox::Yes;
    return answer != QMessageBox::Cancel;
}

void BatchDialog::reject() {
    if (m_thread)
        m_thread->progress().stopFlag = true;
    else
        QDialog::reject();
}

void BatchDialog::fileStarted(int index, int count, const QString& path) {
    m_fileIndex = index;
    m_form->countLabel->setText(tr("Picture %1 of %2").arg(index + 1).arg(count));
    m_form->fileLabel->setText(QFileInfo(path).fileName());
    m_form->totalBar->setMaximum(count * BatchThread::barPerFile);
    showProgress();
}

void BatchDialog::showProgress() {
    const int done = m_thread->progress().progressBarDone();
    m_form->totalBar->setValue(done);
    m_form->fileBar->setValue(std::clamp(done - m_fileIndex * BatchThread::barPerFile, 0, BatchThread::barPerFile));
}

void BatchDialog::showReport() {
    m_progressTimer.stop();
    const std::unique_ptr<BatchThread> thread = std::move(m_thread);
    thread->wait();
    Document::FileFormat::changeWindowFlags(this, m_titleBarFlags);
    BatchReport report = thread->report();
    if (!thread->error().isEmpty())
        report.fatal = {thread->settings.targetFolder, thread->error()};

    m_form->headline->setText(headlineOf(report));
    m_form->summary->setText(summaryOf(report, thread->settings.targetFolder, m_clock.elapsed()));
    m_form->writtenList->clear();
    QHash<QString, QString> warnings;
    for (const auto& [path, reason] : std::as_const(report.warnings))
        warnings.insert(path, reason);
    for (const QString& path : std::as_const(report.writtenFiles)) {
        const QString warning = warnings.value(path);
        auto* item = new QTreeWidgetItem(m_form->writtenList, {QFileInfo(path).fileName(), warning});
        item->setFont(FileColumn, Document::FileFormat::fileNameFont());
        item->setToolTip(FileColumn, Qt::convertFromPlainText(path));
        if (!warning.isEmpty())
            item->setToolTip(ReasonColumn, Qt::convertFromPlainText(warning));
    }
    m_form->writtenList->resizeColumnToContents(FileColumn);
    // Only a file read in part has something to say beside its name.
    m_form->writtenList->setColumnHidden(ReasonColumn, report.warnings.isEmpty());
    m_form->writtenList->setVisible(!report.writtenFiles.isEmpty());
    m_form->skippedList->clear();
    for (const auto& [path, reason] : std::as_const(report.skipped)) {
        auto* item = new QTreeWidgetItem(m_form->skippedList, {QFileInfo(path).fileName(), reason});
        item->setFont(FileColumn, Document::FileFormat::fileNameFont());
        item->setToolTip(FileColumn, Qt::convertFromPlainText(path));
        item->setToolTip(ReasonColumn, Qt::convertFromPlainText(reason));
    }
    m_form->skippedList->resizeColumnToContents(FileColumn);
    m_form->skippedList->setVisible(!report.skipped.isEmpty());
    showPage(m_form->reportPage);
    m_form->btnClose->setFocus();
}

} // namespace Nirax
