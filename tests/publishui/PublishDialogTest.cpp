// The publish dialog driven with real clicks against the stand-in service, its parts following the client's state;
// and the web engine's login page showing the stand-in's page. With VIRN_SCREENSHOTS set to a folder, every state of
// every dialog is saved there in both themes.
#include "ServiceHarness.h"

#include "publish/DropboxPublisher.h"
#include "publish/LoginView.h"
#include "publishui/LoginPage.h"
#include "publishui/PublishDialog.h"
#include "settings/AppSettings.h"
#include "style/StyleManager.h"
#include "support/Application.h"
#include "support/TextInspection.h"
#include "ui_PublishDialog.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

std::unique_ptr<QApplication> Nirax::Test::makeApplication(int& argc, char** argv) {
    // The web engine reads its switches once, when it starts: it runs without its sandbox here, as root under a
    // virtual display, and trusts the test's certificate by its key, as the network layer of the tests does.
    const TestCertificate& certificate = testCertificate(true);
    const ProgramRun spki = runProgram(
        "sh", {"-c", QStringLiteral("openssl x509 -in '%1' -pubkey -noout | openssl pkey -pubin -outform der "
                                    "| openssl dgst -sha256 -binary | base64")
                         .arg(certificate.certificate)});
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--no-sandbox --ignore-certificate-errors-spki-list=" + spki.output.trimmed());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return std::make_unique<QApplication>(argc, argv);
}

namespace {

using namespace Nirax;
using namespace Nirax::Publish;
using namespace Nirax::Test;

constexpr int patience = 60'000;

void forgetEverything() {
    applicationSettings().remove("Publish");
    publishSettings().clear();
    QFile::remove(CredentialStore::defaultFilePath());
}

/// Saves the dialog as it is drawn, when the environment names a folder.
void screenshot(QWidget& dialog, const QString& name) {
    const QString folder = qEnvironmentVariable("VIRN_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    dialog.grab().save(folder + u'/' + name + ".png");
}

/// What the user line reads once the stand-in of the service has named its account; the Facebook stand-in offers a
/// page, whose chooser follows the line.
QString signedInText(const QString& client) {
    if (client == QLatin1String("Facebook"))
        return QStringLiteral("Publish on behalf of ");
    const QMap<QString, QString> accounts{{"Dropbox", QStringLiteral("Test élève")},
                                          {"Twitter", QStringLiteral("Test écrivain")},
                                          {"Tumblr", QStringLiteral("tester")},
                                          {"Flickr", QStringLiteral("tester")},
                                          {"Google+", QStringLiteral("Test Utilisateur")}};
    return QStringLiteral("You've signed in as ") + accounts.value(client);
}

class PublishDialogs : public testing::Test {
protected:
    void SetUp() override {
        qputenv("VIRN_LOGIN_VIEW", "network");
        forgetEverything();
    }
    void TearDown() override { qunsetenv("VIRN_LOGIN_VIEW"); }
};

TEST_F(PublishDialogs, MadeByTheExactName) {
    for (const char* name : {"Dropbox", "Flickr", "Google+", "Twitter", "Facebook", "Tumblr"}) {
        std::unique_ptr<PublishDialog> dialog(MakePublishDialog(name, nullptr));
        ASSERT_NE(dialog, nullptr) << name;
        EXPECT_EQ(dialog->windowTitle(), QString(name) + " Publishing");
        EXPECT_EQ(dialog->publisher().service(), name);
    }
    EXPECT_EQ(MakePublishDialog("google+", nullptr), nullptr);
    EXPECT_EQ(MakePublishDialog("Picasa", nullptr), nullptr);
}

TEST_F(PublishDialogs, EveryServiceWalksItsStatesWithClicksInBothThemes) {
    const DataStorage::DataPyramid picture(testPicture({300, 200}, false));
    for (const QString theme : {"NiraxStyle", "NiraxDarkStyle"}) {
        Style::StyleManager::applyStyle(Style::StyleManager::createStyle(theme));
        for (const ServiceCase& c : serviceCases()) {
            SCOPED_TRACE((theme + " " + c.client).toStdString());
            forgetEverything();
            FakeService fake(c.fake);
            configure(c.client, fake);
            std::unique_ptr<PublishDialog> dialog(MakePublishDialog(c.client, nullptr));
            ASSERT_NE(dialog, nullptr);
            Ui::publishui& form = dialog->form();
            dialog->SetDataSource({}, picture);
            int shots = 0;
            QObject::connect(&dialog->publisher(), &Publisher::stateChanged, dialog.get(), [&](int state) {
                // Each state as the user sees it once the dialog has been laid out for it.
                QTimer::singleShot(0, dialog.get(), [&, state] {
                    screenshot(*dialog, QStringLiteral("%1-%2-%3-%4")
                                            .arg(theme, QString(c.fake))
                                            .arg(shots++, 2, 10, QChar(u'0'))
                                            .arg(state));
                });
            });
            dialog->show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->publisher().state() == c.choosing; }, patience))
                << dialog->publisher().errorText().toStdString();
            QTest::qWait(0);
            EXPECT_TRUE(form.btnUpload->isVisible());
            EXPECT_TRUE(form.btnSignOut->isVisible());
            EXPECT_FALSE(form.btnLogin->isVisible());
            EXPECT_FALSE(form.webkitWidget->isVisible());
            EXPECT_EQ(form.textLabel->isVisible(), true);
            EXPECT_EQ(form.usernameLabel->text(), signedInText(c.client));
            if (c.client == QLatin1String("Dropbox")) {
                EXPECT_FALSE(form.textEdit->isVisible());
                auto* tree = dialog->findChild<QTreeWidget*>();
                ASSERT_NE(tree, nullptr);
                EXPECT_TRUE(tree->isVisible());
                ASSERT_EQ(tree->selectedItems().size(), 1);
                EXPECT_EQ(tree->selectedItems()[0]->text(0), "Nirax Software");
            } else {
                EXPECT_TRUE(form.textEdit->isVisible());
            }
            QTest::mouseClick(form.btnUpload, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->publisher().state() == c.published; }, patience))
                << dialog->publisher().errorText().toStdString();
            QTest::qWait(0);
            EXPECT_TRUE(form.btnFinish->isVisible());
            EXPECT_TRUE(form.btnEdit->isVisible());
            EXPECT_FALSE(form.btnCancel->isVisible());
            EXPECT_EQ(form.textLabel->text(), "Image published. Press 'Show' to check it out");
            QTest::mouseClick(form.btnFinish, Qt::LeftButton);
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(fake.state()["uploads"].toArray().size(), 1);
        }
    }
}

TEST_F(PublishDialogs, TheAccountAndTheCaptionAreWholeTextsOfTheLanguage) {
    QString failure;
    const auto translators = languageCatalogues("de", failure);
    ASSERT_FALSE(translators.empty()) << failure.toStdString();
    for (const auto& translator : translators)
        QCoreApplication::installTranslator(translator.get());
    const ServiceCase& c = serviceCase("Twitter");
    FakeService fake(c.fake);
    configure(c.client, fake);
    const DataStorage::DataPyramid picture(testPicture({64, 64}, false));
    std::unique_ptr<PublishDialog> dialog(MakePublishDialog(c.client, nullptr));
    dialog->SetDataSource({}, picture);
    dialog->show();
    const bool reached = QTest::qWaitFor([&] { return dialog->publisher().state() == c.choosing; }, patience);
    QTest::qWait(0);
    const QString user = dialog->form().usernameLabel->text();
    const QString caption = dialog->form().textEdit->toPlainText();
    dialog.reset();
    for (const auto& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    ASSERT_TRUE(reached);
    EXPECT_EQ(user, QStringLiteral("Sie sind als Test écrivain angemeldet"));
    EXPECT_EQ(caption, QStringLiteral("Erstellt mit NIRAX Virn"));
}

TEST_F(PublishDialogs, AFailureOffersLoginAndCancelSendsNothingMore) {
    FakeService fake("dropbox");
    configure("Dropbox", fake);
    fake.fail("/1/account/info", 500);
    const DataStorage::DataPyramid picture(testPicture({64, 64}, false));
    std::unique_ptr<PublishDialog> dialog(MakePublishDialog("Dropbox", nullptr));
    dialog->SetDataSource({}, picture);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->publisher().state() == Publisher::loginRequired; }, patience));
    Ui::publishui& form = dialog->form();
    EXPECT_TRUE(form.btnLogin->isVisible());
    EXPECT_EQ(form.textLabel->text(), "An error occurred!");
    screenshot(*dialog, "error-dropbox");

    const int sent = fake.log().size();
    QTest::mouseClick(form.btnCancel, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    dialog->publisher().login();
    fake.log();
    EXPECT_EQ(fake.log().size(), sent) << "nothing after Cancel";
}

TEST_F(PublishDialogs, ADialogClosedAsItOpensAsksNothingAndLeavesThePictureAlone) {
    FakeService fake("dropbox");
    configure("Dropbox", fake);
    std::unique_ptr<PublishDialog> dialog(MakePublishDialog("Dropbox", nullptr));
    const int before = dialog->publisher().state();
    {
        const DataStorage::DataPyramid picture(testPicture({64, 64}, false));
        dialog->SetDataSource({}, picture);
        dialog->show();
        dialog->reject();
    }
    QTest::qWait(200);
    EXPECT_EQ(fake.log().size(), 0);
    EXPECT_EQ(dialog->publisher().state(), before);
}

TEST_F(PublishDialogs, AnEmptySettingIsNamed) {
    std::unique_ptr<PublishDialog> dialog(MakePublishDialog("Flickr", nullptr));
    const DataStorage::DataPyramid picture(testPicture({64, 64}, false));
    dialog->SetDataSource({}, picture);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->publisher().state() == Publisher::loginRequired; }, patience));
    QTest::qWait(0);
    EXPECT_TRUE(dialog->form().textLabel->text().contains("Publish/Flickr/api_key"))
        << dialog->form().textLabel->text().toStdString();
    screenshot(*dialog, "unconfigured-flickr");
}

TEST(WebEngineLoginPage, ShowsTheServicesPage) {
    QNetworkAccessManager network;
    CredentialStore store("NIRAX Publish");
    PermaNetworkCookieJar jar(store);
    QWidget host;
    host.resize(800, 500);
    auto page = makeWebEngineLoginPage(jar, &host);
    if (!page)
        GTEST_SKIP() << "The web engine is not built (VIRN_WEBENGINE is off).";
    page->widget()->resize(800, 500);
    FakeService fake("dropbox");
    bool loaded = false, ok = false;
    QList<QUrl> seen;
    QObject::connect(&page->view(), &LoginView::loadFinished, [&](bool success) {
        loaded = true;
        ok = success;
    });
    QObject::connect(&page->view(), &LoginView::aboutToNavigate, [&](const QUrl& url) { seen.append(url); });
    host.show();
    page->view().load(QUrl(fake.base() + "/page"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, patience));
    EXPECT_TRUE(ok) << "the page of the stand-in loads over HTTPS";
    EXPECT_TRUE(seen.contains(QUrl(fake.base() + "/page")));
    QTest::qWait(500);
    screenshot(host, "webengine-login-page");

    // A redirect to a callback is seen before it is followed, and stop() keeps it from being requested.
    seen.clear();
    loaded = false;
    const QUrl callback("http://127.0.0.1:1/sign-in-with-dropbox/");
    QObject::connect(&page->view(), &LoginView::aboutToNavigate, [&](const QUrl& url) {
        if (url.host() == callback.host() && url.port() == callback.port())
            page->view().stop();
    });
    page->view().load(QUrl(fake.base() + "/1/oauth2/authorize?response_type=token&client_id=k&redirect_uri="
                           + callback.toString() + "&state=s"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 2; }, patience));
    EXPECT_EQ(seen.last().toString(QUrl::RemoveFragment), callback.toString());
    EXPECT_TRUE(seen.last().fragment().contains("access_token="));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jar.allCookies().isEmpty(); }, patience))
        << "the engine's cookie reaches the dialog's jar";
}

} // namespace
