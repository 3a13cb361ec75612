// The program's commands as actions, and the menu bar that holds them. The main window owns the set, binds the actions
// to its buttons and installs the bar; GUI thread.
#pragma once

#include "mainwindow/actions/ActionTexts.h"

#include <QMenuBar>
#include <QPointer>

#include <functional>

class TVirnActionSet : public QObject {
    Q_OBJECT

public:
    enum EMenuState { Normal, Running, Busy };

    /// What the set needs of the window that owns it.
    struct WindowHooks {
        std::function<QMenu*()> recentFilesMenu; ///< The menu of recent files, which the window keeps.
        std::function<void()> showAbout;
        std::function<void(const QString& service)> publish; ///< Publishes the result to the named service.
    };

    /// The services of the publish menu, by the names that the publish dialogs know; the last two are built but hidden.
    static const QStringList publishServices;

    /// Quit closes the window.
    TVirnActionSet(QWidget* mainWindow, WindowHooks hooks);
    ~TVirnActionSet() override;

    TActionWrapper* fileLoadAction() const { return m_open; }
    TActionWrapper* fileSaveAction() const { return m_save; }
    TActionWrapper* printAction() const { return m_print; }
    TActionWrapper* batchProcessingAction() const { return m_batch; }
    TActionWrapper* showHelpAction() const { return m_help; }
    TActionWrapper* visitSiteAction() const { return m_site; }
    TActionWrapper* showAboutAction() const { return m_about; }
    TActionWrapper* showOptionsAction() const { return m_options; }
    TActionWrapper* stopAction() const { return m_stop; }
    TActionWrapper* runAction() const { return m_run; }
    TActionWrapper* productWebPageAction() const { return m_productPage; }

    /// Only a plug-in has one.
    TActionWrapper* applyAction() const { return nullptr; }

    QMenuBar* menuBar() const { return m_menuBar; }

    EMenuState menuState() const { return m_state; }

    /// Leaving Normal disables all but Run, and Stop while running; returning to it restores what was.
    void setMenuState(EMenuState state);
    /// The publish entries, which need a picture to publish.
    void setPublishEnabled(bool enabled);

public slots:
    void showHelp();
    void visitSite();
    void openProductWebPage();
    void showAbout();
    /// The texts come from the translators installed, so the language's code is not needed.
    void OnLanguageChanged(const QString& code);
    void OnQuitTriggered();
    void OnShowOptionsTriggered();
    /// Prepares the menu that sends it, which is about to open.
    void OnMenuAboutToShow();
    void OnProxyRunTriggered(bool checked);

private:
    void createActions();
    void createMenus();
    QMenu* addMenu(Nirax::ActionTexts::Text title);

    QMenu* m_publishMenu = nullptr;
    QPointer<QWidget> m_window;
    WindowHooks m_hooks;
    Nirax::ActionTexts m_texts{this};
    EMenuState m_state = Normal;

    TActionWrapper* m_open = nullptr;
    TActionWrapper* m_save = nullptr;
    TActionWrapper* m_print = nullptr;
    TActionWrapper* m_batch = nullptr;
    TActionWrapper* m_help = nullptr;
    TActionWrapper* m_site = nullptr;
    TActionWrapper* m_about = nullptr;
    TActionWrapper* m_options = nullptr;
    TActionWrapper* m_stop = nullptr;
    TActionWrapper* m_run = nullptr;
    TActionWrapper* m_productPage = nullptr;

    QAction* m_proxyRun = nullptr; ///< The menu entry that stands for Run or for Stop.
    QAction* m_proxyTarget = nullptr;

    QPointer<QMenuBar> m_menuBar;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_runMenu = nullptr;
};
