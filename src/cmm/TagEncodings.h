// The byte form of each class of tag, as overloads for cProfile's table of tag actions. The stream stands at the start
// of the tag's data; a failed read logs why and marks the stream as corrupt.
#pragma once

#include "cmm/IccStream.h"

namespace Nirax::CMM {

class cGammaTable;
class cLUT;

bool ReadTag(const sTagIO& io, std::uint32_t size, QString& text);
bool ReadTag(const sTagIO& io, std::uint32_t size, sCIEXYZ& xyz);
bool ReadTag(const sTagIO& io, std::uint32_t size, mat33real_t& matrix);
bool ReadTag(const sTagIO& io, std::uint32_t size, cGammaTable& curve);
bool ReadTag(const sTagIO& io, std::uint32_t size, cLUT& lut);
bool ReadTag(const sTagIO& io, std::uint32_t size, sCIExyYTriple& primaries);
bool ReadTag(const sTagIO& io, std::uint32_t size, QDateTime& date);
bool ReadTag(const sTagIO& io, std::uint32_t size, sUnknownTag& block);

bool WriteTag(const sTagIO& io, const QString& text);
bool WriteTag(const sTagIO& io, const sCIEXYZ& xyz);
bool WriteTag(const sTagIO& io, const mat33real_t& matrix);
bool WriteTag(const sTagIO& io, const cGammaTable& curve);
bool WriteTag(const sTagIO& io, const cLUT& lut);
bool WriteTag(const sTagIO& io, const sCIExyYTriple& primaries);
bool WriteTag(const sTagIO& io, const QDateTime& date);
bool WriteTag(const sTagIO& io, const sUnknownTag& block);

} // namespace Nirax::CMM
