#include "../formatui/Glyphs.h"
#include "WindowFixture.h"
#include "support/FakeOpener.h"

#include "datastorage/color/ProfileRegistry.h"
#include "formatui/dialog/DialogChoice.h"
#include "formatui/dialog/NiraxFileDialog.h"
#include "mainwindow/batch/BatchDialog.h"
#include "picture/batch/VirnBatchThread.h"
#include "platform/SystemLocations.h"
#include "postfxui/PostArtUI.h"
#include "support/Planes.h"
#include "support/Sandbox.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTreeWidget>

#include <unistd.h>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using namespace DataStorage;

class BatchWindow : public WindowFixture {
protected:
    using Step = std::function<void(QDialog&)>;

    void fillIn(QDialog& dialog) const {
        dynamic_cast<BatchDialog&>(dialog).addSourceFolder(folders.in.path());
        find<QLineEdit>("targetEdit", &dialog)->setText(folders.out.path());
    }

    /// Opens the dialog, and plays the user's part up to the start and from the report on.
    void batch(const Step& prepare, const Step& inspect, const std::function<void()>& expectQuestion = {}) {
        expectDialog([&](QDialog& dialog) {
            prepare(dialog);
            if (expectQuestion)
                expectQuestion();
            click("btnStart", &dialog);
            whenReported(inspect);
        });
        click("btnBatch");
    }

    void whenReported(const Step& inspect) {
        expectDialog([&](QDialog& dialog) {
            if (!find("reportPage", &dialog)->isVisible())
                return whenReported(inspect);
            inspect(dialog);
            click("btnClose", &dialog);
        });
    }

    Folders folders;
};

TEST_F(BatchWindow, TheFolderChoosersStartInFoldersThatExist) {
    ASSERT_FALSE(QFileInfo::exists(Locations::userPicturesFolder())) << "The sandbox has no pictures folder";
    for (const bool system : {true, false}) {
        Document::FileFormat::setUsesSystemFileDialog(system);
        const auto expectStartAtHome = [this, system] {
            expectDialog([system](QDialog& dialog) {
                if (system) {
                    auto* chooser = qobject_cast<QFileDialog*>(&dialog);
                    ASSERT_TRUE(chooser);
                    EXPECT_EQ(chooser->directory().absolutePath(), QDir::homePath());
                } else {
                    auto* chooser = qobject_cast<Document::FileFormat::NiraxFileDialog*>(&dialog);
                    ASSERT_TRUE(chooser);
                    EXPECT_EQ(chooser->directory().absolutePath(), QDir::homePath());
                    EXPECT_EQ(chooser->fileMode(), Document::FileFormat::NiraxFileDialog::Directory);
                }
                EXPECT_TRUE(dialog.findChild<QLineEdit*>("fileNameEdit")->text().isEmpty());
                dialog.reject();
            });
        };
        expectDialog([&](QDialog& dialog) {
            expectStartAtHome();
            click("btnAddSource", &dialog);
            expectStartAtHome();
            click("btnTarget", &dialog);
            click("btnClose", &dialog);
        });
        click("btnBatch");
    }
}

TEST_F(BatchWindow, WritesAllButTheDamagedFileAndAsksOnceBeforeReplacing) {
    writeFile(testPicture({120, 80}), "in/a.jpg");
    writeFile(testPicture({80, 120}).convertToFormat(QImage::Format_Indexed8), "in/c.png");
    folders.add("in/b.png", folders.bytesOf("in/c.png").left(60));
    folders.add("in/notes.txt", "Not a picture");
    const auto choose = [this](const char* preset, int quality) {
        return [=, this](QDialog& dialog) {
            fillIn(dialog);
            find<QComboBox>("presetList", &dialog)->setCurrentText(preset);
            find<QSpinBox>("spinBoxQ", &dialog)->setValue(quality);
        };
    };
    const auto skips = [this](const QStringList& expected) {
        return [=, this](QDialog& dialog) {
            const auto* list = find<QTreeWidget>("skippedList", &dialog);
            QStringList names;
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                names.append(list->topLevelItem(row)->text(0));
                EXPECT_FALSE(list->topLevelItem(row)->text(1).isEmpty());
                // Names are drawn letter by letter.
                if (const std::optional<TimesGlyph> glyph = interfaceTimesGlyph()) {
                    const QFont font = list->topLevelItem(row)->font(0).resolve(list->font());
                    EXPECT_FALSE(glyphsOf("640x480", interfaceFontLike(font)).contains(glyph->times));
                }
            }
            EXPECT_EQ(names, expected);
        };
    };

    const auto reports = [this, skips](const QStringList& written, const QStringList& skipped) {
        return [=, this](QDialog& dialog) {
            skips(skipped)(dialog);
            const auto* list = find<QTreeWidget>("writtenList", &dialog);
            QStringList names;
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                names.append(list->topLevelItem(row)->text(0));
            EXPECT_EQ(names, written);
            EXPECT_TRUE(find<QLabel>("summary", &dialog)->text().contains(QRegularExpression("Time taken: 0:0\\d")));

            const FakeOpener opener;
            click("btnOpenTarget", &dialog);
            ASSERT_TRUE(FakeOpener::ended(dialog));
            EXPECT_EQ(opener.opened(), QStringList{folders.out.path()});
        };
    };

    batch(choose("Pencil", 100), reports({"a.jpg", "c.jpg"}, {"b.png"}));
    EXPECT_EQ(folders.results(), QStringList({"a.jpg", "c.jpg"}));
    const QImage result(folders.out.filePath("c.jpg"));
    EXPECT_EQ(result.size(), QSize(80, 120));
    EXPECT_TRUE(result.allGray());
    EXPECT_GT(qGray(result.pixel(40, 100)), 50);

    const QByteArray fine = folders.bytesOf("out/a.jpg");
    const auto answer = [this](QMessageBox::StandardButton button) {
        return [=, this] { expectMessage("2 files", button); };
    };
    batch(choose("Pencil", 10), skips({"a.jpg", "b.png", "c.png"}), answer(QMessageBox::No));
    EXPECT_EQ(folders.bytesOf("out/a.jpg"), fine);
    batch(choose("Pencil", 10), skips({"b.png"}), answer(QMessageBox::Yes));
    EXPECT_LT(folders.bytesOf("out/a.jpg").size(), fine.size());
}

TEST_F(BatchWindow, FindsATargetThatCannotBeWrittenBeforeAskingToReplace) {
    writeFile(testPicture({40, 30}), "in/a.png");
    folders.add("out/a.jpg", "An earlier result");
    folders.add("blocker", "A file where a folder should be");
    struct Case {
        QString target;
        QString message;
    };
    std::vector<Case> cases{{scratchPath("blocker/results"), "is not a folder"}};
    if (geteuid() != 0) { // The superuser writes anywhere.
        QFile::setPermissions(folders.out.path(), QFile::ReadOwner | QFile::ExeOwner);
        cases.push_back({folders.out.path(), "is write-protected"});
        cases.push_back({folders.out.filePath("deeper"), "which is write-protected"});
    }
    for (const Case& each : cases) {
        expectDialog([&](QDialog& dialog) {
            dynamic_cast<BatchDialog&>(dialog).addSourceFolder(folders.in.path());
            find<QLineEdit>("targetEdit", &dialog)->setText(each.target);
            expectMessage(each.message);
            click("btnStart", &dialog);
            EXPECT_TRUE(find("settingsPage", &dialog)->isVisible());
            click("btnClose", &dialog);
        });
        click("btnBatch");
        settle();
    }
    QFile::setPermissions(folders.out.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(folders.bytesOf("out/a.jpg"), "An earlier result");
}

TEST_F(BatchWindow, SignsAndTexturesAsTheWindowDoes) {
    open(writeFile(testPicture({320, 240}), "in/a.png"));
    auto* panel = find<PostArtUI>("decoration");
    PostArtOption option;
    panel->fromScreenTo(option);
    const auto saved = [&](const QString& name) {
        panel->toScreenFrom(option);
        expectSaveDialogs(scratchPath(name));
        click("btnFileSave");
        settle();
        return QImage(scratchPath(name));
    };
    const QImage bare = saved("bare.png");

    option.sign.isApply = true;
    option.sign.text.body = "Signed";
    const QImage withSignature = saved("signed.png");
    const QRect top(0, 0, 320, 80);
    EXPECT_NE(withSignature, bare);
    EXPECT_EQ(withSignature.copy(top), bare.copy(top));

    option.surf.isApply = true;
    const QImage withBoth = saved("both.png");
    EXPECT_NE(withBoth.copy(top), bare.copy(top));

    batch(
        [this](QDialog& dialog) {
            fillIn(dialog);
            auto* formats = find<QComboBox>("formatList", &dialog);
            formats->setCurrentIndex(formats->findText("*.png", Qt::MatchContains));
        },
        [](QDialog&) {});
    EXPECT_EQ(QImage(folders.out.filePath("a.png")), withBoth);
}

/// Dwells on the second picture until it is told to stop.
struct DwellingThread : VirnBatchThread {
    ~DwellingThread() override { stop(); }

    bool makeImage(PixelPlane& plane, ProgressData& progress, QString& error) override {
        while (report().written == 1 && !progress.stopFlag)
            yieldCurrentThread();
        return VirnBatchThread::makeImage(plane, progress, error);
    }
};

TEST_F(BatchWindow, ShowsProgressAndCancelsWithoutBlamingAFile) {
    for (const char* name : {"in/a.png", "in/b.png", "in/c.png"})
        writeFile(testPicture({40, 30}), name);
    BatchDialog dialog(BasePreset(), {}, [](const BasePreset&) { return std::make_unique<DwellingThread>(); });
    fillIn(dialog);
    dialog.show();
    const Qt::WindowFlags before = dialog.windowFlags();
    ASSERT_TRUE(before & Qt::WindowCloseButtonHint);
    click("btnStart", &dialog);
    // While it runs, the title bar can neither close nor minimise the window.
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(dialog.isVisible());
    const auto* fileBar = find<QProgressBar>("fileBar", &dialog);
    ASSERT_TRUE(
        eventually([&] { return find<QLabel>("fileLabel", &dialog)->text() == "b.png" && fileBar->value() > 0; }));
    EXPECT_EQ(find<QProgressBar>("totalBar", &dialog)->value(), BatchThread::barPerFile + fileBar->value());

    EXPECT_FALSE(dialog.close());
    ASSERT_TRUE(eventually([&] { return find("reportPage", &dialog)->isVisible(); }));
    EXPECT_TRUE(find<QLabel>("headline", &dialog)->text().contains("canceled"));
    EXPECT_EQ(dialog.windowFlags(), before);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(find("skippedList", &dialog)->isVisible());
    EXPECT_EQ(folders.results(), QStringList{"a.jpg"});
}

} // namespace
} // namespace Nirax::Test
