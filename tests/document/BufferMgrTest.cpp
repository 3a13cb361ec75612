// The scratch buffers that effects and adjustments keep between calls.

#include "document/BufferMgr.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

TEST(BufferMgr, PlanesAreKeyedByTypeGrowZeroedAndKeepTheirChannels) {
    BufferMgr buffers;
    const ChannelSet gray{Channel::Gray};
    PixelPlane* narrow = buffers.Get("tmp_pp", ChannelType::UInt8, {80, 70}, gray);
    PixelPlane* wide = buffers.Get("tmp_pp", ChannelType::UInt16, {80, 70}, gray);
    EXPECT_NE(narrow, wide);
    EXPECT_EQ(buffers.planeCount(), 2);

    const std::uint8_t seven = 7;
    narrow->channelReadWrite(Channel::Gray)->fillRect(narrow->rect(), &seven);
    PixelPlane* grown = buffers.Get("tmp_pp", ChannelType::UInt8, {100, 50}, gray);
    EXPECT_EQ(grown, narrow);
    EXPECT_EQ(grown->size(), ISize(100, 70)); // never shrinks
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(*grown, Channel::Gray, 10, 10), 0);

    grown->channelReadWrite(Channel::Gray)->fillRect(grown->rect(), &seven);
    PixelPlane* more = buffers.Get("tmp_pp", ChannelType::UInt8, {10, 10}, {Channel::Gray, Channel::Alpha});
    EXPECT_EQ(more->size(), ISize(100, 70));
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(*more, Channel::Gray, 10, 10), 7);
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(*more, Channel::Alpha, 10, 10), 0);
}

TEST(BufferMgr, BlocksAreSharedByElementTypeAndKeepTheirBytes) {
    BufferMgr buffers;
    unsigned char* bytes = buffers.Get<unsigned char>("block", 100);
    ASSERT_NE(bytes, nullptr);
    bytes[0] = 42;
    EXPECT_EQ(static_cast<void*>(buffers.Get<float>("block", 10)), static_cast<void*>(bytes));
    float* floats = buffers.Get<float>("block", 1000);
    ASSERT_NE(floats, nullptr);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(floats)[0], 42);
    floats[999] = 1; // the whole of it is there
    EXPECT_NE(static_cast<void*>(buffers.Get<unsigned char>("other", 1)), static_cast<void*>(floats));
}

struct Table : RefCounted<MultiThreadedLocks> {
    int uses = 0;
};

TEST(BufferMgr, RecordsAreMadeOnceAndOutliveTheCacheWhileHeld) {
    SmartPtr<Table> kept;
    {
        BufferMgr buffers;
        buffers.Get<Table>("curve")->uses++;
        kept = buffers.Get<Table>("curve");
        EXPECT_EQ(kept->uses, 1);
        EXPECT_EQ(kept->refCount(), 2);
    }
    EXPECT_EQ(kept->refCount(), 1);
}

} // namespace
} // namespace Nirax::Document
