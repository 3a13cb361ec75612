// A layer's blend-if ranges: for the layer itself and for what lies beneath it, the brightness outside which the layer
// does not show and the soft edges within which it fades. Apply attenuates a coverage channel in place before the
// layer is combined. Layers hold it through SharedPtr, which copies it on write; Apply may run on any thread.
#pragma once

#include "base/Region.h"
#include "datastorage/planes/PixelPlane.h"

#include <QObject>

#include <cstdint>

namespace Nirax::Document {

class LayerCombinerFilter : public QObject, public RefCounted<MultiThreadedLocks> {
    Q_OBJECT

public:
    /// Four levels on the scale 0..255: below lowStart and above highEnd the layer is hidden, it fades in from
    /// lowStart to lowEnd and out from highStart to highEnd. The order is not enforced here.
    struct sParam {
        std::uint8_t lowStart = 0;
        std::uint8_t lowEnd = 0;
        std::uint8_t highStart = 255;
        std::uint8_t highEnd = 255;

        bool isNeutral() const { return *this == sParam(); }
        bool operator==(const sParam&) const = default;
    };

    LayerCombinerFilter() = default;
    LayerCombinerFilter(const LayerCombinerFilter& other);

    void swap(LayerCombinerFilter& other);
    bool IsEqualParameters(const LayerCombinerFilter* other) const;
    /// Both groups neutral: the filter passes everything.
    bool isNeutral() const { return thisLayer.isNeutral() && underlyingLayer.isNeutral(); }

    /// Attenuates `mask` over `region` by the this-layer group tested on `first` (the layer) and the underlying group
    /// tested on `second` (what lies beneath); the positions are where the planes' origins lie in the mask. The first
    /// plane's colour space (Gray, RGB, CMYK or Lab) names the channels read from both. A group is skipped when it is
    /// neutral, when its plane lacks one of those channels, or when their sample type is not the mask's.
    void Apply(DataStorage::DataChannel& mask, const IRegion& region, const DataStorage::PixelPlane& first,
               const IPoint& firstPosition, const DataStorage::PixelPlane& second, const IPoint& secondPosition) const;

    sParam thisLayer;
    sParam underlyingLayer;
};

using LayerCombinerFilterPtr = SharedPtr<LayerCombinerFilter>;

} // namespace Nirax::Document
