// The adjustments that need no table cache: Invert, Threshold, Brightness/Contrast and Posterize.
#pragma once

#include "document/adjustments/ParamAdjustment.h"

namespace Nirax::Document {

/// Every colour sample becomes its complement; transparency and the other channels stay.
class Adjustment_Invert : public Adjustment {
    Q_OBJECT
    Q_CLASSINFO("AdjustmentName", QT_TRANSLATE_NOOP("Adjustments", "Invert"))
    Q_CLASSINFO("AdjustmentIcon", "adjustment/Invert")

public:
    Adjustment_Invert() = default;
    Adjustment_Invert(const Adjustment_Invert& other) : Adjustment(other) {}
    Adjustment_Invert* Clone() const override { return new Adjustment_Invert(*this); }
    void swap(Adjustment_Invert& other) { Adjustment::swap(other); }

    eType Type() const override { return eType::Invert; }
    void Apply(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
               const DataStorage::ChannelsDirty& dirty, int level, DataStorage::ProgressData* progress,
               BufferMgr& buffers) const override;
};

struct ThresholdParams {
    int threshold = 50; // percent of the sample range
    bool operator==(const ThresholdParams&) const = default;
};

/// Pixels brighter than the level become white, the others black.
class Adjustment_Threshold : public Detail::ParamAdjustment<ThresholdParams> {
    Q_OBJECT
    Q_CLASSINFO("AdjustmentName", QT_TRANSLATE_NOOP("Adjustments", "Threshold"))
    Q_CLASSINFO("AdjustmentIcon", "adjustment/Threshold")

public:
    using sParams = ThresholdParams;

    Adjustment_Threshold() = default;
    Adjustment_Threshold(const Adjustment_Threshold& other) : ParamAdjustment(other) {}
    Adjustment_Threshold* Clone() const override { return new Adjustment_Threshold(*this); }
    void swap(Adjustment_Threshold& other) { swapParams(other); }

    eType Type() const override { return eType::Threshold; }
    /// CMYK comes as RGB, with Alpha where the set has it; every set takes the default RGB profile.
    void MakeOriginDataFormat(DataStorage::ChannelSet& channels, DataStorage::ChannelType& type,
                              DataStorage::ProfilePtr& profile) const override;
    void Apply(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
               const DataStorage::ChannelsDirty& dirty, int level, DataStorage::ProgressData* progress,
               BufferMgr& buffers) const override;
};

struct BrightnessContrastParams {
    double brightness = 0; // -200..200; positive values count double
    double contrast = 0;   // -200..200
    /// Exact equality: no tolerance.
    bool operator==(const BrightnessContrastParams&) const = default;
};

/// A gain and an offset on every colour sample, in fixed point for the integer types.
class Adjustment_BrightnessContrast : public Detail::ParamAdjustment<BrightnessContrastParams> {
    Q_OBJECT
    Q_CLASSINFO("AdjustmentName", QT_TRANSLATE_NOOP("Adjustments", "BrightnessContrast"))
    Q_CLASSINFO("AdjustmentIcon", "adjustment/BrightnessContrast")

public:
    using sParams = BrightnessContrastParams;
    /// The kernel's two numbers for a sample type of maximum `max`, CMYK counting ink.
    struct Kernel {
        float gain = 1;
        float offset = 0;
    };
    static Kernel MakeKernel(const sParams& params, float max, bool cmyk);

    Adjustment_BrightnessContrast() = default;
    Adjustment_BrightnessContrast(const Adjustment_BrightnessContrast& other) : ParamAdjustment(other) {}
    Adjustment_BrightnessContrast* Clone() const override { return new Adjustment_BrightnessContrast(*this); }
    void swap(Adjustment_BrightnessContrast& other) { swapParams(other); }

    eType Type() const override { return eType::BrightnessContrast; }
    void MakeOriginDataFormat(DataStorage::ChannelSet& channels, DataStorage::ChannelType& type,
                              DataStorage::ProfilePtr& profile) const override;
    void Apply(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
               const DataStorage::ChannelsDirty& dirty, int level, DataStorage::ProgressData* progress,
               BufferMgr& buffers) const override;
};

struct PosterizeParams {
    int step = 32;  // 1..255, in the sample's own units (in 1/255 for floats)
    int passes = 2; // 0..8
    bool operator==(const PosterizeParams&) const = default;
};

/// Samples rounded to multiples of a step, then specks smoothed away by neighbourhood passes.
class Adjustment_Posterize : public Detail::ParamAdjustment<PosterizeParams> {
    Q_OBJECT
    Q_CLASSINFO("AdjustmentName", QT_TRANSLATE_NOOP("Adjustments", "Posterize"))
    Q_CLASSINFO("AdjustmentIcon", "adjustment/Posterize")

public:
    using sParams = PosterizeParams;

    Adjustment_Posterize() = default;
    Adjustment_Posterize(const Adjustment_Posterize& other) : ParamAdjustment(other) {}
    Adjustment_Posterize* Clone() const override { return new Adjustment_Posterize(*this); }
    void swap(Adjustment_Posterize& other) { swapParams(other); }

    eType Type() const override { return eType::Posterize; }
    void MakeOriginDataFormat(DataStorage::ChannelSet& channels, DataStorage::ChannelType& type,
                              DataStorage::ProfilePtr& profile) const override;
    void Apply(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
               const DataStorage::ChannelsDirty& dirty, int level, DataStorage::ProgressData* progress,
               BufferMgr& buffers) const override;
};

/// The standard RGB set, with Alpha when `channels` held it, for a set of another colour space; the profile becomes
/// the default one of RGB.
void RequestRGB(DataStorage::ChannelSet& channels, DataStorage::ProfilePtr& profile);

} // namespace Nirax::Document
