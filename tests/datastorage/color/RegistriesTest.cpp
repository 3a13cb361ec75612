#include "../shared/WideGamut.h"
#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/color/XFormCache.h"
#include "support/Sandbox.h"

#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

using namespace Nirax;
using namespace Nirax::CMM;
using namespace Nirax::DataStorage;
using Nirax::Test::wideGamutProfile;

namespace {

constexpr unsigned rgb8 = 0x60019;

cXForm::ptr_t toScreen(const cManagerCMM_XForm& cache, const cProfile::ptr_t& profile,
                       icRenderingIntent intent = DefaultIntent) {
    return cache.Get(profile, rgb8, DefaultProfile(ColorSpace::RGB), rgb8, {}, intent, DefaultIntent, XForm_NoPrecalc);
}

} // namespace

TEST(ProfileRegistry, HoldsTheBuiltInsAndFallsBackToSRGBForEveryMonitor) {
    const cManagerCMM_Profile& registry = *ManagerCMM_Profile();
    for (const char* name : {"*sRGB", "*XYZ", "*CMYK", "*Lab", "*LabD65", "*Gray22"})
        EXPECT_TRUE(registry.Get(name)) << name;
    for (const char* name : {"", "*Unknown", "*SCREEN01", "/no/such/file.icc"})
        EXPECT_FALSE(registry.Get(name)) << name;

    const QWidget widget;
    EXPECT_EQ(registry.ProfileName(&widget), "*SCREEN0");
    for (const char* name : {"*SCREEN", "*SCREEN0", "*SCREEN3"})
        EXPECT_EQ(registry.Get(name), DefaultProfile(ColorSpace::Indexed)) << name;
}

TEST(ProfileRegistry, KeepsAFileWhileSomebodyHoldsIt) {
    const QString path = Nirax::Test::scratchPath("wide.icc");
    ASSERT_TRUE(wideGamutProfile()->Save(path));
    cManagerCMM_Profile registry;
    cProfile::ptr_t held = registry.Get(path);
    ASSERT_TRUE(held);
    ASSERT_TRUE(QFile::remove(path));

    registry.Cleanup();
    EXPECT_EQ(registry.Get(path), held);
    held.reset();
    registry.Cleanup();
    EXPECT_FALSE(registry.Get(path));
    EXPECT_TRUE(registry.Get("*XYZ"));
}

TEST(XFormCache, HitsByIdentityFromAnyThreadAndStaysSmall) {
    const auto profile = wideGamutProfile();
    std::array<cXForm::ptr_t, 4> found;
    {
        std::vector<std::jthread> threads;
        for (cXForm::ptr_t& xform : found)
            threads.emplace_back([&] { xform = toScreen(*ManagerCMM_XForm(), profile); });
    }
    const cManagerCMM_XForm& cache = *ManagerCMM_XForm();
    EXPECT_EQ(cache.thread(), QThread::currentThread());
    ASSERT_TRUE(found[0]);
    EXPECT_EQ(std::ranges::count(found, found[0]), 4);
    EXPECT_NE(toScreen(cache, profile, icRenderingIntent::Perceptual), found[0]);

    const auto unused = wideGamutProfile();
    EXPECT_NE(toScreen(cache, unused), found[0]);
    for (int i = 0; i < 52; ++i)
        toScreen(cache, wideGamutProfile());
    EXPECT_EQ(unused->refCount(), 1);
    EXPECT_EQ(toScreen(cache, profile), found[0]);
}

TEST(XFormCache, ANewDefaultRebuildsOnlyTheTransformsThatFollowIt) {
    cManagerCMM_XForm cache;
    const auto profile = wideGamutProfile();
    const auto following = toScreen(cache, profile);
    const auto fixed = toScreen(cache, profile, icRenderingIntent::Perceptual);
    const QSignalSpy changes(&cache, &cManagerCMM_XForm::XFormChanged);

    cache.SetDefaultIntent(icRenderingIntent::Saturation);
    cache.SetDefaultFlags(XForm_LowResPrecalc);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(following->Intent(), icRenderingIntent::Saturation);
    EXPECT_EQ(fixed->Intent(), icRenderingIntent::Perceptual);
}

TEST(XFormCache, FollowsReplacedProfiles) {
    cManagerCMM_Profile& registry = *ManagerCMM_Profile();
    cManagerCMM_XForm cache;
    const auto first = wideGamutProfile();
    const auto second = wideGamutProfile();
    registry.Register("*Test", first);
    const auto old = toScreen(cache, first);

    std::vector<cXForm::ptr_t> announced;
    QObject::connect(&cache, &cManagerCMM_XForm::XFormChanged,
                     [&](cXForm::ptr_t xform) { announced.push_back(xform); });
    registry.Register("*Test", first);
    registry.Register("*Test", second);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_NE(announced[0], old);
    EXPECT_EQ(toScreen(cache, second), announced[0]);

    registry.Register("*Test", DefaultProfile(ColorSpace::Gray));
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_FALSE(announced[1]);

    const auto unrelated = toScreen(cache, first);
    registry.Unregister("*Test");
    EXPECT_NE(toScreen(cache, first), unrelated);
}
