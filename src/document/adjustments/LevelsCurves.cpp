#include "document/adjustments/LevelsCurves.h"

#include "document/adjustments/ToneTables.h"

#include <algorithm>
#include <cmath>

namespace Nirax::DataStorage {

using Document::Detail::SampleOf;
using Document::Detail::unitSample;

namespace {

constexpr float tolerance = 1e-6f;

bool near(float a, float b) {
    return std::fabs(a - b) <= tolerance;
}

/// v (0..1) in the entry scale of T, rounded half away from zero.
template <class T>
T entry(float v) {
    v = unitSample(v);
    if constexpr (std::is_same_v<T, float>)
        return v;
    else
        return T(std::floor(v * float(SampleOf<T>::max) + 0.5f));
}

/// A levels output in the entry scale of T. A float table keeps levels outside 0..1 as they are; an integer entry
/// saturates, since such a level has no entry value. NaN becomes 0 in every table, so none reaches a picture.
template <class T>
T levelsEntry(float v) {
    if constexpr (std::is_same_v<T, float>)
        return std::isnan(v) ? 0.0f : v;
    else
        return entry<T>(v);
}

/// Points inside 0..1 (NaN to 0), ascending and apart in x, so that no segment has zero width.
std::vector<PointT<float>> orderedPoints(std::vector<PointT<float>> points) {
    for (PointT<float>& point : points)
        point = {unitSample(point.x), unitSample(point.y)};
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    std::vector<PointT<float>> apart;
    for (const PointT<float>& point : points)
        if (apart.empty() || point.x - apart.back().x > tolerance)
            apart.push_back(point);
    return apart;
}

} // namespace

bool LevelsParam::operator==(const LevelsParam& other) const {
    return near(SrcDark, other.SrcDark) && near(SrcLight, other.SrcLight) && near(Gamma, other.Gamma)
           && near(DstDark, other.DstDark) && near(DstLight, other.DstLight);
}

bool CurvesParam::operator==(const CurvesParam& other) const {
    if (splineMode != other.splineMode || points.size() != other.points.size() || curve.size() != other.curve.size())
        return false;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!near(points[i].x, other.points[i].x) || !near(points[i].y, other.points[i].y))
            return false;
    for (std::size_t i = 0; i < curve.size(); ++i)
        if (!near(curve[i], other.curve[i]))
            return false;
    return true;
}

bool CurvesParam::isIdentity() const {
    if (!splineMode)
        return curve.empty();
    if (points.size() < 2)
        return true;
    return points.size() == 2 && near(points[0].x, 0) && near(points[0].y, 0) && near(points[1].x, 1)
           && near(points[1].y, 1);
}

template <class T>
std::vector<T> levelsTable(const LevelsParam& p) {
    const int count = std::is_same_v<T, std::uint8_t> ? 256 : 1024;
    const bool power = std::fabs(p.Gamma - 1) > tolerance;
    std::vector<T> table(count);
    for (int i = 0; i < count; ++i) {
        const float x = float(i) / float(count - 1);
        float v;
        if (x <= p.SrcDark) {
            v = p.DstDark;
        } else if (x >= p.SrcLight) {
            v = p.DstLight;
        } else {
            float t = (x - p.SrcDark) / (p.SrcLight - p.SrcDark);
            if (power)
                t = std::pow(t, 1.0f / p.Gamma);
            v = std::clamp(p.DstDark + (p.DstLight - p.DstDark) * t, 0.0f, 1.0f);
        }
        table[i] = levelsEntry<T>(v);
    }
    return table;
}

std::vector<float> splineDerivatives(const std::vector<PointT<float>>& p) {
    const std::size_t n = p.size();
    std::vector<float> m(n, 0.0f);
    if (n < 3)
        return m;
    // The tridiagonal system of the interior points, by elimination and back substitution.
    const std::size_t k = n - 2;
    std::vector<double> diagonal(k), upper(k), rhs(k);
    for (std::size_t row = 0; row < k; ++row) {
        const std::size_t i = row + 1;
        const double lower = (p[i].x - p[i - 1].x) / 6.0;
        diagonal[row] = (p[i + 1].x - p[i - 1].x) / 3.0;
        upper[row] = (p[i + 1].x - p[i].x) / 6.0;
        rhs[row] =
            double(p[i + 1].y - p[i].y) / (p[i + 1].x - p[i].x) - double(p[i].y - p[i - 1].y) / (p[i].x - p[i - 1].x);
        if (row > 0) {
            const double factor = lower / diagonal[row - 1];
            diagonal[row] -= factor * upper[row - 1];
            rhs[row] -= factor * rhs[row - 1];
        }
    }
    std::vector<double> solution(k);
    for (std::size_t row = k; row-- > 0;)
        solution[row] = (rhs[row] - (row + 1 < k ? upper[row] * solution[row + 1] : 0.0)) / diagonal[row];
    for (std::size_t row = 0; row < k; ++row)
        m[row + 1] = float(solution[row]);
    return m;
}

template <class T>
std::vector<T> splineTable(std::vector<PointT<float>> points) {
    points = orderedPoints(std::move(points));
    const int range = std::is_same_v<T, std::uint8_t> ? 255 : 4095;
    std::vector<T> table(range + 1);
    if (points.empty())
        return {};
    const std::size_t n = points.size();
    const int a = int(float(range) * points.front().x), b = int(float(range) * points.back().x);
    std::fill(table.begin(), table.begin() + a, entry<T>(points.front().y));
    std::fill(table.begin() + b, table.end(), entry<T>(points.back().y));
    if (n == 2) {
        const PointT<float> p0 = points[0], p1 = points[1];
        for (int j = a; j < b; ++j)
            table[j] = entry<T>(p0.y + (float(j) / float(range) - p0.x) * (p1.y - p0.y) / (p1.x - p0.x));
    } else if (n > 2) {
        const std::vector<float> m = splineDerivatives(points);
        int j = a;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const float h = points[i + 1].x - points[i].x;
            for (; j <= range && float(j) / float(range) <= points[i + 1].x; ++j) {
                const float t = float(j) / float(range);
                const float A = points[i + 1].x - t, B = t - points[i].x;
                const float v = (A * (6 * points[i].y - h * h * m[i]) + B * (6 * points[i + 1].y - h * h * m[i + 1])
                                 + A * A * A * m[i] + B * B * B * m[i + 1])
                                / (6 * h);
                table[j] = entry<T>(v);
            }
        }
    }
    return table;
}

template <class T>
std::vector<T> curveTable(const CurvesParam& param) {
    if (param.isIdentity())
        return {};
    if (param.splineMode)
        return splineTable<T>(param.points);
    std::vector<T> table(param.curve.size());
    std::transform(param.curve.begin(), param.curve.end(), table.begin(), [](float s) { return entry<T>(s); });
    return table;
}

float curveValue(const CurvesParam& curve, float x) {
    if (curve.isIdentity())
        return unitSample(x);
    return Document::Detail::interpolate(curveTable<float>(curve), x);
}

template <class Param>
void normalize(const ChannelSet& channels, std::map<Channel, Param>& params) {
    if (channels.empty())
        return;
    const auto composite = params.find(Channel::None);
    if (composite != params.end() && !composite->second.isIdentity()) {
        for (Channel channel : channels.filter(ChannelFilter::Color))
            params.try_emplace(channel);
        return;
    }
    std::erase_if(params, [](const auto& entry) { return entry.second.isIdentity(); });
}

void NormalizeCurvesParams(const ChannelSet& channels, CurvesParams& params) {
    normalize(channels, params);
}

void NormalizeLevelsParams(const ChannelSet& channels, LevelsParams& params) {
    normalize(channels, params);
}

template std::vector<std::uint8_t> levelsTable(const LevelsParam&);
template std::vector<std::uint16_t> levelsTable(const LevelsParam&);
template std::vector<float> levelsTable(const LevelsParam&);
template std::vector<std::uint8_t> splineTable(std::vector<PointT<float>>);
template std::vector<std::uint16_t> splineTable(std::vector<PointT<float>>);
template std::vector<float> splineTable(std::vector<PointT<float>>);

} // namespace Nirax::DataStorage

namespace Nirax::Document {

using namespace DataStorage;

namespace {

struct CurvesTraits {
    using Param = CurvesParam;
    static bool isIdentity(const Param& param) { return param.isIdentity(); }
    template <class T>
    static std::vector<T> build(const Param& param) {
        return curveTable<T>(param);
    }
    template <class T>
    static T lookup(const std::vector<T>& table, T v) {
        const int last = int(table.size()) - 1;
        if (std::is_same_v<T, std::uint8_t> && last == 255)
            return table[v];
        const float p = float(v) * float(last) / float(SampleOf<T>::max);
        const int i = int(p);
        if (i >= last)
            return table[last];
        const float value = float(table[i]) + (p - float(i)) * (float(table[i + 1]) - float(table[i]));
        return T(std::floor(value + 0.5f));
    }
};

} // namespace

namespace {

template <class Traits>
void prepareTables(const char* name, const typename Detail::ToneTables<Traits>::Params& params, ChannelType type,
                   BufferMgr& buffers) {
    SmartPtr<Detail::ToneTables<Traits>> tables = buffers.Get<Detail::ToneTables<Traits>>(QString::fromLatin1(name));
    Detail::dispatchSampleType(type, [&]<class T>() { tables->template update<T>(params); });
}

} // namespace

void Adjustment_Levels::PrepareTables(const LevelsParams& params, ChannelType type, BufferMgr& buffers) {
    prepareTables<Detail::LevelsTraits>("Levels", params, type, buffers);
}

void Adjustment_Curves::PrepareTables(const CurvesParams& params, ChannelType type, BufferMgr& buffers) {
    prepareTables<CurvesTraits>("Curves", params, type, buffers);
}

void Adjustment_Levels::Apply(const PixelPlane& source, PixelPlane& destination, const ChannelsDirty& dirty, int,
                              ProgressData* progress, BufferMgr& buffers) const {
    Detail::applyToneTables<Detail::LevelsTraits>("Levels", m_params, source, destination, dirty, progress, buffers);
}

void Adjustment_Curves::Apply(const PixelPlane& source, PixelPlane& destination, const ChannelsDirty& dirty, int,
                              ProgressData* progress, BufferMgr& buffers) const {
    Detail::applyToneTables<CurvesTraits>("Curves", m_params, source, destination, dirty, progress, buffers);
}

} // namespace Nirax::Document
