// The code words of ITU-T T.4, and the tables that tell which of them the next bits begin with. All constant.
#pragma once

#include <QtGlobal>

#include <array>

namespace Nirax::Document::FileFormat::Codecs {

struct FaxCode {
    enum Kind : quint8 { Invalid, Pass, Horizontal, Vertical, Extension, Terminating, MakeUp, EndOfLine };

    Kind kind = Invalid;
    quint8 length = 0; ///< In bits. Of an end of line, only the zeros that the table covers.
    qint16 value = 0;  ///< The length of a run, or how far a vertical mode moves to the right.
};

/// An end of line is at least so many zeros, and a one.
inline constexpr int faxEndOfLineZeros = 11;

// Indexed by the next bits, the first of them the most significant.
inline constexpr int faxModeBits = 7;
inline constexpr int faxRunBits = 13;
extern const std::array<FaxCode, 1 << faxModeBits> ModeCodes;
extern const std::array<FaxCode, 1 << faxRunBits> WhiteRunCodes;
extern const std::array<FaxCode, 1 << faxRunBits> BlackRunCodes;

} // namespace Nirax::Document::FileFormat::Codecs
