#include "WindowFixture.h"
#include "support/FakeOpener.h"

#include "app/NiraxApplication.h"
#include "dataview/ImageWindow.h"
#include "mainwindow/actions/ActionSet.h"
#include "mainwindow/actions/Hotkeys.h"
#include "mainwindow/actions/TVirnActionSet.h"
#include "settings/AppSettings.h"
#include "settings/AppVars.h"

#include <QMenuBar>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Nirax::Test {

namespace {

using Actions = WindowFixture;

TEST_F(Actions, ABusyPeriodRestoresWhatWasBeforeIt) {
    TVirnActionSet& actions = window->actionSet();
    actions.setMenuState(TVirnActionSet::Busy);
    actions.setMenuState(TVirnActionSet::Busy);
    actions.setMenuState(TVirnActionSet::Running);
    EXPECT_EQ(actions.menuState(), TVirnActionSet::Busy);
    EXPECT_FALSE(actions.fileLoadAction()->isEnabled());
    EXPECT_FALSE(actions.stopAction()->isEnabled());
    actions.showHelpAction()->setEnabled(false);

    actions.setMenuState(TVirnActionSet::Normal);
    EXPECT_TRUE(actions.fileLoadAction()->isEnabled());
    EXPECT_FALSE(actions.fileSaveAction()->isEnabled());
    EXPECT_FALSE(actions.showHelpAction()->isEnabled());
}

TEST_F(Actions, TheRunMenuStandsForRunOrForStop) {
    TVirnActionSet& actions = window->actionSet();
    QMenu* menu = window->menuBar()->actions().at(1)->menu();
    QAction* entry = menu->actions().first();
    QSignalSpy stops(actions.stopAction(), &QAction::triggered);
    emit menu->aboutToShow();
    EXPECT_FALSE(entry->isEnabled());

    actions.setMenuState(TVirnActionSet::Running);
    // Chosen in the menu that opened before the run began; the slots answer to their names.
    EXPECT_TRUE(QMetaObject::invokeMethod(&actions, "OnProxyRunTriggered", Q_ARG(bool, false)));
    EXPECT_EQ(stops.count(), 0);
    EXPECT_TRUE(QMetaObject::invokeMethod(&actions, "OnLanguageChanged", Q_ARG(QString, "en")));
    EXPECT_TRUE(QMetaObject::invokeMethod(&actions, "OnMenuAboutToShow"));
    EXPECT_EQ(entry->text(), "&Run");
    emit menu->aboutToShow();
    EXPECT_EQ(entry->text(), "Cancel");
    entry->trigger();
    EXPECT_EQ(stops.count(), 1);
}

TEST_F(Actions, HotkeysWorkAnywhereAndCanBeSwitchedOff) {
    open(writeFile(testPicture({320, 240}), "picture.png"));
    QWidget* elsewhere = find("chkExpress");
    elsewhere->setFocus();
    QTest::keyClick(elsewhere, Qt::Key_H);
    EXPECT_TRUE(find<QToolButton>("btnHandTool")->isChecked());

    const auto* view = window->findChild<DataView::ImageWindow*>();
    const double zoom = view->ImageZoom();
    setEnableHotkeys(false, {"Zoom In"});
    QTest::keyClick(elsewhere, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(elsewhere, Qt::Key_Plus);
    EXPECT_TRUE(workbench().isIdle());
    EXPECT_GT(view->ImageZoom(), zoom);

    setEnableHotkeys(true);
    QTest::keyClick(elsewhere, Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(workbench().isIdle());
}

TEST_F(Actions, HelpOpensAPageThatExistsOrSaysWhereItIs) {
    for (const int exitCode : {0, 3}) {
        SCOPED_TRACE(exitCode);
        const FakeOpener opener(exitCode);
        if (exitCode != 0)
            expectMessage("help/index.html");
        click("btnHelp");
        ASSERT_TRUE(FakeOpener::ended(*window));
        settle();
        ASSERT_EQ(opener.opened().size(), 1);
        EXPECT_TRUE(QFile::exists(opener.opened().first()));
    }
}

// An action's tool tip is its text as it stands, with the first shortcut.
TEST(Hotkeys, AnActionShowsItsOwnTextAndShortcut) {
    const std::vector<s_actionDef> kept = std::exchange(hotKeyList, {});
    QAction open("&Open...");
    QAction quiet("Quiet");
    hotKeyList.emplace_back(&open, "open", QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_O)}, [] {});
    hotKeyList.emplace_back(&quiet, "quiet", QList<QKeySequence>{}, [] {});
    initTooltipHotkeys();
    EXPECT_EQ(open.toolTip(), "&Open... (Ctrl+O)");
    open.setToolTip({});
    EXPECT_TRUE(initTooltipHotkey(&open));
    EXPECT_EQ(open.toolTip(), "&Open... (Ctrl+O)");
    EXPECT_FALSE(initTooltipHotkey(&quiet));
    hotKeyList = kept;
}

// While the maker's address is the placeholder, no entry of the Help menu, in either action set, leads to it.
TEST_F(Actions, NoHelpEntryLeadsToThePlaceholderAddress) {
    ASSERT_FALSE(AppVars::hasProductUrl());
    struct BaseActions : ActionSet {
        BaseActions() : ActionSet(nullptr, false) {}
        void createMenu() override { createBaseMenu(); }
    } base;
    base.initActions();
    const FakeOpener opener;
    qsizetype triggered = 0;
    for (QMenuBar* bar : {window->menuBar(), base.menuBar()}) {
        // Help is the last menu; its Quit, Preferences and About have their roles and open no page.
        const QMenu* help = bar->actions().last()->menu();
        ASSERT_NE(help, nullptr);
        for (QAction* entry : help->actions())
            if (entry->isVisible() && !entry->isSeparator()
                && !QList{QAction::QuitRole, QAction::PreferencesRole, QAction::AboutRole}.contains(entry->menuRole()))
                ++triggered, entry->trigger();
    }
    EXPECT_GE(triggered, 2) << "Help itself opens its page in both";
    EXPECT_TRUE(eventually([&] { return opener.opened().size() == triggered; }));
    ASSERT_TRUE(FakeOpener::ended(*window));
    settle();
    for (const QString& page : opener.opened())
        EXPECT_FALSE(page.contains(AppVars::companyDomain())) << page.toStdString();
}

// Another run of the program may have stored another language meanwhile.
TEST_F(Actions, TheProductPageIsInTheLanguageThatTheWindowShows) {
    NiraxApplication& application = *NiraxApplication::running();
    const FakeOpener opener;
    qsizetype opened = 0;
    for (const char* language : {"en", "de"}) {
        application.switchLanguage(language);
        applicationSettings().setValue(languageSettingKey, "fr");
        window->actionSet().openProductWebPage();
        ++opened;
        ASSERT_TRUE(eventually([&] { return opener.opened().size() == opened; }));
        ASSERT_TRUE(FakeOpener::ended(*window));
        EXPECT_EQ(opener.opened().takeLast(), AppVars::companyUrl() + "/" + language + "/virn/index.php?ref=btn");
    }
    application.switchLanguage("en");
}

TEST(ActionSet, APlugInAppliesAndSwapsRunForStop) {
    struct PlugInActions : ActionSet {
        PlugInActions() : ActionSet(nullptr, true) {}
        void createMenu() override {
            menuBar()->addActions({m_apply, m_run, m_busyRun, m_stop});
            createBaseMenu();
        }
        QString offered() const {
            QStringList texts;
            for (const QAction* action : menuBar()->actions())
                if (action->isVisible() && action->isEnabled())
                    texts.append(action->iconText());
            return texts.join(' ');
        }
    } actions;
    actions.initActions();
    EXPECT_EQ(actions.offered(), "Apply Run Help");
    actions.setRunMode(true);
    actions.setMenuEnabled(false);
    EXPECT_EQ(actions.offered(), "Cancel Help");
    actions.setRunMode(false);
    EXPECT_EQ(actions.offered(), "Apply Run Help");

    // The slot takes the language's code, also by name.
    EXPECT_TRUE(QMetaObject::invokeMethod(&actions, "OnLanguageChanged", Q_ARG(QString, "de")));
}

} // namespace
} // namespace Nirax::Test
