// Levels and Curves: tone maps per colour channel, with a composite entry (key 0) that acts on every channel after
// the channel's own. Both keep their tables in the evaluating node's buffers, under "Levels" and "Curves".
#pragma once

#include "base/Geometry.h"
#include "document/adjustments/ParamAdjustment.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace Nirax::DataStorage {

/// Levels of one channel, fractions of full scale whatever the sample type.
struct LevelsParam {
    float SrcDark = 0;
    float SrcLight = 1;
    float Gamma = 1;
    float DstDark = 0;
    float DstLight = 1;

    bool operator==(const LevelsParam& other) const;
    bool isIdentity() const { return *this == LevelsParam(); }
};

/// The curve of one channel: a spline through control points, or a sampled free-hand curve.
struct CurvesParam {
    bool splineMode = true;
    std::vector<PointT<float>> points; // x input, y output, both 0..1, ascending in x
    std::vector<float> curve;          // sample k is the output at input k / (n - 1)

    bool operator==(const CurvesParam& other) const;
    bool isIdentity() const;
};

using LevelsParams = std::map<Channel, LevelsParam>;
using CurvesParams = std::map<Channel, CurvesParam>;

/// The table of a levels record: 256 entries for 8-bit, 1024 for the others, entry i at input i / (n - 1).
template <class T>
std::vector<T> levelsTable(const LevelsParam& param);
/// The R + 1 entries of a spline (R = 255 for 8-bit, 4095 otherwise), entry j at input j / R. The points are put in
/// order, inside 0..1 and apart first, so any input gives a table.
template <class T>
std::vector<T> splineTable(std::vector<PointT<float>> points);
/// The second derivatives of the natural cubic spline through the points (ascending, distinct in x).
std::vector<float> splineDerivatives(const std::vector<PointT<float>>& points);
/// The value of the curve at x in 0..1, as the table holds it (the curves editor draws this).
float curveValue(const CurvesParam& curve, float x);

/// The form the curves dialog stores: without composite and identity curves, or with a non-identity composite and an
/// entry for every colour working channel.
void NormalizeCurvesParams(const ChannelSet& channels, CurvesParams& params);
/// The same for levels.
void NormalizeLevelsParams(const ChannelSet& channels, LevelsParams& params);

} // namespace Nirax::DataStorage

namespace Nirax::Document::Detail {

class ToneTableBase;
template <class Traits, class T>
class ToneTable;
template <class Traits>
class ToneTables;

/// How a levels record becomes a table and how the table is read, for the tables in ToneTables.h.
struct LevelsTraits {
    using Param = DataStorage::LevelsParam;
    static bool isIdentity(const Param& param) { return param.isIdentity(); }
    template <class T>
    static std::vector<T> build(const Param& param) {
        return param.isIdentity() ? std::vector<T>() : DataStorage::levelsTable<T>(param);
    }
    static std::uint8_t lookup(const std::vector<std::uint8_t>& table, std::uint8_t v) { return table[v]; }
    /// In x 1023 / 65535 with five fractional bits; the step towards the next entry is rounded.
    static std::uint16_t lookup(const std::vector<std::uint16_t>& table, std::uint16_t v) {
        const unsigned p = unsigned(v) * 32736u / 65535u, i = p >> 5, f = p & 31;
        if (f == 0)
            return table[i];
        const int from = table[i], to = table[i + 1];
        const int step = (std::abs(to - from) * int(f) + 16) / 32;
        return std::uint16_t(to >= from ? from + step : from - step);
    }
};

} // namespace Nirax::Document::Detail

namespace Nirax::DataStorage {

/// The table of one channel's levels record, and the record that it was built from.
using LevelsLUT_Base = Document::Detail::ToneTableBase;
template <class T>
using LevelsLUT = Document::Detail::ToneTable<Document::Detail::LevelsTraits, T>;

} // namespace Nirax::DataStorage

namespace Nirax::Document {

class Adjustment_Levels : public Detail::ParamAdjustment<DataStorage::LevelsParams> {
    Q_OBJECT
    Q_CLASSINFO("AdjustmentName", QT_TRANSLATE_NOOP("Adjustments", "Levels"))
    Q_CLASSINFO("AdjustmentIcon", "adjustment/Levels")

public:
    Adjustment_Levels() = default;
    Adjustment_Levels(const Adjustment_Levels& other) : ParamAdjustment(other) {}
    Adjustment_Levels* Clone() const override { return new Adjustment_Levels(*this); }
    void swap(Adjustment_Levels& other) { swapParams(other); }

    /// The tables built for the records last evaluated, kept in the evaluating node's buffers.
    using sPrecalcParams = Detail::ToneTables<Detail::LevelsTraits>;

    eType Type() const override { return eType::Levels; }
    /// Brings the tables that Apply keeps under "Levels" in `buffers` up to date for the records and the sample type
    /// (8-bit, 16-bit or float; any other builds nothing): what a host that renders with its own buffers needs.
    static void PrepareTables(const DataStorage::LevelsParams& params, DataStorage::ChannelType type,
                              BufferMgr& buffers);
    void Apply(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
               const DataStorage::ChannelsDirty& dirty, int level, DataStorage::ProgressData* progress,
               BufferMgr& buffers) const override;
};

class Adjustment_Curves : public Detail::ParamAdjustment<DataStorage::CurvesParams> {
    Q_OBJECT
    Q_CLASSINFO("AdjustmentName", QT_TRANSLATE_NOOP("Adjustments", "Curves"))
    Q_CLASSINFO("AdjustmentIcon", "adjustment/Curves")

public:
    Adjustment_Curves() = default;
    Adjustment_Curves(const Adjustment_Curves& other) : ParamAdjustment(other) {}
    Adjustment_Curves* Clone() const override { return new Adjustment_Curves(*this); }
    void swap(Adjustment_Curves& other) { swapParams(other); }

    eType Type() const override { return eType::Curves; }
    /// The same for the tables under "Curves".
    static void PrepareTables(const DataStorage::CurvesParams& params, DataStorage::ChannelType type,
                              BufferMgr& buffers);
    void Apply(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
               const DataStorage::ChannelsDirty& dirty, int level, DataStorage::ProgressData* progress,
               BufferMgr& buffers) const override;
};

} // namespace Nirax::Document
