// Hue/Saturation: shifts of hue, saturation and intensity, for all hues (the master record) and for six hue ranges
// with soft edges, folded once per change into a table over the hue circle.
#pragma once

#include "document/adjustments/ParamAdjustment.h"

#include <array>
#include <numbers>

namespace Nirax::Document {

/// One range: the shifts and, for the six ranges, four bounds in radians of hue - pi, increasing around the
/// circle: the rising edge from bounds[0] to bounds[1], full strength to bounds[2], falling to bounds[3].
struct HueSaturationRange {
    float hue = 0;        // radians
    float saturation = 0; // -1..1
    float lightness = 0;  // -1..1
    std::array<float, 4> bounds{0, float(std::numbers::pi / 12), float(std::numbers::pi / 4),
                                float(std::numbers::pi / 3)};
    bool operator==(const HueSaturationRange& other) const;
};
/// Index 0 is the master record, 1..6 the reds, yellows, greens, cyans, blues and magentas.
struct HueSaturationParams {
    std::array<HueSaturationRange, 7> ranges = defaultRanges();
    bool operator==(const HueSaturationParams& other) const;
    bool isEmpty() const;
    static std::array<HueSaturationRange, 7> defaultRanges();
};

class Adjustment_HueSaturation : public Detail::ParamAdjustment<HueSaturationParams> {
    Q_OBJECT
    Q_CLASSINFO("AdjustmentName", QT_TRANSLATE_NOOP("Adjustments", "HueSaturation"))
    Q_CLASSINFO("AdjustmentIcon", "adjustment/HueSaturation")

public:
    using sColorParam = HueSaturationRange;
    using sParams = HueSaturationParams;
    static std::array<sColorParam, 7> defaultRanges() { return HueSaturationParams::defaultRanges(); }

    /// Entry j is hue j x 2 pi / 1024: the hue, saturation and lightness shifts there.
    struct Shifts {
        std::array<std::array<float, 3>, 1025> entries{};
    };
    static void Create(const sParams& params, Shifts& shifts);
    /// The shifts of the record as Apply keeps them under "HueSaturation" in `buffers`, made again when the record
    /// changed. The buffers hold them.
    static const Shifts& PrepareShifts(const sParams& params, BufferMgr& buffers);

    Adjustment_HueSaturation() = default;
    Adjustment_HueSaturation(const Adjustment_HueSaturation& other) : ParamAdjustment(other) {}
    Adjustment_HueSaturation* Clone() const override { return new Adjustment_HueSaturation(*this); }
    void swap(Adjustment_HueSaturation& other) { swapParams(other); }

    eType Type() const override { return eType::HueSaturation; }
    /// Float RGB, in the default RGB profile.
    void MakeOriginDataFormat(DataStorage::ChannelSet& channels, DataStorage::ChannelType& type,
                              DataStorage::ProfilePtr& profile) const override;
    void Apply(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
               const DataStorage::ChannelsDirty& dirty, int level, DataStorage::ProgressData* progress,
               BufferMgr& buffers) const override;

    /// The two halves of the per-pixel rule, for their users and tests: hue in 0..2 pi, saturation and intensity.
    static std::array<float, 3> RGBToHSI(float r, float g, float b);
    static std::array<float, 3> HSIToRGB(float h, float s, float i);
};

} // namespace Nirax::Document
