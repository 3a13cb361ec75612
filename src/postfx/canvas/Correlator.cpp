#include "postfx/canvas/Correlator.h"

#include <bit>
#include <numbers>

namespace Nirax {
namespace {

/// The operator would check every product for infinities.
std::complex<double> times(std::complex<double> a, std::complex<double> b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

} // namespace

Correlator::Correlator(ISize size, const Samples& raster)
    : m_size{int(std::bit_ceil(unsigned(size.width))), int(std::bit_ceil(unsigned(size.height)))},
      m_roots(std::max(m_size.width, m_size.height) / 2), m_work(m_size.area()) {
    for (std::size_t i = 0; i < m_roots.size(); ++i)
        m_roots[i] = std::polar(1.0, std::numbers::pi * double(i) / double(m_roots.size()));
    transform(size, raster);
    m_spectrum = m_work;
    for (Complex& value : m_spectrum)
        value /= double(m_size.area());
}

void Correlator::correlate(ISize size, const Samples& pattern) {
    transform(size, pattern);
    for (std::size_t i = 0; i < m_work.size(); ++i)
        m_work[i] = times(std::conj(m_work[i]), m_spectrum[i]);
    fft2d(Direction::Backward);
}

void Correlator::transform(ISize size, const Samples& samples) {
    std::ranges::fill(m_work, 0);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            m_work[index(x, y)] = samples(x, y);
    fft2d(Direction::Forward);
}

void Correlator::fft2d(Direction direction) {
    for (int y = 0; y < m_size.height; ++y)
        fft(&m_work[index(0, y)], m_size.width, 1, direction);
    for (int x = 0; x < m_size.width; ++x)
        fft(&m_work[index(x, 0)], m_size.height, m_size.width, direction);
}

// Radix 2, decimation in time.
void Correlator::fft(Complex* line, std::size_t length, std::size_t stride, Direction direction) const {
    for (std::size_t i = 1, reversed = 0; i < length; ++i) {
        std::size_t bit = length / 2;
        for (; reversed & bit; bit /= 2)
            reversed ^= bit;
        reversed |= bit;
        if (i < reversed)
            std::swap(line[i * stride], line[reversed * stride]);
    }
    for (std::size_t half = 1; half < length; half *= 2)
        for (std::size_t k = 0; k < half; ++k) {
            const Complex root = m_roots[k * (m_roots.size() / half)];
            const Complex twiddle = direction == Direction::Forward ? root : std::conj(root);
            for (std::size_t i = k; i < length; i += 2 * half) {
                const Complex even = line[i * stride], odd = times(line[(i + half) * stride], twiddle);
                line[i * stride] = even + odd;
                line[(i + half) * stride] = even - odd;
            }
        }
}

} // namespace Nirax
