#include "../fileformat/ToyFormat.h"
#include "ModalSteps.h"
#include "cmm/GammaTable.h"
#include "datastorage/color/ProfileRegistry.h"
#include "document/DocumentData.h"
#include "document/RasterLayer.h"
#include "fileformat/bmp/FileSaveOptionsBMP.h"
#include "fileformat/png/FileSaveOptionsPNG.h"
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "formatui/FileFormatManagerUI.h"
#include "formatui/dialog/DialogChoice.h"
#include "formatui/dialog/SaveOptionsDialog.h"
#include "formatui/options/SaveOptionsPanel.h"
#include "formatui/options/SaveOptionsPanels.h"
#include "settings/AppSettings.h"
#include "support/Planes.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QColorSpace>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTranslator>

#include <thread>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

class SaveOptionPanels : public testing::Test {
protected:
    void SetUp() override { applicationSettings().remove("FileOptions"); }
    void TearDown() override { SetUp(); }

    /// A record of the format, and the panel that edits it, which goes before the record.
    template <class Record>
    SmartPtr<Record> make(ColorSpace space, Caps caps = eBaseCaps::Alpha) {
        auto options = makeSmart<Record>(nullptr, space, ChannelType::UInt16, caps, LostFeatures());
        constexpr eFileType format = std::is_same_v<Record, FileSaveOptionsJpeg>  ? eFileType::Jpeg
                                     : std::is_same_v<Record, FileSaveOptionsPNG> ? eFileType::PNG
                                                                                  : eFileType::BMP;
        panels[options.get()].reset(CreateSaveOptionsPanel(format, options));
        return options;
    }

    QWidget* panelOf(const SaveOptionsPtr& options) { return panels.at(options.get()).get(); }
    QCheckBox* box(const SaveOptionsPtr& options, const char* name) {
        return panelOf(options)->findChild<QCheckBox*>(name);
    }

    std::map<const FileSaveOptionsBase*, std::unique_ptr<SaveOptionsPanel>> panels;
};

TEST_F(SaveOptionPanels, ChoicesBecomeTheNextDefaults) {
    applicationSettings().setValue("FileOptions/Jpeg/Quality", 250);
    auto options = make<FileSaveOptionsJpeg>(ColorSpace::Lab, eBaseCaps::Alpha | eBaseCaps::Exif);
    EXPECT_EQ(options->quality, 100u);
    EXPECT_EQ(options->lost, eLostFeatures::Alpha);
    EXPECT_EQ(panelOf(options)->findChild<QLabel*>("lbColorSpace")->text(), "RGB 8 (Alpha)");
    // A JPEG always carries a profile, and the box says which.
    EXPECT_FALSE(box(options, "chProfile")->isEnabled());
    EXPECT_TRUE(box(options, "chProfile")->isChecked());
    EXPECT_EQ(box(options, "chProfile")->text(), "Profile: sRGB");

    QSignalSpy attention(qobject_cast<SaveOptionsPanel*>(panelOf(options)), &SaveOptionsPanel::Attention);
    panelOf(options)->findChild<QSlider*>()->setValue(55);
    box(options, "chExif")->click();
    EXPECT_EQ(attention, QList<QVariantList>{{(eLostFeatures::Alpha | eLostFeatures::Exif).toInt()}});
    EXPECT_FALSE(box(options, "chExif")->icon().pixmap(16).isNull());

    // The panel holds its record: the options are stored once both have gone.
    const FileSaveOptionsBase* record = options.get();
    options.reset();
    panels.erase(record);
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

// PNG and TIFF writers, like JPEG's, embed a profile in every file: the picture's own while the box is ticked, else the
// standard one. The box says which, and is ticked where the picture has no own profile to offer.
TEST_F(SaveOptionPanels, TheProfileBoxSaysWhatTheFileCarries) {
    const CMM::sCIExyY white{0.3127f, 0.3290f, 1};
    const CMM::sCIExyYTriple swapped{{0.30f, 0.60f, 1}, {0.64f, 0.33f, 1}, {0.15f, 0.06f, 1}};
    const auto* curve =
        DataStorage::DefaultProfile(ColorSpace::RGB)->Tag<CMM::cGammaTable>(CMM::icTagSignature::RedCurve);
    const CMM::cGammaTable curves[] = {*curve, *curve, *curve};
    const SmartPtr<cProfile> own = cProfile::CreateRGB(&white, &swapped, curves);
    const QString ownName = own->Text(CMM::icTagSignature::Description);
    ASSERT_FALSE(ownName.startsWith("sRGB"));

    FileFormatManager formats;
    struct Case {
        const char* extension;
        bool ownProfile, untick;
        const char* text;
    };
    const Case cases[] = {
        {"png", false, false, "Profile: sRGB"},
        {"png", true, false, "Profile"},
        {"png", true, true, "Profile: sRGB in its place"},
        {"tif", false, false, "Profile: sRGB"},
        {"tif", true, false, "Profile"},
        {"tif", true, true, "Profile: sRGB in its place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + ", " + c.text);
        PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {4, 3},
                         c.ownProfile ? own : nullptr);
        QBuffer file;
        file.open(QIODevice::ReadWrite);
        const SaveOptionsPtr options = formats.GetNativeSaveOptions(&file, c.extension, plane, {});
        ASSERT_TRUE(options);
        const std::unique_ptr<SaveOptionsPanel> panel(CreateSaveOptionsPanel(options));
        QCheckBox* profile = panel->findChild<QCheckBox*>("chProfile");
        EXPECT_EQ(profile->isEnabled(), c.ownProfile);
        if (c.untick)
            profile->click();
        EXPECT_EQ(profile->text(), c.text);
        EXPECT_EQ(profile->isChecked(), !c.untick);
        ASSERT_TRUE(formats.Save(options));

        const QByteArray bytes = file.data();
        if (QString(c.extension) == "png")
            EXPECT_TRUE(QImage::fromData(bytes).colorSpace().isValid());
        else
            EXPECT_TRUE(bytes.contains("acsp")) << "The profile's signature";
        PixelPlane loaded;
        shared_ptr<MetaData> none;
        file.seek(0);
        ASSERT_TRUE(formats.LoadPlane(&file, c.extension, loaded, none));
        ASSERT_TRUE(loaded.profile());
        EXPECT_EQ(loaded.profile()->Text(CMM::icTagSignature::Description) == ownName, profile->text() == "Profile");
    }
}

// A CRW gives its camera's data in no section that a writer takes over: the box cannot keep it, and the dialog says
// that it is lost.
// Every text of a form, also one that the panel base writes, is translated in the context of the form's object name.
TEST_F(SaveOptionPanels, TextsAreTranslatedInTheContextOfTheirForm) {
    class Tagging : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override {
            return QString::fromLatin1(context).startsWith("SaveOptions")
                       ? QStringLiteral("[%1]%2").arg(context, source)
                       : QString();
        }
        bool isEmpty() const override { return false; }
    } tagging;
    ASSERT_TRUE(QCoreApplication::installTranslator(&tagging));
    const auto label = [this](const SaveOptionsPtr& options) {
        return panelOf(options)->findChild<QLabel*>("label")->text().toStdString();
    };
    EXPECT_EQ(label(make<FileSaveOptionsPNG>(ColorSpace::Gray)),
              "[SaveOptionsPNGClass]Gray 16[SaveOptionsPNGClass] (Alpha)");
    EXPECT_EQ(label(make<FileSaveOptionsBMP>(ColorSpace::RGB)),
              "[SaveOptionsBMPClass]RGB 8[SaveOptionsBMPClass] (Alpha)");
    EXPECT_EQ(box(make<FileSaveOptionsJpeg>(ColorSpace::Gray), "chProfile")->text().toStdString(),
              "[SaveOptionsJpegClass]Profile: [SaveOptionsJpegClass]standard grey");
    QCoreApplication::removeTranslator(&tagging);
}

TEST_F(SaveOptionPanels, TheCameraDataOfACrwIsNamedAsLost) {
    SKIP_WITHOUT_SAMPLES();
    const FileFormatManager formats{false, false, true, true, false};
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    ASSERT_TRUE(formats.LoadMetaInfo(samplePath("raw/canon-eos-d30.crw"), metaData));
    const PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {4, 3});
    for (const char* extension : {"jpg", "tif"}) {
        SCOPED_TRACE(extension);
        QBuffer file;
        const SaveOptionsPtr options = formats.GetNativeSaveOptions(&file, extension, plane, metaData);
        ASSERT_TRUE(options);
        SaveOptionsPanel* panel = CreateSaveOptionsPanel(options);
        const SaveOptionsDialog dialog(*options, panel, nullptr);
        const QCheckBox* exif = panel->findChild<QCheckBox*>("chExif");
        EXPECT_FALSE(exif->isEnabled() || exif->isChecked());
        EXPECT_FALSE(exif->icon().isNull());
        EXPECT_EQ(dialog.findChild<QLabel*>("lbWarning")->text(), "Attention! Lost data: EXIF/IPTC");
    }
}

TEST_F(SaveOptionPanels, TransparencyDecidesThePixelLayout) {
    const std::tuple<ColorSpace, int, int, int, int> cases[] = {
        {ColorSpace::Gray, 4, 0, 8, 8}, {ColorSpace::RGB, 6, 2, 32, 24}, {ColorSpace::Indexed, 3, 3, 32, 24}};
    for (const auto& [space, pngWith, pngWithout, bmpWith, bmpWithout] : cases) {
        panels.clear();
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

    panels.erase(options.get());
    options.reset();
    options = make<FileSaveOptionsBMP>(ColorSpace::RGB);
    EXPECT_FALSE(options->compress || box(options, "chCompress")->isEnabled());
}

TEST_F(SaveOptionPanels, TiffOffersJpegOnlyWithoutTransparency) {
    const auto options = makeSmart<FileSaveOptionsTiff>(nullptr, ColorSpace::RGB, ChannelType::UInt8, ISize{9, 9},
                                                        eBaseCaps::Alpha, LostFeatures());
    const std::unique_ptr<SaveOptionsPanel> panel(CreateSaveOptionsPanel(eFileType::Tiff, options));
    const auto button = [&](const char* name) { return panel->findChild<QAbstractButton*>(name); };
    EXPECT_EQ(panel->findChild<QLabel*>("LabelCS")->text(), "RGB 8 (Alpha)");
    EXPECT_FALSE(button("radioButtonJPEG")->isEnabled());

    for (const char* name : {"radioButtonMM", "radioButtonPlanar", "chAlpha", "radioButtonJPEG"})
        button(name)->click();
    EXPECT_EQ(std::tuple(options->compression, options->planar, options->byteOrder), std::tuple(7, 1, bigEndian));
    EXPECT_TRUE(button("radioButtonContig")->isChecked() && !button("radioButtonPlanar")->isEnabled());

    button("chAlpha")->click();
    EXPECT_EQ(options->compression, 8);
    EXPECT_TRUE(button("radioButtonPlanar")->isEnabled() && !button("radioButtonJPEG")->isEnabled());
}

TEST_F(SaveOptionPanels, TheFactoryFollowsTheFormatAndRefusesAStrangeRecord) {
    FileFormatManager formats;
    const PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {4, 3});
    for (const char* extension : {"png", "jpg", "bmp", "tif"}) {
        const SaveOptionsPtr options = formats.GetNativeSaveOptions("a." + QString(extension), plane, {});
        ASSERT_TRUE(options) << extension;
        EXPECT_TRUE(std::unique_ptr<SaveOptionsPanel>(CreateSaveOptionsPanel(options))) << extension;
    }
    const auto png = make<FileSaveOptionsPNG>(ColorSpace::RGB);
    EXPECT_FALSE(std::unique_ptr<SaveOptionsPanel>(CreateSaveOptionsPanel(eFileType::Jpeg, png)));
    EXPECT_FALSE(CreateSaveOptionsPanel(eFileType::Jpeg, nullptr));
}

TEST_F(SaveOptionPanels, AWorkerBuildsCopiesAndSavesOptionsWithoutAPanel) {
    const PixelPlane plane =
        seededPlane(DataStorage::standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {23, 17}, 3);
    QBuffer copied;
    QBuffer original;
    std::thread([&] {
        FileFormatManager formats;
        copied.open(QIODevice::ReadWrite);
        original.open(QIODevice::ReadWrite);
        const SaveOptionsPtr options = formats.GetNativeSaveOptions(&original, "png", plane, {});
        ASSERT_TRUE(options);
        auto copy = makeSmart<FileSaveOptionsPNG>(dynamic_cast<const FileSaveOptionsPNG&>(*options));
        copy->device = &copied;
        copy->compression = 9;
        ASSERT_TRUE(formats.Save(copy));
        ASSERT_TRUE(formats.Save(options));
        EXPECT_EQ(dynamic_cast<const FileSaveOptionsPNG&>(*options).compression, 6u);
        PixelPlane loaded;
        shared_ptr<MetaData> none;
        copied.seek(0);
        ASSERT_TRUE(formats.LoadPlane(&copied, "png", loaded, none));
        EXPECT_EQ(loaded.size(), plane.size());
        EXPECT_TRUE(loaded.hasChannel(Channel::Alpha));
    }).join();
    EXPECT_FALSE(copied.data().isEmpty());
    EXPECT_NE(copied.data(), original.data());
}

/// The system's dialogs, which the user may choose instead of the program's own, answered step by step.
class FormatDialogs : public testing::Test {
protected:
    FormatDialogs() { setUsesSystemFileDialog(true); }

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
        return dialogs.GetSaveOptions(noParent, folder.filePath("my.photo.cam"), plane, {});
    }

    QTemporaryDir folder;
    FileFormatManager manager{toyFormats()};
    FileFormatManagerUI dialogs{manager};
    ModalSteps modal;
};

TEST_F(FormatDialogs, TheNameAndTheFormatAlwaysAgree) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"a.two", "First (*.one *.uno)", "a.two", "two"},
        {"a", "Second (*.two)", "a.two", "two"},
        {"a.v2", "First (*.one *.uno)", "a.v2.one", "one"},
    };
    for (const auto& [typed, filter, name, extension] : cases) {
        modal.steps = {type(typed, filter), &QDialog::accept};
        const SaveOptionsPtr options = askToSave();
        ASSERT_TRUE(options);
        EXPECT_EQ(options->fileName, folder.filePath(name));
        EXPECT_STREQ(options->format->Extension(), extension);
        EXPECT_EQ(options->plane.width(), 10);
    }
}

TEST_F(FormatDialogs, SavingProposesANameAndWarnsOfLosses) {
    modal.steps = {[&](QDialog& dialog) {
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
    // Cancelling the options is no failure that needs a text: the last one stays.
    QBuffer nothing;
    PixelPlane loaded;
    shared_ptr<MetaData> metaData;
    dialogs.SetSilentMode(true);
    EXPECT_FALSE(dialogs.LoadPlane(&nothing, "xyz", loaded, metaData));
    ASSERT_EQ(dialogs.LastError(), "Bad File Format");
    EXPECT_FALSE(askToSave(200));
    EXPECT_TRUE(modal.steps.empty());
    EXPECT_EQ(dialogs.LastError(), "Bad File Format");
}

TEST_F(FormatDialogs, TheOptionsAfterwardsAreTheTypedExtensions) {
    // The real formats: JPEG keeps the camera's data, PNG does not.
    FileFormatManager formats;
    FileFormatManagerUI realDialogs(formats);
    const PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {6, 4});
    Document::shared_ptr<Document::MetaData> camera = Document::makeShared<Document::MetaData>();
    camera.rw()->SetValue("/EXIF", "FNumber", 2.8);
    QString jpegFilter, panel, warning;
    for (const auto& format : formats.Formats())
        if (qstrcmp(format->Extension(), "jpg") == 0)
            jpegFilter = QString::fromUtf8(format->SupportedExtensions());
    modal.steps = {type("result.png", jpegFilter), [&](QDialog& dialog) {
                       if (const auto* shown = dialog.findChild<SaveOptionsPanel*>())
                           panel = shown->metaObject()->className();
                       const auto* line = dialog.findChild<QLabel*>("lbWarning");
                       warning = line->isVisibleTo(&dialog) ? line->text() : QString();
                       dialog.accept();
                   }};
    const SaveOptionsPtr options = realDialogs.GetSaveOptions(nullptr, folder.filePath("start.jpg"), plane, camera);
    EXPECT_TRUE(modal.steps.empty());
    EXPECT_EQ(panel.toStdString(), "Nirax::Document::FileFormat::SaveOptionsPNG");
    EXPECT_EQ(warning.toStdString(), "Attention! Lost data: EXIF/IPTC");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->fileName, folder.filePath("result.png"));
    ASSERT_TRUE(formats.Save(options));
    QFile written(options->fileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.read(4), QByteArray("\x89PNG", 4));
}

TEST_F(FormatDialogs, ADocumentIsOfferedInTheFormatItCameFromWithWhatItWouldLose) {
    const PixelPlane plane(ToyFormat::rgb, ChannelType::UInt8, {10, 1});
    DocumentData::ptr_t document(new DocumentData);
    DocumentData* data = document.rw();
    data->SetChannelSet(plane.channelSet());
    data->SetChannelType(plane.colorChannelType());
    data->SetSize(plane.size());
    for (int i = 0; i < 2; ++i) {
        auto* raster = new RasterLayer;
        Layer::ptr_t layer(raster);
        raster->SetPlane(PlanePtr(new PixelPlane(plane)));
        data->internalAddLayer(layer, 0, 0, InsertBefore);
    }
    Document::shared_ptr<MetaData> metaData = Document::makeShared<MetaData>();
    metaData.rw()->SetValue("/TMP/FileHints", "FileFormat", "two");
    data->SetMetaData(metaData);
    snapshots_t snapshots;
    snapshots.list.push_back({document, QString()});

    QString proposed, filter, warning;
    modal.steps = {[&](QDialog& dialog) {
                       const auto& files = dynamic_cast<QFileDialog&>(dialog);
                       proposed = files.selectedFiles().value(0);
                       filter = files.selectedNameFilter();
                       dialog.accept();
                   },
                   [&](QDialog& dialog) {
                       warning = dialog.findChild<QLabel*>("lbWarning")->text();
                       dialog.accept();
                   }};
    const SaveOptionsPtr options = dialogs.GetSaveOptions(nullptr, folder.filePath("collage"), snapshots, plane);
    EXPECT_TRUE(modal.steps.empty());
    EXPECT_EQ(proposed, folder.filePath("collage.two"));
    EXPECT_EQ(filter, "Second (*.two)");
    EXPECT_EQ(warning, "Attention! Lost data: Layers");
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->caps.testFlag(eBaseCaps::Layers));
    EXPECT_EQ(options->metaData, metaData);
    EXPECT_TRUE(dialogs.LastError().isEmpty());
}

TEST_F(FormatDialogs, AFormatThatCannotTakeThePictureIsRefused) {
    for (const auto& [name, side] : {std::pair("a.cam", 10), {"a.two", 200}, {"a.one", 2000}}) {
        modal.steps = {type(name)};
        EXPECT_FALSE(askToSave(side));
        EXPECT_EQ(dialogs.LastError(), "Bad File Format");
    }
}

TEST_F(FormatDialogs, AnAddedExtensionNeverReplacesAFileUnasked) {
    QFile(folder.filePath("a.one")).open(QIODevice::WriteOnly);
    modal.steps = {type("a"),
                   [](QDialog& dialog) { dynamic_cast<QMessageBox&>(dialog).button(QMessageBox::No)->click(); },
                   type("b"), &QDialog::accept};
    const SaveOptionsPtr options = askToSave();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->fileName, folder.filePath("b.one"));
}

TEST_F(FormatDialogs, OpeningAsksAgainAfterABadFile) {
    PixelPlane plane(ToyFormat::rgb, ChannelType::UInt8, {3, 2});
    ASSERT_TRUE(manager.Save(manager.GetNativeSaveOptions(folder.filePath("good.one"), plane, {})));
    QFile(folder.filePath("bad.one")).open(QIODevice::WriteOnly);
    const auto message = [](QDialog& box) {
        EXPECT_NE(qobject_cast<QMessageBox*>(&box), nullptr) << "the program's application shows the warning";
        box.accept();
    };
    modal.steps = {type("bad.one"), message, [](QDialog& dialog) {
                       const QStringList filters = dynamic_cast<QFileDialog&>(dialog).nameFilters();
                       EXPECT_TRUE(filters.first().endsWith(" (*.one *.uno *.cam *.two)"));
                       EXPECT_EQ(filters.mid(1).join(';'),
                                 "First (*.one *.uno);Camera(*.cam);Second (*.two);All files (*)");
                       type("good.one")(dialog);
                   }};
    QSignalSpy warnings(&dialogs, &FileFormatManagerUI::ShowWarning);
    shared_ptr<MetaData> none;
    EXPECT_TRUE(dialogs.LoadPlaneWithDialog(nullptr, folder.filePath("x"), plane, none));
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(manager.LastLoadedFileName(), folder.filePath("good.one"));

    EXPECT_FALSE(dialogs.LoadPlaneWithDialog(nullptr, {}, plane, none));
    EXPECT_EQ(dialogs.LastError(), "Canceled by user");
}

TEST_F(FormatDialogs, DevicesNeedAKnownExtensionAndShowTheirErrors) {
    const PixelPlane picture = seededPlane(ToyFormat::rgb, ChannelType::UInt8, {70, 40}, 1);
    PixelPlane loaded;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(dialogs.Save(manager.GetNativeSaveOptions(&buffer, "two", picture, {})));
    buffer.seek(0);
    QSignalSpy warnings(&dialogs, &FileFormatManagerUI::ShowWarning);
    EXPECT_FALSE(dialogs.LoadPlane(&buffer, "xyz", loaded, metaData));
    dialogs.SetSilentMode(true);
    EXPECT_FALSE(dialogs.LoadPlane(&buffer, "xyz", loaded, metaData));
    EXPECT_EQ(warnings, (QList<QVariantList>{{"Error", "Bad File Format"}}));
    EXPECT_TRUE(dialogs.LoadPlane(&buffer, "one", loaded, metaData));
    EXPECT_TRUE(dialogs.LastError().isEmpty());

    // A document from a device the same way.
    dialogs.SetSilentMode(false);
    snapshots_t snapshots;
    EXPECT_FALSE(dialogs.LoadData(&buffer, "xyz", snapshots));
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings.back().back(), dialogs.LastError());
    EXPECT_FALSE(dialogs.LastError().isEmpty());
}

} // namespace
