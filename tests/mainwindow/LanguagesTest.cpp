// Each language, switched to while the window is open: every window, panel, dialog and menu that a user can reach is
// looked at for English left over, raw keys, cut-off texts and clashing accelerators, at 1280 x 720 and at 200 %.
#include "WindowFixture.h"

#include "app/NiraxApplication.h"
#include "dataview/ImageWindow.h"
#include "formatui/dialog/DialogChoice.h"
#include "formatui/dialog/NiraxFileDialog.h"
#include "formatui/options/SaveOptionsPanel.h"
#include "gpu/FastViewport.h"
#include "mainwindow/PrintMode.h"
#include "mainwindow/batch/BatchDialog.h"
#include "style/StyleManager.h"
#include "support/MouseDriver.h"
#include "support/Sandbox.h"
#include "support/TextInspection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using Window = WindowFixture;

class Languages : public WindowFixture, public testing::WithParamInterface<const char*> {
protected:
    static void SetUpTestSuite() {
        // The publish dialogs' login page, whose engine refuses to start as root with its sandbox.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    void TearDown() override {
        if (m_pseudo)
            QCoreApplication::removeTranslator(m_pseudo.get());
        NiraxApplication::running()->switchLanguage("en");
        Document::FileFormat::setUsesSystemFileDialog(true);
        Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName));
    }

    /// Switches as the Options dialog does; the pseudo language lies over German.
    void switchLanguage() {
        const QString code = GetParam();
        if (code == pseudoLanguage) {
            QString failure;
            m_pseudo = pseudoCatalogue(failure);
            ASSERT_TRUE(m_pseudo) << failure.toStdString();
            QCoreApplication::installTranslator(m_pseudo.get());
            NiraxApplication::running()->switchLanguage("de");
        } else {
            for (const char* stem : {"virn_", "niraxlib_"})
                ASSERT_TRUE(QFile::exists(QStringLiteral(":/translate/Translations/") + stem + code + ".qm"))
                    << "There is no catalogue " << stem << code.toStdString();
            NiraxApplication::running()->switchLanguage(code);
            ASSERT_EQ(NiraxApplication::running()->currentLanguage(), code);
        }
        QApplication::processEvents();
    }

    void switchBack() {
        if (m_pseudo)
            QCoreApplication::removeTranslator(m_pseudo.get());
        NiraxApplication::running()->switchLanguage("en");
        QApplication::processEvents();
    }

    /// Opens what is made only once, so that it has to follow the change of language.
    void visitInEnglish() {
        open(writeFile(testPicture({320, 240}), "picture.png"));
        click("btnRun");
        settle();
        click("btnPrint");
        settle();
        ASSERT_TRUE(eventually([&] { return window->printMode().isActive(); }));
        click("btnCancel", find("PrintFilterCore"));
        click("btnCropTool");
        settle();
        click("btnCropCancel");
        settle();
    }

    void inspectWindow(TextInspection& inspection, const QString& where) {
        for (const char* side : {"tabBefore", "tabAfter"}) {
            click(side);
            settle();
            inspection.inspect(window.get(), where + " / " + side);
            keepShot(window.get(), where + " " + side);
        }
        for (const char* panel : {"tabDecoration", "chkExpress", "chkExpress", "tabSettings"}) {
            click(panel);
            settle();
            inspection.inspect(window.get(), where + " / " + panel);
            keepShot(window.get(), where + " " + panel);
        }
        for (const QAction* menu : window->menuBar()->actions())
            inspection.inspectMenu(menu->menu(), where + " / menu " + normalised(menu->text()));
        for (const char* tool : {"btnBurnTool", "btnDodgeTool", "btnSmudgeTool", "btnHistoryTool", "btnCropTool"}) {
            click(tool);
            settle();
            inspection.inspect(window.get(), where + " / " + tool);
        }
        click("btnCropCancel");
        settle();
        click("btnPrint");
        settle();
        inspection.inspect(window.get(), where + " / print");
        keepShot(window.get(), where + " print");
        click("btnCancel", find("PrintFilterCore"));
        settle();
    }

    /// With VIRN_LANGUAGE_SHOTS naming a folder, keeps a picture of what was looked at, for a person to see.
    static void keepShot(QWidget* widget, const QString& where) {
        const QString folder = qEnvironmentVariable("VIRN_LANGUAGE_SHOTS");
        if (!folder.isEmpty())
            widget->grab().save(
                QDir(folder).filePath(QString(GetParam()) + " " + QString(where).replace('/', '-') + ".png"));
    }

    /// `ready`, where given, tells when the dialog has set the texts that it sets after it appears.
    void inspectDialog(TextInspection& inspection, const QString& where, const std::function<void()>& show,
                       const std::function<bool(QDialog&)>& ready = {}) {
        expectDialog([&](QDialog& dialog) {
            if (ready && !eventually([&] { return ready(dialog); }))
                ADD_FAILURE() << where.toStdString() << " never got ready";
            inspection.inspect(&dialog, where);
            keepShot(&dialog, where);
            dialog.reject();
        });
        show();
        settle();
    }

    void inspectDialogs(TextInspection& inspection, const QString& where) {
        inspectDialog(inspection, where + " / options", [this] { window->showOption(); });
        inspectDialog(inspection, where + " / batch", [this] { window->showBatch(); });
        inspectBatchReport(inspection, where + " / batch report");
        inspectDialog(inspection, where + " / about", [this] { click("btnInfo"); });
        for (QAction* entry : window->menuBar()->actions().first()->menu()->actions()) {
            if (!entry->menu() || !entry->isVisible())
                continue;
            for (QAction* service : entry->menu()->actions())
                if (service->isVisible())
                    // A publish dialog starts its service a moment after it appears, in one step that gives its
                    // bar the range of 10000 (the form's is 100) and then shows the state that the service answers;
                    // the inspection then waits for the layout of that state and the window's last size.
                    inspectDialog(
                        inspection, where + " / publish " + service->text(), [service] { service->trigger(); },
                        [](QDialog& dialog) {
                            const auto* bar = dialog.findChild<QProgressBar*>("progressBar");
                            return bar && bar->maximum() == 10000;
                        });
        }
        Document::FileFormat::setUsesSystemFileDialog(false);
        inspectDialog(inspection, where + " / open dialog", [this] { click("btnFileLoad"); });
        // The save dialog with the options of each format.
        expectDialog([&](QDialog& dialog) {
            auto* options = qobject_cast<QToolButton*>(
                dynamic_cast<Document::FileFormat::NiraxFileDialog&>(dialog).buttonOptions());
            ASSERT_TRUE(options);
            auto* types = find<QComboBox>("fileTypeCombo", &dialog);
            // The dialog takes a choice of type and a click on its options through its queue.
            const auto taken = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); };
            for (int type = 0; type < types->count(); ++type) {
                types->setCurrentIndex(type);
                emit types->activated(type); // as a choice of the user
                emit types->textActivated(types->itemText(type));
                taken();
                const auto* panel = dialog.findChild<Document::FileFormat::SaveOptionsPanel*>();
                if (!panel || !panel->isVisible())
                    QTest::mouseClick(options, Qt::LeftButton);
                taken();
                EXPECT_EQ(options->arrowType(), Qt::UpArrow) << "the options of " << types->currentText().toStdString();
                inspection.inspect(&dialog, where + " / save dialog " + types->currentText().left(12));
            }
            keepShot(&dialog, where + " save options");
            dialog.reject();
        });
        click("btnFileSave");
        settle();
        Document::FileFormat::setUsesSystemFileDialog(true);
    }

    /// A batch of one picture and one file that is none, up to its report.
    void inspectBatchReport(TextInspection& inspection, const QString& where) {
        Folders folders;
        writeFile(testPicture({80, 60}), "in/a.png");
        QFile notAPicture(folders.in.filePath("b.png"));
        ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
        notAPicture.write("no picture");
        notAPicture.close();
        expectDialog([&](QDialog& dialog) {
            dynamic_cast<BatchDialog&>(dialog).addSourceFolder(folders.in.path());
            find<QLineEdit>("targetEdit", &dialog)->setText(folders.out.path());
            click("btnStart", &dialog);
            whenReported(inspection, where);
        });
        click("btnBatch");
        settle();
    }

    void whenReported(TextInspection& inspection, const QString& where) {
        expectDialog([&inspection, where, this](QDialog& dialog) {
            if (!find("reportPage", &dialog)->isVisible())
                return whenReported(inspection, where);
            inspection.inspect(&dialog, where);
            keepShot(&dialog, where);
            click("btnClose", &dialog);
        });
    }

    std::unique_ptr<QTranslator> m_pseudo;
};

TEST_P(Languages, EveryTextIsTranslatedFitsItsPlaceAndHasItsOwnAccelerator) {
    const std::unique_ptr<TextRules> rules = textRules(GetParam());
    ASSERT_TRUE(rules) << "There are no catalogue sources for " << GetParam();
    TextInspection inspection(*rules);
    window->showNormal();
    window->resize(1280, 720);
    switchLanguage();
    inspection.inspect(window.get(), "welcome");
    keepShot(window.get(), "welcome");
    switchBack();

    visitInEnglish();
    switchLanguage();

    window->showNormal();
    window->resize(1280, 720);
    settle();
    inspectWindow(inspection, "1280 x 720");
    inspectDialogs(inspection, "1280 x 720");

    // A file that cannot be read is explained in the language.
    const QString damaged = scratchPath("damaged.png");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG\r\n\x1a\n broken");
    file.close();
    expectDialog([&](QDialog& question) {
        inspection.inspect(&question, "question");
        keepShot(&question, "question");
        QTest::mouseClick(dynamic_cast<QMessageBox&>(question).button(QMessageBox::Discard), Qt::LeftButton);
    });
    expectDialog([&](QDialog& error) {
        inspection.inspect(&error, "error");
        keepShot(&error, "error");
        error.accept();
    });
    open(damaged);

    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), 2);
    window->resize(window->minimumSizeHint().expandedTo({2560, 1440}));
    settle();
    inspectWindow(inspection, "200 %");
    inspectDialogs(inspection, "200 %");

    EXPECT_TRUE(inspection.faults().isEmpty()) << inspection.faults().size() << " faults:\n"
                                               << inspection.faults().join('\n').toStdString();
}

// The change reaches the window as an event, which may still wait when the window goes and lets events through while
// its brushes stop.
TEST_F(Window, AChangeOfLanguageAsTheWindowClosesIsHarmless) {
    open(writeFile(testPicture({320, 240}), "picture.png"));
    click("btnRun");
    settle();
    click("btnBurnTool");
    auto* view = window->findChild<DataView::ImageWindow*>();
    MouseDriver(view->MasterViewport())
        .drag(view->Image2Viewport(IPoint{60, 120}), view->Image2Viewport(IPoint{260, 120}));
    settle();
    NiraxApplication::running()->switchLanguage("de");
    window.reset();
    NiraxApplication::running()->switchLanguage("en");
}

// The inspection itself: each kind of fault in a small form of its own.
TEST(TextInspection, FindsEnglishKeysCutOffTextsAndSharedAccelerators) {
    TextRules rules{
        .language = "de", .english = {"Save Image", "Open"}, .keys = {"HINT_CropTool"}, .sameInBoth = {"Open"}};
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* cut = new QLabel("Ein recht langer Text, der nicht hineinpasst");
    cut->setFixedWidth(40);
    for (QWidget* widget : std::initializer_list<QWidget*>{new QLabel("Save Image"), new QLabel("HINT_CropTool"),
                                                           new QLabel("Open"), cut, new QPushButton("&Speichern"),
                                                           new QCheckBox("&Schärfen"), new QPushButton("Ö&ffnen")})
        layout->addWidget(widget);
    form.show();
    TextInspection inspection(rules);
    inspection.inspect(&form, "form");
    const QString faults = inspection.faults().join('\n');
    EXPECT_TRUE(faults.contains("English \"Save Image\"")) << faults.toStdString();
    EXPECT_TRUE(faults.contains("raw key \"HINT_CropTool\"")) << faults.toStdString();
    EXPECT_FALSE(faults.contains("\"Open\"")) << "German writes it so too";
    EXPECT_TRUE(faults.contains("is cut off")) << faults.toStdString();
    EXPECT_TRUE(faults.contains("share the accelerator S")) << faults.toStdString();
    EXPECT_EQ(inspection.faults().size(), 4) << faults.toStdString();

    TextRules pseudo{.language = pseudoLanguage, .english = {}, .keys = {}, .sameInBoth = {}};
    TextInspection pseudoInspection(pseudo);
    QLabel marked("[Šàṽé %1··] picture.png — Virn");
    QLabel plain("Save");
    marked.show(), plain.show();
    pseudoInspection.inspect(&marked, "marked");
    pseudoInspection.inspect(&plain, "plain");
    ASSERT_EQ(pseudoInspection.faults().size(), 1) << pseudoInspection.faults().join('\n').toStdString();
    EXPECT_TRUE(pseudoInspection.faults().first().startsWith("plain / "))
        << pseudoInspection.faults().first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Languages,
                         testing::Values(pseudoLanguage, "de", "fr", "es", "it", "pt", "jp", "ru"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace Nirax::Test
