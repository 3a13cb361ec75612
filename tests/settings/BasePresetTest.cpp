#include "settings/BasePreset.h"

#include <gtest/gtest.h>

using namespace Nirax;

TEST(BasePreset, TypedAccessTakesTheFirstEntryOrTheFallback) {
    BasePreset preset;
    ASSERT_TRUE(preset.loadFrom("name{=}n{;}{;}version{=}1.1{;}1{=}2{;}1{=}3{;}2{=}word"));
    EXPECT_EQ(preset.get(1, 7), 2);
    EXPECT_TRUE(preset.get(1, false));
    EXPECT_EQ(preset.get(2, 7), 0);
    EXPECT_EQ(preset.get(3, 7), 7);
    EXPECT_EQ(preset.get(3, "text"), "text");

    preset.set(1, "text");
    preset.set(3, 4000000000u);
    EXPECT_EQ(preset.entries, (QList<BasePreset::KeyAndValue>{{1, "text"}, {1, 3}, {2, "word"}, {3, "4000000000"}}));
}

TEST(BasePreset, TheTextFormReadsBackWhateverTheNameLooksLike) {
    BasePreset preset("%1;version=1.0;", 0);
    preset.set("kPA1"_key, true);
    preset.set("kPA2"_key, "");
    QString text;
    preset.saveTo(text);
    EXPECT_EQ(text, "name{=}%1;version=1.0;{;}version{=}1.1{;}1800421681{=}1{;}1800421682{=}");

    BasePreset read;
    ASSERT_TRUE(read.loadFrom(text));
    EXPECT_EQ(read.name, preset.name);
    EXPECT_EQ(read.entries, preset.entries);
}

TEST(BasePreset, TheOlderFormIsReadAndBadTextsAreRefused) {
    BasePreset preset;
    ASSERT_TRUE(preset.loadFrom("name=Soft glow;version=1.0;1800421681=5"));
    EXPECT_EQ(preset.version, "1.0");
    for (const char* text : {"", "name{=}a", "version{=}1.1{;}name{=}a", "name{=}a{=}b{;}version{=}1.1"})
        EXPECT_FALSE(preset.loadFrom(text)) << text;
    EXPECT_EQ(preset.name, "Soft glow");
    EXPECT_EQ(preset.get("kPA1"_key, 0), 5);

    EXPECT_FALSE(preset.loadFrom("name{=}a{;}version{=}1.1{;}1{=}4{;}2{=}5{=}6"));
    EXPECT_EQ(preset.entries.size(), 1);
}
