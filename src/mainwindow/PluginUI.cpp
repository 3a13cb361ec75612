#include "mainwindow/PluginUI.h"

#include "dataview/MoveTool.h"
#include "fileformat/StandardMetaData.h"
#include "formatui/dialog/DisplayNames.h"
#include "mainwindow/Decorator.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/PictureView.h"
#include "mainwindow/Preferences.h"
#include "mainwindow/PrintMode.h"
#include "mainwindow/ToolBox.h"
#include "mainwindow/WindowLayout.h"
#include "mainwindow/actions/TVirnActionSet.h"
#include "mainwindow/batch/BatchDialog.h"
#include "mainwindow/dialogs/AboutDialog.h"
#include "mainwindow/dialogs/OptionsUI.h"
#include "mainwindow/presets/PresetPanel.h"
#include "mainwindow/retouch/Cropper.h"
#include "mainwindow/retouch/Retoucher.h"
#include "picture/batch/VirnBatchThread.h"
#include "publishui/PublishDialog.h"
#include "settings/AppVars.h"
#include "ui_PluginUI.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QTimer>

using namespace Nirax;
using Document::EvalProgressBar;
using Side = PictureView::Side;

namespace {

QString droppedFile(const QDropEvent& event) {
    const QString path = event.mimeData()->urls().value(0).toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

QString sizeText(const OpenPicture& picture) {
    if (picture.isEmpty())
        return {};
    const auto dimensions = [](const ISize& size) {
        return QStringLiteral("%1 × %2").arg(size.width).arg(size.height);
    };
    const ISize working = picture.data().source.size();
    if (working == picture.saveSize())
        return PluginUI::tr("%1 pixels").arg(dimensions(working));
    return PluginUI::tr("%1 pixels, processed at %2").arg(dimensions(picture.saveSize()), dimensions(working));
}

} // namespace

QMenu* PluginUI::recentFilesMenu() {
    return m_files->recentFiles().menu();
}

VirnOption PluginUI::currentOption() const {
    VirnOption option;
    m_form->settings->fromScreenTo(option);
    return option;
}

BasePreset PluginUI::currentSettings() const {
    BasePreset preset;
    m_form->settings->fromScreenTo(preset);
    m_form->decoration->fromScreenTo(preset);
    return preset;
}

void PluginUI::showSettings(const BasePreset& preset) {
    m_form->settings->toScreenFrom(preset);
    m_form->express->copyValues();
    m_form->decoration->toScreenFrom(preset);
    settingsChanged();
}

/// Brings the preview into sight, unless the result on screen still matches.
void PluginUI::settingsChanged() {
    if (!m_workbench->isIdle())
        return;
    if (m_view->side() == Side::After && m_workbench->picture().hasResultFor(currentOption()))
        return decorationChanged();
    m_view->show(Side::Before);
    m_tools->select(&m_view->previewTool());
    updatePreview();
}

void PluginUI::decorationChanged() {
    if (m_view->side() == Side::After)
        m_decorator->updateResult();
    else
        settingsChanged();
}

void PluginUI::updatePreview() {
    if (m_workbench->isIdle() && !m_workbench->picture().isEmpty() && m_view->side() == Side::Before)
        m_workbench->preview().request(
            {currentOption(), m_view->previewTool().effectRect(), m_decorator->previewStep()});
}

void PluginUI::loadImage(const QString& path) {
    m_files->open(path);
}

void PluginUI::my_btnFileLoad_clicked() {
    m_files->askToOpen();
}

void PluginUI::my_btnFileSave_clicked() {
    m_savingAsShown = false;
    const bool stale = m_workbench->picture().hasResult() && !m_workbench->picture().hasResultFor(currentOption());
    switch (stale && m_workbench->isIdle() ? m_retoucher->askBeforeSave() : Retoucher::SaveChoice::Rerun) {
    case Retoucher::SaveChoice::Rerun: return withCurrentResult([this] { m_files->saveResult(); }, true);
    case Retoucher::SaveChoice::AsShown: return saveAsShown();
    case Retoucher::SaveChoice::Cancel: return showState();
    }
}

void PluginUI::printImage() {
    if (m_print->isActive())
        return;
    const auto open = [this] {
        const OpenPicture& picture = m_workbench->picture();
        const DataStorage::DataPyramid& result = picture.data().resultPyramid;
        if (result.isEmpty())
            return;
        // The file's resolution, for the result's pixels, which may be fewer than the file's.
        using Document::FileFormat::Resolution;
        const Resolution stored = Resolution::of(picture.loaded().metaData);
        const double perInch = stored.unit == Resolution::Centimetre ? 2.54 : 1.0;
        const ISize file = picture.loaded().fileSize;
        const double kx = file.width > 0 ? double(result.width()) / file.width : 1.0;
        const double ky = file.height > 0 ? double(result.height()) / file.height : 1.0;
        m_print->enter(result, {stored.x * perInch * kx, stored.y * perInch * ky}, picture.loaded().path);
    };
    if (m_workbench->picture().hasResult()) {
        m_view->show(Side::After);
        if (m_decorator->completeResult())
            open();
        return;
    }
    withCurrentResult(open);
}

void PluginUI::saveAsShown() {
    m_view->show(Side::After);
    showState();
    if (!m_decorator->completeResult())
        return;
    m_savingAsShown = true;
    m_files->saveResult();
}

void PluginUI::publish(const QString& service) {
    withCurrentResult(
        [this, service] {
            const OpenPicture& picture = m_workbench->picture();
            // The dialog reads the pyramid while it runs: this copy shares its tiles and outlives it.
            const DataStorage::DataPyramid pyramid = picture.data().resultPyramid;
            if (pyramid.levelCount() == 0)
                return;
            Publish::PublishDialog* dialog = Publish::MakePublishDialog(service, this);
            if (!dialog)
                return;
            dialog->SetDataSource(picture.loaded().metaData, pyramid);
            dialog->exec();
            dialog->deleteLater();
        },
        true);
}

void PluginUI::tellSaved(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QString notice = std::exchange(m_savingAsShown, false)
                               ? tr("Saved as shown, with the settings of its last run: %1").arg(name)
                               : tr("Saved: %1").arg(name);
    tell(notice, path);
}

void PluginUI::tellPrintedToFile(const QString& path) {
    tell(tr("PDF saved: %1").arg(QFileInfo(path).fileName()), path);
}

void PluginUI::tell(const QString& notice, const QString& path) {
    m_form->sizeLabel->setText(notice);
    m_form->sizeLabel->setToolTip(path);
    m_noticeTimer->start();
}

void PluginUI::runFilter() {
    withCurrentResult({});
}

void PluginUI::withCurrentResult(const std::function<void()>& sequel, bool strokesMayGo) {
    // A shortcut leaves the focus in a field whose number may be half typed.
    m_form->imageWindow->setFocus();
    const VirnOption option = currentOption();
    const auto decorateAndGoOn = [this, sequel] {
        if (m_decorator->completeResult() && sequel)
            sequel();
    };
    if (!m_workbench->picture().hasResultFor(option))
        return strokesMayGo || m_retoucher->mayDropStrokes() ? m_workbench->render(option, decorateAndGoOn)
                                                             : showState();
    showAfter();
    showState();
    decorateAndGoOn();
}

void PluginUI::exitCancel() {
    m_workbench->cancel();
}

void PluginUI::showAfter() {
    if (m_workbench->picture().hasResult())
        m_view->show(Side::After);
    else
        runFilter();
}

void PluginUI::sideChanged() {
    DataView::AbstractTool* previewTool = &m_view->previewTool();
    if (m_view->side() == Side::After && m_tools->current() == previewTool) {
        m_handStandsIn = true;
        m_tools->select(m_handTool.get());
    } else if (m_view->side() == Side::Before && std::exchange(m_handStandsIn, false)) {
        m_tools->select(previewTool);
    }
    if (m_view->side() == Side::After)
        m_decorator->updateResult();
    showState();
    updatePreview();
}

void PluginUI::toolChosen(DataView::AbstractTool* tool) {
    m_handStandsIn = false;
    if (tool == &m_view->previewTool())
        m_view->show(Side::Before);
}

void PluginUI::activityChanged() {
    const bool running = m_workbench->activity() == Workbench::Activity::Rendering;
    if (m_workbench->isIdle())
        m_view->hideProgress();
    else if (running)
        m_view->showProgress(m_workbench->progress(), EvalProgressBar::StopButton, 0);
    else
        m_view->showProgress(m_workbench->progress(), EvalProgressBar::CancelButton, PictureView::patienceMs);
    setEnableGui(m_workbench->isIdle(), running);
    updatePreview();
}

void PluginUI::setEnableGui(bool enable, bool runMode) {
    m_actions->setMenuState(enable ? TVirnActionSet::Normal : runMode ? TVirnActionSet::Running : TVirnActionSet::Busy);
    showState();
}

void PluginUI::showState() {
    const OpenPicture& picture = m_workbench->picture();
    const bool enabled = m_actions->menuState() == TVirnActionSet::Normal;
    const bool cropping = m_cropper->isCropping();
    const bool printing = m_print && m_print->isActive(); // The print mode goes first when the window closes.
    const bool workable = enabled && !picture.isEmpty() && !cropping && !printing;
    const bool after = m_view->side() == Side::After;

    for (TActionWrapper* action : {m_actions->fileSaveAction(), m_actions->printAction(), m_actions->runAction()})
        action->setEnabled(workable);
    m_actions->setPublishEnabled(workable);
    m_actions->runAction()->setChecked(m_actions->menuState() == TVirnActionSet::Running);
    for (QWidget* panel :
         std::initializer_list<QWidget*>{m_form->presetsArea, m_form->settingsArea, m_form->toolOptions})
        panel->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{m_form->toolStrip, m_form->tabBefore, m_form->tabAfter})
        control->setEnabled(workable);
    m_form->tabCompare->setEnabled(workable && picture.hasResult());

    (m_view->isComparing() ? m_form->tabCompare : after ? m_form->tabAfter : m_form->tabBefore)->setChecked(true);
    m_form->pages->setCurrentWidget(picture.isEmpty() && enabled ? m_form->welcomePage : m_form->imageWindow);
    if (!m_noticeTimer->isActive()) {
        m_form->sizeLabel->setText(sizeText(picture));
        m_form->sizeLabel->setToolTip({});
    }
    m_form->hints->setAdvice(picture.isEmpty()       ? tr("HINT_Empty")
                             : cropping              ? QCoreApplication::translate("DocumentTools", "HINT_CropTool")
                             : m_view->isComparing() ? tr("HINT_Compare")
                             : after                 ? tr("HINT_Result")
                                                     : tr("HINT_Previewing"));

    // The window manager draws the title in its own font.
    const QString name = Document::FileFormat::namesAsTheyAreForOthers(QFileInfo(picture.loaded().path).fileName());
    setWindowTitle(name.isEmpty() ? AppVars::applicationName() : name + " — " + AppVars::applicationName());
}

void PluginUI::showBatch() {
    const auto makeThread = [this](const BasePreset& preset) {
        auto thread = std::make_unique<VirnBatchThread>();
        thread->megaPixelLimit = Preferences::maxMegaPixels.value();
        VirnUI::fromPresetTo(preset, thread->option);
        PostArtUI::fromPresetTo(preset, thread->postOption);
        thread->postArt.OpenArchive(m_decorator->archiveName());
        return thread;
    };
    BatchDialog(currentSettings(), m_presets->store().presets(), makeThread, this).exec();
}

void PluginUI::showOption() {
    if (OptionsUI(this).exec() != QDialog::Accepted)
        return;
    m_layout->applyPreferences();
    m_view->resizePreviewRect();
    updatePreview();
}

void PluginUI::OnShowAboutTriggered() {
    AboutDialog(this).exec();
}

void PluginUI::zoomIn() {
    m_view->zoomIn();
}

void PluginUI::zoomOut() {
    m_view->zoomOut();
}

void PluginUI::zoomFit() {
    m_view->zoomFit();
}

void PluginUI::zoom100() {
    m_view->zoom100();
}

void PluginUI::keyBraceLeft() {
    m_retoucher->stepSize(-1);
}

void PluginUI::keyBraceRight() {
    m_retoucher->stepSize(1);
}

bool PluginUI::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FileOpen: loadImage(static_cast<QFileOpenEvent*>(event)->file()); return true;
    case QEvent::StatusTip: m_form->hints->showHint(static_cast<QStatusTipEvent*>(event)->tip()); return true;
    case QEvent::WindowBlocked: m_form->hints->showHint({}); break;
    case QEvent::WindowUnblocked: QTimer::singleShot(0, m_files.get(), &FileCommands::resume); break;
    case QEvent::LanguageChange: setLang(); break;
    case QEvent::StyleChange: m_view->applyTheme(); break;
    default: break;
    }
    return QMainWindow::event(event);
}

void PluginUI::closeEvent(QCloseEvent* event) {
    event->setAccepted(m_files->mayClose());
}

void PluginUI::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(*event).isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void PluginUI::dropEvent(QDropEvent* event) {
    // Posted, since the program that the file came from waits for this call to return.
    QCoreApplication::postEvent(this, new QFileOpenEvent(droppedFile(*event)));
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
