#include "metadata/MetaData.h"

#include <gtest/gtest.h>

using namespace Nirax::Document;

namespace {

using Paths = std::vector<QString>;

TEST(MetaData, PathsAreTrimmedAndIgnoreCase) {
    MetaData data;
    for (const char* root : {static_cast<const char*>(nullptr), "", "/", "  /  "}) {
        EXPECT_EQ(data.GetSection(root)->Path(), "");
        EXPECT_FALSE(data.DeleteSection(root));
    }
    data.rwGetSection("STD");
    data.rwGetSection("/std/\xC4");
    EXPECT_EQ(data.GetSection(" /Std/\xE4/ ")->Path(), "/STD/\xC4");
    EXPECT_EQ(data.GetSection("/")->Sections().size(), 1u);
    EXPECT_TRUE(data.GetSection("STD")->IsExistSection("/\xC4"));
    EXPECT_FALSE(data.GetSection("/X/Y"));

    EXPECT_TRUE(data.DeleteSection("/sTd"));
    EXPECT_FALSE(data.IsExistSection("/STD/\xC4"));
}

TEST(MetaData, BadPathsGiveTheNullHandle) {
    MetaData data;
    EXPECT_FALSE(data.rwGetSection("a//b"));
    EXPECT_TRUE(data.IsExistSection("a"));
    EXPECT_FALSE(data.rwGetSection(QByteArray("x/").repeated(3000)));
    EXPECT_FALSE(data.IsExistSection("x"));
}

TEST(MetaData, ValuesKeepTheirOrderAndSpelling) {
    MetaDataSection section;
    EXPECT_FALSE(section.SetValue("Width", 100, "pixels"));
    section.SetValue("Height", 50);
    EXPECT_EQ(section.GetAttribute("width"), "pixels");
    EXPECT_TRUE(section.SetValue("WIDTH", 200));

    ASSERT_EQ(section.Values().size(), 2u);
    EXPECT_EQ(section.Values()[0].name, "Width");
    EXPECT_EQ(section.Values()[0].value, 200);
    EXPECT_FALSE(section.GetAttribute("Width").isValid());
    EXPECT_TRUE(section.DeleteValue("height"));
    EXPECT_EQ(section.rwGetValue("Height"), nullptr);
}

TEST(MetaData, AWriteClonesOnlyItsPath) {
    auto original = makeShared<MetaData>();
    original.rw()->SetValue("/TMP/Hints", "Name", "old");
    original.rw()->SetValue("/TMP/Other", "Name", "kept");
    const MetaData* unshared = original.get();
    EXPECT_EQ(original.rw(), unshared);

    shared_ptr<MetaData> copy = original;
    copy.rw()->SetValue("/TMP/Hints", "Name", "new");
    EXPECT_EQ(original->GetValue("/TMP/Hints", "Name"), "old");
    EXPECT_EQ(copy->GetValue("/TMP/Hints", "Name"), "new");
    EXPECT_EQ(copy->GetSection("/TMP/Other"), original->GetSection("/TMP/Other"));
    EXPECT_EQ(copy->objectName(), "MetaData");

    copy.rw()->DeleteSection("/TMP/Other");
    EXPECT_TRUE(original->IsExistSection("/TMP/Other"));
}

TEST(MetaData, SearchesRunDepthFirst) {
    MetaData data;
    for (const char* path : {"/", "/A/X/X", "/X"})
        data.SetValue(path, "v", 1);
    Paths paths;
    data.FindBySection("x", paths, true);
    EXPECT_EQ(paths, (Paths{"/A/X", "/A/X/X", "/X"}));
    data.FindBySection("x", paths, false);
    EXPECT_EQ(paths, Paths{"/A/X"});
    data.FindByValueName("V", paths, true);
    EXPECT_EQ(paths, (Paths{"", "/A/X/X", "/X"}));
    data.FindBySection("", paths, true);
    EXPECT_TRUE(paths.empty());
}

} // namespace
