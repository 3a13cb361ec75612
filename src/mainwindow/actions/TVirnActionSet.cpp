#include "mainwindow/actions/TVirnActionSet.h"

#include "app/NiraxApplication.h"
#include "mainwindow/actions/MacMenuStrings.h"
#include "mainwindow/actions/WebPages.h"
#include "settings/AppVars.h"

using namespace Nirax;
namespace Text = MacMenuStrings;

const QStringList TVirnActionSet::publishServices{"Dropbox", "Flickr", "Google+", "Twitter", "Facebook", "Tumblr"};

TVirnActionSet::TVirnActionSet(QWidget* mainWindow, WindowHooks hooks)
    : m_window(mainWindow), m_hooks(std::move(hooks)), m_menuBar(new QMenuBar) {
    createActions();
    createMenus();
    if (const NiraxApplication* application = NiraxApplication::running())
        connect(application, &NiraxApplication::languageChanged, this, &TVirnActionSet::OnLanguageChanged);
}

TVirnActionSet::~TVirnActionSet() {
    delete m_menuBar;
}

void TVirnActionSet::createActions() {
    m_save = m_texts.makeAction(Text::Save, QKeySequence::Save);
    m_print = m_texts.makeAction(Text::Print, QKeySequence::Print);
    m_open = m_texts.makeAction(Text::Open, QKeySequence::Open);
    m_batch = m_texts.makeAction(Text::BatchProcessing);
    m_help = m_texts.makeAction(Text::Help_item, QKeySequence::HelpContents);
    m_site = m_texts.makeAction(Text::Site);
    m_about = m_texts.makeAction(Text::About, {}, QAction::AboutRole);
    m_options = m_texts.makeAction(Text::Preferences);
    m_stop = m_texts.makeAction(Text::Cancel);
    m_run = m_texts.makeAction(Text::Run, Qt::CTRL | Qt::Key_R);
    m_run->setCheckable(true);
    m_productPage = m_texts.makeAction(Text::ProductWebPage);
    // While the maker's address is a placeholder, no entry leads there.
    m_site->setVisible(AppVars::hasProductUrl());

    connect(m_help, &QAction::triggered, this, &TVirnActionSet::showHelp);
    connect(m_site, &QAction::triggered, this, &TVirnActionSet::visitSite);
    connect(m_about, &QAction::triggered, this, &TVirnActionSet::showAbout);
    connect(m_productPage, &QAction::triggered, this, &TVirnActionSet::openProductWebPage);
}

// As Linux programs have them: Options and Quit at the end of the File menu, About at the end of Help.
void TVirnActionSet::createMenus() {
    QAction* quit = m_texts.makeAction(Text::Quit, QKeySequence::Quit, QAction::QuitRole);
    QAction* preferences = m_texts.makeAction(Text::Preferences, {}, QAction::PreferencesRole);
    connect(quit, &QAction::triggered, this, &TVirnActionSet::OnQuitTriggered);
    connect(preferences, &QAction::triggered, this, &TVirnActionSet::OnShowOptionsTriggered);

    m_fileMenu = addMenu(Text::File);
    m_fileMenu->addAction(m_open);
    m_texts.track(m_fileMenu->addMenu(m_hooks.recentFilesMenu()), Text::OpenRecent);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_save);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_print);
    m_publishMenu = m_fileMenu->addMenu(tr("Publish"));
    for (const QString& service : publishServices) {
        QAction* action = m_publishMenu->addAction(service);
        action->setVisible(publishServices.indexOf(service) < publishServices.size() - 2);
        connect(action, &QAction::triggered, this, [this, service] {
            if (m_hooks.publish)
                m_hooks.publish(service);
        });
    }
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(preferences);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(quit);

    m_proxyRun = m_texts.makeAction(Text::Run);
    m_proxyTarget = m_run;
    connect(m_proxyRun, &QAction::triggered, this, &TVirnActionSet::OnProxyRunTriggered);
    m_runMenu = addMenu(Text::Run);
    m_runMenu->addAction(m_proxyRun);
    m_runMenu->addSeparator();
    m_runMenu->addAction(m_batch);

    QMenu* help = addMenu(Text::Help_menu);
    help->addActions({m_help, m_site, m_productPage});
    help->addSeparator();
    help->addAction(m_about);
}

QMenu* TVirnActionSet::addMenu(ActionTexts::Text title) {
    QMenu* menu = m_texts.makeMenu(m_menuBar, title);
    connect(menu, &QMenu::aboutToShow, this, &TVirnActionSet::OnMenuAboutToShow);
    return menu;
}

void TVirnActionSet::setMenuState(EMenuState state) {
    if (state == m_state)
        return;
    if (state == Running && m_state == Busy)
        return m_stop->suspend();
    if (state == Busy && m_state == Running)
        return m_stop->restore();

    m_state = state;
    if (m_publishMenu)
        m_publishMenu->setEnabled(state == Normal);
    for (TActionWrapper* action :
         {m_save, m_open, m_print, m_batch, m_stop, m_help, m_site, m_about, m_options, m_productPage}) {
        if (state == Normal)
            action->restore();
        else
            action->suspend(action == m_stop && state == Running);
    }
}

void TVirnActionSet::setPublishEnabled(bool enabled) {
    for (QAction* action : m_publishMenu->actions())
        action->setEnabled(enabled);
}

void TVirnActionSet::OnMenuAboutToShow() {
    const QObject* menu = sender();
    if (menu == m_runMenu) {
        m_proxyTarget = m_state == Running ? m_stop : m_run;
        m_proxyRun->setEnabled(m_state == Running || (m_run->isVisible() && m_run->isEnabled()));
        // The entry shows the target's key without binding it a second time.
        const QKeySequence key = m_proxyTarget->shortcut();
        m_proxyRun->setText(key.isEmpty() ? m_proxyTarget->text()
                                          : m_proxyTarget->text() + '\t' + key.toString(QKeySequence::NativeText));
    } else if (menu == m_fileMenu) {
        if (QMenu* recent = m_hooks.recentFilesMenu(); !recent->isEmpty())
            recent->setEnabled(m_open->isEnabled());
    }
}

void TVirnActionSet::OnProxyRunTriggered(bool) {
    // The state may have changed while the menu was open.
    if ((m_proxyTarget == m_stop) == (m_state == Running))
        m_proxyTarget->trigger();
}

void TVirnActionSet::showHelp() {
    WebPages::openHelp(m_window);
}

void TVirnActionSet::visitSite() {
    WebPages::openCompanySite(m_window);
}

void TVirnActionSet::openProductWebPage() {
    WebPages::openProductPage(m_window);
}

void TVirnActionSet::showAbout() {
    if (m_window)
        m_hooks.showAbout();
}

void TVirnActionSet::OnLanguageChanged(const QString&) {
    m_texts.retranslate();
    if (m_publishMenu)
        m_publishMenu->setTitle(tr("Publish"));
}

void TVirnActionSet::OnQuitTriggered() {
    if (m_window)
        m_window->close();
}

void TVirnActionSet::OnShowOptionsTriggered() {
    if (m_options->isEnabled())
        m_options->trigger();
}
