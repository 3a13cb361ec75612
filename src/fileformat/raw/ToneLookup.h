// The tone curve as 16-bit results, made once for each entry rather than for each sample.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <span>
#include <vector>

namespace Nirax::Document::FileFormat {

/// A curve as ToneLookup holds it, for the vector loops: 16-bit results, looked up by truncation.
struct ToneTable {
    std::span<const quint16> results;
    float last; ///< the position of the last entry
};

/// A curve of at least one entry.
class ToneLookup {
public:
    explicit ToneLookup(const std::vector<float>& curve) : m_results(curve.size()), m_last(float(curve.size() - 1)) {
        for (std::size_t i = 0; i < curve.size(); ++i)
            m_results[i] = quint16(std::clamp(curve[i], 0.0f, 1.0f) * 65535.0f);
    }

    /// The result for a linear sample: limited to 0 to 1 (NaN as 0), then the entry at or below it on the curve.
    quint16 operator()(float v) const {
        // Written without branches: max(0, NaN) is 0, and a position of 0 truncates to entry 0.
        const float position = std::min(std::max(0.0f, v), 1.0f) * m_last;
        return m_results[position >= m_last ? m_results.size() - 1 : std::size_t(position)];
    }

    ToneTable table() const { return {m_results, m_last}; }

private:
    std::vector<quint16> m_results;
    float m_last;
};

} // namespace Nirax::Document::FileFormat
