#include "settings/SettingsXML.h"

#include "settings/VariantStream.h"

#include "support/Sandbox.h"

#include <QBuffer>
#include <QPolygon>

#include <gtest/gtest.h>

using namespace Nirax;

namespace {

bool readXml(QByteArray xml, QSettings::SettingsMap& map) {
    QBuffer device(&xml);
    return device.open(QIODevice::ReadOnly) && SettingsXML::ReadXmlFile(device, map);
}

} // namespace

TEST(SettingsXML, EveryKindOfValueSurvivesTheFile) {
    const QSettings::SettingsMap values{
        {"a/x", 0.35},
        {"a/x/y", 1e-7},
        {"a/1 & 2/Name", QString("Закат")},
        {"a/1 & 2/name", QString("two\nlines")},
        {"b/c/time", QString("12:30")},
        {"b/c/whole", 2.0},
        {"b/d/big", Q_INT64_C(-5000000000)},
        {"b/d/huge", ~Q_UINT64_C(0)},
        {"bytes", QByteArray("\0\xff", 2)},
        {"enum", QVariant::fromValue(AdobeEnumerated{0x426C6E4D, 0x4E726D6C})},
        {"flag", false},
        {"int", -7},
        {"list", QStringList{"a", "b"}},
        {"lookalike", QString("@Rect(1 2 3 4)")},
        {"nothing", QVariant()},
        {"point", QPoint(-1, 2)},
        {"rect", QRect(10, 20, 30, 40)},
        {"size", QSize(3, 4)},
    };
    const QString path = Nirax::Test::scratchPath("all.presets");
    {
        SettingsXML store(path);
        for (const auto& [key, value] : values.asKeyValueRange())
            store.setValue(key, value);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QSettings::SettingsMap read;
    ASSERT_TRUE(SettingsXML::ReadXmlFile(file, read));
    EXPECT_EQ(read.keys(), values.keys());
    for (const auto& [key, value] : values.asKeyValueRange()) {
        EXPECT_EQ(read[key].typeId(), value.typeId()) << qPrintable(key);
        EXPECT_TRUE(read[key] == value) << qPrintable(key);
    }
}

TEST(SettingsXML, ValuesAreSpeltAsFilesExpect) {
    EXPECT_EQ(valueToText(0.35f), "0.35");
    EXPECT_EQ(valueToText(1e-7), "0.0000001");
    EXPECT_EQ(valueToText(QRect(10, 20, 30, 40)), "@Rect(10 20 30 40)");
    EXPECT_EQ(valueToText(QByteArray("A")), "@Variant(AAAADAAAAAFB)");
    for (const char* text : {"@Size(1 2 3)", "@Size(1  2)", "@Rect(2147483647 0 9 9)", "1.2.3", "-", "@"})
        EXPECT_EQ(valueFromText(text), QVariant(QString(text))) << text;
}

TEST(SettingsXML, ArraysAndUnknownElementsAreRead) {
    QSettings::SettingsMap map;
    ASSERT_TRUE(readXml("<r><x><array name='l' size='2'><aitem idx='1' v='5'/><aitem idx='2' v='true'/></array></x>"
                        "<item top='t'/></r>",
                        map));
    EXPECT_EQ(map, (QSettings::SettingsMap{{"l/1/v", 5}, {"l/2/v", true}, {"top", "t"}}));
}

TEST(SettingsXML, BadFilesNameTheirFault) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"<r><group/></r>", "Error[2]: Expectied Attributes (L: 1, C: 11)"},
        {"<r><group id='1'/></r>", "Error[2]: Expectied Group Name"},
        {"<r><array size='1'/></r>", "Error[2]: Expectied Array Name"},
        {"<r><array name='a' size='1'/><array name='b' size='1'/></r>", "Error[2]: Invalid Array Size"},
        {"<r><aitem idx='1' v='1'/></r>", "Error[2]: Invalid Array item"},
        {"<r>" + QByteArray("<group name='a'>").repeated(1000), "Error[2]: Path Too Long"},
        {"<r><array name='a' size='1'><aitem idx='" + QByteArray(1100, '1') + "' v='1'/></array></r>",
         "Error[2]: Path Too Long"},
        {"<!DOCTYPE r [<!ENTITY a 'b'>]><r/>", "Error[2]: Entities Not Allowed"},
        {"<r>", "Error[4]"},
    };
    QSettings::SettingsMap map;
    for (const auto& [xml, error] : cases) {
        EXPECT_FALSE(readXml(xml, map));
        EXPECT_TRUE(SettingsXML::LastTextError().startsWith(error)) << qPrintable(SettingsXML::LastTextError());
    }
    EXPECT_TRUE(readXml("<r/>", map));
    EXPECT_TRUE(SettingsXML::LastTextError().isEmpty());
}

// UTF-7 can give half of a surrogate pair, and a serialised text any character: such a file would read, and never be
// saved again.
TEST(SettingsXML, AFileWithACharacterThatXmlCannotHoldIsDamaged) {
    const QByteArray utf7 = R"(<?xml version="1.0" encoding="UTF-7"?>)";
    const auto serialised = [](QChar c) { return "@Variant(" + variantToBytes(QString(c)).toBase64() + ')'; };
    const QByteArray files[] = {
        utf7 + "<r><item a='+2J4-'/></r>",
        utf7 + "<r><group name='+2J4-'><item a='1'/></group></r>",
        utf7 + "<r><array name='l+2J4-' size='1'><aitem idx='1' v='5'/></array></r>",
        "<r><item a='" + serialised(QChar(0xdb9e)) + "'/></r>",
        "<r><item a='" + serialised(QChar(1)) + "'/></r>",
        "<r><item a='" + serialised(QChar(0xffff)) + "'/></r>",
    };
    for (const QByteArray& xml : files) {
        QSettings::SettingsMap map;
        EXPECT_FALSE(readXml(xml, map)) << xml.constData();
        EXPECT_TRUE(SettingsXML::LastTextError().startsWith("Error[2]: Character Not Allowed"))
            << qPrintable(SettingsXML::LastTextError());
    }
    QSettings::SettingsMap map;
    EXPECT_TRUE(readXml(utf7 + "<r><item a='+2D3eAA-'/></r>", map)) << "a whole pair is a character";
    EXPECT_EQ(map.value("a").toString(), QString::fromUtf8("\xf0\x9f\x98\x80"));
    EXPECT_TRUE(readXml("<r><item a='" + serialised('\t') + "'/></r>", map));
}

TEST(SettingsXML, SerialisedValuesMayNestButNotExhaustStackOrMemory) {
    const QVariant nested = QVariantList{1, QVariantMap{{"key", QStringList{"a"}}}, QVariant(), QPolygon({{1, 2}})};
    EXPECT_EQ(valueFromText(valueToText(nested)), nested);

    const QByteArray listOfOne = QByteArray::fromHex("00000009 00000001");
    const QByteArray endlessStringList = QByteArray::fromHex("0000000b ffffffff");
    const QByteArray penOfEndlessDashes = QByteArray::fromHex("0000004d") + QByteArray(64, '\xad');
    for (const QByteArray& bytes :
         {listOfOne.repeated(200'000), endlessStringList, listOfOne + endlessStringList, penOfEndlessDashes})
        EXPECT_FALSE(valueFromText("@Variant(" + bytes.toBase64() + ')').isValid());
}

TEST(SettingsXML, AKeyWithAnEmptyStepLeavesTheFileReadable) {
    QBuffer file;
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && SettingsXML::WriteXmlFile(file, {{"a//b", 1}}));
    QSettings::SettingsMap map;
    ASSERT_TRUE(readXml(file.data(), map));
    EXPECT_EQ(map.value("a/b"), 1);
}

TEST(SettingsXML, AFailedWriteIsReportedAndKeepsTheFile) {
    const QString path = Nirax::Test::scratchPath("kept.presets");
    SettingsXML(path).setValue("good", 1);
    SettingsXML store(path);
    store.setValue("1 bad", 2);
    store.sync();
    EXPECT_NE(store.status(), QSettings::NoError);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QSettings::SettingsMap map;
    EXPECT_TRUE(SettingsXML::ReadXmlFile(file, map));
    EXPECT_EQ(map.keys(), QStringList{"good"});
    EXPECT_FALSE(SettingsXML::WriteXmlFile(file, map));
}
