#include "datastorage/blur/FastBlur.h"

#include "base/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Nirax::DataStorage {
namespace {

constexpr int maxKernelLength = 255;
constexpr int shortestRecursiveLine = 4;
constexpr float smallestRecursiveSigma = 0.5f;

/// Lines are filtered side by side, which hides the latency of the recursion and lets columns share cache lines.
constexpr int bundleSize = 8;
using Bundle = std::array<double, bundleSize>;

/// Samples seen as lines: rows, or after transposed() columns.
template <class T>
struct Lines {
    T* first;
    std::ptrdiff_t sampleStep;
    std::ptrdiff_t lineStep;

    T& at(int line, int index) const { return first[line * lineStep + index * sampleStep]; }
    Lines transposed() const { return {first, lineStep, sampleStep}; }
};

/// The blur along one axis.
class LineFilter {
public:
    LineFilter(int length, float sigma, bool direct) : m_length(length) {
        if (direct || length < shortestRecursiveLine || sigma < smallestRecursiveSigma) {
            ns_FastBlur::BuildGaussKernel1D(m_kernel, sigma, maxKernelLength);
            m_samples.resize(length);
        } else {
            findCoefficients(sigma);
            m_samples.resize(std::size_t(length) + roundTo(3 * sigma));
        }
    }

    std::span<Bundle> samples() { return std::span(m_samples).first(m_length); }

    void apply() {
        if (!m_kernel.empty())
            return convolve();
        std::fill(m_samples.begin() + m_length, m_samples.end(), m_samples[m_length - 1]);
        recurse(m_samples.begin(), m_samples.end());
        recurse(m_samples.rbegin(), m_samples.rend());
    }

private:
    void findCoefficients(double sigma) {
        const double q = sigma >= 2.5 ? 0.98711 * sigma - 0.96330 : 3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * sigma);
        const double q2 = q * q;
        const double q3 = q2 * q;
        const double b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
        m_feedback = {(2.44413 * q + 2.85619 * q2 + 1.26661 * q3) / b0, -(1.4281 * q2 + 1.26661 * q3) / b0,
                      0.422205 * q3 / b0};
    }

    /// y[k] = B.x[k] + a1.y[k-1] + a2.y[k-2] + a3.y[k-3], with the first sample repeated before the start.
    void recurse(auto sample, auto end) const {
        const auto [a1, a2, a3] = m_feedback;
        const double gain = 1 - (a1 + a2 + a3);
        Bundle y1 = *sample, y2 = y1, y3 = y1;
        while (++sample != end) {
            Bundle& y = *sample;
            for (int lane = 0; lane < bundleSize; ++lane)
                y[lane] = gain * y[lane] + a1 * y1[lane] + a2 * y2[lane] + a3 * y3[lane];
            y3 = y2;
            y2 = y1;
            y1 = y;
        }
    }

    /// Near the ends the kernel is renormalised over the taps inside the line.
    void convolve() {
        m_input = m_samples;
        const int centre = int(m_kernel.size()) / 2;
        for (int i = 0; i < m_length; ++i) {
            Bundle sum{};
            double weights = 0;
            for (int tap = std::max(0, i - centre); tap <= std::min(m_length - 1, i + centre); ++tap) {
                const double weight = m_kernel[tap - i + centre];
                weights += weight;
                for (int lane = 0; lane < bundleSize; ++lane)
                    sum[lane] += weight * m_input[tap][lane];
            }
            for (int lane = 0; lane < bundleSize; ++lane)
                m_samples[i][lane] = sum[lane] / weights;
        }
    }

    int m_length;
    std::vector<float> m_kernel; ///< Empty for the recursive filter.
    std::array<double, 3> m_feedback{};
    std::vector<Bundle> m_samples;
    std::vector<Bundle> m_input;
};

template <class T>
T toSample(double value, bool clamp) {
    if constexpr (std::is_integral_v<T>)
        return roundTo<T>(value);
    else
        return clamp ? clampUnit(T(value)) : T(value);
}

/// Counts one step for each line; false after a stop request.
template <class Source, class Target>
bool blurLines(LineFilter filter, int count, Lines<Source> from, Lines<Target> to, bool clamp, ProgressData* progress) {
    const std::span<Bundle> samples = filter.samples();
    for (int first = 0; first < count; first += bundleSize) {
        const int lanes = std::min(bundleSize, count - first);
        for (int i = 0; i < std::ssize(samples); ++i)
            for (int lane = 0; lane < lanes; ++lane)
                samples[i][lane] = from.at(first + lane, i);
        filter.apply();
        for (int i = 0; i < std::ssize(samples); ++i)
            for (int lane = 0; lane < lanes; ++lane)
                to.at(first + lane, i) = toSample<Target>(samples[i][lane], clamp);

        // The lines of a bundle are done together, but counted, and stopped after, one by one.
        for (int lane = 0; lane < lanes; ++lane)
            if (!countStep(progress))
                return false;
    }
    return true;
}

struct Blur {
    int width;
    int height;
    float sigmaX;
    float sigmaY;
    bool direct; ///< Convolve along both axes, also where the recursive filter would do.
    bool clamp;

    int steps() const { return (sigmaX > 0 ? height : 0) + (sigmaY > 0 ? width : 0); }
    LineFilter rowFilter() const { return {width, sigmaX, direct}; }
    LineFilter columnFilter() const { return {height, sigmaY, direct}; }
};

template <class Source, class Target>
void copyRows(int width, int height, Lines<const Source> from, Lines<Target> to) {
    if (static_cast<const void*>(from.first) == to.first)
        return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            to.at(y, x) = from.at(y, x);
}

template <class Source, class Target>
void blurChannel(const Blur& blur, Lines<const Source> from, Lines<Target> to, float* work, ProgressData* progress) {
    const bool rows = blur.sigmaX > 0;
    const bool columns = blur.sigmaY > 0;
    if (rows && columns) {
        std::vector<float> ownWork(work ? 0 : std::size_t(blur.width) * blur.height);
        const Lines<float> between{work ? work : ownWork.data(), 1, blur.width};
        if (blurLines(blur.rowFilter(), blur.height, from, between, false, progress))
            blurLines(blur.columnFilter(), blur.width, between.transposed(), to.transposed(), blur.clamp, progress);
    } else if (rows) {
        blurLines(blur.rowFilter(), blur.height, from, to, blur.clamp, progress);
    } else if (columns) {
        blurLines(blur.columnFilter(), blur.width, from.transposed(), to.transposed(), blur.clamp, progress);
    } else {
        copyRows(blur.width, blur.height, from, to);
    }
}

template <int Channels, class Source, class Target>
void blurRaster(const Blur& blur, const Source* src, int srcStride, Target* dst, int dstStride, const bool* channelOn,
                float* work, ProgressData* progress) {
    if (static_cast<const void*>(src) == dst)
        dstStride = srcStride;
    if (std::min({blur.width, blur.height, srcStride, dstStride}) < 1)
        return;

    ProgressData* const counted = blur.steps() > 0 ? progress : nullptr;
    const ProgressDataIsolation range(counted);
    setEstimate(counted, Channels * blur.steps());
    for (int channel = 0; channel < Channels; ++channel) {
        const Lines<const Source> from{src + channel, Channels, srcStride};
        const Lines<Target> to{dst + channel, Channels, dstStride};
        if (!channelOn || channelOn[channel])
            blurChannel(blur, from, to, work, counted);
        else
            copyRows(blur.width, blur.height, from, to);
    }
}

} // namespace

void ns_FastBlur::BuildGaussKernel1D(std::vector<float>& kernel, float sigma, int maxLength) {
    const int length = std::min(std::max(roundTo(6 * sigma), 2), maxLength - 1) + 1;
    const int centre = length / 2;
    kernel.assign(2 * centre + 1, 1);

    const float falloff = 1 / (2 * sigma * sigma);
    float sum = 1;
    for (int i = 1; i <= centre; ++i) {
        const float tap = std::exp(-float(i * i) * falloff);
        kernel[centre - i] = kernel[centre + i] = tap;
        sum += 2 * tap;
    }
    for (float& tap : kernel)
        tap /= sum;
}

template <class T>
void Bluring_fast(int width, int height, const T* src, int srcStride, T* dst, int dstStride, float* work, float sigmaX,
                  float sigmaY, ProgressData* progress, bool clamp) {
    const Blur blur{width, height, sigmaX, sigmaY, false, clamp};
    blurRaster<1>(blur, src, srcStride, dst, dstStride, nullptr, work, progress);
}

template <class Source, class Target, int Channels>
void Bluring_fast(int width, int height, const Source* src, int srcStride, Target* dst, int dstStride,
                  const bool* channelOn, float* work, float sigma, ProgressData* progress, bool) {
    const Blur blur{width, height, sigma, sigma, std::min(width, height) < shortestRecursiveLine, true};
    blurRaster<Channels>(blur, src, srcStride, dst, dstStride, channelOn, work, progress);
}

template void Bluring_fast<float>(int, int, const float*, int, float*, int, float*, float, float, ProgressData*, bool);
template void Bluring_fast<unsigned char, unsigned char, 1>(int, int, const unsigned char*, int, unsigned char*, int,
                                                            const bool*, float*, float, ProgressData*, bool);

} // namespace Nirax::DataStorage
