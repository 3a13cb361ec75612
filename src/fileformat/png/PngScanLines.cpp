#include "fileformat/png/PngScanLines.h"

#include <algorithm>
#include <cmath>

namespace Nirax::Document::FileFormat {
namespace {

constexpr PngPass adam7[] = {{0, 8, 0, 8}, {0, 8, 4, 8}, {4, 8, 0, 4}, {0, 4, 2, 4},
                             {2, 4, 0, 2}, {0, 2, 1, 2}, {1, 2, 0, 1}};

/// What a filter expects of a byte, from its neighbours: a to the left, b above, c above a.
template <PngFilter filter>
inline int predict(int a, int b, int c) {
    if constexpr (filter == PngFilter::Paeth) {
        const int fromA = std::abs(b - c), fromB = std::abs(a - c), fromC = std::abs(a + b - 2 * c);
        const int nearer = fromB < fromA ? b : a;
        return fromC < std::min(fromA, fromB) ? c : nearer;
    }
    return filter == PngFilter::Sub ? a : filter == PngFilter::Up ? b : filter == PngFilter::Average ? (a + b) / 2 : 0;
}

/// With the size of a pixel fixed, its neighbours stay in registers.
template <PngFilter filter, std::size_t pixelBytes>
void restore(const uchar* filtered, std::span<uchar> row) {
    std::array<int, pixelBytes> left{}, aboveLeft{};
    for (std::size_t x = 0; x < row.size(); x += pixelBytes) {
#pragma GCC unroll 8
        for (std::size_t i = 0; i < pixelBytes; ++i) {
            const int above = row[x + i];
            left[i] = row[x + i] = uchar(filtered[x + i] + predict<filter>(left[i], above, aboveLeft[i]));
            aboveLeft[i] = above;
        }
    }
}

template <PngFilter filter>
void restore(const uchar* filtered, std::span<uchar> row, int pixelBytes) {
    switch (pixelBytes) {
    case 1: return restore<filter, 1>(filtered, row);
    case 2: return restore<filter, 2>(filtered, row);
    case 3: return restore<filter, 3>(filtered, row);
    case 4: return restore<filter, 4>(filtered, row);
    case 6: return restore<filter, 6>(filtered, row);
    default: return restore<filter, 8>(filtered, row);
    }
}

/// The filter's byte counts in the total, but not as a value.
float entropyOf(std::span<const uchar> candidate) {
    std::array<quint32, 256> counts{};
    for (const uchar byte : candidate.subspan(1))
        ++counts[byte];
    float entropy = 0;
    for (const quint32 count : counts) {
        if (count == 0)
            continue;
        const double share = float(count) / float(candidate.size());
        entropy = float(entropy - share * std::log(share));
    }
    return entropy;
}

} // namespace

std::vector<PngPass> passesOf(const ISize& picture, bool interlaced) {
    if (!interlaced)
        return {{0, 1, 0, 1}};
    std::vector<PngPass> passes;
    std::ranges::copy_if(adam7, std::back_inserter(passes),
                         [&](const PngPass& pass) { return pass.sizeIn(picture).area() > 0; });
    return passes;
}

void unfilter(PngFilter filter, const uchar* filtered, std::span<uchar> row, int pixelBytes) {
    switch (filter) {
    case PngFilter::Sub: return restore<PngFilter::Sub>(filtered, row, pixelBytes);
    case PngFilter::Up: return restore<PngFilter::Up, 1>(filtered, row);
    case PngFilter::Average: return restore<PngFilter::Average>(filtered, row, pixelBytes);
    case PngFilter::Paeth: return restore<PngFilter::Paeth>(filtered, row, pixelBytes);
    default: std::copy_n(filtered, row.size(), row.data());
    }
}

PngFilterChooser::PngFilterChooser(std::size_t lineBytes, int pixelBytes)
    : m_pixelBytes(std::size_t(pixelBytes)), m_line(m_pixelBytes + lineBytes), m_prior(m_line.size()) {
    for (std::size_t filter = 0; filter < m_candidates.size(); ++filter)
        m_candidates[filter].assign(1 + lineBytes, uchar(filter));
}

template <PngFilter filter>
void PngFilterChooser::makeCandidate() {
    const uchar *left = m_line.data(), *here = left + m_pixelBytes;
    const uchar *aboveLeft = m_prior.data(), *above = aboveLeft + m_pixelBytes;
    const std::span out = std::span(m_candidates[std::size_t(filter)]).subspan(1);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = uchar(here[i] - predict<filter>(left[i], above[i], aboveLeft[i]));
}

std::span<const uchar> PngFilterChooser::filterLine() {
    makeCandidate<PngFilter::None>();
    makeCandidate<PngFilter::Sub>();
    if (m_hasPrior) {
        makeCandidate<PngFilter::Up>();
        makeCandidate<PngFilter::Average>();
        makeCandidate<PngFilter::Paeth>();
    }
    const std::size_t count = m_hasPrior ? m_candidates.size() : std::size_t(PngFilter::Up);
    std::array<float, 5> entropies{};
    std::ranges::transform(std::span(m_candidates).first(count), entropies.begin(), entropyOf);

    m_line.swap(m_prior);
    m_hasPrior = true;
    return m_candidates[std::size_t(std::min_element(entropies.begin(), entropies.begin() + count)
                                    - entropies.begin())];
}

} // namespace Nirax::Document::FileFormat
