// The processing opcodes that a DNG file may ask for at three stages of its development. Of them only MapPolynomial
// is applied; the others are skipped by their byte count. A list is parsed once per file and only read afterwards.
#pragma once

#include "base/Geometry.h"
#include "fileformat/FormatTypes.h"

#include <QByteArray>

#include <list>
#include <memory>
#include <vector>

namespace Nirax::Document::FileFormat {

class OpcodeData {
public:
    virtual ~OpcodeData() = default;
    /// `whiteLevel` scales 16-bit samples into 0 to 1 and back.
    virtual void Apply(PixelPlane& plane, quint16 whiteLevel) const = 0;
};

using Opcode = std::shared_ptr<const OpcodeData>;
using OpcodeList = std::list<Opcode>;

/// y = c0 + c1 x + ... + cD x^D on the samples of some colour planes within an area, every RowPitch-th row and
/// ColPitch-th column counted from the plane's origin.
class MapPolynomial : public OpcodeData {
public:
    /// The largest degree that DNG defines.
    static constexpr unsigned maxDegree = 8;

    MapPolynomial(const IRect& area, unsigned plane, unsigned planes, unsigned rowPitch, unsigned colPitch,
                  std::vector<double> coefficients, bool fourColor);

    /// Whether the opcode can be applied at all: pitches of 0 or a first plane beyond four colours cannot.
    bool valid() const;

    void Apply(PixelPlane& plane, quint16 whiteLevel) const override;

private:
    IRect m_area;
    unsigned m_plane;
    unsigned m_planes;
    unsigned m_rowPitch;
    unsigned m_colPitch;
    std::vector<double> m_coefficients;
    bool m_fourColor;
};

/// Parses the bytes of an OpcodeList tag (big-endian whatever the file's order). Never throws: data that end early
/// give the opcodes completed before them, and an opcode that cannot be applied is dropped.
OpcodeList CreateOpcodeList(const QByteArray& data, bool fourColor);

void ApplyOpcodeList(PixelPlane& plane, const OpcodeList& list, unsigned whiteLevel);

} // namespace Nirax::Document::FileFormat
