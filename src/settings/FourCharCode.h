// Four-character codes, the keys of presets and exchanged parameters: the first character is the highest byte.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Nirax {

/// Holds the code in its low 32 bits.
using FourCharCode = unsigned long;

/// The code of the first four characters; missing ones count as zero.
constexpr FourCharCode packCode(std::string_view characters) {
    FourCharCode code = 0;
    for (std::size_t i = 0; i < 4; ++i)
        code = code << 8 | (i < characters.size() ? static_cast<unsigned char>(characters[i]) : 0u);
    return code;
}

/// The code's four bytes.
inline std::string unpackCode(FourCharCode code) {
    return {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
}

} // namespace Nirax

/// Global, because the application's option records stand outside the framework's namespace.
consteval Nirax::FourCharCode operator""_key(const char* characters, std::size_t length) {
    if (length != 4)
        throw std::length_error("a key has four characters");
    return Nirax::packCode({characters, length});
}
