// What both readers of zip archives know of the format, and how far they trust it. Constant.
#pragma once

#include <cstdint>

namespace Nirax::Zip {

inline constexpr unsigned folderAttribute = 0x10; ///< Among an entry's external attributes.
inline constexpr unsigned encryptedFlag = 0x01;

/// Whether an archive of that size can hold an entry with the sizes that its header claims.
constexpr bool isPlausibleEntry(std::uint64_t packed, std::uint64_t unpacked, std::uint64_t archiveSize) {
    constexpr std::uint64_t bestDeflateRatio = 1032;
    constexpr std::uint64_t largestEntry = 1u << 30;
    return packed <= archiveSize && unpacked <= largestEntry && unpacked / bestDeflateRatio <= packed;
}

} // namespace Nirax::Zip
