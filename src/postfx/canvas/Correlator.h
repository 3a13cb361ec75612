// The cross-correlation of one raster with many patterns, for all offsets at once, through the fast Fourier transform.
// One thread at a time.
#pragma once

#include "base/Geometry.h"

#include <complex>
#include <functional>
#include <vector>

namespace Nirax {

class Correlator {
public:
    using Samples = std::function<float(int x, int y)>;

    Correlator(ISize size, const Samples& raster);

    /// The pattern is not larger than the raster.
    void correlate(ISize size, const Samples& pattern);

    /// The sum of pattern(p) * raster(p + offset), for an offset that keeps the last pattern inside the raster.
    double at(IPoint offset) const { return m_work[index(offset.x, offset.y)].real(); }

private:
    using Complex = std::complex<double>;
    enum class Direction { Forward, Backward };

    std::size_t index(int x, int y) const { return std::size_t(y) * m_size.width + x; }
    void transform(ISize size, const Samples& samples);
    /// Of m_work, in place and unscaled.
    void fft2d(Direction direction);
    void fft(Complex* line, std::size_t length, std::size_t stride, Direction direction) const;

    ISize m_size; ///< Powers of two.
    std::vector<Complex> m_roots;
    std::vector<Complex> m_spectrum;
    std::vector<Complex> m_work;
};

} // namespace Nirax
