// The two output colour spaces of raw development, each as its matrices to and from the D50 connection space. Each
// exists once, made on first use; afterwards they are only read, from any thread.
#pragma once

#include "base/Matrix.h"

namespace Nirax::Document::FileFormat {

class RawColorSpace {
public:
    virtual ~RawColorSpace() = default;

    /// From the matrix of the primaries (RGB to XYZ), scaled so that RGB white is the D50 white exactly.
    void SetMatrixToPCS(const DMatrix& primaries);
    const DMatrix& ToPCS() const { return m_toPCS; }
    const DMatrix& FromPCS() const { return m_fromPCS; }

private:
    DMatrix m_toPCS;
    DMatrix m_fromPCS;
};

class ColorSpace_sRGB : public RawColorSpace {
public:
    static const ColorSpace_sRGB& Get();

private:
    ColorSpace_sRGB();
};

class ColorSpace_ProPhoto : public RawColorSpace {
public:
    static const ColorSpace_ProPhoto& Get();

private:
    ColorSpace_ProPhoto();
};

} // namespace Nirax::Document::FileFormat
