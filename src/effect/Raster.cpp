#include "effect/Raster.h"

#include "base/Rounding.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace Nirax::VirnFilter {
namespace {

constexpr std::size_t cacheLine = 64;
constexpr std::size_t hugePage = 2 << 20;

std::size_t alignmentFor(std::size_t bytes) {
    return bytes < hugePage ? cacheLine : hugePage;
}

/// Blocks given back lately, for the next run of the same size. Previews follow each other at the same size, and
/// each would otherwise have its pages cleared anew by the system. Large blocks, those of whole photographs, go back
/// at once, and the blocks kept stay below a bound, so that what is kept is small beside a whole run.
class Reservoir {
public:
    static Reservoir& instance() {
        // Never destroyed: rasters that live as long as the program give their blocks back after it ends.
        static Reservoir* const reservoir = new Reservoir;
        return *reservoir;
    }

    /// A kept block of exactly that many bytes, or null.
    void* take(std::size_t bytes) {
        const std::lock_guard lock(m_mutex);
        const auto found = std::ranges::find(m_blocks, bytes, &Block::bytes);
        if (found == m_blocks.end())
            return nullptr;
        void* const memory = found->memory;
        m_kept -= bytes;
        m_blocks.erase(found);
        return memory;
    }

    /// Keeps the block or frees it; the oldest go when the bound is reached.
    void give(void* memory, std::size_t bytes) noexcept {
        if (bytes > largestKept) {
            std::free(memory);
            return;
        }
        std::vector<void*> freed;
        {
            const std::lock_guard lock(m_mutex);
            try {
                m_blocks.push_back({memory, bytes});
            } catch (...) {
                std::free(memory);
                return;
            }
            m_kept += bytes;
            while (m_kept > keptBytes) {
                freed.push_back(m_blocks.front().memory);
                m_kept -= m_blocks.front().bytes;
                m_blocks.erase(m_blocks.begin());
            }
        }
        for (void* block : freed)
            std::free(block);
    }

private:
    static constexpr std::size_t largestKept = std::size_t(32) << 20;
    static constexpr std::size_t keptBytes = std::size_t(96) << 20;

    struct Block {
        void* memory;
        std::size_t bytes;
    };

    std::mutex m_mutex;
    std::vector<Block> m_blocks;
    std::size_t m_kept = 0;
};

} // namespace

RasterMemory::RasterMemory(RasterMemory&& other) noexcept
    : m_memory(std::exchange(other.m_memory, nullptr)), m_bytes(std::exchange(other.m_bytes, 0)) {}

RasterMemory& RasterMemory::operator=(RasterMemory&& other) noexcept {
    if (this != &other) {
        release();
        m_memory = std::exchange(other.m_memory, nullptr);
        m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
}

RasterMemory::~RasterMemory() {
    release();
}

void RasterMemory::release() noexcept {
    if (m_memory)
        Reservoir::instance().give(std::exchange(m_memory, nullptr), std::exchange(m_bytes, 0));
}

void* RasterMemory::reserve(std::size_t count, std::size_t elementSize) {
    if (count > INT_MAX)
        throw std::bad_alloc();

    // Room for two pixels of four floats beyond the last element.
    constexpr std::size_t slack = 32;
    const std::size_t wanted = count * elementSize + slack;
    if (wanted <= m_bytes)
        return m_memory;

    const std::size_t alignment = alignmentFor(wanted);
    const std::size_t bytes = divideRoundingUp(wanted, alignment) * alignment;
    release();
    if (void* const kept = Reservoir::instance().take(bytes)) {
        m_memory = kept;
        m_bytes = bytes;
        std::memset(static_cast<std::byte*>(m_memory) + wanted - slack, 0, slack);
        return m_memory;
    }
    m_memory = std::aligned_alloc(alignment, bytes);
    if (!m_memory)
        throw std::bad_alloc();
    m_bytes = bytes;

    std::memset(static_cast<std::byte*>(m_memory) + wanted - slack, 0, slack);

#ifdef MADV_HUGEPAGE
    // A walk across the rows of a photograph would otherwise meet a new page at every step.
    if (alignment == hugePage)
        madvise(m_memory, bytes, MADV_HUGEPAGE);
#endif
    return m_memory;
}

} // namespace Nirax::VirnFilter
