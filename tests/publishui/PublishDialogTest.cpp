// The publish dialog driven with real clicks against the stand-in service, its parts following the client's state;
// and the web engine's login page showing the stand-in's page. With VIRN_SCREENSHOTS set to a folder, every state of
// every dialog is saved there in both themes.
#include "ServiceHarness.h"

#include "publish/DropboxPublisher.h"
#include "publish/LoginView.h"
#include "publishui/FailureReasons.h"
#include "publishui/LoginPage.h"
#include "publishui/PublishDialog.h"
#include "settings/AppSettings.h"
#include "style/StyleManager.h"
#include "support/Application.h"
#include "support/FakeOpener.h"
#include "support/Sandbox.h"
#include "support/TextInspection.h"
#include "support/Waiting.h"
#include "ui_PublishDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr int patience = Nirax::Test::patienceMs;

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
    return QStringLiteral("You've signed in as  ") + accounts.value(client);
}

/// Sets an environment variable, or clears it for an empty value, while it lives.
class Environment {
public:
    Environment(const char* name, const QByteArray& value)
        : variable(name), old(qgetenv(name)), had(qEnvironmentVariableIsSet(name)) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Environment() {
        if (had)
            qputenv(variable, old);
        else
            qunsetenv(variable);
    }

private:
    const char* variable;
    QByteArray old;
    bool had;
};

/// "Show" with a desktop that has no browser: the page goes to the opener, and the dialog says that nothing opened it.
void expectShowSaysWhenNoBrowserOpens(QAbstractButton& show, const QUrl& link) {
    const Test::FakeOpener noBrowser(3);
    QString told;
    QTimer reader;
    reader.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    reader.start(5);
    QTest::mouseClick(&show, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, patience));
    EXPECT_EQ(noBrowser.opened(), QStringList{link.toString(QUrl::FullyEncoded)});
    EXPECT_TRUE(told.startsWith("No web browser could open this page")) << told.toStdString();
    EXPECT_TRUE(told.contains(link.toString())) << told.toStdString();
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

// A large upload's byte counts are cut down by tens until they fit the bar.
TEST_F(PublishDialogs, TheUploadBarTakesLargeCountsByTens) {
    std::unique_ptr<PublishDialog> dialog(MakePublishDialog("Flickr", nullptr));
    ASSERT_TRUE(dialog);
    const QProgressBar& bar = *dialog->form().progressBar;
    for (const auto& [sent, total, value, maximum] :
         {std::tuple<qint64, qint64, int, int>{50'000'000, 123'456'789, 500'000, 1'234'567},
          {300, 8'000'000, 300, 8'000'000}}) {
        ASSERT_TRUE(
            QMetaObject::invokeMethod(dialog.get(), "OnUploadProgress", Q_ARG(qint64, sent), Q_ARG(qint64, total)));
        EXPECT_EQ(bar.maximum(), maximum) << total;
        EXPECT_EQ(bar.value(), value) << total;
    }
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
            if (const QUrl link = dialog->publisher().publishedLink(); link.isValid())
                expectShowSaysWhenNoBrowserOpens(*form.btnEdit, link);
            QTest::mouseClick(form.btnFinish, Qt::LeftButton);
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(fake.state()["uploads"].toArray().size(), 1);
        }
    }
}

TEST_F(PublishDialogs, EveryStateOpensOverTheWindowAndWholeOnTheScreen) {
    // At twice the size the sign-in pages ask for more room than the screen has.
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle("NiraxStyle"), 2.0);
    const DataStorage::DataPyramid picture(testPicture({300, 200}, false));
    for (const ServiceCase& c : serviceCases()) {
        SCOPED_TRACE(c.client);
        forgetEverything();
        FakeService fake(c.fake);
        configure(c.client, fake);
        QWidget window;
        window.setGeometry(900, 500, 800, 500);
        window.show();
        ASSERT_TRUE(Nirax::Test::comesOnScreen(&window));
        std::unique_ptr<PublishDialog> dialog(MakePublishDialog(c.client, &window));
        ASSERT_NE(dialog, nullptr);
        dialog->SetDataSource({}, picture);
        const QRect area = dialog->screen()->availableGeometry();
        int signInStates = 0;
        QObject::connect(&dialog->publisher(), &Publisher::stateChanged, dialog.get(), [&] {
            // Counted as the dialog has just taken the state: a quick service may have left it when the check runs.
            signInStates += dialog->form().webkitWidget->isVisible();
            QTimer::singleShot(0, dialog.get(), [&] {
                const QRect placed = dialog->frameGeometry();
                EXPECT_TRUE(area.contains(placed))
                    << placed.width() << 'x' << placed.height() << '+' << placed.x() << '+' << placed.y();
                if (placed.width() < area.width() / 2 && placed.height() < area.height() / 2) {
                    EXPECT_LE((placed.center() - window.frameGeometry().center()).manhattanLength(), 2);
                }
            });
        });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->publisher().state() == c.choosing; }, patience))
            << dialog->publisher().errorText().toStdString();
        QTest::qWait(0);
        EXPECT_GT(signInStates, 0);
    }
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle("NiraxStyle"));
}

// The account line and the caption are the language's opening words, one more blank and the name.
TEST_F(PublishDialogs, TheAccountAndTheCaptionFollowTheLanguagesOpeningWordsAfterOneMoreBlank) {
    std::optional<InstalledLanguage> german(std::in_place, "de");
    EXPECT_TRUE(german->installed()) << german->failure().toStdString();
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
    german.reset();
    ASSERT_TRUE(reached);
    EXPECT_EQ(user, QStringLiteral("Sie sind angemeldet als  Test écrivain"));
    EXPECT_EQ(caption, QStringLiteral("Erstellt mit  NIRAX Virn"));
}

// A name that the service sends is shown as it stands, never as markup that the label would draw.
TEST_F(PublishDialogs, TheAccountNameIsPlainText) {
    const QString picturePath = scratchPath("drawn.png");
    QImage drawn(400, 300, QImage::Format_RGB32);
    drawn.fill(Qt::red);
    ASSERT_TRUE(drawn.save(picturePath));
    const QString name =
        "<img src='" + picturePath + "' width=400 height=300><a href='x'>link</a><font size=7>f</font>";
    const ServiceCase& c = serviceCase("Dropbox");
    FakeService fake(c.fake);
    configure(c.client, fake);
    fake.fail("/1/account/info", 200, R"({"display_name": ")" + name + R"(", "uid": 7})");
    const DataStorage::DataPyramid picture(testPicture({64, 64}, false));
    std::unique_ptr<PublishDialog> dialog(MakePublishDialog(c.client, nullptr));
    dialog->SetDataSource({}, picture);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->publisher().state() == c.choosing; }, patience))
        << dialog->publisher().errorText().toStdString();
    QTest::qWait(0);
    const QLabel& label = *dialog->form().usernameLabel;
    EXPECT_EQ(label.text(), "You've signed in as  " + name);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_LT(label.sizeHint().height(), 3 * label.fontMetrics().lineSpacing()) << "no picture drawn in the line";
    screenshot(*dialog, "plain-account-dropbox");
}

/// A service's dialog over the service's stand-in, shown, on its way to the choice of where the picture goes.
struct ChoosingDialog {
    explicit ChoosingDialog(const char* client) : c(serviceCase(client)), fake(c.fake) {
        configure(c.client, fake);
        dialog.reset(MakePublishDialog(c.client, nullptr));
        dialog->SetDataSource({}, picture);
        dialog->show();
    }
    bool reachesTheChoice() {
        return QTest::qWaitFor([&] { return dialog->publisher().state() == c.choosing; }, patience);
    }

    const ServiceCase& c;
    FakeService fake;
    const DataStorage::DataPyramid picture{testPicture({64, 64}, false)};
    std::unique_ptr<PublishDialog> dialog;
};

// The walk of the tree selects the folder that the path line reads, also when the user typed it before signing in
// again in the same dialog; the upload goes there.
TEST_F(PublishDialogs, DropboxSelectsTheTypedFolderAfterAnotherWalk) {
    ChoosingDialog shown("Dropbox");
    const std::unique_ptr<PublishDialog>& dialog = shown.dialog;
    ASSERT_TRUE(shown.reachesTheChoice()) << dialog->publisher().errorText().toStdString();
    QTest::qWait(0);
    auto* tree = dialog->findChild<QTreeWidget*>();
    QLineEdit* line = nullptr;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        if (edit->parent() != dialog->form().comboBox)
            line = edit;
    ASSERT_TRUE(tree && line);
    line->selectAll();
    QTest::keyClicks(line, "/Photos/2024");
    ASSERT_EQ(tree->selectedItems().size(), 1);
    EXPECT_EQ(tree->selectedItems()[0]->text(0), "2024");

    Ui::publishui& form = dialog->form();
    QTest::mouseClick(form.btnSignOut, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.btnLogin->isVisible(); }, patience));
    QTest::mouseClick(form.btnLogin, Qt::LeftButton);
    ASSERT_TRUE(shown.reachesTheChoice()) << dialog->publisher().errorText().toStdString();
    QTest::qWait(0);
    EXPECT_EQ(line->text(), "/Photos/2024");
    ASSERT_EQ(tree->selectedItems().size(), 1);
    EXPECT_EQ(tree->selectedItems()[0]->text(0), "2024");

    // With the folder unselected in the tree, the upload takes the line's path as one to make first.
    const auto& dropbox = static_cast<const Publish::DropboxPublisher&>(dialog->publisher());
    EXPECT_EQ(dropbox.selectedFolder, "/Photos/2024");
    tree->clearSelection();
    EXPECT_EQ(line->text(), "/Photos/2024");
    EXPECT_TRUE(dropbox.selectedFolder.isEmpty());
}

TEST_F(PublishDialogs, AnotherPageOffersItsAlbumsAndNoNewAlbum) {
    ChoosingDialog shown("Facebook");
    const std::unique_ptr<PublishDialog>& dialog = shown.dialog;
    ASSERT_TRUE(shown.reachesTheChoice()) << dialog->publisher().errorText().toStdString();
    Ui::publishui& form = dialog->form();
    form.albumCheckBox->setChecked(true);
    ASSERT_TRUE(form.comboBox->isEditable()) << "a new album is named in the album box";
    QComboBox* pages = nullptr;
    for (QComboBox* box : dialog->findChildren<QComboBox*>())
        if (box != form.comboBox)
            pages = box;
    ASSERT_TRUE(pages);
    // The user picks a page again: its albums come anew, and the upload goes into the one chosen.
    emit pages->currentIndexChanged(pages->currentIndex());
    EXPECT_FALSE(form.albumCheckBox->isChecked());
    EXPECT_FALSE(form.comboBox->isEditable());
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

// The dialog names the settings file and the lines to add, keeps Login off until they are there, and goes on once
// the user has added them as shown, to a file that already has the section.
TEST_F(PublishDialogs, AnUnconfiguredServiceNamesTheFileAndTheLinesAndWaitsForThem) {
    FakeService fake("flickr");
    configure("Flickr", fake);
    std::map<QString, QString> values; // what the user was given by the service, by the name of the setting
    {
        QSettings settings = applicationSettings();
        settings.beginGroup("Publish/Flickr");
        for (const QString& key : settings.allKeys())
            values[key] = settings.value(key).toString();
    }
    applicationSettings().remove("Publish");
    applicationSettings().setValue("Publish/Dropbox/app_key", "another service's");
    applicationSettings().sync();
    ASSERT_FALSE(values.empty());

    std::unique_ptr<PublishDialog> dialog(MakePublishDialog("Flickr", nullptr));
    const DataStorage::DataPyramid picture(testPicture({64, 64}, false));
    dialog->SetDataSource({}, picture);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->publisher().state() == Publisher::loginRequired; }, patience));
    QTest::qWait(0);
    Ui::publishui& form = dialog->form();
    const QString file = applicationSettings().fileName();
    EXPECT_TRUE(form.textLabel->text().contains("not configured")) << form.textLabel->text().toStdString();
    EXPECT_TRUE(form.reasonLabel->isVisible());
    EXPECT_EQ(form.reasonLabel->text(), file);
    EXPECT_TRUE(form.btnLogin->isVisible());
    EXPECT_FALSE(form.btnLogin->isEnabled()) << "Login has nothing to do yet";
    ASSERT_TRUE(form.settingsLines->isVisible());
    screenshot(*dialog, "unconfigured-flickr");

    // The lines, with the values written after their "=", read back as every missing key, and as nothing else.
    QString lines;
    QStringList names;
    for (const QString& line : form.settingsLines->toPlainText().split(u'\n')) {
        if (line.endsWith(u'=')) {
            const QString name = line.chopped(1).section(u'\\', -1);
            names.append(name);
            lines += line + values[name] + u'\n';
        } else {
            lines += line + u'\n';
        }
    }
    names.sort();
    QStringList expected = dialog->publisher().missingConfiguration();
    expected.sort();
    EXPECT_EQ(names.join(", ").toStdString(), expected.join(", ").toStdString());
    {
        QFile settings(file);
        ASSERT_TRUE(settings.open(QIODevice::Append));
        settings.write("\n" + lines.toUtf8());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.btnLogin->isEnabled(); }, patience))
        << "the dialog sees the lines added";
    EXPECT_FALSE(form.settingsLines->isVisible());
    EXPECT_FALSE(form.reasonLabel->isVisible());
    EXPECT_EQ(applicationSettings().value("Publish/Dropbox/app_key").toString(), "another service's");
    QTest::mouseClick(form.btnLogin, Qt::LeftButton);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return dialog->publisher().state() == serviceCase("Flickr").choosing; }, patience))
        << dialog->publisher().errorText().toStdString();
}

// After a failure the status line stays as it is and the reason follows it, in the user's language, with what the
// service wrote kept as it wrote it, as plain text.
TEST_F(PublishDialogs, AFailureShowsItsReasonUnderTheStatus) {
    const struct {
        const char* language;
        const char* path;
        int status;
        const char* body;
        const char* status_text;
        const char* reason;
    } cases[] = {
        {"en", "/1/account/info", 500, "{}", "An error occurred!", "Can't get account info"},
        {"de", "/1/account/info", 500, "{}", "Ein Fehler ist aufgetreten!",
         "Die Kontodaten konnten nicht abgerufen werden"},
        {"de", "/1/metadata/dropbox/", 200, R"({"error":"Quota %1 <b>full</b>"})", "Ein Fehler ist aufgetreten!",
         "Die Ordner konnten nicht gelesen werden: Quota %1 <b>full</b>"},
        // A reply without end, cut off at its bound.
        {"de", "/1/account/info", 0, "endless", "Ein Fehler ist aufgetreten!", "Die Antwort des Dienstes war zu groß."},
    };
    const DataStorage::DataPyramid picture(testPicture({64, 64}, false));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.path);
        forgetEverything();
        const InstalledLanguage language(c.language);
        EXPECT_TRUE(language.installed()) << language.failure().toStdString();
        FakeService fake("dropbox");
        configure("Dropbox", fake);
        if (c.status == 0)
            fake.misbehave(c.path, c.body);
        else
            fake.fail(c.path, c.status, c.body);
        std::unique_ptr<PublishDialog> dialog(MakePublishDialog("Dropbox", nullptr));
        dialog->SetDataSource({}, picture);
        dialog->show(); // no stored token: the client signs in at once
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return dialog->publisher().state() == Publisher::loginRequired
                       && !dialog->publisher().errorText().isEmpty();
            },
            patience));
        QTest::qWait(0);
        Ui::publishui& form = dialog->form();
        EXPECT_EQ(form.textLabel->text(), c.status_text);
        EXPECT_TRUE(form.reasonLabel->isVisible());
        EXPECT_EQ(form.reasonLabel->text(), c.reason);
        EXPECT_EQ(form.reasonLabel->textFormat(), Qt::PlainText);
        EXPECT_TRUE(form.btnLogin->isEnabled());
        if (c.status == 200)
            screenshot(*dialog, QStringLiteral("failure-%1").arg(c.language));
    }
}

// A credential store that cannot keep the sign-in says why, while the work goes on.
TEST_F(PublishDialogs, ACredentialsFileThatIsNoRegularFileIsSaid) {
    const QString path = CredentialStore::defaultFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const DataStorage::DataPyramid picture(testPicture({64, 64}, false));
    FakeService fake("dropbox");
    configure("Dropbox", fake);
    std::unique_ptr<PublishDialog> dialog(MakePublishDialog("Dropbox", nullptr));
    dialog->SetDataSource({}, picture);
    dialog->show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dialog->publisher().state() == serviceCase("Dropbox").choosing; }, patience))
        << dialog->publisher().errorText().toStdString();
    QTest::qWait(0);
    EXPECT_TRUE(dialog->form().reasonLabel->isVisible());
    EXPECT_EQ(dialog->form().reasonLabel->text(), "The credentials file is a link or not a regular file: " + path);
    EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile()) << "the FIFO stays";
    QFile::remove(path);
}

TEST(FailureReasons, AreTranslatedWithTheirSuppliedParts) {
    const InstalledLanguage german("de");
    EXPECT_TRUE(german.installed()) << german.failure().toStdString();
    const struct {
        const char* reason;
        const char* shown;
    } cases[] = {
        {"Can't upload image", "Das Bild konnte nicht hochgeladen werden"},
        {"Uploading Error: 50% of %2 done", "Das Hochladen ist fehlgeschlagen: 50% of %2 done"},
        {"XML Syntax error line 3, column 14:\nunexpected end of file",
         "Die Antwort des Dienstes ist nicht lesbar (Zeile 3, Spalte 14):\nunexpected end of file"},
        {"The picture cannot be saved as webp.", "Das Bild kann nicht als webp gespeichert werden."},
        {"Can't upload image, really", "Can't upload image, really"},
        {"The service's own words", "The service's own words"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translatedReason(c.reason), QString::fromUtf8(c.shown)) << c.reason;
}

// The engine ends the whole program when it cannot start; these hosts must not start it.
TEST(WebEngineHost, SaysWhatKeepsTheEngineFromStarting) {
    const struct {
        void (*make)(WebEngineHost&);
        const char* named; // a part of the notice; empty when the engine may start
    } cases[] = {
        {[](WebEngineHost&) {}, ""},
        {[](WebEngineHost& h) { h.root = true; }, "QTWEBENGINE_DISABLE_SANDBOX=1"},
        {[](WebEngineHost& h) { h.root = h.sandboxSwitchedOff = true; }, ""},
        {[](WebEngineHost& h) { h.sandboxSwitchedOff = true; }, ""},
        {[](WebEngineHost& h) { h.missingProgram = "/opt/engine/QtWebEngineProcess"; },
         "/opt/engine/QtWebEngineProcess"},
        {[](WebEngineHost& h) { h.missingResources = "/opt/engine/resources"; }, "/opt/engine/resources"},
        {[](WebEngineHost& h) { h.openGL = false; }, "OpenGL"},
    };
    for (const auto& c : cases) {
        WebEngineHost host;
        c.make(host);
        const QString notice = webEngineObstacle(host);
        if (*c.named)
            EXPECT_TRUE(notice.contains(c.named)) << notice.toStdString();
        else
            EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    }

    // Read from the environment, as the engine reads it.
    const Environment noSwitch("QTWEBENGINE_DISABLE_SANDBOX", {});
    {
        const Environment flags("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        EXPECT_FALSE(WebEngineHost::current().sandboxSwitchedOff);
    }
    {
        const Environment flags("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
        EXPECT_TRUE(WebEngineHost::current().sandboxSwitchedOff);
    }
    {
        const Environment sandbox("QTWEBENGINE_DISABLE_SANDBOX", "1");
        EXPECT_TRUE(WebEngineHost::current().sandboxSwitchedOff);
    }
    EXPECT_TRUE(WebEngineHost::current().missingProgram.isEmpty()) << "the engine is installed here";
    EXPECT_TRUE(WebEngineHost::current().missingResources.isEmpty());
    {
        const Environment program("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
        const Environment resources("QTWEBENGINE_RESOURCES_PATH", "/nonexistent/resources");
        EXPECT_EQ(WebEngineHost::current().missingProgram, "/nonexistent/QtWebEngineProcess");
        EXPECT_EQ(WebEngineHost::current().missingResources, "/nonexistent/resources");
    }
}

// A login page whose engine cannot start: the light page stands in, says why, and the user still signs in and
// publishes. The engine, asked to start here, would end the process.
TEST_F(PublishDialogs, ALoginPageThatCannotStartLeavesThePlainPageThatSaysWhy) {
    qunsetenv("VIRN_LOGIN_VIEW");
    const Environment program("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
    const ServiceCase& c = serviceCase("Dropbox");
    FakeService fake(c.fake);
    configure(c.client, fake);
    std::unique_ptr<PublishDialog> dialog(MakePublishDialog(c.client, nullptr));
    const DataStorage::DataPyramid picture(testPicture({64, 64}, false));
    dialog->SetDataSource({}, picture);
    Ui::publishui& form = dialog->form();
    auto* notice = dialog->findChild<QLabel*>("pageNotice");
    ASSERT_NE(notice, nullptr);
    bool noticeShown = false;
    QObject::connect(&dialog->publisher(), &Publisher::stateChanged, dialog.get(), [&] {
        if (form.webkitWidget->isVisible())
            noticeShown = notice->isVisible() && notice->text().contains("/nonexistent/QtWebEngineProcess");
    });
    dialog->show(); // no stored token: the client signs in at once
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->publisher().state() == c.choosing; }, patience))
        << dialog->publisher().errorText().toStdString();
    EXPECT_TRUE(noticeShown) << "the sign-in page says why it is the plain one";
    EXPECT_GE(fake.count(c.signInPath), 1) << "the plain page signed in";
}

TEST(NetworkLoginPage, SaysWhenAPageDoesNotLoad) {
    QNetworkAccessManager network;
    QWidget host;
    auto page = makeNetworkLoginPage(network, &host);
    bool finished = false;
    QObject::connect(&page->view(), &LoginView::loadFinished, [&](bool) { finished = true; });
    page->view().load(QUrl("https://127.0.0.1:1/authorize")); // a port where nothing listens
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, patience));
    auto* browser = qobject_cast<QTextBrowser*>(page->widget());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->toPlainText(), "The page could not be loaded: the service did not answer as it should.");
}

// The plain page shows the text of web pages only: a link to a local file is not followed, and what a page names,
// a picture or a style sheet, is read from nowhere.
TEST(NetworkLoginPage, ShowsNothingOfTheLocalDisk) {
    const QString folder = scratchPath("local-disk");
    QDir().mkpath(folder);
    const QString secret = folder + "/secret.txt", picture = folder + "/picture.png", style = folder + "/style.css";
    for (const auto& [path, bytes] : {std::pair{secret, QByteArray("LOCAL-SECRET")}, {style, "p { color: red }"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ASSERT_TRUE(QImage(QSize(40, 30), QImage::Format_RGB32).save(picture));
    // A picture that is a FIFO: whoever opens it to read waits for a writer.
    const QString pipe = folder + "/pipe.png";
    QFile::remove(pipe);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    FakeService fake("dropbox");
    const QString page = "<html><head><link rel='stylesheet' href='" + style + "'></head><body><p>Sign in</p><img src='"
                         + QUrl::fromLocalFile(picture).toString() + "'><img src='" + picture + "'><img src='" + pipe
                         + "'><img src='" + QUrl::fromLocalFile(pipe).toString() + "'><a href='"
                         + QUrl::fromLocalFile(secret).toString() + "'>here</a></body></html>";
    fake.fail("/local", 200, page);

    QNetworkAccessManager network;
    QWidget host;
    auto login = makeNetworkLoginPage(network, &host);
    int finished = 0;
    bool lastOk = false;
    QObject::connect(&login->view(), &LoginView::loadFinished, [&](bool ok) {
        ++finished;
        lastOk = ok;
    });
    // A writer's open that does not wait succeeds only while someone has the FIFO open to read: then the page tried
    // to read it, and the writer's open and close let it go on.
    std::atomic<bool> drawn = false, pipeRead = false;
    std::thread watch([&] {
        while (!drawn) {
            const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                pipeRead = true;
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    login->view().load(QUrl(fake.base() + "/local"));
    const bool loaded = QTest::qWaitFor([&] { return finished == 1; }, patience);
    auto* browser = qobject_cast<QTextBrowser*>(login->widget());
    if (loaded && browser) {
        browser->resize(400, 300);
        (void)browser->grab(); // laid out and drawn
    }
    drawn = true;
    watch.join();
    ASSERT_TRUE(loaded);
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(pipeRead) << "a picture was read from the local disk";
    EXPECT_TRUE(browser->toPlainText().contains("Sign in"));
    for (const QUrl& named : {QUrl::fromLocalFile(picture), QUrl(picture), QUrl(style)}) {
        EXPECT_FALSE(browser->document()->resource(QTextDocument::ImageResource, named).isValid())
            << named.toString().toStdString();
        EXPECT_FALSE(browser->document()->resource(QTextDocument::StyleSheetResource, named).isValid());
    }

    for (const QUrl& link : {QUrl::fromLocalFile(secret), QUrl("file:secret.txt"), QUrl("qrc:/translations")}) {
        SCOPED_TRACE(link.toString().toStdString());
        const int before = finished;
        emit browser->anchorClicked(link);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished > before; }, patience));
        EXPECT_FALSE(lastOk);
        EXPECT_FALSE(browser->toPlainText().contains("LOCAL-SECRET"));
    }
}

TEST(WebEngineLoginPage, ShowsTheServicesPage) {
    QNetworkAccessManager network;
    CredentialStore store("NIRAX Publish");
    PermaNetworkCookieJar jar(store);
    QWidget host;
    host.resize(800, 500);
    QString obstacle;
    auto page = makeWebEngineLoginPage(jar, &host, obstacle);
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

    // A page process that dies leaves the program, and the page says so.
    bool told = false;
    page->noticeChanged = [&] { told = true; };
    page->view().load(QUrl("chrome://crash"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return told; }, patience));
    EXPECT_TRUE(page->notice().contains("stopped")) << page->notice().toStdString();
}

} // namespace
