#include "fileformat/psd/FileFormatPSD.h"
#include "formatui/options/SaveOptionsPanels.h"
#include "settings/AppSettings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>

using namespace Nirax;
using namespace Nirax::Document::FileFormat;

namespace {

class SaveOptionsPSDPanel : public testing::Test {
protected:
    void SetUp() override { applicationSettings().remove("FileOptions"); }
    void TearDown() override { SetUp(); }

    template <class Format>
    static SmartPtr<FileSaveOptionsPSD> record(const Format& format, ColorSpace space, ChannelType type, Caps caps) {
        return SmartPtr<FileSaveOptionsPSD>(
            new FileSaveOptionsPSD(&format, space, type, caps, LostFeatures(), format.Version()));
    }
};

TEST_F(SaveOptionsPSDPanel, FourFeaturesAndTheLayersLoss) {
    applicationSettings().setValue("FileOptions/PSD/UsedProfile", false);
    const FileFormatPSB psb;
    const Caps caps = eBaseCaps::Alpha | eBaseCaps::Profile | eBaseCaps::Exif | eBaseCaps::Layers;
    SmartPtr<FileSaveOptionsPSD> options = record(psb, ColorSpace::RGB, ChannelType::UInt16, caps);
    // The large variant shares the keys of the small one.
    EXPECT_EQ(options->version, 2);
    const SaveOptionsPtr native = psb.CreateNativeSaveOptions(ColorSpace::RGB, ChannelType::UInt8, {1, 1}, caps, {});
    EXPECT_EQ(dynamic_cast<const FileSaveOptionsPSD&>(*native).version, 2);
    EXPECT_EQ(FileSaveOptionsPSD(nullptr, ColorSpace::RGB, ChannelType::UInt8, caps, {}, 2).version, 2)
        << "the caller's version, whatever the format";
    EXPECT_FALSE(options->used.testFlag(eBaseCaps::Profile));

    std::unique_ptr<SaveOptionsPanel> panel(CreateSaveOptionsPanel(options));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->findChild<QLabel*>("label")->text(), "RGB 16 (Alpha)");
    for (const char* name : {"chAlpha", "chProfile", "chExif", "chLayers"}) {
        const QCheckBox* box = panel->findChild<QCheckBox*>(name);
        ASSERT_TRUE(box) << name;
        EXPECT_TRUE(box->isEnabled()) << name;
        EXPECT_EQ(box->isChecked(), std::string(name) != "chProfile") << name;
    }
    EXPECT_FALSE(panel->findChild<QCheckBox*>("chProfile")->icon().isNull());
    EXPECT_TRUE(options->lost.testFlag(eLostFeatures::Profile));

    // Leaving the layers out loses them under their own bit, which is not that of the feature.
    QSignalSpy attention(panel.get(), &SaveOptionsPanel::Attention);
    QCheckBox* layers = panel->findChild<QCheckBox*>("chLayers");
    layers->click();
    EXPECT_FALSE(options->used.testFlag(eBaseCaps::Layers));
    EXPECT_TRUE(options->lost.testFlag(eLostFeatures::Layers));
    EXPECT_FALSE(options->lost.testFlag(eLostFeatures::Snapshots));
    EXPECT_FALSE(layers->icon().isNull());
    ASSERT_EQ(attention.count(), 1);
    EXPECT_EQ(attention.front().front().toInt(), options->lost.toInt());
    panel.reset();
    options.reset();
    EXPECT_FALSE(applicationSettings().value("FileOptions/PSD/UsedLayers").toBool());
}

TEST_F(SaveOptionsPSDPanel, WhatThePictureLacksIsNotOffered) {
    const FileFormatPSD psd;
    const SmartPtr<FileSaveOptionsPSD> options = record(psd, ColorSpace::CMYK, ChannelType::UInt8, eBaseCaps::Profile);
    EXPECT_EQ(options->version, 1);
    const std::unique_ptr<SaveOptionsPanel> panel(CreateSaveOptionsPanel(eFileType::PSD, options));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->findChild<QLabel*>("label")->text(), "CMYK 8");
    for (const char* name : {"chAlpha", "chExif", "chLayers"}) {
        const QCheckBox* box = panel->findChild<QCheckBox*>(name);
        EXPECT_FALSE(box->isEnabled()) << name;
        EXPECT_FALSE(box->isChecked()) << name;
    }
    EXPECT_TRUE(panel->findChild<QCheckBox*>("chProfile")->isChecked());
}

} // namespace
