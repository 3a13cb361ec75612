#include "fileformat/tiff/codec/FaxCodes.h"

#include <algorithm>
#include <string_view>

namespace Nirax::Document::FileFormat::Codecs {
namespace {

// Runs of 0 to 63, then of 64 to 1728 in steps of 64.
constexpr std::string_view whiteWords =
    "00110101 000111 0111 1000 1011 1100 1110 1111 10011 10100 00111 01000 001000 000011 110100 110101 "
    "101010 101011 0100111 0001100 0001000 0010111 0000011 0000100 0101000 0101011 0010011 0100100 0011000 00000010 "
    "00000011 00011010 00011011 00010010 00010011 00010100 00010101 00010110 00010111 00101000 00101001 00101010 "
    "00101011 00101100 00101101 00000100 00000101 00001010 00001011 01010010 01010011 01010100 01010101 00100100 "
    "00100101 01011000 01011001 01011010 01011011 01001010 01001011 00110010 00110011 00110100 "
    "11011 10010 010111 0110111 00110110 00110111 01100100 01100101 01101000 01100111 011001100 011001101 011010010 "
    "011010011 011010100 011010101 011010110 011010111 011011000 011011001 011011010 011011011 010011000 010011001 "
    "010011010 011000 010011011 ";

constexpr std::string_view blackWords =
    "0000110111 010 11 10 011 0011 0010 00011 000101 000100 0000100 0000101 0000111 00000100 00000111 000011000 "
    "0000010111 0000011000 0000001000 00001100111 00001101000 00001101100 00000110111 00000101000 00000010111 "
    "00000011000 000011001010 000011001011 000011001100 000011001101 000001101000 000001101001 000001101010 "
    "000001101011 000011010010 000011010011 000011010100 000011010101 000011010110 000011010111 000001101100 "
    "000001101101 000011011010 000011011011 000001010100 000001010101 000001010110 000001010111 000001100100 "
    "000001100101 000001010010 000001010011 000000100100 000000110111 000000111000 000000100111 000000101000 "
    "000001011000 000001011001 000000101011 000000101100 000001011010 000001100110 000001100111 "
    "0000001111 000011001000 000011001001 000001011011 000000110011 000000110100 000000110101 0000001101100 "
    "0000001101101 0000001001010 0000001001011 0000001001100 0000001001101 0000001110010 0000001110011 0000001110100 "
    "0000001110101 0000001110110 0000001110111 0000001010010 0000001010011 0000001010100 0000001010101 0000001011010 "
    "0000001011011 0000001100100 0000001100101 ";

// Runs of 1792 to 2560, in either colour.
constexpr std::string_view commonWords =
    "00000001000 00000001100 00000001101 000000010010 000000010011 000000010100 000000010101 000000010110 "
    "000000010111 000000011100 000000011101 000000011110 000000011111 ";

// From three to the left to three to the right.
constexpr std::string_view verticalWords = "0000010 000010 010 1 011 000011 0000011 ";

/// Enters words, each followed by a space, as the codes that `codeOf` gives for 0, 1 and so on.
template <std::size_t Size>
constexpr void enter(std::array<FaxCode, Size>& table, std::string_view words, auto codeOf) {
    std::size_t prefix = 0;
    quint8 length = 0;
    int number = 0;
    for (const char digit : words) {
        if (digit != ' ') {
            prefix = prefix << 1 | (digit == '1');
            ++length;
            continue;
        }
        FaxCode code = codeOf(number++);
        code.length = length;
        std::fill_n(table.begin() + prefix * (Size >> length), Size >> length, code);
        prefix = length = 0;
    }
}

constexpr auto only(FaxCode::Kind kind) {
    return [kind](int) { return FaxCode{kind}; };
}

constexpr auto modeTable() {
    std::array<FaxCode, 1 << faxModeBits> table{};
    enter(table, verticalWords, [](int number) { return FaxCode{FaxCode::Vertical, 0, qint16(number - 3)}; });
    enter(table, "001 ", only(FaxCode::Horizontal));
    enter(table, "0001 ", only(FaxCode::Pass));
    enter(table, "0000001 ", only(FaxCode::Extension));
    enter(table, "0000000 ", only(FaxCode::EndOfLine));
    return table;
}

constexpr auto runTable(std::string_view words) {
    constexpr int step = 64, firstCommon = 1792;
    std::array<FaxCode, 1 << faxRunBits> table{};
    enter(table, words, [](int number) {
        return number < step ? FaxCode{FaxCode::Terminating, 0, qint16(number)}
                             : FaxCode{FaxCode::MakeUp, 0, qint16((number - step + 1) * step)};
    });
    enter(table, commonWords, [](int number) {
        return FaxCode{FaxCode::MakeUp, 0, qint16(firstCommon + number * step)};
    });
    enter(table, "00000000000 ", only(FaxCode::EndOfLine));
    return table;
}

/// The run codes cover every beginning but eight zeros.
constexpr bool isComplete(const std::array<FaxCode, 1 << faxRunBits>& table) {
    return std::none_of(table.begin() + (table.size() >> 8), table.end(),
                        [](const FaxCode& code) { return code.kind == FaxCode::Invalid; });
}

} // namespace

constexpr std::array<FaxCode, 1 << faxModeBits> ModeCodes = modeTable();
constexpr std::array<FaxCode, 1 << faxRunBits> WhiteRunCodes = runTable(whiteWords);
constexpr std::array<FaxCode, 1 << faxRunBits> BlackRunCodes = runTable(blackWords);

static_assert(isComplete(WhiteRunCodes) && isComplete(BlackRunCodes));

} // namespace Nirax::Document::FileFormat::Codecs
