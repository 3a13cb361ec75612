#include "datastorage/tiles/TileStorage.h"
#include "support/Planes.h"
#include "support/Sandbox.h"

#include <QDir>
#include <gtest/gtest.h>

#include <malloc.h>

#include <barrier>
#include <cstring>
#include <numeric>
#include <span>
#include <thread>

namespace Nirax::DataStorage {
namespace {

using namespace Test;

template <class Work>
void onThreads(int count, Work work) {
    std::vector<std::jthread> threads;
    for (int number = 0; number < count; ++number)
        threads.emplace_back(work, number);
}

class SmallTileMemory : public testing::Test {
protected:
    SmallTileMemory() { TileDataAllocator::setLimit(0); }
    ~SmallTileMemory() override { TileDataAllocator::setLimit(TileDataAllocator::maxChunkLimit); }
};

std::vector<std::uint64_t> tilePattern(const DataChannel& channel, int tile, unsigned seed) {
    std::vector<std::uint64_t> words(channel.elementSize() * tileSamples / sizeof(std::uint64_t));
    std::ranges::generate(words, std::mt19937_64(seed * 100'000 + tile));
    return words;
}

void writePattern(DataChannel& channel, unsigned seed, int step = 1) {
    for (int tile = 0; tile < channel.tileCount(); tile += step) {
        const auto words = tilePattern(channel, tile, seed);
        std::memcpy(DataChannel::TileReadWrite(channel, tile).data(), words.data(), std::span(words).size_bytes());
    }
}

bool holdsPattern(const DataChannel& channel, int tile, unsigned seed) {
    const auto words = tilePattern(channel, tile, seed);
    return std::memcmp(DataChannel::TileReadOnly(channel, tile).data(), words.data(), std::span(words).size_bytes())
           == 0;
}

TEST_F(SmallTileMemory, EightThreadsGetBackWhatWentThroughTheSwapFile) {
    ASSERT_EQ(TileDataAllocator::chunkLimit(), 32);
    const ChannelType types[] = {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float, rawChannelType(3)};
    DataChannel common({2048, 1024}, ChannelType::Double);
    writePattern(common, 99);

    std::atomic<int> wrongTiles = 0;
    std::barrier together(8);
    onThreads(8, [&](int number) {
        const ChannelType type = types[number % 4];
        DataChannel own({6144 / elementSize(type), 4096}, type); // 24 MiB
        writePattern(own, number);
        writePattern(own, number + 10, 7); // changed again after a first eviction
        together.arrive_and_wait();
        for (int tile = 0; tile < common.tileCount(); ++tile) // all threads restore the same tiles at once
            wrongTiles += !holdsPattern(common, tile, 99);
        for (int tile = 0; tile < own.tileCount(); ++tile)
            wrongTiles += !holdsPattern(own, tile, tile % 7 == 0 ? number + 10 : number);
    });

    EXPECT_EQ(wrongTiles, 0);
    EXPECT_LE(TileDataAllocator::chunkCount(), 32);
    EXPECT_GT(QFileInfo(TileStorage::instance().swap.path()).size(), 150 << 20);
}

TEST_F(SmallTileMemory, LockedTilesAreNeverEvicted) {
    // Two tiles this large fill a chunk.
    std::vector<WritePin> pins;
    const auto pinAnother = [&] { pins.emplace_back(makeSmart<TileDescriptor>(maxElementSize).get()); };
    constexpr int tilesPerChunk = 2;
    for (int i = 0; i < tilesPerChunk * 32; ++i) {
        pinAnother();
        *pins.back()->data() = std::byte(i);
    }
    EXPECT_THROW(pinAnother(), std::logic_error);
    for (int i = 0; i < std::ssize(pins); ++i)
        EXPECT_EQ(*pins[i]->data(), std::byte(i));

    pins.clear(); // Their locks alone kept them alive.
    EXPECT_EQ(TileDataAllocator::chunkCount(), 0);
}

TEST(TileMemory, LoweringTheLimitEvictsAtOnce) {
    DataChannel channel({4096, 2560}, ChannelType::Float);
    writePattern(channel, 1);
    TileDataAllocator::setLimit(33);
    EXPECT_EQ(TileDataAllocator::chunkCount(), 33);
    TileDataAllocator::setLimit(1 << 20);
    EXPECT_EQ(TileDataAllocator::chunkLimit(), 1536);
    for (int tile = 0; tile < channel.tileCount(); ++tile)
        ASSERT_TRUE(holdsPattern(channel, tile, 1)) << tile;
}

TEST(TileMemory, ChunksThatFallEmptyGiveTheirMemoryBack) {
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return std::int64_t(heap.uordblks + heap.hblkhd);
    };
    {
        const std::int64_t before = heapInUse();
        const auto probe = std::make_unique<std::array<std::byte, 1 << 20>>();
        if (heapInUse() - before < (1 << 20))
            GTEST_SKIP() << "The heap does not count its blocks here (a sanitizer's allocator).";
    }
    const int chunksBefore = TileDataAllocator::chunkCount();
    std::int64_t full = 0;
    {
        DataChannel channel({4096, 3072}, ChannelType::Float); // 48 chunks
        writePattern(channel, 1);
        EXPECT_GE(TileDataAllocator::chunkCount(), chunksBefore + 48);
        full = heapInUse();
    }
    EXPECT_LE(TileDataAllocator::chunkCount(), chunksBefore + 1) << "The shared tile of zeros may stay";
    EXPECT_GE(full - heapInUse(), 46 << 20);
}

TEST(TileMemory, ALastReferenceAndALastLockRacingFreeTheTileOnce) {
    const int chunksBefore = TileDataAllocator::chunkCount();
    TilePtr reference;
    ReadPin pin;
    std::barrier together(2);
    onThreads(2, [&](int number) {
        for (int round = 0; round < 500; ++round) {
            if (number == 0) {
                reference = makeSmart<TileDescriptor>(5);
                pin = ReadPin(reference.get());
            }
            together.arrive_and_wait();
            number == 0 ? reference.reset() : void(pin = {});
            together.arrive_and_wait();
        }
    });
    EXPECT_EQ(TileDataAllocator::chunkCount(), chunksBefore);
}

TEST(TileMemory, TheDescriptorPoolGrowsToItsLimitAndShrinksAgain) {
    TileDescriptorPool pool;
    std::vector<void*> taken(TileDescriptorPool::maxChunks * TileDescriptorPool::descriptorsPerChunk);
    std::ranges::generate(taken, [&] { return pool.newTileDescriptor(); });
    EXPECT_THROW(pool.newTileDescriptor(), std::logic_error);
    EXPECT_EQ(pool.findChunk(taken[0]), pool.findChunk(taken[1]));
    EXPECT_NE(pool.findChunk(taken[0]), pool.findChunk(taken.back()));
    const int elsewhere = 0;
    EXPECT_EQ(pool.findChunk(&elsewhere), nullptr);
    std::memset(taken[7], 0xFF, sizeof(TileDescriptor));
    pool.deleteTileDescriptor(taken[7]);
    EXPECT_EQ(static_cast<const std::uint8_t*>(taken[7])[TileDescriptor::elementSizeOffset()], 0)
        << "A free slot's element size reads 0";
    EXPECT_EQ(pool.newTileDescriptor(), taken[7]);
    for (void* storage : std::span(taken).first(TileDescriptorPool::descriptorsPerChunk))
        pool.deleteTileDescriptor(storage);
    EXPECT_EQ(pool.chunkCount(), TileDescriptorPool::maxChunks - 1);
    EXPECT_EQ(pool.findChunk(taken[0]), nullptr) << "Its chunk has gone";
}

// Saving, emptying and binding chunks one step at a time keep every tile's samples.
TEST(TileMemory, TheClockAndTheBinsCanBeDrivenStepByStep) {
    TileDataAllocator& allocator = TileDataAllocator::instance();
    const SmartPtr<TileDescriptor> tile = makeSmart<TileDescriptor>(4);
    {
        const WritePin pin(tile.get());
        std::iota(reinterpret_cast<std::uint32_t*>(tile->data()),
                  reinterpret_cast<std::uint32_t*>(tile->data()) + tileSamples, 7u);
        tile->markAsChanged();
        int refused = 0;
        for (int index = 0; index < TileDataAllocator::chunkCount(); ++index)
            refused += allocator.makeChunkFree(index) ? 0 : 1;
        EXPECT_GE(refused, 1) << "The chunk of a locked tile stays";
    }
    const auto samplesKept = [&] {
        const ReadPin pin(tile.get());
        const auto* samples = reinterpret_cast<const std::uint32_t*>(tile->data());
        return samples[0] == 7 && samples[tileSamples - 1] == 7 + tileSamples - 1;
    };
    EXPECT_TRUE(allocator.dumpToSwap(*tile));
    EXPECT_EQ(allocator.chunkNo(nullptr), -1);
    const int prey = allocator.findPrey();
    EXPECT_LT(prey, TileDataAllocator::chunkCount());

    // Emptied, every chunk is found again by its place, and one of the tile's size takes the tile back.
    for (int index = 0; index < TileDataAllocator::chunkCount(); ++index)
        EXPECT_TRUE(allocator.makeChunkFree(index)) << index;
    EXPECT_FALSE(allocator.dumpToSwap(*tile)) << "Not resident";
    TileDataChunk* home = nullptr;
    for (int index = 0; index < TileDataAllocator::chunkCount() && !home; ++index) {
        TileDataChunk* chunk = allocator.detachChunk(index);
        EXPECT_EQ(allocator.chunkNo(chunk), index);
        allocator.attachChunk(index);
        if (chunk->elementSize() == 4)
            home = chunk;
    }
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(allocator.saveDirties(*home));
    EXPECT_TRUE(allocator.bindTileToChunk(*tile, *home));
    EXPECT_FALSE(allocator.bindTileToChunk(*tile, *home)) << "Already resident";
    EXPECT_TRUE(samplesKept());

    allocator.initBins();
    const SmartPtr<TileDescriptor> another = makeSmart<TileDescriptor>(4);
    EXPECT_TRUE(samplesKept());
}

// The full check keeps only a uniform answer; asking for the state examines an undetermined tile and keeps either.
TEST(TileMemory, AFailedCheckLeavesTheTileUndetermined) {
    const SmartPtr<TileDescriptor> tile = makeSmart<TileDescriptor>(1);
    const WritePin pin(tile.get());
    std::fill_n(tile->data(), tileSamples, std::byte{7});
    tile->data()[100] = std::byte{8};
    tile->setUndetermined();
    EXPECT_FALSE(tile->checkMonotone());
    tile->data()[100] = std::byte{7};
    EXPECT_EQ(tile->monotoneState(), TileDescriptor::Uniformity::JustProvedUniform);
    EXPECT_EQ(tile->monotoneState(), TileDescriptor::Uniformity::Uniform);

    tile->data()[5] = std::byte{1};
    tile->setUndetermined();
    EXPECT_EQ(tile->monotoneState(), TileDescriptor::Uniformity::Varied);
    tile->data()[5] = std::byte{7};
    EXPECT_EQ(tile->monotoneState(), TileDescriptor::Uniformity::Varied) << "A stored answer stands";
}

TEST(TileMemory, UniformTilesAreSharedByValueAndTrimmedWhenUnused) {
    const auto shared = [](const auto& value) {
        TilePtr tile;
        MonotoneCache::getMonotone(tile, sizeof value, &value);
        return tile;
    };
    const TilePtr kept = shared(1u << 24);
    EXPECT_EQ(kept, shared(1u << 24));
    EXPECT_NE(kept, shared(2u << 24));
    EXPECT_NE(shared(std::uint8_t(0)), shared(std::uint16_t(0)));
    EXPECT_EQ(shared(std::array<char, 3>{1, 2, 3}), shared(std::array<char, 3>{1, 2, 3}));

    const int chunksBefore = TileDataAllocator::chunkCount();
    for (int i = 0; i < 5000; ++i)
        shared(double(i));
    EXPECT_LT(TileDataAllocator::chunkCount(), chunksBefore + 20);
    EXPECT_GT(MonotoneCache::dropUnused(), 0);
    EXPECT_EQ(kept, shared(1u << 24));
}

// Past 100 entries, a tile that proves uniform with a value not yet shared first sweeps out every unused entry, however
// many are in use.
TEST(TileMemory, ATileNewToTheCacheSweepsOutUnusedOnes) {
    MonotoneCache::dropUnused();
    std::vector<TilePtr> held;
    for (std::uint16_t value = 1000; value < 1300; ++value)
        MonotoneCache::getMonotone(held.emplace_back(), sizeof value, &value);
    held.erase(held.begin(), held.begin() + 40);

    TilePtr proved = makeSmart<TileDescriptor>(2);
    {
        const WritePin pin(proved.get());
        std::fill_n(reinterpret_cast<std::uint16_t*>(proved->data()), tileSamples, std::uint16_t(4242));
        proved->setMonotone(true);
    }
    MonotoneCache::cacheMonotone(proved);
    EXPECT_TRUE(MonotoneCache::isExist(proved.get()));
    EXPECT_TRUE(std::ranges::all_of(held, [](const TilePtr& tile) { return MonotoneCache::isExist(tile.get()); }));
    EXPECT_EQ(MonotoneCache::dropUnused(), 0) << "The miss has swept out the 40 that nothing holds";
}

TEST(SwapFile, ChainsRoundTripAndFreedBlocksAreUsedLowestFirst) {
    SwapFile swap(scratchPath("chains.bin"));
    std::vector<std::byte> data(3 * SwapFile::blockSize + 5), back(data.size());
    std::ranges::generate(data, [random = std::mt19937()]() mutable { return std::byte(random()); });
    EXPECT_EQ(swap.saveToSwap({}), SwapFile::noBlock);
    EXPECT_EQ(swap.allocateBlocks(2 * SwapFile::blockSize), 1);
    EXPECT_EQ(swap.allocateBlocks(1), 3);
    EXPECT_TRUE(swap.dropFromSwap(1, 2 * SwapFile::blockSize));

    EXPECT_EQ(swap.saveToSwap(data), 1);
    EXPECT_EQ(swap.chainLength(1), 4);
    EXPECT_EQ(swap.nextBlock(2), 4);
    EXPECT_TRUE(swap.restoreFromSwap(1, back));
    EXPECT_EQ(back, data);

    // One block taken alone is a chain of its own, and comes back first once dropped.
    const int single = swap.allocBlock();
    EXPECT_EQ(single, 6);
    EXPECT_EQ(swap.chainLength(single), 1);
    EXPECT_EQ(swap.allocBlock(), 7);
    EXPECT_TRUE(swap.dropFromSwap(single, 1));
    EXPECT_EQ(swap.allocBlock(), single);

    // A drop gives back as many blocks as its bytes fill, from the start of the chain.
    const int three = swap.allocateBlocks(3 * SwapFile::blockSize);
    EXPECT_TRUE(swap.dropFromSwap(three, SwapFile::blockSize));
    EXPECT_EQ(swap.allocBlock(), three);
    EXPECT_EQ(swap.allocBlock(), 11) << "The rest of the chain is still taken";
    EXPECT_TRUE(swap.dropFromSwap(SwapFile::noBlock, 0));
}

TEST(SwapFile, IsPrivateAndNeverWritesThroughAPlantedLink) {
    const QString victim = scratchPath("victim"), planted = scratchPath("planted.bin");
    ASSERT_TRUE(QFile::link(victim, planted));
    QString path;
    {
        SwapFile swap(planted);
        swap.saveToSwap(std::array{std::byte(1)});
        path = swap.path();
        EXPECT_NE(path, planted);
        EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
    EXPECT_FALSE(QFile::exists(victim));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SwapFileDeathTest, StaleFilesGoAtTheStartAndTheOwnOneAtExit) {
    // The child is a fresh process, which has no storage yet, and learns the folder from the environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QDir folder(qEnvironmentVariable("SWAP_TEST_FOLDER", scratchPath("exit")));
    qputenv("SWAP_TEST_FOLDER", QFile::encodeName(folder.path()));
    folder.mkpath(".");
    for (const char* name : {"Nirax-old.swap", "Nirax-old.txt"})
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);

    const auto run = [&] {
        qputenv("TMPDIR", QFile::encodeName(folder.path()));
        std::exit(QFileInfo(TileStorage::instance().swap.path()).dir() == folder
                          && folder.entryList(QDir::Files).size() == 2
                      ? 0
                      : 1);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"Nirax-old.txt"});
}

} // namespace
} // namespace Nirax::DataStorage
