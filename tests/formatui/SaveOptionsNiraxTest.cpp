#include "fileformat/native/FileSaveOptionsNirax.h"
#include "formatui/options/SaveOptionsPanels.h"
#include "settings/AppSettings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

using namespace Nirax;
using namespace Nirax::Document::FileFormat;

namespace {

TEST(SaveOptionsNirax, LayersTransparencyAndOwnInformationAreAlwaysKept) {
    applicationSettings().remove("FileOptions");
    applicationSettings().setValue("FileOptions/Nirax/UsedProfile", false);
    const Caps caps = eBaseCaps::Alpha | eBaseCaps::Profile | eBaseCaps::Exif | eBaseCaps::Layers;
    SmartPtr<FileSaveOptionsNirax> options(
        new FileSaveOptionsNirax(nullptr, ColorSpace::RGB, ChannelType::UInt16, caps, LostFeatures()));
    EXPECT_EQ(options->bitsPerSample, 16);
    EXPECT_EQ(options->tileCodec, eCodecType::ZipPred);
    EXPECT_TRUE(options->writeThumbnail);
    EXPECT_TRUE(options->used.testFlags(eBaseCaps::Alpha | eBaseCaps::Layers | eBaseCaps::NiraxSpecific));

    std::unique_ptr<SaveOptionsPanel> panel(CreateSaveOptionsPanel(eFileType::Nirax, options));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->findChild<QLabel*>("label")->text(), "RGB 16 (Alpha)");
    QCheckBox* profile = panel->findChild<QCheckBox*>("chProfile");
    ASSERT_TRUE(profile);
    EXPECT_FALSE(profile->isChecked());
    EXPECT_FALSE(profile->icon().pixmap(16).isNull());
    EXPECT_TRUE(options->lost.testFlag(eLostFeatures::Profile));
    profile->click();
    EXPECT_TRUE(options->used.testFlag(eBaseCaps::Profile));
    panel.reset();
    options.reset();
    EXPECT_TRUE(applicationSettings().value("FileOptions/Nirax/UsedProfile").toBool());
    applicationSettings().remove("FileOptions");
}

} // namespace
