#include "Fixtures.h"
#include "cmm/Colorimetry.h"
#include "cmm/IccStream.h"
#include "support/Sandbox.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <random>

namespace Nirax::CMM::Test {
namespace {

using Tag = icTagSignature;
using Type = icTagTypeSignature;

constexpr int OnlyTagOffset = 144;

// Big-endian numbers, each of its own width.
QByteArray numbers(auto... values) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
}

QByteArray bytes(std::initializer_list<char> values) {
    return {values.begin(), qsizetype(values.size())};
}

QByteArray typed(Type type, const QByteArray& body) {
    return numbers(type, 0) + body;
}

// An RGB profile with Lab as connection space and one tag.
QByteArray withTag(Tag tag, const QByteArray& data, std::uint32_t version = ProfileVersion2_3) {
    icHeader header;
    header.size = OnlyTagOffset + data.size();
    header.version = version;
    header.colorSpace = Space::RGB;
    header.pcs = Space::Lab;
    return numbers(header, 1, icTag{tag, OnlyTagOffset, std::uint32_t(data.size())}) + data;
}

QByteArray patched(QByteArray profile, int offset, std::uint32_t value) {
    qToBigEndian(value, profile.data() + offset);
    return profile;
}

QByteArray lut16Head(char inputs, char outputs, char points, std::uint16_t curveSamples = 0) {
    return typed(Type::Lut16,
                 bytes({inputs, outputs, points, 0}) + numbers(mat33fixed_t(), curveSamples, curveSamples));
}

QByteArray gridOnlyAtoB(char inputs, const QByteArray& points, char precision) {
    return typed(Type::LutAtoB, bytes({inputs, 3, 0, 0}) + numbers(0, 0, 0, 32, 0) + points.leftJustified(16, 0)
                                    + bytes({precision, 0, 0, 0}) + QByteArray(400, 1));
}

// A small Lab profile whose tables use every stage of their types.
cProfile::ptr_t tableProfile(Type toLab, Type fromLab, int precision) {
    const bool version4 = toLab == Type::LutAtoB;
    const float toe[] = {2, 0.75f, 0.25f, 0.5f, 0.125f};
    const cGammaTable curves[] = {gammaCurve(1.25f, 256), cGammaTable().Build(256, Curve_LinearToe, toe),
                                  gammaCurve(0.75f, 256)};
    const auto matrix = mat33real_t::FromRows({0.75f, 0.25f, 0}, {0, 1, 0}, {0.125f, 0, 0.75f});

    const auto profile = makeSmart<cProfile>();
    profile->SetPCS(Space::Lab);
    profile->SetFormatVersion(version4 ? ProfileVersion4 : ProfileVersion2_3);
    for (const bool input : {true, false}) {
        cLUT lut(3, 3, 3, false);
        lut.SetEncoding(input ? toLab : fromLab, precision);
        lut.Sample3DGrid([](const std::uint16_t* in, std::uint16_t* out) {
            std::rotate_copy(in, in + 1, in + 3, out);
            return true;
        });
        lut.SetLinearTable(eCurveStage::PreLinearization, curves)
            .SetLinearTable(eCurveStage::PostLinearization, curves);
        if (version4)
            lut.SetLinearTable(input ? eCurveStage::OutputCurves : eCurveStage::InputCurves, curves)
                .SetMatrix(input ? LUT_OutputMatrix : LUT_InputMatrix, matrix, {0, 0.0625f, 0});
        else if (!input)
            lut.SetMatrix(matrix);
        profile->SetTag(input ? Tag::A2B0 : Tag::B2A0, lut);
    }
    return profile;
}

std::vector<cProfile::ptr_t> tableProfiles() {
    return {tableProfile(Type::Lut8, Type::Lut8, 1), tableProfile(Type::Lut16, Type::Lut16, 2),
            tableProfile(Type::LutAtoB, Type::LutBtoA, 1), tableProfile(Type::LutAtoB, Type::LutBtoA, 2)};
}

cProfile::ptr_t profileWithEveryTagClass() {
    const auto profile = cProfile::Create_sRGB();
    mat33real_t adaptation;
    profile->ChromaticAdaptationMatrix(adaptation);
    profile->SetFormatVersion(ProfileVersion4);
    profile->SetTag(Tag::MediaWhite, D50);
    profile->SetTag(Tag::Adaptation, adaptation);
    profile->SetTag(Tag::Description, QString::fromUtf16(u"\u0426\u0432\u0435\u0442"));
    profile->SetTag(Tag::Target, QString::fromUtf16(u"d\u00e9j\u00e0"));
    profile->SetTag(Tag::CalibrationTime, QDateTime(QDate(2020, 2, 29), QTime(1, 2, 3)));
    profile->SetTag(Tag(Signature("priv")), sUnknownTag{"odd\0bytes"});
    return profile;
}

TEST(Profile, SavingIsByteStable) {
    std::vector<cProfile::ptr_t> profiles = tableProfiles();
    profiles.insert(profiles.end(),
                    {cProfile::Create_sRGB(), cProfile::Create_CMYK(), cProfile::CreateXYZ(), cProfile::CreateNULL(),
                     cProfile::CreateLab_V4(nullptr), labProfile(), grayProfile(), profileWithEveryTagClass()});
    for (const auto& profile : profiles) {
        const QByteArray first = saved(*profile);
        const auto again = loaded(first);
        ASSERT_TRUE(again);
        EXPECT_TRUE(saved(cProfile(*again)) == first) << &profile - profiles.data();
    }
}

TEST(Profile, TablesEvaluateAlikeAfterSaving) {
    for (const auto& profile : tableProfiles())
        for (const Tag tag : {Tag::A2B0, Tag::B2A0}) {
            const auto again = loaded(saved(*profile));
            const WorkingPixel in{0x9000, 0xB000, 0xC000};
            WorkingPixel before{}, after{};
            profile->Tag<cLUT>(tag)->Eval(in.data(), before.data());
            again->Tag<cLUT>(tag)->Eval(in.data(), after.data());
            EXPECT_LT(distance8(before, after), 2);
            EXPECT_EQ(again->Tag<cLUT>(tag)->Flags().testFlag(LUT_OutputLabV4ToV2), profile->IsVersion4());
        }
}

TEST(Profile, Lut8LabEndsAtTheEnginesWhiteAndIsWrittenBackUnchanged) {
    QByteArray ramps;
    for (int i = 0; i < 3 * 256; ++i)
        ramps += char(i);
    const QByteArray table = typed(Type::Lut8, bytes({3, 3, 2, 0}) + numbers(mat33fixed_t()) + ramps
                                                   + QByteArray("\xFF\x80\x80").repeated(8) + ramps);
    for (const Tag tag : {Tag::A2B0, Tag::B2A0}) {
        const auto profile = loaded(withTag(tag, table));
        const cLUT& lut = *profile->Tag<cLUT>(tag);
        EXPECT_EQ(lut.Flags(), tag == Tag::A2B0 ? LUT_CLUT : LUT_CLUT | LUT_Matrix);
        EXPECT_EQ(lut.Grid()[0], tag == Tag::A2B0 ? 0xFF00 : 0xFFFF);
        EXPECT_TRUE(saved(*profile).mid(OnlyTagOffset) == table);
    }
}

TEST(Profile, Version4KeepsItsTagsAndGetsItsDigest) {
    const auto original = profileWithEveryTagClass();
    const QByteArray file = saved(*original);
    const auto profile = loaded(file);
    EXPECT_EQ(profile->Text(Tag::Description), original->Text(Tag::Description));
    EXPECT_EQ(profile->Text(Tag::Target), original->Text(Tag::Target));
    EXPECT_EQ(profile->Tag<QDateTime>(Tag::CalibrationTime)->time(), QTime(1, 2, 3));
    EXPECT_EQ(profile->Tag<cGammaTable>(Tag::RedCurve)->Type(), Curve_LinearToe);
    EXPECT_NEAR(profile->MediaWhitePoint().Z, 1.0883, 1e-3); // D65, from D50 and the adaptation

    const QByteArray blank = QByteArray(file).replace(icHeader::IDOffset, 16, QByteArray(16, 0));
    EXPECT_EQ(file.mid(icHeader::IDOffset, 16), QCryptographicHash::hash(blank, QCryptographicHash::Md5));
    original->SetRenderingIntent(Saturation);
    saved(*original);
    EXPECT_EQ(original->ProfileID(), profile->ProfileID());
}

TEST(Profile, BuiltInsCarryTheNamesThatReadersRecognise) {
    EXPECT_EQ(grayProfile()->DisplayName(), "Gray D50 virtual profile");
    EXPECT_EQ(labProfile()->DisplayName(), "Lab D50 identity");
    EXPECT_EQ(saved(*cProfile::Create_sRGB()).mid(128, 12), numbers(11, Tag::BlueCurve, 264));

    cProfile profile;
    profile.SetTag(Tag::DeviceManufacturer, QString("Acme"));
    profile.SetTag(Tag::DeviceModel, QString("X1"));
    for (const auto& [description, name] :
         {std::pair("Copyright Acme", "X1 - Acme"), {"Screen", "Acme - Screen"}, {"ACME screen", "ACME screen"}}) {
        profile.SetTag(Tag::Description, QString(description));
        EXPECT_EQ(profile.DisplayName(), name);
    }
}

// A tag set again keeps its object: what a caller took from Tag() shows the new value, and the white point follows.
TEST(Profile, ATagSetAgainKeepsItsObject) {
    cProfile profile;
    profile.SetTag(Tag::Description, QString("first"));
    profile.SetTag(Tag::MediaWhite, D50);
    profile.SetTag(Tag::A2B0, cLUT(2, 3, 3, false));
    const QString* text = profile.Tag<QString>(Tag::Description);
    const sCIEXYZ* white = profile.Tag<sCIEXYZ>(Tag::MediaWhite);
    const cLUT* table = profile.Tag<cLUT>(Tag::A2B0);

    const sCIEXYZ paper{0.95f, 1, 0.8f};
    profile.SetTag(Tag::Description, QString("second"));
    profile.SetTag(Tag::MediaWhite, paper);
    profile.SetTag(Tag::A2B0, cLUT(5, 3, 4, false));
    EXPECT_EQ(profile.Tag<QString>(Tag::Description), text);
    EXPECT_EQ(*text, "second");
    EXPECT_EQ(profile.Tag<sCIEXYZ>(Tag::MediaWhite), white);
    EXPECT_EQ(white->Z, paper.Z);
    EXPECT_EQ(profile.MediaWhitePoint().Z, paper.Z);
    EXPECT_EQ(profile.Tag<cLUT>(Tag::A2B0), table);
    EXPECT_EQ(table->Outputs(), 4);
    EXPECT_EQ(table->Grid().size(), 125u * 4);
}

TEST(Profile, ToleratesOddButReadableFiles) {
    const auto record = [](const char(&locale)[5], int offset) { return numbers(Signature(locale), 2, offset); };
    const auto localized = [&](const char(&second)[5]) {
        const QByteArray body = numbers(2, 12) + record("frFR", 40) + record(second, 42) + bytes({0, 'f', 0, 'x'});
        return loaded(withTag(Tag::Description, typed(Type::LocalizedText, body)))->DisplayName();
    };
    EXPECT_EQ(localized("enGB"), "x");
    EXPECT_EQ(localized("esES"), "f");
    const QByteArray withZero =
        numbers(1, 12) + record("enUS", 28).replace(6, 2, bytes({0, 6})) + bytes({0, 'a', 0, 0, 0, 'b'});
    EXPECT_EQ(loaded(withTag(Tag::Description, typed(Type::LocalizedText, withZero)))->Text(Tag::Description),
              QStringView(u"a\0b", 3));

    const auto percent = loaded(withTag(Tag::MediaWhite, typed(Type::OddXYZ, numbers(ToFixed({96.42f, 100, 82.49f})))));
    EXPECT_NEAR(percent->MediaWhitePoint().X, 0.9642, 1e-5);

    const Tag unknown = Tag(Signature("priv"));
    EXPECT_EQ(loaded(patched(withTag(unknown, "abc"), 140, 0xFFFFFFF0))->Tag<sUnknownTag>(unknown)->bytes, "abc");
}

// A memory block cannot move past its end, so it keeps the tags before one that lies beyond; a file can, and the tag
// there fails. A read that runs out of bytes names nothing of its own.
TEST(Profile, ProfilesCutShort) {
    const QByteArray srgb = saved(*cProfile::Create_sRGB());
    const QByteArray lastTagBeyondEnd = patched(srgb, 256, srgb.size() + 4);
    const QByteArray lastTagCut = srgb.left(srgb.size() - 6);
    const struct {
        QByteArray bytes;
        bool file;
        qsizetype tags; // -1: the load fails
        const char* complaint;
    } cases[] = {
        {lastTagBeyondEnd, false, 10, ""},
        {lastTagBeyondEnd, true, -1, "Bad icTagBase\n"},
        {lastTagCut, false, -1, ""},
        {lastTagCut, true, -1, ""},
    };
    const QString path = Nirax::Test::scratchPath("cut.icc");
    for (const auto& [bytes, file, tags, complaint] : cases) {
        cProfile profile;
        Log log;
        bool ok = false;
        if (file) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
            out.close();
            ok = profile.Load(path);
        } else {
            ok = profile.Load(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
        }
        const std::string logged = log.take();
        EXPECT_EQ(ok, tags >= 0) << file << tags;
        if (ok) {
            EXPECT_EQ(std::ssize(profile.Tags()), tags);
        }
        EXPECT_EQ(logged.find("profile structure"), std::string::npos) << logged;
        if (*complaint) {
            EXPECT_NE(logged.find(complaint), std::string::npos) << logged;
        }
    }
}

// Two tags of one signature are read in table order; the later one replaces the earlier, which must be sound too.
TEST(Profile, ReadsRepeatedSignaturesInTableOrder) {
    const auto twice = [](const QByteArray& first, const QByteArray& second) {
        constexpr int firstOffset = 128 + 4 + 2 * 12;
        const int secondOffset = firstOffset + int(first.size() + 3) / 4 * 4;
        icHeader header;
        header.size = secondOffset + second.size();
        header.version = ProfileVersion2_3;
        header.colorSpace = Space::RGB;
        header.pcs = Space::Lab;
        const QByteArray data = first.leftJustified(secondOffset - firstOffset, 0) + second;
        return numbers(header, 2, icTag{Tag::Copyright, firstOffset, std::uint32_t(first.size())},
                       icTag{Tag::Copyright, std::uint32_t(secondOffset), std::uint32_t(second.size())})
               + data;
    };
    const QByteArray sound = typed(Type::Text, "first");
    const QByteArray later = typed(Type::Text, "second");
    const QByteArray unreadable = typed(Type::Curve, numbers(65536));

    const auto kept = loaded(twice(sound, later));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Text(Tag::Copyright), "second");
    Log log;
    EXPECT_FALSE(loaded(twice(unreadable, later)));
    EXPECT_NE(log.take().find("Bad tag signature"), std::string::npos);
}

TEST(Profile, RefusesWhatItCannotTrust) {
    const QByteArray text = withTag(Tag::Copyright, typed(Type::Text, "some text"));
    const QByteArray padding(4000, 0);
    QByteArray manyViewsOfOneBlock = patched(text.left(128), 0, 1 << 20) + numbers(100);
    for (int i = 0; i < 100; ++i)
        manyViewsOfOneBlock += numbers(i, 1332, 4000);

    const std::pair<QByteArray, const char*> cases[] = {
        {text.left(100), "Corrupted profile header"},
        {patched(text, 0, 127), "Invalid 'MemoryBlock' profile header"},
        {patched(patched(text, 0, 0xFFFFFFFF), 128, 0x10000000), "profile structure"},
        {patched(text, 136, 100), "Invalid icTags1[63707274], offset: 100, size: 17"},
        {patched(text, 140, 4), "Invalid plane text"},
        {patched(text, 140, 0xF0000000), "Invalid plane text"},
        {manyViewsOfOneBlock + padding, "profile structure"},
        {withTag(Tag::Description, typed(Type::TextDescription, numbers(5, 0))), "Invalid TextDescriptionType"},
        {withTag(Tag::MediaWhite, typed(Type::Text, padding)), "Bad tag signature 74657874 found"},
        {withTag(Tag::Adaptation, typed(Type::FixedArray, QByteArray(48, 0))), "Bad array size of 4 entries"},
        {withTag(Tag::GrayCurve, typed(Type::Curve, numbers(65536))), "Too large curve table"},
        {withTag(Tag::GrayCurve, typed(Type::ParametricCurve, numbers(5 << 16))), "Unknown parametric curve type '5'"},
        {withTag(Tag::A2B0, lut16Head(8, 16, 100) + padding), "Unsupported LUT"},
        {withTag(Tag::A2B0, lut16Head(1, 3, 120) + padding), "Unsupported LUT"},
        {withTag(Tag::A2B0, lut16Head(3, 20, 2) + padding), "Unsupported LUT"},
        {withTag(Tag::A2B0, lut16Head(3, 3, 1) + padding), "Unsupported LUT"},
        {withTag(Tag::A2B0, lut16Head(2, 3, 2) + padding), "Unsupported LUT"},
        {withTag(Tag::A2B0, lut16Head(3, 3, 2, 1) + padding), "at least two entries"},
        {withTag(Tag::A2B0, gridOnlyAtoB(17, bytes({2, 2, 2}), 1)), "Unsupported LUT"},
        {withTag(Tag::A2B0, gridOnlyAtoB(3, bytes({2, 3, 2}), 1)), "Invalid CLUT structure"},
        {withTag(Tag::A2B0, gridOnlyAtoB(3, bytes({2, 2, 2}), 4)), "precission of '4'"},
    };
    Log log;
    for (const auto& [file, complaint] : cases) {
        EXPECT_FALSE(loaded(file)) << complaint;
        EXPECT_NE(log.take().find(complaint), std::string::npos) << complaint;
    }
    EXPECT_TRUE(loaded(withTag(Tag::A2B0, gridOnlyAtoB(3, bytes({2, 2, 2}), 1))));

    // A table longer than the profile is a short read, which names nothing of its own.
    EXPECT_FALSE(loaded(withTag(Tag::A2B0, lut16Head(4, 16, 100) + padding)));
    EXPECT_EQ(log.take(), "");
}

TEST(Profile, FilesReportTheirFailures) {
    const QString path = Nirax::Test::scratchPath("gray.icc");
    ASSERT_TRUE(grayProfile()->Save(path));
    EXPECT_TRUE(cProfile().Load(path));
    Log log;
    EXPECT_FALSE(grayProfile()->Save(path + "/below a file"));
    EXPECT_FALSE(cProfile().Load(path + ".missing"));
}

// Its worth is in the sanitizer builds.
TEST(Profile, DamagedFilesFailCleanlyOrConvert) {
    std::vector<cProfile::ptr_t> seeds = tableProfiles();
    seeds.insert(seeds.end(), {profileWithEveryTagClass(), grayProfile(), labProfile()});
    const auto srgb = cProfile::Create_sRGB();
    std::mt19937 random(7);
    Log log;
    int converted = 0;
    for (int round = 0; round < 2100; ++round) {
        QByteArray file = saved(*seeds[round % seeds.size()]);
        for (int damage = 0; damage < 3; ++damage) {
            constexpr char values[] = {0, 1, 2, 3, 4, 9, 16, 100, 127, -128, -1};
            const auto reach = std::min<qsizetype>(file.size(), damage == 0 ? file.size() : 600);
            file[random() % reach] = random() % 4 ? values[random() % sizeof values] : char(random());
        }
        if (round % 10 == 0)
            file.truncate(random() % file.size());
        const auto profile = loaded(file);
        log.take();
        if (!profile)
            continue;

        EXPECT_TRUE(loaded(saved(*profile)) || profile->Tags().empty());
        const XFormFlags flags = XForm_BlackPointCompensation | (round % 9 ? XForm_NoPrecalc : XForm_LowResPrecalc);
        const auto intent = icRenderingIntent(random() % 4);
        for (const cXForm& xform : {transform(profile, srgb, intent, flags), transform(srgb, profile, intent, flags)})
            if (xform.IsValid()) {
                convert(xform, {MaxWord, 0, std::uint16_t(random())});
                ++converted;
            }
    }
    EXPECT_GT(converted, 1000);
}

} // namespace
} // namespace Nirax::CMM::Test
