#include "datastorage/transfer/Staging.h"

#include "datastorage/transfer/Interleave.h"

#include <cstring>
#include <memory>
#include <optional>
#include <span>

namespace Nirax::DataStorage {
namespace {

// Only grows, and forgets its content when it does.
class ScratchBuffer {
public:
    std::byte* get(std::size_t bytes, bool zero) {
        if (const std::size_t wanted = std::max(bytes, firstSize); m_size < wanted) {
            m_bytes = std::make_unique_for_overwrite<std::byte[]>(wanted);
            m_size = wanted;
        }
        if (zero)
            std::memset(m_bytes.get(), 0, bytes);
        return m_bytes.get();
    }

private:
    static constexpr std::size_t firstSize = 65536; // a tile of 16-byte pixels

    std::unique_ptr<std::byte[]> m_bytes;
    std::size_t m_size = 0;
};

// The samples of a run in each entry's tile; null for a gap.
template <class Byte>
struct Run {
    std::array<SampleRows<Byte>, PixelFormat::maxEntries> entries;
    bool interleaved;
};

template <class Byte, class Accessor>
std::optional<Run<Byte>> findRun(const Accessor* tiles, const PixelFormat& format, int index, int count) {
    const ChannelType type = format.commonType();
    if (!isPictureType(type) || count <= 0 || index < 0 || count > tileSamples - index)
        return std::nullopt;
    Run<Byte> run{{}, hasInterleavedLoop(format.count(), elementSize(type)) && !format.hasChannel(Channel::None)};
    for (int entry = 0; entry < format.count(); ++entry) {
        if (format.channel(entry) == Channel::None)
            continue;
        const Accessor& tile = *tiles++;
        if (!tile.valid() || tile.channel()->type() != type)
            return std::nullopt;
        run.entries[entry].first = tile.data(index);
    }
    return run;
}

} // namespace

std::byte* GetCMMInpBuf(std::size_t bytes, bool zero) {
    thread_local ScratchBuffer buffer;
    return buffer.get(bytes, zero);
}

std::byte* GetCMMOutBuf(std::size_t bytes, bool zero) {
    thread_local ScratchBuffer buffer;
    return buffer.get(bytes, zero);
}

void channels2Flat(void* flat, const DataChannel::TileReadOnly* tiles, const PixelFormat& format, int index,
                   int count) {
    const auto run = findRun<const std::byte>(tiles, format, index, count);
    if (!run)
        return;
    auto* pixels = static_cast<std::byte*>(flat);
    const ChannelType type = format.commonType();
    if (run->interleaved)
        return joinSamples(pixels, 0, std::span(run->entries).first(format.count()), elementSize(type), {count, 1});
    for (int entry = 0; entry < format.count(); ++entry)
        if (const std::byte* samples = run->entries[entry].first)
            convertMemory(pixels + format.offset(entry), samples, type, type, count, format.pixelSize(),
                          elementSize(type));
}

void flat2Channels(const DataChannel::TileReadWrite* tiles, const void* flat, const PixelFormat& format, int index,
                   int count) {
    const auto run = findRun<std::byte>(tiles, format, index, count);
    if (!run)
        return;
    const auto* pixels = static_cast<const std::byte*>(flat);
    const ChannelType type = format.commonType();
    if (run->interleaved)
        return splitSamples(std::span(run->entries).first(format.count()), pixels, 0, elementSize(type), {count, 1});
    for (int entry = 0; entry < format.count(); ++entry)
        if (std::byte* samples = run->entries[entry].first)
            convertMemory(samples, pixels + format.offset(entry), type, type, count, elementSize(type),
                          format.pixelSize());
}

} // namespace Nirax::DataStorage
