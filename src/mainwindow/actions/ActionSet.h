// The framework's base for a product's actions: the common ones and the Help menu, for a program or for a plug-in. The
// derived set adds its own menus, and its owner calls initActions() once. GUI thread.
#pragma once

#include "mainwindow/actions/ActionTexts.h"

#include <QMenuBar>
#include <QPointer>

namespace Nirax {

class ActionSet : public QObject {
    Q_OBJECT

public:
    /// In plug-in mode Apply takes the place of Open, Save and Print.
    ActionSet(QWidget* window, bool pluginMode);
    ~ActionSet() override;

    virtual void initActions();
    virtual void createBaseMenu();
    virtual void createMenu() = 0;

    /// The second flag tells a derived set whether the whole window is disabled, or only running.
    virtual void setMenuState(bool busy, bool windowDisabled);
    virtual void translateMenu();

    void setMenuEnabled(bool enabled) { setMenuState(!enabled, true); }
    QMenuBar* menuBar() const { return m_menuBar; }

public slots:
    void setRunMode(bool running) { setMenuState(running, false); }
    void showHelp();
    virtual void showAbout();
    void quitTriggered();
    void visitSite();
    void optionsTriggered();
    /// The texts come from the translators installed, so the language's code is not needed.
    void OnLanguageChanged(const QString&) { translateMenu(); }

protected:
    const bool m_pluginMode;
    QPointer<QWidget> m_window;
    ActionTexts m_texts{this};

    // Those of the other mode are null.
    ActionWrapper* m_open = nullptr;
    ActionWrapper* m_save = nullptr;
    ActionWrapper* m_print = nullptr;
    ActionWrapper* m_apply = nullptr;

    ActionWrapper* m_run = nullptr;
    ActionWrapper* m_busyRun = nullptr; ///< Shows, disabled, in the place of Run while busy.
    ActionWrapper* m_stop = nullptr;
    ActionWrapper* m_help = nullptr;
    ActionWrapper* m_site = nullptr;
    ActionWrapper* m_about = nullptr;
    ActionWrapper* m_preferences = nullptr;

private:
    QPointer<QMenuBar> m_menuBar;
    bool m_busy = false;
};

} // namespace Nirax
