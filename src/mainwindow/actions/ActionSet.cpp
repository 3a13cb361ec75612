#include "mainwindow/actions/ActionSet.h"

#include "app/NiraxApplication.h"
#include "mainwindow/actions/MacMenuStrings.h"
#include "mainwindow/actions/WebPages.h"
#include "mainwindow/dialogs/AboutDialog.h"
#include "settings/AppVars.h"

namespace Nirax {
namespace Text = MacMenuStrings;

ActionSet::ActionSet(QWidget* window, bool pluginMode) : m_pluginMode(pluginMode), m_window(window) {
    if (const NiraxApplication* application = NiraxApplication::running())
        connect(application, &NiraxApplication::languageChanged, this, &ActionSet::OnLanguageChanged);
}

ActionSet::~ActionSet() {
    delete m_menuBar;
}

void ActionSet::initActions() {
    if (m_pluginMode) {
        m_apply = m_texts.makeAction(Text::Apply, QKeySequence::Save);
    } else {
        m_open = m_texts.makeAction(Text::Open, QKeySequence::Open);
        m_save = m_texts.makeAction(Text::Save, QKeySequence::Save);
        m_print = m_texts.makeAction(Text::Print, QKeySequence::Print);
    }
    m_busyRun = m_texts.makeAction(Text::Run);
    m_run = m_texts.makeAction(Text::Run, Qt::CTRL | Qt::Key_R);
    m_help = m_texts.makeAction(Text::Help_item, QKeySequence::HelpContents);
    m_site = m_texts.makeAction(Text::Site);
    m_about = m_texts.makeAction(Text::About, {}, QAction::AboutRole);
    m_preferences = m_texts.makeAction(Text::Preferences);
    m_stop = m_texts.makeAction(Text::Cancel);

    m_run->setCheckable(true);
    m_busyRun->setEnabled(false);
    m_stop->setEnabled(false);
    m_stop->setVisible(false);
    // While the maker's address is a placeholder, no entry leads there.
    m_site->setVisible(AppVars::hasProductUrl());
    connect(m_help, &QAction::triggered, this, &ActionSet::showHelp);
    connect(m_about, &QAction::triggered, this, &ActionSet::showAbout);
    connect(m_site, &QAction::triggered, this, &ActionSet::visitSite);

    m_menuBar = new QMenuBar;
    createMenu();
}

void ActionSet::createBaseMenu() {
    QAction* quit = m_texts.makeAction(Text::Quit, {}, QAction::QuitRole);
    QAction* preferences = m_texts.makeAction(Text::Preferences, {}, QAction::PreferencesRole);
    connect(quit, &QAction::triggered, this, &ActionSet::quitTriggered);
    connect(preferences, &QAction::triggered, this, &ActionSet::optionsTriggered);

    QMenu* help = m_texts.makeMenu(m_menuBar, Text::Help_menu);
    help->addActions({quit, preferences, m_help, m_site, m_about});
    help->addSeparator();
}

void ActionSet::setMenuState(bool busy, bool) {
    // Saving twice would take the disabled state for the one to come back to.
    const bool wasBusy = std::exchange(m_busy, busy);
    for (ActionWrapper* action :
         {m_help, m_site, m_about, m_preferences, m_stop, m_open, m_save, m_print, m_apply, m_run, m_busyRun}) {
        if (!action || busy == wasBusy)
            continue;
        if (busy)
            action->suspend(action == m_stop);
        else
            action->restore();
    }
    m_run->setVisible(!busy);
    m_busyRun->setVisible(busy);
    m_stop->setVisible(busy);
}

void ActionSet::translateMenu() {
    m_texts.retranslate();
}

void ActionSet::showHelp() {
    WebPages::openHelp(m_window);
}

void ActionSet::visitSite() {
    WebPages::openCompanySite(m_window);
}

void ActionSet::showAbout() {
    AboutDialog(m_window).exec();
}

void ActionSet::quitTriggered() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->close();
    }
}

void ActionSet::optionsTriggered() {
    const QWidget* active = QApplication::activeWindow();
    if ((!active || active->windowType() != Qt::Sheet) && m_preferences->isEnabled())
        m_preferences->trigger();
}

} // namespace Nirax
