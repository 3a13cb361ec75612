// The vector loops between channels and interleaved pixels, on every instruction set that this processor runs, held
// against a plain loop over widths 1 to 67, starts off any alignment, and guard bytes around what they write.
#include "datastorage/transfer/Interleave.h"
#include "datastorage/kernels/Dispatch.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Nirax::DataStorage {
namespace {

constexpr std::byte guard{0xa5};
constexpr int guardBytes = 32;
constexpr int rows = 3;

/// A buffer of `size` bytes from `offset` on, inside guard bytes.
struct Guarded {
    Guarded(int size, int offset) : bytes(std::size_t(guardBytes + offset + size + guardBytes), guard), start(offset) {}

    std::byte* data() { return bytes.data() + guardBytes + start; }
    bool guardsIntact(int size) const {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const bool inside = i >= std::size_t(guardBytes + start) && i < std::size_t(guardBytes + start + size);
            if (!inside && bytes[i] != guard)
                return false;
        }
        return true;
    }

    std::vector<std::byte> bytes;
    int start;
};

std::byte sampleByte(int channel, int index) {
    return std::byte((channel * 71 + index * 13 + 5) & 0xff);
}

struct Layout {
    int count;
    int elementSize;
};

class Interleave : public testing::TestWithParam<Layout> {
protected:
    void TearDown() override { hwy::SetSupportedTargetsForTest(0); }
};

TEST_P(Interleave, EveryTargetMatchesThePlainLoop) {
    const auto [count, elementSize] = GetParam();
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        for (int width = 1; width <= 67; ++width) {
            for (int offset = 0; offset < 4; ++offset) {
                const int channelStride = width * elementSize + offset;
                const int pixelStride = width * count * elementSize + offset;

                // Channels, each starting off its alignment, with a gap after each row.
                std::vector<Guarded> channels;
                std::vector<SampleRows<const std::byte>> sources;
                for (int c = 0; c < count; ++c) {
                    Guarded& channel = channels.emplace_back(rows * channelStride, offset + c);
                    for (int i = 0; i < rows * channelStride; ++i)
                        channel.data()[i] = sampleByte(c, i);
                    sources.push_back({channel.data(), channelStride});
                }
                Guarded pixels(rows * pixelStride, offset);
                joinSamples(pixels.data(), pixelStride, sources, elementSize, {width, rows});

                std::vector<std::byte> expected(std::size_t(rows * pixelStride), guard);
                for (int y = 0; y < rows; ++y)
                    for (int x = 0; x < width; ++x)
                        for (int c = 0; c < count; ++c)
                            std::memcpy(&expected[std::size_t(y * pixelStride + (x * count + c) * elementSize)],
                                        channels[c].data() + y * channelStride + x * elementSize,
                                        std::size_t(elementSize));
                const auto context = [&] {
                    return testing::Message() << hwy::TargetName(target) << " width " << width << " offset " << offset;
                };
                bool joined = true;
                for (int y = 0; y < rows; ++y)
                    joined &= std::memcmp(pixels.data() + y * pixelStride, &expected[std::size_t(y * pixelStride)],
                                          std::size_t(width * count * elementSize))
                              == 0;
                ASSERT_TRUE(joined) << context();
                // The gap after each row is not the loop's to write.
                for (int y = 0; y < rows; ++y)
                    for (int i = width * count * elementSize; i < pixelStride; ++i)
                        ASSERT_EQ(pixels.data()[y * pixelStride + i], guard) << context();
                ASSERT_TRUE(pixels.guardsIntact(rows * pixelStride)) << context();

                std::vector<Guarded> splitChannels;
                std::vector<SampleRows<std::byte>> targets;
                for (int c = 0; c < count; ++c) {
                    Guarded& channel = splitChannels.emplace_back(rows * channelStride, 3 - offset);
                    targets.push_back({channel.data(), channelStride});
                }
                splitSamples(targets, pixels.data(), pixelStride, elementSize, {width, rows});
                for (int c = 0; c < count; ++c) {
                    for (int y = 0; y < rows; ++y) {
                        ASSERT_EQ(std::memcmp(splitChannels[c].data() + y * channelStride,
                                              channels[c].data() + y * channelStride, std::size_t(width * elementSize)),
                                  0)
                            << context() << " channel " << c;
                        for (int i = width * elementSize; i < channelStride; ++i)
                            ASSERT_EQ(splitChannels[c].data()[y * channelStride + i], guard) << context();
                    }
                    ASSERT_TRUE(splitChannels[c].guardsIntact(rows * channelStride)) << context();
                }
            }
        }
    }
}

// Streamed stores need rows aligned to the vectors, as tile rows are; others fall back to ordinary stores. The first
// row is always stored as usual, so three rows reach both kinds.
TEST_P(Interleave, AStreamedSplitWritesWhatTheCachedOneDoes) {
    const auto [count, elementSize] = GetParam();
    constexpr int alignment = 64;
    const int channelStride = 128 * elementSize;
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        for (const int misalignment : {0, elementSize}) {
            for (int width = 1; width <= 67; ++width) {
                const int pixelStride = width * count * elementSize + 1;
                std::vector<std::byte> pixels(std::size_t(rows * pixelStride));
                for (std::size_t i = 0; i < pixels.size(); ++i)
                    pixels[i] = sampleByte(4, int(i));

                // Room for any start, which then moves onto the alignment or just off it.
                std::vector<Guarded> channels;
                std::vector<SampleRows<std::byte>> targets;
                for (int c = 0; c < count; ++c) {
                    Guarded& channel = channels.emplace_back(rows * channelStride, alignment + misalignment);
                    const std::uintptr_t origin = std::uintptr_t(channel.bytes.data() + guardBytes);
                    channel.start = int((alignment - origin % alignment) % alignment) + misalignment;
                    targets.push_back({channel.data(), channelStride});
                }
                splitSamples(targets, pixels.data(), pixelStride, elementSize, {width, rows}, Placement::Streamed);
                finishStreaming();

                const auto context = [&] {
                    return testing::Message()
                           << hwy::TargetName(target) << " width " << width << " misaligned by " << misalignment;
                };
                for (int c = 0; c < count; ++c) {
                    for (int y = 0; y < rows; ++y) {
                        const std::byte* row = channels[c].data() + y * channelStride;
                        for (int x = 0; x < width; ++x)
                            ASSERT_EQ(std::memcmp(row + x * elementSize,
                                                  &pixels[std::size_t(y * pixelStride + (x * count + c) * elementSize)],
                                                  std::size_t(elementSize)),
                                      0)
                                << context() << " channel " << c << " row " << y << " pixel " << x;
                        for (int i = width * elementSize; i < channelStride; ++i)
                            ASSERT_EQ(row[i], guard) << context();
                    }
                    ASSERT_TRUE(channels[c].guardsIntact(rows * channelStride)) << context();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Interleave,
                         testing::Values(Layout{3, 1}, Layout{4, 1}, Layout{3, 2}, Layout{4, 2}, Layout{3, 4},
                                         Layout{4, 4}),
                         [](const auto& info) {
                             return std::to_string(info.param.count) + "x" + std::to_string(8 * info.param.elementSize);
                         });

TEST(Dispatch, ThePlainSwitchIsReadFromTheEnvironment) {
    const char* value = std::getenv("VIRN_PLAIN");
    EXPECT_EQ(plainDispatchRequested(), value && std::string(value) == "1");
    prepareDispatch();
    if (plainDispatchRequested())
        EXPECT_EQ(hwy::SupportedTargets(), HWY_BASELINE_SCALAR);
    else
        EXPECT_NE(hwy::SupportedTargets() & ~HWY_BASELINE_SCALAR, 0);
    // The plain path is built, and so is some vector path beside it.
    hwy::SetSupportedTargetsForTest(0);
    const std::vector<std::int64_t> targets = hwy::SupportedAndGeneratedTargets();
    EXPECT_NE(std::ranges::find(targets, HWY_BASELINE_SCALAR), targets.end());
    EXPECT_GT(targets.size(), 1u);
}

} // namespace
} // namespace Nirax::DataStorage
