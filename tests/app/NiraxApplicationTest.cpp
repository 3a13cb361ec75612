#include "app/NiraxApplication.h"

#include "app/PluginHosting.h"
#include "settings/AppSettings.h"
#include "support/Application.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <QComboBox>
#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Nirax::Test::eventually;
using namespace Nirax;

namespace {

QString pictureArgument() {
    return Test::scratchPath("фото.jpg");
}

NiraxApplication& application() {
    return *NiraxApplication::running();
}

struct OpenFileReceiver : QObject {
    bool event(QEvent* event) override {
        if (event->type() == QEvent::FileOpen)
            files.append(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }

    QStringList files;
};

} // namespace

std::unique_ptr<QApplication> Nirax::Test::makeApplication(int&, char** argv) {
    static QByteArray picture = pictureArgument().toUtf8();
    static char missing[] = "missing.jpg";
    static char* arguments[] = {argv[0], missing, picture.data(), nullptr};
    static int count = 3;
    return std::make_unique<NiraxApplication>(count, arguments);
}

TEST(Application, SwitchingTheLanguageStoresItLoadsItAndSignalsOnce) {
    application().switchLanguage("en");
    const QSignalSpy changes(&application(), &NiraxApplication::languageChanged);
    application().switchLanguage("de");
    application().switchLanguage("de");

    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(applicationSettings().value("LangNo").toString(), "de");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");

    QComboBox chooser;
    application().fillLangList(&chooser);
    EXPECT_EQ(chooser.count(), 8);
    EXPECT_EQ(chooser.currentText(), "Deutsch");

    application().switchLanguage("en");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// The toolkit's own dialogs follow every language but English; "jp" stands for Japanese.
TEST(Application, EachLanguageBringsTheToolkitsOwnTexts) {
    const std::pair<const char*, const char*> cancels[] = {
        {"de", "Abbrechen"}, {"fr", "Annuler"},    {"es", "Cancelar"}, {"it", "Annulla"},
        {"pt", "Cancelar"},  {"jp", "キャンセル"}, {"ru", "Отмена"}};
    for (const auto& [code, cancel] : cancels) {
        application().switchLanguage(code);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(cancel)) << code;
    }
    application().switchLanguage("en");
}

TEST(Application, OlderAndUnknownLanguageSettingsAreResolved) {
    const std::pair<const char*, const char*> cases[] = {{"3", "es"},  {"xx", "en"}, {"sp", "es"}, {"9", "en"},
                                                         {"RU", "ru"}, {"e", "en"},  {"7", "jp"},  {"n d", "en"},
                                                         {"4", "ru"},  {"", "en"}};
    for (const auto& [setting, code] : cases) {
        application().switchLanguage(setting);
        EXPECT_EQ(application().currentLanguage(), code) << setting;
    }
}

TEST(Application, CarriesItsIconAndItsEnglishTexts) {
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 8);
    EXPECT_TRUE(NiraxApplication::multiResIcon(":/nothing_").isNull());
    QTranslator translator;
    EXPECT_TRUE(NiraxApplication::loadTranslator(translator, "en", "niraxlib"));
}

TEST(Application, ExistingFilesAmongTheArgumentsReachTheReceiver) {
    ASSERT_TRUE(QFile(pictureArgument()).open(QIODevice::WriteOnly));
    OpenFileReceiver receiver;
    application().postEventsOpenFileFromParams(&receiver);
    QCoreApplication::postEvent(&application(), new QFileOpenEvent(QString("missing.jpg")));

    ASSERT_TRUE(eventually([&] { return !receiver.files.isEmpty(); }));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(receiver.files, QStringList{pictureArgument()});
}

TEST(Application, AMessageReportsThePressedButton) {
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    int pressed = 0;
    application().show_dialog("Title", "Text", QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, &pressed);
    EXPECT_EQ(pressed, QMessageBox::No);
}

TEST(Application, QuittingIsAnnouncedAndADialogEndsItsLoop) {
    const QSignalSpy quitting(&application(), &NiraxApplication::quitting);
    QTimer::singleShot(0, &application(), &NiraxApplication::quit);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(quitting.size(), 1);

    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&] { dialog.done(7); });
    EXPECT_EQ(RunPluginDialog(&application(), &dialog), 7);
}
