#include "WindowFixture.h"

#include "app/NiraxApplication.h"
#include "dataview/ImageWindow.h"
#include "formatui/dialog/DialogChoice.h"
#include "formatui/dialog/NiraxFileDialog.h"
#include "gpu/FastViewport.h"
#include "mainwindow/PictureView.h"

#include "mainwindow/actions/ActionWrapper.h"
#include "mainwindow/actions/TVirnActionSet.h"
#include "platform/SystemLocations.h"
#include "publishui/LoginPage.h"
#include "settings/AppSettings.h"
#include "settings/AppVars.h"
#include "support/LanguageSwitch.h"

#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using Window = WindowFixture;

std::uint64_t framesIn(const GPU::FastViewport& viewport, int milliseconds) {
    const std::uint64_t before = viewport.FramesDrawn();
    QTest::qWait(milliseconds);
    return viewport.FramesDrawn() - before;
}

TEST_F(Window, AnIdleWindowDrawsNothingAndWakesAtTheNextInput) {
    open(writeFile(testPicture({640, 480}), "picture.png"));
    const GPU::FastViewport& viewport = *window->findChild<DataView::ImageWindow*>()->MasterViewport();
    ASSERT_TRUE(viewport.IsValidGPU());

    QWidget* imageWindow = window->findChild<DataView::ImageWindow*>();
    // The frame's ants march while the user works, and rest once they have been left alone for a while. Both are read
    // from the repaint timer, not from the clock: a machine so busy that a frame comes only after the pause that counts
    // as rest still shows them, since the pointer goes on moving until two frames have come, and the rest is the timer
    // stopped.
    int moves = 0;
    const auto marchesWhileTheUserWorks = [&] {
        const std::uint64_t before = viewport.FramesDrawn();
        return eventually([&] {
            QTest::mouseMove(imageWindow, {200 + ++moves % 2 * 10, 200});
            return viewport.FramesDrawn() >= before + 2;
        });
    };
    EXPECT_TRUE(marchesWhileTheUserWorks());
    EXPECT_TRUE(eventually([&] { return !viewport.IsAnimationTimerRunning(); })) << "The ants never rested";
    EXPECT_EQ(framesIn(viewport, 1000), 0U);
    EXPECT_TRUE(marchesWhileTheUserWorks());
}

TEST_F(Window, TheFirstOpenShowsThePicturesFolderWithNoNameTypedIn) {
    Document::FileFormat::setUsesSystemFileDialog(false);
    QDir::home().mkpath("Pictures");
    const QString pictures = Locations::existingOrHome(Locations::userPicturesFolder());
    expectDialog([&](QDialog& dialog) {
        const auto& files = dynamic_cast<Document::FileFormat::NiraxFileDialog&>(dialog);
        EXPECT_EQ(files.directory().absolutePath().toStdString(), QDir(pictures).absolutePath().toStdString());
        EXPECT_EQ(find<QLineEdit>("fileNameEdit", &dialog)->text().toStdString(), "");
        dialog.reject();
    });
    click("btnFileLoad");
    settle();
    Document::FileFormat::setUsesSystemFileDialog(true);
}

QStringList entries(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible())
            texts.append(action->isSeparator() ? "-" : action->text());
    }
    return texts;
}

void typeInto(QWidget* window, const QKeySequence& key) {
    EXPECT_TRUE(becomesActive(window));
    QTest::keySequence(window->windowHandle(), key);
    QApplication::processEvents();
}

TEST_F(Window, MenusFollowLinuxAndEachKeyIsBoundOnce) {
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    QMenu* file = menus[0]->menu();
    QMenu* run = menus[1]->menu();
    QMenu* help = menus[2]->menu();
    EXPECT_EQ(entries(file).mid(entries(file).size() - 3), QStringList({"Preferences...", "-", "Quit NIRAX Virn"}));
    EXPECT_TRUE(entries(file).contains("&Print...")) << entries(file).join(", ").toStdString();
    const QMenu* publish = nullptr;
    for (const QAction* action : file->actions())
        if (action->menu() && action->text().contains("Publish"))
            publish = action->menu();
    ASSERT_NE(publish, nullptr);
    QStringList services;
    for (const QAction* action : publish->actions())
        if (action->isVisible())
            services.append(action->text());
    EXPECT_EQ(services, QStringList({"Dropbox", "Flickr", "Google+", "Twitter"})) << "Facebook and Tumblr stay hidden";
    EXPECT_EQ(file->actions().last()->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(entries(help).last(), "About NIRAX Virn...");
    EXPECT_FALSE(entries(help).join(' ').contains("home page")) << "The maker's address is a placeholder";
    ASSERT_FALSE(AppVars::hasProductUrl());
    emit run->aboutToShow();
    EXPECT_EQ(run->actions().first()->text(), "&Run\tCtrl+R");

    // A key that two enabled actions share does nothing at all.
    const QList<QAction*> all = window->findChildren<QAction*>() + window->actionSet().findChildren<QAction*>();
    QMap<QKeySequence, QStringList> owners;
    for (const QAction* action : QSet<QAction*>(all.begin(), all.end()))
        for (const QKeySequence& key : action->shortcuts())
            owners[key].append(action->text());
    for (auto entry = owners.begin(); entry != owners.end(); ++entry)
        EXPECT_EQ(entry->size(), 1) << entry.key().toString().toStdString() << ": " << entry->join(", ").toStdString();

    open(writeFile(testPicture({320, 240}), "picture.png"));
    QToolButton* redo = find<QToolButton>("btnRedo");
    redo->setEnabled(true);
    QSignalSpy redone(redo, &QToolButton::clicked);
    typeInto(window.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    typeInto(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(redone.count(), 2);
    typeInto(window.get(), QKeySequence::Quit);
    EXPECT_TRUE(eventually([&] { return !window->isVisible(); }));
}

// The product's name stands where each language puts it, inside one translated text.
TEST_F(Window, TheMenusPutTheProductNameWhereTheLanguageWantsIt) {
    const struct {
        const char* language;
        const char* quit;
        const char* help;
        const char* about;
    } cases[] = {
        {"en", "Quit NIRAX Virn", "NIRAX Virn &help...", "About NIRAX Virn..."},
        {"de", "NIRAX Virn beenden", "&Hilfe zu NIRAX Virn...", "Über NIRAX Virn..."},
        {"jp", "NIRAX Virn を終了(&Q)", "NIRAX Virn ヘルプ(&H)...", "NIRAX Virn のバージョン情報(&A)..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        NiraxApplication::running()->switchLanguage(c.language);
        QApplication::processEvents();
        const QList<QAction*> menus = window->menuBar()->actions();
        ASSERT_EQ(menus.size(), 3);
        EXPECT_EQ(entries(menus[0]->menu()).last(), QString::fromUtf8(c.quit));
        const QStringList help = entries(menus[2]->menu());
        EXPECT_TRUE(help.contains(QString::fromUtf8(c.help))) << help.join(", ").toStdString();
        EXPECT_EQ(help.last(), QString::fromUtf8(c.about));
    }
    NiraxApplication::running()->switchLanguage("en");
}

/// The entries of File > Publish.
QList<QAction*> publishEntries(const QMenuBar& bar) {
    return bar.actions()[0]->menu()->actions()[6]->menu()->actions();
}

TEST_F(Window, PublishShowsTheServicesDialogForTheResult) {
    qputenv("VIRN_LOGIN_VIEW", "network");
    for (const QAction* entry : publishEntries(*window->menuBar()))
        EXPECT_FALSE(entry->isEnabled()) << "there is nothing to publish: " << entry->text().toStdString();
    open(writeFile(testPicture({320, 240}), "picture.png"));
    for (const QAction* entry : publishEntries(*window->menuBar()))
        EXPECT_TRUE(entry->isEnabled() || !entry->isVisible()) << entry->text().toStdString();
    QString title, file, lines;
    expectDialog([&](QDialog& dialog) {
        title = dialog.windowTitle();
        const auto* label = dialog.findChild<QLabel*>("textLabel");
        EXPECT_TRUE(eventually([&] { return label->text().contains("not configured"); }));
        file = dialog.findChild<QLabel*>("reasonLabel")->text();
        lines = dialog.findChild<QPlainTextEdit*>("settingsLines")->toPlainText();
        dialog.reject();
    });
    publishEntries(*window->menuBar())[1]->trigger();
    EXPECT_TRUE(eventually([&] { return !title.isEmpty(); })) << "the result is rendered first";
    qunsetenv("VIRN_LOGIN_VIEW");
    EXPECT_EQ(title, "Flickr Publishing");
    EXPECT_EQ(file, applicationSettings().fileName()) << "the settings file is named";
    EXPECT_TRUE(lines.contains("Flickr\\api_key=")) << "an empty setting is named, and nothing is sent";
}

// The sign-in page's engine may refuse to start (as root, without OpenGL, with a part missing): the window stays,
// with its result, and the dialog says why.
TEST_F(Window, APublishLoginPageThatCannotStartLeavesTheWindowAndItsResult) {
    const QString reason = QStringLiteral("The engine of this test does not start.");
    Publish::setWebEnginePageFactory([&](Publish::PermaNetworkCookieJar&, QWidget*, QString& obstacle) {
        obstacle = reason;
        return std::unique_ptr<Publish::LoginPage>();
    });
    open(writeFile(testPicture({320, 240}), "picture.png"));
    click("btnRun");
    settle();
    ASSERT_TRUE(picture().hasResult());
    const QImage before = toImage(DataStorage::PixelPlane(picture().data().resultPyramid));
    QString notice;
    expectDialog([&](QDialog& dialog) {
        notice = dialog.findChild<QLabel*>("pageNotice")->text();
        dialog.reject();
    });
    publishEntries(*window->menuBar())[0]->trigger();
    EXPECT_TRUE(eventually([&] { return !notice.isEmpty(); }));
    Publish::setWebEnginePageFactory({});
    EXPECT_TRUE(notice.startsWith(reason)) << notice.toStdString();
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(picture().hasResult());
    EXPECT_EQ(toImage(DataStorage::PixelPlane(picture().data().resultPyramid)), before);
}

TEST_F(Window, FitAndActualSizeKeysWorkAlsoWhileCropping) {
    open(writeFile(testPicture({1600, 1200}), "large.png"));
    const auto* view = window->findChild<DataView::ImageWindow*>();
    const double fitted = view->ImageZoom();
    ASSERT_LT(fitted, 0.9);
    typeInto(window.get(), QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_DOUBLE_EQ(view->ImageZoom(), 1.0);
    typeInto(window.get(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_DOUBLE_EQ(view->ImageZoom(), fitted);

    click("btnCropTool");
    settle();
    const double croppingFit = view->ImageZoom();
    typeInto(window.get(), QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_DOUBLE_EQ(view->ImageZoom(), 1.0);
    typeInto(window.get(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_DOUBLE_EQ(view->ImageZoom(), croppingFit);
    typeInto(window.get(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_TRUE(workbench().isIdle()) << "Run waits for the end of the crop";
}

TEST_F(Window, BeforeAndAfterSideBySideMoveTogether) {
    open(writeFile(testPicture({640, 480}), "picture.png"));
    EXPECT_FALSE(find("tabCompare")->isEnabled()) << "There is no result yet";
    click("btnRun");
    settle();
    click("tabCompare");
    settle();
    auto* view = window->findChild<DataView::ImageWindow*>();
    ASSERT_EQ(view->SplitMode(), DataView::SplitSideBySide);
    EXPECT_TRUE(find<QPushButton>("tabCompare")->isChecked());
    EXPECT_TRUE(view->SlaveViewport()->IsConnected(&picture().data().source));
    EXPECT_TRUE(view->MasterViewport()->IsConnected(&picture().data().resultPyramid));
    EXPECT_LT(view->SlaveViewport()->mapToGlobal(QPoint()).x(), view->MasterViewport()->mapToGlobal(QPoint()).x());

    typeInto(window.get(), QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_TRUE(eventually([&] { return view->SlaveViewport()->ImageZoom() == 1.0; }));
    EXPECT_EQ(view->MasterViewport()->ImageZoom(), 1.0);

    click("tabBefore");
    settle();
    EXPECT_EQ(view->SplitMode(), DataView::SplitSingle);
    EXPECT_EQ(window->view().side(), PictureView::Side::Before);
    EXPECT_FALSE(view->SlaveViewport()->IsConnected(&picture().data().source));
}

// The panes keep the image window's own keys, so a comparison begun in one language reads the next after a switch.
TEST_F(Window, TheComparedPanesAreTitledInTheLanguageOfTheMoment) {
    NiraxApplication::running()->switchLanguage("de");
    letLanguageEventsThrough();
    open(writeFile(testPicture({320, 240}), "picture.png"));
    click("btnRun");
    settle();
    click("tabCompare");
    settle();
    const auto* view = window->findChild<DataView::ImageWindow*>();
    ASSERT_EQ(view->SplitMode(), DataView::SplitSideBySide);
    const auto titles = [&] {
        return (view->SlaveViewport()->Title() + " | " + view->MasterViewport()->Title()).toStdString();
    };
    EXPECT_EQ(titles(), "Vorher | Nachher");
    for (const auto& [language, expected] : {std::pair{"fr", "Avant | Après"}, {"en", "Before | After"}}) {
        NiraxApplication::running()->switchLanguage(language);
        letLanguageEventsThrough();
        EXPECT_EQ(titles(), expected) << language;
    }
    // The window then closes while it compares, as when the user quits.
}

TEST(ActionTexts, ButtonsShowTheMenuTextWithoutItsAccelerator) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Open...", "Open"},
        {"Pre&ferences...", "Preferences"},
        {"開く(&O)...", "開く"},
        {"バッチ処理（&B）", "バッチ処理"},
        {"Save && Close", "Save & Close"},
        {"Rock (&&) Roll", "Rock (&) Roll"},
    };
    for (const auto& [menu, button] : cases)
        EXPECT_EQ(ActionWrapper::buttonText(QString::fromUtf8(menu)), QString::fromUtf8(button)) << menu;

    // A button follows its action into another language and back.
    ActionWrapper action("&Run", nullptr);
    QToolButton button;
    action.becomeDefaultFor(&button);
    action.setText(QString::fromUtf8("実行(&R)"));
    EXPECT_EQ(button.text(), QString::fromUtf8("実行"));
    action.setText("&Run");
    EXPECT_EQ(button.text(), "Run");
}

TEST_F(Window, APageThatNoBrowserOpensIsNamed) {
    // With nothing on the search path, no browser can start.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    expectMessage("help/index.html");
    window->actionSet().showHelpAction()->trigger();
    qputenv("PATH", path);
    settle();
}

} // namespace
} // namespace Nirax::Test
