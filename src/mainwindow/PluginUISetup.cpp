// How the main window is put together, and taken apart.
#include "dataview/MoveTool.h"
#include "dataview/ZoomTool.h"
#include "mainwindow/Decorator.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/PanelMakers.h"
#include "mainwindow/PictureView.h"
#include "mainwindow/PluginUI.h"
#include "mainwindow/PrintMode.h"
#include "mainwindow/ToolBox.h"
#include "mainwindow/WindowLayout.h"
#include "mainwindow/actions/Hotkeys.h"
#include "mainwindow/actions/TVirnActionSet.h"
#include "mainwindow/panels/PinnedTabs.h"
#include "mainwindow/presets/PresetPanel.h"
#include "mainwindow/retouch/ColorPicker.h"
#include "mainwindow/retouch/Cropper.h"
#include "mainwindow/retouch/Retoucher.h"
#include "settings/AppSettings.h"
#include "settings/AppVars.h"
#include "ui_PluginUI.h"

#include <QTabWidget>
#include <QTimer>

using namespace Nirax;

namespace {

constexpr char lastSettingsKey[] = "LastSettings";
constexpr int noticeMs = 5000;

BasePreset storedSettings() {
    BasePreset preset;
    return preset.loadFrom(applicationSettings().value(lastSettingsKey).toString()) ? preset : BasePreset();
}

void storeSettings(const BasePreset& preset) {
    QString text;
    preset.saveTo(text);
    applicationSettings().setValue(lastSettingsKey, text);
}

/// The platform's first, then Ctrl+Y and Ctrl+Shift+Z wherever the platform lacks them.
QList<QKeySequence> redoKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

/// The button and the action of a feature that the program lacks.
void withhold(TActionWrapper* action, QToolButton* button) {
    action->becomeDefaultFor(button);
    action->setVisible(false);
    button->hide();
}

} // namespace

PluginUI::PluginUI(QWidget* parent, FilterRecord*, short*)
    : QMainWindow(parent), m_form(std::make_unique<Ui_PluginUIClass>()) {
    InstallPropertyPanels();
    m_form->setupUi(this);
    m_form->express->mirror(*m_form->settings);
    m_settingsTabs = new PinnedTabs(m_form->settings->findChild<QTabWidget*>("tabBase"), m_form->lookArea);
    new PinnedPages(m_settingsTabs, m_form->settingsArea);
    m_layout = std::make_unique<WindowLayout>(this, *m_form);
    m_workbench = std::make_unique<Workbench>();
    m_decorator = std::make_unique<Decorator>(*m_form->decoration, m_workbench->picture());
    m_files = std::make_unique<FileCommands>(this, *m_workbench);
    m_view = std::make_unique<PictureView>(m_workbench->picture(), m_form->imageWindow, m_form->navigator);
    m_print =
        std::make_unique<PrintMode>(m_form->imageWindow, m_form->navigator, m_form->sideLayout,
                                    std::vector<QWidget*>{m_form->toolOptions, m_form->lookArea, m_form->hintsArea});
    m_actions = std::make_unique<TVirnActionSet>(
        this, TVirnActionSet::WindowHooks{[this] { return recentFilesMenu(); }, [this] { OnShowAboutTriggered(); },
                                          [this](const QString& service) { publish(service); }});
    m_noticeTimer = new QTimer(this);
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(noticeMs);
    setMenuBar(m_actions->menuBar());

    setUpTools();
    setUpPresets();
    bindActions();
    declareHotkeys();
    connectCollaborators();
    showSettings(storedSettings());
    setLang();
}

PluginUI::~PluginUI() {
    m_print.reset();
    m_retoucher->stopWorkers();
    storeSettings(currentSettings());
    hotKeyList.clear();

    // The widgets outlive the collaborators, and commit an edit when they lose the focus.
    m_form->settings->disconnect(this);
    m_form->decoration->disconnect(this);
}

void PluginUI::setUpTools() {
    m_handTool = std::make_unique<DataView::MoveTool>();
    m_zoomTool = std::make_unique<DataView::ZoomTool>();
    m_tools = std::make_unique<ToolBox>(m_form->imageWindow, m_form->toolOptions, m_form->lookArea);
    m_tools->add(m_form->btnPreviewTool, &m_view->previewTool());
    m_tools->add(m_form->btnHandTool, m_handTool.get());
    m_tools->add(m_form->btnZoomTool, m_zoomTool.get());
    m_tools->select(&m_view->previewTool());

    // These follow the tool box and the view before the window itself does.
    const Retoucher::Buttons buttons{m_form->btnHistoryTool, m_form->btnSmudgeTool, m_form->btnDodgeTool,
                                     m_form->btnBurnTool,    m_form->btnUndo,       m_form->btnRedo};
    m_retoucher = std::make_unique<Retoucher>(buttons, *m_tools, *m_workbench, *m_view, *m_decorator);
    m_cropper = std::make_unique<Cropper>(m_form->btnCropTool, m_form->imageWindow, *m_tools, *m_workbench, *m_view,
                                          [this] { return m_retoucher->mayDropStrokes(); });
    m_colorPicker = std::make_unique<ColorPicker>(m_form->settings->colorSwatch, m_form->imageWindow, *m_tools,
                                                  *m_workbench, *m_view);
}

void PluginUI::setUpPresets() {
    m_presets = std::make_unique<PresetPanel>([this] { return currentSettings(); });
    m_presets->shareLibrary(m_decorator->filter().art);
    m_form->presetsLayout->addWidget(m_presets.get());
    connect(m_presets.get(), &PresetPanel::presetChosen, this, &PluginUI::showSettings);
    connect(this, &PluginUI::settingsEdited, m_presets.get(), &PresetPanel::markEdited);
    connect(&m_workbench->picture(), &OpenPicture::sourceChanged, m_presets.get(),
            [this] { m_presets->setPicture(DataStorage::PixelPlane(m_workbench->picture().data().source)); });
}

void PluginUI::bindActions() {
    const Ui_PluginUIClass& form = *m_form;
    m_actions->fileLoadAction()->connect(form.btnFileLoad, this, &PluginUI::my_btnFileLoad_clicked);
    m_actions->fileSaveAction()->connect(form.btnFileSave, this, &PluginUI::my_btnFileSave_clicked);
    m_actions->printAction()->connect(form.btnPrint, this, &PluginUI::printImage);
    m_actions->batchProcessingAction()->connect(form.btnBatch, this, &PluginUI::showBatch);
    m_actions->runAction()->connect(form.btnRun, this, &PluginUI::runFilter);
    m_actions->showOptionsAction()->connect(form.btnOption, this, &PluginUI::showOption);
    if (AppVars::hasProductUrl())
        m_actions->productWebPageAction()->becomeDefaultFor(form.btnLink);
    else
        withhold(m_actions->productWebPageAction(), form.btnLink);
    m_actions->showAboutAction()->becomeDefaultFor(form.btnInfo);
    m_actions->showHelpAction()->becomeDefaultFor(form.btnHelp);
    connect(m_actions->stopAction(), &QAction::triggered, this, &PluginUI::exitCancel);
    connect(form.btnWelcomeOpen, &QPushButton::clicked, m_actions->fileLoadAction(), &QAction::trigger);
}

void PluginUI::declareHotkeys() {
    using namespace Qt;
    const Ui_PluginUIClass& form = *m_form;
    hotKeyList = {
        {form.btnHelp, "Help", m_actions->showHelpAction()},
        {form.btnInfo, "About", m_actions->showAboutAction()},
        {form.btnFileLoad, "Open Image", m_actions->fileLoadAction()},
        {form.btnFileSave, "Save Image", m_actions->fileSaveAction()},
        {form.btnPrint, "Print Image", m_actions->printAction()},
        {form.btnRun, "Run", m_actions->runAction()},
        {nullptr, "Zoom In", {Key_Plus, CTRL | Key_Plus, Key_Equal, CTRL | Key_Equal}, [this] { zoomIn(); }},
        {nullptr,
         "Zoom Out",
         {Key_Minus, CTRL | Key_Minus, Key_Underscore, CTRL | Key_Underscore},
         [this] { zoomOut(); }},
        {nullptr, "Size down", {QKeySequence(Key_BracketLeft), Key_BraceLeft}, [this] { keyBraceLeft(); }},
        {nullptr, "Size up", {QKeySequence(Key_BracketRight), Key_BraceRight}, [this] { keyBraceRight(); }},
        {nullptr, "Zoom Fit", {CTRL | Key_0}, [this] { zoomFit(); }},
        {nullptr, "Zoom 100", {CTRL | Key_1}, [this] { zoom100(); }},
        {form.btnUndo, "Undo", QKeySequence::keyBindings(QKeySequence::Undo), {}},
        {form.btnRedo, "Redo", redoKeys(), {}},
        {form.btnHandTool, "Hand", Key_H},
        {form.btnZoomTool, "Zoom", Key_Z},
    };
    initApplicationHotkeys(this);
}

void PluginUI::connectCollaborators() {
    connect(m_form->settings, &VirnUI::valueChanged, this, &PluginUI::settingsChanged);
    connect(m_form->settings, &VirnUI::valueChanged, this, &PluginUI::settingsEdited);
    connect(m_form->decoration, &PostArtUI::valueChanged, this, &PluginUI::decorationChanged);
    connect(m_form->decoration, &PostArtUI::valueChanged, this, &PluginUI::settingsEdited);
    connect(m_form->tabBefore, &QPushButton::clicked, this, [this] { m_view->show(PictureView::Side::Before); });
    connect(m_form->tabAfter, &QPushButton::clicked, this, [this] {
        m_view->compare(false);
        showAfter();
    });
    connect(m_form->tabCompare, &QPushButton::clicked, this, [this] { m_view->compare(true); });
    connect(m_tools.get(), &ToolBox::chosen, this, &PluginUI::toolChosen);
    connect(m_retoucher.get(), &Retoucher::resultNeeded, this, &PluginUI::showAfter);
    connect(m_cropper.get(), &Cropper::croppingChanged, this, &PluginUI::showState);
    connect(m_files.get(), &FileCommands::saved, this, &PluginUI::tellSaved);
    connect(m_noticeTimer, &QTimer::timeout, this, &PluginUI::showState);
    connect(m_print.get(), &PrintMode::entered, this, [] { setEnableHotkeys(false, hotkeysOfModalTools()); });
    connect(m_print.get(), &PrintMode::left, this, [] { setEnableHotkeys(true); });
    connect(m_print.get(), &PrintMode::entered, this, &PluginUI::showState);
    connect(m_print.get(), &PrintMode::left, this, &PluginUI::showState);
    connect(m_print.get(), &PrintMode::printedToFile, this, &PluginUI::tellPrintedToFile);
    connect(m_print.get(), &PrintMode::entering, m_view.get(), [this] { m_view->suspendFitting(true); });
    connect(m_print.get(), &PrintMode::left, m_view.get(), [this] { m_view->suspendFitting(false); });
    connect(&m_workbench->picture(), &OpenPicture::sourceChanged, m_print.get(), &PrintMode::leave);

    connect(m_workbench.get(), &Workbench::activityChanged, this, &PluginUI::activityChanged);
    connect(&m_workbench->picture(), &OpenPicture::resultAccepted, this, &PluginUI::showAfter);
    connect(m_view.get(), &PictureView::sideChanged, this, &PluginUI::sideChanged);
    connect(m_view.get(), &PictureView::cancelRequested, this, &PluginUI::exitCancel);

    connect(&m_view->previewTool(), &DataView::PreviewRectTool::effectRectChanged, this, &PluginUI::updatePreview);
    connect(&m_workbench->preview(), &Preview::finished, m_view.get(), &PictureView::showPreview);
    connect(&m_workbench->preview(), &Preview::finished, m_view.get(), &PictureView::hideProgress);
    connect(&m_workbench->preview(), &Preview::started, this, [this] {
        m_view->showProgress(&m_workbench->preview().progress(), Document::EvalProgressBar::NoButton,
                             PictureView::patienceMs);
    });
}

void PluginUI::setLang() {
    // The settings and the decoration follow the application's language signal, which comes first.
    m_form->retranslateUi(this);
    m_form->express->copyTexts();
    m_settingsTabs->copyTexts();
    m_form->tabDecoration->setStatusTip(m_form->decoration->statusTip());

    // The form has given the new tips to the buttons, which lose them unless their actions have them too.
    for (QToolButton* button : m_form->topBar->findChildren<QToolButton*>()) {
        if (auto* action = qobject_cast<TActionWrapper*>(button->defaultAction()))
            action->becomeDefaultFor(button);
    }
    initTooltipHotkeys();
    showState();
}
