// The main window. It builds the form, and joins collaborators that each have one duty: the workbench holds the picture
// and runs the jobs, the view shows it, the file commands ask the user, and the layout remembers the panels.
// main() makes the only one; GUI thread.
#pragma once

#include "effect/VirnOption.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QTimer;
class TVirnActionSet;
class Ui_PluginUIClass;
struct FilterRecord;

namespace Nirax {
class ColorPicker;
class Cropper;
class Decorator;
class FileCommands;
class PictureView;
class PinnedTabs;
class PresetPanel;
class PrintMode;
class Retoucher;
class ToolBox;
class WindowLayout;
class Workbench;
namespace DataView {
class AbstractTool;
class MoveTool;
class ZoomTool;
} // namespace DataView
} // namespace Nirax

class PluginUI : public QMainWindow {
    Q_OBJECT

public:
    /// An image editor that hosts the effect would hand over its records; the program has none.
    explicit PluginUI(QWidget* parent = nullptr, FilterRecord* hostRecord = nullptr, short* hostParameters = nullptr);
    ~PluginUI() override;

    Nirax::Workbench& workbench() const { return *m_workbench; }
    Nirax::PictureView& view() const { return *m_view; }
    TVirnActionSet& actionSet() const { return *m_actions; }
    Nirax::Decorator& decorator() const { return *m_decorator; }
    Nirax::PrintMode& printMode() const { return *m_print; }
    QMenu* recentFilesMenu();

    /// Everything that the panels are set to.
    Nirax::BasePreset currentSettings() const;

    /// Sets the panels, and previews the outcome.
    void showSettings(const Nirax::BasePreset& preset);

    /// Disables the commands and panels for a run (`runMode`) or for other work, or enables them again.
    void setEnableGui(bool enable, bool runMode = false);

public slots:
    void loadImage(const QString& path);
    void my_btnFileLoad_clicked();
    void my_btnFileSave_clicked();
    void runFilter();
    void exitCancel();
    void showBatch();
    void showOption();
    void OnShowAboutTriggered();
    void zoomIn();
    void zoomOut();
    void zoomFit();
    void zoom100();
    void keyBraceLeft();
    void keyBraceRight();

signals:
    /// The user has changed a control, as opposed to showSettings().
    void settingsEdited();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction, in PluginUISetup.cpp.
    void setUpTools();
    void setUpPresets();
    void bindActions();
    void declareHotkeys();
    void connectCollaborators();
    void setLang();

    VirnOption currentOption() const;
    void settingsChanged();
    void decorationChanged();
    void updatePreview();

    /// Makes the result that of the current settings and shows it; `sequel` follows unless that fails.
    void withCurrentResult(const std::function<void()>& sequel, bool strokesMayGo = false);
    /// Saves the result on screen, whatever settings the panels hold now.
    void saveAsShown();
    /// Opens the print panel on the current result, decorations included.
    void printImage();
    /// Shows the dialog that publishes the current result to the service.
    void publish(const QString& service);
    void tellSaved(const QString& path);
    void tellPrintedToFile(const QString& path);
    /// For a while, in place of the picture's size; the whole path shows as its tip.
    void tell(const QString& notice, const QString& path);
    void showAfter();
    void sideChanged();
    void toolChosen(Nirax::DataView::AbstractTool* tool);
    void activityChanged();
    void showState();

    // Each may refer to those before it.
    std::unique_ptr<Ui_PluginUIClass> m_form;
    std::unique_ptr<Nirax::WindowLayout> m_layout;
    std::unique_ptr<Nirax::Workbench> m_workbench;
    std::unique_ptr<Nirax::Decorator> m_decorator;
    std::unique_ptr<Nirax::FileCommands> m_files;
    std::unique_ptr<Nirax::PictureView> m_view;
    std::unique_ptr<Nirax::DataView::MoveTool> m_handTool;
    std::unique_ptr<Nirax::DataView::ZoomTool> m_zoomTool;
    std::unique_ptr<Nirax::ToolBox> m_tools;
    std::unique_ptr<Nirax::Retoucher> m_retoucher;
    std::unique_ptr<Nirax::Cropper> m_cropper;
    std::unique_ptr<Nirax::ColorPicker> m_colorPicker;
    std::unique_ptr<TVirnActionSet> m_actions;
    std::unique_ptr<Nirax::PresetPanel> m_presets;

    bool m_handStandsIn = false; ///< For the preview tool, which has no use on After.
    bool m_savingAsShown = false;
    std::unique_ptr<Nirax::PrintMode> m_print; ///< Last, so that it lets go of the views first.
    QTimer* m_noticeTimer = nullptr;           ///< Ends a brief notice in place of the picture's size.
    Nirax::PinnedTabs* m_settingsTabs = nullptr;
};
