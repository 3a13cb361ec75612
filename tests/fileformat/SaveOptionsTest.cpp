#include "ToyFormat.h"
#include "fileformat/bmp/FileSaveOptionsBMP.h"
#include "fileformat/dialog/SaveOptionsDialog.h"
#include "fileformat/options/SaveOptionsPanel.h"
#include "fileformat/png/FileSaveOptionsPNG.h"
#include "settings/AppSettings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <thread>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

class SaveOptionPanels : public testing::Test {
protected:
    void SetUp() override { applicationSettings().remove("FileOptions"); }
    void TearDown() override { SetUp(); }

    template <class Record>
    static SmartPtr<Record> make(ColorSpace space, Caps caps = eBaseCaps::Alpha) {
        return makeSmart<Record>(nullptr, space, ChannelType::UInt16, caps, LostFeatures(), true);
    }

    static QCheckBox* box(const SaveOptionsPtr& options, const char* name) {
        return options->panel->findChild<QCheckBox*>(name);
    }
};

TEST_F(SaveOptionPanels, ChoicesBecomeTheNextDefaults) {
    applicationSettings().setValue("FileOptions/Jpeg/Quality", 250);
    auto options = make<FileSaveOptionsJpeg>(ColorSpace::Lab, eBaseCaps::Alpha | eBaseCaps::Exif);
    EXPECT_EQ(options->quality, 100u);
    EXPECT_EQ(options->lost, eLostFeatures::Alpha);
    EXPECT_EQ(options->panel->findChild<QLabel*>("lbColorSpace")->text(), "RGB 8 (Alpha)");
    // A JPEG always carries a profile, and the box says which.
    EXPECT_FALSE(box(options, "chProfile")->isEnabled());
    EXPECT_TRUE(box(options, "chProfile")->isChecked());
    EXPECT_EQ(box(options, "chProfile")->text(), "Profile: sRGB");

    QSignalSpy attention(qobject_cast<SaveOptionsPanel*>(options->panel), &SaveOptionsPanel::Attention);
    options->panel->findChild<QSlider*>()->setValue(55);
    box(options, "chExif")->click();
    EXPECT_EQ(attention, QList<QVariantList>{{(eLostFeatures::Alpha | eLostFeatures::Exif).toInt()}});
    EXPECT_FALSE(box(options, "chExif")->icon().pixmap(16).isNull());

    const QPointer<QWidget> panel = options->panel;
    options.reset();
    EXPECT_FALSE(panel);
    options = make<FileSaveOptionsJpeg>(ColorSpace::RGB, eBaseCaps::Exif);
    EXPECT_EQ(options->quality, 55u);
    EXPECT_EQ(options->used, eBaseCaps::Profile);

    options = make<FileSaveOptionsJpeg>(ColorSpace::RGB, eBaseCaps::Profile);
    QCheckBox* profile = box(options, "chProfile");
    ASSERT_TRUE(profile->isEnabled() && profile->isChecked());
    EXPECT_EQ(profile->text(), "Profile");
    profile->click();
    EXPECT_EQ(profile->text(), "Profile: sRGB in its place");
}

TEST_F(SaveOptionPanels, TransparencyDecidesThePixelLayout) {
    const std::tuple<ColorSpace, int, int, int, int> cases[] = {
        {ColorSpace::Gray, 4, 0, 8, 8}, {ColorSpace::RGB, 6, 2, 32, 24}, {ColorSpace::Indexed, 3, 3, 32, 24}};
    for (const auto& [space, pngWith, pngWithout, bmpWith, bmpWithout] : cases) {
        SetUp();
        const auto png = make<FileSaveOptionsPNG>(space);
        const auto bmp = make<FileSaveOptionsBMP>(space);
        EXPECT_EQ(std::tuple(png->bitDepth, png->colorType, bmp->bitsPerPixel), std::tuple(16, pngWith, bmpWith));
        box(png, "chAlpha")->click();
        box(bmp, "chAlpha")->click();
        EXPECT_EQ(std::tuple(png->colorType, bmp->bitsPerPixel), std::tuple(pngWithout, bmpWithout));
    }
}

TEST_F(SaveOptionPanels, RunLengthsAreForGrayRowsFromTheBottom) {
    auto options = make<FileSaveOptionsBMP>(ColorSpace::Gray);
    box(options, "chCompress")->click();
    box(options, "chFlip")->click();
    EXPECT_TRUE(options->flipped && !options->compress);
    box(options, "chCompress")->click();
    EXPECT_TRUE(options->compress && !options->flipped);

    options.reset();
    options = make<FileSaveOptionsBMP>(ColorSpace::RGB);
    EXPECT_FALSE(options->compress || box(options, "chCompress")->isEnabled());
}

TEST_F(SaveOptionPanels, AWorkerLeavesThePanelToItsOwnThread) {
    auto options = make<FileSaveOptionsPNG>(ColorSpace::RGB);
    const QPointer<QWidget> panel = options->panel;
    std::thread([&] { options.reset(); }).join();
    ASSERT_TRUE(panel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(panel);
}

/// Answers the modal dialogs as they appear, one step each, and cancels any that nobody expected.
class FormatDialogs : public testing::Test {
protected:
    FormatDialogs() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (steps.empty())
                return dialog->reject();
            const auto step = steps.front();
            steps.pop_front();
            step(*dialog);
        });
        m_timer.start(0);
    }

    static std::function<void(QDialog&)> type(const QString& name, const QString& filter = {}) {
        return [=](QDialog& dialog) {
            if (!filter.isEmpty())
                dynamic_cast<QFileDialog&>(dialog).selectNameFilter(filter);
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
            dialog.accept();
        };
    }

    SaveOptionsPtr askToSave(int side = 10) const {
        const PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, true), ChannelType::UInt16, {side, 1});
        QWidget* const noParent = nullptr;
        return manager.GetSaveOptions(noParent, folder.filePath("my.photo.cam"), plane, {});
    }

    QTemporaryDir folder;
    FileFormatManager manager{toyFormats()};
    std::deque<std::function<void(QDialog&)>> steps;

private:
    QTimer m_timer;
};

TEST_F(FormatDialogs, TheNameAndTheFormatAlwaysAgree) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"a.two", "First (*.one *.uno)", "a.two", "two"},
        {"a", "Second (*.two)", "a.two", "two"},
        {"a.v2", "First (*.one *.uno)", "a.v2.one", "one"},
    };
    for (const auto& [typed, filter, name, extension] : cases) {
        steps = {type(typed, filter), &QDialog::accept};
        const SaveOptionsPtr options = askToSave();
        ASSERT_TRUE(options);
        EXPECT_EQ(options->fileName, folder.filePath(name));
        EXPECT_STREQ(options->format->Extension(), extension);
        EXPECT_EQ(options->plane.width(), 10);
    }
}

TEST_F(FormatDialogs, SavingProposesANameAndWarnsOfLosses) {
    steps = {[&](QDialog& dialog) {
                 const auto& files = dynamic_cast<QFileDialog&>(dialog);
                 EXPECT_EQ(files.selectedFiles(), QStringList{folder.filePath("my.photo.one")});
                 EXPECT_EQ(files.nameFilters(), QStringList{"First (*.one *.uno)"});
                 dialog.accept();
             },
             [](QDialog& dialog) {
                 EXPECT_EQ(dialog.findChild<QLabel*>("lbWarning")->text(),
                           "Attention! Lost data: Transparency, Bit Depth");
                 dialog.reject();
             }};
    EXPECT_FALSE(askToSave(200));
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(manager.LastError(), "Canceled by user");
}

TEST_F(FormatDialogs, AFormatThatCannotTakeThePictureIsRefused) {
    for (const auto& [name, side] : {std::pair("a.cam", 10), {"a.two", 200}, {"a.one", 2000}}) {
        steps = {type(name)};
        EXPECT_FALSE(askToSave(side));
        EXPECT_EQ(manager.LastError(), "Bad File Format");
    }
}

TEST_F(FormatDialogs, AnAddedExtensionNeverReplacesAFileUnasked) {
    QFile(folder.filePath("a.one")).open(QIODevice::WriteOnly);
    steps = {type("a"), [](QDialog& dialog) { dynamic_cast<QMessageBox&>(dialog).button(QMessageBox::No)->click(); },
             type("b"), &QDialog::accept};
    const SaveOptionsPtr options = askToSave();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->fileName, folder.filePath("b.one"));
}

TEST_F(FormatDialogs, OpeningAsksAgainAfterABadFile) {
    PixelPlane plane(ToyFormat::rgb, ChannelType::UInt8, {3, 2});
    ASSERT_TRUE(manager.Save(manager.GetNativeSaveOptions(folder.filePath("good.one"), plane, {})));
    QFile(folder.filePath("bad.one")).open(QIODevice::WriteOnly);
    steps = {type("bad.one"), [](QDialog& dialog) {
                 const QStringList filters = dynamic_cast<QFileDialog&>(dialog).nameFilters();
                 EXPECT_TRUE(filters.first().endsWith(" (*.one *.uno *.cam *.two)"));
                 EXPECT_EQ(filters.mid(1).join(';'), "First (*.one *.uno);Camera(*.cam);Second (*.two);All files (*)");
                 type("good.one")(dialog);
             }};
    QSignalSpy warnings(&manager, &FileFormatManager::ShowWarning);
    shared_ptr<MetaData> none;
    EXPECT_TRUE(manager.LoadPlaneWithDialog(nullptr, folder.filePath("x"), plane, none));
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(manager.LastLoadedFileName(), folder.filePath("good.one"));

    EXPECT_FALSE(manager.LoadPlaneWithDialog(nullptr, {}, plane, none));
    EXPECT_EQ(manager.LastError(), "Canceled by user");
}

} // namespace
